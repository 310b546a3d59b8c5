// The main window as a user meets it across starts: the first start, the layout, skin
// and shortcuts coming back at the next start, the skins menu, the options pane toggle,
// the size limit and the status bar.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDesktopServices>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMessageBox>
#include <QSlider>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "CControlSkin.h"
#include "CDlgCustomize.h"
#include "CInfoListCtrl.h"
#include "CMainFrame.h"
#include "CMovaraView.h"
#include "CPanePropertyGrid.h"
#include "CPropertyGrid.h"
#include "CVInfoCtrl.h"
#include "queue_adding.h"
#include "DesktopAfterConversion.h"
#include "DesktopQuestions.h"
#include "SystemPowerOff.h"
#include "app_settings.h"
#include "command_ids.h"
#include "media_fixtures.h"
#include "modal_answer.h"
#include "modal_answerer.h"
#include "output_options_model.h"
#include "offscreen_screen.h"
#include "source_item.h"
#include "string_table.h"
#include "web_links.h"

namespace {

using namespace command_ids;

// Room to place and size the window in: a 1600 x 1000 screen.
[[maybe_unused]] const bool kScreen = use_offscreen_screen("1600x1000");

QString resource_text(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings(QString::fromLatin1(app_settings::kOrganization), QString::fromLatin1(app_settings::kApplication))
            .clear();
        qApp->setStyleSheet(QString());
        ASSERT_TRUE(skins_.isValid());
    }

    std::unique_ptr<CMainFrame> start() {
        auto frame = std::make_unique<CMainFrame>(nullptr, skins_.path() + QLatin1Char('/'));
        frame->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        return frame;
    }

    void write_skin(const QString& name, const QString& sheet) {
        QFile file(QDir(skins_.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(sheet.toUtf8());
    }

    static int saved_skin() {
        app_settings::Store settings;
        return settings->value(QString::fromLatin1(app_settings::kSkin), -1).toInt();
    }

    QTemporaryDir skins_;
};

// Receives the addresses the window hands to the desktop, so no browser opens.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher() {
        for (const char* scheme : {"https", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~UrlCatcher() override {
        for (const char* scheme : {"https", "file"}) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

// 2.5 seconds: two whole seconds kept, a thumbnail slider over 0..2 at 1.
const QString& clip() {
    static const QString path = fixtures::clip("frame_clip.mp4", 2.5, 160, 90, 25);
    return path;
}

// Selects a row as a click on it does.
void click_row(CMainFrame& frame, int row) {
    QTest::mouseClick(frame.view()->ListCtrl()->ShowRow(row)->videoLabel(), Qt::LeftButton);
}

// A desktop on which nothing opens addresses: every address asked for is kept, none opens.
class NoDesktopOpener {
public:
    NoDesktopOpener() {
        web_links::SetDesktopOpener([this](const QUrl& url) {
            asked << url;
            return false;
        });
    }
    ~NoDesktopOpener() { web_links::SetDesktopOpener({}); }
    QList<QUrl> asked;
};

class NoPowerOff : public SystemPowerOff {
public:
    bool RequestPowerOff(QString*) override { return false; }
};

// The entries the Skins menu shows after the custom-skin placeholder, as command ids.
QList<int> visible_custom_entries(const CMainFrame& frame) {
    QList<int> ids;
    for (QAction* entry : frame.skinsMenu()->actions()) {
        const int id = entry->data().toInt();
        if (!entry->isSeparator() && entry->isVisible() && id >= kCustomSkinList) ids << id;
    }
    return ids;
}

}  // namespace

TEST_F(MainFrameTest, FirstStartUsesTheITunesSkinWithThePaneDocked) {
    auto frame = start();
    EXPECT_EQ(frame->currentSkin(), 7);
    EXPECT_EQ(qApp->styleSheet(), resource_text(QStringLiteral(":/skins/itunes.qss")));
    EXPECT_TRUE(frame->action(kSkinNone + 7)->isChecked());
    EXPECT_FALSE(frame->optionsDock()->isHidden());
    EXPECT_FALSE(frame->optionsDock()->isFloating());
    EXPECT_EQ(frame->dockWidgetArea(frame->optionsDock()), Qt::RightDockWidgetArea);
    EXPECT_EQ(frame->optionsDock()->windowTitle(), clipvane_string(4000));
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Clipvane Pro"));
    EXPECT_GE(frame->width(), 800);
    EXPECT_GE(frame->height(), 600);
}

TEST_F(MainFrameTest, CannotBeSizedBelow800x600) {
    auto frame = start();
    EXPECT_EQ(frame->minimumSize(), QSize(800, 600));
    frame->resize(500, 400);
    EXPECT_EQ(frame->size(), QSize(800, 600));
}

TEST_F(MainFrameTest, PlacementLayoutAndSkinComeBackAtTheNextStart) {
    QRect placed;
    {
        auto frame = start();
        frame->resize(930, 680);
        frame->action(kOptionPane)->trigger();    // close the pane
        frame->action(kViewToolbar)->trigger();   // hide the tool bar
        frame->action(kSkinNone + 5)->trigger();  // "Vista Black"
        ASSERT_TRUE(frame->optionsDock()->isHidden());
        placed = frame->geometry();
        frame->close();
    }
    EXPECT_EQ(saved_skin(), 5);
    qApp->setStyleSheet(QString());

    auto frame = start();
    EXPECT_EQ(frame->geometry().size(), placed.size());
    EXPECT_TRUE(frame->optionsDock()->isHidden());
    EXPECT_FALSE(frame->action(kOptionPane)->isChecked());
    EXPECT_TRUE(frame->standardToolBar()->isHidden());
    EXPECT_FALSE(frame->action(kViewToolbar)->isChecked());
    EXPECT_EQ(frame->currentSkin(), 5);
    EXPECT_TRUE(frame->action(kSkinNone + 5)->isChecked());
    EXPECT_FALSE(frame->action(kSkinNone + 7)->isChecked());
    EXPECT_EQ(qApp->styleSheet(), resource_text(QStringLiteral(":/skins/vista_black.qss")));

    // The pane reopened, the layout saved again: it is open at the start after.
    frame->action(kOptionPane)->trigger();
    frame->close();
    frame = start();
    EXPECT_FALSE(frame->optionsDock()->isHidden());
    EXPECT_TRUE(frame->action(kOptionPane)->isChecked());
}

TEST_F(MainFrameTest, OptionPaneCommandTogglesThePaneWithARadioMark) {
    auto frame = start();
    QAction* toggle = frame->action(kOptionPane);
    ASSERT_NE(toggle->actionGroup(), nullptr);
    EXPECT_TRUE(toggle->actionGroup()->isExclusive());  // drawn as a radio mark
    EXPECT_TRUE(toggle->isChecked());
    for (bool open : {false, true, false}) {
        toggle->trigger();
        EXPECT_EQ(frame->optionsDock()->isHidden(), !open);
        EXPECT_EQ(toggle->isChecked(), open);
    }
    // Closed by its own title-bar button, the mark follows too.
    toggle->trigger();
    frame->optionsDock()->close();
    EXPECT_FALSE(toggle->isChecked());
}

TEST_F(MainFrameTest, EverySkinIsDistinctAndNoSkinClearsTheStyle) {
    auto frame = start();
    QStringList sheets;
    for (int skin = 1; skin <= 7; ++skin) {
        SCOPED_TRACE(skin);
        frame->action(kSkinNone + skin)->trigger();
        EXPECT_EQ(frame->currentSkin(), skin);
        EXPECT_FALSE(qApp->styleSheet().isEmpty());
        EXPECT_FALSE(sheets.contains(qApp->styleSheet()));
        sheets << qApp->styleSheet();
        EXPECT_EQ(frame->action(kSkinNone + skin)->text(), clipvane_string(5130 + skin));
    }
    frame->action(kSkinNone)->trigger();
    EXPECT_EQ(frame->currentSkin(), 0);
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    frame->close();
    EXPECT_EQ(saved_skin(), 0);
}

TEST_F(MainFrameTest, CustomSkinsFillTheMenuInPlaceOfThePlaceholder) {
    write_skin(QStringLiteral("Ocean.qss"), QStringLiteral("QMainWindow { background: #003366; }"));
    write_skin(QStringLiteral("Amber.qss"), QStringLiteral("QMainWindow { background: #ffbf00; }"));
    write_skin(QStringLiteral("Moss.qss"), QStringLiteral("QMainWindow { background: #8a9a5b; }"));
    write_skin(QStringLiteral("readme.txt"), QStringLiteral("not a skin"));
    auto frame = start();
    emit frame->skinsMenu()->aboutToShow();
    EXPECT_EQ(visible_custom_entries(*frame), (QList<int>{4509, 4510, 4511}));
    EXPECT_FALSE(frame->skinControl()->placeholder()->isVisible());
    QStringList names;
    for (QAction* entry : frame->skinControl()->Entries()) names << entry->text();
    EXPECT_EQ(names, (QStringList{"Amber", "Moss", "Ocean"}));

    // While customising, only the placeholder.
    frame->skinControl()->SetCustomizeMode(true);
    emit frame->skinsMenu()->aboutToShow();
    EXPECT_TRUE(frame->skinControl()->Entries().isEmpty());
    EXPECT_TRUE(frame->skinControl()->placeholder()->isVisible());
    frame->skinControl()->SetCustomizeMode(false);

    // Choosing "Moss" (id 9) applies its file, marks it alone and is kept at close.
    emit frame->skinsMenu()->aboutToShow();
    frame->skinControl()->Entries()[1]->trigger();
    EXPECT_EQ(frame->currentSkin(), 9);
    EXPECT_EQ(qApp->styleSheet(), QStringLiteral("QMainWindow { background: #8a9a5b; }"));
    EXPECT_FALSE(frame->action(kSkinNone + 7)->isChecked());
    emit frame->skinsMenu()->aboutToShow();
    EXPECT_TRUE(frame->skinControl()->Entries()[1]->isChecked());
    frame->close();
    EXPECT_EQ(saved_skin(), 9);
}

TEST_F(MainFrameTest, OnlyTheFirst28CustomSkinsCanBeChosen) {
    for (int i = 0; i < 31; ++i)
        write_skin(QStringLiteral("skin%1.qss").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("/* %1 */").arg(i));
    auto frame = start();
    emit frame->skinsMenu()->aboutToShow();
    const QList<int> ids = visible_custom_entries(*frame);
    ASSERT_EQ(ids.size(), 28);
    EXPECT_EQ(ids.front(), 4509);
    EXPECT_EQ(ids.back(), kSkinLast);
    frame->skinControl()->Entries().back()->trigger();
    EXPECT_EQ(frame->currentSkin(), 35);
    EXPECT_EQ(qApp->styleSheet(), QStringLiteral("/* 27 */"));
}

TEST_F(MainFrameTest, ASavedSkinWhoseFileIsGoneLeavesTheLookAlone) {
    {
        app_settings::Store settings;
        settings->setValue(QString::fromLatin1(app_settings::kSkin), 12);
    }
    qApp->setStyleSheet(QStringLiteral("QWidget { color: black; }"));
    auto frame = start();
    EXPECT_EQ(qApp->styleSheet(), QStringLiteral("QWidget { color: black; }"));
    for (int skin = 0; skin < 8; ++skin) EXPECT_FALSE(frame->action(kSkinNone + skin)->isChecked()) << skin;
}

TEST_F(MainFrameTest, AcceleratorsReachTheirCommands) {
    auto frame = start();
    const struct {
        int command;
        QKeySequence keys;
    } table[] = {
        {kAddAutoDetect, QKeySequence(Qt::CTRL | Qt::Key_A)},
        {kStart, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {kTrimVideo, QKeySequence(Qt::CTRL | Qt::Key_T)},
        {kRemove, QKeySequence(Qt::Key_Delete)},
        {kMoveUp, QKeySequence(Qt::ALT | Qt::Key_Up)},
        {kMoveDown, QKeySequence(Qt::ALT | Qt::Key_Down)},
        {kOnlineHelp, QKeySequence(Qt::Key_F1)},
        {kContextHelp, QKeySequence(Qt::SHIFT | Qt::Key_F1)},
        {kNextPane, QKeySequence(Qt::Key_F6)},
        {kPreviousPane, QKeySequence(Qt::SHIFT | Qt::Key_F6)},
    };
    for (const auto& row : table) EXPECT_EQ(frame->action(row.command)->shortcut(), row.keys) << row.command;
    // The tool bar holds the queue commands: adding, removing, ordering, trimming, then Start.
    QList<int> buttons;
    for (QAction* button : frame->standardToolBar()->actions()) buttons << button->data().toInt();
    EXPECT_EQ(buttons, (QList<int>{32771, 32783, 32772, 32775, 32776, 32777, 32774}));
}

TEST_F(MainFrameTest, AnEmptyQueueLeavesOnlyTheAddCommandsEnabled) {
    auto frame = start();
    for (int command : {kStart, kRemove, kClear, kMoveUp, kMoveDown, kTrimVideo})
        EXPECT_FALSE(frame->action(command)->isEnabled()) << command;
    for (int command : {kAddAutoDetect, kAddDirectshow}) EXPECT_TRUE(frame->action(command)->isEnabled()) << command;
}

TEST_F(MainFrameTest, StatusBarShowsPromptsAndTheTwoTotalPanes) {
    auto frame = start();
    QStatusBar* bar = frame->statusBar();
    EXPECT_EQ(bar->currentMessage(), QStringLiteral("For Help, press F1"));
    frame->action(kStart)->showStatusText(frame.get());
    EXPECT_EQ(bar->currentMessage(), QStringLiteral("Start convert."));
    frame->action(kCustomize)->showStatusText(frame.get());
    EXPECT_EQ(bar->currentMessage(), QStringLiteral("Customize application appearance, toolbars, and menus"));
    bar->clearMessage();
    EXPECT_EQ(bar->currentMessage(), QStringLiteral("For Help, press F1"));
    for (QLabel* pane : {frame->sourceTotalPane(), frame->targetTotalPane()}) {
        EXPECT_GE(pane->width(), 300);
        EXPECT_TRUE(pane->isVisible());
    }
}

TEST_F(MainFrameTest, ShortcutsChangedInTheCustomiseDialogAreKept) {
    {
        auto frame = start();
        bool customised = false;
        // The dialog is modal: drive it once it is up, as a user would.
        QTimer::singleShot(0, frame.get(), [&] {
            auto* dialog = qobject_cast<CDlgCustomize*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(frame->skinControl()->customizeMode());
            ASSERT_TRUE(dialog->SelectCommand(kTrimVideo));
            {
                ModalAnswerer take;  // Ctrl+S is Start's: the dialog asks, and is told to take it
                take.answer = [](const QString&) { return QMessageBox::Yes; };
                EXPECT_TRUE(dialog->AssignShortcut(QKeySequence(Qt::CTRL | Qt::Key_S)));
                EXPECT_EQ(take.messages.size(), 1);
            }
            ASSERT_TRUE(dialog->SelectCommand(kClear));
            dialog->AssignShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X));
            customised = true;
            dialog->reject();
        });
        frame->action(kCustomize)->trigger();
        ASSERT_TRUE(customised);
        EXPECT_FALSE(frame->skinControl()->customizeMode());
        EXPECT_EQ(frame->action(kTrimVideo)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        EXPECT_TRUE(frame->action(kStart)->shortcut().isEmpty());
        frame->close();
    }
    auto frame = start();
    EXPECT_EQ(frame->action(kTrimVideo)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(frame->action(kClear)->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X));
    EXPECT_TRUE(frame->action(kStart)->shortcut().isEmpty());

    // "Reset All" brings the shipped keys back, also for the start after.
    QTimer::singleShot(0, frame.get(), [] {
        auto* dialog = qobject_cast<CDlgCustomize*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->ResetAll();
        dialog->reject();
    });
    frame->action(kCustomize)->trigger();
    frame->close();
    frame = start();
    EXPECT_EQ(frame->action(kStart)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(frame->action(kTrimVideo)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    EXPECT_TRUE(frame->action(kClear)->shortcut().isEmpty());
}

TEST_F(MainFrameTest, CustomiseDialogListsCommandsByMenuAndAppliesItsOptions) {
    auto frame = start();
    const int large = frame->standardToolBar()->iconSize().width();
    bool seen = false;
    QTimer::singleShot(0, frame.get(), [&] {
        auto* dialog = qobject_cast<CDlgCustomize*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Categories(),
                  (QStringList{"File", "Edit", "View", "Help", clipvane_string(9169), clipvane_string(9174)}));
        QList<int> edit;
        for (QAction* command : dialog->CommandsOf(QStringLiteral("Edit"))) edit << command->data().toInt();
        EXPECT_EQ(edit, (QList<int>{32775, 32776, 32777}));
        EXPECT_EQ(dialog->CommandsOf(clipvane_string(9174)).size(), 4);
        dialog->largeIconsBox()->setChecked(false);
        EXPECT_LT(frame->standardToolBar()->iconSize().width(), large);
        seen = true;
        dialog->reject();
    });
    frame->action(kCustomize)->trigger();
    ASSERT_TRUE(seen);
    frame->close();
    // The option is a setting: the next start has small icons too.
    frame = start();
    EXPECT_LT(frame->standardToolBar()->iconSize().width(), large);
}

TEST_F(MainFrameTest, HelpKeyAndLinksOpenTheirPagesThroughTheDesktop) {
    auto frame = start();
    UrlCatcher catcher;
    frame->activateWindow();
    QTest::keyClick(frame.get(), Qt::Key_F1);
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_TRUE(catcher.urls[0].isLocalFile());
    EXPECT_TRUE(catcher.urls[0].toLocalFile().endsWith(QStringLiteral("/clipvane-help.html")));
    frame->action(kTechnicalSupport)->trigger();
    auto* link = frame->findChild<QToolButton*>(QStringLiteral("homePageLink"));
    ASSERT_NE(link, nullptr);
    QTest::mouseClick(link, Qt::LeftButton);
    ASSERT_EQ(catcher.urls.size(), 3);
    EXPECT_EQ(catcher.urls[1].scheme(), QStringLiteral("https"));
    EXPECT_EQ(catcher.urls[2].scheme(), QStringLiteral("https"));
    EXPECT_NE(catcher.urls[1], catcher.urls[2]);
}

// A file dropped outside the queue (the options pane, the tool bar: the window takes it
// there) is queued all the same, after the drop is over: nothing is probed while the
// file manager waits.
TEST_F(MainFrameTest, FilesDroppedAnywhereInTheWindowAreQueuedAfterTheDrop) {
    auto frame = start();
    ModalAnswerer answerer;
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(clip())});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame.get(), &drop);
    EXPECT_EQ(frame->view()->RowCount(), 0) << "probed inside the drop";
    QTRY_COMPARE(frame->view()->RowCount(), 1);
}

TEST_F(MainFrameTest, ClearAsksBeforeEmptyingTheQueue) {
    auto frame = start();
    frame->QueueFiles({clip(), clip()});
    ASSERT_TRUE(queue_adding::Wait(*frame->view()));
    ASSERT_EQ(frame->view()->RowCount(), 2);
    const struct {
        QMessageBox::StandardButton answer;
        int rows_after;
    } cases[] = {{QMessageBox::No, 2}, {QMessageBox::Yes, 0}};
    for (const auto& c : cases) {
        ModalAnswerer answerer;
        answerer.answer = [&](const QString&) { return c.answer; };
        frame->action(kClear)->trigger();
        EXPECT_EQ(answerer.messages, QStringList{clipvane_string(shell_text::kClearQueueQuestion)});
        EXPECT_EQ(frame->view()->RowCount(), c.rows_after);
    }
    EXPECT_FALSE(frame->action(kClear)->isEnabled());
}

TEST_F(MainFrameTest, CustomiseAsksBeforeTakingKeysFromAnotherCommand) {
    auto frame = start();
    frame->QueueFiles({clip()});
    ASSERT_TRUE(queue_adding::Wait(*frame->view()));
    const QKeySequence ctrl_s(Qt::CTRL | Qt::Key_S);
    bool driven = false;
    QTimer::singleShot(0, frame.get(), [&] {
        auto* dialog = qobject_cast<CDlgCustomize*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->SelectCommand(kClear));
        const struct {
            QKeySequence keys;
            const char* holder;
            QMessageBox::StandardButton answer;
        } cases[] = {
            {ctrl_s, "Start", QMessageBox::Cancel},
            {QKeySequence(Qt::Key_F6), "Next Pane", QMessageBox::Cancel},  // a key outside the menus
            {ctrl_s, "Start", QMessageBox::Yes},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.holder);
            ModalAnswerer answerer;
            answerer.answer = [&](const QString&) { return c.answer; };
            EXPECT_EQ(dialog->AssignShortcut(c.keys), c.answer == QMessageBox::Yes);
            EXPECT_EQ(answerer.messages,
                      QStringList{QStringLiteral("%1 is already the shortcut of \"%2\".\nTake it "
                                                 "from \"%2\" and give it to \"Clear\"?")
                                      .arg(c.keys.toString(QKeySequence::NativeText), QLatin1String(c.holder))});
        }
        driven = true;
        dialog->reject();
    });
    frame->action(kCustomize)->trigger();
    ASSERT_TRUE(driven);
    EXPECT_EQ(frame->action(kNextPane)->shortcut(), QKeySequence(Qt::Key_F6));
    EXPECT_EQ(frame->action(kClear)->shortcut(), ctrl_s);
    EXPECT_TRUE(frame->action(kStart)->shortcut().isEmpty());

    // Ctrl+S now clears, and Clear still asks first.
    ModalAnswerer answerer;
    answerer.answer = [](const QString&) { return QMessageBox::No; };
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    QTest::keyClick(frame.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(answerer.messages, QStringList{clipvane_string(shell_text::kClearQueueQuestion)});
    EXPECT_EQ(frame->view()->RowCount(), 1);
}

TEST_F(MainFrameTest, MoveKeysOnlyEverMoveRows) {
    auto frame = start();
    frame->QueueFiles({clip(), clip()});
    ASSERT_TRUE(queue_adding::Wait(*frame->view()));
    CInfoListCtrl* list = frame->view()->ListCtrl();
    ASSERT_EQ(list->rowCount(), 2);
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    // On the top row Alt+Up, on the last row Alt+Down cannot move it: the key must
    // not reach the row's slider (or any control) instead.
    const struct {
        int row;
        Qt::Key key;
        int command;
    } cases[] = {{0, Qt::Key_Up, kMoveUp}, {1, Qt::Key_Down, kMoveDown}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        click_row(*frame, c.row);
        ASSERT_FALSE(frame->action(c.command)->isEnabled());
        CVInfoCtrl* panel = list->panel(c.row);
        QSlider* slider = panel->slider();
        slider->setFocus();
        const int position = slider->value();
        ASSERT_EQ(position, 1);
        QTest::keyClick(slider, c.key, Qt::AltModifier);
        EXPECT_EQ(slider->value(), position);
        EXPECT_EQ(list->panel(c.row), panel);
    }
    // Where the move is possible the key moves the row.
    CVInfoCtrl* second = list->panel(1);
    second->slider()->setFocus();
    QTest::keyClick(second->slider(), Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(list->panel(0), second);
    EXPECT_EQ(second->slider()->value(), 1);
}

TEST_F(MainFrameTest, APaneBitRateSumOfZeroKeepsTheRowsRates) {
    auto frame = start();
    frame->QueueFiles({clip()});
    ASSERT_TRUE(queue_adding::Wait(*frame->view()));
    const SourceItem& item = frame->view()->ListCtrl()->ShowRow(0)->item();
    const int estimate_kb = item.target_size_kb();
    ASSERT_GT(estimate_kb, 0);
    const QString total = frame->targetTotalPane()->text();
    emit frame->pane()->updateTotals(0);  // neither bit rate is a number
    EXPECT_EQ(item.target_size_kb(), estimate_kb);
    EXPECT_EQ(frame->targetTotalPane()->text(), total);
    emit frame->pane()->updateTotals(item.output_bitrate() * 2);
    EXPECT_EQ(item.target_size_kb(), 2 * estimate_kb);
    EXPECT_NE(frame->targetTotalPane()->text(), total);
}

TEST_F(MainFrameTest, WithoutADesktopOpenerTheAddressIsShownToCopy) {
    auto frame = start();
    NoDesktopOpener desktop;
    DesktopQuestions questions(frame.get());
    NoPowerOff power_off;
    DesktopAfterConversion after(power_off, questions);
    const QString folder = fixtures::work_dir();
    const struct {
        const char* what;
        std::function<void()> act;
        int text_id;
    } cases[] = {
        {"F1", [&] { QTest::keyClick(frame.get(), Qt::Key_F1); }, shell_text::kNoFileOpener},
        {"Technical Support", [&] { frame->action(kTechnicalSupport)->trigger(); }, shell_text::kNoWebPageOpener},
        {"hint link", [&] { emit frame->view()->ListCtrl()->hint()->anchorClicked(QUrl(CInfoListCtrl::kBlogUrl)); },
         shell_text::kNoWebPageOpener},
        {"open output folder", [&] { after.OpenFolder(folder); }, shell_text::kNoFolderOpener},
    };
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        desktop.asked.clear();
        QStringList texts;
        answer_modal_dialogs<QMessageBox>(c.act, [&](QMessageBox* box) {
            texts << box->text();
            EXPECT_TRUE(box->textInteractionFlags() & Qt::TextSelectableByMouse) << "the address can be copied";
            box->button(QMessageBox::Ok)->click();
        });
        ASSERT_EQ(desktop.asked.size(), 1);
        const QUrl& url = desktop.asked[0];
        const QString address = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
        EXPECT_EQ(texts, QStringList{clipvane_string(c.text_id) + QStringLiteral("\n\n") + address});
    }
}

TEST_F(MainFrameTest, TheOutputFolderButtonStandsOutInEverySkin) {
    auto frame = start();
    auto* grid = frame->pane()->findChild<CPropertyGrid*>();
    ASSERT_NE(grid, nullptr);
    auto* browse = grid->Editor(kItemOutputFolder)->findChild<QToolButton*>();
    ASSERT_NE(browse, nullptr);
    for (int skin = 0; skin < 8; ++skin) {
        SCOPED_TRACE(frame->skins().Name(skin).toStdString());
        frame->ApplySkin(skin);
        QApplication::processEvents();
        // The button as the window shows it, over whatever lies behind it: its text
        // and edges must differ clearly from its face and surroundings.
        const QImage shown = frame->grab(QRect(browse->mapTo(frame.get(), QPoint(0, 0)), browse->size())).toImage();
        int darkest = 255, lightest = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const int luma = qGray(shown.pixel(x, y));
                darkest = std::min(darkest, luma);
                lightest = std::max(lightest, luma);
            }
        }
        EXPECT_GE(lightest - darkest, 100);
    }
}

#include "shell_main_frame_test.moc"
