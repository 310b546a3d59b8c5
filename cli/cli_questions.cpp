#include "cli_questions.h"

#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <poll.h>
#include <unistd.h>

#include "cli_output.h"
#include "stop_request.h"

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
        print_note(line);
    else
        print_error(line);
}

JobQuestions::ExistingOutput CliQuestions::ask_existing_output(const QString& existing_path,
                                                               const QString& proposed_path) {
    return ask_existing_output_in_batch(existing_path, proposed_path).choice;
}

JobQuestions::ExistingOutputAnswer CliQuestions::ask_existing_output_in_batch(const QString& existing_path,
                                                                              const QString& proposed_path) {
    switch (options_.on_exists) {
        case CliOptions::OnExists::Overwrite:
            print_remark(QStringLiteral("Overwriting %1").arg(existing_path));
            return {ExistingOutput::Overwrite, false};
        case CliOptions::OnExists::Rename:
            print_remark(QStringLiteral("%1 exists, writing %2").arg(existing_path, proposed_path));
            return {ExistingOutput::UseProposed, false};
        case CliOptions::OnExists::Ask:
            break;
    }
    std::fputs(QStringLiteral("%1 exists. Overwrite it (y), or write %2 (n)? ya or na: the same for the other "
                              "files. [n in %3 s] ")
                   .arg(existing_path, proposed_path)
                   .arg(kAnswerSeconds)
                   .toLocal8Bit()
                   .constData(),
               stderr);
    std::fflush(stderr);
    // Left alone, the question answers n after the time is up, as the desktop's does, so
    // an unattended batch never stalls; a stop request or the end of the input answer n
    // at once.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kAnswerSeconds + 1);
    QByteArray typed;
    while (!stop_requested()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd input{STDIN_FILENO, POLLIN, 0};
        const int ready = ::poll(&input, 1, static_cast<int>(std::min<long long>(left.count(), 200)));
        if (ready < 0 && errno != EINTR) break;
        if (ready <= 0) continue;
        char byte = 0;
        const ssize_t got = ::read(STDIN_FILENO, &byte, 1);
        if (got <= 0) break;
        if (byte != '\n') {
            typed += byte;
            continue;
        }
        if (const std::optional<ExistingOutputAnswer> answer =
                read_existing_output_answer(QString::fromLocal8Bit(typed)))
            return *answer;
        std::fputs("y, n, ya or na? ", stderr);
        std::fflush(stderr);
        typed.clear();
    }
    print_error(QStringLiteral("n"));
    return {ExistingOutput::UseProposed, false};
}

std::optional<JobQuestions::ExistingOutputAnswer> read_existing_output_answer(const QString& typed) {
    using Answer = JobQuestions::ExistingOutputAnswer;
    using Choice = JobQuestions::ExistingOutput;
    const QString word = typed.simplified().toLower();
    if (word.isEmpty() || word == QLatin1String("n") || word == QLatin1String("no"))
        return Answer{Choice::UseProposed, false};
    if (word == QLatin1String("y") || word == QLatin1String("yes")) return Answer{Choice::Overwrite, false};
    if (word == QLatin1String("ya")) return Answer{Choice::Overwrite, true};
    if (word == QLatin1String("na")) return Answer{Choice::UseProposed, true};
    return std::nullopt;
}
