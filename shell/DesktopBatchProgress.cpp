#include "DesktopBatchProgress.h"

#include <QDir>

#include "CDlgEncode.h"

DesktopBatchProgress::DesktopBatchProgress(QWidget* parent) : parent_(parent) {}

DesktopBatchProgress::~DesktopBatchProgress() = default;

BatchProgress::JobOutcome DesktopBatchProgress::RunJob(uint64_t job_total, const QString& output_path,
                                                       bool audio_only) {
    CDlgEncode dialog(parent_);
    dialog.job_total = job_total;
    dialog.output_text = QDir::toNativeSeparators(output_path);
    dialog.audio_only = audio_only;
    dialog.place = place;
    dialog.exec();
    JobOutcome outcome;
    outcome.run_result = dialog.run_result;
    outcome.shutdown_after = dialog.shutdown_after;
    outcome.open_folder_after = dialog.open_folder_after;
    return outcome;
}

void DesktopBatchProgress::BeginSideBySide(int lanes) {
    dialog_ = std::make_unique<CDlgEncode>(parent_);
    dialog_->BeginSideBySide(lanes, place.job_count);
}

bool DesktopBatchProgress::StartJob(int lane, uint64_t job_total, const QString& output_path, bool audio_only,
                                    const QStringList&) {
    return dialog_ && dialog_->StartJob(lane, job_total, output_path, audio_only, place);
}

std::pair<int, BatchProgress::JobOutcome> DesktopBatchProgress::WaitForJobEnd() {
    if (!dialog_) return {-1, JobOutcome{}};
    const auto [lane, result] = dialog_->WaitForJobEnd();
    JobOutcome outcome;
    outcome.run_result = result;
    outcome.shutdown_after = dialog_->shutdown_after;
    outcome.open_folder_after = dialog_->open_folder_after;
    return {lane, outcome};
}

bool DesktopBatchProgress::StopRequested() const {
    return dialog_ && dialog_->stop_requested();
}

void DesktopBatchProgress::StopJobs() {
    if (dialog_) dialog_->StopJobs();
}

void DesktopBatchProgress::EndSideBySide() {
    if (dialog_) dialog_->EndSideBySide();
    dialog_.reset();
}
