#include "batch_run.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

#include "app_settings.h"
#include "engine_job_builder.h"
#include "frame_rate_choice.h"
#include "output_combination.h"
#include "output_folder.h"
#include "parallel_job_plan.h"
#include "string_table.h"

namespace {

// The engine's last error without the line break its messages end in.
QString engine_error(EngineCalls& engine) {
    return QString::fromUtf8(engine.last_error()).trimmed();
}

// A failure's text names the file it is about: the engine's own texts often do (an
// input's path, "Could not open '...'"); where one does not ("Error writing output file:
// No space left on device"), the file leads it.
QString about_file(const QString& text, const QString& path) {
    if (text.contains(path)) return text;
    return clipvane_string(strings::kFailureOfFile).arg(path, text);
}

}  // namespace

// The questions as the jobs of one batch meet them. The save dialog goes to the user
// as it is; a message about the job being formed (a file name refused) is that job's
// failure, summed up at the end with the others rather than shown at once; and an
// answer to the existing-file question that holds for the other files is given again
// for them without asking.
class BatchRun::BatchQuestions final : public JobQuestions {
public:
    explicit BatchQuestions(JobQuestions& user) : user_(user) {}

    std::optional<QString> ask_joined_output_path(const SaveRequest& request) override {
        return user_.ask_joined_output_path(request);
    }
    void show_message(const QString& text, Icon) override {
        if (job_message_.isEmpty()) job_message_ = text.trimmed();
    }
    ExistingOutput ask_existing_output(const QString& existing_path, const QString& proposed_path) override {
        if (answer_for_rest_) return *answer_for_rest_;
        const ExistingOutputAnswer answer = user_.ask_existing_output_in_batch(existing_path, proposed_path);
        if (answer.same_for_rest) answer_for_rest_ = answer.choice;
        return answer.choice;
    }

    // The message of the job just formed, if any; the next job starts without one.
    QString take_job_message() { return std::exchange(job_message_, QString()); }

private:
    JobQuestions& user_;
    std::optional<ExistingOutput> answer_for_rest_;
    QString job_message_;
};

BatchRun::BatchRun(EngineCalls& engine, JobQuestions& questions, BatchProgress& progress, AfterConversion& after)
    : engine_(engine), questions_(questions), progress_(progress), after_(after) {}

BatchOutcome BatchRun::RunBatch(const OutputSettings& settings, const std::vector<JobSource>& sources,
                                const std::vector<LeftOutSource>& left_out) {
    BatchOutcome outcome;
    summary_ = BatchSummary();
    // A format and codec the output cannot hold would fail each job at its header.
    if (const int problem = output_combination_problem(settings); problem != 0) {
        questions_.show_message(clipvane_string(problem), JobQuestions::Icon::Warning);
        outcome.settings_refused = true;
        return outcome;
    }
    // A folder the outputs cannot be written to would fail every job at its output:
    // said once, with the system's reason. A joined output's folder is checked when
    // its name has been chosen.
    if (!settings.join_into_one) {
        const OutputFolderCheck folder = PrepareOutputFolder(settings.output_folder);
        if (!folder.usable) {
            questions_.show_message(output_folder_refusal(settings.output_folder, folder.reason),
                                    JobQuestions::Icon::Warning);
            outcome.folder_refused = true;
            return outcome;
        }
        if (folder.created) summary_.created_folder = settings.output_folder;
    }
    shutdown_requested_ = false;
    open_folder_requested_ = false;
    std::vector<int> every_source(sources.size());
    std::iota(every_source.begin(), every_source.end(), 0);
    tell_rows(every_source, SourceState::Waiting);
    for (const LeftOutSource& file : left_out)
        summary_.entries.push_back({{file.path}, QString(), QString(), SourceState::Failed, file.reason});
    const std::vector<int> convertible = sources_with_output(settings, sources);
    // The probe is not closed here: registering a job's first input closes it, or takes
    // it over when it holds that source, whose streams are then not looked for again.

    // Every file of the run, queued or not and registered or not: a source that failed
    // to register is still the user's file.
    QStringList protected_paths;
    for (const LeftOutSource& file : left_out) protected_paths << file.path;
    for (const JobSource& source : sources) protected_paths << source.source_path;
    place_ = BatchPlace{};
    place_.job_count = settings.join_into_one ? 1 : static_cast<int>(convertible.size());
    for (const int index : convertible)
        place_.batch_seconds += static_cast<double>(selected_seconds(sources[static_cast<std::size_t>(index)]));
    place_.job_number = 0;
    BatchQuestions questions(questions_);
    const ParallelJobPlan plan =
        ParallelJobPlan::For(settings, static_cast<int>(convertible.size()), threads_, requested_jobs_);
    // Side by side when the plan asks for it and the progress side can show it (a batch
    // whose instances cannot be made runs one job at a time).
    const auto ran_side_by_side = [&] {
        return plan.jobs > 1 && progress_.CanRunSideBySide() &&
               run_side_by_side(settings, sources, convertible, protected_paths, questions, outcome, plan.jobs,
                                plan.threads_per_job);
    };
    if (settings.join_into_one) {
        if (!convertible.empty()) run_job(settings, sources, convertible, protected_paths, questions, outcome);
    } else if (!ran_side_by_side()) {
        for (std::size_t k = 0; k < convertible.size(); ++k) {
            if (run_job(settings, sources, {convertible[k]}, protected_paths, questions, outcome)) continue;
            // Stopped: the rest of the batch is not converted.
            for (std::size_t rest = k + 1; rest < convertible.size(); ++rest) {
                const int index = convertible[rest];
                record({index}, sources, SourceState::Skipped,
                       clipvane_string(strings::kBatchWasStopped)
                           .arg(sources[static_cast<std::size_t>(index)].source_path));
            }
            break;
        }
    }

    outcome.summary = summary_;
    // A cancelled save dialog is the user's own choice: nothing to tell unless
    // something else happened.
    if (outcome.user_cancelled && summary_.entries.empty()) return outcome;
    // A batch in which something was left out or failed is no success: nothing that
    // would hide it (power-off) or suggest it.
    outcome.all_succeeded = outcome.run_status == 0 && !outcome.user_cancelled && summary_.all_converted();
    if (outcome.all_succeeded && shutdown_requested_) after_.ShutdownComputer();
    questions_.show_summary(summary_);
    if (outcome.all_succeeded && open_folder_requested_) {
        QString folder = settings.output_folder;
        if (settings.join_into_one) {
            app_settings::Store store;
            folder = store->value(QLatin1String(app_settings::kBatchConvertFolder), folder).toString();
        }
        after_.OpenFolder(folder);
    }
    return outcome;
}

std::vector<int> BatchRun::sources_with_output(const OutputSettings& settings, const std::vector<JobSource>& sources) {
    std::vector<int> convertible;
    QStringList source_paths;
    for (const JobSource& source : sources) source_paths << source.source_path;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const int index = static_cast<int>(i);
        // A source without video (music, a soundtrack alone) can make no video output;
        // the others are still converted.
        if (!settings.audio_only() && sources[i].video_stream < 0) {
            record({index}, sources, SourceState::Skipped,
                   clipvane_string(strings::kSourceHasNoVideo).arg(sources[i].source_path));
            continue;
        }
        if (skip_existing_) {
            if (const QString done = existing_finished_output(settings, sources[i], source_paths); !done.isEmpty()) {
                record({index}, sources, SourceState::Skipped,
                       clipvane_string(strings::kOutputAlreadyComplete).arg(sources[i].source_path, done), done);
                summary_.entries.back().output_complete = true;
                continue;
            }
        }
        convertible.push_back(index);
    }
    return convertible;
}

void BatchRun::begin_place(const std::vector<JobSource>& job_sources) {
    place_.seconds_before += place_.job_seconds;
    place_.job_seconds = 0.0;
    for (const JobSource& source : job_sources) place_.job_seconds += static_cast<double>(selected_seconds(source));
    ++place_.job_number;
}

bool BatchRun::run_job(const OutputSettings& settings, const std::vector<JobSource>& sources,
                       const std::vector<int>& job_indexes, const QStringList& protected_paths,
                       BatchQuestions& questions, BatchOutcome& outcome) {
    FormedJob job;
    if (!form_job(settings, sources, job_indexes, protected_paths, questions, outcome, job)) return true;
    engine_.set_cpu_usage(settings.cpu_usage);
    progress_.place = place_;
    QElapsedTimer running;
    running.start();
    const BatchProgress::JobOutcome result = progress_.RunJob(job.total, job.output_path, settings.audio_only());
    place_.elapsed_before_s += static_cast<double>(running.elapsed()) / 1000.0;
    return finish_job(settings, sources, job, result, outcome);
}

bool BatchRun::form_job(const OutputSettings& settings, const std::vector<JobSource>& sources,
                        const std::vector<int>& job_indexes, const QStringList& protected_paths,
                        BatchQuestions& questions, BatchOutcome& outcome, FormedJob& formed) {
    std::vector<JobSource> job_sources;
    for (const int index : job_indexes) job_sources.push_back(sources[static_cast<std::size_t>(index)]);
    begin_place(job_sources);
    tell_rows(job_indexes, SourceState::Converting);

    const RegisteredJob job = register_job_inputs(engine_, job_sources, settings.audio_only(), settings.device_type);
    if (!job.alternate_warning.isEmpty() && !summary_.warnings.contains(job.alternate_warning))
        summary_.warnings << job.alternate_warning;
    std::vector<int> registered;
    QStringList registered_paths;
    for (std::size_t k = 0; k < job_sources.size(); ++k) {
        const QString& path = job_sources[k].source_path;
        const InputFailure* failure = nullptr;
        for (const InputFailure& candidate : job.failures) {
            if (candidate.source_index == static_cast<int>(k)) failure = &candidate;
        }
        if (failure == nullptr) {
            registered.push_back(job_indexes[k]);
            registered_paths << path;
            continue;
        }
        const QString error = failure->error.trimmed();
        record({job_indexes[k]}, sources, SourceState::Failed,
               error.isEmpty() ? clipvane_string(strings::kCannotOpenSource) + QLatin1Char('\n') + path
                               : about_file(error, path));
    }
    if (job.job_seconds == 0) {
        // Whatever this pass registered must not carry over into the next job.
        engine_.reset();
        // Nothing is written for these sources: the batch did not do what was asked.
        for (const int index : registered)
            record(
                {index}, sources, SourceState::Skipped,
                clipvane_string(strings::kLessThanOneSecond).arg(sources[static_cast<std::size_t>(index)].source_path));
        return false;
    }

    const QString output_name = settings.join_into_one ? QString() : job_sources.front().output_name;
    OutputSettings job_settings = with_source_tags(settings, engine_, registered_paths.value(0));
    // "Source" becomes the first source's playable rate before anything reckons with it.
    job_settings.frame_rate =
        job_frame_rate(settings.frame_rate, job_sources.front().frame_rate, settings.source_rate_limit_fps);
    EngineJobBuilder builder(engine_, questions);
    builder.set_subtitle_tracks(job.subtitle_languages);
    builder.set_alternate_audio_tracks(job.alternate_audio_languages);
    if (!settings.join_into_one) builder.set_output_subfolder(job_sources.front().output_subfolder);
    if (!builder.ConfigureEngineJob(job_settings, output_name, job.scripted_source, protected_paths)) {
        engine_.reset();
        if (builder.user_cancelled()) {
            outcome.user_cancelled = true;
            tell_rows(registered, SourceState::None);
            return false;
        }
        QString reason = questions.take_job_message();
        if (reason.isEmpty()) reason = engine_error(engine_);
        const QString file =
            !builder.output_path().isEmpty() ? builder.output_path() : registered_paths.join(QStringLiteral(", "));
        record(registered, sources, SourceState::Failed, about_file(reason, file), builder.output_path());
        return false;
    }
    formed.registered = registered;
    formed.registered_paths = registered_paths;
    formed.output_path = builder.output_path();
    formed.renamed_from = builder.renamed_from();
    formed.total = job_total(job.job_seconds, job_settings);
    return true;
}

bool BatchRun::finish_job(const OutputSettings& settings, const std::vector<JobSource>& sources, const FormedJob& job,
                          const BatchProgress::JobOutcome& result, BatchOutcome& outcome) {
    const std::vector<int>& registered = job.registered;
    const QStringList& registered_paths = job.registered_paths;
    ++outcome.jobs_run;
    shutdown_requested_ = result.shutdown_after;
    open_folder_requested_ = result.open_folder_after;
    if (result.run_result == 3) {
        summary_.stopped = true;
        outcome.run_status = 3;
        record(registered, sources, SourceState::Stopped,
               clipvane_string(strings::kStoppedEntry).arg(registered_paths.join(QStringLiteral(", "))),
               job.output_path);
        return false;
    }
    if (result.run_result != 0) {
        QString error = engine_error(engine_);
        if (error.isEmpty()) error = clipvane_string(strings::kConversionFailed);
        // A failure in the middle of a run may be the source's or the output's: the text
        // names both unless it names one of them itself.
        bool named = error.contains(job.output_path);
        for (const QString& path : registered_paths) named = named || error.contains(path);
        QString reason = error;
        if (!named)
            reason = settings.join_into_one ? about_file(error, job.output_path)
                                            : clipvane_string(strings::kFailureOfConversion)
                                                  .arg(registered_paths.value(0), job.output_path, error);
        record(registered, sources, SourceState::Failed, reason, job.output_path);
        outcome.run_status = result.run_result;
        // A failed run's file was never given its name; the engine has removed it. What
        // stands at the name is someone else's (a file the user agreed to replace stays
        // until a finished one replaces it).
        return true;
    }
    record(registered, sources, SourceState::Converted, QString(), job.output_path, job.renamed_from);
    return true;
}

bool BatchRun::run_side_by_side(const OutputSettings& settings, const std::vector<JobSource>& sources,
                                const std::vector<int>& convertible, const QStringList& protected_paths,
                                BatchQuestions& questions, BatchOutcome& outcome, int jobs, int threads_per_job) {
    struct Lane {
        EngineInstance* instance = nullptr;
        bool busy = false;
        std::size_t job = 0;  // its place in convertible
        FormedJob formed;
    };
    std::vector<Lane> lanes(static_cast<std::size_t>(jobs));
    for (Lane& lane : lanes) {
        lane.instance = engine_.create_instance();
        if (lane.instance != nullptr) continue;
        for (Lane& made : lanes)
            if (made.instance != nullptr) engine_.destroy_instance(made.instance);
        return false;
    }
    // The jobs open their sources on their own instances: the probe's hold on the last
    // inspected source is not needed.
    engine_.probe_close();
    // Each job's summary entries wait for those before it.
    std::vector<std::vector<BatchSummary::Entry>> entries(convertible.size());
    progress_.BeginSideBySide(jobs);
    std::size_t next = 0;
    int running = 0;
    bool stopped = false;
    for (;;) {
        // Jobs are formed one after another here, so their questions come one at a time;
        // only their runs overlap.
        while (!stopped && next < convertible.size() && running < jobs) {
            if (progress_.StopRequested()) {
                stopped = true;
                break;
            }
            const auto free_lane = std::find_if(lanes.begin(), lanes.end(), [](const Lane& l) { return !l.busy; });
            Lane& lane = *free_lane;
            const int lane_number = static_cast<int>(free_lane - lanes.begin());
            engine_.use_instance(lane.instance);
            engine_.set_threads(threads_per_job);
            entry_sink_ = &entries[next];
            FormedJob formed;
            if (form_job(settings, sources, {convertible[next]}, protected_paths, questions, outcome, formed)) {
                // Every job at the same share: together they take that share of the processors.
                engine_.set_cpu_usage(settings.cpu_usage);
                progress_.place = place_;
                if (progress_.StartJob(lane_number, formed.total, formed.output_path, settings.audio_only(),
                                       formed.registered_paths)) {
                    lane.busy = true;
                    lane.job = next;
                    lane.formed = formed;
                    ++running;
                } else {
                    engine_.reset();
                    finish_job(settings, sources, formed, BatchProgress::JobOutcome{}, outcome);
                }
            }
            entry_sink_ = nullptr;
            ++next;
        }
        engine_.use_instance(nullptr);
        if (running == 0) break;
        const auto [lane_number, result] = progress_.WaitForJobEnd();
        if (lane_number < 0 || lane_number >= jobs || !lanes[static_cast<std::size_t>(lane_number)].busy) break;
        Lane& lane = lanes[static_cast<std::size_t>(lane_number)];
        lane.busy = false;
        --running;
        engine_.use_instance(lane.instance);
        entry_sink_ = &entries[lane.job];
        if (!finish_job(settings, sources, lane.formed, result, outcome) && !stopped) {
            stopped = true;
            progress_.StopJobs();
        }
        entry_sink_ = nullptr;
        engine_.use_instance(nullptr);
    }
    progress_.EndSideBySide();
    // Stopped: the rest of the batch is not converted.
    for (std::size_t rest = next; rest < convertible.size(); ++rest) {
        const int index = convertible[rest];
        entry_sink_ = &entries[rest];
        record({index}, sources, SourceState::Skipped,
               clipvane_string(strings::kBatchWasStopped).arg(sources[static_cast<std::size_t>(index)].source_path));
    }
    entry_sink_ = nullptr;
    for (const std::vector<BatchSummary::Entry>& job_entries : entries)
        summary_.entries.insert(summary_.entries.end(), job_entries.begin(), job_entries.end());
    for (const Lane& lane : lanes) engine_.destroy_instance(lane.instance);
    return true;
}

void BatchRun::record(const std::vector<int>& indexes, const std::vector<JobSource>& sources, SourceState state,
                      const QString& reason, const QString& output_path, const QString& renamed_from) {
    if (indexes.empty()) return;
    BatchSummary::Entry entry;
    for (const int index : indexes) entry.sources << sources[static_cast<std::size_t>(index)].source_path;
    entry.output_path = output_path;
    entry.renamed_from = renamed_from;
    entry.state = state;
    entry.reason = reason;
    (entry_sink_ != nullptr ? *entry_sink_ : summary_.entries).push_back(entry);
    // A converted row tells where its output went, and when under another name, why.
    QString row_text = reason;
    if (state == SourceState::Converted)
        row_text = renamed_from.isEmpty()
                       ? output_path
                       : clipvane_string(strings::kRenamedRowNote).arg(output_path, QFileInfo(renamed_from).fileName());
    tell_rows(indexes, state, row_text);
}

void BatchRun::tell_rows(const std::vector<int>& indexes, SourceState state, const QString& reason) {
    if (rows_ == nullptr) return;
    for (const int index : indexes) rows_->SourceStateChanged(index, state, reason);
}
