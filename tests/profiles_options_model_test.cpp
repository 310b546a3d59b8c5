// The options model: the cascade from device type to profile to format to the stream and
// audio lists, the fallback lists without a profile, and the remembered values.
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "app_settings.h"
#include "cppsqlite3.h"
#include "output_options_model.h"
#include "parallel_job_plan.h"

namespace {

struct SilentMessages : ProfileMessages {
    int shown = 0;
    void show_message(int, const QString&) override { ++shown; }
};

// device, stored profile name, then the nine option lists
using Row = std::vector<const char*>;

const std::vector<Row> kCatalogue = {
    {"iPod 5G/Classic/Nano 3", "00Normal Quality", "Video*", "MPEG4*", "320x240*", "768;1200*", "25;29.97*", "AAC*",
     "Mono;Stereo*", "128;160*", "44100;48000*"},
    {"iPod 5G/Classic/Nano 3", "01Music", "Music*;Video", "MPEG4*", "320x240*", "1000*", "25*", "MP3*;AAC", "Stereo*",
     "192*", "44100*"},
    {"iPhone", "00Normal", "Video*", "H264*;MPEG4", "480x320*", "1000*", "29.97*", "AAC*;MP3", "Mono*;Stereo",
     "128*;96", "44100*;48000"},
    {"iPhone", "01High", "Video*;Music", "H264*", "640x480*", "2000*", "30*", "AAC*", "Stereo*", "160*", "48000*"},
    {"iPhone", "02No Stars", "Video", "H264", "480x320", "900", "25", "AAC", "Stereo", "96", "32000"},
    {"iPad", "00Only", "Video*", "H264*", "1280x720*", "3500*", "30*", "AAC*", "Stereo*", "160*", "48000*"},
};

void write_catalogue(const QString& path) {
    CppSQLite3DB db;
    db.open(path);
    db.execDML(
        QStringLiteral("create table t_profile (t_name, m_name, format, v_codec, v_size, v_bitrate, "
                       "v_framerate, a_codec, a_channel, a_bitrate, a_rate)"));
    db.execDML(QStringLiteral("begin"));
    CppSQLite3Statement insert =
        db.compileStatement(QStringLiteral("insert into t_profile values (?,?,?,?,?,?,?,?,?,?,?)"));
    for (const Row& row : kCatalogue) {
        for (int i = 0; i < 11; ++i) insert.bind(i + 1, QString::fromUtf8(row[i]));
        insert.execDML();
    }
    insert.finalize();
    db.execDML(QStringLiteral("commit"));
}

// The values that make up a profile's selection, for compact comparisons.
QStringList stream_values(const OutputOptionsModel& model) {
    QStringList values;
    for (int item : {kItemDeviceType, kItemProfile, kItemFormat, kItemVideoCodec, kItemVideoSize, kItemVideoBitrate,
                     kItemFrameRate, kItemAudioCodec, kItemChannels, kItemAudioBitrate, kItemSampleRate})
        values << model.value(item);
    return values;
}

class OutputOptionsModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        app_settings::Store()->remove(QString());  // every test starts with nothing remembered
        write_catalogue(dir_.filePath(QStringLiteral("ipodprof.dat")));
        store_ = std::make_unique<CProfileStore>(messages_, dir_.filePath(QStringLiteral("ipodprof.dat")));
        ASSERT_EQ(messages_.shown, 0);
        model_ = std::make_unique<OutputOptionsModel>(*store_);
    }

    QTemporaryDir dir_;
    SilentMessages messages_;
    std::unique_ptr<CProfileStore> store_;
    std::unique_ptr<OutputOptionsModel> model_;
};

TEST_F(OutputOptionsModelTest, NothingRememberedGivesTheBuiltInDefaultsAndTheirLists) {
    OutputOptionsModel& model = *model_;
    model.restore_settings();

    const OutputSettings defaults;
    OutputSettings expected = defaults;
    expected.output_folder = QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::MoviesLocation));
    const OutputSettings actual = model.output_settings();
    EXPECT_EQ(actual.output_folder, expected.output_folder);
    EXPECT_TRUE(QDir(actual.output_folder).exists());
    EXPECT_EQ(stream_values(model), (QStringList{"iPod 5G/Classic/Nano 3", "Normal Quality", "Video", "MPEG4",
                                                 "320x240", "1200", "Source", "AAC", "Stereo", "160", "48000"}));
    EXPECT_EQ(model.value(kItemJoinIntoOne), "False");
    EXPECT_EQ(model.value(kItemKeepAspectRatio), "True");
    EXPECT_EQ(model.volume(), 100);
    EXPECT_EQ(model.cpu_usage(), 100);

    EXPECT_EQ(model.device_types(), (QStringList{"iPad", "iPhone", "iPod 5G/Classic/Nano 3"}));
    EXPECT_EQ(model.choices(kItemDeviceType), model.device_types());
    EXPECT_EQ(model.choices(kItemProfile), (QStringList{"Normal Quality", "Music"}));
    EXPECT_EQ(model.choices(kItemVideoBitrate), (QStringList{"768", "1200"}));
    EXPECT_EQ(model.choices(kItemSampleRate), (QStringList{"44100", "48000"}));
    EXPECT_EQ(model.total_bitrate_kbps(), 1360);
}

TEST_F(OutputOptionsModelTest, ChoosingADeviceSelectsItsFirstProfileAndItsStarredChoices) {
    OutputOptionsModel& model = *model_;
    const OutputOptionsModel::Change change = model.set_value(kItemDeviceType, "iPhone");

    EXPECT_TRUE(change.totals_changed);
    EXPECT_EQ(stream_values(model), (QStringList{"iPhone", "Normal", "Video", "H264", "480x320", "1000", "29.97", "AAC",
                                                 "Mono", "128", "44100"}));
    EXPECT_EQ(model.choices(kItemProfile), (QStringList{"Normal", "High", "No Stars"}));
    EXPECT_EQ(model.choices(kItemVideoCodec), (QStringList{"H264", "MPEG4"}));

    // Choosing the current device again is no change: an edited value survives.
    model.set_value(kItemVideoBitrate, "1111");
    EXPECT_FALSE(model.set_value(kItemDeviceType, "iPhone").totals_changed);
    EXPECT_EQ(model.value(kItemVideoBitrate), "1111");
    EXPECT_EQ(model.value(kItemProfile), "Normal");
}

TEST_F(OutputOptionsModelTest, ChoosingAProfileResetsFormatAndStreamsToItsStars) {
    OutputOptionsModel& model = *model_;
    model.set_value(kItemDeviceType, "iPhone");

    EXPECT_TRUE(model.set_value(kItemProfile, "High").totals_changed);
    EXPECT_EQ(stream_values(model), (QStringList{"iPhone", "High", "Video", "H264", "640x480", "2000", "30", "AAC",
                                                 "Stereo", "160", "48000"}));
    EXPECT_EQ(model.choices(kItemFormat), (QStringList{"Video", "Music"}));

    // Lists without a star leave their items empty.
    model.set_value(kItemProfile, "No Stars");
    EXPECT_EQ(stream_values(model), (QStringList{"iPhone", "No Stars", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(model.choices(kItemVideoSize), QStringList{"480x320"});
}

TEST_F(OutputOptionsModelTest, MusicMakesTheVideoItemsReadOnlyAndVideoEditableAgain) {
    OutputOptionsModel& model = *model_;
    model.set_value(kItemVideoBitrate, "900");

    EXPECT_TRUE(model.set_value(kItemFormat, "Music").totals_changed);
    for (int item : {kItemVideoCodec, kItemVideoSize, kItemVideoBitrate, kItemFrameRate})
        EXPECT_TRUE(model.is_read_only(item)) << item;
    EXPECT_FALSE(model.is_read_only(kItemKeepAspectRatio));
    EXPECT_FALSE(model.is_read_only(kItemAudioCodec));
    EXPECT_EQ(model.value(kItemVideoBitrate), "1200");  // refilled from the profile's star
    // A music file holds its sound alone: the sizes are estimated from the audio rate.
    EXPECT_EQ(model.total_bitrate_kbps(), 160);

    model.set_value(kItemFormat, "Video");
    for (int item : {kItemVideoCodec, kItemVideoSize, kItemVideoBitrate, kItemFrameRate})
        EXPECT_FALSE(model.is_read_only(item)) << item;
    EXPECT_EQ(model.total_bitrate_kbps(), 1360);
}

TEST_F(OutputOptionsModelTest, ChangingTheAudioCodecRefillsTheAudioListsButKeepsTheirValues) {
    OutputOptionsModel& model = *model_;
    model.set_value(kItemDeviceType, "iPhone");
    model.set_value(kItemAudioBitrate, "96");
    model.set_value(kItemSampleRate, "48000");
    model.set_value(kItemChannels, "Stereo");

    EXPECT_FALSE(model.set_value(kItemAudioCodec, "MP3").totals_changed);
    EXPECT_EQ(model.value(kItemAudioCodec), "MP3");
    EXPECT_EQ(model.value(kItemAudioBitrate), "96");
    EXPECT_EQ(model.value(kItemSampleRate), "48000");
    EXPECT_EQ(model.value(kItemChannels), "Stereo");
    EXPECT_EQ(model.choices(kItemAudioBitrate), (QStringList{"128", "96"}));
}

TEST_F(OutputOptionsModelTest, UnknownRememberedDeviceKeepsItsValuesWithTheFallbackLists) {
    {
        app_settings::Store settings;
        settings->setValue("Device Type", "Zune");
        settings->setValue("Device Model", "Old");
        settings->setValue("Video Codec", "H264");
        settings->setValue("Audio Channel", "Mono");
        settings->setValue("Audio Volume", 150);
    }
    OutputOptionsModel& model = *model_;
    model.restore_settings();

    EXPECT_EQ(stream_values(model), (QStringList{"Zune", "Old", "Video", "H264", "320x240", "1200", "Source", "AAC",
                                                 "Mono", "160", "48000"}));
    EXPECT_EQ(model.volume(), 150);
    EXPECT_TRUE(model.choices(kItemProfile).isEmpty());
    EXPECT_EQ(model.choices(kItemFormat), (QStringList{"Music", "Video"}));
    EXPECT_EQ(model.choices(kItemChannels), (QStringList{"Mono", "Stereo"}));
    for (int item : {kItemVideoCodec, kItemVideoSize, kItemVideoBitrate, kItemFrameRate, kItemAudioCodec,
                     kItemAudioBitrate, kItemSampleRate})
        EXPECT_TRUE(model.choices(item).isEmpty()) << item;

    // Choosing a device from the list recovers.
    model.set_value(kItemDeviceType, "iPad");
    EXPECT_EQ(stream_values(model), (QStringList{"iPad", "Only", "Video", "H264", "1280x720", "3500", "30", "AAC",
                                                 "Stereo", "160", "48000"}));
}

TEST_F(OutputOptionsModelTest, RememberedValuesSurviveSaveAndRestore) {
    OutputOptionsModel& model = *model_;
    model.set_value(kItemDeviceType, "iPhone");
    model.set_value(kItemProfile, "High");
    model.set_value(kItemOutputFolder, "/videos/out");
    model.set_value(kItemJoinIntoOne, "True");
    model.set_value(kItemKeepAspectRatio, "False");
    model.set_value(kItemVideoBitrate, "1800");
    model.set_volume(200);
    model.set_cpu_usage(50);
    model.save_settings();

    EXPECT_EQ(app_settings::Store()->value("Device Model").toString(), "High");
    EXPECT_EQ(app_settings::Store()->value("Merge").toString(), "True");

    OutputOptionsModel restored(*store_);
    restored.restore_settings();
    EXPECT_EQ(stream_values(restored), stream_values(model));
    EXPECT_EQ(restored.value(kItemOutputFolder), "/videos/out");
    EXPECT_TRUE(restored.is_join_into_one());
    EXPECT_EQ(restored.value(kItemKeepAspectRatio), "False");
    EXPECT_EQ(restored.volume(), 200);
    EXPECT_EQ(restored.cpu_usage(), 50);
    EXPECT_EQ(restored.choices(kItemProfile), (QStringList{"Normal", "High", "No Stars"}));
}

// "Files at Once": Automatic (the batch chooses) or a number of files, kept in the
// settings where the batch run reads it; a text that is neither keeps the value.
TEST_F(OutputOptionsModelTest, FilesAtOnceIsAutomaticOrANumberAndIsRemembered) {
    OutputOptionsModel model(*store_);
    EXPECT_EQ(model.value(kItemJobsAtOnce), "Automatic");
    EXPECT_EQ(model.choices(kItemJobsAtOnce).value(0), "Automatic");
    const struct {
        const char* typed;
        const char* shown;
        int saved;
    } cases[] = {{"2", "2", 2}, {"x", "2", 2}, {"0", "2", 2}, {"Automatic", "Automatic", 0}, {"16", "16", 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        model.set_value(kItemJobsAtOnce, QString::fromLatin1(c.typed));
        EXPECT_EQ(model.value(kItemJobsAtOnce), c.shown);
        model.save_settings();
        EXPECT_EQ(ParallelJobPlan::SavedRequest(), c.saved);
        OutputOptionsModel restored(*store_);
        for (const OutputOptionsModel::SettingFallback& fallback : restored.restore_settings())
            EXPECT_NE(fallback.key, "Jobs At Once");
        EXPECT_EQ(restored.value(kItemJobsAtOnce), c.shown);
    }
    // A saved word that is no number lets the batch choose, and is said once.
    app_settings::Store()->setValue("Jobs At Once", "many");
    OutputOptionsModel restored(*store_);
    const std::vector<OutputOptionsModel::SettingFallback> fallbacks = restored.restore_settings();
    EXPECT_NE(std::find(fallbacks.begin(), fallbacks.end(), OutputOptionsModel::SettingFallback{"Jobs At Once", "0"}),
              fallbacks.end());
    EXPECT_EQ(restored.value(kItemJobsAtOnce), "Automatic");
    EXPECT_EQ(ParallelJobPlan::SavedRequest(), 0);
}

TEST_F(OutputOptionsModelTest, VolumeAndCpuUsageStayWithinTheirBounds) {
    // Remembered (e.g. a hand-edited settings file) or set, a value outside the bounds
    // is the nearest bound: the pane's slider cannot show it, so it must not be used.
    struct Case {
        int stored_volume, stored_cpu, volume, cpu;
    };
    for (const Case c : {Case{49, 9, 50, 10}, Case{50, 10, 50, 10}, Case{250, 100, 250, 100}, Case{251, 101, 250, 100},
                         Case{-5, 0, 50, 10}}) {
        SCOPED_TRACE(testing::Message() << c.stored_volume << " " << c.stored_cpu);
        app_settings::Store()->setValue("Audio Volume", c.stored_volume);
        app_settings::Store()->setValue("CPU Usage", c.stored_cpu);
        OutputOptionsModel model(*store_);
        model.restore_settings();
        EXPECT_EQ(model.volume(), c.volume);
        EXPECT_EQ(model.cpu_usage(), c.cpu);
        model.set_value(kItemVolume, QString::number(c.stored_volume));
        model.set_value(kItemCpuUsage, QString::number(c.stored_cpu));
        EXPECT_EQ(model.output_settings().volume, c.volume);
        EXPECT_EQ(model.output_settings().cpu_usage, c.cpu);
    }
}

// The settings file is outside input (edited by hand, damaged, written by another
// version): each remembered value is checked as a typed one is. An unusable one gives
// way to its default (an integer out of range to the nearest bound), is named once, and
// replace_in_settings puts the value used in its place.
TEST_F(OutputOptionsModelTest, UnusableRememberedValuesGiveWayToTheirDefaultsOnceEach) {
    const QString huge(10 * 1024 * 1024, QLatin1Char('x'));
    const QString video_folder =
        QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::MoviesLocation));
    struct Case {
        const char* key;
        QVariant stored;
        int item;
        QString used;
    };
    const Case cases[] = {
        {"Merge", "yes", kItemJoinIntoOne, "False"},
        {"Last Output Path", huge, kItemOutputFolder, video_folder},
        {"Last Output Path", "/videos/\nout", kItemOutputFolder, video_folder},
        {"Device Type", huge, kItemDeviceType, "iPod 5G/Classic/Nano 3"},
        {"Device Model", "", kItemProfile, "Normal Quality"},
        {"Format", "Garbage", kItemFormat, "Video"},
        {"Video Codec", "DivX", kItemVideoCodec, "MPEG4"},
        {"Video Size", "big", kItemVideoSize, "320x240"},
        {"Keep Ratio", "1", kItemKeepAspectRatio, "True"},
        {"Video Bitrate", "999999999", kItemVideoBitrate, "1200"},
        {"Video Bitrate", "9", kItemVideoBitrate, "1200"},
        {"Video Bitrate", "1e3", kItemVideoBitrate, "1200"},
        {"Video Framerate", "1000", kItemFrameRate, "Source"},
        {"Video Framerate", "0", kItemFrameRate, "Source"},
        {"Audio Codec", "Vorbis", kItemAudioCodec, "AAC"},
        {"Audio Channel", "Quadro", kItemChannels, "Stereo"},
        {"Audio Bitrate", "641", kItemAudioBitrate, "160"},
        {"Audio Sample Rate", "7999", kItemSampleRate, "48000"},
        {"Audio Volume", "loud", kItemVolume, "100"},
        {"Audio Volume", 100000, kItemVolume, "250"},
        {"CPU Usage", -3, kItemCpuUsage, "10"},
        {"Jobs At Once", 99, kItemJobsAtOnce, "16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " = " << c.stored.toString().left(40).toStdString());
        app_settings::Store()->remove(QString());
        app_settings::Store()->setValue(QString::fromLatin1(c.key), c.stored);
        OutputOptionsModel model(*store_);
        const std::vector<OutputOptionsModel::SettingFallback> fallbacks = model.restore_settings();
        ASSERT_EQ(fallbacks.size(), 1u);
        EXPECT_EQ(fallbacks[0], (OutputOptionsModel::SettingFallback{QString::fromLatin1(c.key), c.used}));
        EXPECT_EQ(fallbacks[0].text(), QStringLiteral("The saved setting \"%1\" holds a value that cannot be used; "
                                                      "\"%2\" is used instead.")
                                           .arg(QLatin1String(c.key), c.used));
        EXPECT_EQ(model.value(c.item), c.used);

        OutputOptionsModel::replace_in_settings(fallbacks);
        EXPECT_EQ(app_settings::Store()->value(QString::fromLatin1(c.key)).toString(), c.used);
        EXPECT_TRUE(OutputOptionsModel(*store_).restore_settings().empty());
    }

    // Values the pane itself can hold are used as they are: an unknown device keeps the
    // fallback lists; a size the Start will bring into range stays until then.
    app_settings::Store()->remove(QString());
    app_settings::Store()->setValue("Device Type", "Zune");
    app_settings::Store()->setValue("Video Size", "1921x1081");
    app_settings::Store()->setValue("Video Framerate", "Source");
    app_settings::Store()->setValue("Format", "Music");
    app_settings::Store()->setValue("Audio Codec", "MP3");
    OutputOptionsModel model(*store_);
    EXPECT_TRUE(model.restore_settings().empty());
    EXPECT_EQ(model.value(kItemDeviceType), "Zune");
    EXPECT_EQ(model.value(kItemVideoSize), "1921x1081");
    EXPECT_EQ(model.value(kItemFrameRate), "Source");
}

TEST_F(OutputOptionsModelTest, ChooseByNameIsExactAndResetsToTheProfile) {
    OutputOptionsModel& model = *model_;
    const QStringList before = stream_values(model);
    EXPECT_EQ(model.choose("ipad"), OutputOptionsModel::Lookup::UnknownDevice);
    EXPECT_EQ(model.choose("iPhone", "high"), OutputOptionsModel::Lookup::UnknownProfile);
    EXPECT_EQ(model.choose("iPad", "Normal"), OutputOptionsModel::Lookup::UnknownProfile);
    EXPECT_EQ(stream_values(model), before);

    EXPECT_EQ(model.choose("iPhone", "High"), OutputOptionsModel::Lookup::Found);
    model.set_value(kItemVideoBitrate, "1234");
    EXPECT_EQ(model.choose("iPhone", "High"), OutputOptionsModel::Lookup::Found);
    EXPECT_EQ(model.value(kItemVideoBitrate), "2000");  // the profile's star, whatever was edited
    EXPECT_EQ(model.choose("iPhone"), OutputOptionsModel::Lookup::Found);
    EXPECT_EQ(model.value(kItemProfile), "Normal");
    EXPECT_EQ(model.value(kItemVideoSize), "480x320");
    // The choice is an ordinary selection: a later edit of the profile works from it.
    EXPECT_TRUE(model.set_value(kItemProfile, "High").totals_changed);
    EXPECT_EQ(model.value(kItemVideoSize), "640x480");
}

// The device once read "Nono 3"; settings saved then, and a command line naming it so,
// still select it, by the name it has now.
TEST_F(OutputOptionsModelTest, TheDevicesEarlierSpellingStillSelectsIt) {
    app_settings::Store()->setValue(QStringLiteral("Device Type"), QStringLiteral("iPod 5G/Classic/Nono 3"));
    app_settings::Store()->setValue(QStringLiteral("Device Model"), QStringLiteral("Music"));
    OutputOptionsModel model(*store_);
    EXPECT_TRUE(model.restore_settings().empty());
    EXPECT_EQ(model.value(kItemDeviceType), "iPod 5G/Classic/Nano 3");
    EXPECT_EQ(model.value(kItemProfile), "Music");
    EXPECT_EQ(model.choices(kItemProfile), (QStringList{"Normal Quality", "Music"}));

    ASSERT_EQ(model.choose("iPhone"), OutputOptionsModel::Lookup::Found);
    EXPECT_EQ(model.choose("iPod 5G/Classic/Nono 3", "Music"), OutputOptionsModel::Lookup::Found);
    EXPECT_EQ(model.value(kItemDeviceType), "iPod 5G/Classic/Nano 3");
    EXPECT_EQ(model.value(kItemFormat), "Music");
}

TEST_F(OutputOptionsModelTest, CheckedSettingsWriteTheNormalisedSizeBack) {
    OutputOptionsModel& model = *model_;
    model.set_value(kItemVideoSize, "321x239");
    const OutputSettingsCheck check = model.checked_output_settings();
    ASSERT_TRUE(check.ok);
    EXPECT_EQ(check.settings.video_size, "320x238");
    EXPECT_EQ(model.value(kItemVideoSize), "320x238");

    model.set_value(kItemAudioBitrate, "641");
    EXPECT_EQ(model.checked_output_settings().message_id, 137);
}

TEST(OutputOptionsModelWithoutCatalogueTest, StartsWithTheDefaultsAndFallbackLists) {
    app_settings::Store()->remove(QString());
    QTemporaryDir dir;
    SilentMessages messages;
    CProfileStore store(messages, dir.filePath(QStringLiteral("ipodprof.dat")));
    ASSERT_EQ(messages.shown, 1);

    OutputOptionsModel model(store);
    model.restore_settings();
    EXPECT_TRUE(model.device_types().isEmpty());
    EXPECT_TRUE(model.choices(kItemDeviceType).isEmpty());
    EXPECT_EQ(model.choices(kItemFormat), (QStringList{"Music", "Video"}));
    EXPECT_EQ(model.choices(kItemChannels), (QStringList{"Mono", "Stereo"}));
    EXPECT_TRUE(model.choices(kItemVideoSize).isEmpty());
    EXPECT_EQ(model.choose("iPod 5G/Classic/Nano 3"), OutputOptionsModel::Lookup::UnknownDevice);

    // A conversion can still start with the built-in values.
    const OutputSettingsCheck check = model.checked_output_settings();
    ASSERT_TRUE(check.ok);
    OutputSettings expected;
    expected.output_folder = model.value(kItemOutputFolder);
    EXPECT_EQ(check.settings.format, expected.format);
    EXPECT_EQ(check.settings.video_codec, expected.video_codec);
    EXPECT_EQ(check.settings.video_size, expected.video_size);
    EXPECT_EQ(check.settings.video_bitrate, expected.video_bitrate);
    EXPECT_EQ(check.settings.audio_bitrate, expected.audio_bitrate);
    EXPECT_EQ(check.settings.sample_rate, expected.sample_rate);
}

}  // namespace
