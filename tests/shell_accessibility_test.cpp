// What assistive technology reads of the controls we draw or combine ourselves: the
// property grid's rows (caption, value, read-only state, description), the trim slider
// with its selection, and the keyboard's way through the trim dialog. The whole windows
// are checked through AT-SPI by scripts/accessibility-check.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "CDlgTrim.h"
#include "CMySliderCtrl.h"
#include "CPropertyGrid.h"

namespace {

enum : int { kCategory = 1, kCheck = 10, kList = 11, kInteger = 12 };

// The texts assistive technology gets for each cell of the grid's tree, row by row.
QStringList cell_texts(QTreeWidget* tree, QAccessible::Text which) {
    QStringList texts;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(tree);
    for (int i = 0; i < table->childCount(); ++i) {
        QAccessibleInterface* cell = table->child(i);
        if (cell != nullptr && cell->role() != QAccessible::ColumnHeader) texts << cell->text(which);
    }
    return texts;
}

}  // namespace

TEST(Accessibility, PropertyGridRowsSayCaptionValueStateAndDescription) {
    CPropertyGrid grid;
    grid.AddCategory(kCategory, "Audio Setting", "Sound of the output.");
    grid.AddItem(kCategory, kCheck, CPropertyGrid::Kind::CheckBox, "Join", "Join them.");
    grid.AddItem(kCategory, kList, CPropertyGrid::Kind::SelectList, "Codec", "Pick a codec.");
    grid.AddItem(kCategory, kInteger, CPropertyGrid::Kind::Integer, "Volume", "How loud.",
                 CPropertyGrid::ItemOptions{.minimum = 50, .maximum = 250});
    grid.SetChoices(kList, {"AAC", "MP3"});
    grid.SetValue(kList, "AAC");
    grid.SetValue(kCheck, "True");
    grid.SetValue(kInteger, "100");
    grid.SetReadOnly(kInteger, true);
    grid.show();
    auto* tree = grid.findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);

    EXPECT_EQ(QAccessible::queryAccessibleInterface(tree)->text(QAccessible::Name), QStringLiteral("Options"));
    EXPECT_EQ(cell_texts(tree, QAccessible::Name),
              (QStringList{"Audio Setting", "Audio Setting", "Join", "Join: checked", "Codec", "Codec: AAC",
                           "Volume (read-only)", "Volume: 100 (read-only)"}));
    EXPECT_EQ(cell_texts(tree, QAccessible::Description),
              (QStringList{"Sound of the output.", "Sound of the output.", "Join them.", "Join them.", "Pick a codec.",
                           "Pick a codec.", "How loud.", "How loud."}));

    // A value the user picks is read out as well, and the editor is named after its row.
    auto* combo = qobject_cast<QComboBox*>(grid.Editor(kList));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->accessibleName(), QStringLiteral("Codec"));
    EXPECT_EQ(combo->accessibleDescription(), QStringLiteral("Pick a codec."));
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    EXPECT_TRUE(cell_texts(tree, QAccessible::Name).contains(QStringLiteral("Codec: MP3")));
    grid.SetReadOnly(kInteger, false);
    EXPECT_TRUE(cell_texts(tree, QAccessible::Name).contains(QStringLiteral("Volume: 100")));
}

TEST(Accessibility, SelectionSliderSaysWhatIsSelected) {
    CMySliderCtrl slider;
    slider.setAccessibleName(QStringLiteral("Position"));
    slider.setRange(0, 4000);
    slider.SetSelection(75, 3725);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&slider);
    EXPECT_EQ(face->role(), QAccessible::Slider);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Position"));
    EXPECT_EQ(face->text(QAccessible::Description), QStringLiteral("Selected from 00:01:15 to 01:02:05"));
    slider.ClearSelection();
    EXPECT_EQ(face->text(QAccessible::Description), QString());
}

// Every control of the trim dialog has a name, and Tab walks them as they stand on the
// screen: slider, the step buttons left to right, the time, Set Start, Set End, OK, Cancel.
TEST(Accessibility, TrimDialogNamesItsControlsAndTabsThroughThemInPlaceOrder) {
    CDlgTrim dialog;
    const int order[] = {CDlgTrim::kSlider,   CDlgTrim::kToBeginning, CDlgTrim::kBack60, CDlgTrim::kBack1,
                         CDlgTrim::kForward1, CDlgTrim::kForward60,   CDlgTrim::kToEnd,  CDlgTrim::kTimePicker,
                         CDlgTrim::kSetStart, CDlgTrim::kSetEnd,      CDlgTrim::kOk,     CDlgTrim::kCancel};
    QStringList names;
    for (int id : order) {
        QWidget* control = dialog.Control(id);
        ASSERT_NE(control, nullptr) << id;
        const QString name = QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << id;
        names << name;
    }
    EXPECT_EQ(names.mid(1, 6), (QStringList{"To the beginning", "Back 60 seconds", "Back 1 second", "Forward 1 second",
                                            "Forward 60 seconds", "To the end"}));
    for (size_t i = 0; i + 1 < std::size(order); ++i) {
        QWidget* next = dialog.Control(order[i])->nextInFocusChain();
        // The time field's own text box sits between it and the next control.
        while (next != nullptr && next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
        if (next != nullptr && next->parentWidget() == dialog.Control(CDlgTrim::kTimePicker))
            next = next->nextInFocusChain();
        EXPECT_EQ(next, dialog.Control(order[i + 1])) << "after " << names[int(i)].toStdString();
    }
}
