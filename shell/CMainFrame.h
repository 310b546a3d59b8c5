// The main window: menus, the "Standard" tool bar, the status bar with the two total
// panes, the queue (CMovaraView) as the client area and the "Output Options" pane
// (CPanePropertyGrid) in docking pane 4000. It routes the queue's commands to the view,
// ties the pane's signals to the view, runs Start, keeps the skins, and saves its
// placement, layouts and skin at close for the next start.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <vector>

#include "SkinTable.h"

class CControlSkin;
class CMovaraView;
class CPanePropertyGrid;
class QAction;
class QActionGroup;
class QDockWidget;
class QKeyEvent;
class QLabel;
class QMenu;
class QToolBar;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // Reads the skins folder and the saved skin, placement and layouts. skin_folder
    // replaces the common skins folder (tests).
    explicit CMainFrame(QWidget* parent = nullptr, const QString& skin_folder = SkinTable::DefaultFolder());
    ~CMainFrame() override;

    CMovaraView* view() const { return view_; }
    CPanePropertyGrid* pane() const { return pane_; }
    QDockWidget* optionsDock() const { return dock_; }
    QToolBar* standardToolBar() const { return toolbar_; }
    QLabel* sourceTotalPane() const { return source_total_; }
    QLabel* targetTotalPane() const { return target_total_; }
    // The command with that number, or nullptr.
    QAction* action(int command_id) const { return actions_.value(command_id); }
    QList<QMenu*> menus() const { return menus_; }
    QMenu* skinsMenu() const { return skins_menu_; }
    CControlSkin* skinControl() const { return skin_control_; }
    const SkinTable& skins() const { return skins_; }
    int currentSkin() const { return current_skin_; }

    // Selects a skin: 0 none, 1-7 built in, 8 onwards the custom skins. A skin whose
    // style sheet cannot be read leaves the look as it is.
    void ApplySkin(int skin_id);
    // 1 when the desktop opened the address, 0 otherwise (after saying so, with the
    // address to copy, when nothing on the desktop opens web pages).
    int OpenWebPage(const QString& address);
    // Queues files named on the command line, in order, as if dropped; a folder as
    // QueueFolder queues it.
    void QueueFiles(const QStringList& paths);
    // "Add Folder...": asks for a folder, then queues its media files and its
    // subfolders' (QueueFolder).
    void AddFolder();
    // Queues the media files of the folder and its subfolders in the scan's order
    // (MediaFolderScan), each row's output going to its subfolder below the output
    // folder; a folder without any is said to be one.
    void QueueFolder(const QString& folder);
    // Enables the commands by the queue's state.
    void UpdateCommandStates();

    void ShowTipOfTheDay();
    void ShowAbout();
    void ShowCustomize();
    // Start (Ctrl+S): the pane's choices, validated, go to the desktop batch run with
    // every row.
    void Start();
    // "Convert Failed Again": the same with only the rows whose source failed in the
    // last batch it was part of.
    void ConvertFailedAgain();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* AddCommand(int command_id, int caption_id, const char* theme_icon = nullptr,
                        const char* fallback_icon = nullptr, const QKeySequence& keys = {});
    void BuildMenus();
    void BuildToolBars();
    void BuildStatusBar();
    void BuildOptionsPane();
    void Wire();
    void RunCommand(int command_id);
    void ConvertRows(const std::vector<int>& rows);
    void ShowRowMenu(const QPoint& global_position);
    // Clear asks before it empties the queue: true when the user agreed.
    bool ConfirmClear();
    bool IsDisabledMoveKey(QObject* receiver, const QKeyEvent* event) const;
    void MarkSkin();
    void CyclePane();
    void ApplyOptions();
    void UpdateToolTips();
    void RestoreLayout();
    // The window no larger than the free area of its screen, and on it.
    void KeepOnScreen();
    void SaveLayout();
    void RestoreShortcuts();
    void SaveShortcuts();

    SkinTable skins_;
    int current_skin_ = SkinTable::kDefaultSkin;
    CMovaraView* view_ = nullptr;
    CPanePropertyGrid* pane_ = nullptr;
    QDockWidget* dock_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QToolBar* link_bar_ = nullptr;
    QLabel* source_total_ = nullptr;
    QLabel* target_total_ = nullptr;
    QHash<int, QAction*> actions_;
    QList<QMenu*> menus_;
    QMenu* skins_menu_ = nullptr;
    QActionGroup* skin_group_ = nullptr;
    CControlSkin* skin_control_ = nullptr;
    bool screen_tips_ = true;
    bool shown_once_ = false;
    bool awaiting_frame_ = false;  // shown, and no window manager's frame seen yet
};
