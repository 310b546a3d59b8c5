// The batch run: jobs formed from the queue, run results, the final message and the
// after-conversion steps, with the engine and every user-facing side recorded.
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>
#include <sched.h>

#include "batch_run.h"
#include "engine_threads.h"
#include "recording_engine_calls.h"
#include "string_table.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

constexpr int64_t kSecond = 1000000;

// Everything the user would see or the system would do, in order, as one list.
struct Sides final : JobQuestions, BatchProgress, AfterConversion {
    QStringList events;
    std::deque<int> run_results{0};  // per job; the last one repeats
    bool shutdown_after = false;
    bool open_folder_after = false;
    std::optional<QString> joined_path = QStringLiteral("/picked/joined.mp4");
    // A file stands at the output's name when the run ends: after a failed run it is not
    // the run's (the engine names only a finished file), but a file the user agreed to
    // replace, or one that appeared meanwhile.
    bool write_partial_output = false;
    std::vector<BatchPlace> places;  // the place each job was run with

    std::optional<QString> ask_joined_output_path(const SaveRequest&) override {
        events << QStringLiteral("save dialog");
        return joined_path;
    }
    void show_message(const QString& text, Icon) override {
        if (text == clipvane_string(strings::kFinishedSuccessfully))
            events << QStringLiteral("103");
        else if (text == clipvane_string(strings::kCancelledByUser))
            events << QStringLiteral("105");
        else
            events << QStringLiteral("message: ") + text;
    }
    ExistingOutput ask_existing_output(const QString&, const QString&) override { return ExistingOutput::UseProposed; }
    JobOutcome RunJob(uint64_t job_total, const QString& output_path, bool audio_only) override {
        events << QStringLiteral("run %1 %2%3").arg(output_path).arg(job_total).arg(audio_only ? " audio" : "");
        places.push_back(place);
        if (write_partial_output) {
            QFile partial(output_path);
            if (partial.open(QIODevice::WriteOnly)) partial.write("partial");
        }
        JobOutcome outcome;
        outcome.run_result = run_results.front();
        if (run_results.size() > 1) run_results.pop_front();
        outcome.shutdown_after = shutdown_after;
        outcome.open_folder_after = open_folder_after;
        return outcome;
    }
    bool ShutdownComputer() override {
        events << QStringLiteral("shutdown");
        return true;
    }
    void OpenFolder(const QString& folder) override { events << QStringLiteral("open folder ") + folder; }
};

JobSource row(const char* path, int64_t start_us, int64_t end_us, int64_t duration_us) {
    JobSource s;
    s.source_path = QString::fromUtf8(path);
    s.trim_start_us = start_us;
    s.trim_end_us = end_us;
    s.duration_us = duration_us;
    s.video_stream = 0;
    s.audio_stream = 1;
    s.output_name = QFileInfo(s.source_path).completeBaseName();
    return s;
}

OutputSettings settings(bool joined, const char* format = "Video") {
    OutputSettings s;
    s.join_into_one = joined;
    s.output_folder = QStringLiteral("/out");
    s.format = QString::fromLatin1(format);
    if (s.audio_only()) s.audio_codec = QStringLiteral("MP3");
    s.cpu_usage = 40;
    return s;
}

TEST(BatchRun, RunResultsDecideWhatFollows) {
    const std::vector<JobSource> two = {row("/v/a.mp4", 0, 10 * kSecond, 10 * kSecond),
                                        row("/v/b.mp4", 0, 4 * kSecond, 4 * kSecond)};
    struct Case {
        const char* name;
        std::vector<JobSource> rows;
        OutputSettings settings;
        std::deque<int> run_results;
        bool shutdown_after;
        bool open_folder_after;
        std::set<QString> failing_inputs;
        int open_output_result;
        QStringList events;
        int run_status;
        bool all_succeeded;
    };
    const Case cases[] = {
        {"both converted; power-off before the message, folder after",
         two,
         settings(false),
         {0},
         true,
         true,
         {},
         1,
         {"run /out/a.mp4 299", "run /out/b.mp4 119", "shutdown", "103", "open folder /out"},
         0,
         true},
        {"the first fails, the second still runs, no success",
         two,
         settings(false),
         {1, 0},
         true,
         true,
         {},
         1,
         {"run /out/a.mp4 299", "message: recorded last error", "run /out/b.mp4 119"},
         1,
         false},
        {"a stop ends the batch",
         two,
         settings(false),
         {3, 0},
         false,
         true,
         {},
         1,
         {"run /out/a.mp4 299", "105"},
         3,
         false},
        {"an input that cannot be registered: the other runs, no success",
         two,
         settings(false),
         {0},
         false,
         false,
         {"/v/a.mp4"},
         1,
         {"message: recorded last error", "run /out/b.mp4 119"},
         0,
         false},
        {"outputs that cannot be opened",
         two,
         settings(false),
         {0},
         false,
         false,
         {},
         0,
         {"message: recorded last error", "message: recorded last error"},
         0,
         false},
        {"nothing of a second selected: no job, and no success either",
         {row("/v/a.mp4", 0, 999999, 5 * kSecond)},
         settings(false),
         {0},
         false,
         false,
         {},
         1,
         {"message: Nothing was converted from /v/a.mp4: less than one second is selected."},
         0,
         false},
        {"music counts seconds",
         two,
         settings(false, "Music"),
         {0},
         false,
         false,
         {},
         1,
         {"run /out/a.mp3 10 audio", "run /out/b.mp3 4 audio", "103"},
         0,
         true},
        {"joined: one job over the registered rows",
         two,
         settings(true),
         {0},
         false,
         true,
         {"/v/b.mp4"},
         1,
         {"message: recorded last error", "save dialog", "run /picked/joined.mp4 299"},
         0,
         false},
        {"joined: the folder the output was saved in is opened",
         two,
         settings(true),
         {0},
         false,
         true,
         {},
         1,
         {"save dialog", "run /picked/joined.mp4 419", "103", "open folder /picked"},
         0,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingEngineCalls engine;
        engine.failing_inputs = c.failing_inputs;
        engine.open_output_result = c.open_output_result;
        Sides sides;
        sides.run_results = c.run_results;
        sides.shutdown_after = c.shutdown_after;
        sides.open_folder_after = c.open_folder_after;
        BatchRun batch(engine, sides, sides, sides);
        const BatchOutcome outcome = batch.RunBatch(c.settings, c.rows);
        EXPECT_EQ(sides.events, c.events);
        EXPECT_EQ(outcome.run_status, c.run_status);
        EXPECT_EQ(outcome.all_succeeded, c.all_succeeded);
        ASSERT_FALSE(engine.calls.isEmpty());
        // Registration takes the probe over (or closes it); closing it first would
        // make the job read the inspected source's streams once more.
        EXPECT_FALSE(engine.calls.contains(QStringLiteral("probe_close()")));
    }
}

TEST(BatchRun, EveryJobIsFormedAfreshAndAbandonedJobsAreReset) {
    RecordingEngineCalls engine;
    engine.open_output_result = 0;
    Sides sides;
    BatchRun batch(engine, sides, sides, sides);
    JobSource trimmed = row("/v/a.mp4", 12345000, 60 * kSecond, 90 * kSecond);
    trimmed.use_directshow = true;
    batch.RunBatch(settings(false), {trimmed, row("/v/short.mp4", 0, 500000, 500000)});

    QStringList job_calls;
    for (const QString& call : engine.calls) {
        if (call.startsWith("add_") || call.startsWith("reset") || call.startsWith("open_output") ||
            call.startsWith("set_video_sync") || call.startsWith("set_cpu"))
            job_calls << call;
    }
    EXPECT_EQ(job_calls,
              (QStringList{"add_input(/v/a.mp4,12.345,60.000,1)", "add_stream_map(0.0:0)", "add_stream_map(0.1:1)",
                           "open_output(/out/a.mp4)", "reset()", "add_input(/v/short.mp4,0.000,-,0)",
                           "add_stream_map(0.0:0)", "add_stream_map(0.1:1)", "reset()"}))
        << "the DirectShow source gets no sync setting; both passes end in a reset";
}

// A progress display shows the whole batch: each job is told its number and the kept
// seconds before it, of its own and of the batch (a source that failed still counts).
TEST(BatchRun, EachJobKnowsItsPlaceInTheBatch) {
    const std::vector<JobSource> rows = {row("/v/a.mp4", 0, 10 * kSecond, 10 * kSecond),
                                         row("/v/b.mp4", 2 * kSecond, 6 * kSecond, 30 * kSecond),
                                         row("/v/c.mp4", 0, 6 * kSecond, 6 * kSecond)};
    struct Expect {
        int number, count;
        double before, job, batch;
    };
    struct Case {
        const char* name;
        bool joined;
        std::deque<int> run_results;
        std::vector<Expect> places;
    };
    const Case cases[] = {
        {"one file each", false, {0}, {{1, 3, 0, 10, 20}, {2, 3, 10, 4, 20}, {3, 3, 14, 6, 20}}},
        {"a failed file still counts", false, {1, 0}, {{1, 3, 0, 10, 20}, {2, 3, 10, 4, 20}, {3, 3, 14, 6, 20}}},
        {"joined into one", true, {0}, {{1, 1, 0, 20, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingEngineCalls engine;
        Sides sides;
        sides.run_results = c.run_results;
        BatchRun batch(engine, sides, sides, sides);
        batch.RunBatch(settings(c.joined), rows);
        ASSERT_EQ(sides.places.size(), c.places.size());
        double elapsed_before = 0;
        for (std::size_t i = 0; i < c.places.size(); ++i) {
            const BatchPlace& place = sides.places[i];
            EXPECT_EQ(place.job_number, c.places[i].number);
            EXPECT_EQ(place.job_count, c.places[i].count);
            EXPECT_EQ(place.seconds_before, c.places[i].before);
            EXPECT_EQ(place.job_seconds, c.places[i].job);
            EXPECT_EQ(place.batch_seconds, c.places[i].batch);
            EXPECT_GE(place.elapsed_before_s, elapsed_before);
            elapsed_before = place.elapsed_before_s;
        }
    }
}

TEST(BatchRun, CpuShareIsSetBeforeTheJobRuns) {
    RecordingEngineCalls engine;
    Sides sides;
    BatchRun batch(engine, sides, sides, sides);
    batch.RunBatch(settings(false), {row("/v/a.mp4", 0, 2 * kSecond, 2 * kSecond)});
    EXPECT_EQ(engine.calls.last(), QStringLiteral("set_cpu_usage(40)"));
}

// The engine removes a failed run's own file; the batch removes nothing at the output's
// name, which after a failure is someone else's file.
TEST(BatchRun, WhatStandsAtTheOutputNameAfterARunIsLeftAlone) {
    QTemporaryDir out;
    const QString written = out.path() + QStringLiteral("/a.mp4");
    for (const int result : {1, 3}) {
        SCOPED_TRACE(result);
        RecordingEngineCalls engine;
        Sides sides;
        sides.run_results = {result};
        sides.write_partial_output = true;
        OutputSettings s = settings(false);
        s.output_folder = out.path();
        BatchRun batch(engine, sides, sides, sides);
        batch.RunBatch(s, {row("/v/a.mp4", 0, 2 * kSecond, 2 * kSecond)});
        EXPECT_TRUE(QFile::exists(written));
        QFile::remove(written);
    }
}

TEST(BatchRun, JoinedSaveDialogCancelledEndsQuietly) {
    RecordingEngineCalls engine;
    Sides sides;
    sides.joined_path.reset();
    BatchRun batch(engine, sides, sides, sides);
    const BatchOutcome outcome = batch.RunBatch(
        settings(true), {row("/v/a.mp4", 0, 2 * kSecond, 2 * kSecond), row("/v/b.mp4", 0, 2 * kSecond, 2 * kSecond)});
    EXPECT_EQ(sides.events, QStringList{"save dialog"});
    EXPECT_TRUE(outcome.user_cancelled);
    EXPECT_FALSE(outcome.all_succeeded);
    EXPECT_EQ(engine.calls.last(), QStringLiteral("reset()"));
}

TEST(BatchRun, SourcesThatCouldNotBeQueuedSpoilTheSuccess) {
    RecordingEngineCalls engine;
    Sides sides;
    sides.shutdown_after = true;
    BatchRun batch(engine, sides, sides, sides);
    const BatchOutcome outcome =
        batch.RunBatch(settings(false), {row("/v/a.mp4", 0, 2 * kSecond, 2 * kSecond)}, {"/v/b.mp4"});
    EXPECT_EQ(sides.events, QStringList{"run /out/a.mp4 59"});
    EXPECT_FALSE(outcome.all_succeeded);
    EXPECT_EQ(outcome.jobs_run, 1);
}

// Choices the output cannot hold are refused before anything reaches the engine.
TEST(BatchRun, FormatAndCodecThatCannotBeWrittenRunNoJob) {
    struct Case {
        const char* format;
        const char* audio_codec;
        int message_id;
    };
    const Case cases[] = {
        {"Video", "MP3", strings::kMp3NeedsMusicFormat},
        {"PSP", "MP3", strings::kMp3NeedsMusicFormat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        RecordingEngineCalls engine;
        Sides sides;
        BatchRun batch(engine, sides, sides, sides);
        OutputSettings s = settings(false, c.format);
        s.audio_codec = QString::fromLatin1(c.audio_codec);
        const BatchOutcome outcome = batch.RunBatch(s, {row("/v/a.mp4", 0, 2 * kSecond, 2 * kSecond)});
        EXPECT_EQ(sides.events, QStringList{QStringLiteral("message: ") + clipvane_string(c.message_id)});
        EXPECT_TRUE(engine.calls.isEmpty());
        EXPECT_TRUE(outcome.settings_refused);
        EXPECT_FALSE(outcome.all_succeeded);
        EXPECT_EQ(outcome.jobs_run, 0);
    }
}

// A source without video converts only as "Music"; with a video format it is named
// once, before any job, with the way to convert it, and the others still run.
TEST(BatchRun, SourcesWithoutVideoAreRefusedForVideoFormatsBeforeAnyJob) {
    JobSource song = row("/m/song.flac", 0, 3 * kSecond, 3 * kSecond);
    song.video_stream = -1;
    song.audio_stream = 0;
    JobSource tune = song;
    tune.source_path = QStringLiteral("/m/tune.wav");
    tune.output_name = QStringLiteral("tune");
    const JobSource clip = row("/v/a.mp4", 0, 2 * kSecond, 2 * kSecond);
    const QString refusal = QStringLiteral("message: ") + clipvane_string(strings::kMusicSourceNeedsMusicFormat) +
                            QStringLiteral("\n/m/song.flac\n/m/tune.wav");
    struct Case {
        const char* name;
        OutputSettings settings;
        QStringList events;
        bool all_succeeded;
    };
    OutputSettings m4a = settings(false, "Music");
    m4a.audio_codec = QStringLiteral("AAC");
    const Case cases[] = {
        {"video", settings(false), {refusal, "run /out/a.mp4 59"}, false},
        {"joined video", settings(true), {refusal, "save dialog", "run /picked/joined.mp4 59"}, false},
        {"music as mp3",
         settings(false, "Music"),
         {"run /out/song.mp3 3 audio", "run /out/a.mp3 2 audio", "run /out/tune.mp3 3 audio", "103"},
         true},
        {"music as m4a",
         m4a,
         {"run /out/song.m4a 3 audio", "run /out/a.m4a 2 audio", "run /out/tune.m4a 3 audio", "103"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingEngineCalls engine;
        Sides sides;
        BatchRun batch(engine, sides, sides, sides);
        const BatchOutcome outcome = batch.RunBatch(c.settings, {song, clip, tune});
        EXPECT_EQ(sides.events, c.events);
        EXPECT_EQ(outcome.all_succeeded, c.all_succeeded);
        EXPECT_FALSE(outcome.settings_refused);
        if (!c.all_succeeded) {
            EXPECT_TRUE(engine.calls_starting_with(QStringLiteral("add_input(/m/")).isEmpty());
        }
    }
    // Every source without video leaves nothing to run.
    RecordingEngineCalls engine;
    Sides sides;
    BatchRun batch(engine, sides, sides, sides);
    const BatchOutcome outcome = batch.RunBatch(settings(false), {song, tune});
    EXPECT_EQ(sides.events, QStringList{refusal});
    EXPECT_EQ(outcome.jobs_run, 0);
    EXPECT_FALSE(outcome.all_succeeded);
}

}  // namespace

TEST(BatchRun, DefaultThreadsCountOnlyTheProcessorsThisProcessMayUse) {
    // The thread that asks is held to one processor, as a cpuset or taskset would hold
    // the process; the machine may have more, and they must not be counted.
    cpu_set_t saved;
    ASSERT_EQ(sched_getaffinity(0, sizeof(saved), &saved), 0);
    int first = 0;
    while (first < CPU_SETSIZE && !CPU_ISSET(first, &saved)) ++first;
    ASSERT_LT(first, CPU_SETSIZE);
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
    const int held = DefaultEngineThreads();
    ASSERT_EQ(sched_setaffinity(0, sizeof(saved), &saved), 0);
    EXPECT_EQ(held, 1);
    EXPECT_EQ(DefaultEngineThreads(), CPU_COUNT(&saved));
}
