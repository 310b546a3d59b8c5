#include "batch_driver.h"

#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "cli_questions.h"
#include "engine.h"
#include "engine_calls.h"
#include "engine_job_builder.h"
#include "job_forming.h"
#include "job_runner.h"
#include "progress_display.h"
#include "stop_request.h"
#include "string_table.h"

namespace {

// Opens a source with the probe context (the DirectShow path when the built-in
// decoders cannot open it) and reads what its job needs. Nothing when it cannot be
// read; the probe stays open for the caller to close.
std::optional<JobSource> inspect_source(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || !source_path_fits(path))
        return std::nullopt;
    const QByteArray utf8 = path.toUtf8();

    JobSource source;
    source.source_path = path;
    source.output_name = default_output_name(path);
    engine_probe_close();
    if (!engine_probe_open(utf8.constData(), 0)) {
        if (!engine_probe_open(utf8.constData(), 1))
            return std::nullopt;
        source.use_directshow = true;
    }
    const auto media = std::make_unique<MediaInfo>();
    if (!engine_probe_info_estimate(media.get()))
        return std::nullopt;

    // The last video stream (the one a source panel describes) and the first audio stream.
    const int stream_count = std::clamp(media->stream_count, 0, static_cast<int>(kMediaInfoMaxStreams));
    for (int i = 0; i < stream_count; ++i) {
        if (media->streams[i].media_type == kMediaVideo)
            source.video_stream = i;
        else if (media->streams[i].media_type == kMediaAudio && source.audio_stream < 0)
            source.audio_stream = i;
    }
    source.duration_us = media->duration > 0 ? media->duration : 0;
    source.trim_end_us = source.duration_us;
    return source;
}

void apply_trim(const CliOptions& options, JobSource& source) {
    if (options.start_us)
        source.trim_start_us = std::min(*options.start_us, source.duration_us);
    if (options.end_us)
        source.trim_end_us = std::min(*options.end_us, source.duration_us);
}

class BatchRun {
public:
    explicit BatchRun(const CliOptions& options)
        : options_(options), questions_(options), builder_(engine_, questions_),
          display_(stderr) {}

    int run() {
        std::vector<JobSource> sources;
        for (const QString& path : options_.sources) {
            if (stop_requested())
                return stopped();
            std::optional<JobSource> source = inspect_source(path);
            if (!source) {
                print_error(clipvane_string(strings::kCannotOpenSource) + QLatin1Char('\n') + path);
                any_failed_ = true;
                continue;
            }
            apply_trim(options_, *source);
            sources.push_back(*source);
        }
        engine_.probe_close();

        if (options_.settings.join_into_one) {
            if (!sources.empty() && !run_job(sources))
                return stopped();
        } else {
            for (const JobSource& source : sources) {
                if (!run_job({source}))
                    return stopped();
            }
        }
        if (any_failed_)
            return kExitSomeFailed;
        if (!builder_.user_cancelled())
            questions_.show_message(clipvane_string(strings::kFinishedSuccessfully), JobQuestions::Icon::Information);
        return kExitConverted;
    }

private:
    // Forms and runs one job; false when the user stopped the batch.
    bool run_job(const std::vector<JobSource>& job_sources) {
        if (stop_requested())
            return false;
        const OutputSettings& settings = options_.settings;
        const RegisteredJob job = register_job_inputs(engine_, job_sources, settings.audio_only());
        for (const InputFailure& failure : job.failures) {
            print_error(failure.error.trimmed().isEmpty()
                            ? clipvane_string(strings::kCannotOpenSource) + QLatin1Char('\n') +
                                  job_sources[static_cast<std::size_t>(failure.source_index)].source_path
                            : failure.error.trimmed());
            any_failed_ = true;
        }
        if (job.job_seconds == 0) {
            // A pass that ends without a run must not leave its inputs to the next job.
            engine_.reset();
            if (job.input_count > 0)
                print_error(QStringLiteral("Skipped, less than one second selected: %1")
                                .arg(job_sources.size() == 1 ? job_sources.front().source_path
                                                             : options_.join_output));
            return true;
        }

        const QString output_name = settings.join_into_one ? QString() : job_sources.front().output_name;
        if (!builder_.ConfigureEngineJob(settings, output_name, job.scripted_source, options_.sources)) {
            if (!builder_.user_cancelled()) {
                if (!builder_.message_shown())
                    print_error(QString::fromUtf8(engine_.last_error()).trimmed());
                any_failed_ = true;
            }
            engine_.reset();
            return true;
        }

        print_output(QStringLiteral("Creating video: %1").arg(builder_.output_path()));
        const int result = run_engine_job(job_total(job.job_seconds, settings), settings.audio_only(),
                                          settings.cpu_usage, display_);
        if (result == 3)
            return false;
        if (result != 0) {
            print_error(QString::fromUtf8(engine_.last_error()).trimmed());
            any_failed_ = true;
        }
        return true;
    }

    int stopped() {
        engine_.probe_close();
        print_error(clipvane_string(strings::kCancelledByUser));
        return kExitStopped;
    }

    const CliOptions& options_;
    LiveEngineCalls engine_;
    CliQuestions questions_;
    EngineJobBuilder builder_;
    ProgressDisplay display_;
    bool any_failed_ = false;
};

} // namespace

int run_convert(const CliOptions& options) {
    engine_set_threads(options.threads);
    BatchRun batch(options);
    return batch.run();
}
