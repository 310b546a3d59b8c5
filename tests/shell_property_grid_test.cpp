// The property grid widget: each item kind driven with mouse and keys, what it reports,
// what it refuses, read-only states and the description area.
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "CPropertyGrid.h"
#include "widget_driving.h"

// Drives one property grid holding a category and six items, the way a user would, and compares
// the edits it reports. The fixture builds and fills the grid afresh for each test and waits until
// its window is active, because focus decides when typed text is confirmed and which editor the
// wheel may change. Tests reach the real editing widgets through editor(), act on them with mouse,
// keys or SetValue, then read the recorded valueChanged signals as "id=value" strings through
// reported(). Values set by the program must leave that record unchanged. The printer here makes a
// failed QString comparison readable.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// These ids are spelled out again in the expected reports, such as "10=True" for kCheck, so
// changing a number here means changing those strings too.
enum : int { kCategory = 1, kCheck = 10, kList = 11, kChoices = 12, kDigits = 13, kBrowse = 14, kInteger = 15 };

using Kind = CPropertyGrid::Kind;

class PropertyGridTest : public ::testing::Test {
protected:
    // Choices are given before the value that has to match one of them. The wait at the end
    // matters because keyboard focus needs an active window, and a failed ASSERT here keeps the
    // test body from running.
    void SetUp() override {
        grid_.AddCategory(kCategory, "Settings", "All of them.");
        grid_.AddItem(kCategory, kCheck, Kind::CheckBox, "Join", "Join them.");
        grid_.AddItem(kCategory, kList, Kind::SelectList, "Codec", "Pick a codec.");
        grid_.AddItem(kCategory, kChoices, Kind::EditWithChoices, "Channel", "Type a channel.");
        grid_.AddItem(kCategory, kDigits, Kind::EditWithChoices, "Rate", "Type a rate.",
                      CPropertyGrid::ItemOptions{.digits_only = true});
        grid_.AddItem(kCategory, kBrowse, Kind::BrowseText, "Folder", "Where to.");
        grid_.AddItem(kCategory, kInteger, Kind::Integer, "Volume", "How loud.",
                      CPropertyGrid::ItemOptions{.minimum = 50, .maximum = 250});
        grid_.SetChoices(kList, {"H264", "MPEG4"});
        grid_.SetValue(kList, "MPEG4");
        grid_.SetChoices(kChoices, {"Mono", "Stereo"});
        grid_.SetValue(kChoices, "Stereo");
        grid_.SetChoices(kDigits, {"44100", "48000"});
        grid_.SetValue(kDigits, "48000");
        grid_.SetValue(kInteger, "100");
        grid_.resize(400, 500);
        grid_.show();
        QApplication::setActiveWindow(&grid_);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grid_));
    }

    // An item's editor may be the wanted widget itself or a container around it, as with the
    // slider and spin box that share one item. The cast is tried first, then the children are
    // searched. The result is null when the item has no such widget, which one test uses to prove
    // that there is no combo box.
    template <typename Widget>
    Widget* editor(int id) {
        QWidget* editor = grid_.Editor(id);
        if (auto* widget = qobject_cast<Widget*>(editor)) return widget;
        return editor != nullptr ? editor->findChild<Widget*>() : nullptr;
    }

    QTreeWidget* tree() { return grid_.findChild<QTreeWidget*>(); }

    CPropertyGrid grid_;
    // Declared after grid_ because its initialiser needs the grid. It already listens while SetUp
    // fills in the values, so the expected counts also prove that this filling reports nothing.
    QSignalSpy changes_{&grid_, &CPropertyGrid::valueChanged};
};

// The reported edits as "id=value".
QStringList reported(const QSignalSpy& spy) {
    QStringList edits;
    // Each recorded signal is a list of its arguments: the item id first, then the new value. An
    // edit of item 11 to H264 becomes "11=H264".
    for (const QList<QVariant>& signal : spy)
        edits << QString("%1=%2").arg(signal[0].toInt()).arg(signal[1].toString());
    return edits;
}

}  // namespace

TEST_F(PropertyGridTest, CheckBoxReportsTrueAndFalse) {
    QCheckBox* box = editor<QCheckBox>(kCheck);
    // The box starts unchecked, as SetUp gives it no value, so the first click reports True and
    // the second False.
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(reported(changes_), (QStringList{"10=True", "10=False"}));
    grid_.SetValue(kCheck, "True");
    EXPECT_TRUE(box->isChecked());
    grid_.SetValue(kCheck, "true");  // only the exact text counts
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(changes_.count(), 2);  // the program's values are not reported
}

TEST_F(PropertyGridTest, SelectListOffersOnlyItsChoicesAndReportsRealChanges) {
    QComboBox* combo = editor<QComboBox>(kList);
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->currentText(), "MPEG4");
    pick(combo, "H264");
    pick(combo, "H264");  // picking the value it has is no change
    EXPECT_EQ(reported(changes_), (QStringList{"11=H264"}));
    EXPECT_EQ(grid_.Value(kList), "H264");

    // A value outside the choices (remembered, or no choices at all) is still shown.
    grid_.SetValue(kList, "XVID");
    // Index -1 means that no entry is selected. The unknown value then appears as the placeholder,
    // which keeps it visible without adding it to the choices.
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->placeholderText(), "XVID");
    grid_.SetChoices(kList, {});
    // Emptying the list must not lose the value: the grid still returns XVID, and that is what
    // lets the next SetChoices select it.
    EXPECT_EQ(combo->count(), 0);
    EXPECT_EQ(grid_.Value(kList), "XVID");
    // New choices that hold the value select it.
    grid_.SetChoices(kList, {"XVID", "H264"});
    EXPECT_EQ(combo->currentText(), "XVID");
    EXPECT_EQ(changes_.count(), 1);
}

TEST_F(PropertyGridTest, EditWithChoicesHasNoDropDownButtonButOffersTheChoices) {
    // A plain text box: the choices come with the Down key or while typing.
    EXPECT_EQ(editor<QComboBox>(kChoices), nullptr);
    QLineEdit* edit = editor<QLineEdit>(kChoices);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "Stereo");
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_Down);
    QAbstractItemView* popup = edit->completer()->popup();
    // The popup opens through the event loop, so its visibility is waited for. Its model is read
    // afterwards, when both choices should be offered.
    ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); }));
    EXPECT_EQ(popup->model()->rowCount(), 2);
    // Closing the popup first lets the typing below reach the text box instead of the open list.
    QTest::keyClick(popup, Qt::Key_Escape);

    type_over(edit, "Dual");  // any text may be typed
    EXPECT_EQ(reported(changes_), (QStringList{"12=Dual"}));
}

TEST_F(PropertyGridTest, DigitsOnlyEditRefusesOtherCharacters) {
    QLineEdit* edit = editor<QLineEdit>(kDigits);
    // Dropping a, the point, the minus sign and x from the input leaves 4, 4, 1, 0, 0. The refusal
    // works per character, so the digits around a refused one are kept and a single edit, 44100,
    // is reported.
    type_over(edit, "4a4.1-00x");
    EXPECT_EQ(edit->text(), "44100");
    EXPECT_EQ(reported(changes_), (QStringList{"13=44100"}));
}

TEST_F(PropertyGridTest, TypedTextIsReportedWhenConfirmedLeftOrCommitted) {
    QLineEdit* edit = editor<QLineEdit>(kBrowse);
    // Passing false leaves the text typed but not confirmed, so nothing is reported until the
    // focus leaves or CommitPendingEdits is called.
    type_over(edit, "/videos/a", false);
    EXPECT_EQ(changes_.count(), 0);
    QTest::mouseClick(editor<QLineEdit>(kChoices), Qt::LeftButton);  // leaving the text confirms it
    EXPECT_EQ(reported(changes_), (QStringList{"14=/videos/a"}));

    type_over(edit, "/videos/b", false);
    grid_.SetValue(kList, "H264");  // a refill elsewhere keeps the text being typed
    EXPECT_EQ(edit->text(), "/videos/b");
    grid_.CommitPendingEdits();
    // The first edit is still in the record, so the commit must add exactly one more.
    EXPECT_EQ(reported(changes_), (QStringList{"14=/videos/a", "14=/videos/b"}));
}

TEST_F(PropertyGridTest, BrowseButtonAsksAfterTakingTheTypedText) {
    QSignalSpy browse(&grid_, &CPropertyGrid::browseRequested);
    // The text is left unconfirmed on purpose: the click on the button has to bring both the edit
    // and the browse request.
    type_over(editor<QLineEdit>(kBrowse), "/typed", false);
    QTest::mouseClick(editor<QToolButton>(kBrowse), Qt::LeftButton);
    ASSERT_EQ(browse.count(), 1);
    EXPECT_EQ(browse[0][0].toInt(), kBrowse);
    EXPECT_EQ(reported(changes_), (QStringList{"14=/typed"}));
}

TEST_F(PropertyGridTest, IntegerSliderAndSpinBoxMoveTogetherWithinTheBounds) {
    QSlider* slider = editor<QSlider>(kInteger);
    QSpinBox* spin = editor<QSpinBox>(kInteger);
    EXPECT_EQ(slider->value(), 100);
    EXPECT_EQ(slider->minimum(), 50);
    EXPECT_EQ(spin->maximum(), 250);

    slider->setFocus();
    // End takes the slider to its maximum of 250, and the spin box must follow. The pair reports
    // that as one edit, not one for each widget.
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(spin->value(), 250);
    // Up at 250 changes nothing and so reports nothing. Down gives 249, which leaves two reports
    // for the three key presses.
    QTest::keyClick(spin, Qt::Key_Up);  // already at the top
    EXPECT_EQ(spin->value(), 250);
    QTest::keyClick(spin, Qt::Key_Down);
    EXPECT_EQ(slider->value(), 249);
    EXPECT_EQ(reported(changes_), (QStringList{"15=250", "15=249"}));

    // A value from the program is clamped to the item's range, so 1000 becomes 250, and the report
    // count stays at two.
    grid_.SetValue(kInteger, "1000");
    EXPECT_EQ(spin->value(), 250);
    EXPECT_EQ(changes_.count(), 2);
}

TEST_F(PropertyGridTest, ReadOnlyItemCannotBeChangedButStillShowsItsDescription) {
    grid_.SetReadOnly(kList, true);
    EXPECT_TRUE(grid_.IsReadOnly(kList));
    QComboBox* combo = editor<QComboBox>(kList);
    EXPECT_FALSE(combo->isEnabled());
    // Both ways of changing the value are tried on the disabled combo box. H264 sits above MPEG4,
    // so the Up key would have had an entry to move to.
    QTest::mouseClick(combo, Qt::LeftButton);
    QTest::keyClick(combo, Qt::Key_Up);
    EXPECT_EQ(combo->currentText(), "MPEG4");
    EXPECT_EQ(changes_.count(), 0);

    QTreeWidget* view = tree();
    // Rows follow the order of the AddItem calls in SetUp, so child 1 of the category is kList.
    QTreeWidgetItem* row = view->topLevelItem(0)->child(1);
    // The editor is disabled, so the click goes to the caption part of the row. The position is
    // relative to the viewport, just inside the row's top left corner.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(row).topLeft() + QPoint(20, 5));
    EXPECT_EQ(grid_.SelectedItem(), kList);
    EXPECT_EQ(grid_.DescriptionCaption(), "Codec");
    EXPECT_EQ(grid_.DescriptionText(), "Pick a codec.");

    // The caption is greyed with the current colours, also after a skin changes them.
    QPalette skin = grid_.palette();
    skin.setColor(QPalette::Disabled, QPalette::Text, QColor(200, 10, 10));
    grid_.setPalette(skin);
    EXPECT_EQ(row->foreground(0).color(), QColor(200, 10, 10));

    grid_.SetReadOnly(kList, false);
    EXPECT_TRUE(combo->isEnabled());
    // An invalid foreground means that the row holds no colour of its own, so later palette
    // changes reach it without further work.
    EXPECT_FALSE(row->data(0, Qt::ForegroundRole).isValid());  // the view's own colour again
}

TEST_F(PropertyGridTest, DescriptionFollowsTheItemTheUserWorksIn) {
    QTest::mouseClick(editor<QLineEdit>(kDigits), Qt::LeftButton);
    EXPECT_EQ(grid_.SelectedItem(), kDigits);
    EXPECT_EQ(grid_.DescriptionCaption(), "Rate");
    EXPECT_EQ(grid_.DescriptionText(), "Type a rate.");

    grid_.SelectItem(kChoices);
    EXPECT_EQ(grid_.DescriptionCaption(), "Channel");
    // Selecting an item from code also moves the keyboard focus into its editor, so the user can
    // type at once.
    EXPECT_EQ(QApplication::focusWidget(), editor<QLineEdit>(kChoices));

    grid_.SelectItem(kCategory);
    EXPECT_EQ(grid_.DescriptionCaption(), "Settings");
    EXPECT_EQ(grid_.DescriptionText(), "All of them.");
}

TEST_F(PropertyGridTest, CategoryStartsExpandedAndCollapsesWithTheKeyboard) {
    EXPECT_TRUE(grid_.IsExpanded(kCategory));
    grid_.SelectItem(kCategory);
    // The tree handles Left and Right for its current row, so the category has to be selected
    // before the keys are sent.
    QTest::keyClick(tree(), Qt::Key_Left);
    EXPECT_FALSE(grid_.IsExpanded(kCategory));
    QTest::keyClick(tree(), Qt::Key_Right);
    EXPECT_TRUE(grid_.IsExpanded(kCategory));
}

TEST_F(PropertyGridTest, WheelChangesOnlyTheEditorTheUserIsIn) {
    QComboBox* combo = editor<QComboBox>(kList);
    // Sends one wheel notch downwards (-120) straight to the combo box, whatever has the focus.
    // sendEvent returns after the event is handled, so the result can be checked at once.
    auto roll = [combo] {
        const QPointF at = combo->rect().center();
        QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &wheel);
    };
    // H264 is the first of two choices, so a notch down has MPEG4 to move to. Starting from MPEG4
    // would prove nothing, as the combo box would already be at its end.
    grid_.SetValue(kList, "H264");
    editor<QLineEdit>(kChoices)->setFocus();
    roll();  // passing over it while scrolling the grid
    EXPECT_EQ(combo->currentText(), "H264");
    EXPECT_EQ(changes_.count(), 0);
    combo->setFocus();
    roll();
    EXPECT_EQ(combo->currentText(), "MPEG4");
    EXPECT_EQ(reported(changes_), (QStringList{"11=MPEG4"}));
}
