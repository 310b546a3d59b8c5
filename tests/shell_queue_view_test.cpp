// The queue view with real rows over generated clips: adding (one by one, many at once,
// dropped), the rows' thumbnails and lines, selecting by a click anywhere in a row,
// Remove / Clear / Move with their enable rules, the totals' MB/GB threshold, join mode
// reaching every output name, and the trim request from the thumbnail.
#include <QAccessible>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

#include "CDibStatic.h"
#include "CDlgTrim.h"
#include "CInfoListCtrl.h"
#include "CMovaraView.h"
#include "CVInfoCtrl.h"
#include "queue_adding.h"
#include "local_path.h"
#include "media_fixtures.h"
#include "source_item.h"
#include "source_queue.h"
#include "string_table.h"

// Runs the queue view and its row panels against small media files generated on demand, and checks
// what the user would see together with what JobSources() would hand to a job. Most tests add
// files, act through clicks, keys or the view's commands, then compare rows, selection, totals and
// messages. Adding can open modal dialogs that block the test, so a helper on a timer has to exist
// beforehand to answer them from inside the dialog's own event loop. Tests of a single row use a
// fake probe instead of real files. The last used path is state shared between tests and has to be
// left empty.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// 2.5 seconds: two whole seconds kept, and the first picture is grabbed one second in.
// A key frame every 0.4 s, so that the pictures at 0 s and 1 s differ.
const QString& clip_a() {
    // The static makes the clip on the first call and returns the same path afterwards, so tests
    // can compare paths and add the file again without encoding it twice.
    static const QString path = fixtures::clip("clip_a.mp4", 2.5, 160, 90, 25, 2, {"-g", "10"});
    return path;
}
const QString& clip_b() {
    static const QString path = fixtures::clip("clip_b.mkv", 2.5, 176, 144, 25);
    return path;
}
const QString& broken() {
    // The file holds 4096 equal bytes behind an .avi name. It exists but cannot be opened as
    // media, which leads to the refusal by the decoders and not to the message about a missing
    // file.
    static const QString path = [] {
        const QString file = fixtures::work_dir() + "/broken.avi";
        QFile out(file);
        if (out.open(QIODevice::WriteOnly)) out.write(QByteArray(4096, 'x'));
        return file;
    }();
    return path;
}

// Answers the modal dialogs the view opens while a test waits in it: message boxes
// with `answer` (their texts are kept), the trim dialog through on_trim (rejected
// when unset).
class ModalAnswerer : public QObject {
public:
    // A modal dialog runs its own event loop inside the call that opened it, and timers still fire
    // there. That is how check() gets to run while the test is stuck in AddFiles or EditTrim. The
    // answerer therefore has to be created before such a call.
    ModalAnswerer() {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::check);
        timer_.start();
    }

    QMessageBox::StandardButton answer = QMessageBox::Ok;
    std::function<void(CDlgTrim*)> on_trim;
    std::function<void(QFileDialog*)> on_file_dialog;
    QStringList messages;
    int trim_dialogs = 0;

private:
    void check() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages << box->text();
            if (QAbstractButton* button = box->button(answer)) button->click();
        } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            if (on_file_dialog)
                on_file_dialog(files);
            else
                files->reject();
        } else if (auto* trim = qobject_cast<CDlgTrim*>(modal)) {
            ++trim_dialogs;
            if (on_trim)
                on_trim(trim);
            else
                trim->reject();
        }
    }

    QTimer timer_;
};

// The signal carries two texts, the source total at index 0 and the target total at index 1. An
// empty string means that no totals were sent.
QString last_target_total(const QSignalSpy& totals) {
    return totals.isEmpty() ? QString() : totals.last().at(1).toString();
}

QStringList panel_paths(const CMovaraView& view) {
    QStringList paths;
    for (int row = 0; row < view.ListCtrl()->rowCount(); ++row) paths << view.ListCtrl()->ShowRow(row)->pathText();
    return paths;
}

void click_row(const CMovaraView& view, int row) {
    // The video line: a place in the row that is no control of its own.
    QTest::mouseClick(view.ListCtrl()->ShowRow(row)->videoLabel(), Qt::LeftButton);
}

}  // namespace

TEST(QueueView, RowsShowThumbnailAndTheSourcesLines) {
    CMovaraView view;
    view.resize(800, 500);
    view.show();
    QSignalSpy totals(&view, &CMovaraView::totalsChanged);
    ModalAnswerer answerer;
    EXPECT_TRUE(view.ListCtrl()->hint()->isVisible());
    EXPECT_TRUE(view.ListCtrl()->hint()->toPlainText().contains(QStringLiteral("More iPod & iPhone Software")));

    ASSERT_TRUE(queue_adding::Add(view, {clip_a(), clip_b()}));
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(" | ").toStdString();
    ASSERT_EQ(view.RowCount(), 2);
    EXPECT_EQ(view.SelectedRow(), 1) << "the row added last is selected";
    EXPECT_FALSE(view.ListCtrl()->hint()->isVisible());

    struct Expect {
        const QString& path;
        const char* video_prefix;
        int picture_width, picture_height;
        const char* name;
    };
    const Expect expected[] = {{clip_a(), "160X90, 25 fps, H264", 120, 67, "clip_a"},
                               {clip_b(), "176X144, 25 fps, H264", 110, 90, "clip_b"}};
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        const Expect& e = expected[row];
        CVInfoCtrl* panel = view.ListCtrl()->ShowRow(row);
        EXPECT_EQ(panel->height(), 121);
        EXPECT_EQ(panel->y(), 121 * row);
        EXPECT_EQ(panel->pathText(), e.path);
        const double megabytes = QFileInfo(e.path).size() / 1048576.0;
        EXPECT_TRUE(panel->informationText().startsWith(QString::asprintf("%.2f MB, 00:00:02.", megabytes)))
            << panel->informationText().toStdString();
        EXPECT_TRUE(panel->informationText().contains(QStringLiteral(" Kbps Target Size: 0.33 MB")))
            << "2 s at 1360 kbit/s: " << panel->informationText().toStdString();
        EXPECT_EQ(panel->videoLabel()->text(), QString::fromLatin1(e.video_prefix));
        ASSERT_EQ(panel->audioChooser()->count(), 1);
        EXPECT_TRUE(panel->audioChooser()->currentText().contains(QStringLiteral("Stereo, ")))
            << panel->audioChooser()->currentText().toStdString();
        EXPECT_TRUE(panel->audioChooser()->currentText().contains(QStringLiteral("48000 Hz")));
        EXPECT_EQ(panel->outputNameEdit()->text(), QString::fromLatin1(e.name));
        EXPECT_TRUE(panel->outputNameEdit()->isEnabled());
        EXPECT_EQ(panel->slider()->maximum(), 2);
        EXPECT_EQ(panel->slider()->value(), 1);

        // The thumbnail is the picture one second in, fitted into 120 x 90.
        const QImage picture = panel->thumbnail()->picture();
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.width(), e.picture_width);
        EXPECT_EQ(picture.height(), e.picture_height);
        const QImage shown = panel->thumbnail()->grab().toImage();
        int lit = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) lit += shown.pixelColor(x, y) != QColor(Qt::black);
        EXPECT_GT(lit, shown.width() * shown.height() / 2) << "the picture is painted in the thumbnail";
    }
    EXPECT_EQ(last_target_total(totals), QStringLiteral("Total Target File Size (Estimate): 0.66 MB"));
    const double source_mb = (QFileInfo(clip_a()).size() / 1024 + QFileInfo(clip_b()).size() / 1024) / 1024.0;
    EXPECT_EQ(totals.last().at(0).toString(), QString::asprintf("Total Source File Size: %.2f MB", source_mb));

    // Moving the slider shows another picture; the output name typed reaches the job.
    CVInfoCtrl* first = view.ListCtrl()->ShowRow(0);
    const QImage before = first->thumbnail()->picture();
    first->slider()->setValue(0);
    EXPECT_NE(first->thumbnail()->picture(), before);
    QTest::mouseClick(first->outputNameEdit(), Qt::LeftButton);
    QTest::keyClick(first->outputNameEdit(), Qt::Key_End);
    QTest::keyClicks(first->outputNameEdit(), "_ipod");
    EXPECT_EQ(view.JobSources().at(0).output_name, QStringLiteral("clip_a_ipod"));
    EXPECT_EQ(view.SelectedRow(), 0) << "a click into a row's name selected that row";
}

// Music in the queue: a WAV shows the bundled music picture, a FLAC its own cover art;
// neither row is black, "Video:" says None and the audio chooser has the track.
TEST(QueueView, MusicRowsShowTheMusicPictureOrTheirCoverArt) {
    const QString wav = fixtures::make("row_tone.wav", {"-f", "lavfi", "-i", "sine=duration=2"});
    const QString cover = fixtures::make(
        "row_cover.png", {"-f", "lavfi", "-i", "color=c=red:size=60x60:duration=0.04", "-frames:v", "1"});
    ASSERT_FALSE(cover.isEmpty());
    const QString flac =
        fixtures::make("row_song.flac", {"-f", "lavfi", "-i", "sine=duration=2", "-i", cover, "-map", "0", "-map", "1",
                                         "-c:a", "flac", "-c:v", "png", "-disposition:v", "attached_pic"});
    ASSERT_FALSE(wav.isEmpty());
    ASSERT_FALSE(flac.isEmpty());
    CMovaraView view;
    view.resize(800, 500);
    view.show();
    ModalAnswerer answerer;
    ASSERT_TRUE(queue_adding::Add(view, {wav, flac}));
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(" | ").toStdString();
    ASSERT_EQ(view.RowCount(), 2);

    const auto count = [](const QImage& image, const std::function<bool(QColor)>& wanted) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += wanted(image.pixelColor(x, y));
        return n;
    };
    const auto is_black = [](QColor c) { return c == QColor(Qt::black); };
    const auto is_red = [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        CVInfoCtrl* panel = view.ListCtrl()->ShowRow(row);
        EXPECT_EQ(panel->videoLabel()->text(), QStringLiteral("None"));
        EXPECT_EQ(panel->audioChooser()->count(), 1);
        EXPECT_EQ(panel->slider()->maximum(), 2);
        const QImage shown = panel->thumbnail()->grab().toImage();
        const int pixels = shown.width() * shown.height();
        EXPECT_LT(count(shown, is_black), pixels / 2) << "a picture is painted, not black";
        const int red = count(shown, is_red);
        if (row == 0)
            EXPECT_EQ(red, 0) << "the music picture";
        else
            EXPECT_GT(red, pixels / 3) << "the cover art";
    }
    // Moving the slider of music keeps its picture.
    CVInfoCtrl* first = view.ListCtrl()->ShowRow(0);
    const QImage before = first->thumbnail()->picture();
    first->slider()->setValue(1);
    EXPECT_EQ(first->thumbnail()->picture(), before);
    EXPECT_EQ(view.JobSources().at(0).video_stream, -1);
}

TEST(QueueView, RemovingTheLastOfThreeSelectsTheNewLastRow) {
    CMovaraView view;
    view.resize(800, 500);
    view.show();
    ModalAnswerer answerer;
    ASSERT_TRUE(queue_adding::Add(view, {clip_a(), clip_b(), clip_a()}));
    ASSERT_EQ(view.RowCount(), 3);

    click_row(view, 0);
    EXPECT_EQ(view.SelectedRow(), 0) << "a click anywhere in the row selects it";
    click_row(view, 2);
    ASSERT_EQ(view.SelectedRow(), 2);

    QSignalSpy totals(&view, &CMovaraView::totalsChanged);
    view.RemoveSelected();
    EXPECT_EQ(view.RowCount(), 2);
    EXPECT_EQ(view.SelectedRow(), 1);
    EXPECT_EQ(view.ListCtrl()->selectedRow(), 1);
    EXPECT_EQ(panel_paths(view), (QStringList{clip_a(), clip_b()}));
    EXPECT_TRUE(view.ListCtrl()->ShowRow(1)->item().is_selected());
    EXPECT_FALSE(view.CanMoveDown());
    EXPECT_EQ(totals.count(), 1) << "the totals follow a remove";

    view.RemoveSelected();
    view.RemoveSelected();
    EXPECT_EQ(view.RowCount(), 0);
    EXPECT_EQ(view.SelectedRow(), -1);
    EXPECT_FALSE(view.CanRemove());
    EXPECT_TRUE(view.ListCtrl()->hint()->isVisible());
    EXPECT_EQ(last_target_total(totals), QStringLiteral("Total Target File Size (Estimate): 0.00 MB"));
}

TEST(QueueView, ClearEmptiesTheQueueAndIsANoOpWhenEmpty) {
    CMovaraView view;
    view.resize(800, 500);
    view.show();
    ModalAnswerer answerer;
    QSignalSpy changes(&view, &CMovaraView::queueChanged);
    view.ClearQueue();
    EXPECT_EQ(changes.count(), 0) << "nothing happens on an empty queue";

    ASSERT_TRUE(queue_adding::Add(view, {clip_a(), clip_b(), clip_a()}));
    QSignalSpy totals(&view, &CMovaraView::totalsChanged);
    view.ClearQueue();
    EXPECT_EQ(view.RowCount(), 0);
    EXPECT_EQ(view.ListCtrl()->rowCount(), 0);
    EXPECT_EQ(view.SelectedRow(), -1);
    EXPECT_FALSE(view.CanTrim());
    EXPECT_TRUE(view.JobSources().empty());
    EXPECT_TRUE(view.ListCtrl()->hint()->isVisible());
    ASSERT_EQ(totals.count(), 1);
    EXPECT_EQ(totals.last().at(0).toString(), QStringLiteral("Total Source File Size: 0.00 MB"));
}

TEST(QueueView, MoveFollowsItsEnableRulesAndCarriesThePanels) {
    CMovaraView view;
    view.resize(800, 500);
    view.show();
    ModalAnswerer answerer;
    ASSERT_TRUE(queue_adding::Add(view, {clip_a(), clip_b(), clip_a()}));
    ASSERT_EQ(view.RowCount(), 3);

    struct Case {
        int row;
        bool up, down, remove, trim;
    };
    for (const Case c :
         {Case{0, false, true, true, true}, Case{1, true, true, true, true}, Case{2, true, false, true, true}}) {
        SCOPED_TRACE(c.row);
        click_row(view, c.row);
        EXPECT_EQ(view.CanMoveUp(), c.up);
        EXPECT_EQ(view.CanMoveDown(), c.down);
        EXPECT_EQ(view.CanRemove(), c.remove);
        EXPECT_EQ(view.CanTrim(), c.trim);
    }

    click_row(view, 0);
    view.MoveSelectedUp();  // disabled on the first row: nothing moves
    EXPECT_EQ(panel_paths(view), (QStringList{clip_a(), clip_b(), clip_a()}));
    CVInfoCtrl* moving = view.ListCtrl()->ShowRow(0);
    view.MoveSelectedDown();
    EXPECT_EQ(view.SelectedRow(), 1);
    EXPECT_EQ(view.ListCtrl()->ShowRow(1), moving) << "the row's panel moved with its source";
    EXPECT_EQ(moving->y(), 121);
    EXPECT_EQ(panel_paths(view), (QStringList{clip_b(), clip_a(), clip_a()}));
    EXPECT_EQ(view.JobSources().at(0).source_path, clip_b());
    view.MoveSelectedDown();
    EXPECT_FALSE(view.CanMoveDown());
    view.MoveSelectedDown();
    EXPECT_EQ(view.SelectedRow(), 2);
}

TEST(QueueView, TargetTotalSwitchesToGBAbove1048576KB) {
    CMovaraView view;
    ModalAnswerer answerer;
    ASSERT_TRUE(queue_adding::Add(view, {clip_a()}));
    ASSERT_EQ(view.RowCount(), 1);
    ASSERT_EQ(view.ListCtrl()->ShowRow(0)->item().selected_seconds(), 2);
    QSignalSpy totals(&view, &CMovaraView::totalsChanged);

    struct Case {
        int kbps;
        const char* target;
        const char* row_target;
    };
    const Case cases[] = {
        {4194304, "Total Target File Size (Estimate): 1024.00 MB", " Target Size: 1024.00 MB"},  // 1,048,576 KB
        {4194308, "Total Target File Size (Estimate): 1.00 GB", " Target Size: 1.00 GB"},        // one KB more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kbps);
        view.SetOutputBitrateAll(c.kbps);
        EXPECT_EQ(last_target_total(totals), QString::fromLatin1(c.target));
        EXPECT_TRUE(view.ListCtrl()->ShowRow(0)->informationText().endsWith(QString::fromLatin1(c.row_target)))
            << view.ListCtrl()->ShowRow(0)->informationText().toStdString();
    }
    // Rows added later start from the rate given last.
    ASSERT_TRUE(queue_adding::Add(view, {clip_b()}));
    EXPECT_EQ(view.ListCtrl()->ShowRow(1)->item().output_bitrate(), 4194308);
}

TEST(QueueView, JoinModeDisablesEveryOutputNameAlsoForRowsAddedLater) {
    CMovaraView view;
    ModalAnswerer answerer;
    ASSERT_TRUE(queue_adding::Add(view, {clip_a(), clip_b()}));
    view.SetJoinMode(true);
    ASSERT_TRUE(queue_adding::Add(view, {clip_a()}));
    ASSERT_EQ(view.RowCount(), 3);
    for (int row = 0; row < 3; ++row) EXPECT_FALSE(view.ListCtrl()->ShowRow(row)->outputNameEdit()->isEnabled()) << row;
    view.SetJoinMode(false);
    for (int row = 0; row < 3; ++row) EXPECT_TRUE(view.ListCtrl()->ShowRow(row)->outputNameEdit()->isEnabled()) << row;
}

TEST(QueueView, ManyFilesArriveUnderAProgressLineAndARefusedOneIsNamed) {
    CMovaraView view;
    view.show();
    ModalAnswerer answerer;
    const QStringList files{clip_a(), clip_b(), clip_a(), broken(), clip_b(), clip_a(), clip_b()};
    ASSERT_GT(files.size(), CMovaraView::kQuietAddLimit);
    auto* progress = view.findChild<QProgressBar*>(QStringLiteral("addingProgress"));
    ASSERT_NE(progress, nullptr);
    view.AddFiles(files, false);
    EXPECT_TRUE(progress->isVisible()) << "the add goes on under the list, the window in use";
    EXPECT_TRUE(QApplication::activeModalWidget() == nullptr);
    ASSERT_TRUE(queue_adding::Wait(view));
    EXPECT_FALSE(progress->isVisible());
    ASSERT_EQ(answerer.messages.size(), 1);
    // Message 158 with the path, then the decoders' own reason.
    EXPECT_TRUE(answerer.messages[0].startsWith(clipvane_string(strings::kCannotOpenSource) + "\n" + broken() + "\n"))
        << answerer.messages[0].toStdString();
    EXPECT_EQ(view.RowCount(), 6) << "the files after the refused one still arrive";
    EXPECT_EQ(panel_paths(view).last(), clip_b());
    EXPECT_EQ(LastPath(), QString()) << "only the Add commands remember the path";

    // A handful or fewer: no progress line.
    view.AddFiles({clip_a(), clip_b()}, false);
    EXPECT_FALSE(progress->isVisible());
    ASSERT_TRUE(queue_adding::Wait(view));
}

// The files a whole add refuses are named together in one message at its end, in the
// order given, each with its reason.
TEST(QueueView, TheRefusalsOfAnAddAreSaidOnceAtItsEnd) {
    CMovaraView view;
    view.show();
    ModalAnswerer answerer;
    const QString missing = fixtures::work_dir() + "/not_there.mp4";
    ASSERT_TRUE(queue_adding::Add(view, {broken(), clip_a(), missing, clip_b(), clip_a(), clip_b()}));
    ASSERT_EQ(answerer.messages.size(), 1);
    const QString& message = answerer.messages[0];
    EXPECT_TRUE(message.startsWith(clipvane_string(strings::kCannotOpenSource) + "\n" + broken()))
        << message.toStdString();
    EXPECT_TRUE(message.contains(clipvane_string(strings::kFileDoesNotExist) + "\n" + missing))
        << message.toStdString();
    EXPECT_LT(message.indexOf(broken()), message.indexOf(missing));
    EXPECT_EQ(view.RowCount(), 4);
}

TEST(QueueView, CancellingTheProgressLineStopsAdding) {
    CMovaraView view;
    view.show();
    ModalAnswerer answerer;
    QStringList files;
    for (int i = 0; i < 40; ++i) files << (i % 2 ? clip_a() : clip_b());
    QSignalSpy finished(&view, &CMovaraView::addingFinished);
    view.AddFiles(files, false);
    auto* cancel = view.findChild<QPushButton*>(QStringLiteral("addingCancel"));
    ASSERT_NE(cancel, nullptr);
    ASSERT_TRUE(cancel->isVisible());
    cancel->click();
    EXPECT_FALSE(view.IsAdding());
    EXPECT_FALSE(cancel->isVisible());
    EXPECT_EQ(finished.count(), 1);
    // The files under way when the cancel came are thrown away, not queued late.
    QTest::qWait(300);
    EXPECT_EQ(view.RowCount(), 0);
    EXPECT_TRUE(answerer.messages.isEmpty());

    // The next add is whole.
    ASSERT_TRUE(queue_adding::Add(view, {clip_a(), clip_b()}));
    EXPECT_EQ(panel_paths(view), (QStringList{clip_a(), clip_b()}));
}

TEST(QueueView, DroppedLocalFilesAreQueuedInDropOrder) {
    CMovaraView view;
    view.show();
    ModalAnswerer answerer;
    // The drag and drop events keep a pointer to this data, so it has to outlive them.
    QMimeData data;
    // The remote address sits between the two local files. It must be skipped without disturbing
    // the order of the others, which leaves clip_b and then clip_a.
    data.setUrls({QUrl::fromLocalFile(clip_b()), QUrl(QStringLiteral("https://example.org/remote.mp4")),
                  QUrl::fromLocalFile(clip_a())});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &drop);
    // Polls while events are processed, so the files may also be added after the drop event has
    // returned.
    QTRY_COMPARE(view.RowCount(), 2);
    EXPECT_EQ(panel_paths(view), (QStringList{clip_b(), clip_a()}));

    QMimeData text;
    text.setText(QStringLiteral("not a file"));
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // Starts the event as not accepted, so the check below can fail only if the view accepts plain
    // text.
    refused.setAccepted(false);
    QApplication::sendEvent(&view, &refused);
    EXPECT_FALSE(refused.isAccepted());
}

// Linux file names are bytes. A name with a byte that is not UTF-8 arrives from the
// command line with its bytes kept, and from a drop (or Qt's file dialog) with U+FFFD in
// their place; either way the file is queued. A path where nothing is, is called missing.
TEST(QueueView, NamesThatAreNotUtf8AreQueuedAndAMissingFileIsCalledMissing) {
    const QString folder = fixtures::work_dir() + "/bytes_names";
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray bytes = QFile::encodeName(folder) + "/clip\xe9.mp4";
    ASSERT_TRUE(QFile::copy(clip_a(), folder + "/plain.mp4"));
    ASSERT_EQ(::rename(QFile::encodeName(folder + "/plain.mp4").constData(), bytes.constData()), 0);
    const QString from_command_line = local_path::FromBytes(bytes);
    const QString as_qt_names_it = folder + QString::fromUtf8("/clip\xef\xbf\xbd.mp4");
    const QString missing = folder + "/missing.mp4";

    CMovaraView view;
    view.show();
    ModalAnswerer answerer;
    ASSERT_TRUE(queue_adding::Add(view, {from_command_line, missing}));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(as_qt_names_it)});
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &drop);
    QTRY_COMPARE(view.RowCount(), 2);
    EXPECT_EQ(panel_paths(view), (QStringList{as_qt_names_it, as_qt_names_it}));
    ASSERT_EQ(answerer.messages.size(), 1);
    EXPECT_EQ(answerer.messages[0], clipvane_string(strings::kFileDoesNotExist) + "\n" + missing);
}

TEST(QueueView, AddCommandsOfferTheFiltersStartAtLastPathAndRememberIt) {
    CMovaraView view;
    view.show();
    ModalAnswerer answerer;
    SetLastPath(clip_a());
    QString directory;
    QStringList filters;
    answerer.on_file_dialog = [&](QFileDialog* dialog) {
        directory = dialog->directory().absolutePath();
        filters = dialog->nameFilters();
        dialog->selectFile(clip_b());
        static_cast<QDialog*>(dialog)->accept();
    };
    QSignalSpy totals(&view, &CMovaraView::totalsChanged);
    view.AddSource(false);
    ASSERT_TRUE(queue_adding::Wait(view));
    EXPECT_EQ(directory, QFileInfo(clip_a()).absolutePath()) << "the dialog opens where the last file was";
    ASSERT_EQ(filters.size(), 13);
    EXPECT_TRUE(filters[0].startsWith(QStringLiteral("All Supported Video Files (*.3gp *.3GP *.3gpp2 ")))
        << filters[0].toStdString();
    EXPECT_TRUE(filters[10].startsWith(QStringLiteral("VCD/SVCD/DVD Files(*.dat;*.vob) (*.dat *.DAT *.vob *.VOB)")))
        << filters[10].toStdString();
    EXPECT_EQ(filters[12], QStringLiteral("All Files (*.*) (*)"));
    ASSERT_EQ(view.RowCount(), 1);
    EXPECT_EQ(view.JobSources().at(0).source_path, clip_b());
    EXPECT_EQ(LastPath(), clip_b());
    EXPECT_EQ(totals.count(), 1);

    // "Add (Directshow)": every file, decoded by the system's decoders; Cancel adds
    // nothing but still shows the totals.
    answerer.on_file_dialog = [&](QFileDialog* dialog) {
        filters = dialog->nameFilters();
        dialog->selectFile(clip_a());
        static_cast<QDialog*>(dialog)->accept();
    };
    view.AddSource(true);
    ASSERT_TRUE(queue_adding::Wait(view));
    EXPECT_EQ(filters, QStringList{QStringLiteral("All Files (*.*) (*)")});
    ASSERT_EQ(view.RowCount(), 2);
    EXPECT_TRUE(view.JobSources().at(1).use_directshow);
    answerer.on_file_dialog = nullptr;
    view.AddSource(false);
    ASSERT_TRUE(queue_adding::Wait(view));
    EXPECT_EQ(view.RowCount(), 2);
    EXPECT_EQ(totals.count(), 3);
    SetLastPath(QString());
}

namespace {

// Answers opens and description at once and every grab with `grab` (4: the picture
// after a seek is no key frame, which arms the trim warning).
class UnreliableSeekProbe final : public SourceProbe {
public:
    int open(const char*, int) override { return 1; }
    int close() override { return 1; }
    int info_estimate(MediaInfo* info) override {
        *info = MediaInfo{};
        // Times are in microseconds: 95400000 is 95.4 s. The trim below from 10000000 to 20000000
        // therefore covers 10 s.
        info->duration = 95400000;
        info->file_size = 5 * 1048576;
        info->stream_count = 1;
        info->streams[0].media_type = kMediaVideo;
        info->streams[0].width = 320;
        info->streams[0].height = 240;
        std::strcpy(info->streams[0].codec_name, "h264");
        return 1;
    }
    int grab_frame(const char*, PreviewImage*, int64_t*) override { return 4; }
};

}  // namespace

TEST(QueueRow, TrimWarningShowsOnceThenTheDialogRunsAndItsRangeIsKept) {
    UnreliableSeekProbe probe;
    SourceItem item(probe, 1360, false);
    // The fake probe ignores the path, so no such file has to exist.
    ASSERT_EQ(item.InspectSource(QStringLiteral("/videos/camera.mts"), false), 1);
    CVInfoCtrl panel(item);
    panel.resize(700, 121);
    panel.show();
    QSignalSpy trimmed(&panel, &CVInfoCtrl::trimmed);
    ModalAnswerer answerer;

    answerer.answer = QMessageBox::Cancel;
    // The double click returns after the warning has been answered, as the box runs inside it. The
    // results can therefore be checked on the next line.
    QTest::mouseDClick(panel.thumbnail(), Qt::LeftButton);
    ASSERT_EQ(answerer.messages.size(), 1);
    EXPECT_EQ(answerer.messages[0], clipvane_string(strings::kFastSeekNotWorking));
    EXPECT_EQ(answerer.trim_dialogs, 0) << "declining the warning runs no dialog";

    // The dialog gets the row's range, path and decoding path; Cancel keeps the range.
    CDlgTrim* seen = nullptr;
    // These start at -1, a value the row would not pass, so the 0 expected for the start proves
    // that the handler really received it.
    int64_t start_in = -1, end_in = -1;
    QByteArray path_in;
    answerer.on_trim = [&](CDlgTrim* dialog) {
        seen = dialog;
        start_in = dialog->start;
        end_in = dialog->end;
        path_in = dialog->source_path;
        dialog->reject();
    };
    // The warning counts as shown even though it was declined, so this call goes straight to the
    // dialog. The return value is 1 although the dialog gets cancelled.
    EXPECT_EQ(panel.EditTrim(), 1);
    EXPECT_EQ(answerer.messages.size(), 1) << "the warning shows once";
    EXPECT_NE(seen, nullptr);
    EXPECT_EQ(start_in, 0);
    EXPECT_EQ(end_in, 95400000);
    EXPECT_EQ(path_in, QByteArray("/videos/camera.mts"));
    EXPECT_EQ(trimmed.count(), 0);
    EXPECT_EQ(item.trim_end(), 95400000);

    // OK hands the dialog's range to the source: slider, estimate and totals follow.
    answerer.on_trim = [](CDlgTrim* dialog) {
        dialog->start = 10000000;
        dialog->end = 20000000;
        dialog->done(QDialog::Accepted);  // OK with the range set above
    };
    QTest::mouseDClick(panel.thumbnail(), Qt::LeftButton);
    // One dialog came from EditTrim and one from this double click. The first double click ended
    // at the warning and does not count.
    EXPECT_EQ(answerer.trim_dialogs, 2);
    EXPECT_EQ(trimmed.count(), 1);
    EXPECT_EQ(item.trim_start(), 10000000);
    EXPECT_EQ(item.trim_end(), 20000000);
    // The slider counts whole seconds within the chosen range: 10 s gives a maximum of 10, and it
    // goes back to the start of the range.
    EXPECT_EQ(panel.slider()->maximum(), 10);
    EXPECT_EQ(panel.slider()->value(), 0);
    // 10 s x 1360 kbit/s is 1700 KB, or 1.66 MB.
    EXPECT_TRUE(panel.informationText().endsWith(QStringLiteral(" Target Size: 1.66 MB")))
        << panel.informationText().toStdString();
}

TEST(QueueRow, TheSubtitleChooserListsTheTracksAndItsPickIsKeptForTheRow) {
    // A SubRip track in the clip and a French SubRip file beside it.
    const QString dir = fixtures::fresh_folder(QStringLiteral("row_subtitles"));
    QFile srt(dir + QStringLiteral("/cue.srt"));
    ASSERT_TRUE(srt.open(QIODevice::WriteOnly));
    srt.write("1\n00:00:00,500 --> 00:00:01,500\nHello\n\n");
    srt.close();
    const QString clip = fixtures::make(QStringLiteral("row_subtitles/film.mkv"),
                                        {"-i", clip_b(), "-i", srt.fileName(), "-map", "0", "-map", "1", "-c:v", "copy",
                                         "-c:a", "copy", "-c:s", "srt", "-metadata:s:s:0", "language=eng"});
    QFile::copy(srt.fileName(), dir + QStringLiteral("/film.fr.srt"));
    CMovaraView view;
    view.resize(800, 600);
    view.show();
    ModalAnswerer answerer;
    ASSERT_TRUE(queue_adding::Add(view, {clip}));
    ASSERT_EQ(view.RowCount(), 1);
    CVInfoCtrl* panel = view.ListCtrl()->ShowRow(0);
    QComboBox* chooser = panel->subtitleChooser();
    QStringList texts;
    for (int i = 0; i < chooser->count(); ++i) texts << chooser->itemText(i);
    EXPECT_EQ(texts, (QStringList{"All subtitles", "None", "English, SubRip", "French, SubRip (film.fr.srt)",
                                  "English, SubRip (burn in)", "French, SubRip (film.fr.srt) (burn in)"}));
    EXPECT_EQ(chooser->currentIndex(), 0);
    ASSERT_EQ(view.JobSources().front().soft_subtitles.size(), 2u);

    // The user's pick goes to the row's source and stays there.
    for (int i = 0; i < 5; ++i) QTest::keyClick(chooser, Qt::Key_Down);
    ASSERT_EQ(chooser->currentIndex(), 5);
    const JobSource picked = view.JobSources().front();
    EXPECT_TRUE(picked.soft_subtitles.empty());
    ASSERT_TRUE(picked.burn_subtitle);
    EXPECT_EQ(picked.burn_subtitle->side_file, dir + QStringLiteral("/film.fr.srt"));
    EXPECT_EQ(picked.burn_subtitle->language, QStringLiteral("fra"));
}

TEST(QueueRow, AllLanguagesKeepsTheOtherAudioTracksOnlyWhereTheyCanBeKept) {
    // Two audio tracks (English, French): the option is offered, off at first.
    const QString two = fixtures::two_language_clip(QStringLiteral("row_two_languages.mkv"), 1.5, 160, 90);
    CMovaraView view;
    view.resize(800, 600);
    view.show();
    ModalAnswerer answerer;
    ASSERT_TRUE(queue_adding::Add(view, {two, clip_b()}));
    ASSERT_EQ(view.RowCount(), 2);
    QCheckBox* option = view.ListCtrl()->ShowRow(0)->allLanguagesOption();
    EXPECT_EQ(option->text(), QStringLiteral("All languages"));
    EXPECT_EQ(option->accessibleName(), QStringLiteral("Keep every audio language"));
    EXPECT_TRUE(option->isEnabled());
    EXPECT_FALSE(option->isChecked());
    EXPECT_TRUE(view.JobSources().front().alternate_audio.empty());
    // The audio chooser leaves the end of its line to the option.
    const QWidget* chooser = view.ListCtrl()->ShowRow(0)->audioChooser();
    EXPECT_EQ(chooser->x() + chooser->width() + 4, option->x());
    // A source with one audio track has nothing to offer, and shows nothing.
    CVInfoCtrl* single = view.ListCtrl()->ShowRow(1);
    EXPECT_FALSE(single->allLanguagesOption()->isEnabled());
    EXPECT_TRUE(single->allLanguagesOption()->isHidden());
    EXPECT_EQ(single->audioChooser()->x() + single->audioChooser()->width(), single->width() - 14);

    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    ASSERT_TRUE(option->isChecked());
    const std::vector<JobAudio> alternates = view.JobSources().front().alternate_audio;
    ASSERT_EQ(alternates.size(), 1u);
    EXPECT_EQ(alternates.front().language, QStringLiteral("fra"));

    // "Music" keeps one track: the option is not offered then, for rows added later too.
    view.SetMusicFormat(true);
    EXPECT_FALSE(view.ListCtrl()->ShowRow(0)->allLanguagesOption()->isEnabled());
    ASSERT_TRUE(queue_adding::Add(view, {two}));
    ASSERT_EQ(view.RowCount(), 3);
    EXPECT_FALSE(view.ListCtrl()->ShowRow(2)->allLanguagesOption()->isEnabled());
    view.SetMusicFormat(false);
    // The choice belongs to the row, whichever panel shows it now.
    EXPECT_TRUE(view.ListCtrl()->ShowRow(0)->allLanguagesOption()->isEnabled());
    EXPECT_TRUE(view.ListCtrl()->ShowRow(0)->allLanguagesOption()->isChecked());
}

TEST(QueueRow, ControlsWidenWithThePanelDownToTheirSmallestWidths) {
    UnreliableSeekProbe probe;
    SourceItem item(probe, 1360, false);
    ASSERT_EQ(item.InspectSource(QStringLiteral("/videos/camera.mts"), false), 1);
    CVInfoCtrl panel(item);
    panel.show();
    QWidget* text_frame = panel.findChild<QWidget*>(QStringLiteral("ctl1017"));
    ASSERT_NE(text_frame, nullptr);

    struct Case {
        int panel_width;
        int frame, path, output_name;
        bool audio_line_moves;  // the audio chooser would be narrower than 60: the line moves left
    };
    // Each control's width is the room right of its left edge minus a margin, but never
    // below the smallest width of the row's form; the output name leaves the end of its
    // line to the subtitle chooser (its caption, at least 56 and as wide as its words,
    // and 110 for itself); the audio chooser runs to the end of its line (a source with
    // one audio track shows no "All languages" option there).
    const QLabel* caption = nullptr;
    for (const QLabel* label : panel.findChildren<QLabel*>())
        if (label->text() == QStringLiteral("Subtitles:")) caption = label;
    ASSERT_NE(caption, nullptr);
    EXPECT_GE(caption->width(), std::max(56, caption->fontMetrics().horizontalAdvance(caption->text())));
    const int kSubtitleBlock = 4 + caption->width() + 110;
    const Case cases[] = {
        {1000, 1000 - text_frame->x() - 8, 1000 - panel.pathLabel()->x() - 14,
         1000 - panel.outputNameEdit()->x() - 14 - kSubtitleBlock, false},
        {300, 392, 380, 326 - kSubtitleBlock, false},
    };
    const QLabel* audio_caption = nullptr;
    for (const QLabel* label : panel.findChildren<QLabel*>())
        if (label->text() == QStringLiteral("Audio:")) audio_caption = label;
    ASSERT_NE(audio_caption, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel_width);
        panel.resize(c.panel_width, CVInfoCtrl::kRowHeight);
        EXPECT_EQ(text_frame->width(), c.frame);
        EXPECT_EQ(panel.pathLabel()->width(), c.path);
        EXPECT_EQ(panel.infoLabel()->width(), c.path);
        const QWidget* chooser = panel.audioChooser();
        EXPECT_TRUE(panel.allLanguagesOption()->isHidden());
        EXPECT_EQ(chooser->x() + chooser->width(), std::max(c.panel_width, CVInfoCtrl::kMinimumWidth) - 14);
        EXPECT_GE(chooser->width(), 60);
        EXPECT_EQ(chooser->x(), audio_caption->x() + audio_caption->width() + 1);
        EXPECT_EQ(audio_caption->x() < 370, c.audio_line_moves);
        EXPECT_LT(panel.videoLabel()->x() + panel.videoLabel()->width(), audio_caption->x());
        EXPECT_EQ(panel.outputNameEdit()->width(), c.output_name);
        const QWidget* edit = panel.outputNameEdit();
        EXPECT_EQ(panel.subtitleChooser()->x(), edit->x() + edit->width() + 4 + caption->width());
        EXPECT_EQ(panel.subtitleChooser()->width(), 110);
    }
}

TEST(QueueView, HundredsOfRowsStayInPlaceWhileScrollingAndRemoving) {
    CMovaraView view;
    view.resize(800, 600);
    view.show();
    ModalAnswerer answerer;
    QStringList files;
    for (int i = 0; i < 150; ++i) files << (i % 2 ? clip_a() : clip_b());
    ASSERT_TRUE(queue_adding::Add(view, files));
    ASSERT_EQ(view.RowCount(), 150);
    CInfoListCtrl* list = view.ListCtrl();
    // A row is on screen with its panel at its place in the scrolled list.
    const auto row_is_visible = [list](int row) {
        const CVInfoCtrl* panel = list->panel(row);
        return panel != nullptr && list->viewport()->rect().contains(panel->geometry()) &&
               panel->y() + list->verticalScrollBar()->value() == list->rowRect(row).y();
    };
    EXPECT_TRUE(row_is_visible(149)) << "the row added last is scrolled into view";
    EXPECT_EQ(list->rowRect(149).y(), 149 * 121);

    // The keys move the selection and keep it in view.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    EXPECT_EQ(view.SelectedRow(), 0);
    EXPECT_TRUE(row_is_visible(0));
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_PageDown);
    const int after_page = view.SelectedRow();
    EXPECT_GT(after_page, 1);
    EXPECT_TRUE(row_is_visible(after_page));
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(view.SelectedRow(), after_page - 1);

    // Removing a row in the middle closes the gap.
    QTest::keyClick(list, Qt::Key_End);
    for (int i = 0; i < 75; ++i) QTest::keyClick(list, Qt::Key_Up);
    ASSERT_EQ(view.SelectedRow(), 74);
    const SourceItem* next_item = &list->panel(75)->item();
    view.RemoveSelected();
    ASSERT_NE(list->panel(74), nullptr);
    EXPECT_EQ(&list->panel(74)->item(), next_item);
    EXPECT_TRUE(row_is_visible(74));
    EXPECT_EQ(list->rowRect(148).y(), 148 * 121);
    EXPECT_EQ(list->panel(148), nullptr) << "a row off screen has no panel";
}

namespace {

// A short clip of one colour, copied under `count` names; the copies' names carry
// their place so that the order can be read back.
QStringList coloured_copies(const QString& colour, int count, const QString& tag) {
    const QString folder = fixtures::work_dir() + "/many_" + tag;
    const QString source = folder + "/" + colour + ".mp4";
    if (!QFileInfo::exists(source)) {
        QDir().mkpath(folder);
        fixtures::run("ffmpeg", {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                 "color=c=" + colour + ":size=160x90:rate=25:duration=2.5", "-c:v", "libx264",
                                 "-pix_fmt", "yuv420p", source});
    }
    QStringList copies;
    for (int i = 0; i < count; ++i) {
        const QString copy = folder + QString::asprintf("/%03d_", i) + colour + ".mp4";
        if (!QFileInfo::exists(copy)) QFile::copy(source, copy);
        copies << copy;
    }
    return copies;
}

// The colour a row's thumbnail shows, read in the middle of its picture.
QColor thumbnail_colour(const SourceItem& item) {
    const PreviewImage& preview = item.preview();
    const unsigned char* pixel = preview.data + ((preview.height / 2) * preview.width + preview.width / 2) * 3;
    return QColor(pixel[0], pixel[1], pixel[2]);
}

}  // namespace

// Many files at once: the add returns at once, the rows arrive in the order given with
// their lines and their own pictures (each colour on its own rows), an unreadable file
// among them is dropped and named once, and the list makes panels for the rows on
// screen only.
TEST(QueueViewManyFiles, RowsArriveInAddingOrderWithTheirOwnPictures) {
    CMovaraView view;
    view.resize(800, 600);
    view.show();
    ModalAnswerer answerer;
    const QStringList red = coloured_copies("red", 14, "order");
    const QStringList green = coloured_copies("green", 14, "order");
    const QStringList blue = coloured_copies("blue", 14, "order");
    QStringList files;
    for (int i = 0; i < 14; ++i) files << red[i] << green[i] << blue[i];
    files.insert(20, broken());
    QSignalSpy totals(&view, &CMovaraView::totalsChanged);
    view.AddFiles(files, false);
    EXPECT_TRUE(view.IsAdding()) << "the files are inspected away from the window";
    ASSERT_TRUE(queue_adding::Wait(view));
    ASSERT_EQ(view.RowCount(), 42);
    ASSERT_EQ(answerer.messages.size(), 1);
    EXPECT_TRUE(answerer.messages[0].contains(broken()));
    EXPECT_GT(totals.count(), 1) << "the totals follow the rows as they arrive";

    QStringList expected = files;
    expected.removeAll(broken());
    const std::vector<JobSource> sources = view.JobSources();
    const struct {
        const char* name;
        QColor colour;
    } colours[] = {{"red", Qt::red}, {"green", QColor(0, 128, 0)}, {"blue", Qt::blue}};
    for (int row = 0; row < view.RowCount(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(sources[static_cast<std::size_t>(row)].source_path, expected[row]);
        const SourceItem& item =
            *static_cast<SourceItem*>(view.ListCtrl()->model()->index(row, 0).data(Qt::UserRole + 1).value<void*>());
        EXPECT_EQ(item.video_line().left(7), QStringLiteral("160X90,"));
        ASSERT_TRUE(item.has_picture());
        const QColor shown = thumbnail_colour(item);
        const auto& colour = colours[row % 3];
        EXPECT_TRUE(expected[row].contains(QLatin1String(colour.name)));
        EXPECT_NEAR(shown.red(), colour.colour.red(), 40);
        EXPECT_NEAR(shown.green(), colour.colour.green(), 40);
        EXPECT_NEAR(shown.blue(), colour.colour.blue(), 40);
    }
    const int on_screen = view.ListCtrl()->viewport()->height() / CVInfoCtrl::kRowHeight + 2;
    EXPECT_LE(view.ListCtrl()->panelCount(), on_screen + 2);
}

// The queue's commands while files are still arriving: removed, moved and cleared rows
// stay as the user left them, and the files still to come join the end.
TEST(QueueViewManyFiles, CommandsDuringAnAddKeepTheQueueRight) {
    CMovaraView view;
    view.resize(800, 600);
    view.show();
    ModalAnswerer answerer;
    const QStringList files = coloured_copies("red", 40, "commands");
    view.AddFiles(files, false);
    QTRY_VERIFY_WITH_TIMEOUT(view.RowCount() >= 3, 60000);
    const bool still_adding = view.IsAdding();
    // The first row goes, the (new) first row moves down.
    click_row(view, 0);
    view.RemoveSelected();
    click_row(view, 0);
    view.MoveSelectedDown();
    ASSERT_TRUE(queue_adding::Wait(view));
    QStringList expected = files.mid(1);
    expected.swapItemsAt(0, 1);
    QStringList queued;
    for (const JobSource& source : view.JobSources()) queued << source.source_path;
    EXPECT_EQ(queued, expected) << "still adding when the commands came: " << still_adding;
    EXPECT_EQ(view.ListCtrl()->ShowRow(1)->pathText(), files[1]);

    // Clear during an add drops what is still to come as well.
    view.AddFiles(files, false);
    QTRY_VERIFY_WITH_TIMEOUT(view.RowCount() > expected.size(), 60000);
    view.ClearQueue();
    EXPECT_FALSE(view.IsAdding());
    QTest::qWait(300);
    EXPECT_EQ(view.RowCount(), 0) << "no row comes back after the clear";
    EXPECT_TRUE(view.ListCtrl()->hint()->isVisible());
}

// Two hundred rows: the list keeps panels for the screenful it shows, wherever it is
// scrolled to, and each panel shows the row it is on.
TEST(QueueViewManyFiles, TwoHundredRowsKeepFewPanels) {
    CMovaraView view;
    view.resize(800, 600);
    view.show();
    ModalAnswerer answerer;
    QStringList files = coloured_copies("blue", 100, "panels");
    files += coloured_copies("green", 100, "panels");
    ASSERT_TRUE(queue_adding::Add(view, files));
    ASSERT_EQ(view.RowCount(), 200);
    CInfoListCtrl* list = view.ListCtrl();
    const int on_screen = list->viewport()->height() / CVInfoCtrl::kRowHeight + 2;
    for (const int row : {0, 57, 120, 199, 3}) {
        SCOPED_TRACE(row);
        CVInfoCtrl* panel = list->ShowRow(row);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->pathText(), files[row]);
        EXPECT_LE(list->panelCount(), on_screen + 2);
        EXPECT_LE(static_cast<int>(view.findChildren<CVInfoCtrl*>().size()), on_screen + 2);
    }
}

namespace {

// The accessible descendants of an interface with a role, depth first.
void collect(QAccessibleInterface* node, QAccessible::Role role, QList<QAccessibleInterface*>* found) {
    if (node == nullptr) return;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr) continue;
        if (child->role() == role) found->push_back(child);
        collect(child, role, found);
    }
}

}  // namespace

// A screen reader reaches each row on screen through the list, with the row's controls
// (its audio chooser among them), and the hint while the queue is empty.
TEST(QueueView, AssistiveTechnologyReachesTheControlsOfTheRowsOnScreen) {
    CMovaraView view;
    view.resize(800, 300);
    view.show();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view.ListCtrl());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 1);
    EXPECT_EQ(list->child(0)->object(), view.ListCtrl()->hint());

    ModalAnswerer answerer;
    ASSERT_TRUE(queue_adding::Add(view, {clip_a(), clip_b(), clip_a(), clip_b()}));
    for (const int shown : {0, 3}) {
        SCOPED_TRACE(shown);
        view.ListCtrl()->ShowRow(shown);
        // The rows on screen, in row order (300 pixels hold no four rows).
        std::vector<CVInfoCtrl*> panels;
        for (int row = 0; row < 4; ++row)
            if (CVInfoCtrl* panel = view.ListCtrl()->panel(row)) panels.push_back(panel);
        ASSERT_FALSE(panels.empty());
        EXPECT_LT(panels.size(), 4u);
        ASSERT_EQ(list->childCount(), static_cast<int>(panels.size()));
        for (int i = 0; i < list->childCount(); ++i) {
            EXPECT_EQ(list->child(i)->object(), panels[static_cast<std::size_t>(i)]);
            EXPECT_EQ(list->indexOfChild(list->child(i)), i);
            QList<QAccessibleInterface*> choosers;
            collect(list->child(i), QAccessible::ComboBox, &choosers);
            bool audio = false;
            for (QAccessibleInterface* chooser : choosers)
                audio = audio || chooser->object() == panels[static_cast<std::size_t>(i)]->audioChooser();
            EXPECT_TRUE(audio);
        }
        EXPECT_NE(view.ListCtrl()->panel(shown), nullptr);
    }
}
