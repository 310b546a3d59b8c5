// A property grid: items with a caption and a value editor, grouped in categories that
// expand and collapse, and under them a description area that shows the selected
// item's caption and description.
//
// Items are found by numeric ids. The value of every item is a text: "True"/"False" for
// a check box, the decimal number for an integer. An edit reaches valueChanged once the
// user has committed it (a choice picked, the box clicked, the slider or spin box moved,
// a typed text confirmed with Enter or left); values, choices and read-only states the
// program sets are not reported, so a handler may refill the grid freely.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <map>

class QCheckBox;
class QComboBox;
class QCompleter;
class QLabel;
class QLineEdit;
class QSlider;
class QSpinBox;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

class CPropertyGrid : public QWidget {
    Q_OBJECT
public:
    enum class Kind {
        CheckBox,         // value "True" / "False"
        SelectList,       // a drop-down whose value can only be one of the choices
        EditWithChoices,  // typed text; the choices are offered while typing, no drop-down button
        BrowseText,       // typed text with a browse button (browseRequested)
        Integer,          // slider and spin box, both bounded
    };
    struct ItemOptions {
        bool digits_only = false;  // typing accepts digits only (EditWithChoices, BrowseText)
        int minimum = 0;           // bounds of an Integer item
        int maximum = 100;
    };

    explicit CPropertyGrid(QWidget* parent = nullptr);
    ~CPropertyGrid() override;

    // Categories and items show in the order they are added; a category starts expanded.
    void AddCategory(int id, const QString& caption, const QString& description);
    void AddItem(int category_id, int id, Kind kind, const QString& caption, const QString& description,
                 const ItemOptions& options);
    void AddItem(int category_id, int id, Kind kind, const QString& caption, const QString& description) {
        AddItem(category_id, id, kind, caption, description, ItemOptions());
    }

    QString Value(int id) const;
    void SetValue(int id, const QString& value);
    QStringList Choices(int id) const;
    void SetChoices(int id, const QStringList& choices);
    bool IsReadOnly(int id) const;
    void SetReadOnly(int id, bool read_only);

    // Makes the item the selected one, scrolls to it and gives its editor the focus.
    void SelectItem(int id);
    // The selected item or category, -1 when none.
    int SelectedItem() const;
    // Reports a typed text that has not been confirmed yet, as if the editor had been left.
    void CommitPendingEdits();

    bool IsExpanded(int category_id) const;
    void SetExpanded(int category_id, bool expanded);

    // The editor of an item (a container for check boxes, BrowseText and Integer items).
    QWidget* Editor(int id) const;
    // What the description area shows.
    QString DescriptionCaption() const;
    QString DescriptionText() const;

signals:
    void valueChanged(int id, const QString& value);
    void browseRequested(int id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Item {
        bool is_category = false;
        Kind kind = Kind::SelectList;
        QString caption;
        QString description;
        QString value;
        QStringList choices;
        bool read_only = false;
        QTreeWidgetItem* row = nullptr;
        QWidget* editor = nullptr;
        QCheckBox* check_box = nullptr;
        QComboBox* combo = nullptr;
        QLineEdit* line_edit = nullptr;
        QCompleter* completer = nullptr;
        QToolButton* browse_button = nullptr;
        QSlider* slider = nullptr;
        QSpinBox* spin_box = nullptr;
    };

    QWidget* CreateEditor(int id, Item& item, const ItemOptions& options);
    void ShowValue(Item& item);
    void ShowCaptionState(Item& item);
    void ShowAccessibleText(Item& item);
    void Commit(int id, const QString& value);
    void WatchFocus(QWidget* editor, int id);
    void ShowDescription();
    Item* Find(int id);
    const Item* Find(int id) const;

    QTreeWidget* tree_;
    QLabel* description_caption_;
    QLabel* description_text_;
    std::map<int, Item> items_;
};
