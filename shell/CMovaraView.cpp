#include "CMovaraView.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <memory>

#include "CInfoListCtrl.h"
#include "CVInfoCtrl.h"
#include "QueueListModel.h"
#include "media_folder_scan.h"
#include "string_table.h"

namespace {

// The "Add (Auto detect)" filter, pairs of description and patterns as the program
// has always offered them.
const char* const kSupportedFiles[][2] = {
    {QT_TRANSLATE_NOOP("CMovaraView", "All Supported Video Files"), MediaFolderScan::kSupportedVideoPatterns},
    {QT_TRANSLATE_NOOP("CMovaraView", "3GPP/3GPP2 Files(*.3gp;*.3gpp2)"), "*.3gp; *.3gp2"},
    {QT_TRANSLATE_NOOP("CMovaraView", "AVI Files(*.avi)"), "*.avi"},
    {QT_TRANSLATE_NOOP("CMovaraView", "DV Video Files(*.dv)"), "*.dv"},
    {QT_TRANSLATE_NOOP("CMovaraView", "QuickTime Files(*.mov;*.qt)"), "*.mov; *.qt"},
    {QT_TRANSLATE_NOOP("CMovaraView", "Macromedia Flash Files(*.flv)"), "*.flv"},
    {QT_TRANSLATE_NOOP("CMovaraView", "MPEG-4 Files(*.mp4)"), "*.mp4"},
    {QT_TRANSLATE_NOOP("CMovaraView", "Real Media Files(*.rm;*.ram;*.rmvb)"), "*.rm; *.ram; *.rmvb"},
    {QT_TRANSLATE_NOOP("CMovaraView", "Windows Media Files(*.wmv;*.asf)"), "*.wmv; *.asf"},
    {QT_TRANSLATE_NOOP("CMovaraView", "MPEG Files(*.mpg;*.mpeg)"), "*.mpg; *.mpeg"},
    {QT_TRANSLATE_NOOP("CMovaraView", "VCD/SVCD/DVD Files(*.dat;*.vob)"), "*.dat; *.vob"},
    {QT_TRANSLATE_NOOP("CMovaraView", "AviSynth Files(*.avs)"), "*.avs"},
    {QT_TRANSLATE_NOOP("CMovaraView", "All Files (*.*)"), "*"},
};

// One Qt name filter: the description as the dialog shows it, then the patterns in
// parentheses (hidden by the dialog). File names on this platform are case sensitive
// while the patterns were written for a file system that is not, and DVD files come
// in upper case (VTS_01_1.VOB): every pattern is offered in both cases.
QString name_filter(const char* description, const char* patterns) {
    QStringList globs;
    for (const QString& pattern : QString::fromLatin1(patterns).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString glob = pattern.trimmed();
        globs << glob;
        if (glob.toUpper() != glob) globs << glob.toUpper();
    }
    return QCoreApplication::translate("CMovaraView", description) + QStringLiteral(" (") +
           globs.join(QLatin1Char(' ')) + QLatin1Char(')');
}

QString add_dialog_filter(bool use_directshow) {
    if (use_directshow) {
        const auto& all_files = kSupportedFiles[std::size(kSupportedFiles) - 1];
        return name_filter(all_files[0], all_files[1]);
    }
    QStringList filters;
    for (const auto& filter : kSupportedFiles) filters << name_filter(filter[0], filter[1]);
    return filters.join(QStringLiteral(";;"));
}

}  // namespace

CMovaraView::CMovaraView(QWidget* parent)
    : QWidget(parent),
      queue_(probe_, InitialOutputBitrate()),
      model_(new QueueListModel(queue_, this)),
      list_(new CInfoListCtrl(this)),
      adding_bar_(new QWidget(this)),
      adding_progress_(new QProgressBar(adding_bar_)),
      adding_cancel_(new QPushButton(tr("Cancel"), adding_bar_)),
      inspection_(probe_, SourcePictures::Shown) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(list_);
    list_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    list_->SetQueueModel(model_);

    // The progress of an add under way, under the list: the window stays in use.
    auto* bar_layout = new QHBoxLayout(adding_bar_);
    bar_layout->setContentsMargins(4, 0, 4, 2);
    adding_progress_->setObjectName(QStringLiteral("addingProgress"));
    adding_cancel_->setObjectName(QStringLiteral("addingCancel"));
    adding_progress_->setAccessibleName(tr("Adding files..."));
    bar_layout->addWidget(adding_progress_, 1);
    bar_layout->addWidget(adding_cancel_);
    layout->addWidget(adding_bar_);
    adding_bar_->hide();
    connect(adding_cancel_, &QPushButton::clicked, this, &CMovaraView::CancelAdding);

    setAcceptDrops(true);
    connect(list_, &CInfoListCtrl::rowChosen, this, &CMovaraView::chooseRow);
    connect(list_, &CInfoListCtrl::rowTrimmed, this, &CMovaraView::ShowTotals);
    connect(list_, &CInfoListCtrl::rowMenuRequested, this, &CMovaraView::rowMenuRequested);
    inspection_.SetSink([this](std::vector<BackgroundInspection::Result>& results) { arrived(results); });
    connect(&inspection_, &BackgroundInspection::finished, this, &CMovaraView::addingDone);
}

CMovaraView::~CMovaraView() {
    // No result arrives at a view that is going; the panels show the queue's items: they go first.
    disconnect(&inspection_, nullptr, this, nullptr);
    inspection_.SetSink({});
    inspection_.Cancel();
    delete list_;
    list_ = nullptr;
}

void CMovaraView::AddSource(bool use_directshow) {
    const QStringList paths =
        QFileDialog::getOpenFileNames(window(), tr("Open"), LastPath(), add_dialog_filter(use_directshow), nullptr,
                                      QFileDialog::HideNameFilterDetails);
    if (paths.isEmpty()) {
        ShowTotals();
        return;
    }
    addFiles(paths, use_directshow, true);
}

void CMovaraView::AddFiles(const QStringList& paths, bool use_directshow, const QStringList& output_subfolders) {
    addFiles(paths, use_directshow, false, output_subfolders);
}

bool CMovaraView::IsAdding() const {
    return inspection_.pending() > 0;
}

int CMovaraView::PendingFiles() const {
    return inspection_.pending();
}

void CMovaraView::addFiles(const QStringList& paths, bool use_directshow, bool remember_last_path,
                           const QStringList& output_subfolders) {
    if (paths.isEmpty()) return;
    if (!IsAdding()) {
        adding_total_ = 0;
        adding_done_ = 0;
        adding_rows_ = 0;
        refusals_.clear();
    }
    for (qsizetype i = 0; i < paths.size(); ++i)
        inspection_.Inspect(QFileInfo(paths[i]).absoluteFilePath(), use_directshow, join_mode_, queue_.output_bitrate(),
                            output_subfolders.value(i));
    adding_total_ += static_cast<int>(paths.size());
    if (remember_last_path) SetLastPath(QFileInfo(paths.last()).absoluteFilePath());
    showAddingProgress();
}

void CMovaraView::showAddingProgress() {
    if (adding_total_ <= kQuietAddLimit || !IsAdding()) {
        adding_bar_->hide();
        return;
    }
    adding_progress_->setRange(0, adding_total_);
    adding_progress_->setValue(adding_done_);
    adding_progress_->setFormat(tr("Adding files...") + QStringLiteral(" %v / %m"));
    adding_bar_->show();
}

void CMovaraView::arrived(std::vector<BackgroundInspection::Result>& results) {
    int accepted = 0;
    for (const BackgroundInspection::Result& result : results) {
        if (result.item) ++accepted;
    }
    // The selection follows the newest row unless the user chose another one meanwhile.
    const int selected = queue_.selected_row();
    const bool follow = selected < 0 || selected == queue_.row_count() - 1;
    if (accepted > 0) {
        model_->BeginAppend(accepted);
        for (BackgroundInspection::Result& result : results) {
            if (!result.item) continue;
            result.item->set_music_output(music_format_);
            queue_.AppendInspected(result.path, std::move(result.item), join_mode_);
        }
        model_->EndAppend();
        if (follow) queue_.Select(queue_.row_count() - 1);
        list_->SetSelectedRow(queue_.selected_row());
    }
    for (const BackgroundInspection::Result& result : results) {
        if (!result.refusal.isEmpty()) refusals_ << result.refusal;
    }
    adding_done_ += static_cast<int>(results.size());
    adding_rows_ += accepted;
    showAddingProgress();
    if (accepted > 0) {
        ShowTotals();
        emit queueChanged();
    }
}

void CMovaraView::addingDone() {
    adding_bar_->hide();
    const QStringList refusals = refusals_;
    refusals_.clear();
    // The totals followed every row that arrived; an add that brought none shows them too.
    if (adding_rows_ == 0) ShowTotals();
    adding_total_ = 0;
    adding_done_ = 0;
    adding_rows_ = 0;
    emit queueChanged();
    emit addingFinished();
    if (refusals.isEmpty()) return;
    // Said once for the whole add: each refused file with its reason.
    constexpr int kShownRefusals = 5;
    QMessageBox box(QMessageBox::Warning, clipvane_string(strings::kProgramName),
                    refusals.mid(0, kShownRefusals).join(QStringLiteral("\n\n")) +
                        (refusals.size() > kShownRefusals ? QStringLiteral("\n\n...") : QString()),
                    QMessageBox::Ok, this);
    if (refusals.size() > kShownRefusals) box.setDetailedText(refusals.join(QStringLiteral("\n\n")));
    box.exec();
}

void CMovaraView::CancelAdding() {
    inspection_.Cancel();
}

void CMovaraView::chooseRow(int row) {
    if (row == queue_.selected_row()) return;
    queue_.Select(row);
    list_->SetSelectedRow(queue_.selected_row());
    emit queueChanged();
}

void CMovaraView::RemoveSelected() {
    const int row = queue_.selected_row();
    if (row < 0) return;
    // The list lets go of the item before the item goes.
    model_->BeginRemove(row);
    queue_.RemoveSelected();
    model_->EndRemove();
    list_->SetSelectedRow(queue_.selected_row());
    list_->setFocus();
    ShowTotals();
    emit queueChanged();
}

void CMovaraView::ClearQueue() {
    inspection_.Cancel();
    if (!queue_.CanClear()) return;
    model_->BeginClear();
    queue_.ClearQueue();
    model_->EndClear();
    list_->setFocus();
    ShowTotals();
    emit queueChanged();
}

void CMovaraView::MoveSelectedUp() {
    const int row = queue_.selected_row();
    if (!queue_.MoveSelectedUp()) return;
    model_->RowsChanged(row - 1, row);
    list_->SetSelectedRow(queue_.selected_row());
    emit queueChanged();
}

void CMovaraView::MoveSelectedDown() {
    const int row = queue_.selected_row();
    if (!queue_.MoveSelectedDown()) return;
    model_->RowsChanged(row, row + 1);
    list_->SetSelectedRow(queue_.selected_row());
    emit queueChanged();
}

void CMovaraView::TrimSelected() {
    if (!queue_.CanTrim()) return;
    if (CVInfoCtrl* panel = list_->ShowRow(queue_.selected_row())) panel->EditTrim();
    list_->setFocus();
}

void CMovaraView::SetJoinMode(bool join) {
    join_mode_ = join;
    queue_.SetJoinMode(join);
    list_->RefreshPanels();
}

void CMovaraView::SetMusicFormat(bool music) {
    music_format_ = music;
    for (int row = 0; row < queue_.row_count(); ++row) queue_.item(row).set_music_output(music);
    list_->RefreshPanels();
}

void CMovaraView::SetOutputBitrateAll(int kbps) {
    queue_.SetOutputBitrateAll(kbps);
    list_->RefreshPanels();
    ShowTotals();
}

void CMovaraView::ShowTotals() {
    emit totalsChanged(SourceTotalText(queue_.SumSourceSizeKB()), TargetTotalText(queue_.SumTargetSizeKB()));
}

int CMovaraView::RowCount() const {
    return queue_.row_count();
}

int CMovaraView::SelectedRow() const {
    return queue_.selected_row();
}

bool CMovaraView::CanRemove() const {
    return queue_.CanRemove();
}

bool CMovaraView::CanMoveUp() const {
    return queue_.CanMoveUp();
}

bool CMovaraView::CanMoveDown() const {
    return queue_.CanMoveDown();
}

bool CMovaraView::CanTrim() const {
    return queue_.CanTrim();
}

std::vector<JobSource> CMovaraView::JobSources() const {
    return queue_.JobSources();
}

std::vector<JobSource> CMovaraView::JobSources(const std::vector<int>& rows) const {
    std::vector<JobSource> sources;
    for (const int row : rows) sources.push_back(queue_.item(row).job_source());
    return sources;
}

std::vector<int> CMovaraView::FailedRows() const {
    std::vector<int> rows;
    for (int row = 0; row < queue_.row_count(); ++row) {
        if (queue_.item(row).conversion_state() == SourceState::Failed) rows.push_back(row);
    }
    return rows;
}

void CMovaraView::SetRowState(int row, SourceState state, const QString& note) {
    if (row < 0 || row >= queue_.row_count()) return;
    queue_.item(row).set_conversion_state(state, note);
    if (CVInfoCtrl* panel = list_->panel(row)) panel->ShowConversionState();
    // A row that begins to convert is brought into view, as a selected row is.
    if (state == SourceState::Converting) list_->ShowRow(row);
    list_->viewport()->update();
    emit queueChanged();
}

namespace {

// The local files among a drag's addresses, in order.
QStringList local_files(const QMimeData* data) {
    QStringList paths;
    if (!data->hasUrls()) return paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) paths << url.toLocalFile();
    }
    return paths;
}

}  // namespace

void CMovaraView::AcceptFileDrag(QDragEnterEvent* event) {
    if (!local_files(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void CMovaraView::QueueDroppedFiles(QDropEvent* event) {
    const QStringList paths = local_files(event->mimeData());
    if (paths.isEmpty()) return;
    event->acceptProposedAction();
    QTimer::singleShot(0, this, [this, paths] {
        if (drop_handler_)
            drop_handler_(paths);
        else
            AddFiles(paths, false);
    });
}

void CMovaraView::dragEnterEvent(QDragEnterEvent* event) {
    AcceptFileDrag(event);
}

void CMovaraView::dropEvent(QDropEvent* event) {
    QueueDroppedFiles(event);
}
