// clipvane-cli with device profiles: every device's default profile makes a file the
// device plays, a broken profile file leaves the built-in defaults working, and the
// catalogue is listed in its order.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

#include "cli_run.h"
#include "media_fixtures.h"
#include "output_options_model.h"
#include "profile_store.h"
#include "string_table.h"

namespace {

using fixtures::cli_program;
using fixtures::CliRun;
using fixtures::run_cli;
using fixtures::run_program;

const QString kProgram = QStringLiteral(CLIPVANE_BIN_DIR "/clipvane-cli");
const QString kProfileData = QStringLiteral(CLIPVANE_BIN_DIR "/ipodprof.dat");

class SilentMessages final : public ProfileMessages {
public:
    void show_message(int, const QString&) override { ADD_FAILURE() << "the profile data could not be read"; }
};

using fixtures::fresh_folder;

double frame_rate(const QJsonObject& stream) {
    const QStringList parts = stream[QStringLiteral("avg_frame_rate")].toString().split(QLatin1Char('/'));
    return parts.size() == 2 && parts[1].toDouble() > 0 ? parts[0].toDouble() / parts[1].toDouble() : 0.0;
}

TEST(CliProfiles, EveryDevicesDefaultProfileMakesAFileTheDevicePlays) {
    // From the source tree's root: __FILE__ is relative when a compiler cache rewrites paths.
    QFile limits_file(QStringLiteral(CLIPVANE_SOURCE_DIR "/profiles/device_limits.json"));
    ASSERT_TRUE(limits_file.open(QIODevice::ReadOnly));
    const QJsonObject devices = QJsonDocument::fromJson(limits_file.readAll()).object()["devices"].toObject();
    const QString source = fixtures::clip(QStringLiteral("device_source.mkv"), 1.0, 640, 360, 25);
    ASSERT_FALSE(source.isEmpty());

    SilentMessages messages;
    CProfileStore store(messages, kProfileData);
    OutputOptionsModel model(store);
    const QStringList device_types = model.device_types();
    ASSERT_FALSE(device_types.isEmpty());
    int folder_number = 0;
    for (const QString& device : device_types) {
        SCOPED_TRACE(device.toStdString());
        ASSERT_TRUE(devices.contains(device)) << "no limits known for this device";
        const QJsonObject limits = devices[device].toObject();
        ASSERT_EQ(model.choose(device), OutputOptionsModel::Lookup::Found);
        const OutputSettings expected = model.output_settings();

        const QString folder = fresh_folder(QStringLiteral("device_%1").arg(++folder_number));
        const CliRun run = run_program(kProgram, {"convert", "--device", device, "--output-dir", folder, source});
        ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
        const QString extension = expected.audio_only() ? QStringLiteral(".mp3") : QStringLiteral(".mp4");
        const QJsonObject probed = fixtures::probe(folder + QStringLiteral("/device_source") + extension);

        if (!expected.audio_only()) {
            const QJsonObject video = fixtures::stream(probed, QStringLiteral("video"));
            const QJsonObject video_limits = limits["video"].toObject()[expected.video_codec].toObject();
            ASSERT_FALSE(video_limits.isEmpty()) << expected.video_codec.toStdString();
            const QString codec = expected.video_codec == QLatin1String("HEVC")            ? QStringLiteral("hevc")
                                  : expected.video_codec.startsWith(QLatin1String("H264")) ? QStringLiteral("h264")
                                                                                           : QStringLiteral("mpeg4");
            EXPECT_EQ(video["codec_name"].toString(), codec);
            EXPECT_EQ(QStringLiteral("%1x%2").arg(video["width"].toInt()).arg(video["height"].toInt()),
                      expected.video_size);
            EXPECT_LE(video["width"].toInt(), video_limits["max_width"].toInt());
            EXPECT_LE(video["height"].toInt(), video_limits["max_height"].toInt());
            EXPECT_LE(frame_rate(video), video_limits["max_fps"].toDouble() + 0.01);
            if (video_limits.contains("max_level_idc")) {
                // HEVC's general_level_idc is 30 times the level (150 for 5.0), H.264's 10 times.
                const int level = codec == QLatin1String("hevc") ? video["level"].toInt() / 3 : video["level"].toInt();
                EXPECT_LE(level, video_limits["max_level_idc"].toInt());
                // The profiles the device decodes: Baseline only, up to Main, or up to High.
                const QString profile = video["profile"].toString();
                const QString most = video_limits["max_profile"].toString();
                const QStringList allowed =
                    codec == QLatin1String("hevc")  ? QStringList{"Main", "Main 10"}
                    : most == QLatin1String("High") ? QStringList{"Baseline", "Constrained Baseline", "Main", "High"}
                    : most == QLatin1String("Main") ? QStringList{"Baseline", "Constrained Baseline", "Main"}
                                                    : QStringList{"Baseline", "Constrained Baseline"};
                EXPECT_TRUE(allowed.contains(profile)) << profile.toStdString();
            }
            EXPECT_LE(expected.video_bitrate.toInt(), video_limits["max_kbps"].toInt());
        }
        const QJsonObject audio = fixtures::stream(probed, QStringLiteral("audio"));
        const QJsonObject audio_limits = limits["audio"].toObject()[expected.audio_codec].toObject();
        ASSERT_FALSE(audio_limits.isEmpty()) << expected.audio_codec.toStdString();
        EXPECT_EQ(audio["sample_rate"].toString(), expected.sample_rate);
        EXPECT_LE(audio["sample_rate"].toString().toInt(), audio_limits["max_sample_rate"].toInt());
        EXPECT_LE(audio["channels"].toInt(), audio_limits["max_channels"].toInt());
        EXPECT_LE(expected.audio_bitrate.toInt(), audio_limits["max_kbps"].toInt());
    }
}

// A new user's profile file may be missing, empty, damaged or replaced by a folder. The
// message says which, with the file's path. Without the file the built-in options still
// convert; a damaged one stops a conversion before anything is written, since whatever
// part of it was read would decide the outputs.
TEST(CliProfiles, BrokenProfileDataIsNamedAndOnlyAMissingFileLeavesTheBuiltInDefaults) {
    const QString source = fixtures::clip(QStringLiteral("defaults_source.mp4"), 1.0, 320, 240, 25);
    ASSERT_FALSE(source.isEmpty());
    struct Case {
        const char* name;
        std::optional<QByteArray> data;  // none: no file at all; "/": a folder
        int message_id;
    };
    const Case cases[] = {
        {"missing", std::nullopt, strings::kProfileDataMissing},
        {"empty", QByteArray(), strings::kProfileDataDamaged},
        {"damaged",
         QByteArray("SQLite format 3\0 this is not a database, only its first words", 62) + QByteArray(4000, '\xff'),
         strings::kProfileDataDamaged},
        {"folder", QByteArray("/"), strings::kProfileDataDamaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString install = fresh_folder(QStringLiteral("install_") + QLatin1String(c.name));
        const QString program = install + QStringLiteral("/clipvane-cli");
        const QString data_file = install + QStringLiteral("/ipodprof.dat");
        ASSERT_TRUE(QFile::copy(kProgram, program));
        ASSERT_TRUE(QFile::copy(kProgram + QStringLiteral("-program"), program + QStringLiteral("-program")));
        if (c.data == QByteArray("/")) {
            ASSERT_TRUE(QDir().mkdir(data_file));
        } else if (c.data) {
            QFile data(data_file);
            ASSERT_TRUE(data.open(QIODevice::WriteOnly));
            data.write(*c.data);
        }
        const CliRun run = run_program(program, {"convert", "--output-dir", install, source});
        EXPECT_TRUE(run.err.contains(clipvane_string(c.message_id) + QLatin1Char('\n') + data_file))
            << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(QStringLiteral("--frame-rate"))) << run.err.toStdString();
        const QString output = install + QStringLiteral("/defaults_source.mp4");
        if (c.message_id == strings::kProfileDataDamaged) {
            EXPECT_EQ(run.exit_code, 2) << run.err.toStdString();
            EXPECT_FALSE(QFile::exists(output));
            continue;
        }
        EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
        const QJsonObject video = fixtures::stream(fixtures::probe(output), QStringLiteral("video"));
        EXPECT_EQ(video["codec_name"].toString(), QStringLiteral("mpeg4"));
        EXPECT_EQ(video["width"].toInt(), 320);
        EXPECT_EQ(video["height"].toInt(), 240);
    }
}

TEST(CliProfiles, ListsDevicesAndProfilesInCatalogueOrder) {
    SilentMessages messages;
    CProfileStore store(messages, kProfileData);
    const CliRun run = run_program(kProgram, {"profiles"});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    QStringList names;
    for (const QString& line : run.out.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QStringLiteral("    ")) && !line.isEmpty()) names << line.trimmed();
    }
    QStringList expected;
    for (const ProfileRecord& record : store.records()) {
        if (expected.isEmpty() || !expected.contains(record.t_name)) expected << record.t_name;
        expected << record.m_name;
    }
    EXPECT_EQ(names, expected);
    const ProfileRecord& first = store.records().front();
    const OptionList sizes = CProfileStore::ParseOptionList(first.v_size);
    EXPECT_TRUE(run.out.contains(QStringLiteral("--size          ") + sizes.choices.join(QStringLiteral(", ")) +
                                 QStringLiteral("  [") + sizes.default_choice + QLatin1Char(']')))
        << run.out.toStdString();
}

}  // namespace
