/*
 * Turns the command line of convert, probe and profiles into CliOptions and holds the usage text.
 * parse_cli_arguments checks what can be judged without the device profiles and keeps the output
 * choices as overrides. After it, resolve_output_settings lays these over the chosen profile or
 * the saved options and fits the result to a named device, and output_location_problem looks at
 * the folder for the outputs. Problems go back to the caller as text; from the last two an empty
 * string means success.
 */
#include "cli_options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "frame_rate_choice.h"
#include "local_path.h"
#include "output_folder.h"
#include "output_options_model.h"
#include "device_fit.h"
#include "output_settings_check.h"
#include "parallel_job_plan.h"
#include "option_suggestion.h"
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

// One option whose value must be a word from a fixed list. The member pointer lets a single loop
// store the value in whichever OutputSettings field the option stands for. A new option of this
// kind needs a row in the table of parse_cli_arguments, a place in its offered list and a line in
// the usage text.
struct TextChoice {
    const char* option;
    QString OutputSettings::*field;
    QStringList choices;
};

// --audio-tracks: "all", or track numbers from 1 separated by commas, each once. A
// value that is nearly one ("All", "2;1", "2 1", "1,1,2") is refused with its right form.
bool read_audio_tracks(const QString& value, CliOptions* options, QString* error) {
    const QString text = value.trimmed();
    if (text == QLatin1String("all")) {
        options->all_audio_tracks = true;
        return true;
    }
    // Refusals go through here so that the message ends with an option the user can copy: '1,1,2'
    // gets '--audio-tracks 1,2'.
    const auto refuse = [&](const QString& nearest) {
        *error = QStringLiteral("--audio-tracks must be all or track numbers from 1 on separated by commas (%1)")
                     .arg(QStringLiteral("--audio-tracks ") + nearest);
        return false;
    };
    // The exact 'all' has returned already, so 'ALL', 'al' and 'alle' end here. Without this they
    // would be read as a broken number list and get the example '2,1' as advice.
    if (text.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0 ||
        text.startsWith(QLatin1String("al"), Qt::CaseInsensitive))
        return refuse(QStringLiteral("all"));
    // Splits more generously than the accepted form, so that a near miss still yields its numbers.
    // '2;1' and '2 1' both give 2 and 1, from which the right spelling is built.
    const QStringList parts = text.split(QRegularExpression(QStringLiteral("[,;\\s]+")), Qt::SkipEmptyParts);
    std::vector<int> tracks;
    bool numbers = !parts.isEmpty();
    for (const QString& part : parts) {
        bool ok = false;
        const int track = part.toInt(&ok);
        // A bad part does not end the loop, because the good numbers after it are still wanted for
        // the advice. '2,x,3' is refused with '2,3'; when no good number is found, the example
        // '2,1' is shown.
        if (!ok || track < 1) {
            numbers = false;
            continue;
        }
        // Repeats are dropped without sorting: the order is the user's, and parse_cli_arguments
        // takes the first number as the track that plays first.
        if (std::find(tracks.begin(), tracks.end(), track) == tracks.end()) tracks.push_back(track);
    }
    QStringList written;
    for (const int track : tracks) written << QString::number(track);
    const QString nearest = written.isEmpty() ? QStringLiteral("2,1") : written.join(QLatin1Char(','));
    // Comparing the rebuilt text with the typed one catches in one test what the generous split
    // let through: other separators, repeats, a trailing comma, '+1' or '01'. '2,1' rebuilds to
    // itself and is accepted.
    if (!numbers || nearest != text) return refuse(nearest);
    options->audio_tracks = tracks;
    return true;
}

// Gives nothing for text that is not a whole decimal number or does not fit an int: ' 7 ' gives 7,
// while '', '7x' and '7.5' give none. The range is left to the callers, whose limits differ.
std::optional<int> read_int(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// For values with a form or a range instead of a word list. accepts is a plain function pointer,
// so the lambdas in the table must not capture; their limits are constants. option points at a
// local of parse_cli_arguments, so a rule must not outlive that call.
struct ValueRule {
    const QCommandLineOption* option;
    QString OutputSettings::*field;
    bool (*accepts)(const QString&);
    QString form;  // what the value must be, for the user
};

// Starts from a fresh CliParse, so a refused command line carries its message and none of the
// options read before the mistake.
CliParse failure(const QString& error) {
    CliParse parse;
    parse.error = error;
    return parse;
}

// Works on the text alone: the file need not exist and symbolic links are not followed. With
// /home/u/v as the working folder '../a.mp4' becomes /home/u/a.mp4; a path that is already
// absolute is just cleaned.
QString absolute(const QString& path, const QString& working_dir) {
    return QDir::cleanPath(QDir(working_dir).absoluteFilePath(path));
}

// Runs over the built-in settings while parsing and again over the real start in
// resolve_output_settings. That is why the overrides are kept apart from the settings in
// CliOptions: values written straight into options.settings would be lost when the second start
// replaces them.
void apply_overrides(const CliOptions& options, OutputSettings& settings) {
    for (const auto& [field, value] : options.text_overrides) settings.*field = value;
    if (options.volume_override) settings.volume = *options.volume_override;
    if (options.cpu_override) settings.cpu_usage = *options.cpu_override;
    if (options.no_cover) settings.cover = false;
}

// The settings of a run: the start, the explicit options over it, the folders of this
// command line; checked as the options pane checks them before a Start. While parsing,
// the start is only the built-in one, so only the values given are checked; whether
// the format and the codecs go together is judged on the real start.
QString finish_settings(CliOptions& options, OutputSettings settings, bool real_start) {
    // The overrides go in first, so that the checks below see the values the run would use. The
    // folder is taken from options.settings, which is replaced at the end; without copying it
    // over, the start's own folder would win.
    apply_overrides(options, settings);
    settings.output_folder = options.settings.output_folder;
    settings.join_into_one = !options.join_output.isEmpty();
    if (settings.frame_rate.trimmed().isEmpty() && !settings.audio_only())
        return QStringLiteral("--frame-rate needs a value");
    const OutputSettingsCheck check =
        real_start ? validate_output_settings(settings) : validate_output_values(settings);
    if (!check.ok) return clipvane_string(check.message_id);
    options.settings = check.settings;
    return QString();
}

// "FILE@START-END" (either time may be left out) names a part of FILE. The suffix is
// read as a trim only when it looks like one; any other "@" is part of the file name.
// Returns false with *error set when the suffix looks like a trim but is not a valid one.
bool split_source_trim(const QString& argument, QString* file, std::optional<SourceTrim>* trim, QString* error) {
    static const QRegularExpression trim_form(QStringLiteral("^([0-9:.]*)-([0-9:.]*)$"));
    *file = argument;
    trim->reset();
    const qsizetype at = argument.lastIndexOf(QLatin1Char('@'));
    if (at <= 0) return true;
    const QRegularExpressionMatch match = trim_form.match(argument.mid(at + 1));
    if (!match.hasMatch()) return true;
    SourceTrim range;
    const QString start = match.captured(1), end = match.captured(2);
    // The times are parsed inside the conditions, so the first one that fails sets the message and
    // the rest is skipped. An empty side leaves its bound unset: '@-20' runs from the beginning,
    // '@10-' to the end. Equal times are refused too, since '@10-10' would be an empty part.
    if (!start.isEmpty() && !(range.start_us = parse_user_time(start)))
        *error = QStringLiteral("the start of '%1' must be seconds or hh:mm:ss[.mmm]").arg(argument);
    else if (!end.isEmpty() && !(range.end_us = parse_user_time(end)))
        *error = QStringLiteral("the end of '%1' must be seconds or hh:mm:ss[.mmm]").arg(argument);
    else if (range.start_us && range.end_us && *range.start_us >= *range.end_us)
        *error = QStringLiteral("the start of '%1' must be before its end").arg(argument);
    // Failure is told by *error no longer being empty, so the caller must pass an empty string. On
    // failure *file holds the whole argument and *trim is unset.
    if (!error->isEmpty()) return false;
    *file = argument.left(at);
    *trim = range;
    return true;
}

}  // namespace

// A source's own trim replaces --start and --end as a whole; the two are not mixed. With --end 60,
// 'a.mp4@10-' runs from 10 s to the end of the file, not to 60 s. An index past source_trims gets
// the common times.
SourceTrim CliOptions::trim_for(std::size_t i) const {
    if (i < source_trims.size() && source_trims[i]) return *source_trims[i];
    return SourceTrim{start_us, end_us};
}

// The ranges and preselected values are written out by hand here and do not follow the constants
// used for checking. Whoever changes kMaxVolume, kMinCpuUsage or an option's accepted words has to
// change this text too.
QString cli_usage() {
    return QStringLiteral(
        "Usage: clipvane-cli convert [options] FILE[@START-END]...\n"
        "       clipvane-cli probe [--json] [options] FILE...\n"
        "       clipvane-cli profiles [--json]\n"
        "       clipvane-cli check [--device NAME] [--json] FILE...\n"
        "       clipvane-cli list [--recursive] [--null] FOLDER...\n"
        "       clipvane-cli --help\n"
        "       clipvane-cli --version\n"
        "\n"
        "Converts video and audio files for Apple's portable players.\n"
        "  convert   converts every FILE (FILE@START-END: only that part of it); a FOLDER\n"
        "            given as FILE: its media files, with --recursive its subfolders' too\n"
        "  probe     shows what the program reads of every FILE, with the estimated output\n"
        "            size for the chosen bit rates\n"
        "  profiles  lists the device types and their profiles with every choice; the\n"
        "            preselected choice in brackets\n"
        "  check     says whether every FILE (MP4, M4V, M4A, MP3) plays on the device, or\n"
        "            on each device, and which field stops it; --json for scripts. Exit\n"
        "            status 0 plays, 1 does not, 2 cannot be read\n"
        "  list      lists the media files convert takes from every FOLDER, in its order,\n"
        "            one a line (--null: each ended by a zero byte)\n"
        "  version   shows the program's version and the media libraries' it runs with\n"
        "\n"
        "Device and profile:\n"
        "  --device NAME                a device type of 'clipvane-cli profiles'; its first\n"
        "                               profile unless --profile is given\n"
        "  --profile NAME               a profile of that device (of the saved device type\n"
        "                               without --device)\n"
        "  The output options start from the profile's preselected choices; without\n"
        "  --device and --profile from the options last saved by Clipvane Pro, or the\n"
        "  values in brackets. Options given below override them.\n"
        "\n"
        "Output options:\n"
        "  --format Video|Music|PSP     output format [Video]; Music writes audio only: an\n"
        "                               .mp3 with MP3, an .m4a with AAC; the only format\n"
        "                               for sources without video\n"
        "  --video-codec H264|MPEG4|'H264 High'|HEVC\n"
        "                               video codec [MPEG4]\n"
        "  --size WxH                   frame size, even numbers, 80..1920 x 60..1080 [320x240]\n"
        "  --keep-aspect True|False     letterbox instead of stretching [True]\n"
        "  --video-bitrate KBPS         video bit rate, 10..20000 [1200]\n"
        "  --frame-rate FPS|source      frame rate, above 0 and at most 60, or the source's\n"
        "                               own (50 and 60 halved) [source]\n"
        "  --audio-codec AAC|MP3|AAC+AC3\n"
        "                               audio codec [AAC]; AAC+AC3: AAC stereo, then the\n"
        "                               source's 5.1 as AC-3 (E-AC-3 and AC-3 kept as they are)\n"
        "  --channels Mono|Stereo       audio channels [Stereo]\n"
        "  --audio-bitrate KBPS         audio bit rate, 4..640 [160]\n"
        "  --sample-rate HZ             sample rate, 8000..640000 [48000]\n"
        "  --volume PERCENT             volume, 50..250 [100]\n"
        "  --cpu PERCENT                CPU share, 10..100 [100]\n"
        "\n"
        "Tags:\n"
        "  --title TEXT                 the outputs' title [the source's title, else its\n"
        "                               file name; the file name of a joined output]\n"
        "  --artist TEXT                the outputs' artist [the source's]\n"
        "  --comment TEXT               the outputs' comment [the source's]\n"
        "  --no-cover                   no cover picture [video outputs get the source's\n"
        "                               cover art, else its picture at 10 % of the kept\n"
        "                               part; music outputs the source's cover art]\n"
        "\n"
        "Outputs and sources:\n"
        "  --output-dir DIR             folder for the outputs, one per source [current folder];\n"
        "                               a FOLDER's files keep their subfolders below it\n"
        "                               (FOLDER/Season 1/ep1.mkv -> DIR/Season 1/ep1.mp4)\n"
        "  --recursive                  a FOLDER's subfolders too, folder by folder, each in\n"
        "                               a file manager's order (ep2 before ep10); hidden\n"
        "                               files and folders are left out\n"
        "  --skip-existing              leave out every source whose output is complete at\n"
        "                               its name (from an earlier run; a \"NAME (stopped)\"\n"
        "                               file does not count): a stopped run goes on where it\n"
        "                               stopped. It comes before --on-exists, which still\n"
        "                               decides for a name taken during the run\n"
        "  --join OUTPUT                join all sources into this one output file (a name\n"
        "                               without a folder: in --output-dir)\n"
        "  --start TIME, --end TIME     convert only this part of every source that has no\n"
        "                               @START-END of its own (seconds, or hh:mm:ss[.mmm])\n"
        "  --audio-track N              convert the N-th audio track of every source (as\n"
        "                               'probe' lists them) [1]\n"
        "  --audio-tracks all|N,M       video outputs also keep these audio tracks (or all),\n"
        "                               each in the players' audio menu with its language;\n"
        "                               the first listed, or --audio-track's, plays first\n"
        "                               [the chosen track only]\n"
        "  --subtitles N|FILE|none      the video outputs' subtitle tracks: the N-th subtitle\n"
        "                               track of every source (as 'probe' lists them), a\n"
        "                               subtitle file (.srt, .ass, .vtt), or none [every text\n"
        "                               track, and the .srt/.ass files beside the source]\n"
        "  --burn-subtitles N           draw the N-th subtitle track into the pictures instead\n"
        "  --strict                     refuse a choice the device does not play, instead of\n"
        "                               lowering it to what the device plays (with a warning)\n"
        "  --on-exists rename|overwrite|ask\n"
        "                               an existing output is kept and a free numbered name\n"
        "                               used, or it is overwritten, or the question is asked\n"
        "                               on the standard input (y, n; ya or na: the same for\n"
        "                               the other files; no answer in 15 s: n) [rename]; a\n"
        "                               source file is never overwritten\n"
        "  --threads N                  encoder and decoder threads [number of cores]; jobs\n"
        "                               side by side share them\n"
        "  --jobs N|auto                convert N files at once, each with its share of the\n"
        "                               threads (1: one after another); auto: several when\n"
        "                               one cannot keep the processors busy (small sizes,\n"
        "                               music) [the saved setting, else auto]\n"
        "  --directshow                 decode every FILE with the system's media framework\n"
        "                               (GStreamer) instead of the built-in decoders (also\n"
        "                               for probe); without it, that is the fallback for\n"
        "                               files the built-in decoders cannot read\n"
        "\n"
        "Output for people and programs:\n"
        "  --json                       probe, profiles: one JSON document on the standard\n"
        "                               output instead of the text\n"
        "  --progress human|json        convert: json writes one JSON object a line on the\n"
        "                               standard output for every progress step and at\n"
        "                               every source's end, and the notes for people go to\n"
        "                               the standard error; human shows the progress line\n"
        "                               on a terminal, else one line per file [human]\n"
        "  -q, --quiet                  say nothing but what went wrong\n"
        "  -v, --verbose                also show the engine's log, with each encoder's\n"
        "                               options and the picture filters\n"
        "  -h, --help                   show this text\n"
        "  Options take their value as --opt VALUE or --opt=VALUE; -- ends the options, so\n"
        "  the FILEs after it may begin with a dash.\n"
        "\n"
        "Files:\n"
        "  ~/.config/Tandrel/Clipvane Pro.conf\n"
        "                               the output options Clipvane Pro saved (read only)\n"
        "  ipodprof.dat                 the device profiles, next to the program or in\n"
        "                               PREFIX/share/clipvane (read only)\n"
        "  OUTPUT                       written under a hidden name in its folder\n"
        "                               (.NAME.clipvane-XXXXXX.part), which becomes its name\n"
        "                               once it is complete; a stopped conversion leaves\n"
        "                               \"NAME (stopped).mp4\"\n"
        "\n"
        "Environment:\n"
        "  XDG_CONFIG_HOME              where the saved options are [~/.config]\n"
        "  LC_ALL, LC_MESSAGES, LANG    the language of the messages and the form of numbers\n"
        "  GST_PLUGIN_PATH              more plug-ins for the system's media framework\n"
        "  CLIPVANE_ENGINE_LOG=1        every engine and library message on the standard\n"
        "                               error\n"
        "\n"
        "Exit status: 0 all converted, 1 some file failed, 2 bad command line, output folder or\n"
        "profile data, 3 stopped (Ctrl+C: the file being written is finished first; a third\n"
        "Ctrl+C ends the program at once).\n");
}

// Checks the command word first, then the option names, then the values and how they go together,
// and last the files. The first problem ends the parse with its message. Relative paths are
// resolved against working_dir, and default_threads counts unless --threads is given; a default of
// 0 or less becomes 1.
CliParse parse_cli_arguments(const QStringList& arguments, const QString& working_dir, int default_threads) {
    CliParse parse;
    parse.options.threads = std::max(1, default_threads);
    if (arguments.size() < 2) return failure(QStringLiteral("no command given"));
    const QString command = arguments.at(1);
    // Judged before the option parser is set up, so help as the first word works whatever follows
    // it. 'convert --help' is answered further down.
    if (command == QLatin1String("--help") || command == QLatin1String("-h") || command == QLatin1String("help")) {
        parse.ok = true;
        parse.options.command = CliOptions::Command::Help;
        return parse;
    }
    if (command == QLatin1String("--version") || command == QLatin1String("version")) {
        parse.ok = true;
        parse.options.command = CliOptions::Command::Version;
        return parse;
    }
    CliOptions::Command chosen = CliOptions::Command::Help;
    if (command == QLatin1String("convert"))
        chosen = CliOptions::Command::Convert;
    else if (command == QLatin1String("probe"))
        chosen = CliOptions::Command::Probe;
    else if (command == QLatin1String("profiles"))
        chosen = CliOptions::Command::Profiles;
    else
        return failure(unknown_name_message(
            QStringLiteral("unknown command '%1'").arg(command), command,
            {QStringLiteral("convert"), QStringLiteral("probe"), QStringLiteral("profiles"), QStringLiteral("check"),
             QStringLiteral("list"), QStringLiteral("version"), QStringLiteral("help")}));

    QCommandLineParser parser;
    // Lets a long name follow a single dash, '-quiet' like '--quiet'. The price is that short
    // options cannot be bundled: '-qv' is looked up as one name.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const auto valued = [](const char* name) {
        return QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    };
    const QCommandLineOption help_option(QStringList{QStringLiteral("help"), QStringLiteral("h")});
    const QCommandLineOption format = valued("format"), video_codec = valued("video-codec"), size = valued("size"),
                             keep_aspect = valued("keep-aspect"), video_bitrate = valued("video-bitrate"),
                             frame_rate = valued("frame-rate"), audio_codec = valued("audio-codec"),
                             channels = valued("channels"), audio_bitrate = valued("audio-bitrate"),
                             sample_rate = valued("sample-rate"), volume = valued("volume"), cpu = valued("cpu"),
                             output_dir = valued("output-dir"), join = valued("join"), start = valued("start"),
                             end = valued("end"), on_exists = valued("on-exists"), threads = valued("threads"), jobs = valued("jobs"),
                             device = valued("device"), profile = valued("profile"),
                             audio_track = valued("audio-track"), audio_tracks = valued("audio-tracks"),
                             subtitles = valued("subtitles"), burn_subtitles = valued("burn-subtitles");
    const QCommandLineOption title = valued("title"), artist = valued("artist"), comment = valued("comment");
    const QCommandLineOption no_cover(QStringLiteral("no-cover"));
    const QCommandLineOption directshow(QStringLiteral("directshow"));
    const QCommandLineOption strict(QStringLiteral("strict"));
    const QCommandLineOption recursive(QStringLiteral("recursive"));
    const QCommandLineOption skip_existing(QStringLiteral("skip-existing"));
    const QCommandLineOption json(QStringLiteral("json")), progress = valued("progress");
    const QCommandLineOption quiet(QStringList{QStringLiteral("quiet"), QStringLiteral("q")});
    const QCommandLineOption verbose(QStringList{QStringLiteral("verbose"), QStringLiteral("v")});
    // Holds just what the chosen command takes. An option of another command then fails as unknown
    // instead of being accepted and ignored: 'probe --join x a.mp4' is refused. An option left out
    // here must not be asked about later without testing the command first, as Qt prints a warning
    // for a name it was not given.
    QList<QCommandLineOption> offered{help_option, quiet, verbose};
    if (chosen == CliOptions::Command::Profiles) {
        offered << json;
    } else {
        offered << QList{format,     video_codec, size,     keep_aspect,   video_bitrate,
                         frame_rate, audio_codec, channels, audio_bitrate, sample_rate,
                         volume,     cpu,         device,   profile,       directshow};
        if (chosen == CliOptions::Command::Probe) offered << json;
        if (chosen == CliOptions::Command::Convert)
            offered << QList{output_dir, join,           start, end,    on_exists, threads,  jobs,     audio_track,
                             audio_tracks, subtitles, burn_subtitles, title, artist, comment, no_cover, progress,
                             strict,     recursive,      skip_existing};
    }
    parser.addOptions(offered);

    // The parser takes the first entry for the program name and skips it, so the command word is
    // cut out and the name put back: 'clipvane-cli probe a.mp4' is parsed as 'clipvane-cli a.mp4'.
    // Left in, 'probe' would count as a file.
    QStringList command_arguments = arguments.mid(2);
    command_arguments.prepend(arguments.at(0));
    // parse() reports failure to this code, where process() would print the error and end the
    // program itself.
    if (!parser.parse(command_arguments)) {
        // An option of another command, or a typing slip: say which known one is nearest.
        if (!parser.unknownOptionNames().isEmpty()) {
            const QString typed = parser.unknownOptionNames().first();
            QStringList known;
            for (const QCommandLineOption& option : offered) known << option.names().first();
            return failure(unknown_name_message(QStringLiteral("unknown option '--%1' for %2").arg(typed, command),
                                                typed, known, QStringLiteral("--")));
        }
        return failure(parser.errorText());
    }
    // Asked before the values and files are checked, so 'convert --help' needs no file. An unknown
    // option on the same line has already been reported by then.
    if (parser.isSet(help_option)) {
        parse.ok = true;
        parse.options.command = CliOptions::Command::Help;
        return parse;
    }
    // Flags carry no values, so repeating '--strict' passes. '--size 320x240 --size 640x480' is
    // refused, as Qt would quietly use the last one.
    for (const QString& name : parser.optionNames()) {
        if (parser.values(name).size() > 1) return failure(QStringLiteral("--%1 given more than once").arg(name));
    }

    CliOptions& options = parse.options;
    options.command = chosen;
    if (parser.isSet(quiet) && parser.isSet(verbose))
        return failure(QStringLiteral("--quiet and --verbose cannot be given together"));
    if (parser.isSet(quiet)) options.verbosity = CliOptions::Verbosity::Quiet;
    if (parser.isSet(verbose)) options.verbosity = CliOptions::Verbosity::Verbose;
    // Convert does not register --json, so the command is tested first and the parser is then not
    // asked. --progress and --strict, which belong to convert, are guarded the same way.
    options.json = chosen != CliOptions::Command::Convert && parser.isSet(json);
    if (chosen == CliOptions::Command::Convert && parser.isSet(progress)) {
        if (parser.value(progress) == QLatin1String("json"))
            options.progress = CliOptions::ProgressForm::Json;
        else if (parser.value(progress) != QLatin1String("human"))
            return failure(QStringLiteral("--progress must be human or json"));
    }
    if (chosen == CliOptions::Command::Profiles) {
        if (!parser.positionalArguments().isEmpty()) return failure(QStringLiteral("profiles takes no files"));
        parse.ok = true;
        return parse;
    }

    const TextChoice choices[] = {
        {"format", &OutputSettings::format, known_formats()},
        {"video-codec", &OutputSettings::video_codec, known_video_codecs()},
        {"keep-aspect", &OutputSettings::keep_aspect_ratio, known_flags()},
        {"audio-codec", &OutputSettings::audio_codec, known_audio_codecs()},
        {"channels", &OutputSettings::channels, known_channel_modes()},
    };
    for (const TextChoice& choice : choices) {
        const QString name = QString::fromLatin1(choice.option);
        if (!parser.isSet(name)) continue;
        const QString value = parser.value(name);
        if (!choice.choices.contains(value))
            return failure(QStringLiteral("--%1 must be one of %2").arg(name, choice.choices.join(QLatin1Char('|'))));
        options.text_overrides.emplace_back(choice.field, value);
    }
    // The options pane brings what it is given into range; the command line takes only
    // values of the form its usage text names.
    const ValueRule values[] = {
        {&size, &OutputSettings::video_size, is_frame_size,
         QStringLiteral("--size must be WxH with even numbers, the width from %1 to %2 and the height from %3 to "
                        "%4, such as 320x240")
             .arg(kMinWidth)
             .arg(kMaxWidth)
             .arg(kMinHeight)
             .arg(kMaxHeight)},
        {&video_bitrate, &OutputSettings::video_bitrate,
         [](const QString& text) { return is_whole_number_within(text, kMinVideoKbps, kMaxVideoKbps); },
         QStringLiteral("--video-bitrate must be a whole number of kbit/s from %1 to %2")
             .arg(kMinVideoKbps)
             .arg(kMaxVideoKbps)},
        {&frame_rate, &OutputSettings::frame_rate, is_frame_rate,
         QStringLiteral("--frame-rate must be frames per second, a number above 0 and at most %1, such as 23.976, "
                        "25 or 29.97, or source")
             .arg(kMaxFramesPerSecond)},
        {&audio_bitrate, &OutputSettings::audio_bitrate,
         [](const QString& text) { return is_whole_number_within(text, kMinAudioKbps, kMaxAudioKbps); },
         QStringLiteral("--audio-bitrate must be a whole number of kbit/s from %1 to %2")
             .arg(kMinAudioKbps)
             .arg(kMaxAudioKbps)},
        {&sample_rate, &OutputSettings::sample_rate,
         [](const QString& text) { return is_whole_number_within(text, kMinSampleRate, kMaxSampleRate); },
         QStringLiteral("--sample-rate must be a whole number of Hz from %1 to %2")
             .arg(kMinSampleRate)
             .arg(kMaxSampleRate)},
    };
    // An accepted value is stored as the text that was typed, not as a number. The ranges in the
    // messages of the whole-number options come from the same constants as their checks, so the
    // two cannot drift apart.
    for (const ValueRule& rule : values) {
        if (!parser.isSet(*rule.option)) continue;
        const QString value = parser.value(*rule.option);
        if (!rule.accepts(value)) return failure(rule.form);
        // The choice keeps the profiles' spelling, whatever case it was typed in.
        const bool source_rate = rule.field == &OutputSettings::frame_rate && is_source_frame_rate(value);
        options.text_overrides.emplace_back(rule.field, source_rate ? QString::fromLatin1(kSourceFrameRate) : value);
    }

    if (parser.isSet(volume)) {
        const std::optional<int> value = read_int(parser.value(volume));
        if (!value || *value < kMinVolume || *value > kMaxVolume)
            return failure(
                QStringLiteral("--volume must be a whole number from %1 to %2").arg(kMinVolume).arg(kMaxVolume));
        options.volume_override = *value;
    }
    if (parser.isSet(cpu)) {
        const std::optional<int> value = read_int(parser.value(cpu));
        if (!value || *value < 0 || *value > kMaxCpuUsage)
            return failure(
                QStringLiteral("--cpu must be a whole number from %1 to %2").arg(kMinCpuUsage).arg(kMaxCpuUsage));
        // Values from 0 to 9 are accepted and raised: --cpu 5 runs as 10, while -1 and 101 were
        // refused above.
        options.cpu_override = std::max(*value, kMinCpuUsage);
    }
    options.use_directshow = parser.isSet(directshow);
    options.strict = chosen == CliOptions::Command::Convert && parser.isSet(strict);
    for (const auto& [option, target] : {std::pair{&device, &options.device}, std::pair{&profile, &options.profile}}) {
        if (!parser.isSet(*option)) continue;
        *target = parser.value(*option);
        // An empty name has to be refused, because resolve_output_settings takes an empty device
        // or profile to mean that the option was not given; '--device=' would otherwise pass
        // unnoticed.
        if (target->isEmpty()) return failure(QStringLiteral("--%1 needs a name").arg(option->names().first()));
    }

    if (chosen == CliOptions::Command::Convert) {
        // Any text, non-ASCII included; an empty one leaves the source's own tag.
        for (const auto& [option, field] :
             {std::pair{&title, &OutputSettings::title}, std::pair{&artist, &OutputSettings::author},
              std::pair{&comment, &OutputSettings::comment}}) {
            if (parser.isSet(*option) && !parser.value(*option).isEmpty())
                options.text_overrides.emplace_back(field, parser.value(*option));
        }
        options.no_cover = parser.isSet(no_cover);
        options.recursive = parser.isSet(recursive);
        options.skip_existing = parser.isSet(skip_existing);
        // A joined output is one file for many sources, named by the user: whether it is
        // complete says nothing about which of them it holds.
        if (options.skip_existing && parser.isSet(join))
            return failure(QStringLiteral("--skip-existing and --join cannot be given together"));
        if (parser.isSet(threads)) {
            const std::optional<int> value = read_int(parser.value(threads));
            if (!value || *value < 1 || *value > kMaxThreads)
                return failure(QStringLiteral("--threads must be a whole number from 1 to %1").arg(kMaxThreads));
            options.threads = *value;
        }
        if (parser.isSet(jobs)) {
            const QString text = parser.value(jobs);
            // 0 stands for auto in options.jobs. A typed 0 must not slip through as if it were
            // auto: '--jobs 0' parses to the same number but is refused by the last part of the
            // test below.
            const bool chosen_by_size = text == QLatin1String("auto");
            const std::optional<int> value = chosen_by_size ? std::optional<int>(0) : read_int(text);
            if (!value || *value > ParallelJobPlan::kMaxJobs || (*value < 1 && !chosen_by_size))
                return failure(QStringLiteral("--jobs must be auto or a whole number from 1 to %1")
                                   .arg(ParallelJobPlan::kMaxJobs));
            options.jobs = *value;
        }
        if (parser.isSet(audio_track)) {
            const std::optional<int> value = read_int(parser.value(audio_track));
            if (!value || *value < 1) return failure(QStringLiteral("--audio-track must be a whole number from 1 on"));
            options.audio_track = *value;
        }
        if (parser.isSet(audio_tracks)) {
            QString error;
            if (!read_audio_tracks(parser.value(audio_tracks), &options, &error)) return failure(error);
            // 'all' sets a flag and leaves the list empty, so there is no first track to take from
            // it and audio_track stays as --audio-track left it.
            if (!options.audio_tracks.empty()) {
                // The two options may be given together if they agree: '--audio-track 2
                // --audio-tracks 2,1' passes, while '--audio-track 1' with the same list is
                // refused.
                if (options.audio_track && *options.audio_track != options.audio_tracks.front())
                    return failure(QStringLiteral("--audio-tracks %1 plays track %2 first, --audio-track names %3: "
                                                  "give one of them")
                                       .arg(parser.value(audio_tracks))
                                       .arg(options.audio_tracks.front())
                                       .arg(*options.audio_track));
                options.audio_track = options.audio_tracks.front();
            }
        }
        if (parser.isSet(subtitles) && parser.isSet(burn_subtitles))
            return failure(QStringLiteral("--subtitles and --burn-subtitles cannot be given together"));
        // options.subtitles ends up in one of three forms: the word none, a track number or a
        // file's absolute path, which cannot be mistaken for the other two. The number is written
        // anew, so ' 2' is kept as '2'.
        if (parser.isSet(subtitles)) {
            const QString value = parser.value(subtitles);
            const std::optional<int> track = read_int(value);
            // The word and the number are tried before the file, so a file called 'none' or '3'
            // has to be given as './none' or './3'.
            if (value == QLatin1String("none")) {
                options.subtitles = value;
            } else if (track) {
                if (*track < 1)
                    return failure(QStringLiteral("--subtitles must be a track number from 1 on, a file or none"));
                options.subtitles = QString::number(*track);
            } else {
                const QString file = QDir(working_dir).absoluteFilePath(value);
                if (!QFileInfo(file).isFile())
                    return failure(
                        QStringLiteral("--subtitles: %1 is no track number, no file and not none").arg(value));
                options.subtitles = file;
            }
        }
        if (parser.isSet(burn_subtitles)) {
            const std::optional<int> value = read_int(parser.value(burn_subtitles));
            if (!value || *value < 1)
                return failure(QStringLiteral("--burn-subtitles must be a whole number from 1 on"));
            options.burn_subtitles = *value;
        }
        if (parser.isSet(on_exists)) {
            const QString value = parser.value(on_exists);
            if (value == QLatin1String("rename"))
                options.on_exists = CliOptions::OnExists::Rename;
            else if (value == QLatin1String("overwrite"))
                options.on_exists = CliOptions::OnExists::Overwrite;
            else if (value == QLatin1String("ask"))
                options.on_exists = CliOptions::OnExists::Ask;
            else
                return failure(QStringLiteral("--on-exists must be rename, overwrite or ask"));
        }
        for (const auto& [option, target] : {std::pair{&start, &options.start_us}, std::pair{&end, &options.end_us}}) {
            if (!parser.isSet(*option)) continue;
            *target = parse_user_time(parser.value(*option));
            if (!*target)
                return failure(QStringLiteral("--%1 must be seconds or hh:mm:ss[.mmm]").arg(option->names().first()));
        }
        // Equal times are refused, as in split_source_trim. One bound alone has nothing to be
        // compared with here, and neither is held against a source's length, since no source has
        // been opened yet.
        if (options.start_us && options.end_us && *options.start_us >= *options.end_us)
            return failure(QStringLiteral("--start must be before --end"));

        // '.' makes the working folder the default. An empty value is refused on its own, as it
        // would resolve to that same folder and hide a slip such as an unset shell variable.
        const QString folder = parser.isSet(output_dir) ? parser.value(output_dir) : QStringLiteral(".");
        if (folder.isEmpty()) return failure(QStringLiteral("--output-dir needs a folder"));
        options.settings.output_folder = absolute(folder, working_dir);
        if (parser.isSet(join)) {
            if (parser.value(join).isEmpty()) return failure(QStringLiteral("--join needs an output file"));
            // A bare name is an output like any other: it goes into --output-dir.
            const QString name = parser.value(join);
            // With /home/u as the working folder and '--output-dir out', '--join all.mp4' becomes
            // /home/u/out/all.mp4, while '--join sub/all.mp4' becomes /home/u/sub/all.mp4. The
            // output folder must therefore be set before this.
            options.join_output =
                absolute(name, name.contains(QLatin1Char('/')) ? working_dir : options.settings.output_folder);
        }
    }

    const QStringList files = parser.positionalArguments();
    if (files.isEmpty()) return failure(QStringLiteral("no files to %1").arg(command));
    for (const QString& argument : files) {
        QString file = argument;
        std::optional<SourceTrim> trim;
        QString error;
        // Trims belong to convert: for probe the command test keeps the split from running, and
        // 'a.mp4@5-9' stays a file name as typed.
        if (chosen == CliOptions::Command::Convert && !split_source_trim(argument, &file, &trim, &error))
            return failure(error);
        // Both lists grow together, so that source_trims[i] belongs to sources[i]. A source
        // without a trim still needs its empty entry, or the later trims would move to the wrong
        // files.
        options.sources << absolute(file, working_dir);
        options.source_trims.push_back(trim);
    }

    // A trial over the built-in settings, which reports a bad value before the profiles are
    // needed. The settings it leaves are provisional: resolve_output_settings builds them again
    // from the real start.
    if (const QString problem = finish_settings(options, OutputSettings(), false); !problem.isEmpty())
        return failure(problem);
    parse.ok = true;
    return parse;
}

// To be called after a successful parse. It returns the problem, or an empty string once
// options.settings is ready; options.warnings then tells what was changed to suit the device.
QString resolve_output_settings(CliOptions& options, OutputOptionsModel& model) {
    if (!options.device.isEmpty() || !options.profile.isEmpty()) {
        // --profile without --device is looked up under the device type the model holds at this
        // moment.
        const QString device = options.device.isEmpty() ? model.value(kItemDeviceType) : options.device;
        // choose() has to come before output_settings() is read below, which then gives the
        // choices of the profile picked here. When just the device was named, the profile passed
        // on is empty.
        switch (model.choose(device, options.profile)) {
            case OutputOptionsModel::Lookup::Found:
                break;
            case OutputOptionsModel::Lookup::UnknownDevice:
                return QStringLiteral("unknown device '%1' (see 'clipvane-cli profiles')").arg(device);
            case OutputOptionsModel::Lookup::UnknownProfile:
                return QStringLiteral("the device '%1' has no profile '%2' (see 'clipvane-cli profiles')")
                    .arg(device, options.profile);
        }
    }
    // Here the format and the codecs are judged together on the real start, so a combination that
    // passed while parsing can still be refused.
    if (const QString problem = finish_settings(options, model.output_settings(), true); !problem.isEmpty())
        return problem;
    // What the command line asks beyond the named device is brought inside its limits.
    const DeviceLimits* limits = device_limits_of(options.settings.device_type);
    // Limits are applied for a device named on this command line. With none named, even if
    // --profile is given, or with one that has no known limits, the settings pass as they are and
    // --strict has nothing to refuse.
    if (options.device.isEmpty() || !limits) return QString();
    // Other audio languages only where the player offers them.
    const bool alternates = options.all_audio_tracks || options.audio_tracks.size() > 1;
    if (alternates && !limits->audio_menu && !options.settings.audio_only()) {
        if (options.strict)
            return clipvane_string(strings::kAlternateAudioNoMenu).arg(limits->name) + QStringLiteral(" (--strict)");
        options.warnings << clipvane_string(strings::kAlternateAudioNoMenu).arg(limits->name);
        options.all_audio_tracks = false;
        // Cuts the list to its first track, so '2,1' becomes '2', the track audio_track already
        // names. An empty list, as after 'all', must stay empty: a plain resize to 1 would add a
        // track 0.
        options.audio_tracks.resize(std::min<std::size_t>(options.audio_tracks.size(), 1));
    }
    // Each change names a field with its value before and after. Under --strict the first one is
    // returned as the problem, with the value that was asked for; otherwise the run goes on and
    // each becomes a warning.
    for (const DeviceFitChange& change : fit_to_device(options.settings, *limits)) {
        if (options.strict) return clipvane_string(strings::kLimitRefused).arg(limits->name, change.field, change.was);
        options.warnings
            << clipvane_string(strings::kLimitBroughtInside).arg(limits->name, change.field, change.was, change.now);
    }
    return QString();
}

// Unlike the checks before it this may change the disk, as PrepareOutputFolder can create the
// folder; *created tells whether it did, and created may be null. The refusals ahead of that call
// leave *created untouched, so the caller has to give it a value beforehand.
QString output_location_problem(const CliOptions& options, bool* created) {
    if (!options.join_output.isEmpty() && QFileInfo(options.join_output).isDir())
        return QStringLiteral("The joined output is a folder: %1").arg(options.join_output);
    // A joined output decides the folder by itself: '--join /a/b/all.mp4' has /a/b checked, and
    // --output-dir counts only for a bare name, which was placed in it while parsing.
    const QString folder =
        options.join_output.isEmpty() ? options.settings.output_folder : QFileInfo(options.join_output).absolutePath();
    // The outputs are named and checked by text: a folder whose name is not UTF-8 could
    // not be found again under it.
    for (const QString& path : {folder, options.join_output}) {
        // Comes before PrepareOutputFolder, so that no folder is created under such a name.
        // join_output is tested as well because its file name is not part of folder; without
        // --join it is empty.
        if (local_path::HasKeptBytes(path))
            return clipvane_string(strings::kOutputFolderNotText) + QLatin1Char('\n') + local_path::Shown(path);
    }
    // The desktop program's Start checks its folder the same way.
    const OutputFolderCheck check = PrepareOutputFolder(folder);
    if (created != nullptr) *created = check.created;
    if (!check.usable) return output_folder_refusal(folder, check.reason);
    return QString();
}
