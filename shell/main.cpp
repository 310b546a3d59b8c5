// Clipvane Pro, the desktop program. Start-up in this order: splash, language file,
// engine, main window (with any files named on the command line queued), then the tip
// of the day. At exit the engine is shut down.
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPainter>
#include <QSplashScreen>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "CDlgTipOfDay.h"
#include "CMainFrame.h"
#include "app_settings.h"
#include "app_version.h"
#include "command_ids.h"
#include "command_line_handover.h"
#include "display_check.h"
#include "engine.h"
#include "local_path.h"
#include "string_table.h"
#include "ui_language.h"

namespace {

QPixmap splash_picture() {
    QPixmap picture(440, 250);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, picture.height());
    background.setColorAt(0, QColor(0x2f, 0x7f, 0xe0));
    background.setColorAt(1, QColor(0x12, 0x36, 0x80));
    painter.fillRect(picture.rect(), background);
    painter.drawPixmap(28, 61, QIcon(QStringLiteral(":/icons/clipvane.svg")).pixmap(128, 128));
    painter.setPen(Qt::white);
    QFont title = painter.font();
    title.setPointSize(26);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(172, 70, 260, 50), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromUtf8(app_version::product_name()));
    QFont line = painter.font();
    line.setPointSize(10);
    line.setBold(false);
    painter.setFont(line);
    painter.drawText(QRect(174, 120, 250, 60), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     QStringLiteral("%1\n").arg(QString::fromUtf8(app_version::version())) +
                         clipvane_string(shell_text::kAboutDescription));
    return picture;
}

// The files named on the command line (QApplication has taken its own options out of
// argv), by their bytes: a name that is not UTF-8 still finds its file.
QStringList files_named(int argc, char** argv) {
    QStringList files;
    const QString folder = local_path::CurrentFolder() + QLatin1Char('/');
    for (int i = 1; i < argc; ++i) {
        const QString argument = local_path::FromBytes(QByteArray(argv[i]));
        files << QDir::cleanPath(argument.startsWith(QLatin1Char('/')) ? argument : folder + argument);
    }
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    if (command_line_handover::IsForCommandLine(argc, argv)) {
        command_line_handover::RunCommandLine(argv);
        std::fprintf(stderr, "clipvane: clipvane-cli: %s\n", std::strerror(errno));
        return 127;
    }
    if (!display_check::DisplayAvailable()) {
        std::fprintf(stderr, "%s\n", clipvane_string(shell_text::kNoDisplay).toLocal8Bit().constData());
        return 2;
    }
    QApplication app(argc, argv);
    // Translations first: every text from here on, the splash's included, is the user's.
    const ui_language::Choice language = ui_language::Install();
    QApplication::setOrganizationName(QString::fromLatin1(app_settings::kOrganization));
    QApplication::setApplicationName(QString::fromLatin1(app_settings::kApplication));
    QApplication::setApplicationVersion(QString::fromUtf8(app_version::version()));
    QApplication::setApplicationDisplayName(clipvane_string(strings::kProgramName));
    Q_INIT_RESOURCE(shell_resources);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/clipvane.svg")));
    // Wayland desktops match the window to its menu entry (and icon) by this name.
    QApplication::setDesktopFileName(QStringLiteral("io.github.clipvane.Clipvane"));

    QSplashScreen splash(splash_picture());
    splash.show();
    app.processEvents();

    // Sockets and OLE have nothing to set up here.

    if (!language.unusable_language_file.isEmpty())
        QMessageBox::warning(&splash, clipvane_string(strings::kProgramName),
                             ui_language::UnusableLanguageFileMessage(language.unusable_language_file));

    if (!engine_init()) {
        splash.close();
        QMessageBox::critical(nullptr, clipvane_string(strings::kProgramName),
                              clipvane_string(strings::kCodecInitFailed));
        return 1;
    }

    int result = 0;
    {
        CMainFrame frame;
        frame.show();
        frame.QueueFiles(files_named(argc, argv));
        splash.finish(&frame);
        if (CDlgTipOfDay::ShowAtStartup()) QTimer::singleShot(0, &frame, &CMainFrame::ShowTipOfTheDay);
        result = app.exec();
    }
    engine_shutdown();
    return result;
}
