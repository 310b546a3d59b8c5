// Start from the main window as a user meets its outcome: each queue row shows how its
// file went, one summary closes the batch, "Convert Failed Again" takes only the failed
// rows, and a folder that cannot be written to is refused once with the Output Folder
// item selected.
#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QApplication>
#include <QUrl>
#include <QDropEvent>
#include <QMimeData>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

#include "CDlgEncode.h"
#include "CInfoListCtrl.h"
#include "CMainFrame.h"
#include "CMovaraView.h"
#include "CPanePropertyGrid.h"
#include "CPropertyGrid.h"
#include "CVInfoCtrl.h"
#include "queue_adding.h"
#include "app_settings.h"
#include "command_ids.h"
#include "media_fixtures.h"
#include "modal_answerer.h"
#include "output_folder.h"
#include "output_options_model.h"
#include "string_table.h"

namespace {

using namespace command_ids;

class BatchRows : public testing::Test {
protected:
    void SetUp() override {
        QSettings(QString::fromLatin1(app_settings::kOrganization), QString::fromLatin1(app_settings::kApplication))
            .clear();
        folder_ = fixtures::work_dir() + "/" +
                  QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name());
        QDir(folder_).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder_));
        // Nothing to pause for: no preview, no folder opened at the end.
        app_settings::Store store;
        store->setValue("Open Folder", "False");
        store->setValue("Preview", "False");
        // The rows are followed one job at a time (side by side has tests of its own).
        store->setValue(app_settings::kJobsAtOnce, 1);
    }

    // The window with these files queued, converting into output_folder.
    std::unique_ptr<CMainFrame> window_with(const QStringList& files, const QString& output_folder) {
        {
            app_settings::Store store;
            store->setValue("Last Output Path", output_folder);
        }
        auto frame = std::make_unique<CMainFrame>();
        frame->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        frame->QueueFiles(files);
        EXPECT_TRUE(queue_adding::Wait(*frame->view()));
        return frame;
    }

    // A source of its own for this test (a row's file may be taken away).
    QString source(const QString& name, double seconds) {
        const QString made = fixtures::clip(QStringLiteral("rows_%1.mp4").arg(seconds), seconds, 160, 120, 25);
        const QString copy = folder_ + "/" + name;
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(made, copy));
        return copy;
    }

    static CVInfoCtrl* row(CMainFrame& frame, int index) { return frame.view()->ListCtrl()->ShowRow(index); }
    static QString state_of(CMainFrame& frame, int index) {
        QLabel* label = row(frame, index)->stateLabel();
        return label->isHidden() ? QString() : label->text();
    }

    QString folder_;
};

TEST_F(BatchRows, EachRowShowsHowItsFileWentAndOnlyFailedRowsConvertAgain) {
    const QString kept = source("kept.mp4", 2);
    const QString gone = source("gone.mp4", 1);
    const QString out = folder_ + "/out";
    std::unique_ptr<CMainFrame> frame = window_with({kept, gone}, out);
    ASSERT_EQ(frame->view()->RowCount(), 2);
    EXPECT_EQ(state_of(*frame, 0), QString()) << "no state before the first batch";
    // Taken away after it was queued: its job cannot read it.
    ASSERT_TRUE(QFile::remove(gone));

    ModalAnswerer answerer;
    QStringList states_while_running;
    answerer.on_dialog = [&](QWidget* modal) {
        if (qobject_cast<CDlgEncode*>(modal) && states_while_running.isEmpty())
            states_while_running << state_of(*frame, 0) << state_of(*frame, 1);
    };
    EXPECT_FALSE(frame->action(kConvertFailedAgain)->isEnabled());
    frame->action(kStart)->trigger();

    EXPECT_EQ(states_while_running, (QStringList{"Converting", "Waiting"}));
    // One box for the whole batch, naming the file that failed.
    ASSERT_EQ(answerer.messages.size(), 1) << answerer.messages.join(" | ").toStdString();
    const QString summary = answerer.messages[0];
    EXPECT_TRUE(summary.startsWith(clipvane_string(strings::kNotEverythingConverted))) << summary.toStdString();
    EXPECT_TRUE(summary.contains("Converted: 1\nFailed: 1\n    " + gone)) << summary.toStdString();
    EXPECT_TRUE(summary.contains(clipvane_string(strings::kOutputFolderCreated).arg(out)));
    EXPECT_EQ(state_of(*frame, 0), "Done");
    EXPECT_EQ(row(*frame, 0)->stateLabel()->toolTip(), out + "/kept.mp4");
    EXPECT_EQ(state_of(*frame, 1), "Failed");
    const QString reason = row(*frame, 1)->stateLabel()->toolTip();
    EXPECT_TRUE(reason.startsWith(gone)) << reason.toStdString();
    EXPECT_GT(reason.size(), gone.size() + 2) << "the reason, not only the name";
    EXPECT_EQ(row(*frame, 1)->toolTip(), reason) << "anywhere on the row";

    // The file is back: only its row is converted again.
    ASSERT_TRUE(QFile::copy(kept, gone));
    ASSERT_TRUE(frame->action(kConvertFailedAgain)->isEnabled());
    // The same answerer: a second one beside it could lose the summary box to the first.
    ModalAnswerer& again = answerer;
    again.messages.clear();
    int runs = 0;
    QWidget* counted = nullptr;
    again.on_dialog = [&](QWidget* modal) {
        if (qobject_cast<CDlgEncode*>(modal) && modal != counted) {
            counted = modal;
            ++runs;
        }
    };
    frame->action(kConvertFailedAgain)->trigger();
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(again.messages.size(), 1);
    EXPECT_TRUE(again.messages[0].startsWith(clipvane_string(strings::kFinishedSuccessfully)));
    EXPECT_TRUE(again.messages[0].contains("Converted: 1"));
    EXPECT_EQ(state_of(*frame, 1), "Done");
    EXPECT_EQ(state_of(*frame, 0), "Done");
    EXPECT_TRUE(QFileInfo::exists(out + "/gone.mp4"));
    EXPECT_FALSE(QFileInfo::exists(out + "/kept_0.mp4")) << "the converted row was not made again";
    EXPECT_FALSE(frame->action(kConvertFailedAgain)->isEnabled());
}

TEST_F(BatchRows, AFolderThatCannotBeWrittenIsRefusedOnceWithItsItemSelected) {
    const QString in_the_way = folder_ + "/not-a-folder";
    {
        QFile file(in_the_way);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString out = in_the_way + "/out";
    std::unique_ptr<CMainFrame> frame = window_with({source("a.mp4", 1), source("b.mp4", 1)}, out);
    frame->optionsDock()->close();

    ModalAnswerer answerer;
    bool ran = false;
    answerer.on_dialog = [&](QWidget* modal) { ran = ran || qobject_cast<CDlgEncode*>(modal) != nullptr; };
    frame->action(kStart)->trigger();

    EXPECT_EQ(answerer.messages,
              QStringList{output_folder_refusal(out, QString::fromLocal8Bit(std::strerror(ENOTDIR)))});
    EXPECT_FALSE(ran);
    EXPECT_FALSE(frame->optionsDock()->isHidden()) << "the pane is shown with the item to change";
    EXPECT_EQ(frame->pane()->findChild<CPropertyGrid*>()->SelectedItem(), kItemOutputFolder);
    EXPECT_EQ(state_of(*frame, 0), QString());
    EXPECT_EQ(state_of(*frame, 1), QString());
}

// File > Add Folder: the folder chooser, then the folder's media files and its
// subfolders' as rows in the scan's order; Start writes each output in its subfolder
// below the output folder. A folder without media files is said to be one.
TEST_F(BatchRows, AddFolderQueuesATreeAndStartKeepsItsStructure) {
    const QString library = folder_ + "/library";
    ASSERT_TRUE(QDir().mkpath(library + "/Season 10"));
    ASSERT_TRUE(QDir().mkpath(library + "/Season 9"));
    ASSERT_TRUE(QFile::copy(source("a.mp4", 1), library + "/intro.mp4"));
    ASSERT_TRUE(QFile::copy(source("b.mp4", 1), library + "/Season 10/ep.mp4"));
    ASSERT_TRUE(QFile::copy(source("c.mp4", 1), library + "/Season 9/ep.mp4"));
    QFile notes(library + "/notes.txt");
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    const QString out = folder_ + "/out";
    std::unique_ptr<CMainFrame> frame = window_with({}, out);
    ASSERT_TRUE(frame->action(kAddFolder)->isEnabled());

    ModalAnswerer answerer;
    bool chosen = false;
    answerer.on_dialog = [&](QWidget* modal) {
        auto* chooser = qobject_cast<QFileDialog*>(modal);
        if (chooser == nullptr || chosen) return;
        chosen = true;
        EXPECT_EQ(chooser->windowTitle(), clipvane_string(shell_text::kAddFolderTitle));
        chooser->setDirectory(library);
        QTimer::singleShot(0, chooser, &QDialog::accept);
    };
    frame->action(kAddFolder)->trigger();
    ASSERT_TRUE(chosen);
    ASSERT_TRUE(queue_adding::Wait(*frame->view()));
    QStringList rows;
    for (const JobSource& queued : frame->view()->JobSources())
        rows << queued.output_subfolder + "|" + QDir(library).relativeFilePath(queued.source_path);
    EXPECT_EQ(rows, (QStringList{"|intro.mp4", "Season 9|Season 9/ep.mp4", "Season 10|Season 10/ep.mp4"}));

    frame->action(kStart)->trigger();
    ASSERT_EQ(answerer.messages.size(), 1) << answerer.messages.join(" | ").toStdString();
    EXPECT_TRUE(answerer.messages[0].startsWith(clipvane_string(strings::kFinishedSuccessfully)))
        << answerer.messages[0].toStdString();
    for (const char* output : {"/intro.mp4", "/Season 9/ep.mp4", "/Season 10/ep.mp4"})
        EXPECT_EQ(fixtures::stream(fixtures::probe(out + output), "video")["width"].toInt(), 320) << output;

    answerer.messages.clear();
    const QString empty = folder_ + "/empty";
    ASSERT_TRUE(QDir().mkpath(empty));
    frame->QueueFolder(empty);
    EXPECT_EQ(answerer.messages, QStringList{clipvane_string(strings::kFolderHasNoMedia) + "\n" + empty});
    EXPECT_EQ(frame->view()->RowCount(), 3);
    // A folder named on the command line arrives as Add Folder brings it.
    frame->QueueFiles({library});
    ASSERT_TRUE(queue_adding::Wait(*frame->view()));
    EXPECT_EQ(frame->view()->RowCount(), 6);
    EXPECT_EQ(frame->view()->JobSources().back().output_subfolder, "Season 10");
    // And so does a folder dropped from the file manager.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(library)});
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame.get(), &drop);
    QTRY_COMPARE(frame->view()->RowCount(), 9);
    ASSERT_TRUE(queue_adding::Wait(*frame->view()));
    EXPECT_EQ(frame->view()->JobSources().back().output_subfolder, "Season 10");
}

}  // namespace
