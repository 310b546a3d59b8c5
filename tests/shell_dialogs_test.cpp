// The shell's small dialogs and links: Tip of the Day over tips.txt, the About box, the
// web links (caught before any browser opens), and the start without a display.
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include "CAboutDlg.h"
#include "CDlgTipOfDay.h"
#include "app_settings.h"
#include "app_version.h"
#include "string_table.h"
#include "web_links.h"

namespace {

void clear_settings() {
    QSettings(QString::fromLatin1(app_settings::kOrganization), QString::fromLatin1(app_settings::kApplication))
        .clear();
}

// Receives the addresses QDesktopServices would hand to a browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

}  // namespace

TEST(TipOfTheDay, ShowsTheTipsInTurnAndKeepsItsStartUpBox) {
    clear_settings();
    QTemporaryDir dir;
    const QString tips = dir.filePath(QStringLiteral("tips.txt"));
    {
        QFile file(tips);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("; a note for translators\nFirst tip.\n\n  Second tip, with \xc3\xa9.  \nThird tip.\n");
    }
    EXPECT_TRUE(CDlgTipOfDay::ShowAtStartup());  // on for a new user
    {
        CDlgTipOfDay dialog(tips);
        EXPECT_EQ(dialog.tips(),
                  (QStringList{"First tip.", QString::fromUtf8("Second tip, with \xc3\xa9."), "Third tip."}));
        EXPECT_EQ(dialog.currentTip(), QStringLiteral("First tip."));
        dialog.NextTip();
        dialog.NextTip();
        dialog.NextTip();  // wraps round
        EXPECT_EQ(dialog.currentTip(), QStringLiteral("First tip."));
        dialog.NextTip();
        dialog.startupBox()->setChecked(false);
        dialog.accept();
    }
    EXPECT_FALSE(CDlgTipOfDay::ShowAtStartup());
    // The next opening goes on after the tip seen last.
    CDlgTipOfDay again(tips);
    EXPECT_EQ(again.currentTip(), QStringLiteral("Third tip."));
    EXPECT_FALSE(again.startupBox()->isChecked());
}

TEST(TipOfTheDay, AMissingTipsFileSaysSo) {
    clear_settings();
    CDlgTipOfDay dialog(QStringLiteral("/nonexistent/tips.txt"));
    EXPECT_EQ(dialog.currentTip(), clipvane_string(5160));
    dialog.NextTip();
    dialog.accept();
}

TEST(TipOfTheDay, TheShippedTipsFileIsNextToThePrograms) {
    CDlgTipOfDay dialog(QStringLiteral(CLIPVANE_BIN_DIR "/tips.txt"));
    EXPECT_GE(dialog.tips().size(), 10);
}

TEST(AboutBox, ShowsProductNameAndVersion) {
    CAboutDlg dialog;
    EXPECT_EQ(dialog.productLine(), QStringLiteral("Clipvane Pro ") + QString::fromUtf8(app_version::version()));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About Clipvane Pro"));
    const auto* libraries = dialog.findChild<QLabel*>(QStringLiteral("libraries"));
    ASSERT_NE(libraries, nullptr);
    EXPECT_EQ(libraries->text(), app_version::library_versions().join(QLatin1Char('\n')));
}

TEST(WebLinks, OpenThroughTheDesktopAndRefuseMalformedAddresses) {
    UrlCatcher catcher;
    for (const char* scheme : {"https", "file"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "open");
    EXPECT_EQ(web_links::OpenWebPage(QString::fromLatin1(web_links::kHomePage)), 1);
    EXPECT_EQ(web_links::OpenWebPage(QString()), 0);
    EXPECT_EQ(web_links::OpenWebPage(QStringLiteral("not an address; rm -rf ~")), 0);
    // "Online Help" opens the page made from the README, installed beside the program.
    EXPECT_EQ(web_links::OpenHelpPage(), 1);
    for (const char* scheme : {"https", "file"}) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    ASSERT_EQ(catcher.urls.size(), 2);
    EXPECT_EQ(catcher.urls[0], QUrl(QString::fromLatin1(web_links::kHomePage)));
    ASSERT_TRUE(catcher.urls[1].isLocalFile());
    QFile page(catcher.urls[1].toLocalFile());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray html = page.readAll();
    EXPECT_TRUE(html.contains("<h2>Quick start</h2>")) << html.left(400).toStdString();
}

// Without a display the program says what to do instead of the toolkit aborting.
TEST(DesktopStart, WithoutADisplayExplainsAndExitsWith2) {
    for (const char* platform : {"", "xcb", "wayland"}) {
        SCOPED_TRACE(platform);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (*platform) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(platform));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(CLIPVANE_BIN_DIR "/clipvane"), {QStringLiteral("clip.mkv")});
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 2);
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        EXPECT_TRUE(err.contains(QStringLiteral("needs a graphical display"))) << err.toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("./clipvane convert"))) << err.toStdString();
    }
}

#include "shell_dialogs_test.moc"
