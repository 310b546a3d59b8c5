// The installed profile data (ipodprof.dat, built from profiles/ipodprof.sql) against the
// devices' playback limits (profiles/device_limits.json): every combination of choices a
// profile offers must play on its device, use only words the argument builder knows, and,
// for H.264, fit the level the builder signals for the frame width.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>

#include "decimal_text.h"
#include "engine_job_builder.h"
#include "frame_rate_choice.h"
#include "mpeg4_level.h"
#include "output_options_model.h"
#include "output_settings_check.h"
#include "profile_store.h"
#include "recording_engine_calls.h"

namespace {

struct CountingMessages : ProfileMessages {
    int shown = 0;
    void show_message(int, const QString&) override { ++shown; }
};

struct NoQuestions : JobQuestions {
    std::optional<QString> ask_joined_output_path(const SaveRequest&) override { return std::nullopt; }
    void show_message(const QString&, Icon) override {}
    ExistingOutput ask_existing_output(const QString&, const QString&) override { return ExistingOutput::UseProposed; }
};

QJsonObject device_limits() {
    // From the source tree's root: __FILE__ is relative when a compiler cache rewrites paths.
    const QString path = QStringLiteral(CLIPVANE_SOURCE_DIR "/profiles/device_limits.json");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

class ProfileDataTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        messages_ = new CountingMessages;
        store_ = new CProfileStore(*messages_);  // the file next to the test programs
        limits_ = new QJsonObject(device_limits());
    }
    static void TearDownTestSuite() {
        delete store_;
        delete messages_;
        delete limits_;
    }

    static CountingMessages* messages_;
    static CProfileStore* store_;
    static QJsonObject* limits_;
};
CountingMessages* ProfileDataTest::messages_ = nullptr;
CProfileStore* ProfileDataTest::store_ = nullptr;
QJsonObject* ProfileDataTest::limits_ = nullptr;

TEST_F(ProfileDataTest, EveryDeviceHasLimitsAndTwoToFourProfiles) {
    ASSERT_EQ(messages_->shown, 0);
    ASSERT_FALSE(store_->records().empty());

    std::map<QString, QStringList> profiles;
    for (const ProfileRecord& record : store_->records()) profiles[record.t_name] << record.m_name;

    const QJsonObject devices = (*limits_)[QStringLiteral("devices")].toObject();
    EXPECT_EQ(profiles.size(), static_cast<std::size_t>(devices.size()));
    for (const auto& [device, names] : profiles) {
        EXPECT_TRUE(devices.contains(device)) << device.toStdString() << " has no limits";
        EXPECT_GE(names.size(), 2) << device.toStdString();
        EXPECT_LE(names.size(), 4) << device.toStdString();
        QStringList unique = names;
        EXPECT_EQ(unique.removeDuplicates(), 0) << device.toStdString();
        for (const QString& name : names) EXPECT_FALSE(name.trimmed().isEmpty()) << device.toStdString();
    }
}

TEST_F(ProfileDataTest, DefaultDeviceStartsWithTheBuiltInDefaults) {
    OutputOptionsModel model(*store_);
    ASSERT_EQ(model.choose(QStringLiteral("iPod 5G/Classic/Nano 3")), OutputOptionsModel::Lookup::Found);
    EXPECT_EQ(model.value(kItemProfile), QStringLiteral("Normal Quality"));

    const OutputSettings chosen = model.output_settings();
    const OutputSettings builtin;
    EXPECT_EQ(chosen.format, builtin.format);
    EXPECT_EQ(chosen.video_codec, builtin.video_codec);
    EXPECT_EQ(chosen.video_size, builtin.video_size);
    EXPECT_EQ(chosen.video_bitrate, builtin.video_bitrate);
    EXPECT_EQ(chosen.frame_rate, builtin.frame_rate);
    EXPECT_EQ(chosen.audio_codec, builtin.audio_codec);
    EXPECT_EQ(chosen.channels, builtin.channels);
    EXPECT_EQ(chosen.audio_bitrate, builtin.audio_bitrate);
    EXPECT_EQ(chosen.sample_rate, builtin.sample_rate);
}

// Smooth motion out of the box: every video profile starts at "Source", so a PAL source
// keeps its 25 pictures a second (not 29.97, a repeated picture every sixth) wherever the
// device plays 25, and a rate the user saved is what the next Start uses.
TEST_F(ProfileDataTest, VideoProfilesStartAtTheSourcesRateASavedRateStays) {
    int video_profiles = 0;
    for (const ProfileRecord& record : store_->records()) {
        OutputOptionsModel model(*store_);
        const QString& profile = record.m_name;
        ASSERT_EQ(model.choose(record.t_name, profile), OutputOptionsModel::Lookup::Found);
        const OutputSettings chosen = model.output_settings();
        if (chosen.audio_only()) continue;
        ++video_profiles;
        const std::string where = (record.t_name + " / " + profile).toStdString();
        EXPECT_EQ(chosen.frame_rate, QLatin1String(kSourceFrameRate)) << where;
        // Apple TV plays 1280x720 at no more than 24 frames a second.
        const bool apple_tv_720p = record.t_name == QLatin1String("Apple TV") && chosen.video_size == "1280x720";
        EXPECT_EQ(job_frame_rate(chosen.frame_rate, QStringLiteral("25.000 fps"), chosen.source_rate_limit_fps),
                  apple_tv_720p ? QStringLiteral("24") : QStringLiteral("25"))
            << where;
        EXPECT_EQ(job_frame_rate(chosen.frame_rate, QStringLiteral("23.976 fps"), chosen.source_rate_limit_fps),
                  QStringLiteral("23.976"))
            << where;
    }
    EXPECT_GE(video_profiles, 10);

    OutputOptionsModel model(*store_);
    ASSERT_EQ(model.choose(QStringLiteral("iPhone/iPod touch (480x320)")), OutputOptionsModel::Lookup::Found);
    ASSERT_EQ(model.output_settings().frame_rate, QLatin1String(kSourceFrameRate));
    model.set_value(kItemFrameRate, QStringLiteral("29.97"));
    model.save_settings();
    OutputOptionsModel restored(*store_);
    restored.restore_settings();
    const OutputSettings saved = restored.output_settings();
    EXPECT_EQ(job_frame_rate(saved.frame_rate, QStringLiteral("25.000 fps"), saved.source_rate_limit_fps),
              QStringLiteral("29.97"));
}

TEST_F(ProfileDataTest, EveryListHasOneStarAndOnlyKnownWordsOrNumbers) {
    const QRegularExpression digits(QStringLiteral("^[1-9][0-9]*$"));
    const QRegularExpression decimal(QStringLiteral("^[1-9][0-9]*(\\.[0-9]+)?$"));
    const QRegularExpression even_size(QStringLiteral("^[1-9][0-9]*[02468]x[1-9][0-9]*[02468]$"));
    const QStringList formats{"Video", "Music"}, video_codecs{"H264", "MPEG4", "H264 High", "HEVC"},
        audio_codecs{"AAC", "MP3", "AAC+AC3"}, channels{"Mono", "Stereo"};
    auto word_in = [](const QStringList& words) { return [words](const QString& c) { return words.contains(c); }; };
    auto matches = [](const QRegularExpression& re) {
        return [re](const QString& c) { return re.match(c).hasMatch(); };
    };

    const auto rate_or_source = [&decimal](const QString& c) {
        return decimal.match(c).hasMatch() || c == QLatin1String(kSourceFrameRate);
    };
    for (const ProfileRecord& record : store_->records()) {
        const std::pair<const QString*, std::function<bool(const QString&)>> lists[] = {
            {&record.format, word_in(formats)},     {&record.v_codec, word_in(video_codecs)},
            {&record.v_size, matches(even_size)},   {&record.v_bitrate, matches(digits)},
            {&record.v_framerate, rate_or_source},  {&record.a_codec, word_in(audio_codecs)},
            {&record.a_channel, word_in(channels)}, {&record.a_bitrate, matches(digits)},
            {&record.a_rate, matches(digits)},
        };
        for (const auto& [text, allowed] : lists) {
            const std::string where = (record.t_name + " / " + record.m_name + ": " + *text).toStdString();
            EXPECT_EQ(text->count(QLatin1Char('*')), 1) << where;
            EXPECT_TRUE(text->endsWith(QLatin1Char('*')) || text->contains(QStringLiteral("*;"))) << where;
            const OptionList list = CProfileStore::ParseOptionList(*text);
            EXPECT_FALSE(list.default_choice.isEmpty()) << where;
            QStringList unique = list.choices;
            EXPECT_EQ(unique.removeDuplicates(), 0) << where;
            for (const QString& choice : list.choices)
                EXPECT_TRUE(allowed(choice)) << where << " offers \"" << choice.toStdString() << "\"";
        }
    }
}

// Music is kept both ways: every device that plays music has a profile offering the
// "Music" format with each codec its music player plays.
TEST_F(ProfileDataTest, EveryMusicPlayingDeviceOffersMusicWithEachCodec) {
    const QJsonObject devices = (*limits_)[QStringLiteral("devices")].toObject();
    int music_devices = 0;
    for (auto device = devices.begin(); device != devices.end(); ++device) {
        const QJsonObject music = device.value()[QStringLiteral("music")].toObject();
        if (music.isEmpty()) continue;
        ++music_devices;
        QStringList offered;
        for (const ProfileRecord& record : store_->records()) {
            if (record.t_name != device.key() ||
                !CProfileStore::ParseOptionList(record.format).choices.contains(QStringLiteral("Music")))
                continue;
            offered += CProfileStore::ParseOptionList(record.a_codec).choices;
        }
        for (const QString& codec : music.keys())
            EXPECT_TRUE(offered.contains(codec))
                << device.key().toStdString() << " offers no Music with " << codec.toStdString();
    }
    EXPECT_EQ(music_devices, devices.size());
}

// One combination of choices, with its checks against the device and the builder.
class CombinationCheck {
public:
    CombinationCheck(const QJsonObject& limits, const QString& device) : limits_(limits) {
        device_ = limits[QStringLiteral("devices")].toObject()[device].toObject();
        for (const QJsonValue level : limits[QStringLiteral("h264_levels")].toArray())
            levels_[level[QStringLiteral("level_idc")].toInt()] = level.toObject();
        for (const QJsonValue level : limits[QStringLiteral("hevc_levels")].toArray())
            hevc_levels_[level[QStringLiteral("level_idc")].toInt()] = level.toObject();
    }

    // Every reason why settings would not play, or would not be what the builder signals.
    QStringList problems(const OutputSettings& chosen) {
        problems_.clear();
        // "Source" is judged at the highest rate it can give.
        OutputSettings settings = chosen;
        settings.frame_rate =
            job_frame_rate(chosen.frame_rate, QStringLiteral("60.000 fps"), chosen.source_rate_limit_fps);
        const OutputSettingsCheck check = validate_output_settings(settings);
        expect(check.ok, QStringLiteral("refused before a Start"));
        if (check.ok && !settings.audio_only())
            expect(check.settings.video_size == settings.video_size, QStringLiteral("frame size gets changed"));

        RecordingEngineCalls engine;
        NoQuestions questions;
        EngineJobBuilder builder(engine, questions);
        builder.ConfigureEngineJob(settings, QStringLiteral("clip"), false);

        const QJsonObject containers = limits_[QStringLiteral("formats")]
                                           .toObject()[settings.format]
                                           .toObject()[QStringLiteral("containers")]
                                           .toObject();
        expect(containers.contains(settings.audio_codec), QStringLiteral("audio codec not taken by the container"));
        // Today's codecs go in the plain MP4 container, whatever the sound.
        const QJsonObject video_containers = limits_[QStringLiteral("formats")]
                                                 .toObject()[settings.format]
                                                 .toObject()[QStringLiteral("video_containers")]
                                                 .toObject();
        const QString container = video_containers.contains(settings.video_codec)
                                      ? video_containers[settings.video_codec].toString()
                                      : containers[settings.audio_codec].toString();
        expect(last_argument(engine, "set_output_format") == container, QStringLiteral("container"));
        check_audio(settings, engine);
        if (!settings.audio_only()) check_video(settings, engine);
        return problems_;
    }

private:
    void expect(bool condition, const QString& problem) {
        if (!condition) problems_ << problem;
    }

    static QString last_argument(const RecordingEngineCalls& engine, const char* call) {
        const QStringList calls = engine.calls_starting_with(QString::fromLatin1(call) + QLatin1Char('('));
        if (calls.isEmpty()) return QString();
        const QString& line = calls.last();
        const qsizetype open = line.indexOf(QLatin1Char('('));
        return line.mid(open + 1, line.size() - open - 2).section(QLatin1Char(','), -1);
    }

    static QString option(const RecordingEngineCalls& engine, const QString& name) {
        QString value;
        for (const QString& line : engine.calls_starting_with(QStringLiteral("set_option(") + name + QLatin1Char(',')))
            value = line.section(QLatin1Char(','), 1).chopped(1);
        return value;
    }

    void check_audio(const OutputSettings& settings, const RecordingEngineCalls& engine) {
        // The music player's limits for music, the video player's for a video's sound.
        const QString player = settings.audio_only() ? QStringLiteral("music") : QStringLiteral("audio");
        const QJsonObject audio = device_[player].toObject()[settings.audio_codec].toObject();
        expect(!audio.isEmpty(), QStringLiteral("audio codec not played"));
        expect(!last_argument(engine, "set_audio_codec").isEmpty(),
               QStringLiteral("audio codec unknown to the builder"));
        expect(!last_argument(engine, "set_audio_channels").isEmpty(),
               QStringLiteral("channels unknown to the builder"));
        const int channel_count = settings.channels == QLatin1String("Mono") ? 1 : 2;
        expect(read_long(settings.audio_bitrate) <= audio[QStringLiteral("max_kbps")].toInt(),
               QStringLiteral("audio bit rate"));
        expect(read_long(settings.sample_rate) <= audio[QStringLiteral("max_sample_rate")].toInt(),
               QStringLiteral("sample rate"));
        expect(channel_count <= audio[QStringLiteral("max_channels")].toInt(), QStringLiteral("channels"));
    }

    void check_video(const OutputSettings& settings, const RecordingEngineCalls& engine) {
        const QJsonObject video = device_[QStringLiteral("video")].toObject()[settings.video_codec].toObject();
        expect(!video.isEmpty(), QStringLiteral("video codec not played"));
        expect(!last_argument(engine, "set_video_codec").isEmpty(),
               QStringLiteral("video codec unknown to the builder"));
        const long width = read_long(settings.video_size.section(QLatin1Char('x'), 0, 0));
        const long height = read_long(settings.video_size.section(QLatin1Char('x'), 1, 1));
        const long kbps = read_long(settings.video_bitrate);
        const double fps = read_decimal(settings.frame_rate);
        const long frame_macroblocks = ((width + 15) / 16) * ((height + 15) / 16);
        const double macroblocks_per_second = static_cast<double>(frame_macroblocks) * fps;

        expect(width <= video[QStringLiteral("max_width")].toInt(), QStringLiteral("width"));
        expect(height <= video[QStringLiteral("max_height")].toInt(), QStringLiteral("height"));
        expect(kbps <= video[QStringLiteral("max_kbps")].toInt(), QStringLiteral("video bit rate"));
        expect(fps > 0 && fps <= video[QStringLiteral("max_fps")].toDouble(), QStringLiteral("frame rate"));
        if (video.contains(QStringLiteral("max_macroblocks_per_second")))
            expect(macroblocks_per_second <= video[QStringLiteral("max_macroblocks_per_second")].toDouble(),
                   QStringLiteral("macroblocks per second of the device"));

        if (settings.video_codec == QLatin1String("HEVC")) {
            check_hevc(settings, engine, video, macroblocks_per_second);
            return;
        }
        const QString level_text = option(engine, QStringLiteral("level"));
        if (settings.video_codec == QLatin1String("MPEG4")) {
            // A rate cap within the device's, and the header's Simple Profile level holds it.
            const long maxrate_kbps = option(engine, QStringLiteral("maxrate")).toLong() / 1000;
            expect(maxrate_kbps > 0 && maxrate_kbps <= video[QStringLiteral("max_kbps")].toInt(),
                   QStringLiteral("MPEG-4 rate cap missing or above the device's"));
            expect(option(engine, QStringLiteral("vprofile")) == QLatin1String("0"),
                   QStringLiteral("MPEG-4 header not Simple Profile"));
            const std::optional<Mpeg4Level> level = smallest_mpeg4_level(width, height, fps, maxrate_kbps * 1000);
            expect(level && level_text == QString::number(level->level) &&
                       option(engine, QStringLiteral("bufsize")).toLong() == level->vbv_bits,
                   QStringLiteral("MPEG-4 level or buffer not the one the stream keeps"));
            return;
        }
        if (!settings.video_codec.startsWith(QLatin1String("H264"))) {
            expect(level_text.isEmpty(), QStringLiteral("H.264 options for another codec"));
            return;
        }
        const auto level = levels_.find(level_text.toInt());
        if (level_text.isEmpty() || level == levels_.end()) {
            expect(false, QStringLiteral("no H.264 level signalled for this width"));
            return;
        }
        const QJsonObject& limits = level->second;
        const long maxrate_kbps = option(engine, QStringLiteral("maxrate")).toLong() / 1000;
        const long bufsize_kbit = option(engine, QStringLiteral("bufsize")).toLong() / 1000;
        expect(level->first <= video[QStringLiteral("max_level_idc")].toInt(),
               QStringLiteral("level above the device's"));
        expect(frame_macroblocks <= limits[QStringLiteral("max_frame_macroblocks")].toInt(),
               QStringLiteral("macroblocks per frame of the level"));
        expect(macroblocks_per_second <= limits[QStringLiteral("max_macroblocks_per_second")].toDouble(),
               QStringLiteral("macroblocks per second of the level"));
        expect(maxrate_kbps > 0 && maxrate_kbps <= limits[QStringLiteral("max_kbps")].toInt(),
               QStringLiteral("VBV maxrate above the level's bit rate"));
        expect(bufsize_kbit > 0 && bufsize_kbit <= limits[QStringLiteral("max_cpb_kbit")].toInt(),
               QStringLiteral("VBV bufsize above the level's CPB"));
        expect(kbps <= maxrate_kbps, QStringLiteral("video bit rate above the VBV maxrate"));
    }

    // HEVC: hvc1, HDR kept, and the level x265 is held to fits the device and the stream.
    void check_hevc(const OutputSettings& settings, const RecordingEngineCalls& engine, const QJsonObject& video,
                    double) {
        expect(last_argument(engine, "set_video_tag") == QLatin1String("hvc1"), QStringLiteral("not tagged hvc1"));
        expect(last_argument(engine, "set_keep_hdr") == QLatin1String("1"), QStringLiteral("HDR not kept"));
        const QString params = option(engine, QStringLiteral("x265-params"));
        const QRegularExpressionMatch idc = QRegularExpression(QStringLiteral("level-idc=([0-9]+)")).match(params);
        const auto level = hevc_levels_.find(idc.captured(1).toInt());
        if (!idc.hasMatch() || level == hevc_levels_.end()) {
            expect(false, QStringLiteral("no HEVC level signalled"));
            return;
        }
        const QJsonObject& limits = level->second;
        const double samples = read_long(settings.video_size.section(QLatin1Char('x'), 0, 0)) *
                               static_cast<double>(read_long(settings.video_size.section(QLatin1Char('x'), 1, 1)));
        expect(level->first <= video[QStringLiteral("max_level_idc")].toInt(),
               QStringLiteral("HEVC level above the device's"));
        expect(samples <= limits[QStringLiteral("max_luma_picture_size")].toDouble(),
               QStringLiteral("picture size of the HEVC level"));
        expect(samples * read_decimal(settings.frame_rate) <=
                   limits[QStringLiteral("max_luma_samples_per_second")].toDouble(),
               QStringLiteral("samples per second of the HEVC level"));
        const long maxrate_kbps = option(engine, QStringLiteral("maxrate")).toLong() / 1000;
        expect(maxrate_kbps > 0 && maxrate_kbps <= limits[QStringLiteral("max_kbps")].toInt() &&
                   maxrate_kbps <= video[QStringLiteral("max_kbps")].toInt(),
               QStringLiteral("VBV maxrate above the HEVC level's or the device's"));
        expect(read_long(settings.video_bitrate) <= maxrate_kbps,
               QStringLiteral("video bit rate above the VBV maxrate"));
    }

    const QJsonObject& limits_;
    QJsonObject device_;
    std::map<int, QJsonObject> levels_;
    std::map<int, QJsonObject> hevc_levels_;
    QStringList problems_;
};

// The option columns of a profile and the fields of the settings they fill.
const std::pair<QString OutputSettings::*, QString ProfileRecord::*> kOptionColumns[] = {
    {&OutputSettings::format, &ProfileRecord::format},
    {&OutputSettings::video_codec, &ProfileRecord::v_codec},
    {&OutputSettings::video_size, &ProfileRecord::v_size},
    {&OutputSettings::video_bitrate, &ProfileRecord::v_bitrate},
    {&OutputSettings::frame_rate, &ProfileRecord::v_framerate},
    {&OutputSettings::audio_codec, &ProfileRecord::a_codec},
    {&OutputSettings::channels, &ProfileRecord::a_channel},
    {&OutputSettings::audio_bitrate, &ProfileRecord::a_bitrate},
    {&OutputSettings::sample_rate, &ProfileRecord::a_rate},
};

// Calls visit with every combination of the profile's choices, from column on.
void for_each_combination(const ProfileRecord& record, OutputSettings& settings, std::size_t column,
                          const std::function<void(const OutputSettings&)>& visit) {
    if (column == std::size(kOptionColumns)) {
        visit(settings);
        return;
    }
    const auto [field, list] = kOptionColumns[column];
    for (const QString& choice : CProfileStore::ParseOptionList(record.*list).choices) {
        settings.*field = choice;
        for_each_combination(record, settings, column + 1, visit);
    }
}

QString describe(const OutputSettings& settings) {
    QStringList values;
    for (const auto& [field, list] : kOptionColumns) values << settings.*field;
    return values.join(QLatin1Char(' '));
}

TEST_F(ProfileDataTest, EveryCombinationPlaysOnItsDevice) {
    QTemporaryDir output_folder;
    int combinations = 0;
    QStringList failures;
    for (const ProfileRecord& record : store_->records()) {
        CombinationCheck check(*limits_, record.t_name);
        OutputSettings settings;
        settings.output_folder = output_folder.path();
        settings.device_type = record.t_name;
        // As the options pane hands it on: "Source" no higher than the profile offers.
        settings.source_rate_limit_fps = source_rate_limit(CProfileStore::ParseOptionList(record.v_framerate).choices);
        for_each_combination(record, settings, 0, [&](const OutputSettings& combination) {
            ++combinations;
            const QStringList problems = check.problems(combination);
            if (!problems.isEmpty() && failures.size() < 20)
                failures << record.t_name + " / " + record.m_name + ": " + describe(combination) + ": " +
                                problems.join(QStringLiteral(", "));
        });
    }
    EXPECT_GT(combinations, 0);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
