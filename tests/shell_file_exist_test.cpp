// The existing-output question: its countdown, its two answers, and the desktop's
// questions built on it.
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

TEST(DesktopQuestions, SaveFiltersBecomeQtFilters) {
    EXPECT_EQ(DesktopQuestions::QtFileFilter("MP4 file|*.mp4||"), "MP4 file (*.mp4)");
    EXPECT_EQ(DesktopQuestions::QtFileFilter("Music MP3 file|*.mp3||"), "Music MP3 file (*.mp3)");
    EXPECT_EQ(DesktopQuestions::QtFileFilter("Video|*.mp4;*.m4v|All|*.*||"), "Video (*.mp4 *.m4v);;All (*.*)");
}
