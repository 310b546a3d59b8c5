#include "DesktopBatchProgress.h"

#include <QDir>

#include "CDlgEncode.h"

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
