// The checks of the output options before a Start, and how option texts are read.
#include <cfloat>
#include <climits>
#include <gtest/gtest.h>

#include "decimal_text.h"
#include "output_settings_check.h"
#include "string_table.h"

namespace {

TEST(OptionsValidation, RefusesRatesOutsideTheirRanges) {
    struct Case {
        const char* format;
        const char* video_kbps;
        const char* audio_kbps;
        const char* sample_rate;
        int message_id;  // 0: accepted
        int item_id;
    };
    const Case cases[] = {
        {"Video", "1200", "160", "48000", 0, 0},
        {"Video", "9", "160", "48000", 136, 125},
        {"Video", "10", "160", "48000", 0, 0},
        {"Video", "20000", "160", "48000", 0, 0},
        {"Video", "20001", "160", "48000", 136, 125},
        {"Video", "", "160", "48000", 136, 125},
        {"Video", "1.5", "160", "48000", 136, 125},    // read like strtol: 1
        {"Video", " +768kbps", "160", "48000", 0, 0},  // blanks, sign and trailing text
        {"Music", "9", "160", "48000", 0, 0},
        {"Music", "abc", "160", "48000", 0, 0},
        {"Video", "1200", "3", "48000", 137, 131},
        {"Video", "1200", "4", "48000", 0, 0},
        {"Video", "1200", "640", "48000", 0, 0},
        {"Music", "1200", "641", "48000", 137, 131},
        {"Video", "1200", "160", "7999", 138, 132},
        {"Video", "1200", "160", "8000", 0, 0},
        {"Video", "1200", "160", "640000", 0, 0},
        {"Music", "1200", "160", "640001", 138, 132},
        {"Video", "5", "3", "7999", 136, 125},  // the first failing check decides
        {"Video", "99999999999999999999", "160", "48000", 136, 125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.video_kbps + " " + c.audio_kbps + " " + c.sample_rate);
        OutputSettings settings;
        settings.format = QString::fromLatin1(c.format);
        settings.audio_codec = settings.audio_only() ? QStringLiteral("MP3") : QStringLiteral("AAC");
        settings.video_bitrate = QString::fromLatin1(c.video_kbps);
        settings.audio_bitrate = QString::fromLatin1(c.audio_kbps);
        settings.sample_rate = QString::fromLatin1(c.sample_rate);
        const OutputSettingsCheck check = validate_output_settings(settings);
        EXPECT_EQ(check.ok, c.message_id == 0);
        EXPECT_EQ(check.message_id, c.message_id);
        EXPECT_EQ(check.item_id, c.item_id);
    }
    EXPECT_EQ(clipvane_string(136), QStringLiteral("Invalid video bitrate."));
    EXPECT_EQ(clipvane_string(137), QStringLiteral("Invalid audio bitrate."));
    EXPECT_EQ(clipvane_string(138), QStringLiteral("Invalid audio sample rate."));
}

// The engine knows two channel layouts by their exact names; any other text would be
// dropped without a word, so it is refused, naming the option.
TEST(OptionsValidation, ChannelsAreMonoOrStereo) {
    const struct {
        const char* channels;
        bool ok;
    } cases[] = {{"Mono", true}, {"Stereo", true}, {"Quadro", false}, {"mono", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channels);
        OutputSettings settings;
        settings.channels = QString::fromLatin1(c.channels);
        const OutputSettingsCheck check = validate_output_settings(settings);
        EXPECT_EQ(check.ok, c.ok);
        EXPECT_EQ(check.message_id, c.ok ? 0 : int(strings::kInvalidChannels));
        EXPECT_EQ(check.item_id, c.ok ? 0 : 130);
    }
    EXPECT_TRUE(clipvane_string(strings::kInvalidChannels).contains(QStringLiteral("\"Channel\"")));
}

// MP3 audio goes only into the "Music" format's MP3 files; AAC goes into the MP4 of
// every format ("Music" keeps it as .m4a); MP3 with a video format is refused with the
// text that says which choices fit.
TEST(OptionsValidation, RefusesAFormatAndAudioCodecThatCannotBeWrittenTogether) {
    struct Case {
        const char* format;
        const char* audio_codec;
        int message_id;  // 0: accepted
    };
    const Case cases[] = {
        {"Video", "AAC", 0},
        {"Video", "MP3", strings::kMp3NeedsMusicFormat},
        {"PSP", "AAC", 0},
        {"PSP", "MP3", strings::kMp3NeedsMusicFormat},
        {"Music", "MP3", 0},
        {"Music", "AAC", 0},
        // Words the builder does not know leave the codec to the container.
        {"Video", "Vorbis", 0},
        {"Music", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.audio_codec);
        OutputSettings settings;
        settings.format = QString::fromLatin1(c.format);
        settings.audio_codec = QString::fromLatin1(c.audio_codec);
        // Checked before the values, so it is the first thing the user is told.
        settings.audio_bitrate = QStringLiteral("3");
        const OutputSettingsCheck check = validate_output_settings(settings);
        EXPECT_EQ(check.message_id, c.message_id != 0 ? c.message_id : int{strings::kInvalidAudioBitrate});
        EXPECT_EQ(check.item_id, c.message_id != 0 ? 129 : 131);
        EXPECT_FALSE(check.ok);
    }
    EXPECT_EQ(clipvane_string(strings::kMp3NeedsMusicFormat),
              QStringLiteral("MP3 audio can only be written with the \"Music\" format; choose AAC for video outputs."));
}

TEST(OptionsValidation, BringsTheFrameSizeIntoRangeWithEvenNumbers) {
    struct Case {
        const char* size;
        const char* normalised;
    };
    const Case cases[] = {
        {"320x240", "320x240"},
        {"1921x1081", "1920x1080"},
        {"81x61", "80x60"},
        {"0x0", "80x60"},
        {"321x239", "320x238"},
        {"480", "80x480"},
        {"", "80x60"},
        {"-640x-480", "80x60"},
        {"640X480", "80x640"},
        {"720 x 576p", "720x576"},
        {"1919x1079", "1918x1078"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        OutputSettings settings;
        settings.video_size = QString::fromLatin1(c.size);
        const OutputSettingsCheck check = validate_output_settings(settings);
        ASSERT_TRUE(check.ok);
        EXPECT_EQ(check.settings.video_size, QLatin1String(c.normalised));
    }
    OutputSettings music;
    music.format = QStringLiteral("Music");
    music.audio_codec = QStringLiteral("MP3");
    music.video_size = QStringLiteral("1x1");
    EXPECT_EQ(validate_output_settings(music).settings.video_size, QStringLiteral("1x1"));
}

TEST(DecimalText, ReadsLikeTheCLibraryWithoutItsLocale) {
    EXPECT_EQ(read_long(QStringLiteral("  -12abc")), -12);
    EXPECT_EQ(read_long(QStringLiteral("x12")), 0);
    EXPECT_EQ(read_long(QStringLiteral("99999999999999999999")), LONG_MAX);
    EXPECT_EQ(read_long(QStringLiteral("-99999999999999999999")), LONG_MIN);
    EXPECT_DOUBLE_EQ(read_decimal(QStringLiteral("29.97 fps")), 29.97);
    EXPECT_DOUBLE_EQ(read_decimal(QStringLiteral(" -1.5")), -1.5);
    EXPECT_DOUBLE_EQ(read_decimal(QStringLiteral("1,5")), 1.0);
    EXPECT_DOUBLE_EQ(read_decimal(QStringLiteral("--1")), 0.0);
    EXPECT_DOUBLE_EQ(read_decimal(QStringLiteral("nan")), 0.0);
    EXPECT_DOUBLE_EQ(read_decimal(QStringLiteral("1e999")), DBL_MAX);
    EXPECT_DOUBLE_EQ(read_decimal(QStringLiteral("1e-999")), 0.0);
    EXPECT_EQ(truncate_to_long(read_decimal(QStringLiteral("1e999")) * 1000.0), LONG_MAX);
}

}  // namespace
