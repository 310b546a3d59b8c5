#include "CSplitPath.h"

namespace {

bool is_separator(QChar c) {
#ifdef Q_OS_WIN
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
#else
    return c == QLatin1Char('/');
#endif
}

bool has_drive(const QString& path) {
#ifdef Q_OS_WIN
    return path.size() >= 2 && path.at(1) == QLatin1Char(':');
#else
    Q_UNUSED(path);
    return false;
#endif
}

}  // namespace

CSplitPath::CSplitPath(const QString& full_path) {
    QString rest = full_path;
    if (has_drive(rest)) {
        drive = rest.left(2);
        rest.remove(0, 2);
    }
    qsizetype last_separator = -1;
    for (qsizetype i = rest.size() - 1; i >= 0; --i) {
        if (is_separator(rest.at(i))) {
            last_separator = i;
            break;
        }
    }
    dir = rest.left(last_separator + 1);
    const QString name = rest.mid(last_separator + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    fname = dot >= 0 ? name.left(dot) : name;
    ext = dot >= 0 ? name.mid(dot) : QString();
}
