// Runs one conversion the way the desktop's Start does (RunDesktopBatch: the progress
// dialog with its live preview, the Qt-side runner, the message at the end) without
// the main window, so that bench/gui-vs-cli can time it against the command line.
//
//   clipvane-gui-bench SOURCE OUTPUT_FOLDER
// Options as the command line's defaults for the iPod H.264 profile. Settings live in
// a temporary folder; the output folder is not opened and nothing is powered off.
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "SystemPowerOff.h"
#include "desktop_batch.h"
#include "engine.h"
#include "source_item.h"

namespace {

class NoPowerOff final : public SystemPowerOff {
public:
    bool RequestPowerOff(QString*) override { return false; }
};

// Clicks OK on every message box once its event loop runs.
class MessageAnswerer final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                QTimer::singleShot(0, box, [box] {
                    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
                });
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir settings_dir;
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: clipvane-gui-bench SOURCE OUTPUT_FOLDER\n");
        return 2;
    }
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_dir.path());
    {
        QSettings settings(QStringLiteral("Tandrel"), QStringLiteral("Clipvane Pro"));
        settings.setValue(QStringLiteral("Settings/Open Folder"), QStringLiteral("False"));
        settings.setValue(QStringLiteral("Settings/ShutDown"), QStringLiteral("False"));
    }
    engine_init();

    OutputSettings options;
    options.output_folder = QString::fromLocal8Bit(argv[2]);
    options.video_codec = QStringLiteral("H264");
    LiveSourceProbe probe;
    SourceItem item(probe, 1360, false);
    if (!item.InspectSource(QString::fromLocal8Bit(argv[1]), false)) {
        std::fprintf(stderr, "%s\n", qPrintable(item.refusal_message()));
        return 1;
    }

    // The message at the end is answered as soon as it shows; nothing polls for it
    // while the job runs, so the GUI thread does only the dialog's own work.
    MessageAnswerer answerer;
    app.installEventFilter(&answerer);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Clipvane Pro"));
    window.show();
    NoPowerOff power_off;
    const BatchOutcome outcome = RunDesktopBatch(&window, options, {item.job_source()}, power_off);
    engine_shutdown();
    return outcome.all_succeeded ? 0 : 1;
}
