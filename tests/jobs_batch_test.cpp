// The batch run: jobs formed from the queue, run results, the final message and the
// after-conversion steps, with the engine and every user-facing side recorded.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <deque>
#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include "batch_run.h"
#include "engine_threads.h"
#include "output_folder.h"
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
struct Sides final : JobQuestions, BatchProgress, AfterConversion, BatchRowStates {
    QStringList events;
    std::deque<int> run_results{0};  // per job; the last one repeats
    bool shutdown_after = false;
    bool open_folder_after = false;
    std::optional<QString> joined_path;  // the save dialog's answer
    // A file stands at the output's name when the run ends: after a failed run it is not
    // the run's (the engine names only a finished file), but a file the user agreed to
    // replace, or one that appeared meanwhile.
    bool write_partial_output = false;
    std::vector<BatchPlace> places;  // the place each job was run with
    std::deque<ExistingOutputAnswer> existing_answers{{ExistingOutput::UseProposed, false}};  // the last one repeats
    int existing_questions = 0;
    BatchSummary summary;
    QStringList states;  // "0 Converting", "0 Failed: reason", ...

    std::optional<QString> ask_joined_output_path(const SaveRequest&) override {
        events << QStringLiteral("save dialog");
        return joined_path;
    }
    void show_message(const QString& text, Icon) override { events << QStringLiteral("message: ") + text; }
    void show_summary(const BatchSummary& shown) override {
        summary = shown;
        events << (shown.stopped           ? QStringLiteral("105")
                   : shown.all_converted() ? QStringLiteral("103")
                                           : QStringLiteral("summary"));
    }
    ExistingOutput ask_existing_output(const QString& existing, const QString& proposed) override {
        return ask_existing_output_in_batch(existing, proposed).choice;
    }
    ExistingOutputAnswer ask_existing_output_in_batch(const QString&, const QString&) override {
        ++existing_questions;
        const ExistingOutputAnswer answer = existing_answers.front();
        if (existing_answers.size() > 1) existing_answers.pop_front();
        return answer;
    }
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
    void SourceStateChanged(int source_index, SourceState state, const QString& reason) override {
        QString line = QStringLiteral("%1 %2").arg(source_index).arg(source_state_text(state)).trimmed();
        if (!reason.isEmpty()) line += QStringLiteral(": ") + reason;
        states << line;
    }

    // What the summary lists besides the converted files: "Failed: reason", ...
    QStringList summed_up() const {
        QStringList lines;
        for (const BatchSummary::Entry& entry : summary.entries) {
            if (entry.state != SourceState::Converted)
                lines << source_state_text(entry.state) + QStringLiteral(": ") + entry.reason;
        }
        return lines;
    }
};

// The outputs of a test go under a fresh folder that the texts below call "/out" (and
// a joined output's folder "/picked"): nothing is ever made in the real root folder.
class Place {
public:
    Place() { EXPECT_TRUE(root_.isValid()); }
    QString out() const { return root_.path() + QStringLiteral("/out"); }
    QString joined() const { return root_.path() + QStringLiteral("/picked/joined.mp4"); }
    // The texts with the temporary folder taken out.
    QStringList plain(QStringList texts) const { return texts.replaceInStrings(root_.path(), QString()); }
    QString plain(QString text) const { return text.replace(root_.path(), QString()); }

private:
    QTemporaryDir root_;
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

OutputSettings settings(const Place& place, bool joined, const char* format = "Video") {
    OutputSettings s;
    s.join_into_one = joined;
    s.output_folder = place.out();
    s.format = QString::fromLatin1(format);
    if (s.audio_only()) s.audio_codec = QStringLiteral("MP3");
    s.cpu_usage = 40;
    return s;
}

// Runs a batch with the sides' answers; the joined output goes to place.joined().
BatchOutcome run_batch(Sides& sides, RecordingEngineCalls& engine, const Place& place, const OutputSettings& s,
                       const std::vector<JobSource>& rows, const std::vector<LeftOutSource>& left_out = {}) {
    if (!sides.joined_path) sides.joined_path = place.joined();
    BatchRun batch(engine, sides, sides, sides);
    batch.set_row_states(&sides);
    return batch.RunBatch(s, rows, left_out);
}

TEST(BatchRun, RunResultsDecideWhatFollows) {
    const std::vector<JobSource> two = {row("/v/a.mp4", 0, 10 * kSecond, 10 * kSecond),
                                        row("/v/b.mp4", 0, 4 * kSecond, 4 * kSecond)};
    const QString stopped = clipvane_string(strings::kStateStopped) + ": ";
    const QString failed = clipvane_string(strings::kStateFailed) + ": ";
    const QString skipped = clipvane_string(strings::kStateSkipped) + ": ";
    struct Case {
        const char* name;
        std::vector<JobSource> rows;
        bool joined;
        const char* format;
        std::deque<int> run_results;
        bool shutdown_after;
        bool open_folder_after;
        std::set<QString> failing_inputs;
        int open_output_result;
        QStringList events;
        QStringList summed_up;  // what the summary lists besides the converted files
        int run_status;
        bool all_succeeded;
    };
    const Case cases[] = {
        {"both converted; power-off before the summary, folder after",
         two,
         false,
         "Video",
         {0},
         true,
         true,
         {},
         1,
         {"run /out/a.mp4 299", "run /out/b.mp4 119", "shutdown", "103", "open folder /out"},
         {},
         0,
         true},
        {"the first fails, the second still runs, one summary at the end naming the file",
         two,
         false,
         "Video",
         {1, 0},
         true,
         true,
         {},
         1,
         {"run /out/a.mp4 299", "run /out/b.mp4 119", "summary"},
         {failed + "/v/a.mp4 to /out/a.mp4: recorded last error"},
         1,
         false},
        {"a stop ends the batch: the rest is skipped",
         two,
         false,
         "Video",
         {3, 0},
         false,
         true,
         {},
         1,
         {"run /out/a.mp4 299", "105"},
         {stopped + "/v/a.mp4: stopped by the user.", skipped + "/v/b.mp4: not converted, the batch was stopped."},
         3,
         false},
        {"an input that cannot be registered: the other runs, no success",
         two,
         false,
         "Video",
         {0},
         false,
         false,
         {"/v/a.mp4"},
         1,
         {"run /out/b.mp4 119", "summary"},
         {failed + "/v/a.mp4: recorded last error"},
         0,
         false},
        {"outputs that cannot be opened: each named",
         two,
         false,
         "Video",
         {0},
         false,
         false,
         {},
         0,
         {"summary"},
         {failed + "/out/a.mp4: recorded last error", failed + "/out/b.mp4: recorded last error"},
         0,
         false},
        {"nothing of a second selected: no job, and no success either",
         {row("/v/a.mp4", 0, 999999, 5 * kSecond)},
         false,
         "Video",
         {0},
         false,
         false,
         {},
         1,
         {"summary"},
         {skipped + "/v/a.mp4: less than one second is selected."},
         0,
         false},
        {"music counts seconds",
         two,
         false,
         "Music",
         {0},
         false,
         false,
         {},
         1,
         {"run /out/a.mp3 10 audio", "run /out/b.mp3 4 audio", "103"},
         {},
         0,
         true},
        {"joined: one job over the registered rows",
         two,
         true,
         "Video",
         {0},
         false,
         true,
         {"/v/b.mp4"},
         1,
         {"save dialog", "run /picked/joined.mp4 299", "summary"},
         {failed + "/v/b.mp4: recorded last error"},
         0,
         false},
        {"joined: a failed run names the joined output",
         two,
         true,
         "Video",
         {1},
         false,
         false,
         {},
         1,
         {"save dialog", "run /picked/joined.mp4 419", "summary"},
         {failed + "/picked/joined.mp4: recorded last error"},
         1,
         false},
        {"joined: the folder the output was saved in is opened",
         two,
         true,
         "Video",
         {0},
         false,
         true,
         {},
         1,
         {"save dialog", "run /picked/joined.mp4 419", "103", "open folder /picked"},
         {},
         0,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place place;
        RecordingEngineCalls engine;
        engine.failing_inputs = c.failing_inputs;
        engine.open_output_result = c.open_output_result;
        Sides sides;
        sides.run_results = c.run_results;
        sides.shutdown_after = c.shutdown_after;
        sides.open_folder_after = c.open_folder_after;
        const BatchOutcome outcome = run_batch(sides, engine, place, settings(place, c.joined, c.format), c.rows);
        EXPECT_EQ(place.plain(sides.events), c.events);
        EXPECT_EQ(place.plain(sides.summed_up()), c.summed_up);
        EXPECT_EQ(outcome.run_status, c.run_status);
        EXPECT_EQ(outcome.all_succeeded, c.all_succeeded);
        ASSERT_FALSE(engine.calls.isEmpty());
        // Registration takes the probe over (or closes it); closing it first would
        // make the job read the inspected source's streams once more.
        EXPECT_FALSE(engine.calls.contains(QStringLiteral("probe_close()")));
    }
}

TEST(BatchRun, EveryJobIsFormedAfreshAndAbandonedJobsAreReset) {
    Place place;
    RecordingEngineCalls engine;
    engine.open_output_result = 0;
    Sides sides;
    JobSource trimmed = row("/v/a.mp4", 12345000, 60 * kSecond, 90 * kSecond);
    trimmed.use_directshow = true;
    run_batch(sides, engine, place, settings(place, false), {trimmed, row("/v/short.mp4", 0, 500000, 500000)});

    QStringList job_calls;
    for (const QString& call : engine.calls) {
        if (call.startsWith("add_") || call.startsWith("reset") || call.startsWith("open_output") ||
            call.startsWith("set_video_sync") || call.startsWith("set_cpu"))
            job_calls << call;
    }
    EXPECT_EQ(place.plain(job_calls),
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
        Place place;
        run_batch(sides, engine, place, settings(place, c.joined), rows);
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
    Place place;
    RecordingEngineCalls engine;
    Sides sides;
    run_batch(sides, engine, place, settings(place, false), {row("/v/a.mp4", 0, 2 * kSecond, 2 * kSecond)});
    EXPECT_EQ(engine.calls.last(), QStringLiteral("set_cpu_usage(40)"));
}

// The engine removes a failed run's own file; the batch removes nothing at the output's
// name, which after a failure is someone else's file.
TEST(BatchRun, WhatStandsAtTheOutputNameAfterARunIsLeftAlone) {
    QTemporaryDir out;
    const QString written = out.path() + QStringLiteral("/a.mp4");
    for (const int result : {1, 3}) {
        SCOPED_TRACE(result);
        Place place;
        RecordingEngineCalls engine;
        Sides sides;
        sides.run_results = {result};
        sides.write_partial_output = true;
        OutputSettings s = settings(place, false);
        s.output_folder = out.path();
        run_batch(sides, engine, place, s, {row("/v/a.mp4", 0, 2 * kSecond, 2 * kSecond)});
        EXPECT_TRUE(QFile::exists(written));
        QFile::remove(written);
    }
}

TEST(BatchRun, JoinedSaveDialogCancelledEndsQuietly) {
    Place place;
    RecordingEngineCalls engine;
    Sides sides;
    sides.joined_path = QString();
    const BatchOutcome outcome =
        run_batch(sides, engine, place, settings(place, true),
                  {row("/v/a.mp4", 0, 2 * kSecond, 2 * kSecond), row("/v/b.mp4", 0, 2 * kSecond, 2 * kSecond)});
    EXPECT_EQ(sides.events, QStringList{"save dialog"});
    EXPECT_TRUE(outcome.user_cancelled);
    EXPECT_FALSE(outcome.all_succeeded);
    EXPECT_EQ(engine.calls.last(), QStringLiteral("reset()"));
    // The rows are back where they were before the Start: nothing was done to them.
    EXPECT_EQ(sides.states, (QStringList{"0 Waiting", "1 Waiting", "0 Converting", "1 Converting", "0", "1"}));
}

TEST(BatchRun, SourcesThatCouldNotBeQueuedSpoilTheSuccess) {
    Place place;
    RecordingEngineCalls engine;
    Sides sides;
    sides.shutdown_after = true;
    const BatchOutcome outcome =
        run_batch(sides, engine, place, settings(place, false), {row("/v/a.mp4", 0, 2 * kSecond, 2 * kSecond)},
                  {{"/v/b.mp4", "/v/b.mp4 has no audio track 2 (it has 1)"}});
    EXPECT_EQ(place.plain(sides.events), (QStringList{"run /out/a.mp4 59", "summary"}));
    EXPECT_EQ(sides.summed_up(), QStringList{"Failed: /v/b.mp4 has no audio track 2 (it has 1)"});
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
        Place place;
        RecordingEngineCalls engine;
        Sides sides;
        OutputSettings s = settings(place, false, c.format);
        s.audio_codec = QString::fromLatin1(c.audio_codec);
        const BatchOutcome outcome = run_batch(sides, engine, place, s, {row("/v/a.mp4", 0, 2 * kSecond, 2 * kSecond)});
        EXPECT_EQ(sides.events, QStringList{QStringLiteral("message: ") + clipvane_string(c.message_id)});
        EXPECT_TRUE(engine.calls.isEmpty());
        EXPECT_TRUE(outcome.settings_refused);
        EXPECT_FALSE(outcome.all_succeeded);
        EXPECT_EQ(outcome.jobs_run, 0);
    }
}

// A source without video converts only as "Music"; with a video format it is skipped,
// with the way to convert it, and the others still run.
TEST(BatchRun, SourcesWithoutVideoAreSkippedForVideoFormats) {
    JobSource song = row("/m/song.flac", 0, 3 * kSecond, 3 * kSecond);
    song.video_stream = -1;
    song.audio_stream = 0;
    JobSource tune = song;
    tune.source_path = QStringLiteral("/m/tune.wav");
    tune.output_name = QStringLiteral("tune");
    const JobSource clip = row("/v/a.mp4", 0, 2 * kSecond, 2 * kSecond);
    const QStringList skipped = {
        QStringLiteral("Skipped: ") + clipvane_string(strings::kSourceHasNoVideo).arg("/m/song.flac"),
        QStringLiteral("Skipped: ") + clipvane_string(strings::kSourceHasNoVideo).arg("/m/tune.wav")};
    struct Case {
        const char* name;
        bool joined;
        const char* format;
        const char* audio_codec;
        QStringList events;
        bool all_succeeded;
    };
    const Case cases[] = {
        {"video", false, "Video", "AAC", {"run /out/a.mp4 59", "summary"}, false},
        {"joined video", true, "Video", "AAC", {"save dialog", "run /picked/joined.mp4 59", "summary"}, false},
        {"music as mp3",
         false,
         "Music",
         "MP3",
         {"run /out/song.mp3 3 audio", "run /out/a.mp3 2 audio", "run /out/tune.mp3 3 audio", "103"},
         true},
        {"music as m4a",
         false,
         "Music",
         "AAC",
         {"run /out/song.m4a 3 audio", "run /out/a.m4a 2 audio", "run /out/tune.m4a 3 audio", "103"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place place;
        RecordingEngineCalls engine;
        Sides sides;
        OutputSettings s = settings(place, c.joined, c.format);
        s.audio_codec = QString::fromLatin1(c.audio_codec);
        const BatchOutcome outcome = run_batch(sides, engine, place, s, {song, clip, tune});
        EXPECT_EQ(place.plain(sides.events), c.events);
        EXPECT_EQ(sides.summed_up(), c.all_succeeded ? QStringList() : skipped);
        EXPECT_EQ(outcome.all_succeeded, c.all_succeeded);
        EXPECT_FALSE(outcome.settings_refused);
        if (!c.all_succeeded) {
            EXPECT_TRUE(engine.calls_starting_with(QStringLiteral("add_input(/m/")).isEmpty());
        }
    }
    // Every source without video leaves nothing to run.
    Place place;
    RecordingEngineCalls engine;
    Sides sides;
    const BatchOutcome outcome = run_batch(sides, engine, place, settings(place, false), {song, tune});
    EXPECT_EQ(sides.events, QStringList{"summary"});
    EXPECT_EQ(sides.summed_up(), skipped);
    EXPECT_EQ(outcome.jobs_run, 0);
    EXPECT_FALSE(outcome.all_succeeded);
}

// A stopped library run goes on where it stopped: a source whose output is complete
// at its name (in its subfolder) is left alone and counts as done; a stopped run's
// file is no complete output, so its source is converted again.
TEST(BatchRun, SkipExistingLeavesCompleteOutputsAlone) {
    JobSource a = row("/lib/S1/a.mp4", 0, 2 * kSecond, 2 * kSecond);
    JobSource b = row("/lib/S1/b.mp4", 0, 3 * kSecond, 3 * kSecond);
    a.output_subfolder = b.output_subfolder = QStringLiteral("S1");
    const JobSource c = row("/lib/c.mp4", 0, 4 * kSecond, 4 * kSecond);
    struct Case {
        const char* name;
        bool skip_existing;
        QStringList events;
        QStringList summed_up;
    };
    const Case cases[] = {
        {"skip existing",
         true,
         {"run /out/S1/b.mp4 89", "run /out/c.mp4 119", "103"},
         {"Skipped: " + clipvane_string(strings::kOutputAlreadyComplete).arg("/lib/S1/a.mp4", "/out/S1/a.mp4")}},
        // Without it the existing output meets the question as before.
        {"convert all", false, {"run /out/S1/a_0.mp4 59", "run /out/S1/b.mp4 89", "run /out/c.mp4 119", "103"}, {}},
    };
    for (const Case& c_ : cases) {
        SCOPED_TRACE(c_.name);
        Place place;
        ASSERT_TRUE(QDir().mkpath(place.out() + "/S1"));
        for (const char* name : {"/S1/a.mp4", "/S1/b (stopped).mp4", "/S1/.b.mp4.clipvane-Xq3v9a.part"}) {
            QFile file(place.out() + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        RecordingEngineCalls engine;
        Sides sides;
        sides.joined_path = place.joined();
        BatchRun batch(engine, sides, sides, sides);
        batch.set_row_states(&sides);
        batch.set_skip_existing(c_.skip_existing);
        const BatchOutcome outcome = batch.RunBatch(settings(place, false), {a, b, c});
        EXPECT_EQ(place.plain(sides.events), c_.events);
        EXPECT_EQ(place.plain(sides.summed_up()), c_.summed_up);
        if (c_.skip_existing) {
            EXPECT_TRUE(outcome.all_succeeded);
            EXPECT_EQ(outcome.jobs_run, 2);
            // The progress counts only what is converted.
            ASSERT_EQ(sides.places.size(), 2u);
            EXPECT_EQ(sides.places[0].job_count, 2);
            EXPECT_TRUE(
                place.plain(sides.states)
                    .contains("0 Skipped: " +
                              clipvane_string(strings::kOutputAlreadyComplete).arg("/lib/S1/a.mp4", "/out/S1/a.mp4")));
        }
    }
}

// The rows follow the batch: every source waits, then converts in its turn and ends
// converted (with where its output went), failed (with why) or skipped.
TEST(BatchRun, EachSourceStateReachesItsRow) {
    Place place;
    RecordingEngineCalls engine;
    Sides sides;
    sides.run_results = {1, 0};
    run_batch(sides, engine, place, settings(place, false),
              {row("/v/a.mp4", 0, 2 * kSecond, 2 * kSecond), row("/v/b.mp4", 0, 2 * kSecond, 2 * kSecond),
               row("/v/c.mp4", 0, kSecond / 2, kSecond / 2)});
    EXPECT_EQ(place.plain(sides.states), (QStringList{"0 Waiting", "1 Waiting", "2 Waiting", "0 Converting",
                                                      "0 Failed: /v/a.mp4 to /out/a.mp4: recorded last error",
                                                      "1 Converting", "1 Done: /out/b.mp4", "2 Converting",
                                                      "2 Skipped: /v/c.mp4: less than one second is selected."}));
}

// Every failure names its file, whether the engine's text does or not; a text that
// names the file already is left as it is.
TEST(BatchRun, EveryFailureNamesItsFile) {
    struct Case {
        const char* name;
        std::string last_error;
        int open_output_result;
        const char* output_name;  // the row's output name
        QString reason;
    };
    const Case cases[] = {
        {"a full disk", "Error writing output file: No space left on device\n", 1, "a",
         "/v/a.mp4 to /out/a.mp4: Error writing output file: No space left on device"},
        {"a picture that cannot be made", "Cannot allocate temp picture, check pix fmt\n", 1, "a",
         "/v/a.mp4 to /out/a.mp4: Cannot allocate temp picture, check pix fmt"},
        {"a text that names the source", "/v/a.mp4: Invalid data found when processing input\n", 1, "a",
         "/v/a.mp4: Invalid data found when processing input"},
        {"an output that cannot be opened", "Could not open '%out/a.mp4'\n", 0, "a", "Could not open '/out/a.mp4'"},
        {"an output name that is refused", "", 1, "a/b", "/v/a.mp4: " + clipvane_string(strings::kFileNameError)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place place;
        RecordingEngineCalls engine;
        engine.last_error_text = QString::fromStdString(c.last_error).replace("%out", place.out()).toStdString();
        engine.open_output_result = c.open_output_result;
        Sides sides;
        sides.run_results = {1};
        JobSource source = row("/v/a.mp4", 0, 2 * kSecond, 2 * kSecond);
        source.output_name = QString::fromLatin1(c.output_name);
        const BatchOutcome outcome = run_batch(sides, engine, place, settings(place, false), {source});
        EXPECT_EQ(place.plain(sides.summed_up()), QStringList{"Failed: " + c.reason});
        EXPECT_FALSE(place.plain(sides.events).contains("message: " + clipvane_string(strings::kFileNameError)))
            << "a refused name is summed up with the other failures, not shown in a box of its own";
        EXPECT_FALSE(outcome.all_succeeded);
    }
}

// "Do the same for the other files": one answer for the rest of the batch; without it
// every existing output is asked about.
TEST(BatchRun, AnAnswerForTheOtherFilesIsNotAskedAgain) {
    using Answer = JobQuestions::ExistingOutputAnswer;
    using Choice = JobQuestions::ExistingOutput;
    struct Case {
        const char* name;
        Answer first;
        int questions;
        int overwrites;
        int renamed;
    };
    const Case cases[] = {
        {"overwrite all", {Choice::Overwrite, true}, 1, 3, 0},
        {"keep all", {Choice::UseProposed, true}, 1, 0, 3},
        {"keep this one, ask again", {Choice::UseProposed, false}, 3, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place place;
        ASSERT_TRUE(QDir().mkpath(place.out()));
        for (const char* name : {"a.mp4", "b.mp4", "c.mp4"}) {
            QFile existing(place.out() + "/" + name);
            ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        }
        RecordingEngineCalls engine;
        Sides sides;
        sides.existing_answers = {c.first};
        const BatchOutcome outcome =
            run_batch(sides, engine, place, settings(place, false),
                      {row("/v/a.mp4", 0, 2 * kSecond, 2 * kSecond), row("/v/b.mp4", 0, 2 * kSecond, 2 * kSecond),
                       row("/v/c.mp4", 0, 2 * kSecond, 2 * kSecond)});
        EXPECT_EQ(sides.existing_questions, c.questions);
        EXPECT_EQ(engine.calls_starting_with("set_output_overwrite(1)").size(), c.overwrites);
        EXPECT_EQ(outcome.summary.renamed_count(), c.renamed);
        EXPECT_TRUE(outcome.all_succeeded);
        if (c.renamed > 0) {
            EXPECT_TRUE(sides.summary.Text().contains(
                clipvane_string(strings::kRenamedEntry).arg(place.out() + "/b.mp4", QStringLiteral("b_0.mp4"))));
        }
    }
}

// A folder that cannot take the outputs is found by trying: a missing one is made with
// its parents; a file where a folder should be is refused with the system's reason.
TEST(OutputFolder, MissingIsMadeAndAFileInTheWayIsRefused) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QFile file(root.filePath("file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(QDir().mkdir(root.filePath("there")));
    struct Case {
        const char* name;
        QString folder;
        bool usable;
        bool created;
        int reason_errno;  // the reason is the system's text for this
    };
    const Case cases[] = {
        {"there already", root.filePath("there"), true, false, 0},
        {"missing with its parents", root.filePath("new/deeper/out"), true, true, 0},
        {"under a file", root.filePath("file/out"), false, false, ENOTDIR},
        {"a file", root.filePath("file"), false, false, ENOTDIR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OutputFolderCheck check = PrepareOutputFolder(c.folder);
        EXPECT_EQ(check.usable, c.usable);
        EXPECT_EQ(check.created, c.created);
        EXPECT_EQ(check.reason, c.reason_errno ? QString::fromLocal8Bit(std::strerror(c.reason_errno)) : QString());
        if (c.usable) {
            EXPECT_TRUE(QFileInfo(c.folder).isDir());
            EXPECT_EQ(QDir(c.folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 0)
                << "the trial file is gone";
        }
    }
}

// A folder the user may not write to: permissions stop anyone but root, and an
// immutable folder stops root too where the file system lets root make one.
TEST(OutputFolder, AFolderThatCannotBeWrittenToIsRefusedWithTheSystemsReason) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString locked = root.filePath("locked");
    ASSERT_TRUE(QDir().mkdir(locked));
    bool locked_made = false;
    int locked_errno = EACCES;
    if (geteuid() != 0) {
        locked_made = QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    } else {
        locked_made = QProcess::execute("chattr", {"+i", locked}) == 0;
        locked_errno = EPERM;
    }
    if (!locked_made) GTEST_SKIP() << "no folder here can be made unwritable for this user";
    const OutputFolderCheck check = PrepareOutputFolder(locked);
    if (geteuid() != 0)
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    else
        QProcess::execute("chattr", {"-i", locked});
    EXPECT_FALSE(check.usable);
    EXPECT_EQ(check.reason, QString::fromLocal8Bit(std::strerror(locked_errno)));
}

// The batch refuses such a folder once, before any job, instead of failing each file.
TEST(BatchRun, AnUnwritableOutputFolderIsRefusedOnceBeforeAnyJob) {
    Place place;
    QFile file(place.out());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    RecordingEngineCalls engine;
    Sides sides;
    OutputSettings s = settings(place, false);
    s.output_folder = place.out() + "/clips";
    const BatchOutcome outcome =
        run_batch(sides, engine, place, s,
                  {row("/v/a.mp4", 0, 2 * kSecond, 2 * kSecond), row("/v/b.mp4", 0, 2 * kSecond, 2 * kSecond)});
    EXPECT_EQ(
        place.plain(sides.events),
        QStringList{"message: " + output_folder_refusal("/out/clips", QString::fromLocal8Bit(std::strerror(ENOTDIR)))});
    EXPECT_TRUE(outcome.folder_refused);
    EXPECT_FALSE(outcome.all_succeeded);
    EXPECT_TRUE(engine.calls.isEmpty());
    EXPECT_TRUE(sides.states.isEmpty()) << "the rows are left as they were";

    // A missing folder is made, and the summary says so.
    Place fresh;
    Sides made;
    RecordingEngineCalls engine2;
    OutputSettings deep = settings(fresh, false);
    deep.output_folder = fresh.out() + "/2024/clips";
    EXPECT_TRUE(run_batch(made, engine2, fresh, deep, {row("/v/a.mp4", 0, 2 * kSecond, 2 * kSecond)}).all_succeeded);
    EXPECT_TRUE(QFileInfo(deep.output_folder).isDir());
    EXPECT_TRUE(made.summary.Text().contains(clipvane_string(strings::kOutputFolderCreated).arg(deep.output_folder)));
}

// The summary's text: the headline, each count, and under it each file with its reason;
// a long list is cut with a count of the rest.
TEST(BatchSummary, TextCountsAndNamesEveryFile) {
    BatchSummary summary;
    summary.entries = {
        {{"/v/a.mp4"}, "/out/a.mp4", QString(), SourceState::Converted, QString()},
        {{"/v/b.mp4"}, "/out/b_0.mp4", "/out/b.mp4", SourceState::Converted, QString()},
        {{"/v/c.mp4"}, "/out/c.mp4", QString(), SourceState::Failed, "/v/c.mp4 to /out/c.mp4: disk full"},
        {{"/v/d.mp4"}, QString(), QString(), SourceState::Failed, "/v/d.mp4: no decoder"},
        {{"/v/e.mp4"}, QString(), QString(), SourceState::Skipped, "/v/e.mp4: less than one second is selected."},
    };
    EXPECT_EQ(summary.Text(),
              clipvane_string(strings::kNotEverythingConverted) +
                  "\n\nConverted: 2\nFailed: 2\n    /v/c.mp4 to /out/c.mp4: disk full\n    /v/d.mp4: no decoder\n"
                  "Renamed because the name existed: 1\n    /out/b.mp4 -> b_0.mp4\n"
                  "Skipped: 1\n    /v/e.mp4: less than one second is selected.");
    EXPECT_TRUE(summary.Text(1).contains("Failed: 2\n    /v/c.mp4 to /out/c.mp4: disk full\n    ... and 1 more\n"));
    EXPECT_FALSE(summary.all_converted());

    BatchSummary good;
    good.entries = {{{"/v/a.mp4", "/v/b.mp4"}, "/out/joined.mp4", QString(), SourceState::Converted, QString()}};
    EXPECT_TRUE(good.all_converted());
    EXPECT_EQ(good.Text(), clipvane_string(strings::kFinishedSuccessfully) + "\n\nConverted: 2");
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
