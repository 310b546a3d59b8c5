#include "CPropertyGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStringListModel>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr char kItemIdProperty[] = "propertyGridItemId";
constexpr int kCaptionColumn = 0;
constexpr int kValueColumn = 1;
constexpr int kIdRole = Qt::UserRole;

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

}  // namespace

CPropertyGrid::CPropertyGrid(QWidget* parent) : QWidget(parent) {
    tree_ = new QTreeWidget;
    tree_->setColumnCount(2);
    tree_->setHeaderHidden(true);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree_->setIndentation(12);
    tree_->setAllColumnsShowFocus(true);
    tree_->header()->setStretchLastSection(true);
    tree_->header()->setSectionResizeMode(kCaptionColumn, QHeaderView::ResizeToContents);

    tree_->setAccessibleName(tr("Options"));

    auto* description = new QFrame;
    description->setFrameShape(QFrame::StyledPanel);
    description->setAccessibleName(tr("Description"));
    description_caption_ = new QLabel;
    QFont bold = description_caption_->font();
    bold.setBold(true);
    description_caption_->setFont(bold);
    description_text_ = new QLabel;
    description_text_->setWordWrap(true);
    description_text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* description_layout = new QVBoxLayout(description);
    description_layout->addWidget(description_caption_);
    description_layout->addWidget(description_text_, 1);

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(tree_);
    splitter->addWidget(description);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setChildrenCollapsible(false);
    splitter->setSizes({400, 80});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    connect(tree_, &QTreeWidget::currentItemChanged, this, &CPropertyGrid::ShowDescription);
}

CPropertyGrid::~CPropertyGrid() {
    // QWidget deletes the editors after this object's members are gone, and the focus
    // leaving an editor on the way would still report an edit: cut them off first.
    for (QObject* child : tree_->findChildren<QObject*>()) {
        child->removeEventFilter(this);
        QObject::disconnect(child, nullptr, this, nullptr);
    }
}

CPropertyGrid::Item* CPropertyGrid::Find(int id) {
    const auto found = items_.find(id);
    return found != items_.end() ? &found->second : nullptr;
}

const CPropertyGrid::Item* CPropertyGrid::Find(int id) const {
    const auto found = items_.find(id);
    return found != items_.end() ? &found->second : nullptr;
}

void CPropertyGrid::AddCategory(int id, const QString& caption, const QString& description) {
    Item& item = items_[id];
    item.is_category = true;
    item.caption = caption;
    item.description = description;
    item.row = new QTreeWidgetItem(QStringList{caption});
    item.row->setData(kCaptionColumn, kIdRole, id);
    QFont bold = tree_->font();
    bold.setBold(true);
    item.row->setFont(kCaptionColumn, bold);
    tree_->addTopLevelItem(item.row);
    item.row->setFirstColumnSpanned(true);
    item.row->setExpanded(true);
    // The spanned row still has a value cell for assistive technology; it names the
    // category too.
    for (int column : {kCaptionColumn, kValueColumn}) {
        item.row->setData(column, Qt::AccessibleTextRole, caption);
        item.row->setData(column, Qt::AccessibleDescriptionRole, description);
    }
}

void CPropertyGrid::AddItem(int category_id, int id, Kind kind, const QString& caption, const QString& description,
                            const ItemOptions& options) {
    Item* category = Find(category_id);
    Q_ASSERT(category != nullptr && category->is_category);
    Item& item = items_[id];
    item.kind = kind;
    item.caption = caption;
    item.description = description;
    item.row = new QTreeWidgetItem(category->row, QStringList{caption});
    item.row->setData(kCaptionColumn, kIdRole, id);
    item.editor = CreateEditor(id, item, options);
    // Every row as tall as a drop-down, whatever its editor.
    item.editor->setMinimumHeight(QComboBox().sizeHint().height());
    tree_->setItemWidget(item.row, kValueColumn, item.editor);
    // The editors are named after their row, so a screen reader says what is being
    // edited when one of them takes the focus.
    QList<QWidget*> editors = item.editor->findChildren<QWidget*>();
    editors << item.editor;
    for (QWidget* editor : editors) {
        editor->setAccessibleName(caption);
        editor->setAccessibleDescription(description);
    }
    if (item.browse_button != nullptr) item.browse_button->setAccessibleName(tr("Choose: %1").arg(caption));
    if (item.slider != nullptr) item.slider->setAccessibleName(tr("%1 (slider)").arg(caption));
    item.row->setData(kCaptionColumn, Qt::AccessibleDescriptionRole, description);
    item.row->setData(kValueColumn, Qt::AccessibleDescriptionRole, description);
    ShowValue(item);
}

void CPropertyGrid::ShowAccessibleText(Item& item) {
    // The value cell is covered by its editor; what assistive technology reads of the
    // row is said here: caption, value and whether it can be changed.
    QString value = item.value;
    if (item.kind == Kind::CheckBox) value = item.value == kTrue ? tr("checked") : tr("not checked");
    const QString text =
        item.read_only ? tr("%1: %2 (read-only)").arg(item.caption, value) : tr("%1: %2").arg(item.caption, value);
    item.row->setData(kValueColumn, Qt::AccessibleTextRole, text);
    item.row->setData(kCaptionColumn, Qt::AccessibleTextRole,
                      item.read_only ? tr("%1 (read-only)").arg(item.caption) : item.caption);
}

QWidget* CPropertyGrid::CreateEditor(int id, Item& item, const ItemOptions& options) {
    QWidget* editor = nullptr;
    auto digits_only = [&](QLineEdit* edit) {
        if (options.digits_only)
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    };
    switch (item.kind) {
        case Kind::CheckBox: {
            // Only the box itself reacts to the mouse, so it keeps its own size.
            editor = new QWidget;
            item.check_box = new QCheckBox;
            auto* layout = new QHBoxLayout(editor);
            layout->setContentsMargins(2, 0, 0, 0);
            layout->addWidget(item.check_box);
            layout->addStretch(1);
            connect(item.check_box, &QCheckBox::clicked, this,
                    [this, id](bool checked) { Commit(id, checked ? kTrue : kFalse); });
            break;
        }
        case Kind::SelectList:
            item.combo = new QComboBox;
            item.combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            item.combo->setMinimumContentsLength(6);
            // activated is the user's pick (mouse, keys or wheel), never the program's.
            connect(item.combo, &QComboBox::activated, this,
                    [this, id, combo = item.combo](int index) { Commit(id, combo->itemText(index)); });
            editor = item.combo;
            break;
        case Kind::EditWithChoices:
            item.line_edit = new QLineEdit;
            digits_only(item.line_edit);
            item.completer = new QCompleter(new QStringListModel(item.line_edit), item.line_edit);
            item.completer->setCaseSensitivity(Qt::CaseInsensitive);
            item.line_edit->setCompleter(item.completer);
            connect(item.completer, qOverload<const QString&>(&QCompleter::activated), this,
                    [this, id](const QString& choice) { Commit(id, choice); });
            connect(item.line_edit, &QLineEdit::editingFinished, this,
                    [this, id, edit = item.line_edit] { Commit(id, edit->text()); });
            // With no drop-down button, the Down key opens the whole list (eventFilter).
            editor = item.line_edit;
            break;
        case Kind::BrowseText: {
            editor = new QWidget;
            item.line_edit = new QLineEdit;
            digits_only(item.line_edit);
            item.browse_button = new QToolButton;
            item.browse_button->setText(QStringLiteral("..."));
            auto* layout = new QHBoxLayout(editor);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(2);
            layout->addWidget(item.line_edit, 1);
            layout->addWidget(item.browse_button);
            connect(item.line_edit, &QLineEdit::editingFinished, this,
                    [this, id, edit = item.line_edit] { Commit(id, edit->text()); });
            connect(item.browse_button, &QToolButton::clicked, this, [this, id, edit = item.line_edit] {
                Commit(id, edit->text());
                emit browseRequested(id);
            });
            break;
        }
        case Kind::Integer: {
            editor = new QWidget;
            item.slider = new QSlider(Qt::Horizontal);
            item.spin_box = new QSpinBox;
            item.slider->setRange(options.minimum, options.maximum);
            item.spin_box->setRange(options.minimum, options.maximum);
            auto* layout = new QHBoxLayout(editor);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(4);
            layout->addWidget(item.slider, 1);
            layout->addWidget(item.spin_box);
            // The spin box reports; the slider only moves it.
            connect(item.slider, &QSlider::valueChanged, item.spin_box, &QSpinBox::setValue);
            connect(item.spin_box, &QSpinBox::valueChanged, this, [this, id, slider = item.slider](int value) {
                const QSignalBlocker quiet(slider);
                slider->setValue(value);
                Commit(id, QString::number(value));
            });
            break;
        }
    }
    WatchFocus(editor, id);
    return editor;
}

void CPropertyGrid::WatchFocus(QWidget* editor, int id) {
    // Clicking into an editor selects its row, so the description follows the user.
    QList<QWidget*> widgets = editor->findChildren<QWidget*>();
    widgets << editor;
    for (QWidget* widget : widgets) {
        widget->setProperty(kItemIdProperty, id);
        widget->installEventFilter(this);
    }
}

bool CPropertyGrid::eventFilter(QObject* watched, QEvent* event) {
    const QVariant id = watched->property(kItemIdProperty);
    // The wheel over an editor the user is not working in scrolls the grid instead of
    // changing the value (a device changed by scrolling would reset every option).
    if (id.isValid() && event->type() == QEvent::Wheel && !static_cast<QWidget*>(watched)->hasFocus()) {
        QCoreApplication::sendEvent(tree_->viewport(), event);
        return true;
    }
    if (id.isValid()) {
        Item* item = Find(id.toInt());
        if (item != nullptr && event->type() == QEvent::FocusIn && tree_->currentItem() != item->row)
            tree_->setCurrentItem(item->row);
        if (item != nullptr && event->type() == QEvent::KeyPress && watched == item->line_edit && item->completer) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Down && !item->completer->popup()->isVisible()) {
                item->completer->setCompletionPrefix(QString());
                item->completer->complete();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CPropertyGrid::ShowValue(Item& item) {
    ShowAccessibleText(item);
    // A narrow pane cuts long values (folders, device names); the tip shows them whole.
    if (item.kind != Kind::CheckBox && item.kind != Kind::Integer) item.editor->setToolTip(item.value);
    switch (item.kind) {
        case Kind::CheckBox: {
            const QSignalBlocker quiet(item.check_box);
            item.check_box->setChecked(item.value == kTrue);
            break;
        }
        case Kind::SelectList: {
            // A value outside the choices (remembered, or no choices at all) is still
            // shown, as the text of no entry.
            const QSignalBlocker quiet(item.combo);
            const int index = item.choices.indexOf(item.value);
            item.combo->setPlaceholderText(index < 0 ? item.value : QString());
            item.combo->setCurrentIndex(index);
            break;
        }
        case Kind::EditWithChoices:
        case Kind::BrowseText: {
            const QSignalBlocker quiet(item.line_edit);
            item.line_edit->setText(item.value);
            item.line_edit->setCursorPosition(0);
            break;
        }
        case Kind::Integer: {
            const QSignalBlocker quiet_spin(item.spin_box);
            const QSignalBlocker quiet_slider(item.slider);
            item.spin_box->setValue(item.value.toInt());
            item.slider->setValue(item.spin_box->value());
            break;
        }
    }
}

void CPropertyGrid::Commit(int id, const QString& value) {
    Item* item = Find(id);
    if (item == nullptr || item->value == value) return;
    item->value = value;
    ShowAccessibleText(*item);
    emit valueChanged(id, value);
}

QString CPropertyGrid::Value(int id) const {
    const Item* item = Find(id);
    return item != nullptr ? item->value : QString();
}

void CPropertyGrid::SetValue(int id, const QString& value) {
    Item* item = Find(id);
    // An unchanged value leaves the editor alone, so that a refill of the grid does not
    // throw away a text the user is still typing elsewhere.
    if (item == nullptr || item->is_category || item->value == value) return;
    item->value = value;
    ShowValue(*item);
}

QStringList CPropertyGrid::Choices(int id) const {
    const Item* item = Find(id);
    return item != nullptr ? item->choices : QStringList();
}

void CPropertyGrid::SetChoices(int id, const QStringList& choices) {
    Item* item = Find(id);
    if (item == nullptr || item->choices == choices) return;
    item->choices = choices;
    if (item->combo != nullptr) {
        const QSignalBlocker quiet(item->combo);
        item->combo->clear();
        item->combo->addItems(choices);
        ShowValue(*item);
    }
    if (item->completer != nullptr) static_cast<QStringListModel*>(item->completer->model())->setStringList(choices);
}

bool CPropertyGrid::IsReadOnly(int id) const {
    const Item* item = Find(id);
    return item != nullptr && item->read_only;
}

void CPropertyGrid::SetReadOnly(int id, bool read_only) {
    Item* item = Find(id);
    if (item == nullptr || item->editor == nullptr) return;
    item->read_only = read_only;
    item->editor->setEnabled(!read_only);
    ShowCaptionState(*item);
}

void CPropertyGrid::ShowCaptionState(Item& item) {
    // The row stays selectable, so that its description can still be read; only its
    // caption is greyed. An editable row keeps the view's own colours (skins change them).
    ShowAccessibleText(item);
    if (item.read_only)
        item.row->setForeground(kCaptionColumn, palette().brush(QPalette::Disabled, QPalette::Text));
    else
        item.row->setData(kCaptionColumn, Qt::ForegroundRole, QVariant());
}

void CPropertyGrid::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        for (auto& [id, item] : items_) {
            if (item.read_only) ShowCaptionState(item);
        }
    }
    QWidget::changeEvent(event);
}

void CPropertyGrid::SelectItem(int id) {
    Item* item = Find(id);
    if (item == nullptr) return;
    if (item->row->parent() != nullptr) item->row->parent()->setExpanded(true);
    tree_->setCurrentItem(item->row);
    tree_->scrollToItem(item->row);
    QWidget* focus = tree_;
    if (!item->read_only && item->editor != nullptr) {
        if (item->line_edit != nullptr)
            focus = item->line_edit;
        else if (item->spin_box != nullptr)
            focus = item->spin_box;
        else if (item->check_box != nullptr)
            focus = item->check_box;
        else
            focus = item->editor;
    }
    focus->setFocus(Qt::OtherFocusReason);
}

int CPropertyGrid::SelectedItem() const {
    const QTreeWidgetItem* row = tree_->currentItem();
    return row != nullptr ? row->data(kCaptionColumn, kIdRole).toInt() : -1;
}

void CPropertyGrid::CommitPendingEdits() {
    for (auto& [id, item] : items_) {
        if (item.line_edit != nullptr) Commit(id, item.line_edit->text());
    }
}

bool CPropertyGrid::IsExpanded(int category_id) const {
    const Item* item = Find(category_id);
    return item != nullptr && item->row->isExpanded();
}

void CPropertyGrid::SetExpanded(int category_id, bool expanded) {
    if (Item* item = Find(category_id)) item->row->setExpanded(expanded);
}

QWidget* CPropertyGrid::Editor(int id) const {
    const Item* item = Find(id);
    return item != nullptr ? item->editor : nullptr;
}

QString CPropertyGrid::DescriptionCaption() const {
    return description_caption_->text();
}

QString CPropertyGrid::DescriptionText() const {
    return description_text_->text();
}

void CPropertyGrid::ShowDescription() {
    const Item* item = Find(SelectedItem());
    description_caption_->setText(item != nullptr ? item->caption : QString());
    description_text_->setText(item != nullptr ? item->description : QString());
}
