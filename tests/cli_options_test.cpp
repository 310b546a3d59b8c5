// The command line of clipvane-cli: what it accepts, its defaults and its refusals.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

#include "cli_options.h"
#include "cli_run.h"
#include "output_options_model.h"
#include "profile_store.h"
#include "string_table.h"

namespace {

// Shared by the tests that don't declare a Case of their own; a struct Case inside a test hides
// this one for the length of that test. error_contains is a fragment looked for anywhere in the
// refusal, so the rest of the message can be reworded freely.
struct Case {
    QStringList arguments;
    const char* error_contains;
};

// Puts the program's name in front, as argv has it, and fixes the two things a real run takes from
// its surroundings: the working folder /work/here and a thread count of 4. That is why relative
// names below come out under /work/here and threads is 4 when --threads is not given.
CliParse parse(const QStringList& arguments) {
    return parse_cli_arguments(QStringList{QStringLiteral("clipvane-cli")} + arguments, QStringLiteral("/work/here"),
                               4);
}

TEST(CliOptions, ConvertWithDefaults) {
    const CliParse result = parse({"convert", "a.mp4", "/v/b.avi"});
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const CliOptions& options = result.options;
    EXPECT_EQ(options.command, CliOptions::Command::Convert);
    // A relative name is completed with the working folder, while an absolute one is kept as
    // typed. The order of the command line is kept too, because the two lists are compared element
    // by element.
    EXPECT_EQ(options.sources, (QStringList{"/work/here/a.mp4", "/v/b.avi"}));
    EXPECT_EQ(options.threads, 4);
    EXPECT_EQ(options.on_exists, CliOptions::OnExists::Rename);
    EXPECT_FALSE(options.start_us || options.end_us);
    EXPECT_TRUE(options.join_output.isEmpty());

    const OutputSettings& s = options.settings;
    const OutputSettings defaults;
    EXPECT_FALSE(s.join_into_one);
    EXPECT_EQ(s.output_folder, QStringLiteral("/work/here"));
    // The text settings are compared as one list, so a failure prints all ten values side by side.
    // The order of the fields here must match the order of the expected texts.
    EXPECT_EQ((QStringList{s.format, s.video_codec, s.video_size, s.keep_aspect_ratio, s.video_bitrate, s.frame_rate,
                           s.audio_codec, s.channels, s.audio_bitrate, s.sample_rate}),
              (QStringList{"Video", "MPEG4", "320x240", "True", "1200", "Source", "AAC", "Stereo", "160", "48000"}));
    EXPECT_EQ(s.volume, 100);
    EXPECT_EQ(s.cpu_usage, 100);
    // A default-built OutputSettings and a command line without options have to agree on the
    // format.
    EXPECT_EQ(defaults.format, s.format);
}

TEST(CliOptions, EveryOptionReachesTheSettings) {
    // Both ways of giving a value are mixed here: --cpu=50 with an equals sign, the others as two
    // arguments. None of the values chosen is the default, so an option that failed to reach its
    // field would show up.
    const CliParse result = parse({"convert",      "--format",
                                   "Music",        "--video-codec",
                                   "H264",         "--size",
                                   "640x360",      "--keep-aspect",
                                   "False",        "--video-bitrate",
                                   "768",          "--frame-rate",
                                   "25",           "--audio-codec",
                                   "MP3",          "--channels",
                                   "Mono",         "--audio-bitrate",
                                   "128",          "--sample-rate",
                                   "44100",        "--volume",
                                   "150",          "--cpu=50",
                                   "--output-dir", "out",
                                   "--join",       "all.mp3",
                                   "--start",      "00:00:12.345",
                                   "--end",        "60",
                                   "--on-exists",  "overwrite",
                                   "--threads",    "2",
                                   "a.wav"});
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const CliOptions& options = result.options;
    const OutputSettings& s = options.settings;
    EXPECT_EQ((QStringList{s.format, s.video_codec, s.video_size, s.keep_aspect_ratio, s.video_bitrate, s.frame_rate,
                           s.audio_codec, s.channels, s.audio_bitrate, s.sample_rate}),
              (QStringList{"Music", "H264", "640x360", "False", "768", "25", "MP3", "Mono", "128", "44100"}));
    EXPECT_EQ(s.volume, 150);
    EXPECT_EQ(s.cpu_usage, 50);
    // Only --join was given: naming a joined output also switches joining on, with no separate
    // option for it.
    EXPECT_TRUE(s.join_into_one);
    EXPECT_EQ(s.output_folder, QStringLiteral("/work/here/out"));
    // A joined output named without a folder goes where every other output goes.
    EXPECT_EQ(options.join_output, QStringLiteral("/work/here/out/all.mp3"));
    // Times are held in whole microseconds: 00:00:12.345 is 12 * 1000000 + 345000 = 12345000.
    EXPECT_EQ(options.start_us, 12345000);
    // A bare number is a time in seconds, so 60 becomes 60000000.
    EXPECT_EQ(options.end_us, 60000000);
    EXPECT_EQ(options.on_exists, CliOptions::OnExists::Overwrite);
    EXPECT_EQ(options.threads, 2);
}

// The options pane brings any frame size into range; the command line takes only the
// values its usage text names, and says which form it wants.
TEST(CliOptions, OptionValuesMustHaveTheFormTheUsageNames) {
    struct Case {
        const char* option;
        const char* value;
        const char* refusal;  // a part of the message; nullptr: accepted as given
    };
    // For each option the table takes values at the edge of the range and just beyond it: widths
    // 80 and 1920 pass, 78 and 1922 do not. One refusal per option spells out the message at
    // length, and the others look for a short part of it. 99999999999 doesn't fit a 32-bit int, so
    // a width too large to hold must be refused and not wrap round to something acceptable.
    const Case cases[] = {
        {"--size", "320x240", nullptr},
        {"--size", "1920x1080", nullptr},
        {"--size", "80x60", nullptr},
        {"--size", "640", "--size must be WxH with even numbers, the width from 80 to 1920"},
        {"--size", "abc", "WxH"},
        {"--size", "640x", "WxH"},
        {"--size", "x480", "WxH"},
        {"--size", "640X480", "WxH"},
        {"--size", "640x480p", "WxH"},
        {"--size", " 640x480", "WxH"},
        {"--size", "-640x480", "WxH"},
        {"--size", "0x0", "WxH"},
        {"--size", "321x240", "even numbers"},
        {"--size", "320x239", "even numbers"},
        {"--size", "1922x1080", "WxH"},
        {"--size", "1921x1081", "WxH"},
        {"--size", "78x60", "WxH"},
        {"--size", "99999999999x2", "WxH"},
        {"--frame-rate", "29.97", nullptr},
        {"--frame-rate", "23.976", nullptr},
        {"--frame-rate", "25", nullptr},
        {"--frame-rate", "60", nullptr},
        {"--frame-rate", "0.5", nullptr},
        {"--frame-rate", "1000", "--frame-rate must be frames per second, a number above 0 and at most 60"},
        {"--frame-rate", "60.01", "at most 60"},
        {"--frame-rate", "0", "above 0"},
        {"--frame-rate", "-25", "above 0"},
        {"--frame-rate", "25fps", "above 0"},
        {"--frame-rate", "ntsc", "above 0"},
        {"--frame-rate", "30000/1001", "above 0"},
        {"--frame-rate", "1e1", "above 0"},
        {"--frame-rate", "nan", "above 0"},
        {"--frame-rate", "Source", nullptr},
        {"--frame-rate", "sources", "or source"},
        {"--video-bitrate", "1500", nullptr},
        {"--video-bitrate", "20000", nullptr},
        {"--video-bitrate", "10", nullptr},
        {"--video-bitrate", "768kbps", "--video-bitrate must be a whole number of kbit/s from 10 to 20000"},
        {"--video-bitrate", "1.5", "whole number"},
        {"--video-bitrate", "abc", "whole number"},
        {"--video-bitrate", "20001", "whole number"},
        {"--video-bitrate", "-1200", "whole number"},
        {"--audio-bitrate", "160", nullptr},
        {"--audio-bitrate", "3", "--audio-bitrate must be a whole number of kbit/s from 4 to 640"},
        {"--audio-bitrate", "128k", "--audio-bitrate"},
        {"--sample-rate", "44100", nullptr},
        {"--sample-rate", "44100Hz", "--sample-rate must be a whole number of Hz from 8000 to 640000"},
        {"--sample-rate", "44.1", "--sample-rate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " '" + c.value + "'");
        const CliParse result = parse({"convert", c.option, c.value, "a.mp4"});
        if (c.refusal == nullptr) {
            ASSERT_TRUE(result.ok) << result.error.toStdString();
            // One option was typed, so one override must be recorded. Stopping here otherwise
            // keeps front() below from being called on an empty list.
            ASSERT_EQ(result.options.text_overrides.size(), 1u);
            // Each override starts with a pointer to the member of OutputSettings that it sets.
            // Reading the settings through that pointer checks the right field for whichever
            // option the row uses, so the table needs no column for it. The value must have
            // arrived exactly as typed: 29.97 stays the text 29.97 at this stage.
            EXPECT_EQ(result.options.settings.*result.options.text_overrides.front().first, QLatin1String(c.value));
        } else {
            // EXPECT and not ASSERT, so that one wrongly accepted value doesn't hide the results
            // of the rows after it.
            EXPECT_FALSE(result.ok);
            EXPECT_TRUE(result.error.contains(QLatin1String(c.refusal))) << result.error.toStdString();
        }
    }

    // The program says so and ends with the status of a bad command line.
    const fixtures::CliRun run = fixtures::run_cli({"convert", "--size", "640", "a.mp4"});
    // This goes through the real program, because parse() above can't show the exit status or what
    // reaches standard error.
    EXPECT_EQ(run.exit_code, kExitUsage);
    EXPECT_TRUE(run.err.contains(QStringLiteral("--size must be WxH"))) << run.err.toStdString();
}

// Whatever the case typed, the stored text is the one spelling "Source". Other choices get no such
// leniency: "video" for --format and "h264" for --video-codec are refused further down.
TEST(CliOptions, SourceFrameRateInAnyCaseIsTheProfilesChoice) {
    for (const char* typed : {"source", "SOURCE", "Source"}) {
        SCOPED_TRACE(typed);
        const CliParse result = parse({"convert", "--frame-rate", typed, "a.mp4"});
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        EXPECT_EQ(result.options.settings.frame_rate, QStringLiteral("Source"));
    }
}

// A low value is raised and not refused: 3 becomes 10. Values outside the percentage range, such
// as -1 and 101, are errors instead, as the table of unusable command lines shows.
TEST(CliOptions, CpuUsageBelowTenCountsAsTen) {
    const CliParse result = parse({"convert", "--cpu", "3", "a.mp4"});
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.options.settings.cpu_usage, 10);
}

TEST(CliOptions, HelpIsACommandOfItsOwn) {
    // The last form has a command but no files, which would be an error without --help. Help
    // therefore has to win over the check for missing files.
    for (const QStringList& arguments : {QStringList{"--help"}, QStringList{"-h"}, QStringList{"convert", "--help"}}) {
        const CliParse result = parse(arguments);
        ASSERT_TRUE(result.ok);
        EXPECT_EQ(result.options.command, CliOptions::Command::Help);
    }
    EXPECT_TRUE(cli_usage().startsWith(QStringLiteral("Usage: clipvane-cli convert")));
}

TEST(CliOptions, RefusesUnusableCommandLines) {
    struct Case {
        QStringList arguments;
        const char* error_contains;
    };
    // Numeric rows sit just outside a limit where one is known from the other tests: 9 and 641 for
    // the bitrates, 7999 for the sample rate. A start equal to the end (10 and 10) is refused
    // because nothing would be left to convert. An option given twice is an error, so neither
    // value silently wins.
    const Case cases[] = {
        {{}, "no command"},
        {{"encode", "a.mp4"}, "unknown command"},
        {{"convert"}, "no files"},
        {{"convert", "--bogus", "a.mp4"}, "bogus"},
        {{"convert", "a.mp4", "--format"}, "format"},
        {{"convert", "--format", "video", "a.mp4"}, "Video|Music|PSP"},
        {{"convert", "--video-codec", "h264", "a.mp4"}, "H264|MPEG4"},
        {{"convert", "--keep-aspect", "yes", "a.mp4"}, "True|False"},
        {{"convert", "--audio-codec", "Vorbis", "a.mp4"}, "AAC|MP3"},
        {{"convert", "--channels", "5.1", "a.mp4"}, "Mono|Stereo"},
        {{"convert", "--video-bitrate", "9", "a.mp4"}, "--video-bitrate"},
        {{"convert", "--audio-bitrate", "641", "a.mp4"}, "--audio-bitrate"},
        {{"convert", "--sample-rate", "7999", "a.mp4"}, "--sample-rate"},
        {{"convert", "--volume", "49", "a.mp4"}, "--volume"},
        {{"convert", "--volume", "loud", "a.mp4"}, "--volume"},
        {{"convert", "--cpu", "101", "a.mp4"}, "--cpu"},
        {{"convert", "--cpu", "-1", "a.mp4"}, "--cpu"},
        {{"convert", "--threads", "0", "a.mp4"}, "--threads"},
        {{"convert", "--jobs", "0", "a.mp4"}, "--jobs must be auto or a whole number from 1 to 16"},
        {{"convert", "--jobs", "17", "a.mp4"}, "--jobs must be"},
        {{"convert", "--jobs", "many", "a.mp4"}, "--jobs must be"},
        {{"convert", "--on-exists", "skip", "a.mp4"}, "--on-exists"},
        {{"convert", "--start", "1:2", "a.mp4"}, "--start"},
        {{"convert", "--end", "soon", "a.mp4"}, "--end"},
        {{"convert", "--start", "10", "--end", "10", "a.mp4"}, "before --end"},
        {{"convert", "--frame-rate", "", "a.mp4"}, "--frame-rate"},
        {{"convert", "--join", "", "a.mp4"}, "--join"},
        {{"convert", "--output-dir", "", "a.mp4"}, "--output-dir"},
        {{"convert", "--volume", "100", "--volume", "120", "a.mp4"}, "more than once"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const CliParse result = parse(c.arguments);
        EXPECT_FALSE(result.ok);
        // Each fragment is the option's name, its list of choices or the reason, which holds the
        // messages to telling the user what to correct.
        EXPECT_TRUE(result.error.contains(QLatin1String(c.error_contains))) << result.error.toStdString();
    }
}

TEST(CliOptions, JobsAtOnce) {
    struct Case {
        QStringList arguments;
        // Unset means --jobs was not given, which is kept apart from 0, the stored form of "auto".
        // Code that reads the value must test for its presence first, since 0 is a real answer
        // here and not a missing one.
        std::optional<int> jobs;
    };
    const Case cases[] = {
        {{"convert", "a.mp4"}, std::nullopt},
        {{"convert", "--jobs", "1", "a.mp4"}, 1},
        {{"convert", "--jobs=3", "a.mp4"}, 3},
        {{"convert", "--jobs", "auto", "a.mp4"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const CliParse result = parse(c.arguments);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        EXPECT_EQ(result.options.jobs, c.jobs);
    }
}

TEST(CliOptions, CommandsAndTheirOptions) {
    CliParse result = parse({"profiles"});
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.options.command, CliOptions::Command::Profiles);

    // The same text b@1-2 would be read by convert as the file b trimmed from second 1 to second
    // 2. Probe has no trims, so the whole of it stays the file's name.
    result = parse({"probe", "--device", "iPad", "--video-bitrate", "2000", "a.mp4", "b@1-2"});
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.options.command, CliOptions::Command::Probe);
    EXPECT_EQ(result.options.device, QStringLiteral("iPad"));
    EXPECT_EQ(result.options.sources, (QStringList{"/work/here/a.mp4", "/work/here/b@1-2"}))
        << "probe takes files as they are named";

    result = parse({"convert", "--device", "iPad", "--profile", "High", "--audio-track", "2", "a.mp4"});
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.options.profile, QStringLiteral("High"));
    // Tracks are counted from 1: 2 is stored as given, and 0 is among the refusals below.
    EXPECT_EQ(result.options.audio_track, 2);

    // These rows use the Case declared at the top of the namespace. The first four show that a
    // command refuses options and files that belong to another command, or asks for the files it
    // needs. In the last, 1:2 is no valid time, yet the text after @ is close enough to a range to
    // be reported and not taken as part of a file name.
    const Case refusals[] = {
        {{"profiles", "a.mp4"}, "no files"},
        {{"profiles", "--format", "Music"}, "format"},
        {{"probe", "--join", "x.mp4", "a.mp4"}, "join"},
        {{"probe"}, "no files"},
        {{"convert", "--device", "", "a.mp4"}, "--device"},
        {{"convert", "--audio-track", "0", "a.mp4"}, "--audio-track"},
        {{"convert", "a.mp4@5-2"}, "before its end"},
        {{"convert", "a.mp4@1:2-"}, "start of"},
    };
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const CliParse refused = parse(c.arguments);
        EXPECT_FALSE(refused.ok);
        EXPECT_TRUE(refused.error.contains(QLatin1String(c.error_contains))) << refused.error.toStdString();
    }
}

TEST(CliOptions, SourceTrims) {
    // Five sources under one --start of 5 seconds: a range with both ends, one with only an end,
    // an @ that belongs to the name, a range with only a start, and a plain name.
    const CliParse result =
        parse({"convert", "--start", "5", "a.mp4@00:00:12.345-60", "b.mp4@-1.5", "c@home.mp4", "d.mp4@10-", "e.mp4"});
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const CliOptions& options = result.options;
    EXPECT_EQ(options.sources, (QStringList{"/work/here/a.mp4", "/work/here/b.mp4", "/work/here/c@home.mp4",
                                            "/work/here/d.mp4", "/work/here/e.mp4"}));
    struct Expected {
        std::optional<int64_t> start, end;
    };
    const Expected expected[] = {{12345000, 60000000},
                                 {std::nullopt, 1500000},
                                 {5000000, std::nullopt},
                                 {10000000, std::nullopt},
                                 {5000000, std::nullopt}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        // trim_for takes the position of the file in sources, so these rows must stay in the order
        // of the command line above.
        EXPECT_EQ(options.trim_for(i).start_us, expected[i].start);
        EXPECT_EQ(options.trim_for(i).end_us, expected[i].end);
    }
}

TEST(CliOptions, OptionsStartFromTheProfileOrTheModelAndExplicitOnesWin) {
    // Drops whatever the profile store wants to show, so the test needs no user interface. It is
    // declared before the store, and so outlives it.
    class NoMessages final : public ProfileMessages {
    public:
        void show_message(int, const QString&) override {}
    } messages;
    // The profiles come from the ipodprof.dat in the program's folder, not from made-up data. The
    // test takes its device and profile names from that file and doesn't fix them here.
    CProfileStore store(messages, QStringLiteral(CLIPVANE_BIN_DIR "/ipodprof.dat"));
    OutputOptionsModel model(store);
    const QStringList devices = model.device_types();
    // at(1) below needs a second device, and first() needs at least one profile. Both are asserted
    // before they are used.
    ASSERT_GE(devices.size(), 2);
    const QString device = devices.at(1);
    const QStringList profiles = model.profile_names(device);
    ASSERT_FALSE(profiles.isEmpty());

    // The device alone: its first profile's starred choices, then the explicit options.
    CliParse result = parse({"convert", "--device", device, "--audio-bitrate", "96", "a.mp4"});
    ASSERT_TRUE(result.ok);
    // An empty text means success. The call also writes the resolved values into result.options,
    // so result can't be const and the settings are read only after this.
    EXPECT_EQ(resolve_output_settings(result.options, model), QString());
    // The model is set to the expected device only now, after the options were resolved. Done
    // earlier, it could hide a resolve that ignored --device and used whatever the model held.
    ASSERT_EQ(model.choose(device, profiles.first()), OutputOptionsModel::Lookup::Found);
    OutputSettings expected = model.output_settings();
    const OutputSettings& got = result.options.settings;
    // The audio bitrate is left out because it was given explicitly; it is checked on its own just
    // below.
    EXPECT_EQ((QStringList{got.format, got.video_codec, got.video_size, got.video_bitrate, got.frame_rate,
                           got.audio_codec, got.channels, got.sample_rate}),
              (QStringList{expected.format, expected.video_codec, expected.video_size, expected.video_bitrate,
                           expected.frame_rate, expected.audio_codec, expected.channels, expected.sample_rate}));
    EXPECT_EQ(got.audio_bitrate, QStringLiteral("96"));
    // The folder comes from the command line's working folder. Taking over a profile's choices
    // must not replace it.
    EXPECT_EQ(got.output_folder, QStringLiteral("/work/here"));

    // Without a device: the model's values (here the built-in ones).
    model.restore_defaults();
    result = parse({"convert", "a.mp4"});
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(resolve_output_settings(result.options, model), QString());
    EXPECT_EQ(result.options.settings.video_size, OutputSettings().video_size);

    result = parse({"convert", "--device", "No Such Player", "a.mp4"});
    // Parsing accepts any device name, since the profiles are not known until the model is at
    // hand. The unknown name is reported by resolve_output_settings, and the same goes for the
    // profile below.
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(resolve_output_settings(result.options, model).contains(QStringLiteral("unknown device")));
    result = parse({"convert", "--device", device, "--profile", "No Such Profile", "a.mp4"});
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(resolve_output_settings(result.options, model).contains(QStringLiteral("no profile")));
}

// The format and the audio codec are judged together once the options' real start is
// known: an explicit format with the start's codec can be as unwritable as two
// explicit choices.
TEST(CliOptions, RefusesAFormatAndAudioCodecThatCannotBeWrittenTogether) {
    class NoMessages final : public ProfileMessages {
    public:
        void show_message(int, const QString&) override {}
    } messages;
    CProfileStore store(messages, QStringLiteral(CLIPVANE_BIN_DIR "/ipodprof.dat"));
    OutputOptionsModel model(store);
    struct Case {
        QStringList arguments;
        int message_id;  // 0: accepted
    };
    // MP3 alone is refused because the format then starts as Video, and MP3 needs Music. Music
    // alone passes with the codec it starts from.
    const Case cases[] = {
        {{"--format", "Music"}, 0},
        {{"--format", "Music", "--audio-codec", "AAC"}, 0},
        {{"--audio-codec", "MP3"}, strings::kMp3NeedsMusicFormat},
        {{"--format", "PSP", "--audio-codec", "MP3"}, strings::kMp3NeedsMusicFormat},
        {{"--format", "Music", "--audio-codec", "MP3"}, 0},
        {{"--format", "Video", "--audio-codec", "AAC"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        // Every row has to start from the built-in values, whatever the row before it left in the
        // model.
        model.restore_defaults();
        CliParse result = parse(QStringList{"convert"} + c.arguments + QStringList{"a.mp4"});
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        // The whole message is compared with the entry in the string table, not a fragment, and an
        // accepted row must give an empty text.
        EXPECT_EQ(resolve_output_settings(result.options, model),
                  c.message_id != 0 ? clipvane_string(c.message_id) : QString());
    }
}

TEST(CliOptions, OutputFolderIsMadeWhenMissingAndMustTakeFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("file.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));

    struct Case {
        QStringList arguments;
        bool usable;
    };
    // Besides the folders that can be made, three rows fail for different reasons: the output
    // folder is an ordinary file, the joined file's parent is an ordinary file, and the joined
    // file's own name is already a folder.
    const Case cases[] = {
        {{"convert", "--output-dir", dir.path(), "a.mp4"}, true},
        // A missing folder is made, with its parents, as the desktop's Start makes it.
        {{"convert", "--output-dir", dir.filePath("missing/deeper"), "a.mp4"}, true},
        {{"convert", "--output-dir", dir.filePath("file.txt"), "a.mp4"}, false},
        {{"convert", "--join", dir.filePath("all.mp4"), "a.mp4"}, true},
        {{"convert", "--join", dir.filePath("joined/all.mp4"), "a.mp4"}, true},
        {{"convert", "--join", dir.filePath("file.txt/all.mp4"), "a.mp4"}, false},
        {{"convert", "--join", dir.filePath("sub"), "a.mp4"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const CliParse result = parse(c.arguments);
        // Parsing accepts every row, the unusable ones too. The state of the disk is judged
        // separately by output_location_problem.
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        EXPECT_EQ(output_location_problem(result.options).isEmpty(), c.usable);
    }
    // The loop must have run first: these folders exist only because checking the location made
    // them. For --join it is the parent of the named file that is made.
    EXPECT_TRUE(QFileInfo(dir.filePath("missing/deeper")).isDir());
    EXPECT_TRUE(QFileInfo(dir.filePath("joined")).isDir());

    if (geteuid() != 0) {  // root may write anywhere
        // Reading and entering stay allowed and only writing is taken away, so the folder exists
        // and can be opened but takes no new file.
        ASSERT_TRUE(QFile::setPermissions(dir.filePath("sub"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const CliParse result = parse({"convert", "--output-dir", dir.filePath("sub"), "a.mp4"});
        ASSERT_TRUE(result.ok);
        EXPECT_FALSE(output_location_problem(result.options).isEmpty());
        // Write permission is given back because removing anything inside a folder needs it, and
        // the temporary folder is cleared when dir goes out of scope.
        QFile::setPermissions(dir.filePath("sub"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

}  // namespace

// A choice beyond the named device is lowered to what it plays, with a warning naming
// each change; --strict refuses it instead.
TEST(CliOptions, ChoicesBeyondTheNamedDeviceAreBroughtInsideItsLimits) {
    class NoMessages final : public ProfileMessages {
    public:
        void show_message(int, const QString&) override {}
    } messages;
    CProfileStore store(messages, QStringLiteral(CLIPVANE_BIN_DIR "/ipodprof.dat"));
    // The three texts are the settings expected after resolving, and warnings is the number of
    // changes made to get there.
    struct Case {
        QStringList arguments;
        QString video_size, video_bitrate, frame_rate;
        int warnings;
    };
    // In the first row 640x480 becomes 320x240 and 2500 becomes 768, two changes and so two
    // warnings, while the untouched frame rate adds none. In the Apple TV row only the typed 29.97
    // is lowered, to 24; the size and bitrate are the profile's own and cause no warning.
    // 1920x1080 is within the limits of "iPhone & iPad" and passes unchanged.
    const Case cases[] = {
        {{"--device", "iPod 5G/Classic/Nano 3", "--profile", "H.264 Normal Quality", "--size", "640x480",
          "--video-bitrate", "2500"},
         "320x240",
         "768",
         "Source",
         2},
        {{"--device", "Apple TV", "--frame-rate", "29.97"}, "1280x720", "4000", "24", 1},
        {{"--device", "iPhone & iPad", "--size", "1920x1080"}, "1920x1080", "6000", "Source", 0},
        // Without a named device nothing is changed.
        {{"--video-codec", "H264", "--size", "640x480", "--video-bitrate", "2500"}, "640x480", "2500", "Source", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // A new model for each row, so that a device chosen by one row can't influence the last
        // one, which names none.
        OutputOptionsModel model(store);
        model.restore_defaults();
        CliParse result = parse(QStringList{"convert"} + c.arguments + QStringList{"a.mp4"});
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        EXPECT_EQ(resolve_output_settings(result.options, model), QString());
        const OutputSettings& s = result.options.settings;
        EXPECT_EQ((QStringList{s.video_size, s.video_bitrate, s.frame_rate}),
                  (QStringList{c.video_size, c.video_bitrate, c.frame_rate}));
        EXPECT_EQ(result.options.warnings.size(), c.warnings) << result.options.warnings.join('\n').toStdString();

        // The same choices again with --strict. Parsing still succeeds, because the device's
        // limits are only known when the options are resolved.
        result = parse(QStringList{"convert", "--strict"} + c.arguments + QStringList{"a.mp4"});
        ASSERT_TRUE(result.ok);
        // Strict must refuse exactly the rows that were changed with a warning above, and accept
        // those that needed no change.
        EXPECT_EQ(resolve_output_settings(result.options, model).isEmpty(), c.warnings == 0);
    }
    // "Source" on the Apple TV's 720p profile never goes above the 24 frames it plays there.
    OutputOptionsModel model(store);
    CliParse result = parse({"convert", "--device", "Apple TV", "--frame-rate", "source", "a.mp4"});
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(resolve_output_settings(result.options, model), QString());
    // The ceiling is kept in a setting of its own, in frames per second, separate from the
    // frame_rate text. The real rate of the source isn't known while the options are being
    // resolved.
    EXPECT_LE(result.options.settings.source_rate_limit_fps, 24.0);
}
