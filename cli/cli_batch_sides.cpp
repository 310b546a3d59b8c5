#include "cli_batch_sides.h"

#include "cli_questions.h"
#include "job_runner.h"

BatchProgress::JobOutcome CliBatchProgress::RunJob(uint64_t job_total, const QString& output_path, bool audio_only) {
    print_output(QStringLiteral("Creating video: %1").arg(output_path));
    JobOutcome outcome;
    outcome.run_result = run_engine_job(job_total, audio_only, display_);
    return outcome;
}

void CliRowStates::SourceStateChanged(int, SourceState state, const QString& reason) {
    if (state == SourceState::Failed || state == SourceState::Skipped) print_error(reason);
}
