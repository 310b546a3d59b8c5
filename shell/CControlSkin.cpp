/*
 * Swaps a placeholder action for one checkable entry per name each time the menu is about to show.
 * New names wait for the next Layout(), while a new checked command also reaches the entries
 * already there.
 */
#include "CControlSkin.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "command_ids.h"

CControlSkin::CControlSkin(QMenu* menu, QAction* placeholder, QActionGroup* group)
    : QObject(menu), menu_(menu), placeholder_(placeholder), group_(group) {
    connect(menu_, &QMenu::aboutToShow, this, &CControlSkin::Layout);
}

void CControlSkin::SetSkinNames(const QStringList& names) {
    names_ = names;
}

void CControlSkin::SetCheckedCommand(int command_id) {
    // Stored as well, because Layout() deletes the entries and marks their replacements from it.
    checked_command_ = command_id;
    for (QAction* entry : std::as_const(entries_)) entry->setChecked(entry->data().toInt() == command_id);
}

void CControlSkin::Layout() {
    for (QAction* entry : std::as_const(entries_)) {
        menu_->removeAction(entry);
        group_->removeAction(entry);
        delete entry;
    }
    entries_.clear();
    // Comes before the early return because an earlier run may have hidden it.
    placeholder_->setVisible(true);
    if (customize_mode_) return;
    placeholder_->setVisible(false);
    const QList<QAction*> actions = menu_->actions();
    const qsizetype at = actions.indexOf(placeholder_);
    // Each entry goes in before this same action, so names A, B, C keep that order; null appends
    // them at the menu's end.
    QAction* before = at >= 0 && at + 1 < actions.size() ? actions[at + 1] : nullptr;
    for (int i = 0; i < names_.size(); ++i) {
        auto* entry = new QAction(names_[i], menu_);
        const int command = command_ids::kCustomSkinList + i;
        entry->setData(command);
        entry->setCheckable(true);
        entry->setChecked(command == checked_command_);
        entry->setStatusTip(placeholder_->statusTip());
        group_->addAction(entry);
        menu_->insertAction(before, entry);
        entries_ << entry;
    }
}
