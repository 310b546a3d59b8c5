/*
 * Carries a batch run's job and source events to the progress display, printing what a person
 * should read on the way and leaving the conversion to run_engine_job.
 */
#include "cli_batch_sides.h"

#include "cli_output.h"
#include "cli_questions.h"
#include "job_runner.h"

BatchProgress::JobOutcome CliBatchProgress::RunJob(uint64_t job_total, const QString& output_path, bool audio_only) {
    print_note(QStringLiteral("Creating video: %1").arg(output_path));
    display_.begin(output_path, place);
    JobOutcome outcome;
    outcome.run_result = run_engine_job(job_total, audio_only, display_, place);
    return outcome;
}

void CliRowStates::SourceStateChanged(int source_index, SourceState state, const QString& reason) {
    if (state == SourceState::Failed || state == SourceState::Skipped) print_error(reason);
    if (state == SourceState::Converting) display_.sources_waiting();
    // The error above is printed whatever the index; only an index inside sources_ reaches the
    // display.
    if (source_index >= 0 && static_cast<std::size_t>(source_index) < sources_.size())
        display_.source_ended(sources_[static_cast<std::size_t>(source_index)].source_path, state, reason);
}
