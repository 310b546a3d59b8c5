// Runs one conversion the way the desktop's Start does (RunDesktopBatch: the progress
// dialog with its live preview, the Qt-side runner, the message at the end) without
// the main window, so that bench/gui-vs-cli can time it against the command line.
//
//   clipvane-gui-bench SOURCE OUTPUT_FOLDER
// Options as the command line's defaults for the iPod H.264 profile. Settings live in
// a temporary folder; the output folder is not opened and nothing is powered off.
#include <QApplication>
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

} // namespace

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

    // The message at the end is answered at once.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
    });
    answer.start(50);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Clipvane Pro"));
    window.show();
    NoPowerOff power_off;
    const BatchOutcome outcome = RunDesktopBatch(&window, options, {item.job_source()}, power_off);
    engine_shutdown();
    return outcome.all_succeeded ? 0 : 1;
}
