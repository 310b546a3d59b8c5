// The trim dialog over a real 95.4-second source: the slider, the step buttons and
// their focus, the typed time (clicked into, applied with Enter), Set Start / Set End,
// OK and Cancel.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <gtest/gtest.h>

#include "CDlgTrim.h"
#include "CDibStatic.h"
#include "CMySliderCtrl.h"
#include "media_fixtures.h"

namespace {

constexpr int64_t kSecond = 1000000;

const QString& source() {
    // Five pictures a second with a key frame every second keep grabs quick.
    static const QString path =
        fixtures::clip("trim95.mp4", 95.4, 160, 120, 5, 2, {"-c:v", "mpeg4", "-g", "5", "-c:a", "aac"});
    return path;
}

class TrimDialog : public testing::Test {
protected:
    void open(int64_t start, int64_t end) {
        dialog_.source_path = source().toUtf8();
        dialog_.start = start;
        dialog_.end = end;
        dialog_.show();
        QApplication::setActiveWindow(&dialog_);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog_));
        slider_ = qobject_cast<CMySliderCtrl*>(dialog_.Control(CDlgTrim::kSlider));
        picker_ = qobject_cast<QTimeEdit*>(dialog_.Control(CDlgTrim::kTimePicker));
    }
    void click(int id) { QTest::mouseClick(dialog_.Control(id), Qt::LeftButton); }
    QString text(int id) { return qobject_cast<QLabel*>(dialog_.Control(id))->text(); }
    void move_to(int seconds) {
        slider_->setValue(seconds);
        ASSERT_EQ(dialog_.session().last_position(), seconds);
    }

    CDlgTrim dialog_;
    CMySliderCtrl* slider_ = nullptr;
    QTimeEdit* picker_ = nullptr;
};

}  // namespace

TEST_F(TrimDialog, ToTheEndThenSetEndKeepsWholeSecondsOnly) {
    ASSERT_NO_FATAL_FAILURE(open(0, 0));
    EXPECT_EQ(slider_->maximum(), 95);
    EXPECT_EQ(text(CDlgTrim::kDurationText), "00:01:35");
    EXPECT_EQ(text(CDlgTrim::kLengthText), "00:01:35");
    EXPECT_FALSE(qobject_cast<CDibStatic*>(dialog_.Control(CDlgTrim::kPicture))->picture().isNull());

    dialog_.Control(CDlgTrim::kSetStart)->setFocus();
    click(CDlgTrim::kToEnd);
    EXPECT_EQ(slider_->value(), 95);
    EXPECT_EQ(dialog_.session().current_position(), 95 * kSecond);
    EXPECT_FALSE(slider_->hasFocus());  // ">|" leaves the focus where it is
    EXPECT_EQ(picker_->time(), QTime(0, 1, 35));

    click(CDlgTrim::kSetEnd);
    EXPECT_TRUE(slider_->hasFocus());
    EXPECT_EQ(slider_->SelectionEnd(), 95);
    click(CDlgTrim::kOk);
    EXPECT_EQ(dialog_.result(), QDialog::Accepted);
    EXPECT_EQ(dialog_.start, 0);
    EXPECT_EQ(dialog_.end, 95 * kSecond);
}

TEST_F(TrimDialog, StepButtonsStopAtTheEndsAndHandTheFocusToTheSlider) {
    ASSERT_NO_FATAL_FAILURE(open(0, 0));
    struct Case {
        int from, button, to;
    };
    for (const Case c :
         {Case{30, CDlgTrim::kBack60, 0}, Case{85, CDlgTrim::kForward60, 95}, Case{40, CDlgTrim::kBack1, 39},
          Case{40, CDlgTrim::kForward1, 41}, Case{40, CDlgTrim::kToBeginning, 0}}) {
        SCOPED_TRACE(testing::Message() << c.from << " button " << c.button);
        ASSERT_NO_FATAL_FAILURE(move_to(c.from));
        dialog_.Control(CDlgTrim::kSetStart)->setFocus();
        click(c.button);
        EXPECT_EQ(slider_->value(), c.to);
        EXPECT_EQ(dialog_.session().last_position(), c.to);
        EXPECT_TRUE(slider_->hasFocus());
    }
    // "<" at 0 and ">" at the end do nothing at all, the focus included.
    for (const Case c : {Case{0, CDlgTrim::kBack1, 0}, Case{95, CDlgTrim::kForward1, 95}}) {
        ASSERT_NO_FATAL_FAILURE(move_to(c.from == 0 ? 1 : 94));
        slider_->setValue(c.from);
        dialog_.Control(CDlgTrim::kSetStart)->setFocus();
        click(c.button);
        EXPECT_EQ(slider_->value(), c.to);
        EXPECT_FALSE(slider_->hasFocus());
    }
}

TEST_F(TrimDialog, SetStartPastTheEndAndSetEndBeforeTheStartWidenTheRange) {
    ASSERT_NO_FATAL_FAILURE(open(10 * kSecond, 20 * kSecond));
    EXPECT_EQ(slider_->value(), 10);
    EXPECT_EQ(text(CDlgTrim::kLengthText), "00:00:10");
    const int64_t duration = dialog_.session().duration();

    ASSERT_NO_FATAL_FAILURE(move_to(30));
    click(CDlgTrim::kSetStart);
    EXPECT_EQ(dialog_.session().start(), 30 * kSecond);
    EXPECT_EQ(dialog_.session().end(), duration);
    EXPECT_EQ(slider_->SelectionStart(), 30);
    EXPECT_EQ(slider_->SelectionEnd(), 95);

    ASSERT_NO_FATAL_FAILURE(move_to(5));
    click(CDlgTrim::kSetEnd);
    EXPECT_EQ(dialog_.session().start(), 0);
    EXPECT_EQ(dialog_.session().end(), 5 * kSecond);
    EXPECT_EQ(text(CDlgTrim::kLengthText), "00:00:05");
}

TEST_F(TrimDialog, TypedTimesMustLieBeforeTheRangeMaximum) {
    ASSERT_NO_FATAL_FAILURE(open(0, 0));
    picker_->setTime(QTime(0, 1, 35));
    EXPECT_EQ(slider_->value(), 0);
    EXPECT_EQ(dialog_.session().last_position(), 0);
    picker_->setTime(QTime(0, 1, 34));
    EXPECT_EQ(slider_->value(), 94);
    EXPECT_EQ(dialog_.session().current_position(), 94 * kSecond);
}

TEST_F(TrimDialog, CancelLeavesTheRangeAsItCame) {
    ASSERT_NO_FATAL_FAILURE(open(10 * kSecond, 20 * kSecond));
    ASSERT_NO_FATAL_FAILURE(move_to(30));
    click(CDlgTrim::kSetStart);
    click(CDlgTrim::kCancel);
    EXPECT_EQ(dialog_.result(), QDialog::Rejected);
    EXPECT_EQ(dialog_.start, 10 * kSecond);
    EXPECT_EQ(dialog_.end, 20 * kSecond);
}

// A time typed into the picker is applied by Enter, which does not close the dialog;
// a single click into the picker lets the digits typed replace the part clicked.
TEST_F(TrimDialog, EnterAppliesATimeTypedAfterOneClick) {
    ASSERT_NO_FATAL_FAILURE(open(0, 0));
    auto* line = picker_->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    // Where a click lands in a part: the cursor's place after its first digit.
    const auto point_in_part = [line](int part) {
        line->setCursorPosition(part * 3 + 1);
        const QPoint point = line->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        line->setCursorPosition(0);
        return point;
    };
    struct Case {
        int part;  // 0 hours, 1 minutes, 2 seconds
        const char* typed;
        int want_position;
    };
    for (const Case c : {Case{2, "20", 20}, Case{1, "0110", 70}, Case{2, "05", 65}, Case{0, "01", 65}}) {
        SCOPED_TRACE(testing::Message() << "part " << c.part << " typed " << c.typed);
        QTest::mouseClick(line, Qt::LeftButton, {}, point_in_part(c.part));
        QTest::qWait(20);  // the click's selection is made once the click is through
        QTest::keyClicks(picker_, QString::fromLatin1(c.typed));
        QTest::keyClick(picker_, Qt::Key_Return);
        EXPECT_TRUE(dialog_.isVisible()) << "Enter closed the dialog";
        EXPECT_EQ(slider_->value(), c.want_position);
        EXPECT_EQ(dialog_.session().current_position(), c.want_position * kSecond);
        // A time past the end (the last case's 01:01:05) is not taken: the picker shows
        // the position again.
        EXPECT_EQ(picker_->time(), QTime(0, 0).addSecs(c.want_position));
    }
}
