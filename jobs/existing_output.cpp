#include "existing_output.h"

#include <QDir>
#include <QFileInfo>

namespace {

// '/' everywhere, and the native separator where it differs ('\\' on Windows).
bool is_separator(QChar c) { return c == QLatin1Char('/') || c == QDir::separator(); }

bool is_ascii_digit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// More digits than this are not read as a counter (they would overflow an int).
constexpr int kMaxCounterDigits = 9;

} // namespace

QString free_output_name(const QString& path, const std::function<bool(const QString&)>& exists) {
    qsizetype name_start = path.size();
    while (name_start > 0 && !is_separator(path[name_start - 1]))
        --name_start;

    const qsizetype last_dot = path.lastIndexOf(QLatin1Char('.'));
    const bool has_extension = last_dot >= name_start;
    const qsizetype name_end = has_extension ? last_dot : path.size();
    const QString extension = has_extension ? path.mid(last_dot + 1) : QString();

    qsizetype k = name_end - 1;
    while (k >= name_start && is_ascii_digit(path[k]))
        --k;
    const qsizetype digit_count = name_end - (k + 1);

    QString stem;
    long long counter = 0;
    if (k >= name_start && path[k] == QLatin1Char('_') && digit_count <= kMaxCounterDigits) {
        stem = path.left(k);
        counter = digit_count == 0 ? 1 : path.mid(k + 1, digit_count).toLongLong() + 1;
    } else {
        stem = path.left(name_end);
    }

    const auto candidate_for = [&](long long n) {
        QString candidate = stem + QLatin1Char('_') + QString::number(n);
        if (has_extension)
            candidate += QLatin1Char('.') + extension;
        return candidate;
    };
    QString candidate = candidate_for(counter);
    while (exists(candidate))
        candidate = candidate_for(++counter);
    return candidate;
}

bool output_path_taken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString ResolveExistingOutput(const QString& path, JobQuestions& questions, bool must_not_overwrite) {
    const QString proposed = free_output_name(path, output_path_taken);
    if (must_not_overwrite)
        return proposed;
    if (questions.ask_existing_output(path, proposed) == JobQuestions::ExistingOutput::Overwrite)
        return path;
    return proposed;
}
