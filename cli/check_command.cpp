#include "check_command.h"

#include <QCommandLineParser>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

extern "C" {
#include <libavutil/log.h>
}

#include "cli_options.h"
#include "device_check.h"
#include "local_path.h"
#include "string_table.h"

namespace {

void print_line(const QString& text, std::FILE* stream) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
}

}  // namespace

int run_check_command(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption device_option(QStringLiteral("device"), QString(), QStringLiteral("name"));
    const QCommandLineOption json_option(QStringLiteral("json"));
    parser.addOptions({device_option, json_option});
    QStringList command_arguments = arguments.mid(2);
    command_arguments.prepend(arguments.value(0));
    if (!parser.parse(command_arguments) || parser.positionalArguments().isEmpty()) {
        print_line(QStringLiteral("clipvane-cli: %1")
                       .arg(parser.errorText().isEmpty() ? QStringLiteral("check needs at least one file")
                                                         : parser.errorText()),
                   stderr);
        print_line(QStringLiteral("Usage: clipvane-cli check [--device NAME] [--json] FILE..."), stderr);
        return kExitUsage;
    }
    const QString device = parser.value(device_option);
    if (parser.isSet(device_option) && !device_limits_of(device)) {
        print_line(QStringLiteral("clipvane-cli: %1").arg(clipvane_string(strings::kCheckUnknownDevice).arg(device)),
                   stderr);
        return kExitUsage;
    }

    // The demuxers' notes on odd but readable files are no verdict; what fails is said below.
    av_log_set_level(AV_LOG_ERROR);
    const bool json = parser.isSet(json_option);
    bool unreadable = false, some_not_played = false;
    QJsonArray files;
    for (const QString& file : parser.positionalArguments()) {
        const FileCheck check = check_file(QDir::current().absoluteFilePath(file), device);
        if (!check.readable()) {
            unreadable = true;
        } else {
            bool played = false;
            for (const DeviceVerdict& verdict : check.verdicts) played = played || verdict.plays();
            some_not_played = some_not_played || !played;
        }
        if (json)
            files.append(check_json(check));
        else
            print_line(check_report(check), stdout);
    }
    if (json) {
        QJsonObject document{{QStringLiteral("files"), files}};
        if (!device.isEmpty()) document[QStringLiteral("device")] = device;
        std::fputs(QJsonDocument(document).toJson(QJsonDocument::Indented).constData(), stdout);
    }
    if (unreadable) return kExitUsage;
    return some_not_played ? kExitSomeFailed : kExitConverted;
}
