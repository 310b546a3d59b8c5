#include "cli_options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "output_settings_check.h"
#include "string_table.h"
#include "time_text.h"

namespace {

// A CPU share below this counts as this much: the engine must keep making progress.
constexpr int kMinCpuUsage = 10;
constexpr int kMaxCpuUsage = 100;
// The options pane's volume slider range.
constexpr int kMinVolume = 50;
constexpr int kMaxVolume = 250;
constexpr int kMaxThreads = 64;

struct TextChoice {
    const char* option;
    QString OutputSettings::*field;
    QStringList choices;
};

std::optional<int> read_int(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

CliParse failure(const QString& error) {
    CliParse parse;
    parse.error = error;
    return parse;
}

QString absolute(const QString& path, const QString& working_dir) {
    return QDir::cleanPath(QDir(working_dir).absoluteFilePath(path));
}

} // namespace

QString cli_usage() {
    return QStringLiteral(
        "Usage: clipvane-cli convert [options] FILE...\n"
        "       clipvane-cli --help\n"
        "\n"
        "Converts video and audio files for Apple's portable players.\n"
        "\n"
        "Output options (defaults in brackets):\n"
        "  --format Video|Music|PSP     output format [Video]; Music writes MP3 audio only\n"
        "  --video-codec H264|MPEG4     video codec [MPEG4]\n"
        "  --size WxH                   frame size, brought into 80..1920 x 60..1080 [320x240]\n"
        "  --keep-aspect True|False     letterbox instead of stretching [True]\n"
        "  --video-bitrate KBPS         video bit rate, 10..20000 [1200]\n"
        "  --frame-rate FPS             frame rate [29.97]\n"
        "  --audio-codec AAC|MP3        audio codec [AAC]\n"
        "  --channels Mono|Stereo       audio channels [Stereo]\n"
        "  --audio-bitrate KBPS         audio bit rate, 4..640 [160]\n"
        "  --sample-rate HZ             sample rate, 8000..640000 [48000]\n"
        "  --volume PERCENT             volume, 50..250 [100]\n"
        "  --cpu PERCENT                CPU share, 10..100 [100]\n"
        "\n"
        "Files:\n"
        "  --output-dir DIR             folder for the outputs, one per source [current folder]\n"
        "  --join OUTPUT                join all sources into this one output file\n"
        "  --start TIME, --end TIME     convert only this part of every source\n"
        "                               (seconds, or hh:mm:ss[.mmm])\n"
        "  --on-exists rename|overwrite an existing output is kept and a free numbered name\n"
        "                               used, or it is overwritten [rename]; a source file\n"
        "                               is never overwritten\n"
        "  --threads N                  encoder and decoder threads [number of cores]\n"
        "\n"
        "Exit status: 0 all converted, 1 some file failed, 2 bad command line, 3 stopped.\n");
}

CliParse parse_cli_arguments(const QStringList& arguments, const QString& working_dir, int default_threads) {
    CliParse parse;
    parse.options.threads = std::max(1, default_threads);
    if (arguments.size() < 2)
        return failure(QStringLiteral("no command given"));
    const QString command = arguments.at(1);
    if (command == QLatin1String("--help") || command == QLatin1String("-h") ||
        command == QLatin1String("help")) {
        parse.ok = true;
        parse.options.command = CliOptions::Command::Help;
        return parse;
    }
    if (command != QLatin1String("convert"))
        return failure(QStringLiteral("unknown command '%1'").arg(command));

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const auto valued = [](const char* name) {
        return QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    };
    const QCommandLineOption help_option(QStringList{QStringLiteral("help"), QStringLiteral("h")});
    const QCommandLineOption format = valued("format"), video_codec = valued("video-codec"),
                             size = valued("size"), keep_aspect = valued("keep-aspect"),
                             video_bitrate = valued("video-bitrate"), frame_rate = valued("frame-rate"),
                             audio_codec = valued("audio-codec"), channels = valued("channels"),
                             audio_bitrate = valued("audio-bitrate"), sample_rate = valued("sample-rate"),
                             volume = valued("volume"), cpu = valued("cpu"), output_dir = valued("output-dir"),
                             join = valued("join"), start = valued("start"), end = valued("end"),
                             on_exists = valued("on-exists"), threads = valued("threads");
    parser.addOptions({help_option, format, video_codec, size, keep_aspect, video_bitrate, frame_rate,
                       audio_codec, channels, audio_bitrate, sample_rate, volume, cpu, output_dir, join,
                       start, end, on_exists, threads});

    QStringList convert_arguments = arguments.mid(2);
    convert_arguments.prepend(arguments.at(0));
    if (!parser.parse(convert_arguments))
        return failure(parser.errorText());
    if (parser.isSet(help_option)) {
        parse.ok = true;
        parse.options.command = CliOptions::Command::Help;
        return parse;
    }
    for (const QString& name : parser.optionNames()) {
        if (parser.values(name).size() > 1)
            return failure(QStringLiteral("--%1 given more than once").arg(name));
    }

    CliOptions& options = parse.options;
    options.command = CliOptions::Command::Convert;
    OutputSettings& settings = options.settings;

    const TextChoice choices[] = {
        {"format", &OutputSettings::format, {"Video", "Music", "PSP"}},
        {"video-codec", &OutputSettings::video_codec, {"H264", "MPEG4"}},
        {"keep-aspect", &OutputSettings::keep_aspect_ratio, {"True", "False"}},
        {"audio-codec", &OutputSettings::audio_codec, {"AAC", "MP3"}},
        {"channels", &OutputSettings::channels, {"Mono", "Stereo"}},
    };
    for (const TextChoice& choice : choices) {
        const QString name = QString::fromLatin1(choice.option);
        if (!parser.isSet(name))
            continue;
        const QString value = parser.value(name);
        if (!choice.choices.contains(value))
            return failure(QStringLiteral("--%1 must be one of %2").arg(name, choice.choices.join(QLatin1Char('|'))));
        settings.*choice.field = value;
    }
    const std::pair<const QCommandLineOption*, QString OutputSettings::*> texts[] = {
        {&size, &OutputSettings::video_size},
        {&video_bitrate, &OutputSettings::video_bitrate},
        {&frame_rate, &OutputSettings::frame_rate},
        {&audio_bitrate, &OutputSettings::audio_bitrate},
        {&sample_rate, &OutputSettings::sample_rate},
    };
    for (const auto& [option, field] : texts) {
        if (parser.isSet(*option))
            settings.*field = parser.value(*option);
    }
    if (settings.frame_rate.trimmed().isEmpty())
        return failure(QStringLiteral("--frame-rate needs a value"));

    if (parser.isSet(volume)) {
        const std::optional<int> value = read_int(parser.value(volume));
        if (!value || *value < kMinVolume || *value > kMaxVolume)
            return failure(QStringLiteral("--volume must be a whole number from %1 to %2")
                               .arg(kMinVolume)
                               .arg(kMaxVolume));
        settings.volume = *value;
    }
    if (parser.isSet(cpu)) {
        const std::optional<int> value = read_int(parser.value(cpu));
        if (!value || *value < 0 || *value > kMaxCpuUsage)
            return failure(QStringLiteral("--cpu must be a whole number from %1 to %2")
                               .arg(kMinCpuUsage)
                               .arg(kMaxCpuUsage));
        settings.cpu_usage = std::max(*value, kMinCpuUsage);
    }
    if (parser.isSet(threads)) {
        const std::optional<int> value = read_int(parser.value(threads));
        if (!value || *value < 1 || *value > kMaxThreads)
            return failure(QStringLiteral("--threads must be a whole number from 1 to %1").arg(kMaxThreads));
        options.threads = *value;
    }
    if (parser.isSet(on_exists)) {
        const QString value = parser.value(on_exists);
        if (value == QLatin1String("rename"))
            options.on_exists = CliOptions::OnExists::Rename;
        else if (value == QLatin1String("overwrite"))
            options.on_exists = CliOptions::OnExists::Overwrite;
        else
            return failure(QStringLiteral("--on-exists must be rename or overwrite"));
    }
    for (const auto& [option, target] : {std::pair{&start, &options.start_us}, std::pair{&end, &options.end_us}}) {
        if (!parser.isSet(*option))
            continue;
        *target = parse_user_time(parser.value(*option));
        if (!*target)
            return failure(QStringLiteral("--%1 must be seconds or hh:mm:ss[.mmm]").arg(option->names().first()));
    }
    if (options.start_us && options.end_us && *options.start_us >= *options.end_us)
        return failure(QStringLiteral("--start must be before --end"));

    const QString folder = parser.isSet(output_dir) ? parser.value(output_dir) : QStringLiteral(".");
    if (folder.isEmpty())
        return failure(QStringLiteral("--output-dir needs a folder"));
    settings.output_folder = absolute(folder, working_dir);
    if (parser.isSet(join)) {
        if (parser.value(join).isEmpty())
            return failure(QStringLiteral("--join needs an output file"));
        settings.join_into_one = true;
        options.join_output = absolute(parser.value(join), working_dir);
    }

    const QStringList files = parser.positionalArguments();
    if (files.isEmpty())
        return failure(QStringLiteral("no files to convert"));
    for (const QString& file : files)
        options.sources << absolute(file, working_dir);

    const OutputSettingsCheck check = validate_output_settings(settings);
    if (!check.ok)
        return failure(clipvane_string(check.message_id));
    settings = check.settings;

    parse.ok = true;
    return parse;
}

QString output_location_problem(const CliOptions& options) {
    const QString folder = options.join_output.isEmpty() ? options.settings.output_folder
                                                         : QFileInfo(options.join_output).absolutePath();
    const QFileInfo info(folder);
    if (!info.exists())
        return QStringLiteral("The output folder does not exist: %1").arg(folder);
    if (!info.isDir())
        return QStringLiteral("The output folder is not a folder: %1").arg(folder);
    if (!info.isWritable())
        return QStringLiteral("The output folder cannot be written to: %1").arg(folder);
    if (!options.join_output.isEmpty() && QFileInfo(options.join_output).isDir())
        return QStringLiteral("The joined output is a folder: %1").arg(options.join_output);
    return QString();
}
