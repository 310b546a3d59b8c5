#include "CDlgCustomize.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "CDlgTipOfDay.h"
#include "app_settings.h"
#include "command_ids.h"
#include "string_table.h"

namespace {

QString plain(QString text) {
    return text.remove(QLatin1Char('&')).remove(QStringLiteral("..."));
}

void collect_commands(const QMenu* menu, QList<QAction*>& into) {
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        if (action->menu() != nullptr) {
            collect_commands(action->menu(), into);
            continue;
        }
        if (action->data().toInt() > 0 && !into.contains(action)) into << action;
    }
}

QString prompt_of(const QAction* action) {
    return action->statusTip();
}

bool setting(const char* key, bool fallback) {
    app_settings::Store settings;
    return settings->value(QString::fromLatin1(key), fallback).toBool();
}

}  // namespace

CDlgCustomize::CDlgCustomize(const QList<QMenu*>& menus, QWidget* parent) : QDialog(parent), menus_(menus) {
    setWindowTitle(clipvane_string(shell_text::kCustomizeCaption));
    pages_ = new QTabWidget(this);
    pages_->addTab(BuildCommandsPage(), clipvane_string(shell_text::kCustomizeCommands));
    pages_->addTab(BuildKeyboardPage(), clipvane_string(shell_text::kCustomizeKeyboard));
    pages_->addTab(BuildOptionsPage(), clipvane_string(shell_text::kCustomizeOptions));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addWidget(buttons);
    resize(560, 420);
}

QStringList CDlgCustomize::Categories() const {
    QStringList categories;
    for (const QMenu* menu : menus_) categories << plain(menu->title());
    categories << clipvane_string(shell_text::kAllCommands) << clipvane_string(shell_text::kBuiltInMenus);
    return categories;
}

QList<QAction*> CDlgCustomize::AllCommands() const {
    QList<QAction*> all;
    for (const QMenu* menu : menus_) collect_commands(menu, all);
    return all;
}

QList<QAction*> CDlgCustomize::CommandsOf(const QString& category) const {
    if (category == clipvane_string(shell_text::kAllCommands)) {
        QList<QAction*> all = AllCommands();
        std::stable_sort(all.begin(), all.end(), [](QAction* a, QAction* b) {
            return plain(a->text()).localeAwareCompare(plain(b->text())) < 0;
        });
        return all;
    }
    if (category == clipvane_string(shell_text::kBuiltInMenus)) {
        QList<QAction*> menus;
        for (QMenu* menu : menus_) menus << menu->menuAction();
        return menus;
    }
    QList<QAction*> commands;
    for (const QMenu* menu : menus_) {
        if (plain(menu->title()) == category) collect_commands(menu, commands);
    }
    return commands;
}

void CDlgCustomize::FillCommandList(QListWidget* list, const QString& category) {
    list->clear();
    for (QAction* action : CommandsOf(category)) {
        auto* item = new QListWidgetItem(action->icon(), plain(action->text()), list);
        item->setData(Qt::UserRole, QVariant::fromValue(static_cast<QObject*>(action)));
    }
    if (list->count() > 0) list->setCurrentRow(0);
}

QWidget* CDlgCustomize::BuildCommandsPage() {
    auto* page = new QWidget(this);
    command_categories_ = new QListWidget(page);
    command_categories_->addItems(Categories());
    command_list_ = new QListWidget(page);
    command_list_->setIconSize(QSize(20, 20));
    command_description_ = new QLabel(page);
    command_description_->setWordWrap(true);
    connect(command_categories_, &QListWidget::currentTextChanged, this,
            [this](const QString& category) { FillCommandList(command_list_, category); });
    connect(command_list_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        auto* action = item ? qobject_cast<QAction*>(item->data(Qt::UserRole).value<QObject*>()) : nullptr;
        command_description_->setText(action ? prompt_of(action) : QString());
    });
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(clipvane_string(shell_text::kCustomizeCategories), page), 0, 0);
    grid->addWidget(new QLabel(clipvane_string(shell_text::kCustomizeCommandList), page), 0, 1);
    grid->addWidget(command_categories_, 1, 0);
    grid->addWidget(command_list_, 1, 1);
    grid->addWidget(new QLabel(clipvane_string(shell_text::kCustomizeDescription), page), 2, 0, 1, 2);
    grid->addWidget(command_description_, 3, 0, 1, 2);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(0, 1);
    command_categories_->setCurrentRow(0);
    return page;
}

QWidget* CDlgCustomize::BuildKeyboardPage() {
    auto* page = new QWidget(this);
    key_category_ = new QComboBox(page);
    QStringList categories = Categories();
    categories.removeAll(clipvane_string(shell_text::kBuiltInMenus));
    key_category_->addItems(categories);
    key_commands_ = new QListWidget(page);
    key_commands_->setIconSize(QSize(20, 20));
    current_keys_ = new QListWidget(page);
    new_key_ = new QKeySequenceEdit(page);
    key_description_ = new QLabel(page);
    key_description_->setWordWrap(true);
    auto* assign = new QPushButton(clipvane_string(shell_text::kCustomizeAssign), page);
    auto* remove = new QPushButton(clipvane_string(shell_text::kCustomizeRemove), page);
    auto* reset = new QPushButton(clipvane_string(shell_text::kCustomizeResetAll), page);

    connect(key_category_, &QComboBox::currentTextChanged, this,
            [this](const QString& category) { FillCommandList(key_commands_, category); });
    connect(key_commands_, &QListWidget::currentItemChanged, this, [this] { ShowCurrentKeys(); });
    connect(assign, &QPushButton::clicked, this, [this] {
        AssignShortcut(new_key_->keySequence());
        new_key_->clear();
    });
    connect(remove, &QPushButton::clicked, this, &CDlgCustomize::RemoveShortcut);
    connect(reset, &QPushButton::clicked, this, &CDlgCustomize::ResetAll);

    auto* commands = new QVBoxLayout;
    commands->addWidget(new QLabel(clipvane_string(shell_text::kCustomizeCategories), page));
    commands->addWidget(key_category_);
    commands->addWidget(new QLabel(clipvane_string(shell_text::kCustomizeCommandList), page));
    commands->addWidget(key_commands_, 1);
    auto* keys = new QVBoxLayout;
    keys->addWidget(new QLabel(clipvane_string(shell_text::kCustomizeCurrentKeys), page));
    current_keys_->setMaximumHeight(96);
    keys->addWidget(current_keys_);
    keys->addWidget(new QLabel(clipvane_string(shell_text::kCustomizeNewKey), page));
    keys->addWidget(new_key_);
    keys->addStretch();
    auto* buttons = new QVBoxLayout;
    buttons->addSpacing(18);
    buttons->addWidget(assign);
    buttons->addWidget(remove);
    buttons->addWidget(reset);
    buttons->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(commands, 3);
    columns->addLayout(keys, 3);
    columns->addLayout(buttons);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(columns, 1);
    layout->addWidget(new QLabel(clipvane_string(shell_text::kCustomizeDescription), page));
    layout->addWidget(key_description_);
    FillCommandList(key_commands_, key_category_->currentText());
    return page;
}

QWidget* CDlgCustomize::BuildOptionsPage() {
    auto* page = new QWidget(this);
    large_icons_ = new QCheckBox(clipvane_string(shell_text::kOptionLargeIcons), page);
    large_icons_->setChecked(setting(app_settings::kLargeIcons, true));
    screen_tips_ = new QCheckBox(clipvane_string(shell_text::kOptionScreenTips), page);
    screen_tips_->setChecked(setting(app_settings::kShowScreenTips, true));
    shortcuts_in_tips_ = new QCheckBox(clipvane_string(shell_text::kOptionShortcutsInTips), page);
    shortcuts_in_tips_->setChecked(setting(app_settings::kShortcutsInScreenTips, true));
    shortcuts_in_tips_->setEnabled(screen_tips_->isChecked());
    tips_at_startup_ = new QCheckBox(clipvane_string(shell_text::kOptionTipsAtStartup), page);
    tips_at_startup_->setChecked(CDlgTipOfDay::ShowAtStartup());

    const auto keep = [this](QCheckBox* box, const char* key) {
        connect(box, &QCheckBox::toggled, this, [this, key](bool on) {
            {
                app_settings::Store settings;
                settings->setValue(QString::fromLatin1(key), on);
            }
            emit optionsChanged();
        });
    };
    keep(large_icons_, app_settings::kLargeIcons);
    keep(screen_tips_, app_settings::kShowScreenTips);
    keep(shortcuts_in_tips_, app_settings::kShortcutsInScreenTips);
    keep(tips_at_startup_, app_settings::kTipsAtStartup);
    connect(screen_tips_, &QCheckBox::toggled, shortcuts_in_tips_, &QCheckBox::setEnabled);

    auto* layout = new QVBoxLayout(page);
    auto* bars =
        new QLabel(QStringLiteral("<b>%1</b>").arg(clipvane_string(shell_text::kCustomizeToolbarsAndMenus)), page);
    layout->addWidget(bars);
    layout->addWidget(large_icons_);
    layout->addWidget(screen_tips_);
    auto* indented = new QHBoxLayout;
    indented->addSpacing(20);
    indented->addWidget(shortcuts_in_tips_);
    layout->addLayout(indented);
    layout->addSpacing(12);
    layout->addWidget(tips_at_startup_);
    layout->addStretch();
    return page;
}

QAction* CDlgCustomize::SelectedKeyboardCommand() const {
    const QListWidgetItem* item = key_commands_->currentItem();
    return item ? qobject_cast<QAction*>(item->data(Qt::UserRole).value<QObject*>()) : nullptr;
}

void CDlgCustomize::ShowCurrentKeys() {
    current_keys_->clear();
    const QAction* action = SelectedKeyboardCommand();
    if (action == nullptr) {
        key_description_->clear();
        return;
    }
    for (const QKeySequence& keys : action->shortcuts())
        current_keys_->addItem(keys.toString(QKeySequence::NativeText));
    key_description_->setText(prompt_of(action));
}

bool CDlgCustomize::SelectCommand(int command_id) {
    key_category_->setCurrentText(clipvane_string(shell_text::kAllCommands));
    for (int row = 0; row < key_commands_->count(); ++row) {
        auto* action = qobject_cast<QAction*>(key_commands_->item(row)->data(Qt::UserRole).value<QObject*>());
        if (action != nullptr && action->data().toInt() == command_id) {
            key_commands_->setCurrentRow(row);
            return true;
        }
    }
    return false;
}

QList<QAction*> CDlgCustomize::KeyedCommands() const {
    // Commands outside the menus (context help, pane switching) answer keys too.
    QList<QAction*> commands = AllCommands();
    if (parentWidget() != nullptr) {
        for (QAction* action : parentWidget()->actions()) {
            if (action->data().toInt() > 0 && !commands.contains(action)) commands << action;
        }
    }
    return commands;
}

bool CDlgCustomize::AssignShortcut(const QKeySequence& keys) {
    QAction* target = SelectedKeyboardCommand();
    if (target == nullptr || keys.isEmpty()) return false;
    QList<QAction*> holders;
    for (QAction* other : KeyedCommands()) {
        if (other != target && other->shortcuts().contains(keys)) holders << other;
    }
    if (!holders.isEmpty()) {
        // Keys of one command never move to another unasked: the other command would
        // silently answer them no more (or, for Clear, start to answer Start's keys).
        const QString question =
            clipvane_string(shell_text::kShortcutTaken)
                .arg(keys.toString(QKeySequence::NativeText), plain(holders.first()->text()), plain(target->text()));
        const QMessageBox::StandardButton answer = QMessageBox::question(
            this, windowTitle(), question, QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Yes) return false;
        for (QAction* other : holders) {
            QList<QKeySequence> kept = other->shortcuts();
            kept.removeAll(keys);
            other->setShortcuts(kept);
        }
    }
    target->setShortcut(keys);
    ShowCurrentKeys();
    return true;
}

void CDlgCustomize::RemoveShortcut() {
    QAction* target = SelectedKeyboardCommand();
    if (target == nullptr) return;
    target->setShortcut(QKeySequence());
    ShowCurrentKeys();
}

void CDlgCustomize::ResetAll() {
    for (QAction* action : AllCommands())
        action->setShortcut(action->property(kDefaultShortcutProperty).value<QKeySequence>());
    ShowCurrentKeys();
}
