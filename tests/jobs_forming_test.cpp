// Forming engine jobs from sources: time texts, inputs, stream maps and job totals.
#include <gtest/gtest.h>

#include <cstring>

#include "job_forming.h"
#include "recording_engine_calls.h"
#include "time_text.h"

namespace {

// Checks how sources become engine jobs: texts are compared directly, while register_job_inputs is
// run against a RecordingEngineCalls that logs each call as text, such as
// "add_input(/a.mp4,0.000,-,0)". The tests then filter that log by a call's opening characters and
// compare the exact list, so both order and arguments count. Most tests walk a table of cases and
// build a fresh engine for each one, since a shared log would mix the calls of several jobs.
// Source times are in microseconds, while clock_text, selected_seconds and the job totals work in
// whole seconds.
constexpr int64_t kSecond = 1000000;

// Takes the values nearly every test varies; the remaining fields keep their defaults until a test
// sets them, as with title, use_directshow or soft_subtitles. The path is decoded as UTF-8, so
// accented file names can be written as plain literals.
JobSource source(const char* path, int64_t start_us, int64_t end_us, int64_t duration_us, int video, int audio) {
    JobSource s;
    s.source_path = QString::fromUtf8(path);
    s.trim_start_us = start_us;
    s.trim_end_us = end_us;
    s.duration_us = duration_us;
    s.video_stream = video;
    s.audio_stream = audio;
    return s;
}

TEST(TimeText, EngineAndClockTexts) {
    EXPECT_EQ(engine_time_text(0), QStringLiteral("0.000"));
    // Microseconds past the third decimal are cut, not rounded: 12345678 would otherwise give
    // 12.346.
    EXPECT_EQ(engine_time_text(12345678), QStringLiteral("12.345"));
    EXPECT_EQ(engine_time_text(60 * kSecond), QStringLiteral("60.000"));
    // Hours stay folded into the seconds, 7 * 3600 = 25200, and the cut keeps .999 where rounding
    // would carry over to 25201.000.
    EXPECT_EQ(engine_time_text(7 * 3600 * kSecond + 999999), QStringLiteral("25200.999"));
    EXPECT_EQ(clock_text(0), QStringLiteral("00:00:00"));
    // clock_text takes whole seconds, not microseconds: 3725 = 3600 + 2 * 60 + 5.
    EXPECT_EQ(clock_text(3725), QStringLiteral("01:02:05"));
    // The hours field grows to three digits instead of wrapping at a day or being cut to two.
    EXPECT_EQ(clock_text(100 * 3600 + 59), QStringLiteral("100:00:59"));
}

TEST(TimeText, ReadsUserTimes) {
    struct Case {
        const char* text;
        // An empty optional means the text was refused, which keeps a bad time distinct from a
        // valid zero.
        std::optional<int64_t> us;
    };
    // Accepted forms are plain seconds, or hours, minutes and seconds together, with an optional
    // fraction and surrounding spaces. Two parts, as in "01:00", are refused, and so are 60
    // minutes or 60 seconds inside the three-part form, although plain "90" is fine. A seventh
    // decimal is dropped: 0.1234567 becomes 123456 microseconds.
    const Case cases[] = {
        {"90", 90 * kSecond},
        {"12.345", 12345000},
        {"0.5", 500000},
        {" 7 ", 7 * kSecond},
        {"00:00:12.345", 12345000},
        {"00:01:00", 60 * kSecond},
        {"1:02:03.5", (3600 + 2 * 60 + 3) * kSecond + 500000},
        {"0.1234567", 123456},
        {"00:60:00", std::nullopt},
        {"00:00:60", std::nullopt},
        {"01:00", std::nullopt},
        {"-5", std::nullopt},
        {"12.", std::nullopt},
        {"1e3", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const Case& c : cases) {
        // Adds the case's text to any failure message, because the line number is the same for the
        // whole table.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_user_time(QString::fromLatin1(c.text)), c.us);
    }
}

TEST(JobForming, TrimmedAndUntrimmedSourcesGiveStartAndEndTexts) {
    const JobSource trimmed = source("/a.mp4", 12345000, 60 * kSecond, 90 * kSecond, 0, 1);
    EXPECT_EQ(input_start_text(trimmed), QStringLiteral("12.345"));
    EXPECT_EQ(input_end_text(trimmed), QStringLiteral("60.000"));
    // 60 - 12.345 = 47.655 seconds, counted as 47.
    EXPECT_EQ(selected_seconds(trimmed), 47u);

    const JobSource whole = source("/a.mp4", 0, 90 * kSecond, 90 * kSecond, 0, 1);
    EXPECT_EQ(input_start_text(whole), QStringLiteral("0.000"));
    // An end equal to the duration trims nothing, so no end text is given; the recorded add_input
    // call shows this as "-".
    EXPECT_EQ(input_end_text(whole), std::nullopt);

    // An end before the start counts as zero; the result is unsigned, so a plain 2 - 5 would
    // otherwise turn into a huge number.
    EXPECT_EQ(selected_seconds(source("/a.mp4", 5 * kSecond, 2 * kSecond, 9 * kSecond, 0, 1)), 0u);
    EXPECT_EQ(selected_seconds(source("/a.mp4", 0, 999999, 999999, 0, 1)), 0u);
}

TEST(JobForming, JoinedJobRegistersEveryInputWithItsMaps) {
    // Stream numbers differ from source to source, and /b.mkv has its audio before its video, so a
    // map that assumed fixed positions would show up.
    const std::vector<JobSource> sources = {
        source("/a.mp4", 0, 10 * kSecond, 10 * kSecond, 0, 1),
        source("/b.mkv", 2 * kSecond, 5500000, 20 * kSecond, 2, 0),
        source("/c.avi", 0, 3 * kSecond, 3 * kSecond, 1, 3),
    };
    struct Case {
        bool audio_only;
        QStringList maps;
    };
    // Each map reads input.stream:output. For /b.mkv, video stream 2 and audio stream 0 give
    // "1.2:0" and "1.0:1". With audio only there is no video output, so the audio moves down to
    // output 0.
    const Case cases[] = {
        {false, {"0.0:0", "0.1:1", "1.2:0", "1.0:1", "2.1:0", "2.3:1"}},
        {true, {"0.1:0", "1.0:0", "2.3:0"}},
    };
    for (const Case& c : cases) {
        RecordingEngineCalls engine;
        const RegisteredJob job = register_job_inputs(engine, sources, c.audio_only);
        QStringList maps;
        for (const QString& call : engine.calls_starting_with(QStringLiteral("add_stream_map(")))
            maps << call.mid(15).chopped(1);
        EXPECT_EQ(maps, c.maps);
        // The inputs are registered alike in both modes; only the maps depend on audio_only.
        // /b.mkv is the one source trimmed at its end, so it alone carries an end text.
        EXPECT_EQ(engine.calls_starting_with(QStringLiteral("add_input(")),
                  (QStringList{"add_input(/a.mp4,0.000,-,0)", "add_input(/b.mkv,2.000,5.500,0)",
                               "add_input(/c.avi,0.000,-,0)"}));
        EXPECT_EQ(job.input_count, 3);
        // /b.mkv runs from 2 to 5.5 seconds, and its 3.5 seconds count as 3.
        EXPECT_EQ(job.job_seconds, 10u + 3u + 3u);
        EXPECT_FALSE(job.scripted_source);
        EXPECT_EQ(job.source_paths, (QStringList{"/a.mp4", "/b.mkv", "/c.avi"}));
    }
}

TEST(JobForming, SourceThatFailsToRegisterDoesNotShiftTheLaterMaps) {
    RecordingEngineCalls engine;
    engine.failing_inputs = {QStringLiteral("/broken.mp4")};
    engine.last_error_text = "Invalid data found when processing input";
    const RegisteredJob job = register_job_inputs(
        engine,
        {source("/broken.mp4", 0, 10 * kSecond, 10 * kSecond, 0, 1),
         source("/good.mp4", 0, 4 * kSecond, 4 * kSecond, 0, 1)},
        false);
    // /good.mp4 is second in the list but the first input accepted, so its maps must say input 0.
    // Numbering by list position would point them at an input the engine does not have.
    EXPECT_EQ(engine.calls_starting_with(QStringLiteral("add_stream_map(")),
              (QStringList{"add_stream_map(0.0:0)", "add_stream_map(0.1:1)"}));
    // ASSERT rather than EXPECT, so the test stops here instead of indexing an empty list below.
    ASSERT_EQ(job.failures.size(), 1);
    // source_index counts in the list the caller passed, unlike the input numbers in the maps.
    EXPECT_EQ(job.failures[0].source_index, 0);
    EXPECT_EQ(job.failures[0].error, QStringLiteral("Invalid data found when processing input"));
    EXPECT_EQ(job.input_count, 1);
    // The refused source's 10 seconds are left out; counting them would give 14.
    EXPECT_EQ(job.job_seconds, 4u);
}

TEST(JobForming, JoinedInputsAreTitledForTheirChapters) {
    std::vector<JobSource> sources = {
        source("/films/Été à Kyōto.part1.mp4", 0, 10 * kSecond, 10 * kSecond, 0, 1),
        source("/broken.mp4", 0, 10 * kSecond, 10 * kSecond, 0, 1),
        source("/b.mkv", 2 * kSecond, 5500000, 20 * kSecond, 0, 1),
        source("/c", 0, 3 * kSecond, 3 * kSecond, 0, 1),
    };
    // The spaces around a title are trimmed before it is passed on.
    sources[2].title = QStringLiteral("  東京 — 第二部 ");
    // A title of nothing but spaces counts as missing, so this source falls back to its file name,
    // "c".
    sources[3].title = QStringLiteral("   ");
    RecordingEngineCalls engine;
    engine.failing_inputs = {QStringLiteral("/broken.mp4")};
    register_job_inputs(engine, sources, false);
    // Numbered by the inputs the engine accepted, as the maps are; the title tag first,
    // else the file name without its last extension.
    EXPECT_EQ(engine.calls_starting_with(QStringLiteral("set_input_title(")),
              (QStringList{"set_input_title(0,Été à Kyōto.part1)", "set_input_title(1,東京 — 第二部)",
                           "set_input_title(2,c)"}));

    // A one-to-one job has no chapters to name.
    RecordingEngineCalls single;
    // This source has a title of its own, so the absence of a call comes from the job having a
    // single source, not from a lack of text.
    register_job_inputs(single, {sources[2]}, false);
    EXPECT_TRUE(single.calls_starting_with(QStringLiteral("set_input_title(")).isEmpty());
}

TEST(JobForming, ScriptedSources) {
    struct Case {
        const char* path;
        bool directshow;
        bool scripted;
    };
    // The extension is matched without regard to case and only at the end of the file name:
    // neither a file called "avs" nor a folder ending in ".avs" counts. use_directshow makes a
    // source scripted whatever its extension.
    const Case cases[] = {
        {"/v/a.avs", false, true}, {"/v/a.AvS", false, true}, {"/v/a.mp4", true, true},
        {"/v/a.mp4", false, false}, {"/v/avs", false, false}, {"/v.avs/a.mp4", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        JobSource s = source(c.path, 0, kSecond, kSecond, 0, 1);
        s.use_directshow = c.directshow;
        EXPECT_EQ(is_scripted_source(s), c.scripted);
    }
    // Joined: one scripted source makes the whole job scripted, registered or not.
    RecordingEngineCalls engine;
    // The scripted source is the one that fails, so the flag must be worked out from the sources
    // given, not from the inputs accepted.
    engine.failing_inputs = {QStringLiteral("/v/a.avs")};
    EXPECT_TRUE(register_job_inputs(engine,
                                    {source("/v/a.mp4", 0, kSecond, kSecond, 0, 1),
                                     source("/v/a.avs", 0, kSecond, kSecond, 0, 1)},
                                    false)
                    .scripted_source);
}

TEST(JobForming, JobTotalIsFramesForVideoAndSecondsForMusic) {
    struct Case {
        const char* format;
        const char* frame_rate;
        uint64_t seconds;
        uint64_t total;
    };
    // Frames are seconds times rate, cut to a whole number: 10 * 29.97 = 299.7 gives 299, and 3600
    // * 23.976 = 86313.6 gives 86313. A rate of zero or one that is not a number falls back to the
    // seconds, and "Music" ignores the rate.
    const Case cases[] = {
        {"Video", "29.97", 10, 299}, {"Video", "25", 10, 250},     {"Video", "23.976", 3600, 86313},
        {"Music", "29.97", 10, 10},  {"Video", "0", 10, 10},       {"Video", "abc", 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.frame_rate);
        OutputSettings settings;
        settings.format = QString::fromLatin1(c.format);
        settings.frame_rate = QString::fromLatin1(c.frame_rate);
        EXPECT_EQ(job_total(c.seconds, settings), c.total);
    }
}

TEST(JobForming, SourcePathsThatDoNotFitAreRefused) {
    // Whatever the system accepts (PATH_MAX less the terminating zero), in UTF-8 bytes.
    EXPECT_TRUE(source_path_fits(QString(4095, QLatin1Char('a'))));
    // One byte more leaves no room for the terminating zero.
    EXPECT_FALSE(source_path_fits(QString(4096, QLatin1Char('a'))));
    // This character takes two bytes in UTF-8, so 2047 of them make 4094 bytes and fit, while 2048
    // make 4096 and do not. A check on the character count would accept both.
    EXPECT_TRUE(source_path_fits(QString(2047, QChar(0x00e9))));
    EXPECT_FALSE(source_path_fits(QString(2048, QChar(0x00e9))));
    EXPECT_EQ(default_output_name(QStringLiteral("/v/holiday.2019.mkv")), QStringLiteral("holiday.2019"));
}

// The user's tags win; each one left empty comes from the first input; without any
// title a one-to-one output is called after its source file (a joined one is named by
// the argument builder).
TEST(JobForming, OutputTagsComeFromTheUserElseTheSource) {
    SourceTags tagged;
    // Zeroing first makes every text field an empty string until it is filled.
    std::memset(&tagged, 0, sizeof tagged);
    std::strcpy(tagged.title, "Quelle ✓");
    std::strcpy(tagged.artist, "Ørsted");
    std::strcpy(tagged.album, "Album");
    std::strcpy(tagged.genre, "Jazz");
    std::strcpy(tagged.year, "2019");
    std::strcpy(tagged.comment, "from the file");
    std::strcpy(tagged.copyright, "(c) me");
    struct Case {
        const char* name;
        bool source_has_tags;
        bool joined;
        const char* user_title;
        const char* user_comment;
        QStringList expected;  // title, author, album, genre, year, comment, copyright
    };
    // The choice is made tag by tag: in the second case the user's title and comment replace the
    // source's, while the other five still come from the source. The file name is used only when
    // neither side has a title and the output is not joined.
    const Case cases[] = {
        {"source tags",
         true,
         false,
         "",
         "",
         {"Quelle ✓", "Ørsted", "Album", "Jazz", "2019", "from the file", "(c) me"}},
        {"user's win", true, false, "Mine", "Note", {"Mine", "Ørsted", "Album", "Jazz", "2019", "Note", "(c) me"}},
        {"no tags: file name", false, false, "", "", {"my clip.v2", "", "", "", "", "", ""}},
        {"joined: no title here",
         true,
         true,
         "",
         "",
         {"", "Ørsted", "Album", "Jazz", "2019", "from the file", "(c) me"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingEngineCalls engine;
        // Tags are stored by input number, and input 0 is the one consulted, for joined outputs
        // too.
        if (c.source_has_tags) engine.source_tags[0] = tagged;
        OutputSettings settings;
        settings.join_into_one = c.joined;
        settings.title = QString::fromUtf8(c.user_title);
        settings.comment = QString::fromUtf8(c.user_comment);
        const OutputSettings result = with_source_tags(settings, engine, QStringLiteral("/videos/my clip.v2.mkv"));
        EXPECT_EQ((QStringList{result.title, result.author, result.album, result.genre, result.year, result.comment,
                               result.copyright}),
                  c.expected);
    }
}

}  // namespace

namespace {

// Builds on source() with video in stream 0 and the chosen audio in stream 1, so the alternates
// passed in should use stream numbers from 2 up.
JobSource with_languages(const char* path, const char* chosen, std::vector<JobAudio> others) {
    JobSource s = source(path, 0, 10 * kSecond, 10 * kSecond, 0, 1);
    s.audio_language = QString::fromLatin1(chosen);
    s.alternate_audio = std::move(others);
    return s;
}

}  // namespace

// Other audio languages: mapped after the chosen track and before the subtitles; kept
// for a joined output only when every source offers the same languages; never for
// "Music" nor a device without an audio menu, each refusal said once with its reason.
TEST(JobForming, OtherAudioLanguagesAreMappedWhereTheOutputCanKeepThem) {
    const JobSource film = with_languages("/film.mkv", "eng", {{2, "fra"}, {3, "deu"}});
    // Same languages as film but in streams 4 and 5: sources are matched by language, not by
    // stream number. Both French tracks therefore feed output 2, as "0.2:2" and "1.4:2".
    const JobSource same = with_languages("/part2.mkv", "eng", {{4, "fra"}, {5, "deu"}});
    const JobSource other = with_languages("/other.mkv", "eng", {{2, "spa"}});
    const JobSource plain = source("/plain.mkv", 0, 10 * kSecond, 10 * kSecond, 0, 1);
    struct Case {
        const char* what;
        std::vector<JobSource> sources;
        bool audio_only;
        const char* device;
        QStringList maps;
        QStringList languages;
        const char* warning;  // a part of it; "" none
    };
    // When alternates are dropped, the video and the chosen audio are still mapped, so the job
    // goes on without them. The music case expects no warning, and the last case shows that a
    // device without an audio menu gives none when there was nothing to drop.
    const Case cases[] = {
        {"one source", {film}, false, "iPhone & iPad", {"0.0:0", "0.1:1", "0.2:2", "0.3:3"}, {"fra", "deu"}, ""},
        {"joined, same languages",
         {film, same},
         false,
         "",
         {"0.0:0", "0.1:1", "0.2:2", "0.3:3", "1.0:0", "1.1:1", "1.4:2", "1.5:3"},
         {"fra", "deu"},
         ""},
        {"joined, other languages",
         {film, other},
         false,
         "",
         {"0.0:0", "0.1:1", "1.0:0", "1.1:1"},
         {},
         "do not offer the same audio languages"},
        {"joined, one without", {film, plain}, false, "", {"0.0:0", "0.1:1", "1.0:0", "1.1:1"}, {}, "same audio"},
        {"music", {film}, true, "iPhone & iPad", {"0.1:0"}, {}, ""},
        {"no audio menu",
         {film},
         false,
         "iPod 5G/Classic/Nano 3",
         {"0.0:0", "0.1:1"},
         {},
         "iPod 5G/Classic/Nano 3 has no audio menu"},
        {"none asked", {plain}, false, "iPod 5G/Classic/Nano 3", {"0.0:0", "0.1:1"}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingEngineCalls engine;
        const RegisteredJob job = register_job_inputs(engine, c.sources, c.audio_only, QString::fromUtf8(c.device));
        QStringList maps;
        for (const QString& call : engine.calls_starting_with(QStringLiteral("add_stream_map(")))
            maps << call.mid(15).chopped(1);
        EXPECT_EQ(maps, c.maps);
        EXPECT_EQ(job.alternate_audio_languages, c.languages);
        // Tests the first character, which is zero for an empty text. The two branches are needed
        // because contains() is true for an empty text, so an unexpected warning would pass
        // unnoticed.
        if (*c.warning)
            EXPECT_TRUE(job.alternate_warning.contains(QString::fromUtf8(c.warning)))
                << job.alternate_warning.toStdString();
        else
            EXPECT_TRUE(job.alternate_warning.isEmpty()) << job.alternate_warning.toStdString();
    }

    // With subtitles too: the alternates come first, the subtitle tracks after them.
    JobSource subtitled = film;
    // The subtitle sits in stream 4 and lands on output 4, after the video at 0, the chosen audio
    // at 1 and the two alternates at 2 and 3.
    subtitled.soft_subtitles = {JobSubtitle{4, QString(), QStringLiteral("eng")}};
    RecordingEngineCalls engine;
    register_job_inputs(engine, {subtitled}, false);
    EXPECT_EQ(engine.calls_starting_with(QStringLiteral("add_stream_map(")),
              (QStringList{"add_stream_map(0.0:0)", "add_stream_map(0.1:1)", "add_stream_map(0.2:2)",
                           "add_stream_map(0.3:3)", "add_stream_map(0.4:4)"}));
}
