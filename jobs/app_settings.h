// Where the program keeps the user's choices: QSettings("Tandrel", "Clipvane Pro"),
// group "Settings" (the registry key of the Windows build, an INI file elsewhere).
#pragma once

#include <QSettings>

namespace app_settings {

inline constexpr char kOrganization[] = "Tandrel";
inline constexpr char kApplication[] = "Clipvane Pro";
inline constexpr char kGroup[] = "Settings";

// Key of the full path of the file last added by an Add command; the next file
// dialog opens there.
inline constexpr char kLastPath[] = "Last Path";

// Key of the folder last chosen for a joined output.
inline constexpr char kBatchConvertFolder[] = "Batch Convert Folder";

// Keys of the main window: the skin id, the window placement and the two layouts, which
// Qt keeps as opaque records (saveGeometry / saveState).
inline constexpr char kSkin[] = "Skin";
inline constexpr char kWindowPosition[] = "Window Position";
inline constexpr char kCommandBars[] = "CommandBars";
inline constexpr char kNormalLayout[] = "NormalLayout";
// The customise dialog's choices: the keyboard shortcuts the user assigned (a group with
// one "command id" key each) and the tool bar's options; the tip dialog's start-up box
// and the tip shown last.
inline constexpr char kKeyboardShortcuts[] = "Keyboard Shortcuts";
inline constexpr char kLargeIcons[] = "Large Icons";
inline constexpr char kShowScreenTips[] = "Show ScreenTips";
inline constexpr char kShortcutsInScreenTips[] = "Shortcuts In ScreenTips";
inline constexpr char kTipsAtStartup[] = "Show Tips At Startup";
inline constexpr char kTipIndex[] = "Tip Index";

// The settings store, already inside the "Settings" group.
class Store {
public:
    Store() : settings_(QString::fromLatin1(kOrganization), QString::fromLatin1(kApplication)) {
        settings_.beginGroup(QString::fromLatin1(kGroup));
    }
    QSettings& operator*() { return settings_; }
    QSettings* operator->() { return &settings_; }

private:
    QSettings settings_;
};

}  // namespace app_settings
