// The main window on a screen smaller than the window the program would like: a
// 1600 x 1000 screen shown at twice the scale (QT_SCALE_FACTOR=2), 800 x 500 to the
// program. Whatever was saved, the window is on the screen and no larger than it; the
// menus, the status bar and every command of the tool bar can be reached; a row's
// controls scroll into view when the keyboard reaches them.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

#include "CInfoListCtrl.h"
#include "CMainFrame.h"
#include "CMovaraView.h"
#include "CVInfoCtrl.h"
#include "queue_adding.h"
#include "app_settings.h"
#include "command_ids.h"
#include "media_fixtures.h"
#include "offscreen_screen.h"

namespace {

using namespace command_ids;

[[maybe_unused]] const bool kScreen = use_offscreen_screen("1600x1000", 2);

// A widget's rectangle on the screen.
QRect on_screen(const QWidget* widget) {
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// Whether something is drawn in the widget as its parent shows it: the lightest and
// darkest pixels differ clearly (a button whose arrow the skin's padding squeezed out
// is a plain piece of the bar).
bool shows_something(QWidget* widget) {
    const QImage shown = widget->parentWidget()->grab(widget->geometry()).toImage();
    int darkest = 255, lightest = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            darkest = std::min(darkest, qGray(shown.pixel(x, y)));
            lightest = std::max(lightest, qGray(shown.pixel(x, y)));
        }
    }
    return lightest - darkest >= 60;
}

// The command's button is shown whole on its tool bar, or the bar's overflow button
// (which lists the commands that do not fit) is there, drawn, to reach it.
bool reachable(const QToolBar* bar, QAction* command) {
    const QWidget* button = bar->widgetForAction(command);
    if (button != nullptr && button->isVisible() && bar->rect().contains(button->geometry())) return true;
    auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    return more != nullptr && more->isVisible() && bar->rect().contains(more->geometry()) && shows_something(more);
}

class ScaledScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings(QString::fromLatin1(app_settings::kOrganization), QString::fromLatin1(app_settings::kApplication))
            .clear();
        ASSERT_TRUE(skins_.isValid());
    }

    std::unique_ptr<CMainFrame> start() {
        auto frame = std::make_unique<CMainFrame>(nullptr, skins_.path() + QLatin1Char('/'));
        frame->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        QTest::qWait(50);  // the frame is fitted once it is on the screen
        return frame;
    }

    QTemporaryDir skins_;
};

}  // namespace

TEST_F(ScaledScreenTest, TheWindowIsOnTheScreenAndNoLargerWhateverWasSaved) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(available.size(), QSize(800, 500)) << "1600 x 1000 at twice the scale";
    const struct {
        const char* name;
        QRect saved;  // empty: nothing saved (first start)
    } cases[] = {
        {"first start", QRect()},
        {"saved on a bigger screen", QRect(40, 30, 1500, 950)},
        {"saved off this screen", QRect(2500, 1800, 900, 700)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.saved.isEmpty()) {
            QWidget elsewhere;
            elsewhere.setGeometry(c.saved);
            app_settings::Store settings;
            settings->setValue(QString::fromLatin1(app_settings::kWindowPosition), elsewhere.saveGeometry());
        }
        auto frame = start();
        EXPECT_TRUE(available.contains(frame->frameGeometry()))
            << frame->frameGeometry().x() << "," << frame->frameGeometry().y() << " " << frame->frameGeometry().width()
            << "x" << frame->frameGeometry().height();
        EXPECT_LE(frame->minimumWidth(), available.width());
        EXPECT_LE(frame->minimumHeight(), available.height());
        for (QWidget* bar : {static_cast<QWidget*>(frame->menuBar()), static_cast<QWidget*>(frame->statusBar())}) {
            EXPECT_TRUE(bar->isVisible());
            EXPECT_TRUE(available.contains(on_screen(bar))) << bar->objectName().toStdString();
        }
        for (int command : {kAddAutoDetect, kAddDirectshow, kRemove, kMoveUp, kMoveDown, kTrimVideo, kStart})
            EXPECT_TRUE(reachable(frame->standardToolBar(), frame->action(command))) << command;
        frame->close();
    }
}

TEST_F(ScaledScreenTest, ARowScrollsSidewaysToTheControlTheKeyboardReaches) {
    const QString clip = fixtures::clip("scaled_clip.mp4", 2.5, 160, 90, 25);
    auto frame = start();
    frame->QueueFiles({clip});
    ASSERT_TRUE(queue_adding::Wait(*frame->view()));
    CInfoListCtrl* list = frame->view()->ListCtrl();
    ASSERT_EQ(list->rowCount(), 1);
    ASSERT_LT(list->viewport()->width(), CVInfoCtrl::kMinimumWidth) << "the pane leaves the rows less room";
    CVInfoCtrl* row = list->panel(0);
    EXPECT_GE(row->width(), CVInfoCtrl::kMinimumWidth) << "the row keeps its form";

    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    row->slider()->setFocus();
    QTest::keyClick(row->slider(), Qt::Key_Tab);
    QComboBox* audio = row->audioChooser();
    ASSERT_TRUE(audio->hasFocus());
    const QRect shown(audio->mapTo(list->viewport(), QPoint(0, 0)), audio->size());
    EXPECT_TRUE(list->viewport()->rect().contains(shown)) << "the audio chooser is scrolled into view";
}
