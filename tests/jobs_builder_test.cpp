// The argument builder: which engine calls an OutputSettings record turns into.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app_settings.h"
#include "engine_job_builder.h"
#include "recording_engine_calls.h"
#include "string_table.h"

namespace {

// Stands in for the user: every answer is preset by the test, and what the builder asked is kept
// so that the test can check it afterwards. Nothing resets the lists, so a test that calls
// configure() in a loop has to clear the ones it compares.
class ScriptedQuestions final : public JobQuestions {
public:
    // An empty optional is a cancelled save dialog, and it is also the default. A joined job
    // therefore counts as cancelled unless the test sets a path here first.
    std::optional<QString> joined_answer;
    ExistingOutput existing_answer = ExistingOutput::UseProposed;

    SaveRequest last_save_request;
    QStringList messages;
    QStringList existing_questions;  // "existing -> proposed"

    std::optional<QString> ask_joined_output_path(const SaveRequest& request) override {
        last_save_request = request;
        return joined_answer;
    }
    void show_message(const QString& text, Icon) override { messages << text; }
    // Both names go into one string, so a single comparison checks that the question was asked and
    // which new name was offered. An empty list proves that the user was not asked.
    ExistingOutput ask_existing_output(const QString& existing, const QString& proposed) override {
        existing_questions << existing + QStringLiteral(" -> ") + proposed;
        return existing_answer;
    }
};

// GoogleTest builds a fresh fixture for each test, so folder, settings and recorded calls never
// leak from one test to the next. Within one test they do carry over: settings changed in one
// round of a case loop stay changed in the next.
class BuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs with an output
        // folder that could not be made.
        ASSERT_TRUE(out_dir.isValid());
        settings.output_folder = out_dir.path();
        // QSettings values outlive the fixture and even the process. Without this wipe, a folder
        // remembered by one joined test would still be there for the tests that expect none to be
        // remembered.
        QSettings(QStringLiteral("Tandrel"), QStringLiteral("Clipvane Pro")).clear();
    }

    // Runs the builder on the fixture's current settings. The result is 1 when the job was set up
    // and its output opened, and 0 when it was refused, cancelled or failed to open;
    // message_shown() and user_cancelled() tell these apart.
    int configure(const QString& output_name = QStringLiteral("clip"), bool scripted = false,
                  const QStringList& sources = {}) {
        return builder.ConfigureEngineJob(settings, output_name, scripted, sources);
    }
    // Tests compare paths as plain strings, so this has to spell them as the builder does: the
    // folder, one slash, the name.
    QString out(const QString& name) const { return out_dir.path() + QLatin1Char('/') + name; }
    // ASSERT_TRUE returns from this helper only. A file that cannot be made marks the test as
    // failed, but the calling test runs on.
    static void touch(const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }

    QTemporaryDir out_dir;
    OutputSettings settings;
    RecordingEngineCalls engine;
    ScriptedQuestions questions;
    // Has to stay below engine and questions: members are constructed in the order of their
    // declaration, and the builder is given both of these.
    EngineJobBuilder builder{engine, questions};
};

// Pins the complete call sequence for untouched settings plus a title. The other tests look at
// chosen calls only, so this is the one that notices an added, dropped or moved call elsewhere in
// the sequence.
TEST_F(BuilderTest, DefaultVideoJobMakesTheSettingCallsInOrder) {
    settings.title = QStringLiteral("My title");
    ASSERT_EQ(configure(), 1);
    const QString path = out(QStringLiteral("clip.mp4"));
    // Two settings appear twice, and the later call is meant to stand. The video bit rate is first
    // set as asked and then lowered for MPEG-4, and the container is first mp4 and then ipod. The
    // path for a stopped job is set before open_output, which comes last.
    const QStringList expected = {
        QStringLiteral("set_metadata(My title,,,)"),
        QStringLiteral("set_more_metadata(,,)"),
        QStringLiteral("set_cover(1)"),
        QStringLiteral("set_output_format(mp4)"),
        QStringLiteral("set_disabled_streams(0,0,1)"),
        QStringLiteral("set_bitrate(b,1200000)"),
        QStringLiteral("set_frame_rate(30000/1001)"),  // "Source" of an unknown rate: 29.97, exactly
        QStringLiteral("set_frame_size(320x240)"),
        QStringLiteral("set_video_codec(mpeg4)"),
        QStringLiteral("set_video_sync(1)"),
        QStringLiteral("set_keep_aspect(1)"),
        // MPEG-4 is held to its rate (aimed 5 % under it, a busy second overshoots) with
        // the buffer of the Simple Profile level the stream keeps, which its header says.
        QStringLiteral("set_bitrate(b,1140000)"),
        QStringLiteral("set_option(maxrate,1140000)"),
        QStringLiteral("set_option(bufsize,1310720)"),
        QStringLiteral("set_option(rc_init_occupancy,327680)"),
        QStringLiteral("set_option(vprofile,0)"),
        QStringLiteral("set_option(level,4)"),
        QStringLiteral("set_audio_codec(libfaac)"),
        QStringLiteral("set_bitrate(ab,160000)"),
        QStringLiteral("set_audio_rate(48000)"),
        QStringLiteral("set_audio_channels(2)"),
        QStringLiteral("set_audio_sync(100)"),
        QStringLiteral("set_volume(256)"),
        QStringLiteral("set_output_format(ipod)"),
        QStringLiteral("set_stopped_output_path(") + out(QStringLiteral("clip (stopped).mp4")) + QLatin1Char(')'),
        QStringLiteral("open_output(") + path + QLatin1Char(')'),
    };
    EXPECT_EQ(engine.calls, expected);
    EXPECT_EQ(builder.output_path(), path);
    EXPECT_FALSE(builder.user_cancelled());
}

TEST_F(BuilderTest, H264SetsTheEncoderOptionsThenTheLevelOfTheFrameWidth) {
    struct Case {
        const char* size;
        // A width with a row of its own (320, 480, 640 or 1280 here) yields all four options.
        // Other widths yield no refs, so their lists hold three.
        QStringList level_options;  // refs, level, maxrate, bufsize
    };
    const Case cases[] = {
        {"320x240", {"refs,2", "level,13", "maxrate,768000", "bufsize,2000000"}},
        {"480x320", {"refs,2", "level,30", "maxrate,5120000", "bufsize,6400000"}},
        {"640x480", {"refs,1", "level,30", "maxrate,10000000", "bufsize,10000000"}},
        {"1280x720", {"refs,1", "level,31", "maxrate,14000000", "bufsize,14000000"}},
        // No row of its own: the level the frames need and that level's VBV limits.
        {"720x480", {"level,30", "maxrate,10000000", "bufsize,10000000"}},
        {"1920x1080", {"level,40", "maxrate,20000000", "bufsize,25000000"}},
    };
    // These 22 options come first whatever the frame size. Other tests count on that number: the
    // level test skips 22 entries with mid(22), and the format test expects 26, which is 22 plus
    // the four of a 320x240 frame. Adding or removing an option here means changing both.
    const QStringList encoder_options = {
        "coder,0",       "flags,+loop",     "cmp,+chroma",    "partitions,+parti8x8+parti4x4+partp8x8+partb8x8",
        "me_method,hex", "subq,6",          "me_range,16",    "g,250",
        "keyint_min,25", "sc_threshold,40", "i_qfactor,0.71", "b_strategy,1",
        "qcomp,0.6",     "qmin,10",         "qmax,51",        "qdiff,4",
        "bf,0",          "directpred,1",    "trellis,1",      "flags2,-wpred-dct8x8",
        "wpredp,0",      "rc_lookahead,30",
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // The recorder keeps adding to its list, so without this the second case would also see
        // the options of the first.
        engine.calls.clear();
        settings.video_codec = QStringLiteral("H264");
        settings.video_size = QString::fromLatin1(c.size);
        ASSERT_EQ(configure(), 1);
        QStringList expected;
        for (const QString& option : encoder_options + c.level_options)
            expected << QStringLiteral("set_option(") + option + QLatin1Char(')');
        // Compares the whole filtered list, so an extra option, a missing one or a changed order
        // fails as well as a wrong value.
        EXPECT_EQ(engine.calls_starting_with(QStringLiteral("set_option(")), expected);
        EXPECT_TRUE(engine.calls.contains(QStringLiteral("set_video_codec(libx264)")));
    }
}

// The level is the smallest that holds the frame size, the macroblock rate and the peak
// bit rate (a width row's VBV maxrate caps it), never below the row's own level, and the
// VBV settings stay within that level.
TEST_F(BuilderTest, H264LevelHoldsTheRealFrameSizeRateAndBitRate) {
    struct Case {
        const char* size;
        const char* fps;
        const char* kbps;
        const char* refs;  // "" when the width has no row
        int level;         // 0: no level, maxrate or bufsize set
        // For a width with a row this stays the row's value even when the level rises: 320x240 at
        // 60 fps moves to level 2.1 but keeps 768000. Without a row it comes from the level, and a
        // high bit rate pushes the level up: 720x480 at 12000 kbit/s is over the 10000000 of level
        // 3.0, so it gets 3.1 with 14000000.
        long maxrate;
        long bufsize;
    };
    // Several cases sit on or just beside a limit. 320x240 is 20 x 15 = 300 macroblocks; at 39.6
    // fps that is 11880 a second, exactly what level 1.3 allows, while 60 fps gives 18000 and
    // needs 2.1. 640x480 is 1200 macroblocks: 29.97 fps stays below the 40500 of level 3.0, but 34
    // fps gives 40800 and needs 3.1. A height that is no multiple of 16 is rounded up, so
    // 1280x1080 is 80 x 68 = 5440 macroblocks, too large a frame for level 3.2.
    const Case cases[] = {
        {"320x240", "29.97", "768", "2", 13, 768000, 2000000},
        // Above the row's maxrate the stream is still capped at 768 kbit/s: level 1.3 holds.
        {"320x240", "29.97", "1200", "2", 13, 768000, 2000000},
        {"320x240", "39.6", "768", "2", 13, 768000, 2000000},
        {"320x240", "60", "768", "2", 21, 768000, 2000000},
        {"320x480", "29.97", "768", "2", 21, 768000, 2000000},
        {"320x480", "60", "768", "2", 30, 768000, 2000000},
        {"480x320", "29.97", "1000", "2", 30, 5120000, 6400000},
        {"480x320", "60", "1000", "2", 30, 5120000, 6400000},
        {"640x480", "29.97", "1500", "1", 30, 10000000, 10000000},
        {"640x480", "34", "1500", "1", 31, 10000000, 10000000},
        {"640x720", "29.97", "2000", "1", 31, 10000000, 10000000},
        {"1280x720", "29.97", "3500", "1", 31, 14000000, 14000000},
        {"1280x720", "60", "3500", "1", 32, 14000000, 14000000},
        {"1280x1080", "29.97", "5000", "1", 40, 14000000, 14000000},
        // Level 4.2, which today's iPhones, iPads and Apple TVs play.
        {"1280x1080", "60", "5000", "1", 42, 14000000, 14000000},
        {"176x144", "15", "128", "", 13, 768000, 2000000},
        {"176x144", "15", "1000", "", 20, 2000000, 2000000},
        {"720x576", "25", "2500", "", 30, 10000000, 10000000},
        {"720x576", "29.97", "2500", "", 31, 14000000, 14000000},
        {"720x480", "29.97", "12000", "", 31, 14000000, 14000000},
        {"720x480", "29.97", "15000", "", 32, 20000000, 20000000},
        {"1920x1080", "23.976", "20000", "", 40, 20000000, 25000000},
        {"1920x1080", "60", "5000", "", 42, 50000000, 62500000},
        // More than any level a device plays can hold: the encoder chooses.
        {"3840x2160", "30", "5000", "", 0, 0, 0},
        // No frame rate to read: judged at 30 fps.
        {"640x480", "", "1500", "1", 30, 10000000, 10000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " @" + c.fps + " " + c.kbps);
        engine.calls.clear();
        settings.video_codec = QStringLiteral("H264");
        settings.video_size = QString::fromLatin1(c.size);
        settings.frame_rate = QString::fromLatin1(c.fps);
        settings.video_bitrate = QString::fromLatin1(c.kbps);
        ASSERT_EQ(configure(), 1);
        QStringList expected;
        if (*c.refs != '\0') expected << QStringLiteral("set_option(refs,%1)").arg(QLatin1String(c.refs));
        // Level, maxrate and bufsize come together or not at all. For 3840x2160, which has no row
        // either, the expected list stays empty.
        if (c.level != 0) {
            expected << QStringLiteral("set_option(level,%1)").arg(c.level)
                     << QStringLiteral("set_option(maxrate,%1)").arg(c.maxrate)
                     << QStringLiteral("set_option(bufsize,%1)").arg(c.bufsize);
        }
        // Skips the 22 encoder options that H264SetsTheEncoderOptionsThenTheLevelOfTheFrameWidth
        // checks, leaving just what depends on size, rate and bit rate.
        EXPECT_EQ(engine.calls_starting_with(QStringLiteral("set_option(")).mid(22), expected);
    }
}

// FFmpeg's MPEG-4 encoder has no cap of its own: it gets one, the buffer of its Simple
// Profile level, and that level in its header (320x240 at 1.2 Mbit/s: level 4a).
TEST_F(BuilderTest, MpegFourGetsARateCapAndTheLevelItKeeps) {
    ASSERT_EQ(configure(), 1);
    // The default 1200000 bit/s less 5 % is 1140000, which serves as both target and cap. The
    // starting fill of 327680 is a quarter of the 1310720 buffer.
    EXPECT_EQ(engine.calls_starting_with(QStringLiteral("set_option(")),
              (QStringList{"set_option(maxrate,1140000)", "set_option(bufsize,1310720)",
                           "set_option(rc_init_occupancy,327680)", "set_option(vprofile,0)", "set_option(level,4)"}));
}

// The extension is added unless the name already ends in it, whatever the case: clip.MP4 stays as
// it is, while clip.mp3 as a video becomes clip.mp3.mp4. "PSP" adds no extension at all.
TEST_F(BuilderTest, FormatDecidesPathExtensionContainerAndStreams) {
    struct Case {
        const char* format;
        const char* audio_codec;
        const char* output_name;
        const char* expected_file;
        // The containers in the order they are set. "Video" sets two, so the list shows that ipod
        // comes after mp4.
        QStringList containers;
        const char* disabled_streams;
        bool has_video_settings;
    };
    const Case cases[] = {
        {"Video", "AAC", "clip", "clip.mp4", {"mp4", "ipod"}, "0,0,1", true},
        {"Video", "AAC", "clip.MP4", "clip.MP4", {"mp4", "ipod"}, "0,0,1", true},
        {"Video", "AAC", "clip.mp3", "clip.mp3.mp4", {"mp4", "ipod"}, "0,0,1", true},
        {"Music", "MP3", "song", "song.mp3", {"mp3"}, "1,0,1", false},
        {"Music", "MP3", "song.Mp3", "song.Mp3", {"mp3"}, "1,0,1", false},
        // AAC music is kept as iTunes keeps it: the iPod container, named .m4a.
        {"Music", "AAC", "song", "song.m4a", {"ipod"}, "1,0,1", false},
        {"Music", "AAC", "song.M4A", "song.M4A", {"ipod"}, "1,0,1", false},
        {"Music", "AAC", "song.mp3", "song.mp3.m4a", {"ipod"}, "1,0,1", false},
        {"PSP", "AAC", "clip", "clip", {"ipod"}, "0,0,1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.audio_codec + " " + c.output_name);
        engine.calls.clear();
        settings.format = QString::fromLatin1(c.format);
        settings.audio_codec = QString::fromLatin1(c.audio_codec);
        // Fixes the number of H.264 options checked at the end of the loop: with the default
        // 320x240 frame there are 22 encoder options and four for the level, 26 in all.
        settings.video_codec = QStringLiteral("H264");
        ASSERT_EQ(configure(QString::fromLatin1(c.output_name)), 1);
        EXPECT_EQ(builder.output_path(), out(QString::fromLatin1(c.expected_file)));
        QStringList containers;
        // The prefix "set_output_format(" is 18 characters long, so mid(18) leaves the name and
        // the bracket, and chopped(1) drops the bracket.
        for (const QString& call : engine.calls_starting_with(QStringLiteral("set_output_format(")))
            containers << call.mid(18).chopped(1);
        EXPECT_EQ(containers, c.containers);
        EXPECT_TRUE(engine.calls.contains(QStringLiteral("set_disabled_streams(%1)").arg(c.disabled_streams)));
        EXPECT_EQ(!engine.calls_starting_with(QStringLiteral("set_frame_size(")).isEmpty(), c.has_video_settings);
        // The prefix includes "b," so that the audio call, set_bitrate(ab,...), does not match.
        // "Music" still sets an audio rate.
        EXPECT_EQ(!engine.calls_starting_with(QStringLiteral("set_bitrate(b,")).isEmpty(), c.has_video_settings);
        // "PSP" leaves the video codec to the container.
        EXPECT_EQ(engine.calls.contains(QStringLiteral("set_video_codec(libx264)")),
                  QLatin1String(c.format) == QLatin1String("Video"));
        // The H.264 options are set for every format, "Music" included.
        EXPECT_EQ(engine.calls_starting_with(QStringLiteral("set_option(")).size(), 26);
    }
}

TEST_F(BuilderTest, JoinedOutputComesFromTheSaveDialogAndItsFolderIsRemembered) {
    struct Case {
        const char* format;
        const char* audio_codec;
        const char* suffix;
        const char* filter;
        const char* container;
    };
    const Case cases[] = {
        {"Video", "AAC", "mp4", "MP4 file|*.mp4||", "mp4"},
        {"Music", "MP3", "mp3", "Music MP3 file|*.mp3||", "mp3"},
        {"Music", "AAC", "m4a", "Music M4A file|*.m4a||", "ipod"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.audio_codec);
        engine.calls.clear();
        app_settings::Store store;
        // Written anew in each round, because accepting a path replaces the remembered folder with
        // that of the chosen file, and the next round expects the dialog to start in /remembered
        // again.
        store->setValue(QLatin1String(app_settings::kBatchConvertFolder), QStringLiteral("/remembered"));
        settings.join_into_one = true;
        settings.format = QString::fromLatin1(c.format);
        settings.audio_codec = QString::fromLatin1(c.audio_codec);
        const QString chosen = out(QStringLiteral("joined/all.") + QLatin1String(c.suffix));
        questions.joined_answer = chosen;

        // The output name passed in plays no part in a joined job; the path is the one the dialog
        // returns, taken unchanged.
        ASSERT_EQ(configure(QStringLiteral("ignored")), 1);
        EXPECT_EQ(questions.last_save_request.initial_folder, QStringLiteral("/remembered"));
        EXPECT_EQ(questions.last_save_request.default_suffix, QLatin1String(c.suffix));
        EXPECT_EQ(questions.last_save_request.filter, QLatin1String(c.filter));
        EXPECT_EQ(builder.output_path(), chosen);
        // Looks at the first container call only, since "Video" sets ipod later on.
        EXPECT_EQ(engine.calls_starting_with(QStringLiteral("set_output_format(")).first(),
                  QStringLiteral("set_output_format(%1)").arg(c.container));
        // Reads through a new Store, so the value must have reached the settings. Only the folder
        // is kept, not the file name.
        EXPECT_EQ(app_settings::Store()->value(QLatin1String(app_settings::kBatchConvertFolder)).toString(),
                  out(QStringLiteral("joined")));
    }
}

// Relies on SetUp having cleared the saved settings; a remembered folder would take precedence
// over the output folder.
TEST_F(BuilderTest, JoinedSaveDialogStartsInTheOutputFolderWhenNoneIsRemembered) {
    settings.join_into_one = true;
    questions.joined_answer = out(QStringLiteral("all.mp4"));
    ASSERT_EQ(configure(), 1);
    EXPECT_EQ(questions.last_save_request.initial_folder, out_dir.path());
}

TEST_F(BuilderTest, CancelledSaveDialogRunsNoJobAndShowsNothing) {
    settings.join_into_one = true;
    questions.joined_answer.reset();
    EXPECT_EQ(configure(), 0);
    // configure() returns 0 for a refused name too. This flag is what lets a caller stay silent
    // after a cancel.
    EXPECT_TRUE(builder.user_cancelled());
    EXPECT_TRUE(questions.messages.isEmpty());
    EXPECT_TRUE(engine.calls_starting_with(QStringLiteral("open_output(")).isEmpty());
    // A cancel must leave no folder behind as remembered, or the next dialog would start in a
    // place the user never confirmed.
    EXPECT_FALSE(app_settings::Store()->contains(QLatin1String(app_settings::kBatchConvertFolder)));
}

TEST_F(BuilderTest, UnusableFileNameShowsTheFileNameErrorAndRunsNoJob) {
    // The limit is one folder entry: 255 bytes with the ".mp4" the builder adds.
    struct Case {
        const char* what;
        QString output_name;
        bool refused;
    };
    // The extension counts: 251 letters and ".mp4" make 255 bytes and pass, 252 make 256 and fail.
    // 126 two-byte characters are 252 bytes, so with the extension they also reach 256, although
    // that is only 130 characters.
    const Case cases[] = {
        {"name of exactly 255 bytes", QString(251, QLatin1Char('a')), false},
        {"256 bytes", QString(252, QLatin1Char('a')), true},
        // Two-byte characters count twice: the limit is in UTF-8 bytes.
        {"long in UTF-8 only", QString(126, QChar(0x00e9)), true},
        {"empty name", QString(), true},
        {"name with a folder", QStringLiteral("../clip"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine.calls.clear();
        questions.messages.clear();
        EXPECT_EQ(configure(c.output_name), c.refused ? 0 : 1);
        EXPECT_EQ(builder.message_shown(), c.refused);
        EXPECT_FALSE(builder.user_cancelled());
        EXPECT_EQ(questions.messages,
                  c.refused ? QStringList{clipvane_string(strings::kFileNameError)} : QStringList{});
        EXPECT_EQ(engine.calls_starting_with(QStringLiteral("open_output(")).isEmpty(), c.refused);
    }
}

// A source queued from a folder keeps its place below the output folder: the
// subfolder is made when missing; one that would leave the output folder is refused
// as a file name is, and one that cannot be made is refused with the system's reason.
TEST_F(BuilderTest, SubfolderIsMadeBelowTheOutputFolder) {
    // A plain file of this name makes it impossible to create the folder taken/below, which gives
    // the one case that fails in the file system and not in the check of the name.
    touch(out("taken"));
    struct Case {
        const char* subfolder;
        const char* expected_file;  // below the output folder; nullptr: refused
        // Tells the two kinds of refusal apart. True means the subfolder's text is unacceptable:
        // it climbs out, is absolute or has an empty part, as a//b does. False with no expected
        // file means that the text is fine but the folder could not be made.
        bool file_name_error;
    };
    const Case cases[] = {
        {"", "clip.mp4", false},
        {"Season 1", "Season 1/clip.mp4", false},
        {"Show/Season 2", "Show/Season 2/clip.mp4", false},
        {"../elsewhere", nullptr, true},
        {"Show/../..", nullptr, true},
        {"/tmp", nullptr, true},
        {"a//b", nullptr, true},
        {"taken/below", nullptr, false},  // a file stands where the folder would be
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subfolder);
        engine.calls.clear();
        questions.messages.clear();
        // The builder keeps the subfolder between jobs, so each round sets it, the empty one
        // included.
        builder.set_output_subfolder(QString::fromUtf8(c.subfolder));
        // one_to_one_output_path judges the text alone. For taken/below it still returns a path,
        // and the failure shows only when configure() tries to make the folder.
        EXPECT_EQ(one_to_one_output_path(settings, QString::fromUtf8(c.subfolder), QStringLiteral("clip")).isEmpty(),
                  c.file_name_error);
        EXPECT_EQ(configure(), c.expected_file ? 1 : 0);
        if (c.expected_file) {
            EXPECT_EQ(builder.output_path(), out(QString::fromUtf8(c.expected_file)));
            EXPECT_TRUE(QFileInfo(builder.output_path()).absoluteDir().exists());
            EXPECT_TRUE(questions.messages.isEmpty());
        } else {
            // Has to be an ASSERT, because the next check reads messages[0].
            ASSERT_EQ(questions.messages.size(), 1);
            EXPECT_EQ(questions.messages[0] == clipvane_string(strings::kFileNameError), c.file_name_error)
                << questions.messages[0].toStdString();
            EXPECT_TRUE(engine.calls_starting_with(QStringLiteral("open_output(")).isEmpty());
        }
    }
    // The refused ../elsewhere must not have been created on the way to the refusal.
    EXPECT_FALSE(QFileInfo::exists(out_dir.path() + "/../elsewhere"));
}

// What --skip-existing counts as done: only a file at the output's finished name.
TEST_F(BuilderTest, OnlyAFileAtTheFinishedNameIsACompleteOutput) {
    ASSERT_TRUE(QDir().mkpath(out("Season 1")));
    touch(out("Season 1/ep1 (stopped).mp4"));
    touch(out("Season 1/.ep1.mp4.clipvane-Xq3v9a.part"));
    JobSource source;
    source.source_path = QStringLiteral("/library/Season 1/ep1.mkv");
    source.output_name = QStringLiteral("ep1");
    source.output_subfolder = QStringLiteral("Season 1");
    // An empty string means that no finished output exists. The files made above, one from a
    // stopped job and one with a .part ending, must both be passed over.
    EXPECT_EQ(existing_finished_output(settings, source, {source.source_path}), QString());
    // A folder under the name is no output.
    ASSERT_TRUE(QDir().mkpath(out("Season 1/ep1.mp4")));
    EXPECT_EQ(existing_finished_output(settings, source, {source.source_path}), QString());
    // The folder has to go first, since touch() cannot open a file under a name that a folder
    // holds.
    ASSERT_TRUE(QDir().rmdir(out("Season 1/ep1.mp4")));
    touch(out("Season 1/ep1.mp4"));
    EXPECT_EQ(existing_finished_output(settings, source, {source.source_path}), out("Season 1/ep1.mp4"));
    // The format decides the name; a joined output is never a source's own.
    settings.format = QStringLiteral("Music");
    settings.audio_codec = QStringLiteral("MP3");
    EXPECT_EQ(existing_finished_output(settings, source, {source.source_path}), QString());
    settings.format = QStringLiteral("Video");
    settings.join_into_one = true;
    EXPECT_EQ(existing_finished_output(settings, source, {source.source_path}), QString());
    settings.join_into_one = false;
    // A source converted into its own folder is no output of itself.
    source.source_path = out("Season 1/ep1.mp4");
    EXPECT_EQ(existing_finished_output(settings, source, {source.source_path}), QString());
}

// Deep folders are fine up to what the system accepts; beyond it the path is refused
// as too long, never cut.
TEST_F(BuilderTest, OutputPathsAsLongAsTheSystemTakesAreUsed) {
    // Each segment is 201 bytes with its slash, and each name stays within the limit for one
    // folder entry, so that only the total length is tested. Ten segments and /clip.mp4 make 2019
    // bytes; 21 make 4230. Twenty would still fit, with 4029.
    const QString segment = QLatin1Char('/') + QString(200, QLatin1Char('d'));
    struct Case {
        const char* what;
        int segments;
        bool refused;
    };
    const Case cases[] = {{"a 2 KB path", 10, false}, {"a path past 4095 bytes", 21, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine.calls.clear();
        questions.messages.clear();
        // This path starts at the root, not in the temporary folder. The engine is a recorder, so
        // an accepted job shows up as an open_output call with that path.
        settings.output_folder = segment.repeated(c.segments);
        EXPECT_EQ(configure(QStringLiteral("clip")), c.refused ? 0 : 1);
        const QString path = settings.output_folder + QStringLiteral("/clip.mp4");
        EXPECT_EQ(questions.messages, c.refused ? QStringList{path_too_long_message(path)} : QStringList{});
        EXPECT_EQ(engine.calls_starting_with(QStringLiteral("open_output(")).isEmpty(), c.refused);
    }
}

// A path from the save dialog meets the same two limits as a built one, each with its own message:
// one for a name too long for a folder entry, one for a path too long as a whole.
TEST_F(BuilderTest, JoinedPathsAreRefusedNotCut) {
    settings.join_into_one = true;
    struct Case {
        const char* what;
        QString answer;
        QString message;  // empty: accepted
    };
    // Under the test's own folder: an accepted name's folder is made.
    const QString deep = settings.output_folder + (QLatin1Char('/') + QString(200, QLatin1Char('d'))).repeated(5) +
                         QStringLiteral("/all.mp4");
    const QString too_deep = settings.output_folder + (QLatin1Char('/') + QString(200, QLatin1Char('d'))).repeated(21) +
                             QStringLiteral("/all.mp4");
    // The second name is 255 letters plus .mp4, 259 bytes in one folder entry. The last path has
    // 21 segments of 201 bytes, already 4221 before the output folder and the file name are
    // counted.
    const Case cases[] = {
        {"a deep folder", deep, QString()},
        {"a name no folder holds",
         settings.output_folder + QStringLiteral("/") + QString(255, QLatin1Char('a')) + QStringLiteral(".mp4"),
         clipvane_string(strings::kFileNameError)},
        {"a path past 4095 bytes", too_deep, path_too_long_message(too_deep)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine.calls.clear();
        questions.messages.clear();
        questions.joined_answer = c.answer;
        EXPECT_EQ(configure(), c.message.isEmpty() ? 1 : 0);
        // The dialog did return a path, so a refusal here must not be reported as a cancel.
        EXPECT_FALSE(builder.user_cancelled());
        EXPECT_EQ(questions.messages, c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        EXPECT_EQ(engine.calls_starting_with(QStringLiteral("open_output(")).isEmpty(), !c.message.isEmpty());
    }
}

TEST_F(BuilderTest, RatesAndVolumeBecomeEngineUnits) {
    struct Case {
        const char* video_kbps;
        const char* audio_kbps;
        const char* sample_rate;
        int volume;
        const char* video_bps;
        const char* audio_bps;
        const char* hz;
        int volume_256;
    };
    // Bit rates are multiplied by 1000 with their fraction kept, so 1.5 becomes 1500 and 128.9
    // becomes 128900. The unit after a sample rate is dropped. Volume goes from percent to a scale
    // where 256 is unchanged: 150 * 256 / 100 = 384.
    const Case cases[] = {
        {"768", "160", "48000", 150, "768000", "160000", "48000", 384},
        {"1.5", "96", "44100", 50, "1500", "96000", "44100", 128},
        {"1200", "128.9", "22050Hz", 100, "1200000", "128900", "22050", 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.video_kbps);
        engine.calls.clear();
        settings.video_bitrate = QString::fromLatin1(c.video_kbps);
        settings.audio_bitrate = QString::fromLatin1(c.audio_kbps);
        settings.sample_rate = QString::fromLatin1(c.sample_rate);
        settings.volume = c.volume;
        ASSERT_EQ(configure(), 1);
        // Searches the whole list and not just the last such call, because the default MPEG-4
        // codec sets a second, lower video bit rate afterwards.
        EXPECT_TRUE(engine.calls.contains(QStringLiteral("set_bitrate(b,%1)").arg(c.video_bps)));
        EXPECT_TRUE(engine.calls.contains(QStringLiteral("set_bitrate(ab,%1)").arg(c.audio_bps)));
        EXPECT_TRUE(engine.calls.contains(QStringLiteral("set_audio_rate(%1)").arg(c.hz)));
        EXPECT_TRUE(engine.calls.contains(QStringLiteral("set_volume(%1)").arg(c.volume_256)));
    }
}

// Setting words are matched exactly, case included: "h264" is not "H264". An unknown codec or
// channel word leaves its call out, and with no known video codec no encoder options are set
// either. The aspect setting differs: its call is still made, with 0.
TEST_F(BuilderTest, LiteralsOutsideTheKnownWordsSetNothing) {
    settings.video_codec = QStringLiteral("h264");
    settings.audio_codec = QStringLiteral("Vorbis");
    settings.channels = QStringLiteral("5.1");
    settings.keep_aspect_ratio = QStringLiteral("true");
    ASSERT_EQ(configure(), 1);
    EXPECT_TRUE(engine.calls_starting_with(QStringLiteral("set_video_codec(")).isEmpty());
    EXPECT_TRUE(engine.calls_starting_with(QStringLiteral("set_audio_codec(")).isEmpty());
    EXPECT_TRUE(engine.calls_starting_with(QStringLiteral("set_audio_channels(")).isEmpty());
    EXPECT_TRUE(engine.calls_starting_with(QStringLiteral("set_option(")).isEmpty());
    EXPECT_TRUE(engine.calls.contains(QStringLiteral("set_keep_aspect(0)")));
}

// The default job calls set_video_sync(1) and set_audio_sync(100); for a scripted source both are
// left out, while codec and channels are still set as usual.
TEST_F(BuilderTest, ScriptedSourceGetsNeitherSyncCall) {
    settings.audio_codec = QStringLiteral("MP3");
    settings.channels = QStringLiteral("Mono");
    ASSERT_EQ(configure(QStringLiteral("clip"), true), 1);
    EXPECT_TRUE(engine.calls_starting_with(QStringLiteral("set_video_sync(")).isEmpty());
    EXPECT_TRUE(engine.calls_starting_with(QStringLiteral("set_audio_sync(")).isEmpty());
    EXPECT_TRUE(engine.calls.contains(QStringLiteral("set_audio_codec(libmp3lame)")));
    EXPECT_TRUE(engine.calls.contains(QStringLiteral("set_audio_channels(1)")));
}

TEST_F(BuilderTest, ExistingOutputIsOverwrittenOrRenamedAsTheUserAnswers) {
    touch(out(QStringLiteral("clip.mp4")));
    // With clip_0.mp4 taken as well, the proposal has to move on to the next free number,
    // clip_1.mp4.
    touch(out(QStringLiteral("clip_0.mp4")));
    const QString existing = out(QStringLiteral("clip.mp4"));
    const QString proposed = out(QStringLiteral("clip_1.mp4"));

    questions.existing_answer = JobQuestions::ExistingOutput::Overwrite;
    ASSERT_EQ(configure(), 1);
    EXPECT_EQ(builder.output_path(), existing);
    EXPECT_EQ(questions.existing_questions, QStringList{existing + QStringLiteral(" -> ") + proposed});
    // Only a file the user agreed to replace may be replaced.
    EXPECT_EQ(
        engine.calls.mid(engine.calls.size() - 2),
        (QStringList{QStringLiteral("set_output_overwrite(1)"), QStringLiteral("open_output(") + existing + ")"}));

    questions.existing_answer = JobQuestions::ExistingOutput::UseProposed;
    engine.calls.clear();
    ASSERT_EQ(configure(), 1);
    EXPECT_EQ(builder.output_path(), proposed);
    EXPECT_EQ(engine.calls.last(), QStringLiteral("open_output(") + proposed + QLatin1Char(')'));
    // With a new name nothing is replaced, so the permission given in the first job must not be
    // given again.
    EXPECT_TRUE(engine.calls_starting_with(QStringLiteral("set_output_overwrite(")).isEmpty());
}

TEST_F(BuilderTest, OutputThatIsOneOfTheSourcesIsNeverOverwritten) {
    // The source clip.mp4 converted into its own folder would be written over itself.
    const QString source = out(QStringLiteral("clip.mp4"));
    touch(source);
    // The scripted answer would allow overwriting, so the test passes only if the builder never
    // asks and picks a new name by itself.
    questions.existing_answer = JobQuestions::ExistingOutput::Overwrite;

    // Also when the source is named through a link or a different spelling.
    ASSERT_TRUE(QFile::link(source, out(QStringLiteral("link.mp4"))));
    // These are three spellings of one file, so comparing path strings would catch only the first.
    // The builder has to recognise the file behind the path.
    const QStringList spellings = {source, out(QStringLiteral("link.mp4")),
                                   out_dir.path() + QStringLiteral("/./clip.mp4")};
    for (const QString& spelling : spellings) {
        SCOPED_TRACE(spelling.toStdString());
        // An unrelated source stands first in the list, so the builder has to look beyond the
        // first entry.
        ASSERT_EQ(configure(QStringLiteral("clip"), false, {out(QStringLiteral("other.avi")), spelling}), 1);
        // Stays clip_0.mp4 in every round, because the recording engine writes no file that would
        // take the name.
        EXPECT_EQ(builder.output_path(), out(QStringLiteral("clip_0.mp4")));
        EXPECT_TRUE(questions.existing_questions.isEmpty());
    }
}

// A result of 0 with neither flag set is how a failed open differs from a refusal or a cancel. The
// builder has told the user nothing, so reporting it is left to the caller.
TEST_F(BuilderTest, FailedOpenIsPassedOnWithoutAMessage) {
    engine.open_output_result = 0;
    EXPECT_EQ(configure(), 0);
    EXPECT_FALSE(builder.message_shown());
    EXPECT_FALSE(builder.user_cancelled());
    EXPECT_TRUE(questions.messages.isEmpty());
}

}  // namespace
