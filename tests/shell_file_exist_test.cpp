// The existing-output question: its countdown, its two answers, and the desktop's
// questions built on it.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "CDlgFileExist.h"
#include "DesktopQuestions.h"

namespace {

QString caption(CDlgFileExist& dialog, int id) {
    return dialog.findChild<QPushButton*>(QString::number(id))->text();
}

}  // namespace

TEST(FileExistDialog, ShowsBothPathsAndCountsDownToNo) {
    CDlgFileExist dialog("/out/clip.mp4", "/out/clip_0.mp4");
    dialog.tick_interval_ms = 5;
    QStringList captions;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QString now = caption(dialog, CDlgFileExist::kNoButton);
        if (captions.isEmpty() || captions.back() != now) captions << now;
    });
    watch.start(1);
    EXPECT_EQ(dialog.findChild<QLabel*>("1032")->text(), "/out/clip.mp4");
    EXPECT_EQ(dialog.findChild<QLabel*>("1033")->text(), "/out/clip_0.mp4");
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(dialog.countdown(), -1);
    ASSERT_FALSE(captions.isEmpty());
    EXPECT_EQ(captions.front(), "No (15)");
    EXPECT_EQ(captions.back(), "No (0)");
}

TEST(FileExistDialog, TheAnswersMapToOverwriteOrTheProposedName) {
    struct Case {
        int button;
        JobQuestions::ExistingOutput want;
    };
    for (const Case c : {Case{CDlgFileExist::kYesButton, JobQuestions::ExistingOutput::Overwrite},
                         Case{CDlgFileExist::kNoButton, JobQuestions::ExistingOutput::UseProposed}}) {
        SCOPED_TRACE(c.button);
        QTimer::singleShot(50, [&] {
            auto* dialog = qobject_cast<CDlgFileExist*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // A second on the clock: the answer comes before the countdown is through.
            EXPECT_EQ(caption(*dialog, CDlgFileExist::kNoButton), "No (15)");
            QTest::mouseClick(dialog->findChild<QPushButton*>(QString::number(c.button)), Qt::LeftButton);
        });
        DesktopQuestions questions(nullptr);
        EXPECT_EQ(questions.ask_existing_output("/out/clip.mp4", "/out/clip_0.mp4"), c.want);
    }
}

// "Do the same for the other files": whichever answer closes the question, the
// countdown's included, holds for the rest of the batch when the box is ticked.
TEST(FileExistDialog, TheAnswerCanHoldForTheOtherFiles) {
    using Choice = JobQuestions::ExistingOutput;
    struct Case {
        const char* name;
        bool tick;
        int button;  // 0: the countdown runs out
        Choice choice;
    };
    const Case cases[] = {
        {"Yes for all", true, CDlgFileExist::kYesButton, Choice::Overwrite},
        {"No for all", true, CDlgFileExist::kNoButton, Choice::UseProposed},
        {"the countdown's No for all", true, 0, Choice::UseProposed},
        {"Yes for this one", false, CDlgFileExist::kYesButton, Choice::Overwrite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTimer::singleShot(50, [&] {
            auto* dialog = qobject_cast<CDlgFileExist*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->tick_interval_ms = 5;
            auto* box = dialog->findChild<QCheckBox*>(QString::number(CDlgFileExist::kSameForOthers));
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->isVisible());
            EXPECT_EQ(box->text(), "&Do the same for the other files");
            if (c.tick) QTest::mouseClick(box, Qt::LeftButton);
            if (c.button != 0)
                QTest::mouseClick(dialog->findChild<QPushButton*>(QString::number(c.button)), Qt::LeftButton);
        });
        DesktopQuestions questions(nullptr);
        const JobQuestions::ExistingOutputAnswer answer =
            questions.ask_existing_output_in_batch("/out/clip.mp4", "/out/clip_0.mp4");
        EXPECT_EQ(answer.choice, c.choice);
        EXPECT_EQ(answer.same_for_rest, c.tick);
    }
    // Outside a batch there are no other files: no box.
    CDlgFileExist single("/out/clip.mp4", "/out/clip_0.mp4");
    single.setSameForOthersOffered(false);
    single.show();
    EXPECT_FALSE(single.findChild<QCheckBox*>(QString::number(CDlgFileExist::kSameForOthers))->isVisible());
    EXPECT_FALSE(single.sameForOthers());
}

TEST(DesktopQuestions, SaveFiltersBecomeQtFilters) {
    EXPECT_EQ(DesktopQuestions::QtFileFilter("MP4 file|*.mp4||"), "MP4 file (*.mp4)");
    EXPECT_EQ(DesktopQuestions::QtFileFilter("Music MP3 file|*.mp3||"), "Music MP3 file (*.mp3)");
    EXPECT_EQ(DesktopQuestions::QtFileFilter("Video|*.mp4;*.m4v|All|*.*||"), "Video (*.mp4 *.m4v);;All (*.*)");
}
