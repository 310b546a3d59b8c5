// The "Source" frame-rate choice: which rate a source keeps, and that a job is
// configured (engine, H.264 level, amount of work) with that rate.
#include <gtest/gtest.h>

#include <QJsonObject>
#include <QTemporaryDir>

#include "batch_run.h"
#include "engine.h"
#include "frame_rate_choice.h"
#include "media_fixtures.h"
#include "recording_engine_calls.h"
#include "string_table.h"

namespace {

constexpr int64_t kSecond = 1000000;

TEST(FrameRateChoice, SourceRatesTheDevicePlaysAreKeptOthersDecimated) {
    struct Case {
        double fps;
        const char* expected;
    };
    const Case cases[] = {
        {24000.0 / 1001, "23.976"},
        {23.976, "23.976"},
        {24, "24"},
        {25, "25"},
        {30000.0 / 1001, "29.97"},
        {29.97, "29.97"},
        {30, "30"},
        {50, "25"},
        {60000.0 / 1001, "29.97"},
        {59.94, "29.97"},
        {60, "30"},
        {48, "24"},
        {15, "15"},
        {12, "12"},
        {12.5, "12.5"},
        {120, "30"},
        {100, "25"},
        {35, "30"},
        {31, "30"},
        {0, "29.97"},
        {-25, "29.97"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fps);
        EXPECT_EQ(playable_frame_rate(c.fps), QString::fromLatin1(c.expected));
    }
    // A device limited to 24 gets no rate above it.
    EXPECT_EQ(playable_frame_rate(25, 24), QStringLiteral("24"));
}

TEST(FrameRateChoice, OnlySourceIsResolvedFromTheProbedText) {
    EXPECT_EQ(job_frame_rate(QStringLiteral("Source"), QStringLiteral("25.000 fps")), QStringLiteral("25"));
    EXPECT_EQ(job_frame_rate(QStringLiteral(" source "), QStringLiteral("59.940 fps")), QStringLiteral("29.97"));
    EXPECT_EQ(job_frame_rate(QStringLiteral("Source"), QStringLiteral("23.976 fps")), QStringLiteral("23.976"));
    EXPECT_EQ(job_frame_rate(QStringLiteral("Source"), QString()), QStringLiteral("29.97"));
    EXPECT_EQ(job_frame_rate(QStringLiteral("Source"), QStringLiteral("nan fps")), QStringLiteral("29.97"));
    EXPECT_EQ(job_frame_rate(QStringLiteral("25"), QStringLiteral("59.940 fps")), QStringLiteral("25"));
    EXPECT_FALSE(is_source_frame_rate(QStringLiteral("Sources")));
}

struct Sides final : JobQuestions, BatchProgress, AfterConversion {
    QStringList runs;
    QString joined_path;
    std::optional<QString> ask_joined_output_path(const SaveRequest&) override { return joined_path; }
    void show_message(const QString&, Icon) override {}
    ExistingOutput ask_existing_output(const QString&, const QString&) override { return ExistingOutput::UseProposed; }
    JobOutcome RunJob(uint64_t job_total, const QString&, bool) override {
        runs << QString::number(job_total);
        JobOutcome outcome;
        outcome.run_result = 0;
        return outcome;
    }
    bool ShutdownComputer() override { return true; }
    void OpenFolder(const QString&) override {}
};

JobSource source(const char* path, const char* rate) {
    JobSource s;
    s.source_path = QString::fromUtf8(path);
    s.trim_end_us = s.duration_us = 10 * kSecond;
    s.video_stream = 0;
    s.audio_stream = 1;
    s.output_name = QStringLiteral("clip");
    s.frame_rate = QString::fromLatin1(rate);
    return s;
}

// The NTSC rates the options write as decimals reach the engine as their exact
// fractions; other rates, fractions and names as they are.
TEST(FrameRateChoice, NtscDecimalsReachTheEngineAsTheirFractions) {
    const std::pair<const char*, const char*> cases[] = {
        {"29.97", "30000/1001"},
        {"23.976", "24000/1001"},
        {"59.94", "60000/1001"},
        {"29.970", "30000/1001"},
        {"25", "25"},
        {"30", "30"},
        {"29.9", "29.9"},
        {"30000/1001", "30000/1001"},
        {"ntsc", "ntsc"},
        {"29,97", "29,97"},
    };
    for (const auto& [rate, engine_text] : cases) {
        SCOPED_TRACE(rate);
        EXPECT_EQ(engine_frame_rate_text(QString::fromLatin1(rate)), QString::fromLatin1(engine_text));
    }
}

// Each job takes its own first source's rate; a joined job its first source's.
TEST(FrameRateChoice, EachJobIsConfiguredWithItsFirstSourcesRate) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    OutputSettings settings;
    settings.output_folder = out.path();
    settings.video_codec = QStringLiteral("H264");
    settings.frame_rate = QStringLiteral("Source");
    const std::vector<JobSource> sources = {source("/v/pal.mp4", "25.000 fps"), source("/v/hd.mp4", "59.940 fps"),
                                            source("/v/film.mkv", "23.976 fps")};
    struct Case {
        bool joined;
        QStringList rates;
        QStringList totals;
    };
    const Case cases[] = {
        {false,
         {"set_frame_rate(25)", "set_frame_rate(30000/1001)", "set_frame_rate(24000/1001)"},
         {"250", "299", "239"}},
        {true, {"set_frame_rate(25)"}, {"750"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.joined);
        settings.join_into_one = c.joined;
        RecordingEngineCalls engine;
        Sides sides;
        sides.joined_path = out.filePath(QStringLiteral("j.mp4"));
        BatchRun batch(engine, sides, sides, sides);
        batch.RunBatch(settings, sources);
        EXPECT_EQ(engine.calls_starting_with(QStringLiteral("set_frame_rate(")), c.rates);
        EXPECT_EQ(sides.runs, c.totals);
    }
}

// Runs the configured job on the calling thread, as the progress dialog's worker would.
struct RunningSides final : JobQuestions, BatchProgress, AfterConversion {
    QStringList outputs;
    std::optional<QString> ask_joined_output_path(const SaveRequest&) override { return std::nullopt; }
    void show_message(const QString& text, Icon) override {
        ADD_FAILURE() << text.toStdString();
    }
    void show_summary(const BatchSummary& summary) override {
        if (!summary.all_converted()) ADD_FAILURE() << summary.Text().toStdString();
    }
    ExistingOutput ask_existing_output(const QString&, const QString&) override { return ExistingOutput::UseProposed; }
    JobOutcome RunJob(uint64_t, const QString& output_path, bool) override {
        RunContext context;
        JobOutcome outcome;
        outcome.run_result = engine_run(&context);
        outputs << output_path;
        return outcome;
    }
    bool ShutdownComputer() override { return true; }
    void OpenFolder(const QString&) override {}
};

// The probe's text of the clip's video rate, as the queue reads it.
QString probed_rate(const QString& path) {
    MediaInfo info{};
    EXPECT_EQ(engine_probe_open(path.toUtf8().constData(), 0), 1);
    EXPECT_EQ(engine_probe_info(&info), 1);
    engine_probe_close();
    for (int i = 0; i < info.stream_count; ++i)
        if (info.streams[i].media_type == kMediaVideo) return QString::fromLatin1(info.streams[i].frame_rate);
    return QString();
}

// PAL and film keep every picture once; 59.94 keeps every second one.
TEST(FrameRateChoice, ConversionsKeepOrHalveTheSourcesPictures) {
    struct Case {
        const char* name;
        const char* fps;   // the source's rate
        const char* rate;  // the output's r_frame_rate
        int divisor;
    };
    const Case cases[] = {{"rate_pal", "25", "25/1", 1},
                          {"rate_film", "24000/1001", "24000/1001", 1},
                          {"rate_hd", "60000/1001", "30000/1001", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString clip =
            fixtures::make(QString::fromLatin1(c.name) + ".mp4",
                           {"-f", "lavfi", "-i", QStringLiteral("testsrc2=size=160x120:rate=%1:duration=2").arg(c.fps),
                            "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=2"});
        JobSource job = source(clip.toUtf8().constData(), "");
        job.frame_rate = probed_rate(clip);
        job.output_name = QString::fromLatin1(c.name) + "_out";
        job.trim_end_us = job.duration_us = 2 * kSecond;

        OutputSettings settings;
        settings.output_folder = fixtures::work_dir();
        settings.frame_rate = QStringLiteral("Source");
        LiveEngineCalls engine;
        RunningSides sides;
        BatchRun batch(engine, sides, sides, sides);
        batch.RunBatch(settings, {job});
        ASSERT_EQ(sides.outputs.size(), 1);

        const QJsonObject video = fixtures::stream(fixtures::probe(sides.outputs[0]), QStringLiteral("video"));
        EXPECT_EQ(video[QStringLiteral("r_frame_rate")].toString(), QLatin1String(c.rate));
        const int source_frames = fixtures::count_video_frames(clip);
        if (c.divisor == 1) {
            EXPECT_EQ(fixtures::count_video_frames(sides.outputs[0]), source_frames);
        } else {
            // The constant-rate sync lets the output lag up to 1.1 pictures before it drops
            // one, so the second source picture is still kept: one more than half.
            EXPECT_NEAR(fixtures::count_video_frames(sides.outputs[0]), source_frames / c.divisor, 1);
        }
    }
}

}  // namespace
