// The progress dialog and the desktop's batch run: statistics from progress lines, the
// preview and its placeholder, Cancel with its question, and whole runs through
// RunDesktopBatch with real sources (outputs checked with ffprobe).
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <clocale>
#include <cstdlib>
#include <string>
#include <gtest/gtest.h>

#include "CDibStatic.h"
#include "CDlgFileExist.h"
#include "CDlgTrim.h"
#include "CDlgEncode.h"
#include "CMySliderCtrl.h"
#include "CTxtProgressCtrl.h"
#include "SystemPowerOff.h"
#include "app_settings.h"
#include "desktop_batch.h"
#include "engine.h"
#include "media_fixtures.h"
#include "modal_answerer.h"
#include "string_table.h"

namespace {

QString label_text(const CDlgEncode& dialog, int id) {
    auto* label = qobject_cast<QLabel*>(dialog.Control(id));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(id);
}

int bar_value(const CDlgEncode& dialog) {
    return qobject_cast<CTxtProgressCtrl*>(dialog.Control(CDlgEncode::kProgressBar))->value();
}

// Stands in for the system's power-off: records, never powers anything off.
class RecordingPowerOff final : public SystemPowerOff {
public:
    bool RequestPowerOff(QString* refusal) override {
        ++requests;
        if (!accept && refusal) *refusal = QStringLiteral("Permission denied");
        return accept;
    }
    int requests = 0;
    bool accept = false;
};

// Takes the desktop's "open this folder" instead of a file manager.
class FolderOpenRecorder : public QObject {
    Q_OBJECT
public:
    FolderOpenRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~FolderOpenRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

}  // namespace

TEST(TxtProgressCtrl, PrintsItsPositionAsPercent) {
    CTxtProgressCtrl bar;
    for (int value : {0, 37, 100}) {
        bar.setValue(value);
        EXPECT_EQ(bar.PercentText(), QStringLiteral("%1%").arg(value));
    }
    // The text is really painted: the bar with text differs from the plain bar.
    bar.resize(200, 20);
    bar.setValue(37);
    const QImage with_text = bar.grab().toImage();
    QProgressBar plain;
    plain.setTextVisible(false);
    plain.resize(200, 20);
    plain.setValue(37);
    EXPECT_NE(with_text, plain.grab().toImage());
}

TEST(TxtProgressCtrl, EveryNewPercentageIsPaintedAtOnce) {
    // The bar moves by one percent at a time, less than the style's chunk on a narrow
    // bar; the printed figure must follow all the same.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) ++paints;
            return false;
        }
    } counter;
    CTxtProgressCtrl bar;
    bar.resize(300, 20);
    bar.installEventFilter(&counter);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    for (int value = 40; value <= 45; ++value) {
        SCOPED_TRACE(value);
        const int before = counter.paints;
        bar.setValue(value);
        QCoreApplication::processEvents();
        EXPECT_GT(counter.paints, before);
    }
}

TEST(MySliderCtrl, SelectionBandSitsInsideTheShrunkenChannel) {
    const QRect channel(10, 5, 200, 20);  // shrunken: x 16..203 (width 188), y 8..21
    struct Case {
        int min, max, start, end, left, right;
    };
    for (const Case c : {Case{0, 100, 25, 75, 16 + 47, 16 + 141}, Case{0, 100, 0, 100, 16, 16 + 188},
                         Case{0, 95, 10, 20, 16 + 20, 16 + 40}, Case{50, 60, 50, 50, 16, 16}}) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " sel " << c.start << ".." << c.end);
        const QRect band = CMySliderCtrl::SelectionRect(channel, c.min, c.max, c.start, c.end);
        EXPECT_EQ(band.left(), c.left);
        EXPECT_EQ(band.right(), c.right);
        EXPECT_EQ(band.top(), 8);
        EXPECT_EQ(band.bottom(), 21);
    }
    EXPECT_TRUE(CMySliderCtrl::SelectionRect(channel, 5, 5, 5, 5).isEmpty());

    // Painted in the highlight colour, and only between the selection's ends.
    CMySliderCtrl slider;
    slider.resize(300, 30);
    slider.setRange(0, 100);
    slider.setValue(100);
    slider.SetSelection(20, 60);
    QPalette palette = slider.palette();
    palette.setColor(QPalette::Highlight, QColor(255, 0, 255));
    slider.setPalette(palette);
    const QImage image = slider.grab().toImage();
    const QRect painted = slider.ChannelRect();
    const QRect band = CMySliderCtrl::SelectionRect(painted, 0, 100, 20, 60);
    EXPECT_EQ(QColor(image.pixel(band.center())), QColor(255, 0, 255));
    const QRect before = CMySliderCtrl::SelectionRect(painted, 0, 100, 5, 15);
    EXPECT_NE(QColor(image.pixel(before.center())), QColor(255, 0, 255));
}

TEST(EncodeDialog, ProgressLinesBecomeTheStatistics) {
    struct Case {
        bool audio_only;
        uint64_t job_total;
        const char* frame;
        const char* speed;
        const char* remaining;
        int percent;
    };
    const char* line = "250:25 (fps):768 Kbps:1.2 MB:10:12";
    for (const Case c :
         {Case{false, 1000, "250", "25 (fps)", "00:00:30", 25}, Case{true, 100, "n/a", "n/a", "00:01:48", 10}}) {
        SCOPED_TRACE(c.audio_only ? "audio only" : "video");
        CDlgEncode dialog;
        dialog.job_total = c.job_total;
        dialog.audio_only = c.audio_only;
        dialog.ShowProgressLine(QString::fromLatin1(line));
        EXPECT_EQ(label_text(dialog, CDlgEncode::kFrame), c.frame);
        EXPECT_EQ(label_text(dialog, CDlgEncode::kSpeed), c.speed);
        EXPECT_EQ(label_text(dialog, CDlgEncode::kBitrate), "768 Kbps");
        EXPECT_EQ(label_text(dialog, CDlgEncode::kSize), "1.2 MB");
        EXPECT_EQ(label_text(dialog, CDlgEncode::kElapsed), "00:00:12");
        EXPECT_EQ(label_text(dialog, CDlgEncode::kRemaining), c.remaining);
        EXPECT_EQ(bar_value(dialog), c.percent);
        EXPECT_TRUE(dialog.windowTitle().startsWith(QStringLiteral("%1% - ").arg(c.percent)));
    }
}

TEST(EncodeDialog, RemainingStaysOnSpeedZeroAndBeyondSixtyHours) {
    CDlgEncode dialog;
    dialog.job_total = 1000;
    dialog.ShowProgressLine("250:25 (fps):768 Kbps:1.2 MB:10:12");
    ASSERT_EQ(label_text(dialog, CDlgEncode::kRemaining), "00:00:30");
    dialog.ShowProgressLine("300:0 (fps):768 Kbps:1.3 MB:12:13");
    EXPECT_EQ(label_text(dialog, CDlgEncode::kRemaining), "00:00:30");
    EXPECT_EQ(label_text(dialog, CDlgEncode::kFrame), "300");

    // 216000 s is still shown, 216001 s is not.
    CDlgEncode long_job;
    long_job.job_total = 216000 + 10;
    long_job.ShowProgressLine("10:1 (fps):1 Kbps:0.1 MB:1:1");
    EXPECT_EQ(label_text(long_job, CDlgEncode::kRemaining), "60:00:00");
    CDlgEncode longer_job;
    longer_job.job_total = 216001 + 10;
    longer_job.ShowProgressLine("10:1 (fps):1 Kbps:0.1 MB:1:1");
    EXPECT_EQ(label_text(longer_job, CDlgEncode::kRemaining), "");
}

TEST(EncodeDialog, UncheckingPreviewBringsThePlaceholderBackOnce) {
    CDlgEncode dialog;
    dialog.job_total = 1000;
    auto* check = qobject_cast<QCheckBox*>(dialog.Control(CDlgEncode::kPreviewCheck));
    auto* picture = qobject_cast<CDibStatic*>(dialog.Control(CDlgEncode::kPreviewPicture));
    const QImage placeholder = CDlgEncode::PlaceholderPicture();
    ASSERT_EQ(picture->picture(), placeholder);
    QImage live(CDlgEncode::kPreviewWidth, CDlgEncode::kPreviewHeight, QImage::Format_RGB32);
    live.fill(Qt::red);

    check->setChecked(true);
    dialog.ShowProgressLine("25:25 (fps):768 Kbps:0.1 MB:1:1");
    EXPECT_FALSE(dialog.placeholder_shown());
    picture->SetBitmap(live, live.width(), live.height());  // as a live picture would be

    check->setChecked(false);
    dialog.ShowProgressLine("50:25 (fps):768 Kbps:0.2 MB:2:2");
    EXPECT_TRUE(dialog.placeholder_shown());
    EXPECT_EQ(picture->picture(), placeholder);

    // Once: later lines leave the picture alone.
    picture->SetBitmap(live, live.width(), live.height());
    dialog.ShowProgressLine("75:25 (fps):768 Kbps:0.3 MB:3:3");
    EXPECT_EQ(picture->picture(), live);
}

TEST(EncodeDialog, ARunRefusedBeforeItBeginsStillClosesTheDialog) {
    // Nothing is configured: the engine returns at once without reporting an end.
    CDlgEncode dialog;
    dialog.job_total = 10;
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.run_result, 1);
}

class DesktopBatch : public testing::Test {
protected:
    void SetUp() override {
        window_.setWindowTitle(QStringLiteral("Clipvane Pro"));
        window_.resize(400, 300);
        window_.show();
        settings_.output_folder = fixtures::work_dir() + "/" +
                                  QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name());
        QDir().mkpath(settings_.output_folder);
        // One job at a time, the dialog's own form; SideBySide below sets its own number.
        app_settings::Store store;
        store->setValue(app_settings::kJobsAtOnce, 1);
    }

    static const QString& source(int seconds) {
        static QMap<int, QString> made;
        if (!made.contains(seconds))
            made[seconds] = fixtures::clip(QStringLiteral("src%1.mp4").arg(seconds), seconds, 320, 240, 25);
        return made[seconds];
    }

    static JobSource job_source(const QString& path, const QString& output_name) {
        JobSource source;
        source.source_path = path;
        source.trim_end_us = source.duration_us =
            fixtures::probe(path)["format"].toObject()["duration"].toString().toDouble() * 1e6;
        source.video_stream = 0;
        source.audio_stream = 1;
        source.output_name = output_name;
        return source;
    }

    QWidget window_;
    OutputSettings settings_;
    RecordingPowerOff power_off_;
    FolderOpenRecorder folders_;
};

TEST_F(DesktopBatch, TwoSourcesGiveTwoValidFilesAndTheSuccessMessage) {
    ModalAnswerer answerer;
    bool preview_moved = false;
    bool title_showed_percent = false;
    answerer.on_dialog = [&](QWidget* modal) {
        auto* dialog = qobject_cast<CDlgEncode*>(modal);
        if (!dialog) return;
        auto* picture = qobject_cast<CDibStatic*>(dialog->Control(CDlgEncode::kPreviewPicture));
        if (picture->picture() != CDlgEncode::PlaceholderPicture()) preview_moved = true;
        if (window_.windowTitle().contains(QStringLiteral("% - Clipvane Pro"))) title_showed_percent = true;
    };
    settings_.cpu_usage = 15;  // slow enough for several progress lines, whatever the load
    const BatchOutcome outcome = RunDesktopBatch(
        &window_, settings_, {job_source(source(10), "first"), job_source(source(3), "second")}, power_off_);

    EXPECT_TRUE(outcome.all_succeeded);
    EXPECT_EQ(outcome.jobs_run, 2);
    // One summary: the success message and what was converted.
    ASSERT_EQ(answerer.messages.size(), 1);
    EXPECT_EQ(answerer.messages[0], clipvane_string(strings::kFinishedSuccessfully) + "\n\nConverted: 2");
    struct Expect {
        const char* name;
        double seconds;
    };
    for (const Expect e : {Expect{"first.mp4", 10}, Expect{"second.mp4", 3}}) {
        SCOPED_TRACE(e.name);
        const QString out = settings_.output_folder + "/" + e.name;
        const QJsonObject probed = fixtures::probe(out);
        EXPECT_EQ(fixtures::stream(probed, "video")["codec_name"].toString(), "mpeg4");
        EXPECT_EQ(fixtures::stream(probed, "video")["width"].toInt(), 320);
        EXPECT_EQ(fixtures::stream(probed, "audio")["codec_name"].toString(), "aac");
        EXPECT_NEAR(probed["format"].toObject()["duration"].toString().toDouble(), e.seconds, 0.3);
    }
    // "Open Folder" is on by default; "ShutDown" is off.
    EXPECT_EQ(folders_.opened, QList<QUrl>{QUrl::fromLocalFile(settings_.output_folder)});
    EXPECT_EQ(power_off_.requests, 0);
    // The dialog's three choices are kept for the next run.
    app_settings::Store store;
    EXPECT_EQ(store->value("Open Folder").toString(), "True");
    EXPECT_EQ(store->value("ShutDown").toString(), "False");
    EXPECT_EQ(store->value("Preview").toString(), "True");
    EXPECT_TRUE(preview_moved);
    EXPECT_TRUE(title_showed_percent);
    EXPECT_EQ(window_.windowTitle(), "Clipvane Pro");
}

TEST_F(DesktopBatch, CancelAnsweredNoChangesNothingAndYesStopsWithAPlayableFile) {
    settings_.cpu_usage = 10;
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "Yes" : "No");
        ModalAnswerer answerer;
        int asked = 0;
        answerer.on_dialog = [&](QWidget* modal) {
            auto* dialog = qobject_cast<CDlgEncode*>(modal);
            // Once a second of video is made, so that a stop leaves something to play.
            if (!dialog || asked > 0 || label_text(*dialog, CDlgEncode::kFrame).toInt() < 25) return;
            ++asked;
            dialog->confirm_cancel = [confirm](QWidget*) { return confirm; };
            QTest::keyClick(dialog, Qt::Key_Escape);
            EXPECT_TRUE(dialog->isVisible());  // the run reports its end first
        };
        const QString name = confirm ? "stopped" : "finished";
        const BatchOutcome outcome =
            RunDesktopBatch(&window_, settings_, {job_source(source(confirm ? 30 : 4), name)}, power_off_);
        EXPECT_EQ(asked, 1);
        const QString out = settings_.output_folder + "/" + name + ".mp4";
        if (!confirm) {
            EXPECT_TRUE(outcome.all_succeeded);
            EXPECT_NEAR(fixtures::probe(out)["format"].toObject()["duration"].toString().toDouble(), 4, 0.3);
            continue;
        }
        EXPECT_EQ(outcome.run_status, 3);
        EXPECT_FALSE(outcome.all_succeeded);
        ASSERT_EQ(answerer.messages.size(), 1);
        EXPECT_TRUE(answerer.messages[0].startsWith(clipvane_string(strings::kCancelledByUser) + "\n"));
        // Stopped, not broken: the file plays up to where it stopped. It is not left under
        // the finished file's name, which the next run would ask about as if finished.
        EXPECT_FALSE(QFileInfo::exists(out));
        const QString stopped = settings_.output_folder + "/" + name + " (stopped).mp4";
        const QJsonObject probed = fixtures::probe(stopped);
        const double seconds = probed["format"].toObject()["duration"].toString().toDouble();
        EXPECT_GT(seconds, 0.0);
        EXPECT_LT(seconds, 29.0);
        EXPECT_GT(fixtures::count_video_frames(stopped), 0);
    }
}

TEST_F(DesktopBatch, AnExistingOutputIsOverwrittenOnYesAndKeptOnNo) {
    for (const bool overwrite : {true, false}) {
        SCOPED_TRACE(overwrite ? "Yes" : "No");
        const QString name = overwrite ? "yes" : "no";
        const QString existing = settings_.output_folder + "/" + name + ".mp4";
        {
            QFile junk(existing);
            ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
            junk.write("not a video");
        }
        ModalAnswerer answerer;
        QString shown_existing, shown_proposed;
        answerer.on_dialog = [&](QWidget* modal) {
            auto* question = qobject_cast<CDlgFileExist*>(modal);
            if (!question || !shown_existing.isEmpty()) return;
            shown_existing = question->findChild<QLabel*>("1032")->text();
            shown_proposed = question->findChild<QLabel*>("1033")->text();
            const int button = overwrite ? CDlgFileExist::kYesButton : CDlgFileExist::kNoButton;
            QMetaObject::invokeMethod(question->findChild<QPushButton*>(QString::number(button)), "click",
                                      Qt::QueuedConnection);
        };
        EXPECT_TRUE(RunDesktopBatch(&window_, settings_, {job_source(source(3), name)}, power_off_).all_succeeded);
        EXPECT_EQ(shown_existing, existing);
        const QString proposed = settings_.output_folder + "/" + name + "_0.mp4";
        EXPECT_EQ(shown_proposed, proposed);
        const QString made = overwrite ? existing : proposed;
        EXPECT_NEAR(fixtures::probe(made)["format"].toObject()["duration"].toString().toDouble(), 3, 0.3);
        EXPECT_EQ(QFileInfo::exists(proposed), !overwrite);
        if (!overwrite) {
            EXPECT_EQ(QFileInfo(existing).size(), 11);
        }
    }
}

TEST_F(DesktopBatch, ShutdownAskedForIsRequestedAndARefusalIsSaid) {
    {
        app_settings::Store store;
        store->setValue("ShutDown", "True");
        store->setValue("Open Folder", "False");
    }
    ModalAnswerer answerer;
    const BatchOutcome outcome = RunDesktopBatch(&window_, settings_, {job_source(source(3), "off")}, power_off_);
    {
        app_settings::Store store;
        store->setValue("ShutDown", "False");
        store->setValue("Open Folder", "True");
    }
    EXPECT_TRUE(outcome.all_succeeded);
    EXPECT_EQ(power_off_.requests, 1);
    ASSERT_EQ(answerer.messages.size(), 2);
    EXPECT_TRUE(answerer.messages[0].startsWith(clipvane_string(strings::kPowerOffRefused)));
    EXPECT_TRUE(answerer.messages[0].contains("Permission denied"));
    EXPECT_TRUE(answerer.messages[1].startsWith(clipvane_string(strings::kFinishedSuccessfully) + "\n"));
    EXPECT_TRUE(folders_.opened.isEmpty());
}

TEST_F(DesktopBatch, JoinedRunAsksForOneNameAndMakesOneFile) {
    settings_.join_into_one = true;
    const QString joined = settings_.output_folder + "/joined";
    ModalAnswerer answerer;
    int save_dialogs = 0;
    answerer.on_dialog = [&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog || !dialog->isVisible()) return;
        ++save_dialogs;
        dialog->selectFile(joined);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    };
    const BatchOutcome outcome =
        RunDesktopBatch(&window_, settings_, {job_source(source(4), "a"), job_source(source(3), "b")}, power_off_);
    EXPECT_TRUE(outcome.all_succeeded);
    EXPECT_EQ(save_dialogs, 1);
    // The dialog adds the offered extension.
    const QJsonObject probed = fixtures::probe(joined + ".mp4");
    EXPECT_NEAR(probed["format"].toObject()["duration"].toString().toDouble(), 7, 0.4);
    EXPECT_FALSE(QFileInfo::exists(settings_.output_folder + "/a.mp4"));
}

TEST_F(DesktopBatch, ASourceTrimmedInTheDialogConvertsOnlyTheKeptPart) {
    JobSource trimmed = job_source(source(30), "kept");
    CDlgTrim trim;
    trim.source_path = trimmed.source_path.toUtf8();
    trim.start = trimmed.trim_start_us;
    trim.end = trimmed.trim_end_us;
    trim.show();
    auto* slider = qobject_cast<QSlider*>(trim.Control(CDlgTrim::kSlider));
    slider->setValue(10);
    QTest::mouseClick(trim.Control(CDlgTrim::kSetStart), Qt::LeftButton);
    slider->setValue(20);
    QTest::mouseClick(trim.Control(CDlgTrim::kSetEnd), Qt::LeftButton);
    QTest::mouseClick(trim.Control(CDlgTrim::kOk), Qt::LeftButton);
    ASSERT_EQ(trim.result(), QDialog::Accepted);
    trimmed.trim_start_us = trim.start;
    trimmed.trim_end_us = trim.end;

    ModalAnswerer answerer;
    EXPECT_TRUE(RunDesktopBatch(&window_, settings_, {trimmed}, power_off_).all_succeeded);
    const QJsonObject probed = fixtures::probe(settings_.output_folder + "/kept.mp4");
    EXPECT_NEAR(probed["format"].toObject()["duration"].toString().toDouble(), 10, 0.3);
}

// One file of several: the second bar shows the whole batch, and both titles say
// which file it is with the batch's percentage.
TEST(EncodeDialog, OneOfSeveralFilesShowsTheWholeBatch) {
    struct Case {
        const char* what;
        BatchPlace place;
        bool several;
        const char* file;
        int batch_percent;
        const char* title_prefix;
    };
    const Case cases[] = {
        {"one file", BatchPlace{}, false, "", 25, "25% - "},
        // 40 s done of 100, and a quarter of this 20-second file: 45 %.
        {"second of three", BatchPlace{2, 3, 40, 20, 100, 60}, true, "File 2 of 3", 45, "File 2 of 3, 45% - "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDlgEncode dialog;
        dialog.job_total = 1000;
        dialog.place = c.place;
        dialog.ShowProgressLine(QStringLiteral("250:25 (fps):768 Kbps:1.2 MB:10:12"));
        EXPECT_EQ(dialog.Control(CDlgEncode::kBatchProgressBar)->isVisibleTo(&dialog), c.several);
        if (c.several) {
            EXPECT_EQ(label_text(dialog, CDlgEncode::kFileNumber), c.file);
            EXPECT_EQ(qobject_cast<CTxtProgressCtrl*>(dialog.Control(CDlgEncode::kBatchProgressBar))->value(),
                      c.batch_percent);
            // 72 s for 45 % leaves 88 s.
            EXPECT_EQ(label_text(dialog, CDlgEncode::kBatchRemaining), "00:01:28");
        }
        EXPECT_EQ(bar_value(dialog), 25) << "the file's own bar";
        EXPECT_TRUE(dialog.windowTitle().startsWith(QLatin1String(c.title_prefix)))
            << dialog.windowTitle().toStdString();
    }
}

TEST_F(DesktopBatch, SeveralFilesShowWhichFileAndTheWholeBatch) {
    ModalAnswerer answerer;
    QStringList files_seen;
    QStringList titles_seen;
    answerer.on_dialog = [&](QWidget* modal) {
        auto* dialog = qobject_cast<CDlgEncode*>(modal);
        if (!dialog) return;
        const QString file = label_text(*dialog, CDlgEncode::kFileNumber);
        if (!files_seen.contains(file)) files_seen << file;
        if (!titles_seen.contains(window_.windowTitle())) titles_seen << window_.windowTitle();
    };
    settings_.cpu_usage = 15;
    const BatchOutcome outcome = RunDesktopBatch(
        &window_, settings_, {job_source(source(10), "first"), job_source(source(3), "second")}, power_off_);
    EXPECT_TRUE(outcome.all_succeeded);
    EXPECT_EQ(files_seen, (QStringList{"File 1 of 2", "File 2 of 2"}));
    // The second file starts where the first 10 of 13 seconds left the batch: 76 %.
    const QStringList second = titles_seen.filter("File 2 of 2, ");
    ASSERT_FALSE(second.isEmpty()) << titles_seen.join(" | ").toStdString();
    EXPECT_GE(second.first().section(", ", 1).section('%', 0, 0).toInt(), 76);
    EXPECT_TRUE(second.first().endsWith("% - Clipvane Pro"));
    EXPECT_EQ(window_.windowTitle(), "Clipvane Pro");
}

// Under a decimal-comma locale (Qt's application object sets the C library's from the
// environment) the window's conversion still writes the frame rate it was given.
TEST_F(DesktopBatch, ADecimalCommaLocaleChangesNoNumberOfTheConversion) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed; scripts/install-deps generates it";
    EXPECT_EQ(std::strtod("29.97", nullptr), 29.0) << "the locale reads a comma";
    engine_init();  // as the program's start does, after the application object
    settings_.frame_rate = QStringLiteral("29.97");
    settings_.video_codec = QStringLiteral("H264");
    ModalAnswerer answerer;
    const bool converted =
        RunDesktopBatch(&window_, settings_, {job_source(source(3), "comma")}, power_off_).all_succeeded;
    std::setlocale(LC_ALL, before.c_str());
    ASSERT_TRUE(converted) << answerer.messages.join('\n').toStdString();
    const QString output = settings_.output_folder + "/comma.mp4";
    const QJsonObject video = fixtures::stream(fixtures::probe(output), "video");
    EXPECT_EQ(video["r_frame_rate"].toString(), "30000/1001");
    // The x264 settings with decimals are kept too: i_qfactor 0.71 is an I/P ratio of 1.41.
    QFile written(output);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("ip_ratio=1.41"));
}

#include "shell_progress_dialog_test.moc"

// Side by side the one dialog stays over the batch with one line per running job, the
// batch's bar and the preview of the oldest job; every file is made and the summary
// keeps the queue's order.
TEST_F(DesktopBatch, SideBySideShowsOneLinePerRunningJob) {
    {
        app_settings::Store store;
        store->setValue(app_settings::kJobsAtOnce, 2);
    }
    ModalAnswerer answerer;
    int most_lines = 0;
    bool batch_bar_shown = false;
    QStringList names_seen;
    answerer.on_dialog = [&](QWidget* modal) {
        auto* dialog = qobject_cast<CDlgEncode*>(modal);
        if (!dialog) return;
        most_lines = std::max(most_lines, dialog->shown_job_lines());
        for (int lane = 0; lane < 2; ++lane) {
            auto* name = qobject_cast<QLabel*>(dialog->Control(CDlgEncode::kJobName + 3 * lane));
            if (name && name->isVisibleTo(dialog) && !names_seen.contains(name->text())) names_seen << name->text();
        }
        if (dialog->Control(CDlgEncode::kBatchProgressBar)->isVisibleTo(dialog)) batch_bar_shown = true;
    };
    settings_.cpu_usage = 15;
    const BatchOutcome outcome =
        RunDesktopBatch(&window_, settings_,
                        {job_source(source(10), "first"), job_source(source(3), "second"),
                         job_source(source(3), "third")},
                        power_off_);
    EXPECT_TRUE(outcome.all_succeeded);
    EXPECT_EQ(outcome.jobs_run, 3);
    EXPECT_EQ(most_lines, 2) << "one line per running job, two at once";
    EXPECT_TRUE(names_seen.contains("first.mp4")) << names_seen.join(" | ").toStdString();
    EXPECT_TRUE(names_seen.contains("second.mp4")) << names_seen.join(" | ").toStdString();
    EXPECT_TRUE(batch_bar_shown);
    ASSERT_EQ(outcome.summary.entries.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(outcome.summary.entries[static_cast<std::size_t>(i)].output_path.endsWith(
            QStringList{"first.mp4", "second.mp4", "third.mp4"}[i]));
    for (const char* name : {"first.mp4", "second.mp4", "third.mp4"}) {
        const QJsonObject probed = fixtures::probe(settings_.output_folder + "/" + name);
        EXPECT_EQ(fixtures::stream(probed, "video")["width"].toInt(), 320) << name;
    }
    EXPECT_EQ(window_.windowTitle(), "Clipvane Pro");
}
