// "Customize...": the commands of the menu bar by menu, their keyboard shortcuts (the
// main window saves them and restores them at the next start) and the options of the
// tool bar and the start-up tip.
#pragma once

#include <QDialog>
#include <QKeySequence>
#include <QList>

class QAction;
class QCheckBox;
class QComboBox;
class QKeySequenceEdit;
class QLabel;
class QListWidget;
class QMenu;
class QTabWidget;

class CDlgCustomize : public QDialog {
    Q_OBJECT
public:
    // Every command carries its number as data() and the shortcut it ships with as
    // the property kDefaultShortcutProperty.
    static constexpr char kDefaultShortcutProperty[] = "defaultShortcut";

    CDlgCustomize(const QList<QMenu*>& menus, QWidget* parent = nullptr);

    // The commands of one category, in menu order: a menu's title, "All Commands" or
    // "Built-in Menus" (the menus themselves).
    QStringList Categories() const;
    QList<QAction*> CommandsOf(const QString& category) const;

    // The keyboard page, also for tests: the command being edited, and the edits.
    bool SelectCommand(int command_id);
    // Gives the keys to the selected command. When another command has them, the user
    // is asked first whether to take them from it; false when nothing was assigned.
    bool AssignShortcut(const QKeySequence& keys);
    void RemoveShortcut();
    void ResetAll();

    QTabWidget* pages() const { return pages_; }
    QCheckBox* largeIconsBox() const { return large_icons_; }
    QCheckBox* screenTipsBox() const { return screen_tips_; }
    QCheckBox* shortcutsInTipsBox() const { return shortcuts_in_tips_; }
    QCheckBox* tipsAtStartupBox() const { return tips_at_startup_; }

signals:
    // An option of the options page changed (already written to the settings).
    void optionsChanged();

private:
    QWidget* BuildCommandsPage();
    QWidget* BuildKeyboardPage();
    QWidget* BuildOptionsPage();
    void FillCommandList(QListWidget* list, const QString& category);
    QAction* SelectedKeyboardCommand() const;
    void ShowCurrentKeys();
    QList<QAction*> AllCommands() const;
    // Every command that may carry keys: the menus' and the window's own.
    QList<QAction*> KeyedCommands() const;

    QList<QMenu*> menus_;
    QTabWidget* pages_;
    QListWidget* command_categories_ = nullptr;
    QListWidget* command_list_ = nullptr;
    QLabel* command_description_ = nullptr;
    QComboBox* key_category_ = nullptr;
    QListWidget* key_commands_ = nullptr;
    QListWidget* current_keys_ = nullptr;
    QKeySequenceEdit* new_key_ = nullptr;
    QLabel* key_description_ = nullptr;
    QCheckBox* large_icons_ = nullptr;
    QCheckBox* screen_tips_ = nullptr;
    QCheckBox* shortcuts_in_tips_ = nullptr;
    QCheckBox* tips_at_startup_ = nullptr;
};
