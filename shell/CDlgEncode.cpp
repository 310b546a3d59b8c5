#include "CDlgEncode.h"

#include <QCheckBox>
#include <QDir>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "CDibStatic.h"
#include "COperateBitmap.h"
#include "CTxtProgressCtrl.h"
#include "QtEngineRunner.h"
#include "app_settings.h"
#include "string_table.h"
#include "time_text.h"

namespace {

// Only the exact text "True" counts as true.
bool read_flag(QSettings& settings, const char* key, bool fallback) {
    const QVariant value = settings.value(QLatin1String(key));
    if (!value.isValid()) return fallback;
    return value.toString() == QLatin1String("True");
}

QString flag_text(bool on) {
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

QLabel* value_label(int id) {
    auto* label = new QLabel;
    label->setObjectName(QString::number(id));
    label->setMinimumWidth(70);
    return label;
}

}  // namespace

// A job running side by side with others: its engine instance, its run and its line.
struct CDlgEncode::Lane {
    EngineInstance* instance = nullptr;
    QtEngineRunner* runner = nullptr;
    ProgressView view{0, false};
    QString output_path;
    bool audio_only = false;
    bool running = false;
    bool previewed = false;  // the engine draws its pictures into the dialog's preview
    uint64_t started = 0;    // the order the jobs started in
    QLabel* name = nullptr;
    CTxtProgressCtrl* progress = nullptr;
    QLabel* speed = nullptr;
};

// Binds a job's instance on this thread for a few engine calls and restores the one
// bound before (a job may be being formed on it).
class InstanceScope {
public:
    explicit InstanceScope(EngineInstance* instance) : before_(engine_instance_use(instance)) {}
    ~InstanceScope() { engine_instance_use(before_); }
    InstanceScope(const InstanceScope&) = delete;
    InstanceScope& operator=(const InstanceScope&) = delete;

private:
    EngineInstance* before_;
};

CDlgEncode::CDlgEncode(QWidget* parent)
    : QDialog(parent), preview_buffer_(static_cast<std::size_t>(kPreviewWidth) * kPreviewHeight * 3) {
    confirm_cancel = [this](QWidget* owner) {
        QPointer<QMessageBox> box =
            new QMessageBox(QMessageBox::Question, windowTitle(), clipvane_string(strings::kCancelQuestion),
                            QMessageBox::Yes | QMessageBox::No, owner);
        box->setDefaultButton(QMessageBox::No);
        cancel_question_ = box;
        const int answer = box->exec();
        cancel_question_ = nullptr;
        delete box;
        return answer == QMessageBox::Yes;
    };
    preview_.data = preview_buffer_.data();
    preview_.width = kPreviewWidth;
    preview_.height = kPreviewHeight;
    dialog_title_ = tr("Converting in progress...");
    setWindowTitle(dialog_title_);
    setModal(true);

    // Preview
    auto* preview_box = new QGroupBox;
    preview_box->setAccessibleName(tr("Preview"));
    preview_check_ = new QCheckBox(tr("Preview"));
    preview_check_->setObjectName(QString::number(kPreviewCheck));
    picture_ = new CDibStatic;
    picture_->setObjectName(QString::number(kPreviewPicture));
    picture_->setFixedSize(kPreviewWidth, kPreviewHeight);
    picture_->setAccessibleName(tr("Preview picture"));
    picture_->setAccessibleDescription(tr("The picture being converted"));
    auto* preview_layout = new QVBoxLayout(preview_box);
    preview_layout->addWidget(preview_check_);
    preview_layout->addWidget(picture_, 0, Qt::AlignCenter);

    // Statistic
    auto* statistic_box = new QGroupBox(tr("Statistic"));
    auto* statistic = new QGridLayout(statistic_box);
    elapsed_ = value_label(kElapsed);
    remaining_ = value_label(kRemaining);
    frame_ = value_label(kFrame);
    speed_ = value_label(kSpeed);
    size_ = value_label(kSize);
    bitrate_ = value_label(kBitrate);
    const std::pair<QString, QLabel*> rows[] = {
        {tr("Elapsed:"), elapsed_}, {tr("Remaining:"), remaining_}, {tr("Frame:"), frame_},
        {tr("Speed:"), speed_},     {tr("Size:"), size_},           {tr("Bitrate:"), bitrate_},
    };
    int row = 0;
    for (const auto& [caption, value] : rows) {
        statistic->addWidget(new QLabel(caption), row, 0);
        statistic->addWidget(value, row, 1);
        ++row;
    }
    statistic->setRowStretch(row, 1);

    // After conversion
    auto* after_box = new QGroupBox(tr("After conversion"));
    shutdown_check_ = new QCheckBox(tr("Shutdown computer"));
    shutdown_check_->setObjectName(QString::number(kShutdownCheck));
    open_folder_check_ = new QCheckBox(tr("Open output folder"));
    open_folder_check_->setObjectName(QString::number(kOpenFolderCheck));
    auto* after_layout = new QVBoxLayout(after_box);
    after_layout->addWidget(shutdown_check_);
    after_layout->addWidget(open_folder_check_);

    auto* right = new QVBoxLayout;
    right->addWidget(statistic_box, 1);
    right->addWidget(after_box);
    auto* top = new QHBoxLayout;
    top->addWidget(preview_box);
    top->addLayout(right, 1);

    cpu_usage_ = new QSlider(Qt::Horizontal);
    cpu_usage_->setObjectName(QString::number(kCpuUsage));
    cpu_usage_->setRange(10, 100);
    cpu_usage_->setTickPosition(QSlider::NoTicks);
    cpu_usage_->setAccessibleName(tr("CPU Usage"));
    output_label_ = new QLabel;
    output_label_->setObjectName(QString::number(kOutputText));
    output_label_->setMinimumWidth(120);
    output_label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* lower = new QGridLayout;
    lower->addWidget(new QLabel(tr("CPU Usage:")), 0, 0);
    lower->addWidget(cpu_usage_, 0, 1);
    lower->addWidget(new QLabel(tr("Creating video:")), 1, 0);
    lower->addWidget(output_label_, 1, 1);
    lower->setColumnStretch(1, 1);

    progress_ = new CTxtProgressCtrl;
    progress_->setObjectName(QString::number(kProgressBar));
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setAccessibleName(tr("Progress of this file"));

    // The whole batch, shown when the job is one of several files.
    batch_row_ = new QWidget;
    file_number_ = new QLabel;
    file_number_->setObjectName(QString::number(kFileNumber));
    batch_progress_ = new CTxtProgressCtrl;
    batch_progress_->setObjectName(QString::number(kBatchProgressBar));
    batch_progress_->setRange(0, 100);
    batch_progress_->setValue(0);
    batch_progress_->setAccessibleName(tr("Progress of all files"));
    batch_remaining_ = new QLabel;
    batch_remaining_->setObjectName(QString::number(kBatchRemaining));
    auto* batch_layout = new QHBoxLayout(batch_row_);
    batch_layout->setContentsMargins(0, 0, 0, 0);
    batch_layout->addWidget(file_number_);
    batch_layout->addWidget(batch_progress_, 1);
    batch_layout->addWidget(new QLabel(tr("All files, remaining:")));
    batch_layout->addWidget(batch_remaining_);
    batch_row_->hide();

    // Side by side: one line per running job.
    job_lines_ = new QWidget;
    job_lines_->setObjectName(QString::number(kJobLines));
    new QGridLayout(job_lines_);
    job_lines_->layout()->setContentsMargins(0, 0, 0, 0);
    job_lines_->hide();

    auto* cancel = new QPushButton(tr("Cancel"));
    cancel->setObjectName(QString::number(kCancelButton));
    cancel->setDefault(true);
    cancel->setAutoDefault(true);
    connect(cancel, &QPushButton::clicked, this, &CDlgEncode::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(lower);
    layout->addWidget(progress_);
    layout->addWidget(batch_row_);
    layout->addWidget(job_lines_);
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ShowPlaceholder();
}

CDlgEncode::~CDlgEncode() {
    // The engine must never write into the buffer once it is gone.
    if (running_ && runner_) {
        engine_request_stop(1);
        runner_->WaitForWorker();
    }
    engine_set_preview_target(nullptr);
    for (const std::unique_ptr<Lane>& lane : lanes_) {
        if (!lane->running) continue;
        const InstanceScope bound(lane->instance);
        engine_request_stop(1);
        lane->runner->WaitForWorker();
        engine_set_preview_target(nullptr);
    }
}

QWidget* CDlgEncode::Control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

QImage CDlgEncode::PlaceholderPicture() {
    QImage image(kPreviewWidth, kPreviewHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, kPreviewHeight);
    background.setColorAt(0, QColor(58, 64, 74));
    background.setColorAt(1, QColor(22, 24, 28));
    painter.fillRect(image.rect(), background);
    // A film frame with a play mark: the job runs, there is just nothing to show.
    const QRectF frame(62, 44, 100, 80);
    painter.setPen(QPen(QColor(150, 158, 170), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, 8, 8);
    QPainterPath play;
    play.moveTo(frame.center() + QPointF(-14, -20));
    play.lineTo(frame.center() + QPointF(22, 0));
    play.lineTo(frame.center() + QPointF(-14, 20));
    play.closeSubpath();
    painter.fillPath(play, QColor(150, 158, 170));
    return image;
}

int CDlgEncode::exec() {
    OnInitDialog();
    if (!running_) return run_result;
    return QDialog::exec();
}

void CDlgEncode::ReadSettings() {
    app_settings::Store store;
    open_folder_after = read_flag(*store, app_settings::kOpenFolder, app_settings::kDefaultOpenFolder);
    shutdown_after = read_flag(*store, app_settings::kShutDown, app_settings::kDefaultShutDown);
    open_folder_check_->setChecked(open_folder_after);
    shutdown_check_->setChecked(shutdown_after);
    preview_check_->setChecked(read_flag(*store, app_settings::kPreview, app_settings::kDefaultPreview));
    {
        const QSignalBlocker quiet(cpu_usage_);
        cpu_usage_->setValue(
            store->value(QLatin1String(app_settings::kCpuUsage), app_settings::kDefaultCpuUsagePercent).toInt());
    }
    connect(cpu_usage_, &QSlider::valueChanged, this, &CDlgEncode::OnCpuUsageChanged, Qt::UniqueConnection);
}

void CDlgEncode::OnInitDialog() {
    ReadSettings();
    ShowPlaceholder();
    progress_->setRange(0, 100);
    output_label_->setToolTip(output_text);
    ElideOutputText();
    view_started_ = false;
    view_ = ProgressView(job_total, audio_only, place);
    ShowBatchPlace();
    if (QWidget* main = parentWidget() ? parentWidget()->window() : nullptr) main_title_ = main->windowTitle();
    // Which file of the batch this is shows from the start.
    if (view_.several_files()) ShowPercentInTitles();

    runner_ = new QtEngineRunner(this);
    connect(runner_, &QtEngineRunner::progressLineReady, this, &CDlgEncode::OnProgressLine);
    connect(runner_, &QtEngineRunner::runEnded, this, &CDlgEncode::OnRunFinished);
    finished_ = false;
    if (!runner_->Start(&preview_)) {
        // No run will ever end this job: drop it, or the next job would inherit it.
        engine_set_preview_target(nullptr);
        engine_reset();
        QMessageBox::warning(parentWidget(), dialog_title_, clipvane_string(strings::kEngineStartFailed));
        run_result = 1;
        return;
    }
    running_ = true;
}

void CDlgEncode::OnProgressLine() {
    ShowProgressLine(QString::fromLocal8Bit(engine_progress_text()));
}

void CDlgEncode::ShowProgressLine(const QString& line) {
    if (!view_started_) {
        view_ = ProgressView(job_total, audio_only, place);
        view_started_ = true;
    }
    view_.update(ProgressLine::parse(line));
    size_->setText(view_.size_text());
    bitrate_->setText(view_.bitrate_text());
    elapsed_->setText(view_.elapsed_text());
    frame_->setText(view_.frame_text());
    speed_->setText(view_.speed_text());
    if (!view_.remaining_text().isEmpty()) remaining_->setText(view_.remaining_text());
    progress_->setValue(view_.percent());
    ShowBatchPlace();
    ShowPercentInTitles();

    if (audio_only) return;
    if (preview_check_->isChecked()) {
        placeholder_shown_ = false;
        if (engine_take_preview_flag() == 1) {
            picture_->SetBitmap(COperateBitmap::RgbToImage(preview_.width, preview_.height, preview_.data),
                                kPreviewWidth, kPreviewHeight);
            picture_->update();
        }
    } else if (!placeholder_shown_) {
        ShowPlaceholder();
    }
}

void CDlgEncode::ShowPlaceholder() {
    picture_->SetBitmap(PlaceholderPicture(), kPreviewWidth, kPreviewHeight);
    picture_->update();
    placeholder_shown_ = true;
}

void CDlgEncode::ShowBatchPlace() {
    batch_row_->setVisible(view_.several_files());
    if (!view_.several_files()) return;
    file_number_->setText(view_.file_text());
    batch_progress_->setValue(view_.batch_percent());
    if (!view_.batch_remaining_text().isEmpty()) batch_remaining_->setText(view_.batch_remaining_text());
}

void CDlgEncode::ShowPercentInTitles() {
    // One file: its own percentage. Several: the whole batch's, and which file this is.
    const QString prefix = view_.several_files() ? tr("File %1 of %2, %3% - ")
                                                       .arg(view_.place().job_number)
                                                       .arg(view_.place().job_count)
                                                       .arg(side_by_side_ ? total_.percent() : view_.batch_percent())
                                                 : QStringLiteral("%1% - ").arg(view_.percent());
    if (prefix == shown_prefix_) return;
    shown_prefix_ = prefix;
    setWindowTitle(prefix + dialog_title_);
    if (QWidget* main = parentWidget() ? parentWidget()->window() : nullptr)
        if (!main_title_.isEmpty()) main->setWindowTitle(prefix + main_title_);
}

void CDlgEncode::OnCpuUsageChanged(int percent) {
    cpu_moved_ = true;
    if (running_) engine_set_cpu_usage(percent);
    // Every job at the same share: together they take that share of the processors.
    for (const std::unique_ptr<Lane>& lane : lanes_) {
        if (!lane->running) continue;
        const InstanceScope bound(lane->instance);
        engine_set_cpu_usage(percent);
    }
}

void CDlgEncode::reject() {
    OnCancelRequest();
}

void CDlgEncode::closeEvent(QCloseEvent* event) {
    // The window's close button means Cancel, as it does for any dialog; the dialog
    // itself only closes when the run has ended.
    event->ignore();
    if (running_ || side_by_side_) OnCancelRequest();
}

void CDlgEncode::OnCancelRequest() {
    if (side_by_side_) {
        if (stop_requested_ || cancel_question_) return;
        if (confirm_cancel && confirm_cancel(this)) StopJobs();
        return;
    }
    if (!running_ || cancel_question_) return;
    const bool stop = confirm_cancel && confirm_cancel(this);
    if (stop && running_) engine_request_stop(1);
}

void CDlgEncode::OnRunFinished() {
    if (finished_) return;
    finished_ = true;
    // A question still open has nothing left to decide.
    if (cancel_question_) cancel_question_->done(QMessageBox::No);
    engine_set_preview_target(nullptr);
    run_result = runner_->WaitForWorker();
    running_ = false;
    ShowPlaceholder();
    KeepSettings();
    if (QWidget* main = parentWidget() ? parentWidget()->window() : nullptr)
        if (!main_title_.isEmpty()) main->setWindowTitle(main_title_);
    setWindowTitle(dialog_title_);
    done(QDialog::Accepted);
}

void CDlgEncode::KeepSettings() {
    shutdown_after = shutdown_check_->isChecked();
    open_folder_after = open_folder_check_->isChecked();
    app_settings::Store store;
    store->setValue(QLatin1String(app_settings::kOpenFolder), flag_text(open_folder_after));
    store->setValue(QLatin1String(app_settings::kShutDown), flag_text(shutdown_after));
    store->setValue(QLatin1String(app_settings::kPreview), flag_text(preview_check_->isChecked()));
}

void CDlgEncode::BeginSideBySide(int lanes, int job_count) {
    side_by_side_ = true;
    stop_requested_ = false;
    ReadSettings();
    ShowPlaceholder();
    place = BatchPlace{};
    place.job_count = job_count;
    total_ = BatchTotal(0.0, job_count);
    batch_clock_.start();
    auto* grid = static_cast<QGridLayout*>(job_lines_->layout());
    for (int k = 0; k < lanes; ++k) {
        auto lane = std::make_unique<Lane>();
        lane->name = new QLabel;
        lane->name->setObjectName(QString::number(kJobName + 3 * k));
        lane->name->setFixedWidth(lane->name->fontMetrics().averageCharWidth() * 24);
        lane->progress = new CTxtProgressCtrl;
        lane->progress->setObjectName(QString::number(kJobProgress + 3 * k));
        lane->progress->setRange(0, 100);
        lane->speed = new QLabel;
        lane->speed->setObjectName(QString::number(kJobSpeed + 3 * k));
        lane->speed->setMinimumWidth(70);
        grid->addWidget(lane->name, k, 0);
        grid->addWidget(lane->progress, k, 1);
        grid->addWidget(lane->speed, k, 2);
        grid->setColumnStretch(1, 1);
        for (QWidget* widget : {static_cast<QWidget*>(lane->name), static_cast<QWidget*>(lane->progress),
                                static_cast<QWidget*>(lane->speed)})
            widget->hide();
        lanes_.push_back(std::move(lane));
    }
    job_lines_->show();
    view_ = ProgressView(0, false, place);
    batch_row_->setVisible(true);
    file_number_->setText(QString());
    batch_progress_->setValue(0);
    batch_remaining_->setText(QString());
    if (QWidget* main = parentWidget() ? parentWidget()->window() : nullptr) main_title_ = main->windowTitle();
    setWindowModality(Qt::ApplicationModal);
    show();
}

bool CDlgEncode::StartJob(int lane_number, uint64_t total, const QString& output_path, bool job_audio_only,
                          const BatchPlace& job_place) {
    if (lane_number < 0 || lane_number >= static_cast<int>(lanes_.size())) return false;
    Lane& lane = *lanes_[static_cast<std::size_t>(lane_number)];
    lane.instance = engine_instance_bound();
    lane.view = ProgressView(total, job_audio_only, job_place);
    lane.output_path = output_path;
    lane.audio_only = job_audio_only;
    lane.started = ++started_jobs_;
    // The oldest running job shows its pictures; a job that starts alone is the oldest.
    lane.previewed = !job_audio_only && OldestLane() == nullptr;
    delete lane.runner;
    lane.runner = new QtEngineRunner(this);
    connect(lane.runner, &QtEngineRunner::progressLineReady, this,
            [this, lane_number] { OnLaneProgressLine(lane_number); });
    connect(lane.runner, &QtEngineRunner::runEnded, this, [this, lane_number] { OnLaneEnded(lane_number); });
    // Once the user moved the slider, the batch as a whole keeps to its share.
    if (cpu_moved_) engine_set_cpu_usage(cpu_usage_->value());
    if (!lane.runner->Start(lane.previewed ? &preview_ : nullptr)) {
        engine_set_preview_target(nullptr);
        engine_reset();
        QMessageBox::warning(this, dialog_title_, clipvane_string(strings::kEngineStartFailed));
        return false;
    }
    lane.running = true;
    total_.started(lane_number, job_place);
    lane.name->setText(lane.name->fontMetrics().elidedText(QFileInfo(output_path).fileName(), Qt::ElideMiddle,
                                                           lane.name->width()));
    lane.name->setToolTip(QDir::toNativeSeparators(output_path));
    lane.progress->setValue(0);
    lane.progress->setAccessibleName(tr("Progress of %1").arg(QFileInfo(output_path).fileName()));
    lane.speed->setText(QString());
    for (QWidget* widget :
         {static_cast<QWidget*>(lane.name), static_cast<QWidget*>(lane.progress), static_cast<QWidget*>(lane.speed)})
        widget->show();
    ShowOldestLane();
    return true;
}

CDlgEncode::Lane* CDlgEncode::OldestLane() {
    Lane* oldest = nullptr;
    for (const std::unique_ptr<Lane>& lane : lanes_)
        if (lane->running && (oldest == nullptr || lane->started < oldest->started)) oldest = lane.get();
    return oldest;
}

void CDlgEncode::OnLaneProgressLine(int lane_number) {
    Lane& lane = *lanes_[static_cast<std::size_t>(lane_number)];
    QString line;
    {
        const InstanceScope bound(lane.instance);
        line = QString::fromLocal8Bit(engine_progress_text());
    }
    ShowLaneProgressLine(lane_number, line);
}

void CDlgEncode::ShowLaneProgressLine(int lane_number, const QString& line) {
    if (lane_number < 0 || lane_number >= static_cast<int>(lanes_.size())) return;
    Lane& lane = *lanes_[static_cast<std::size_t>(lane_number)];
    lane.view.update(ProgressLine::parse(line));
    lane.progress->setValue(lane.view.percent());
    lane.speed->setText(lane.audio_only ? QString() : lane.view.speed_text());
    total_.progressed(lane_number, lane.view.percent());
    total_.update(static_cast<double>(batch_clock_.elapsed()) / 1000.0);
    if (&lane == OldestLane()) {
        view_ = lane.view;
        size_->setText(view_.size_text());
        bitrate_->setText(view_.bitrate_text());
        frame_->setText(view_.frame_text());
        speed_->setText(view_.speed_text());
        if (!view_.remaining_text().isEmpty()) remaining_->setText(view_.remaining_text());
        progress_->setValue(view_.percent());
        if (lane.previewed && preview_check_->isChecked()) {
            placeholder_shown_ = false;
            bool fresh = false;
            {
                const InstanceScope bound(lane.instance);
                fresh = engine_take_preview_flag() == 1;
            }
            if (fresh) {
                picture_->SetBitmap(COperateBitmap::RgbToImage(preview_.width, preview_.height, preview_.data),
                                    kPreviewWidth, kPreviewHeight);
                picture_->update();
            }
        } else if (!placeholder_shown_ && !preview_check_->isChecked()) {
            ShowPlaceholder();
        }
    }
    elapsed_->setText(clock_text(batch_clock_.elapsed() / 1000));
    batch_progress_->setValue(total_.percent());
    if (!total_.remaining_text().isEmpty()) batch_remaining_->setText(total_.remaining_text());
    ShowPercentInTitles();
}

void CDlgEncode::ShowOldestLane() {
    Lane* oldest = OldestLane();
    if (oldest == nullptr) return;
    // The preview follows the oldest running job.
    if (!oldest->previewed && !oldest->audio_only) {
        const InstanceScope bound(oldest->instance);
        engine_set_preview_target(&preview_);
        oldest->previewed = true;
    }
    view_ = oldest->view;
    output_text = QDir::toNativeSeparators(oldest->output_path);
    output_label_->setToolTip(output_text);
    ElideOutputText();
    file_number_->setText(oldest->view.file_text());
    progress_->setValue(oldest->view.percent());
    // The statistics are the followed job's from now on, not those of the one before it.
    size_->setText(view_.size_text());
    bitrate_->setText(view_.bitrate_text());
    frame_->setText(view_.frame_text());
    speed_->setText(view_.speed_text());
    remaining_->setText(view_.remaining_text());
}

void CDlgEncode::OnLaneEnded(int lane_number) {
    Lane& lane = *lanes_[static_cast<std::size_t>(lane_number)];
    if (!lane.running) return;
    int result = 1;
    {
        const InstanceScope bound(lane.instance);
        engine_set_preview_target(nullptr);
        result = lane.runner->WaitForWorker();
    }
    lane.running = false;
    if (lane.previewed) ShowPlaceholder();
    lane.previewed = false;
    total_.ended(lane_number);
    total_.update(static_cast<double>(batch_clock_.elapsed()) / 1000.0);
    batch_progress_->setValue(total_.percent());
    for (QWidget* widget :
         {static_cast<QWidget*>(lane.name), static_cast<QWidget*>(lane.progress), static_cast<QWidget*>(lane.speed)})
        widget->hide();
    ShowOldestLane();
    ended_.emplace_back(lane_number, result);
    if (wait_loop_) wait_loop_->quit();
}

std::pair<int, int> CDlgEncode::WaitForJobEnd() {
    if (ended_.empty() && OldestLane() == nullptr) return {-1, 1};
    while (ended_.empty()) {
        QEventLoop loop;
        wait_loop_ = &loop;
        loop.exec();
        wait_loop_ = nullptr;
    }
    const std::pair<int, int> ended = ended_.front();
    ended_.erase(ended_.begin());
    shutdown_after = shutdown_check_->isChecked();
    open_folder_after = open_folder_check_->isChecked();
    return ended;
}

void CDlgEncode::StopJobs() {
    stop_requested_ = true;
    for (const std::unique_ptr<Lane>& lane : lanes_) {
        if (!lane->running) continue;
        const InstanceScope bound(lane->instance);
        engine_request_stop(1);
    }
}

int CDlgEncode::shown_job_lines() const {
    int shown = 0;
    for (const std::unique_ptr<Lane>& lane : lanes_) shown += lane->running ? 1 : 0;
    return shown;
}

void CDlgEncode::EndSideBySide() {
    if (cancel_question_) cancel_question_->done(QMessageBox::No);
    KeepSettings();
    if (QWidget* main = parentWidget() ? parentWidget()->window() : nullptr)
        if (!main_title_.isEmpty()) main->setWindowTitle(main_title_);
    setWindowTitle(dialog_title_);
    side_by_side_ = false;
    hide();
}

void CDlgEncode::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    ElideOutputText();
}

void CDlgEncode::ElideOutputText() {
    const int width = output_label_->width() > 0 ? output_label_->width() : 300;
    output_label_->setText(output_label_->fontMetrics().elidedText(output_text, Qt::ElideMiddle, width));
}
