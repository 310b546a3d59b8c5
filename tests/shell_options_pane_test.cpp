// The "Output Options" pane driven through its grid: the cascade from device to profile
// to format and audio lists, the totals and join signals, the checks before a Start with
// their messages and the normalised frame size, the folder picker, and the options
// remembered for the next start.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CPanePropertyGrid.h"
#include "CPropertyGrid.h"
#include "app_settings.h"
#include "cppsqlite3.h"
#include "modal_answer.h"
#include "output_options_model.h"
#include "string_table.h"
#include "widget_driving.h"

// Drives a real pane in a shown window with synthetic clicks and keys, then compares what its
// editors show, the signals it sends and the OutputSettings it hands over. The fixture clears the
// settings store and writes a small SQLite catalogue before a test body runs; a pane reads both as
// it opens. Helpers reach the widgets by item number, and start saves, checks and answers the
// message boxes. The store outlives a pane, so a reopened one sees what the last one saved.
// PrintTo sits in QString's own namespace, where GoogleTest looks it up to print readable
// failures.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// device, stored profile name, then the nine option lists
using Row = std::vector<const char*>;

// Small enough to reason about, with what the installed data lacks: a profile that
// offers both formats and one that offers two audio codecs.
const std::vector<Row> kCatalogue = {
    {"iPod 5G/Classic/Nano 3", "00Normal Quality", "Video*", "MPEG4*", "320x240*", "768;1200*", "25;29.97*", "AAC*",
     "Mono;Stereo*", "128;160*", "44100;48000*"},
    {"iPod 5G/Classic/Nano 3", "01Music", "Music*;Video", "MPEG4*", "320x240*", "1000*", "25*", "MP3*;AAC", "Stereo*",
     "192*", "44100*"},
    {"iPhone", "00Normal", "Video*", "H264*;MPEG4", "480x320*", "1000*", "29.97*", "AAC*;MP3", "Mono*;Stereo",
     "128*;96", "44100*;48000"},
    {"iPhone", "01High", "Video*;Music", "H264*", "640x480*", "2000*", "30*", "AAC*", "Stereo*", "160*", "48000*"},
};

// A template because the fixed catalogue holds const char* fields and the table of odd values
// holds std::string, and fromUtf8 takes either. A row must have at least eleven fields, as they
// are read without a bounds check. The file must not hold a t_profile table yet, since the create
// statement has no "if not exists".
template <typename Rows>
void write_rows(const QString& path, const Rows& rows) {
    CppSQLite3DB db;
    db.open(path);
    // The columns have no declared type, so SQLite keeps the bound text as it is: "1200*" and
    // "00Normal Quality" are stored with their star and digits.
    db.execDML(
        QStringLiteral("create table t_profile (t_name, m_name, format, v_codec, v_size, v_bitrate, "
                       "v_framerate, a_codec, a_channel, a_bitrate, a_rate)"));
    CppSQLite3Statement insert =
        db.compileStatement(QStringLiteral("insert into t_profile values (?,?,?,?,?,?,?,?,?,?,?)"));
    for (const auto& row : rows) {
        // SQLite numbers statement parameters from 1 while the row's fields count from 0, hence i
        // + 1.
        for (int i = 0; i < 11; ++i) insert.bind(i + 1, QString::fromUtf8(row[i]));
        insert.execDML();
    }
    // The statement is released before the connection it belongs to, because SQLite refuses to
    // close a connection that still has prepared statements.
    insert.finalize();
}

// In the rows a semicolon separates the choices and a star marks the one taken along with the
// profile: "H264*;MPEG4" offers both and shows H264. The grid shows a profile name without its two
// leading digits, so "01High" appears as "High".
void write_catalogue(const QString& path) {
    write_rows(path, kCatalogue);
}

// The items that make up a profile's selection, as the grid shows them.
constexpr int kProfileItems[] = {kItemDeviceType, kItemProfile,      kItemFormat,    kItemVideoCodec,
                                 kItemVideoSize,  kItemVideoBitrate, kItemFrameRate, kItemAudioCodec,
                                 kItemChannels,   kItemAudioBitrate, kItemSampleRate};
// The items that the "Music" format disables. Keep Aspect Ratio is left out on purpose: it stays
// editable with "Music", and the cascade test checks that.
constexpr int kVideoItems[] = {kItemVideoCodec, kItemVideoSize, kItemVideoBitrate, kItemFrameRate};

// GoogleTest builds a new fixture object for each test, so the temporary folder and the catalogue
// are never shared. The settings store is reached through a global function and would carry values
// from one test to the next if SetUp did not clear it.
class OptionsPaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        app_settings::Store()->remove(QString());  // nothing remembered
        write_catalogue(catalogue());
    }

    QString catalogue() const { return dir_.filePath(QStringLiteral("ipodprof.dat")); }

    // A pane over the test catalogue (or another file), shown and active.
    std::unique_ptr<CPanePropertyGrid> open_pane(const QString& profile_file = QString()) {
        // A pane may raise a message box while it opens, about a missing profile file or unusable
        // saved values. The box would block the test, so tests that expect one call this inside
        // answer_modal_dialogs.
        auto pane = std::make_unique<CPanePropertyGrid>(profile_file.isEmpty() ? catalogue() : profile_file);
        show(*pane);
        return pane;
    }
    static void show(CPanePropertyGrid& pane) {
        pane.resize(360, 560);
        pane.show();
        // Keyboard focus exists only in the active window. Without this, the tests that send keys
        // or check hasFocus would depend on whichever window the desktop had in front.
        QApplication::setActiveWindow(&pane);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&pane));
    }

    // Finds the grid by its type and gives null if the pane has none; the helpers below use the
    // result without a check.
    static CPropertyGrid* grid(CPanePropertyGrid& pane) { return pane.findChild<CPropertyGrid*>(); }
    // Gives the item's editor as the wanted widget type: the editor itself if it is one, otherwise
    // the first such widget inside it. That is how one item can be reached as a QSpinBox and as a
    // QSlider (Volume), or as a QLineEdit and as a QToolButton (the output folder). Null means the
    // editor holds no such widget, which shown uses to find out what kind it has.
    template <typename Widget>
    static Widget* editor(CPanePropertyGrid& pane, int item) {
        QWidget* editor = grid(pane)->Editor(item);
        if (auto* widget = qobject_cast<Widget*>(editor)) return widget;
        return editor != nullptr ? editor->findChild<Widget*>() : nullptr;
    }
    // What the item shows: the drop-down's entry (or the value it shows outside its
    // choices), the typed text, the box, the number.
    static QString shown(CPanePropertyGrid& pane, int item) {
        // The combo box has to be tried first: an editable one contains a QLineEdit, which the
        // next test would find, and a value outside the choices would then not be read from the
        // placeholder.
        if (auto* combo = editor<QComboBox>(pane, item))
            return combo->currentIndex() >= 0 ? combo->currentText() : combo->placeholderText();
        if (auto* edit = editor<QLineEdit>(pane, item)) return edit->text();
        if (auto* box = editor<QCheckBox>(pane, item)) return box->isChecked() ? "True" : "False";
        if (auto* spin = editor<QSpinBox>(pane, item)) return QString::number(spin->value());
        // An item without a known kind of editor gives a text that no expectation uses, so the
        // comparison fails with a readable value.
        return "?";
    }
    // Gives eleven values in the order of kProfileItems. The expected lists in the tests rely on
    // that order: device, profile, format, four video values, then four audio values.
    static QStringList shown_profile(CPanePropertyGrid& pane) {
        QStringList values;
        for (int item : kProfileItems) values << shown(pane, item);
        return values;
    }
    // Lists the entries in drop-down order. An item without a combo box also gives an empty list,
    // so an empty result alone does not prove that a drop-down is there.
    static QStringList offered(CPanePropertyGrid& pane, int item) {
        QStringList choices;
        if (auto* combo = editor<QComboBox>(pane, item))
            for (int i = 0; i < combo->count(); ++i) choices << combo->itemText(i);
        return choices;
    }
    // isEnabled is also false when a parent widget is disabled, so this answers whether the user
    // could really change the item. The item must have an editor.
    static bool editable(CPanePropertyGrid& pane, int item) { return grid(pane)->Editor(item)->isEnabled(); }

    // Removed with its contents when the fixture goes, which is after the test body and the panes
    // local to it.
    QTemporaryDir dir_;
};

// The outcome of one Start: the answer of GetOutputSettings, the settings it filled in, and the
// texts of the message boxes in the order they appeared.
struct Start {
    bool ok = false;
    OutputSettings settings;
    QStringList messages;
};

// Start's calls on the pane, with the message boxes it shows answered with OK.
Start start(CPanePropertyGrid& pane) {
    Start result;
    answer_modal_dialogs<QMessageBox>(
        [&] {
            // Saving comes before checking, so values that the check refuses are in the store all
            // the same. It also takes in a text that is typed but not yet confirmed.
            pane.SaveSettings();
            result.ok = pane.GetOutputSettings(&result.settings);
        },
        [&](QMessageBox* box) {
            // The text is copied before the click, because the click ends the box's modal loop and
            // lets the pane carry on.
            result.messages << box->text();
            box->button(QMessageBox::Ok)->click();
        });
    return result;
}

}  // namespace

TEST_F(OptionsPaneTest, InstalledProfilesFillTheGridWithTheBuiltInDefaults) {
    CPanePropertyGrid pane;  // ipodprof.dat next to the executable
    show(pane);
    EXPECT_EQ(shown_profile(pane), (QStringList{"iPod 5G/Classic/Nano 3", "Normal Quality", "Video", "MPEG4", "320x240",
                                                "1200", "Source", "AAC", "Stereo", "160", "48000"}));
    EXPECT_TRUE(offered(pane, kItemDeviceType).contains("iPad"));
    EXPECT_EQ(shown(pane, kItemJoinIntoOne), "False");
    EXPECT_EQ(shown(pane, kItemKeepAspectRatio), "True");
    EXPECT_EQ(shown(pane, kItemVolume), "100");
    EXPECT_EQ(shown(pane, kItemCpuUsage), "100");
    // The output folder starts as the user's video folder.
    EXPECT_FALSE(shown(pane, kItemOutputFolder).isEmpty());
    EXPECT_TRUE(QDir(shown(pane, kItemOutputFolder)).exists());

    // Captions and descriptions come from the string table.
    auto* tree = grid(pane)->findChild<QTreeWidget*>();
    const QList<QTreeWidgetItem*> rows = tree->findItems("Target Device", Qt::MatchExactly | Qt::MatchRecursive);
    // An assertion that stops the test, since rows[0] is used next.
    ASSERT_EQ(rows.size(), 1);
    // Item views get their mouse events through the viewport, and visualItemRect is in viewport
    // coordinates. The offset moves the click from the row's corner to a point inside it.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(rows[0]).topLeft() + QPoint(20, 5));
    EXPECT_EQ(grid(pane)->DescriptionCaption(), "Target Device");
    EXPECT_EQ(grid(pane)->DescriptionText(), "Select target iPod Model.");

    // Created only now, so that signals sent while the pane opened are not counted.
    QSignalSpy totals(&pane, &CPanePropertyGrid::updateTotals);
    pick(editor<QComboBox>(pane, kItemDeviceType), "iPad");
    EXPECT_EQ(shown_profile(pane), (QStringList{"iPad", "Normal Quality", "Video", "H264", "640x480", "1500", "Source",
                                                "AAC", "Stereo", "160", "48000"}));
    ASSERT_EQ(totals.count(), 1);
    // The total is the video plus the audio bit rate: 1500 + 160 = 1660. A device change alters
    // many items but sends a single signal.
    EXPECT_EQ(totals[0][0].toInt(), 1660);
}

// "Source" is a frame rate choice that is not a number. It has to pass the checks and reach the
// settings as that same word.
TEST_F(OptionsPaneTest, InstalledProfilesOfferTheSourceFrameRate) {
    CPanePropertyGrid pane;
    show(pane);
    EXPECT_EQ(offered(pane, kItemFrameRate), (QStringList{"23.976", "25", "29.97", "30", "Source"}));
    pick(editor<QComboBox>(pane, kItemFrameRate), "Source");
    const Start result = start(pane);
    ASSERT_TRUE(result.ok) << result.messages.join('\n').toStdString();
    EXPECT_EQ(result.settings.frame_rate, "Source");
}

TEST_F(OptionsPaneTest, DeviceProfileAndFormatCascadeThroughTheGrid) {
    auto pane = open_pane();
    QSignalSpy totals(pane.get(), &CPanePropertyGrid::updateTotals);
    // Each device appears once although it has two rows, and the order is not that of the file,
    // where the iPod rows come first.
    EXPECT_EQ(offered(*pane, kItemDeviceType), (QStringList{"iPhone", "iPod 5G/Classic/Nano 3"}));

    // The device that is already chosen changes nothing.
    pick(editor<QComboBox>(*pane, kItemVideoBitrate), "768");
    // Drops what the bit rate pick above sent, so the count covers only the choice of the same
    // device again. The 768 that survives, where the star is on 1200, shows that the profile was
    // not loaded afresh.
    totals.clear();
    pick(editor<QComboBox>(*pane, kItemDeviceType), "iPod 5G/Classic/Nano 3");
    EXPECT_EQ(shown(*pane, kItemVideoBitrate), "768");
    EXPECT_EQ(totals.count(), 0);

    // Another device: its first profile and that profile's starred choices.
    pick(editor<QComboBox>(*pane, kItemDeviceType), "iPhone");
    EXPECT_EQ(shown_profile(*pane), (QStringList{"iPhone", "Normal", "Video", "H264", "480x320", "1000", "29.97", "AAC",
                                                 "Mono", "128", "44100"}));
    EXPECT_EQ(offered(*pane, kItemProfile), (QStringList{"Normal", "High"}));
    EXPECT_EQ(offered(*pane, kItemVideoCodec), (QStringList{"H264", "MPEG4"}));
    // One signal for the whole cascade, sent with the new values in place: 1000 + 128 = 1128.
    ASSERT_EQ(totals.count(), 1);
    EXPECT_EQ(totals.last()[0].toInt(), 1128);

    // Another profile resets format and streams to its stars.
    pick(editor<QComboBox>(*pane, kItemVideoCodec), "MPEG4");
    pick(editor<QComboBox>(*pane, kItemProfile), "High");
    EXPECT_EQ(shown_profile(*pane), (QStringList{"iPhone", "High", "Video", "H264", "640x480", "2000", "30", "AAC",
                                                 "Stereo", "160", "48000"}));
    EXPECT_EQ(offered(*pane, kItemFormat), (QStringList{"Video", "Music"}));
    // The video codec pick sent nothing, as it leaves the bit rates alone; the profile pick sent
    // the second signal, with 2000 + 160 = 2160.
    ASSERT_EQ(totals.count(), 2);
    EXPECT_EQ(totals.last()[0].toInt(), 2160);

    // "Music" locks the video items (with the profile's values); "Video" frees them.
    pick(editor<QComboBox>(*pane, kItemFormat), "Music");
    for (int item : kVideoItems) EXPECT_FALSE(editable(*pane, item)) << item;
    EXPECT_TRUE(editable(*pane, kItemKeepAspectRatio));
    EXPECT_TRUE(editable(*pane, kItemAudioCodec));
    EXPECT_EQ(shown(*pane, kItemVideoSize), "640x480");
    // A format switch sends a signal although neither bit rate item was edited: the third for
    // "Music", the fourth for "Video".
    EXPECT_EQ(totals.count(), 3);
    pick(editor<QComboBox>(*pane, kItemFormat), "Video");
    for (int item : kVideoItems) EXPECT_TRUE(editable(*pane, item)) << item;
    EXPECT_EQ(totals.count(), 4);

    // A profile whose starred format is "Music" locks them too.
    pick(editor<QComboBox>(*pane, kItemDeviceType), "iPod 5G/Classic/Nano 3");
    pick(editor<QComboBox>(*pane, kItemProfile), "Music");
    EXPECT_EQ(shown(*pane, kItemFormat), "Music");
    for (int item : kVideoItems) EXPECT_FALSE(editable(*pane, item)) << item;

    // Music may be AAC (an .m4a) as well as MP3: Start takes it.
    EXPECT_EQ(offered(*pane, kItemAudioCodec), (QStringList{"MP3", "AAC"}));
    pick(editor<QComboBox>(*pane, kItemAudioCodec), "AAC");
    const Start result = start(*pane);
    EXPECT_TRUE(result.ok) << result.messages.join(" | ").toStdString();
    EXPECT_EQ(result.settings.format, QStringLiteral("Music"));
    EXPECT_EQ(result.settings.audio_codec, QStringLiteral("AAC"));
}

TEST_F(OptionsPaneTest, AudioCodecKeepsTheAudioValuesAndTotalsFollowTheBitRates) {
    auto pane = open_pane();
    // The device is chosen before the spy exists, so the counts below start from zero.
    pick(editor<QComboBox>(*pane, kItemDeviceType), "iPhone");
    QSignalSpy totals(pane.get(), &CPanePropertyGrid::updateTotals);

    pick(editor<QComboBox>(*pane, kItemAudioBitrate), "96");
    ASSERT_EQ(totals.count(), 1);
    // Only the audio part moved: 1000 + 96 = 1096.
    EXPECT_EQ(totals.last()[0].toInt(), 1096);
    type_over(editor<QLineEdit>(*pane, kItemChannels), "Stereo");
    type_over(editor<QLineEdit>(*pane, kItemSampleRate), "48000");
    EXPECT_EQ(totals.count(), 1);  // channels and sample rate do not change the bit rate

    // Unlike a profile change, a new codec does not go back to the starred values. The three items
    // were set away from their stars (128, Mono, 44100) beforehand, so a reset would show up here.
    pick(editor<QComboBox>(*pane, kItemAudioCodec), "MP3");
    EXPECT_EQ(shown(*pane, kItemAudioBitrate), "96");
    EXPECT_EQ(shown(*pane, kItemChannels), "Stereo");
    EXPECT_EQ(shown(*pane, kItemSampleRate), "48000");
    EXPECT_EQ(offered(*pane, kItemAudioBitrate), (QStringList{"128", "96"}));
    EXPECT_EQ(totals.count(), 1);

    pick(editor<QComboBox>(*pane, kItemVideoBitrate), "1000");  // the value it has: no change
    EXPECT_EQ(totals.count(), 1);
}

TEST_F(OptionsPaneTest, JoinCheckBoxSignalsAndAnswersIsJoinIntoOne) {
    auto pane = open_pane();
    QSignalSpy join(pane.get(), &CPanePropertyGrid::joinOptionChanged);
    QSignalSpy totals(pane.get(), &CPanePropertyGrid::updateTotals);
    EXPECT_FALSE(pane->IsJoinIntoOne());
    QTest::mouseClick(editor<QCheckBox>(*pane, kItemJoinIntoOne), Qt::LeftButton);
    // The signal goes out both when the box is ticked and when it is cleared. Joining does not
    // touch the bit rates, so the totals signal stays silent throughout.
    EXPECT_EQ(join.count(), 1);
    EXPECT_TRUE(pane->IsJoinIntoOne());
    QTest::mouseClick(editor<QCheckBox>(*pane, kItemJoinIntoOne), Qt::LeftButton);
    EXPECT_EQ(join.count(), 2);
    EXPECT_FALSE(pane->IsJoinIntoOne());
    EXPECT_EQ(totals.count(), 0);
}

TEST_F(OptionsPaneTest, StartChecksTheValuesShowsWhyAndSelectsTheItem) {
    struct Case {
        const char* format;
        const char* video_bitrate;
        const char* audio_bitrate;
        const char* sample_rate;  // typed into the grid, not confirmed
        const char* message;      // empty: accepted
        int item;                 // the item selected after the message
    };
    // The pairs sit on both sides of each limit. Video bit rate: 9 and 20001 are refused, 10 and
    // 20000 pass. Audio bit rate: 3 and 641 are refused, 4 and 640 pass. Sample rate: 7999 and
    // 640001 are refused, 8000 and 640000 pass.
    const Case cases[] = {
        {"Video", "9", "160", "48000", "Invalid video bitrate.", kItemVideoBitrate},
        {"Video", "20001", "160", "48000", "Invalid video bitrate.", kItemVideoBitrate},
        {"Video", "abc", "160", "48000", "Invalid video bitrate.", kItemVideoBitrate},
        {"Video", "10", "4", "8000", "", 0},
        {"Video", "20000", "640", "640000", "", 0},
        {"Music", "9", "160", "48000", "", 0},  // audio only: no video checks
        {"Music", "9", "3", "48000", "Invalid audio bitrate.", kItemAudioBitrate},
        {"Video", "1200", "641", "48000", "Invalid audio bitrate.", kItemAudioBitrate},
        {"Video", "1200", "160", "7999", "Invalid audio sample rate.", kItemSampleRate},
        {"Music", "1200", "160", "640001", "Invalid audio sample rate.", kItemSampleRate},
    };
    // Saved settings are checked as they are read, so values out of range reach a Start
    // only from the profile data: one profile per case, its choices starred.
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // Each format with the codec of its rows in the catalogue.
        const bool music = std::string(c.format) == "Music";
        // Case 3 is stored as "03Case 3" and picked as "Case 3". The "0" in front gives a
        // two-digit prefix only for indexes 0 to 9, which the ten cases just fill; another case
        // needs a different way to build the prefix.
        rows.push_back({"Odd", "0" + std::to_string(i) + "Case " + std::to_string(i), std::string(c.format) + "*",
                        "MPEG4*", "320x240*", std::string(c.video_bitrate) + "*", "29.97*", music ? "MP3*" : "AAC*",
                        "Stereo*", std::string(c.audio_bitrate) + "*", "48000*"});
    }
    const QString odd_catalogue = dir_.filePath(QStringLiteral("odd.dat"));
    write_rows(odd_catalogue, rows);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(testing::Message() << c.format << " " << c.video_bitrate << " " << c.audio_bitrate << " "
                                        << c.sample_rate);
        // The round before saved its values, refused ones included. Left in the store, they would
        // be rejected as the next pane opens, with a message box that nothing here answers.
        app_settings::Store()->remove(QString());
        auto pane = open_pane(odd_catalogue);
        // The device comes first because it fills the profile list. It lands on the device's first
        // profile, "Case 0", and the next pick moves to the one under test.
        pick(editor<QComboBox>(*pane, kItemDeviceType), "Odd");
        pick(editor<QComboBox>(*pane, kItemProfile), QStringLiteral("Case %1").arg(i));
        // Makes sure that the odd value came through from the profile data unchanged; otherwise
        // the check below would be tested with another number.
        ASSERT_EQ(shown(*pane, kItemVideoBitrate), c.video_bitrate);
        ASSERT_EQ(shown(*pane, kItemFormat), c.format);
        // The last argument leaves the text unconfirmed, so the Start itself has to take it in
        // before it checks.
        type_over(editor<QLineEdit>(*pane, kItemSampleRate), c.sample_rate, false);

        const Start result = start(*pane);
        if (*c.message == '\0') {
            EXPECT_TRUE(result.ok);
            EXPECT_TRUE(result.messages.isEmpty());
            EXPECT_EQ(result.settings.sample_rate, c.sample_rate);
            continue;
        }
        EXPECT_FALSE(result.ok);
        // Exactly one box per refused Start, with the text for that item.
        EXPECT_EQ(result.messages, QStringList{c.message});
        EXPECT_EQ(grid(*pane)->SelectedItem(), c.item);
        // The offending item's editor has the pane's focus.
        EXPECT_TRUE(grid(*pane)->Editor(c.item)->isAncestorOf(pane->focusWidget()));
        EXPECT_EQ(shown(*pane, kItemAudioBitrate), c.audio_bitrate);  // nothing is changed
        // The refused values were saved anyway, as they stood.
        EXPECT_EQ(app_settings::Store()->value("Audio Sample Rate").toString(), c.sample_rate);
    }
}

// The settings file is outside input: what a typed value could not be is replaced by
// its default when read, said once (one box naming every key), and not kept.
TEST_F(OptionsPaneTest, UnusableSavedValuesAreNamedOnceAndReplacedByTheirDefaults) {
    // A device name of 10 * 1024 * 1024 = 10485760 characters, far more than a user could type.
    const QString huge(10 * 1024 * 1024, QLatin1Char('d'));
    app_settings::Store()->setValue("Format", "Garbage");
    app_settings::Store()->setValue("Device Type", huge);
    app_settings::Store()->setValue("Video Bitrate", "999999999");
    app_settings::Store()->setValue("Audio Channel", "Quadro");
    app_settings::Store()->setValue("Audio Bitrate", "128");  // usable: kept, not named

    std::unique_ptr<CPanePropertyGrid> pane;
    QStringList messages;
    answer_modal_dialogs<QMessageBox>([&] { pane = open_pane(); },
                                      [&](QMessageBox* box) {
                                          messages << box->text();
                                          box->button(QMessageBox::Ok)->click();
                                      });
    // Stops the test before messages[0] is read if no box came, and fails if the keys were
    // reported in separate boxes.
    ASSERT_EQ(messages.size(), 1);
    const QStringList lines = messages[0].split(QLatin1Char('\n'));
    // One line for each of the four unusable keys, so the usable "Audio Bitrate" cannot have a
    // line of its own. Only the first 400 characters are printed on failure, in case the huge
    // value got into the text.
    ASSERT_EQ(lines.size(), 4) << messages[0].left(400).toStdString();
    for (const char* key : {"Device Type", "Format", "Video Bitrate", "Audio Channel"})
        EXPECT_EQ(lines.filter(QStringLiteral("\"%1\"").arg(QLatin1String(key))).size(), 1) << key;
    // The saved 128 stands among the defaults, where the audio bit rate would otherwise be 160:
    // one bad key does not discard the others.
    EXPECT_EQ(shown_profile(*pane), (QStringList{"iPod 5G/Classic/Nano 3", "Normal Quality", "Video", "MPEG4",
                                                 "320x240", "1200", "Source", "AAC", "Stereo", "128", "48000"}));
    // The file holds the values used, so the next start is quiet.
    EXPECT_EQ(app_settings::Store()->value("Device Type").toString(), "iPod 5G/Classic/Nano 3");
    EXPECT_EQ(app_settings::Store()->value("Format").toString(), "Video");
    pane.reset();
    // Opened without anything to answer a message box, so a second warning would hold the test up
    // here.
    pane = open_pane();
    EXPECT_EQ(shown(*pane, kItemFormat), "Video");
}

TEST_F(OptionsPaneTest, StartNormalisesTheFrameSizeOfVideoOutput) {
    struct Case {
        const char* format;
        const char* size;
        const char* normalised;
    };
    // An odd side goes down to the even number below, so 321x239 becomes 320x238. A side that is
    // too small goes up to 80 wide or 60 high, so 0x0 becomes 80x60. A lone "480" comes out as the
    // height, with the smallest width: 80x480.
    const Case cases[] = {
        {"Video", "1921x1081", "1920x1080"}, {"Video", "81x61", "80x60"}, {"Video", "0x0", "80x60"},
        {"Video", "321x239", "320x238"},     {"Video", "480", "80x480"},  {"Video", "320x240", "320x240"},
        {"Music", "321x239", "321x239"},  // audio only keeps it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << " " << c.size);
        app_settings::Store()->setValue("Format", c.format);
        app_settings::Store()->setValue("Audio Codec", QLatin1String(c.format) == "Music" ? "MP3" : "AAC");
        // Written afresh in each round, because the last save of the round before left its own
        // normalised size in the store.
        app_settings::Store()->setValue("Video Size", c.size);
        auto pane = open_pane();
        // The profile offers only 320x240, yet other saved sizes are shown as they are; nothing is
        // corrected while the pane opens.
        EXPECT_EQ(shown(*pane, kItemVideoSize), c.size);
        // The save inside start runs before the check that normalises. The grid therefore shows
        // the new size afterwards while the store still has the old one.
        const Start result = start(*pane);
        ASSERT_TRUE(result.ok);
        EXPECT_EQ(result.settings.video_size, c.normalised);
        EXPECT_EQ(shown(*pane, kItemVideoSize), c.normalised);
        // The settings get the normalised size only at the next save.
        EXPECT_EQ(app_settings::Store()->value("Video Size").toString(), c.size);
        pane->SaveSettings();
        EXPECT_EQ(app_settings::Store()->value("Video Size").toString(), c.normalised);
    }
}

TEST_F(OptionsPaneTest, StartHandsOverEveryOptionAsTheGridShowsIt) {
    auto pane = open_pane();
    pick(editor<QComboBox>(*pane, kItemDeviceType), "iPhone");
    QTest::mouseClick(editor<QCheckBox>(*pane, kItemJoinIntoOne), Qt::LeftButton);
    QTest::mouseClick(editor<QCheckBox>(*pane, kItemKeepAspectRatio), Qt::LeftButton);
    type_over(editor<QLineEdit>(*pane, kItemOutputFolder), "/videos/out");
    // The key press is meant for this editor, so it gets the focus first, as it would from a user.
    editor<QSpinBox>(*pane, kItemVolume)->setFocus();
    QTest::keyClick(editor<QSpinBox>(*pane, kItemVolume), Qt::Key_PageUp);  // +10
    editor<QSlider>(*pane, kItemCpuUsage)->setFocus();
    // Home moves the slider to its minimum, which is the 10 expected below.
    QTest::keyClick(editor<QSlider>(*pane, kItemCpuUsage), Qt::Key_Home);

    const Start result = start(*pane);
    ASSERT_TRUE(result.ok);
    const OutputSettings& s = result.settings;
    EXPECT_TRUE(s.join_into_one);
    EXPECT_EQ(s.output_folder, "/videos/out");
    // Keep Aspect Ratio is handed over as the text "False", whereas joining is a bool. All these
    // values are texts, the bit rates included.
    EXPECT_EQ((QStringList{s.format, s.video_codec, s.video_size, s.keep_aspect_ratio, s.video_bitrate, s.frame_rate,
                           s.audio_codec, s.channels, s.audio_bitrate, s.sample_rate}),
              (QStringList{"Video", "H264", "480x320", "False", "1000", "29.97", "AAC", "Mono", "128", "44100"}));
    EXPECT_EQ(s.volume, 110);
    EXPECT_EQ(s.cpu_usage, 10);
    EXPECT_TRUE(s.title.isEmpty());
    EXPECT_TRUE(s.comment.isEmpty());
}

TEST_F(OptionsPaneTest, SavedOptionsComeBackAtTheNextConstruction) {
    QStringList chosen;
    {
        auto pane = open_pane();
        pick(editor<QComboBox>(*pane, kItemDeviceType), "iPhone");
        pick(editor<QComboBox>(*pane, kItemProfile), "High");
        pick(editor<QComboBox>(*pane, kItemFormat), "Music");
        type_over(editor<QLineEdit>(*pane, kItemChannels), "Mono");
        type_over(editor<QLineEdit>(*pane, kItemOutputFolder), "/videos/out", false);  // Save takes it
        QTest::mouseClick(editor<QCheckBox>(*pane, kItemJoinIntoOne), Qt::LeftButton);
        editor<QSlider>(*pane, kItemVolume)->setFocus();
        // End moves the slider to its maximum, which is the 250 expected from the store and from
        // the reopened pane.
        QTest::keyClick(editor<QSlider>(*pane, kItemVolume), Qt::Key_End);
        editor<QSlider>(*pane, kItemCpuUsage)->setFocus();
        // One page step down from 100 gives the 90 expected after reopening.
        QTest::keyClick(editor<QSlider>(*pane, kItemCpuUsage), Qt::Key_PageDown);
        pane->SaveSettings();
        // Taken between the save and the later change, so it holds exactly what the next pane
        // should show.
        chosen = shown_profile(*pane);
        // A change after the last save is not remembered.
        pick(editor<QComboBox>(*pane, kItemFormat), "Video");
    }
    EXPECT_EQ(app_settings::Store()->value("Merge").toString(), "True");
    EXPECT_EQ(app_settings::Store()->value("Audio Volume").toInt(), 250);

    auto pane = open_pane();
    // The saved "Mono" differs from the star of profile "High", which is "Stereo". The comparison
    // fails if loading the profile puts its stars over the remembered values.
    EXPECT_EQ(shown_profile(*pane), chosen);
    EXPECT_EQ(shown(*pane, kItemFormat), "Music");
    EXPECT_EQ(shown(*pane, kItemChannels), "Mono");
    EXPECT_EQ(shown(*pane, kItemOutputFolder), "/videos/out");
    EXPECT_EQ(shown(*pane, kItemJoinIntoOne), "True");
    EXPECT_TRUE(pane->IsJoinIntoOne());
    EXPECT_EQ(shown(*pane, kItemVolume), "250");
    EXPECT_EQ(shown(*pane, kItemCpuUsage), "90");
    // The restored lists belong to the restored profile, and "Music" still locks video.
    EXPECT_EQ(offered(*pane, kItemProfile), (QStringList{"Normal", "High"}));
    for (int item : kVideoItems) EXPECT_FALSE(editable(*pane, item)) << item;
}

TEST_F(OptionsPaneTest, BrowseButtonOpensAtTheFolderAndTakesTheChoice) {
    // Both folders must exist, as the dialog is opened in one and pointed at the other.
    ASSERT_TRUE(QDir(dir_.path()).mkpath("start"));
    ASSERT_TRUE(QDir(dir_.path()).mkpath("chosen"));
    app_settings::Store()->setValue("Last Output Path", dir_.filePath("start"));
    auto pane = open_pane();
    QToolButton* browse = editor<QToolButton>(*pane, kItemOutputFolder);

    QString opened_at, title;
    // The click returns only when the dialog is closed, so the second function works on the dialog
    // while the first is still running.
    answer_modal_dialogs<QFileDialog>([&] { QTest::mouseClick(browse, Qt::LeftButton); },
                                      [&](QFileDialog* dialog) {
                                          opened_at = dialog->directory().absolutePath();
                                          title = dialog->windowTitle();
                                          dialog->setDirectory(dir_.filePath("chosen"));
                                          // QFileDialog makes accept protected, while QDialog has
                                          // it public. The call through the base class is virtual
                                          // and still runs the file dialog's own version.
                                          static_cast<QDialog*>(dialog)->accept();
                                      });
    EXPECT_EQ(opened_at, dir_.filePath("start"));
    EXPECT_EQ(title, "Please select output folder");
    EXPECT_EQ(shown(*pane, kItemOutputFolder), dir_.filePath("chosen"));

    // A cancelled dialog must leave the folder chosen before in place.
    answer_modal_dialogs<QFileDialog>([&] { QTest::mouseClick(browse, Qt::LeftButton); },
                                      [&](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(shown(*pane, kItemOutputFolder), dir_.filePath("chosen"));
    const Start result = start(*pane);
    EXPECT_EQ(result.settings.output_folder, dir_.filePath("chosen"));
}

TEST_F(OptionsPaneTest, WithoutProfileDataThePaneStillWorksWithTheDefaults) {
    std::unique_ptr<CPanePropertyGrid> pane;
    QStringList messages;
    // The folder "missing" is never created, so the pane cannot find a file at this path.
    answer_modal_dialogs<QMessageBox>([&] { pane = open_pane(dir_.filePath("missing/ipodprof.dat")); },
                                      [&](QMessageBox* box) {
                                          messages << box->text();
                                          box->button(QMessageBox::Ok)->click();
                                      });
    // The message names the file it looked for.
    EXPECT_EQ(messages, QStringList{"Can not found profile data file, program may not install correctly.\n" +
                                    dir_.filePath("missing/ipodprof.dat")});
    EXPECT_EQ(shown_profile(*pane), (QStringList{"iPod 5G/Classic/Nano 3", "Normal Quality", "Video", "MPEG4",
                                                 "320x240", "1200", "Source", "AAC", "Stereo", "160", "48000"}));
    // The device item still shows its default name although it has no choices to offer. The
    // formats and channels below do have choices without any profile data.
    EXPECT_TRUE(offered(*pane, kItemDeviceType).isEmpty());
    EXPECT_EQ(offered(*pane, kItemFormat), (QStringList{"Music", "Video"}));
    EXPECT_EQ(grid(*pane)->Choices(kItemChannels), (QStringList{"Mono", "Stereo"}));
    const Start result = start(*pane);
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.messages.isEmpty());
}

TEST_F(OptionsPaneTest, ClosingWithATextStillBeingTypedIsSafe) {
    // The editors go after the pane's own members; the focus leaving the text on the
    // way must not reach them.
    for (int item : {kItemSampleRate, kItemOutputFolder}) {
        auto pane = open_pane();
        type_over(editor<QLineEdit>(*pane, item), "123", false);
        // Without the focus in the text, destroying the pane would not set off the focus change
        // this test is about, and it would pass without proving anything.
        ASSERT_TRUE(editor<QLineEdit>(*pane, item)->hasFocus());
        pane.reset();
    }
    EXPECT_EQ(app_settings::Store()->value("Audio Sample Rate").toString(), "");  // never saved
}

TEST_F(OptionsPaneTest, ChannelTakesOnlyMonoOrStereoAndStartNamesTheItem) {
    const QString refusal = clipvane_string(strings::kInvalidChannels);
    // The expected text comes from the string table, so its wording may change, but it must keep
    // naming the item in quotes.
    ASSERT_TRUE(refusal.contains(QStringLiteral("\"Channel\"")));
    struct Case {
        const char* typed;
        const char* kept;  // what the item holds afterwards
        bool refused;
    };
    const Case cases[] = {
        {"Quadro", "Stereo", true},
        {"", "Stereo", true},
        {"mono", "Mono", false},  // typed in another letter case
        {"Stereo", "Stereo", false},
    };
    // The store is not cleared between rounds, and start saves the channel. The two refused cases
    // keep "Stereo" because they run before "mono" has been saved; a refused case placed after it
    // would fall back to "Mono".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto pane = open_pane();
        QStringList messages;
        // Confirming the text is what raises the box, so the typing itself has to happen while
        // boxes are being answered.
        answer_modal_dialogs<QMessageBox>([&] { type_over(editor<QLineEdit>(*pane, kItemChannels), c.typed); },
                                          [&](QMessageBox* box) {
                                              messages << box->text();
                                              box->button(QMessageBox::Ok)->click();
                                          });
        EXPECT_EQ(messages, c.refused ? QStringList{refusal} : QStringList{});
        EXPECT_EQ(shown(*pane, kItemChannels), c.kept);
        const Start result = start(*pane);
        ASSERT_TRUE(result.ok) << result.messages.join(" | ").toStdString();
        EXPECT_EQ(result.settings.channels, c.kept);
    }

    // A text typed and not confirmed stops the Start that would take it.
    auto pane = open_pane();
    type_over(editor<QLineEdit>(*pane, kItemChannels), "Quadro", false);
    QStringList messages;
    // Starts as true, so the false expected below can only come from CommitEdits.
    bool committed = true;
    answer_modal_dialogs<QMessageBox>([&] { committed = pane->CommitEdits(); },
                                      [&](QMessageBox* box) {
                                          messages << box->text();
                                          box->button(QMessageBox::Ok)->click();
                                      });
    EXPECT_FALSE(committed);
    EXPECT_EQ(messages, QStringList{refusal});

    // A remembered channel that is no choice is replaced as the pane opens, said once,
    // and the Start then takes the channel shown.
    app_settings::Store()->setValue("Audio Channel", "Quadro");
    // Closing a pane does not save its options, so the "Quadro" just put into the store is still
    // there for the next one.
    pane.reset();
    QStringList opening;
    answer_modal_dialogs<QMessageBox>([&] { pane = open_pane(); },
                                      [&](QMessageBox* box) {
                                          opening << box->text();
                                          box->button(QMessageBox::Ok)->click();
                                      });
    // The expected message is built from the key and its replacement by the model's own type, so
    // the test checks which setting was replaced and by what without repeating the wording.
    const OutputOptionsModel::SettingFallback replaced{QStringLiteral("Audio Channel"), QStringLiteral("Stereo")};
    EXPECT_EQ(opening, QStringList{replaced.text()});
    EXPECT_EQ(shown(*pane, kItemChannels), QStringLiteral("Stereo"));
    const Start result = start(*pane);
    ASSERT_TRUE(result.ok) << result.messages.join(" | ").toStdString();
    EXPECT_EQ(result.settings.channels, QStringLiteral("Stereo"));
}
