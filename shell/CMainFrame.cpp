#include "CMainFrame.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <numeric>
#include <utility>
#include <QWindow>

#include "CAboutDlg.h"
#include "CBrowseForFolder.h"
#include "CControlSkin.h"
#include "CDlgCheckFiles.h"
#include "CDlgCustomize.h"
#include "CDlgTipOfDay.h"
#include "CMovaraView.h"
#include "CPanePropertyGrid.h"
#include "app_settings.h"
#include "command_ids.h"
#include "desktop_batch.h"
#include "media_folder_scan.h"
#include "source_queue.h"
#include "string_table.h"
#include "ui_language.h"
#include "web_links.h"
#include "window_placement.h"

namespace {

using namespace command_ids;

// Qt keeps tool bars and docking panes in one state record; each key stores it under
// its own version so that either alone restores what it names.
constexpr int kCommandBarsVersion = 1;
constexpr int kNormalLayoutVersion = 2;
constexpr int kTotalPaneWidth = 300;
constexpr int kLargeIconSize = 32;
constexpr int kSmallIconSize = 20;
constexpr int kPaneInitialWidth = 360;
// The window is no smaller than this, unless the screen is.
constexpr QSize kMinimumSize(800, 600);
constexpr QSize kFirstStartSize(1024, 720);
constexpr char kIconsFolder[] = ":/icons/";

QString setting_key(const char* key) {
    return QString::fromLatin1(key);
}

// The text before the line break is the status-bar prompt, the text after it (when
// there is one) the tool tip.
QString prompt_part(int command_id, bool tool_tip) {
    const QString text = clipvane_string(command_id);
    const qsizetype cut = text.indexOf(QLatin1Char('\n'));
    if (tool_tip) return cut < 0 ? QString() : text.mid(cut + 1);
    return cut < 0 ? text : text.left(cut);
}

QString plain(QString text) {
    return text.remove(QLatin1Char('&'));
}

// A batch over some of the queue's rows: each source's state goes to its row.
class QueueRowStates final : public BatchRowStates {
public:
    QueueRowStates(CMovaraView& view, const std::vector<int>& rows) : view_(view), rows_(rows) {}
    void SourceStateChanged(int source_index, SourceState state, const QString& reason) override {
        view_.SetRowState(rows_.at(static_cast<std::size_t>(source_index)), state, reason);
    }

private:
    CMovaraView& view_;
    const std::vector<int>& rows_;
};

}  // namespace

CMainFrame::CMainFrame(QWidget* parent, const QString& skin_folder) : QMainWindow(parent), skins_(skin_folder) {
    Q_INIT_RESOURCE(shell_resources);
    {
        app_settings::Store settings;
        current_skin_ = settings->value(setting_key(app_settings::kSkin), SkinTable::kDefaultSkin).toInt();
    }
    ApplySkin(current_skin_);

    setWindowTitle(clipvane_string(strings::kProgramName));
    setWindowIcon(QIcon(QStringLiteral(":/icons/clipvane.svg")));
    setMinimumSize(kMinimumSize);
    setAcceptDrops(true);
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);

    view_ = new CMovaraView(this);
    setCentralWidget(view_);
    // The window passes its focus on to the queue.
    setFocusProxy(view_);

    BuildMenus();
    BuildToolBars();
    BuildStatusBar();
    BuildOptionsPane();
    Wire();
    RestoreShortcuts();
    ApplyOptions();
    RestoreLayout();
    MarkSkin();
    UpdateCommandStates();
    // The pane has restored its options before the signals were connected: the queue
    // takes over the saved join choice and shows its totals once.
    view_->SetJoinMode(pane_->IsJoinIntoOne());
    view_->ShowTotals();
    // Key presses anywhere in the window pass here first (IsDisabledMoveKey).
    qApp->installEventFilter(this);
}

CMainFrame::~CMainFrame() {
    qApp->removeEventFilter(this);
    // Closing the window on destruction hides the children, whose signals would reach
    // this window's handlers after its members are gone.
    for (QObject* sender : std::initializer_list<QObject*>{dock_, toolbar_, statusBar(), view_, pane_})
        QObject::disconnect(sender, nullptr, this, nullptr);
}

QAction* CMainFrame::AddCommand(int command_id, int caption_id, const char* theme_icon, const char* fallback_icon,
                                const QKeySequence& keys) {
    auto* command = new QAction(clipvane_string(caption_id), this);
    command->setData(command_id);
    command->setObjectName(QStringLiteral("command%1").arg(command_id));
    command->setStatusTip(prompt_part(command_id, false));
    const QString tip = prompt_part(command_id, true);
    command->setToolTip(plain(tip.isEmpty() ? command->text() : tip));
    if (fallback_icon != nullptr) {
        const QIcon bundled(QString::fromLatin1(kIconsFolder) + QString::fromLatin1(fallback_icon));
        command->setIcon(theme_icon ? QIcon::fromTheme(QString::fromLatin1(theme_icon), bundled) : bundled);
    }
    command->setShortcut(keys);
    command->setProperty(CDlgCustomize::kDefaultShortcutProperty, QVariant::fromValue(keys));
    connect(command, &QAction::triggered, this, [this, command_id] { RunCommand(command_id); });
    actions_.insert(command_id, command);
    // Commands outside the menus (context help, pane switching) still answer their keys.
    addAction(command);
    return command;
}

void CMainFrame::BuildMenus() {
    AddCommand(kAddAutoDetect, shell_text::kAddAutoDetect, "list-add", "add.svg", QKeySequence(Qt::CTRL | Qt::Key_A));
    AddCommand(command_ids::kAddDirectshow, shell_text::kAddDirectshow, nullptr, "add-directshow.svg");
    AddCommand(command_ids::kAddFolder, shell_text::kAddFolder);
    AddCommand(command_ids::kRemove, shell_text::kRemove, "list-remove", "remove.svg", QKeySequence(Qt::Key_Delete));
    AddCommand(command_ids::kClear, shell_text::kClear, "edit-clear", "clear.svg");
    AddCommand(command_ids::kStart, shell_text::kStart, "media-playback-start", "start.svg",
               QKeySequence(Qt::CTRL | Qt::Key_S));
    AddCommand(command_ids::kConvertFailedAgain, shell_text::kConvertFailedAgain);
    AddCommand(command_ids::kExit, shell_text::kExit, "application-exit", "exit.svg");
    AddCommand(command_ids::kMoveUp, shell_text::kMoveUp, "go-up", "up.svg", QKeySequence(Qt::ALT | Qt::Key_Up));
    AddCommand(command_ids::kMoveDown, shell_text::kMoveDown, "go-down", "down.svg",
               QKeySequence(Qt::ALT | Qt::Key_Down));
    AddCommand(command_ids::kTrimVideo, shell_text::kTrimVideo, "edit-cut", "trim.svg",
               QKeySequence(Qt::CTRL | Qt::Key_T));
    AddCommand(kViewToolbar, shell_text::kToolbar)->setCheckable(true);
    AddCommand(kCustomize, shell_text::kCustomizeCaption);
    actions_[kCustomize]->setText(prompt_part(kCustomize, true));
    AddCommand(kViewStatusBar, shell_text::kStatusBar)->setCheckable(true);
    // No icon: a menu draws a checkable command's icon in place of its mark.
    QAction* option_pane = AddCommand(command_ids::kOptionPane, shell_text::kOptionPane);
    option_pane->setCheckable(true);
    // A group of one draws the pane's mark as a radio mark; the optional policy still
    // lets the command clear it.
    auto* pane_group = new QActionGroup(this);
    pane_group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    pane_group->addAction(option_pane);
    AddCommand(command_ids::kOnlineHelp, shell_text::kOnlineHelp, "help-contents", "help.svg",
               QKeySequence(Qt::Key_F1));
    AddCommand(command_ids::kContextHelp, shell_text::kContextHelp, nullptr, nullptr,
               QKeySequence(Qt::SHIFT | Qt::Key_F1));
    AddCommand(command_ids::kTipOfTheDay, shell_text::kTipOfTheDay, nullptr, "tip.svg");
    AddCommand(command_ids::kHomePage, shell_text::kHomePage, "go-home", "home.svg");
    AddCommand(command_ids::kTechnicalSupport, shell_text::kTechnicalSupport, nullptr, "support.svg");
    AddCommand(command_ids::kAbout, shell_text::kAbout, "help-about", "about.svg");
    AddCommand(command_ids::kNextPane, shell_text::kNextPane, nullptr, nullptr, QKeySequence(Qt::Key_F6));
    AddCommand(command_ids::kPreviousPane, shell_text::kPreviousPane, nullptr, nullptr,
               QKeySequence(Qt::SHIFT | Qt::Key_F6));

    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));
    bar->setAccessibleName(clipvane_string(shell_text::kMenuBar));
    QMenu* file = bar->addMenu(clipvane_string(shell_text::kMenuFile));
    file->addAction(actions_[kAddAutoDetect]);
    file->addAction(actions_[command_ids::kAddDirectshow]);
    file->addAction(actions_[command_ids::kAddFolder]);
    file->addAction(actions_[command_ids::kRemove]);
    file->addAction(actions_[command_ids::kClear]);
    file->addSeparator();
    file->addAction(actions_[command_ids::kStart]);
    file->addAction(actions_[command_ids::kConvertFailedAgain]);
    file->addAction(actions_[command_ids::kExit]);

    QMenu* edit = bar->addMenu(clipvane_string(shell_text::kMenuEdit));
    edit->addAction(actions_[command_ids::kMoveUp]);
    edit->addAction(actions_[command_ids::kMoveDown]);
    edit->addSeparator();
    edit->addAction(actions_[command_ids::kTrimVideo]);
    QAction* check_files = edit->addAction(clipvane_string(strings::kCheckMenuItem), this, [this] {
        CDlgCheckFiles::Run(this, app_settings::Store()->value(QStringLiteral("Device Type")).toString());
    });
    check_files->setObjectName(QStringLiteral("CheckFiles"));

    QMenu* view = bar->addMenu(clipvane_string(shell_text::kMenuView));
    QMenu* toolbars = view->addMenu(clipvane_string(shell_text::kMenuToolbars));
    toolbars->addAction(actions_[kViewToolbar]);
    toolbars->addSeparator();
    toolbars->addAction(actions_[kCustomize]);
    view->addAction(actions_[kViewStatusBar]);
    view->addAction(option_pane);
    view->addSeparator();
    skins_menu_ = view->addMenu(clipvane_string(shell_text::kMenuSkins));
    skin_group_ = new QActionGroup(this);
    for (int skin = 0; skin < SkinTable::kFirstCustomSkin; ++skin) {
        QAction* entry = skins_menu_->addAction(skins_.Name(skin));
        entry->setData(kSkinNone + skin);
        entry->setObjectName(QStringLiteral("command%1").arg(kSkinNone + skin));
        entry->setCheckable(true);
        skin_group_->addAction(entry);
        actions_.insert(kSkinNone + skin, entry);
    }
    skins_menu_->addSeparator();
    QAction* placeholder = skins_menu_->addAction(clipvane_string(shell_text::kCustomSkins));
    placeholder->setData(kCustomSkinList);
    placeholder->setEnabled(false);
    skin_control_ = new CControlSkin(skins_menu_, placeholder, skin_group_);
    skin_control_->SetSkinNames(skins_.CustomNames());
    skin_control_->Layout();
    connect(skin_group_, &QActionGroup::triggered, this,
            [this](QAction* entry) { ApplySkin(entry->data().toInt() - kSkinNone); });

    QMenu* help = bar->addMenu(clipvane_string(shell_text::kMenuHelp));
    help->addAction(actions_[command_ids::kOnlineHelp]);
    help->addAction(actions_[command_ids::kTipOfTheDay]);
    help->addSeparator();
    help->addAction(actions_[command_ids::kHomePage]);
    help->addAction(actions_[command_ids::kTechnicalSupport]);
    help->addSeparator();
    help->addAction(actions_[command_ids::kAbout]);
    menus_ = {file, edit, view, help};
}

void CMainFrame::BuildToolBars() {
    toolbar_ = addToolBar(clipvane_string(shell_text::kStandardToolbar));
    toolbar_->setObjectName(QStringLiteral("Standard"));
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (int command : {int(kAddAutoDetect), int(kAddDirectshow), int(kRemove), int(kMoveUp), int(kMoveDown),
                        int(kTrimVideo), int(kStart)}) {
        toolbar_->addAction(actions_[command]);
        if (QWidget* button = toolbar_->widgetForAction(actions_[command])) button->installEventFilter(this);
    }
    // The commands that do not fit a narrow window are behind the bar's overflow button.
    // It is narrow: a skin's padding for tool buttons would leave no room for its arrow.
    if (auto* more = toolbar_->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setStyleSheet(QStringLiteral("QToolButton { padding: 0px; }"));
    connect(toolbar_, &QToolBar::visibilityChanged, this,
            [this] { actions_[kViewToolbar]->setChecked(!toolbar_->isHidden()); });
    actions_[kViewToolbar]->setChecked(true);

    // The band with the link to the maker's home page.
    link_bar_ = addToolBar(clipvane_string(shell_text::kVisitWebSite));
    link_bar_->setObjectName(QStringLiteral("Hyperlink"));
    auto* link = new QToolButton(link_bar_);
    link->setObjectName(QStringLiteral("homePageLink"));
    link->setIcon(QIcon(QStringLiteral(":/icons/clipvane.svg")));
    link->setText(clipvane_string(shell_text::kVisitWebSite));
    link->setToolTip(QString::fromLatin1(web_links::kHomePage));
    link->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    link->setAutoRaise(true);
    link->setCursor(Qt::PointingHandCursor);
    connect(link, &QToolButton::clicked, this, [this] { OpenWebPage(QString::fromLatin1(web_links::kHomePage)); });
    link_bar_->addWidget(link);
}

void CMainFrame::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    source_total_ = new QLabel(bar);
    source_total_->setObjectName(QStringLiteral("sourceTotalPane"));
    target_total_ = new QLabel(bar);
    target_total_->setObjectName(QStringLiteral("targetTotalPane"));
    for (QLabel* pane : {source_total_, target_total_}) {
        // 300 pixels each, room for the longest total in English; a longer text (another
        // language, a bigger total) widens its pane rather than being cut.
        pane->setMinimumWidth(kTotalPaneWidth);
        bar->addPermanentWidget(pane);
    }
    const QString idle = clipvane_string(shell_text::kIdlePrompt);
    connect(bar, &QStatusBar::messageChanged, this, [bar, idle](const QString& message) {
        if (message.isEmpty()) bar->showMessage(idle);
    });
    bar->showMessage(idle);
    actions_[kViewStatusBar]->setChecked(true);
}

void CMainFrame::BuildOptionsPane() {
    // The pane exists from the start even when the saved layout keeps it closed, so that
    // Start and the totals always have it.
    dock_ = new QDockWidget(clipvane_string(strings::kOutputOptions), this);
    dock_->setObjectName(QStringLiteral("Pane%1").arg(kOutputOptionsPane));
    pane_ = new CPanePropertyGrid(dock_);
    dock_->setWidget(pane_);
    addDockWidget(Qt::RightDockWidgetArea, dock_);
    resizeDocks({dock_}, {kPaneInitialWidth}, Qt::Horizontal);
    connect(dock_, &QDockWidget::visibilityChanged, this,
            [this] { actions_[command_ids::kOptionPane]->setChecked(!dock_->isHidden()); });
}

void CMainFrame::Wire() {
    // A folder dropped from the file manager is added as Add Folder adds it.
    view_->SetDropHandler([this](const QStringList& paths) { QueueFiles(paths); });
    // A sum of 0 (no bit rate the pane can read) keeps the rows' own rates: only the
    // totals are shown again.
    connect(pane_, &CPanePropertyGrid::updateTotals, this, [this](int output_bitrate_kbps) {
        view_->SetMusicFormat(pane_->IsMusicFormat());
        if (output_bitrate_kbps > 0)
            view_->SetOutputBitrateAll(output_bitrate_kbps);
        else
            view_->ShowTotals();
    });
    connect(pane_, &CPanePropertyGrid::joinOptionChanged, this, [this] { view_->SetJoinMode(pane_->IsJoinIntoOne()); });
    connect(view_, &CMovaraView::totalsChanged, this, [this](const QString& source, const QString& target) {
        source_total_->setText(source);
        target_total_->setText(target);
    });
    connect(view_, &CMovaraView::queueChanged, this, &CMainFrame::UpdateCommandStates);
    connect(view_, &CMovaraView::rowMenuRequested, this, &CMainFrame::ShowRowMenu);
    view_->SetMusicFormat(pane_->IsMusicFormat());
}

void CMainFrame::RunCommand(int command_id) {
    switch (command_id) {
        case kAddAutoDetect:
            view_->AddSource(false);
            break;
        case kAddDirectshow:
            view_->AddSource(true);
            break;
        case command_ids::kAddFolder:
            AddFolder();
            break;
        case kRemove:
            view_->RemoveSelected();
            break;
        case kClear:
            if (ConfirmClear()) view_->ClearQueue();
            break;
        case kMoveUp:
            view_->MoveSelectedUp();
            break;
        case kMoveDown:
            view_->MoveSelectedDown();
            break;
        case kTrimVideo:
            view_->TrimSelected();
            break;
        case kStart:
            Start();
            break;
        case kConvertFailedAgain:
            ConvertFailedAgain();
            break;
        case kExit:
            close();
            return;
        case kViewToolbar:
            toolbar_->setVisible(actions_[kViewToolbar]->isChecked());
            return;
        case kViewStatusBar:
            statusBar()->setVisible(actions_[kViewStatusBar]->isChecked());
            return;
        case kOptionPane:
            if (dock_->isHidden()) {
                dock_->show();
                dock_->raise();
            } else {
                dock_->close();
            }
            actions_[kOptionPane]->setChecked(!dock_->isHidden());
            return;
        case kCustomize:
            ShowCustomize();
            return;
        case kHelpFinder:
        case kContextHelp:
        case kOnlineHelp:
        case kDefaultHelp:
            web_links::OpenOrExplain(this, web_links::HelpPageUrl());
            return;
        case kHomePage:
            OpenWebPage(QString::fromLatin1(web_links::kHomePage));
            return;
        case kTechnicalSupport:
            OpenWebPage(QString::fromLatin1(web_links::kTechnicalSupport));
            return;
        case kTipOfTheDay:
            ShowTipOfTheDay();
            return;
        case kAbout:
            ShowAbout();
            return;
        case kNextPane:
        case kPreviousPane:
            CyclePane();
            return;
        default:
            return;
    }
    UpdateCommandStates();
}

void CMainFrame::UpdateCommandStates() {
    const bool has_rows = view_->RowCount() > 0;
    actions_[kRemove]->setEnabled(view_->CanRemove());
    actions_[kClear]->setEnabled(has_rows);
    actions_[kMoveUp]->setEnabled(view_->CanMoveUp());
    actions_[kMoveDown]->setEnabled(view_->CanMoveDown());
    actions_[kTrimVideo]->setEnabled(view_->CanTrim());
    actions_[kStart]->setEnabled(has_rows);
    actions_[kConvertFailedAgain]->setEnabled(!view_->FailedRows().empty());
}

void CMainFrame::Start() {
    std::vector<int> rows(static_cast<std::size_t>(view_->RowCount()));
    std::iota(rows.begin(), rows.end(), 0);
    ConvertRows(rows);
}

void CMainFrame::ConvertFailedAgain() {
    ConvertRows(view_->FailedRows());
}

void CMainFrame::ConvertRows(const std::vector<int>& rows) {
    if (rows.empty()) return;
    // An edit still being typed counts; one the pane refuses stops the Start.
    if (!pane_->CommitEdits()) return;
    // Taking the focus from the grid ends the edit, as a click elsewhere would.
    setFocus();
    pane_->SaveSettings();
    OutputSettings settings;
    if (!pane_->GetOutputSettings(&settings)) return;
    QueueRowStates states(*view_, rows);
    const BatchOutcome outcome = RunDesktopBatch(this, settings, view_->JobSources(rows), &states);
    if (outcome.folder_refused) {
        // The refusal has been read: the item to change is shown, ready for a new folder.
        dock_->show();
        dock_->raise();
        pane_->SelectOutputFolder();
    }
    UpdateCommandStates();
}

void CMainFrame::ShowRowMenu(const QPoint& global_position) {
    UpdateCommandStates();
    QMenu menu(this);
    menu.addAction(actions_[kTrimVideo]);
    menu.addAction(actions_[kRemove]);
    menu.addSeparator();
    menu.addAction(actions_[kStart]);
    menu.addAction(actions_[kConvertFailedAgain]);
    menu.exec(global_position);
}

void CMainFrame::QueueFiles(const QStringList& paths) {
    if (paths.isEmpty()) return;
    // A folder among them is added as Add Folder adds it, in its place.
    QStringList files;
    for (const QString& path : paths) {
        if (!QFileInfo(path).isDir()) {
            files << path;
            continue;
        }
        if (!files.isEmpty()) view_->AddFiles(std::exchange(files, {}), false);
        QueueFolder(path);
    }
    if (!files.isEmpty()) view_->AddFiles(files, false);
    UpdateCommandStates();
}

void CMainFrame::AddFolder() {
    CBrowseForFolder browser(this, clipvane_string(shell_text::kAddFolderTitle));
    const QString last = LastPath();
    if (!last.isEmpty()) browser.SetInitialFolder(QFileInfo(last).absolutePath());
    if (!browser.SelectFolder()) return;
    QueueFolder(browser.SelectedFolder);
}

void CMainFrame::QueueFolder(const QString& folder) {
    MediaFolderScan scan(folder);
    scan.set_recursive(true);
    // The outputs of a folder converted into itself are not sources for the next run.
    scan.set_excluded_folder(pane_->OutputFolder());
    QStringList paths, subfolders;
    for (const MediaFolderEntry& entry : scan.Entries()) {
        paths << entry.path;
        subfolders << entry.folder;
    }
    if (paths.isEmpty()) {
        QMessageBox::warning(this, clipvane_string(strings::kProgramName),
                             clipvane_string(strings::kFolderHasNoMedia) + QLatin1Char('\n') + folder);
        return;
    }
    SetLastPath(paths.last());
    view_->AddFiles(paths, false, subfolders);
    UpdateCommandStates();
}

void CMainFrame::ApplySkin(int skin_id) {
    current_skin_ = skin_id;
    if (const std::optional<QString> sheet = skins_.StyleSheet(skin_id)) qApp->setStyleSheet(*sheet);
    if (skin_group_ != nullptr) MarkSkin();
}

void CMainFrame::MarkSkin() {
    const int command = kSkinNone + current_skin_;
    for (int skin = 0; skin < SkinTable::kFirstCustomSkin; ++skin)
        actions_[kSkinNone + skin]->setChecked(kSkinNone + skin == command);
    skin_control_->SetCheckedCommand(command);
}

int CMainFrame::OpenWebPage(const QString& address) {
    return web_links::OpenOrExplain(this, QUrl(address, QUrl::StrictMode)) ? 1 : 0;
}

bool CMainFrame::ConfirmClear() {
    // A key pressed by mistake (Clear may carry any shortcut) must not throw away a
    // queue that took a while to gather.
    if (view_->RowCount() == 0) return false;
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, clipvane_string(strings::kProgramName), clipvane_string(shell_text::kClearQueueQuestion),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes;
}

void CMainFrame::CyclePane() {
    QWidget* focus = QApplication::focusWidget();
    const bool in_pane = focus != nullptr && (focus == pane_ || pane_->isAncestorOf(focus));
    if (in_pane || dock_->isHidden()) {
        view_->setFocus(Qt::OtherFocusReason);
    } else {
        pane_->setFocus(Qt::OtherFocusReason);
    }
}

void CMainFrame::ShowTipOfTheDay() {
    CDlgTipOfDay dialog(ui_language::LocalisedDataFile(QStringLiteral("tips.txt")), this);
    dialog.exec();
}

void CMainFrame::ShowAbout() {
    CAboutDlg dialog(this);
    dialog.exec();
}

void CMainFrame::ShowCustomize() {
    // While customising, the skins menu shows its "[Custom Skins]" placeholder rather
    // than the skins themselves.
    skin_control_->SetCustomizeMode(true);
    skin_control_->Layout();
    CDlgCustomize dialog(menus_, this);
    connect(&dialog, &CDlgCustomize::optionsChanged, this, &CMainFrame::ApplyOptions);
    dialog.exec();
    skin_control_->SetCustomizeMode(false);
    skin_control_->Layout();
    SaveShortcuts();
    UpdateToolTips();
}

void CMainFrame::ApplyOptions() {
    app_settings::Store settings;
    const bool large = settings->value(setting_key(app_settings::kLargeIcons), true).toBool();
    const int size = large ? kLargeIconSize : kSmallIconSize;
    toolbar_->setIconSize(QSize(size, size));
    toolbar_->setToolButtonStyle(large ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    link_bar_->setIconSize(QSize(kSmallIconSize, kSmallIconSize));
    screen_tips_ = settings->value(setting_key(app_settings::kShowScreenTips), true).toBool();
    UpdateToolTips();
}

void CMainFrame::UpdateToolTips() {
    app_settings::Store settings;
    const bool with_keys = settings->value(setting_key(app_settings::kShortcutsInScreenTips), true).toBool();
    for (QAction* command : std::as_const(actions_)) {
        const int id = command->data().toInt();
        const QString tip = prompt_part(id, true);
        QString text = plain(tip.isEmpty() ? command->text() : tip);
        if (with_keys && !command->shortcut().isEmpty())
            text += QStringLiteral(" (%1)").arg(command->shortcut().toString(QKeySequence::NativeText));
        command->setToolTip(text);
    }
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && IsDisabledMoveKey(watched, static_cast<QKeyEvent*>(event))) return true;
    if (event->type() == QEvent::ToolTip && !screen_tips_ && watched->parent() == toolbar_) return true;
    return QMainWindow::eventFilter(watched, event);
}

bool CMainFrame::IsDisabledMoveKey(QObject* receiver, const QKeyEvent* event) const {
    // The keys of Move Up and Move Down move rows and nothing else. While the command
    // cannot run (the top row for Up, the last row for Down) its shortcut is off, and
    // the key would reach the control that has the focus instead: a row's thumbnail
    // slider, the audio chooser, an option of the pane.
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (widget == nullptr || widget->window() != this) return false;
    const QKeySequence keys(event->keyCombination());
    for (int command : {int(kMoveUp), int(kMoveDown)}) {
        const QAction* move = actions_.value(command);
        if (move != nullptr && !move->isEnabled() && move->shortcuts().contains(keys)) return true;
    }
    return false;
}

void CMainFrame::RestoreShortcuts() {
    app_settings::Store settings;
    settings->beginGroup(setting_key(app_settings::kKeyboardShortcuts));
    for (const QString& key : settings->childKeys()) {
        QAction* command = actions_.value(key.toInt());
        if (command == nullptr) continue;
        command->setShortcut(QKeySequence::fromString(settings->value(key).toString(), QKeySequence::PortableText));
    }
    settings->endGroup();
}

void CMainFrame::SaveShortcuts() {
    app_settings::Store settings;
    settings->remove(setting_key(app_settings::kKeyboardShortcuts));
    settings->beginGroup(setting_key(app_settings::kKeyboardShortcuts));
    for (QAction* command : std::as_const(actions_)) {
        const QKeySequence shipped = command->property(CDlgCustomize::kDefaultShortcutProperty).value<QKeySequence>();
        if (command->shortcut() == shipped) continue;
        settings->setValue(QString::number(command->data().toInt()),
                           command->shortcut().toString(QKeySequence::PortableText));
    }
    settings->endGroup();
}

void CMainFrame::RestoreLayout() {
    app_settings::Store settings;
    const QByteArray placement = settings->value(setting_key(app_settings::kWindowPosition)).toByteArray();
    if (placement.isEmpty() || !restoreGeometry(placement)) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect free = screen->availableGeometry();
            setMinimumSize(window_placement::MinimumSize(kMinimumSize, free.size()));
            resize(kFirstStartSize.boundedTo(free.size()).expandedTo(minimumSize()));
            move(free.center() - rect().center());
        } else {
            resize(kFirstStartSize);
        }
    }
    // A placement saved on a bigger screen (or at a smaller scale) is brought onto this one.
    KeepOnScreen();
    restoreState(settings->value(setting_key(app_settings::kCommandBars)).toByteArray(), kCommandBarsVersion);
    restoreState(settings->value(setting_key(app_settings::kNormalLayout)).toByteArray(), kNormalLayoutVersion);
    actions_[kOptionPane]->setChecked(!dock_->isHidden());
    actions_[kViewToolbar]->setChecked(!toolbar_->isHidden());
}

void CMainFrame::SaveLayout() {
    app_settings::Store settings;
    settings->setValue(setting_key(app_settings::kCommandBars), saveState(kCommandBarsVersion));
    settings->setValue(setting_key(app_settings::kNormalLayout), saveState(kNormalLayoutVersion));
    settings->setValue(setting_key(app_settings::kWindowPosition), saveGeometry());
    settings->setValue(setting_key(app_settings::kSkin), current_skin_);
}

void CMainFrame::KeepOnScreen() {
    // The desktop sizes a maximised or full-screen window to the screen itself.
    if (isMaximized() || isFullScreen()) return;
    const QRect frame = frameGeometry();
    const QScreen* on = QGuiApplication::screenAt(frame.center());
    if (on == nullptr) on = screen();
    if (on == nullptr) return;
    const QRect available = on->availableGeometry();
    // The window manager's frame around the window: none before the window is shown,
    // nor without a window manager.
    const QRect inner = geometry();
    const QMargins decoration(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                              frame.bottom() - inner.bottom());
    setMinimumSize(window_placement::MinimumSize(kMinimumSize, available.marginsRemoved(decoration).size()));
    const QRect fitted = window_placement::FitInto(frameGeometry(), available);
    if (fitted != frameGeometry()) setGeometry(fitted.marginsRemoved(decoration));
}

void CMainFrame::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_once_) return;
    shown_once_ = true;
    awaiting_frame_ = true;
    QTimer::singleShot(0, this, &CMainFrame::KeepOnScreen);
    // On another screen the window may be made as small as that screen needs.
    if (QWindow* handle = windowHandle()) {
        connect(handle, &QWindow::screenChanged, this, [this](QScreen* now) {
            if (now != nullptr)
                setMinimumSize(window_placement::MinimumSize(kMinimumSize, now->availableGeometry().size()));
        });
    }
}

void CMainFrame::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // A window manager frames the window some time after it is shown (the frame moves
    // it): once the frame is known, the whole frame must fit on the screen.
    if (awaiting_frame_ && frameGeometry() != geometry()) {
        awaiting_frame_ = false;
        KeepOnScreen();
    }
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    setFocus();
    pane_->SaveSettings();
    SaveLayout();
    QMainWindow::closeEvent(event);
}

// A drag anywhere else in the window (the options pane, the tool bar) is the queue's,
// as if it had landed on it.
void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    view_->AcceptFileDrag(event);
}

void CMainFrame::dropEvent(QDropEvent* event) {
    view_->QueueDroppedFiles(event);
}
