// The "[Custom Skins]" entry of the Skins menu. It stands in the menu as a placeholder
// and, each time the menu opens, puts one entry per custom skin in its place (commands
// 4509, 4510, ...), with the main window's names in its order. While the window is
// being customised only the placeholder shows.
#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

class QAction;
class QActionGroup;
class QMenu;

class CControlSkin : public QObject {
    Q_OBJECT
public:
    // `placeholder` must already be in `menu`; the entries join `group`, so that one
    // radio mark covers built-in and custom skins.
    CControlSkin(QMenu* menu, QAction* placeholder, QActionGroup* group);

    void SetSkinNames(const QStringList& names);
    // The command whose entry carries the radio mark.
    void SetCheckedCommand(int command_id);
    void SetCustomizeMode(bool on) { customize_mode_ = on; }
    bool customizeMode() const { return customize_mode_; }

    // Rebuilds the entries; runs whenever the menu is about to show.
    void Layout();

    const QList<QAction*>& Entries() const { return entries_; }
    QAction* placeholder() const { return placeholder_; }

private:
    QMenu* menu_;
    QAction* placeholder_;
    QActionGroup* group_;
    QStringList names_;
    QList<QAction*> entries_;
    int checked_command_ = 0;
    bool customize_mode_ = false;
};
