#include "cli_questions.h"

#include <QFileInfo>
#include <cstdio>

#include "local_path.h"

// A path in the text that holds bytes that are not UTF-8 goes out with those bytes, as
// the system's own tools print the name.
void print_error(const QString& text) {
    std::fputs(local_path::ToBytes(text + QLatin1Char('\n')).constData(), stderr);
    std::fflush(stderr);
}

void print_output(const QString& text) {
    std::fputs(local_path::ToBytes(text + QLatin1Char('\n')).constData(), stdout);
    std::fflush(stdout);
}

CliQuestions::CliQuestions(const CliOptions& options) : options_(options) {}

std::optional<QString> CliQuestions::ask_joined_output_path(const SaveRequest& request) {
    if (options_.join_output.isEmpty()) return std::nullopt;
    QString path = options_.join_output;
    if (QFileInfo(path).suffix().isEmpty()) path += QLatin1Char('.') + request.default_suffix;
    return path;
}

void CliQuestions::show_message(const QString& text, Icon icon) {
    // Engine messages end in a line break of their own; one is enough on a terminal.
    QString line = text;
    while (line.endsWith(QLatin1Char('\n'))) line.chop(1);
    if (icon == Icon::Information)
        print_output(line);
    else
        print_error(line);
}

JobQuestions::ExistingOutput CliQuestions::ask_existing_output(const QString& existing_path,
                                                               const QString& proposed_path) {
    if (options_.on_exists == CliOptions::OnExists::Overwrite) {
        print_error(QStringLiteral("Overwriting %1").arg(existing_path));
        return ExistingOutput::Overwrite;
    }
    print_error(QStringLiteral("%1 exists, writing %2").arg(existing_path, proposed_path));
    return ExistingOutput::UseProposed;
}
