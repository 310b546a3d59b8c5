#include "batch_run.h"

#include <QElapsedTimer>
#include <QFile>

#include "app_settings.h"
#include "engine_job_builder.h"
#include "frame_rate_choice.h"
#include "output_combination.h"
#include "string_table.h"

BatchRun::BatchRun(EngineCalls& engine, JobQuestions& questions, BatchProgress& progress, AfterConversion& after)
    : engine_(engine), questions_(questions), progress_(progress), after_(after) {}

BatchOutcome BatchRun::RunBatch(const OutputSettings& settings, const std::vector<JobSource>& sources,
                                const QStringList& unqueued_paths) {
    BatchOutcome outcome;
    // A format and codec the output cannot hold would fail each job at its header.
    if (const int problem = output_combination_problem(settings); problem != 0) {
        questions_.show_message(clipvane_string(problem), JobQuestions::Icon::Warning);
        outcome.settings_refused = true;
        return outcome;
    }
    any_failure_ = !unqueued_paths.isEmpty();
    const std::vector<JobSource> convertible = sources_with_output(settings, sources);
    shutdown_requested_ = false;
    open_folder_requested_ = false;
    // The probe is not closed here: registering a job's first input closes it, or takes
    // it over when it holds that source, whose streams are then not looked for again.

    // Every file of the run, queued or not and registered or not: a source that failed
    // to register is still the user's file.
    QStringList protected_paths = unqueued_paths;
    for (const JobSource& source : sources) protected_paths << source.source_path;
    place_ = BatchPlace{};
    place_.job_count = settings.join_into_one ? 1 : static_cast<int>(convertible.size());
    for (const JobSource& source : convertible) place_.batch_seconds += static_cast<double>(selected_seconds(source));
    place_.job_number = 0;
    if (settings.join_into_one) {
        if (!convertible.empty()) run_job(settings, convertible, protected_paths, outcome);
    } else {
        for (const JobSource& source : convertible) {
            if (!run_job(settings, {source}, protected_paths, outcome)) break;
        }
    }

    // A batch in which something was left out or failed is no success: no message
    // that says so, and nothing that would hide it (power-off) or suggest it.
    if (outcome.run_status != 0 || outcome.user_cancelled || any_failure_) return outcome;
    outcome.all_succeeded = true;
    if (shutdown_requested_) after_.ShutdownComputer();
    questions_.show_message(clipvane_string(strings::kFinishedSuccessfully), JobQuestions::Icon::Information);
    if (open_folder_requested_) {
        QString folder = settings.output_folder;
        if (settings.join_into_one) {
            app_settings::Store store;
            folder = store->value(QLatin1String(app_settings::kBatchConvertFolder), folder).toString();
        }
        after_.OpenFolder(folder);
    }
    return outcome;
}

std::vector<JobSource> BatchRun::sources_with_output(const OutputSettings& settings,
                                                     const std::vector<JobSource>& sources) {
    if (settings.audio_only()) return sources;
    // A source without video (music, a soundtrack alone) can make no video output. Said
    // once for all of them, before any job runs; the others are still converted.
    std::vector<JobSource> convertible;
    QStringList without_video;
    for (const JobSource& source : sources) {
        if (source.video_stream < 0)
            without_video << source.source_path;
        else
            convertible.push_back(source);
    }
    if (!without_video.isEmpty()) {
        questions_.show_message(clipvane_string(strings::kMusicSourceNeedsMusicFormat) + QLatin1Char('\n') +
                                    without_video.join(QLatin1Char('\n')),
                                JobQuestions::Icon::Warning);
        any_failure_ = true;
    }
    return convertible;
}

void BatchRun::begin_place(const std::vector<JobSource>& job_sources) {
    place_.seconds_before += place_.job_seconds;
    place_.job_seconds = 0.0;
    for (const JobSource& source : job_sources) place_.job_seconds += static_cast<double>(selected_seconds(source));
    ++place_.job_number;
}

bool BatchRun::run_job(const OutputSettings& settings, const std::vector<JobSource>& job_sources,
                       const QStringList& protected_paths, BatchOutcome& outcome) {
    begin_place(job_sources);
    const RegisteredJob job = register_job_inputs(engine_, job_sources, settings.audio_only());
    for (const InputFailure& failure : job.failures) {
        const QString& path = job_sources[static_cast<std::size_t>(failure.source_index)].source_path;
        show_error(failure.error, clipvane_string(strings::kCannotOpenSource) + QLatin1Char('\n') + path);
        any_failure_ = true;
    }
    if (job.job_seconds == 0) {
        // Whatever this pass registered must not carry over into the next job.
        engine_.reset();
        if (job.input_count > 0) {
            // Nothing is written for these sources: the batch did not do what was asked.
            QStringList paths;
            for (const JobSource& source : job_sources) paths << source.source_path;
            show_error(QStringLiteral("Nothing was converted from %1: less than one second is selected.")
                           .arg(paths.join(QStringLiteral(", "))));
            any_failure_ = true;
        }
        return true;
    }

    const QString output_name = settings.join_into_one ? QString() : job_sources.front().output_name;
    QString first_source_path;
    for (std::size_t i = 0; i < job_sources.size() && first_source_path.isEmpty(); ++i) {
        bool failed = false;
        for (const InputFailure& failure : job.failures) failed = failed || failure.source_index == static_cast<int>(i);
        if (!failed) first_source_path = job_sources[i].source_path;
    }
    OutputSettings job_settings = with_source_tags(settings, engine_, first_source_path);
    // "Source" becomes the first source's playable rate before anything reckons with it.
    job_settings.frame_rate = job_frame_rate(settings.frame_rate, job_sources.front().frame_rate);
    EngineJobBuilder builder(engine_, questions_);
    if (!builder.ConfigureEngineJob(job_settings, output_name, job.scripted_source, protected_paths)) {
        if (builder.user_cancelled()) {
            outcome.user_cancelled = true;
        } else {
            if (!builder.message_shown()) show_error(QString::fromUtf8(engine_.last_error()));
            any_failure_ = true;
        }
        engine_.reset();
        return true;
    }

    engine_.set_cpu_usage(settings.cpu_usage);
    progress_.place = place_;
    QElapsedTimer running;
    running.start();
    const BatchProgress::JobOutcome result =
        progress_.RunJob(job_total(job.job_seconds, job_settings), builder.output_path(), settings.audio_only());
    place_.elapsed_before_s += static_cast<double>(running.elapsed()) / 1000.0;
    ++outcome.jobs_run;
    shutdown_requested_ = result.shutdown_after;
    open_folder_requested_ = result.open_folder_after;
    if (result.run_result == 3) {
        questions_.show_message(clipvane_string(strings::kCancelledByUser), JobQuestions::Icon::Warning);
        outcome.run_status = 3;
        return false;
    }
    if (result.run_result != 0) {
        show_error(QString::fromUtf8(engine_.last_error()));
        outcome.run_status = result.run_result;
        // A failed run's file was never given its name; the engine has removed it. What
        // stands at the name is someone else's (a file the user agreed to replace stays
        // until a finished one replaces it).
    }
    return true;
}

void BatchRun::show_error(const QString& engine_error, const QString& fallback) {
    // The engine's text is shown as it is; only when it has none is the user told
    // something of our own rather than nothing.
    const QString text = engine_error.trimmed().isEmpty() && !fallback.isEmpty() ? fallback : engine_error;
    questions_.show_message(text, JobQuestions::Icon::Warning);
}
