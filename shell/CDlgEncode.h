// "Converting in progress...": runs one configured conversion job. The engine works
// on a worker thread the dialog owns; its progress lines become the statistics, the
// percentage bar and the preview; the CPU-usage slider acts on the running job; Cancel
// (or Esc) asks before it stops the job. The dialog closes itself when the run ends
// and in no other way. When the job is one of several files, a second bar shows the
// file's number and the whole batch's percentage and time left, and both titles (the
// dialog's and the main window's) carry the batch's percentage and the file's number.
//
// Side by side (several jobs of the batch at once) the dialog stays open over the
// batch: it runs every job it is given on that job's engine instance, shows one line
// per running job (file name, percentage, speed) under the batch's bar and time left,
// and the statistics and preview of the oldest running job. Cancel stops them all; the
// CPU-usage slider holds every job (and so the batch) to its share.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine.h"
#include "progress_view.h"

class QCheckBox;
class QLabel;
class QSlider;
class CDibStatic;
class CTxtProgressCtrl;
class QtEngineRunner;

class CDlgEncode : public QDialog {
    Q_OBJECT
public:
    // Control ids (each control's objectName is its number).
    enum ControlId : int {
        kOutputText = 1001,
        kCpuUsage = 1005,
        kPreviewPicture = 1015,
        kProgressBar = 1019,
        kElapsed = 1020,
        kRemaining = 1021,
        kFrame = 1022,
        kSpeed = 1023,
        kShutdownCheck = 1024,
        kOpenFolderCheck = 1025,
        kSize = 1026,
        kBitrate = 1027,
        kPreviewCheck = 1028,
        kFileNumber = 1029,
        kBatchProgressBar = 1030,
        kBatchRemaining = 1031,
        kJobLines = 1032,
        // Side by side, the line of lane k: kJobName + 3k, kJobProgress + 3k, kJobSpeed + 3k.
        kJobName = 1100,
        kJobProgress = 1101,
        kJobSpeed = 1102,
        kCancelButton = 2,
    };
    static constexpr int kPreviewWidth = 224;
    static constexpr int kPreviewHeight = 168;

    explicit CDlgEncode(QWidget* parent = nullptr);
    ~CDlgEncode() override;

    // Set before exec().
    uint64_t job_total = 0;  // frames, or seconds for audio-only jobs
    QString output_text;
    bool audio_only = false;
    BatchPlace place;  // the job's place in its batch (one file of one by default)

    // Read after exec().
    bool shutdown_after = false;
    bool open_folder_after = false;
    int run_result = 1;  // 0 converted, 1 failed, 3 stopped by the user

    // Reads the settings, starts the run and returns once it has ended. When no
    // worker can be started, message 102 is shown and the result is 1 at once.
    int exec() override;

    // Whether the user confirms a stop; the message box with string 101 unless replaced
    // (tests answer it themselves).
    std::function<bool(QWidget* parent)> confirm_cancel;

    // One progress line into the statistics, the bar and the preview.
    void ShowProgressLine(const QString& line);

    // Side by side. BeginSideBySide reads the settings and shows the dialog (modal,
    // without a run); StartJob runs the job configured on the engine instance bound on
    // the calling thread (false when no worker could start: message 102, the job
    // dropped); WaitForJobEnd serves the dialog until a job has ended and gives its
    // lane and run result; EndSideBySide keeps the check boxes' states and hides it.
    void BeginSideBySide(int lanes, int job_count);
    bool StartJob(int lane, uint64_t job_total, const QString& output_path, bool audio_only,
                  const BatchPlace& job_place);
    std::pair<int, int> WaitForJobEnd();
    void StopJobs();
    bool stop_requested() const { return stop_requested_; }
    void EndSideBySide();
    // A lane's progress line, as its run hands it over.
    void ShowLaneProgressLine(int lane, const QString& line);
    // Side by side: the jobs whose line is shown.
    int shown_job_lines() const;
    bool placeholder_shown() const { return placeholder_shown_; }
    QWidget* Control(int id) const;
    // The picture shown while no live preview is.
    static QImage PlaceholderPicture();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnInitDialog();
    void OnProgressLine();
    void OnCancelRequest();
    void OnCpuUsageChanged(int percent);
    void OnRunFinished();
    void ShowPlaceholder();
    void ShowBatchPlace();
    void ShowPercentInTitles();
    void ElideOutputText();
    struct Lane;
    void OnLaneProgressLine(int lane);
    void OnLaneEnded(int lane);
    Lane* OldestLane();
    void ShowOldestLane();
    void ReadSettings();
    void KeepSettings();

    std::vector<unsigned char> preview_buffer_;
    PreviewImage preview_;
    ProgressView view_{0, false};
    bool view_started_ = false;  // the view is made for the job of the first line
    QtEngineRunner* runner_ = nullptr;
    bool placeholder_shown_ = true;
    bool running_ = false;
    bool finished_ = false;
    QString shown_prefix_;
    QString dialog_title_;
    QString main_title_;

    QCheckBox* preview_check_;
    CDibStatic* picture_;
    QLabel* elapsed_;
    QLabel* remaining_;
    QLabel* frame_;
    QLabel* speed_;
    QLabel* size_;
    QLabel* bitrate_;
    QCheckBox* shutdown_check_;
    QCheckBox* open_folder_check_;
    QSlider* cpu_usage_;
    QLabel* output_label_;
    CTxtProgressCtrl* progress_;
    QWidget* batch_row_;
    QLabel* file_number_;
    CTxtProgressCtrl* batch_progress_;
    QLabel* batch_remaining_;
    QDialog* cancel_question_ = nullptr;

    // Side by side.
    bool side_by_side_ = false;
    bool stop_requested_ = false;
    bool cpu_moved_ = false;  // the slider was moved while the batch ran
    std::vector<std::unique_ptr<Lane>> lanes_;
    std::vector<std::pair<int, int>> ended_;  // lanes whose run ended, with the result
    uint64_t started_jobs_ = 0;
    BatchTotal total_;
    QElapsedTimer batch_clock_;
    QWidget* job_lines_;
    class QEventLoop* wait_loop_ = nullptr;
};
