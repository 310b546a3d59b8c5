#include "CMovaraView.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <memory>

#include "CInfoListCtrl.h"
#include "CVInfoCtrl.h"
#include "string_table.h"

namespace {

// The "Add (Auto detect)" filter, pairs of description and patterns as the program
// has always offered them.
const char* const kSupportedFiles[][2] = {
    {QT_TRANSLATE_NOOP("CMovaraView", "All Supported Video Files"),
     "*.3gp; *.3gpp2; *.avi; *.dv; *.mov; *.qt; *.flv; *.mp4; *.rm; *.ram; *.rmvb; *.wmv; *.asf; *.mkv; *.mpg; "
     "*.mpeg; *.dat; *.vob; *.avs"},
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
    : QWidget(parent), queue_(probe_, InitialOutputBitrate()), list_(new CInfoListCtrl(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_);
    list_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setAcceptDrops(true);
    connect(list_, &CInfoListCtrl::rowChosen, this, &CMovaraView::chooseRow);
}

CMovaraView::~CMovaraView() {
    // The panels show the queue's items: they go first.
    list_->ClearRows();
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

void CMovaraView::addFiles(const QStringList& paths, bool use_directshow, bool remember_last_path,
                           const QStringList& output_subfolders) {
    for (qsizetype i = 0; i < paths.size(); ++i)
        pending_.push_back({paths[i], use_directshow, remember_last_path, output_subfolders.value(i)});
    if (adding_) return;
    adding_ = true;

    std::unique_ptr<QProgressDialog> progress;
    int done = 0;
    while (!pending_.empty()) {
        const int total = done + static_cast<int>(pending_.size());
        if (!progress && total > kQuietAddLimit) {
            progress = std::make_unique<QProgressDialog>(tr("Adding files..."), tr("Cancel"), 0, total, this);
            progress->setWindowTitle(clipvane_string(strings::kProgramName));
            // Window-modal: the queue cannot change under the loop, and setValue lets the
            // window repaint between two files.
            progress->setWindowModality(Qt::WindowModal);
            progress->setMinimumDuration(0);
            progress->setAutoClose(false);
            progress->setAutoReset(false);
            // Up before any refusal: a message opened over it stays on top of it, also
            // without a window manager, where only the order of opening decides.
            progress->show();
        }
        const FileToAdd file = pending_.front();
        if (progress) {
            progress->setMaximum(total);
            progress->setLabelText(QFileInfo(file.path).fileName());
            progress->setValue(done);
            if (progress->wasCanceled()) {
                pending_.clear();
                break;
            }
        }
        pending_.erase(pending_.begin());
        addOne(file, progress ? static_cast<QWidget*>(progress.get()) : this);
        ++done;
    }
    if (progress) progress->setValue(progress->maximum());
    adding_ = false;
    ShowTotals();
    emit queueChanged();
}

void CMovaraView::addOne(const FileToAdd& file, QWidget* message_parent) {
    const QString path = QFileInfo(file.path).absoluteFilePath();
    QString refusal;
    const int row = queue_.AddSource(path, file.use_directshow, join_mode_, &refusal, file.output_subfolder);
    if (file.remember_last_path) SetLastPath(path);
    if (row < 0) {
        QMessageBox::warning(message_parent, clipvane_string(strings::kProgramName), refusal);
        return;
    }
    auto* panel = new CVInfoCtrl(queue_.item(row));
    connect(panel, &CVInfoCtrl::trimmed, this, &CMovaraView::ShowTotals);
    panel->setContextMenuPolicy(Qt::CustomContextMenu);
    // The press of the right button has chosen the row already.
    connect(panel, &CVInfoCtrl::customContextMenuRequested, this,
            [this, panel](const QPoint& position) { emit rowMenuRequested(panel->mapToGlobal(position)); });
    list_->InsertRow(row, panel);
    list_->SetSelectedRow(queue_.selected_row());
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
    // The panel shows the item: it goes before the item does.
    list_->RemoveRow(row);
    queue_.RemoveSelected();
    list_->SetSelectedRow(queue_.selected_row());
    list_->setFocus();
    ShowTotals();
    emit queueChanged();
}

void CMovaraView::ClearQueue() {
    if (!queue_.CanClear()) return;
    list_->ClearRows();
    queue_.ClearQueue();
    list_->setFocus();
    ShowTotals();
    emit queueChanged();
}

void CMovaraView::MoveSelectedUp() {
    const int row = queue_.selected_row();
    if (!queue_.MoveSelectedUp()) return;
    list_->SwapRows(row, row - 1);
    list_->SetSelectedRow(queue_.selected_row());
    emit queueChanged();
}

void CMovaraView::MoveSelectedDown() {
    const int row = queue_.selected_row();
    if (!queue_.MoveSelectedDown()) return;
    list_->SwapRows(row, row + 1);
    list_->SetSelectedRow(queue_.selected_row());
    emit queueChanged();
}

void CMovaraView::TrimSelected() {
    if (!queue_.CanTrim()) return;
    list_->panel(queue_.selected_row())->EditTrim();
    list_->setFocus();
}

void CMovaraView::SetJoinMode(bool join) {
    join_mode_ = join;
    queue_.SetJoinMode(join);
    for (int row = 0; row < list_->rowCount(); ++row) list_->panel(row)->EnableOutputName(join);
}

void CMovaraView::SetOutputBitrateAll(int kbps) {
    queue_.SetOutputBitrateAll(kbps);
    for (int row = 0; row < list_->rowCount(); ++row) list_->panel(row)->RefreshInformationLine();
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
    list_->panel(row)->ShowConversionState();
    // A row that begins to convert is brought into view, as a selected row is.
    if (state == SourceState::Converting) list_->ensureWidgetVisible(list_->panel(row), 0, 0);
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
    QTimer::singleShot(0, this, [this, paths] { AddFiles(paths, false); });
}

void CMovaraView::dragEnterEvent(QDragEnterEvent* event) {
    AcceptFileDrag(event);
}

void CMovaraView::dropEvent(QDropEvent* event) {
    QueueDroppedFiles(event);
}
