#include "existing_output.h"

#include <QFileInfo>

#include "free_name.h"
#include "string_table.h"

namespace {

// What one folder entry holds on the common file systems, in UTF-8 bytes.
constexpr qsizetype kMaxFileNameBytes = 255;

}  // namespace

QString free_output_name(const QString& path, const std::function<bool(const QString&)>& exists) {
    const auto taken = [&exists](const std::string& candidate) { return exists(QString::fromStdString(candidate)); };
    return QString::fromStdString(engine::free_output_name(path.toStdString(), taken));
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

QString stopped_output_path(const QString& path) {
    const qsizetype name_start = path.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype last_dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype name_end = last_dot >= name_start ? last_dot : path.size();
    const QString folder = path.left(name_start);
    const QString extension = path.mid(name_end);
    QString stem = path.mid(name_start, name_end - name_start);
    const auto name_for = [&](const QString& s) {
        return clipvane_string(strings::kStoppedFileName).arg(s) + extension;
    };
    while (!stem.isEmpty() && name_for(stem).toUtf8().size() > kMaxFileNameBytes) {
        stem.chop(1);
        if (!stem.isEmpty() && stem.back().isHighSurrogate()) stem.chop(1);
    }
    return folder + name_for(stem);
}
