// The engine's probe context, frame grab and language-name tables, against small
// generated clips and the ffmpeg tool's own rendering of the same pictures.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine.h"
#include "media_fixtures.h"
#include "probe_estimate.h"

namespace {

std::string u8(const QString& s) { return s.toStdString(); }

QString sine(double seconds, int rate = 44100) {
    return QString("sine=frequency=440:sample_rate=%1:duration=%2").arg(rate).arg(seconds);
}

// A 3-second 160x120 clip at 25 fps with a key frame every second.
const QString& keyed_clip() {
    static const QString path = fixtures::clip("keyed.mp4", 3, 160, 120, 25, 2, {"-g", "25"});
    return path;
}

const QString& audio_only() {
    static const QString path = fixtures::make("tone.mp2", {"-f", "lavfi", "-i", sine(1), "-c:a", "mp2"});
    return path;
}

// ---- Opening ----------------------------------------------------------------

TEST(EngineProbeOpen, SamePathAndFlagKeepTheOpenFileOtherFlagReopens) {
    const QString copy = fixtures::work_dir() + "/reopen.mp4";
    ASSERT_TRUE(QFile::copy(keyed_clip(), copy));
    ASSERT_EQ(engine_probe_open(u8(copy).c_str(), 0), 1);

    // With the file gone only a probe that is not read again can still answer.
    ASSERT_TRUE(QFile::remove(copy));
    EXPECT_EQ(engine_probe_open(u8(copy).c_str(), 0), 1);
    MediaInfo info{};
    EXPECT_EQ(engine_probe_info(&info), 1);
    EXPECT_EQ(info.stream_count, 2);

    EXPECT_EQ(engine_probe_open(u8(copy).c_str(), 1), 0);
    // Through the system decoders their own reason is kept.
    EXPECT_EQ(std::string(engine_last_error()),
              "Import: unable to open \"" + u8(copy) + "\" (path invalid?)\n");
    EXPECT_EQ(engine_probe_info(&info), 0) << "a failed open leaves no probe";

    ASSERT_EQ(engine_probe_open(u8(keyed_clip()).c_str(), 0), 1);
    EXPECT_EQ(engine_probe_open(u8(keyed_clip()).c_str(), 1), 1) << "reopened with the other flag";
    engine_probe_close();
}

TEST(EngineProbeOpen, FailuresLeaveNothingOpen) {
    const std::string missing = u8(fixtures::work_dir() + "/missing.mp4");
    ASSERT_EQ(engine_probe_open(u8(keyed_clip()).c_str(), 0), 1);
    EXPECT_EQ(engine_probe_open(missing.c_str(), 0), 0);
    EXPECT_STREQ(engine_last_error(), "Error while opening file\n");

    MediaInfo info{};
    PreviewImage picture{};
    int64_t position = -7;
    EXPECT_EQ(engine_probe_info(&info), 0);
    EXPECT_EQ(engine_probe_info_estimate(&info), 0);
    EXPECT_EQ(engine_grab_frame("0", &picture, &position), 0);
    EXPECT_EQ(position, -7);
}

// Any path the system accepts opens; a longer one is refused as too long, never cut to
// another file's name.
TEST(EngineProbeOpen, PathLengthLimit) {
    // Two folders of 150 bytes and a name of 100 bytes of two-byte characters.
    const QString dir = fixtures::work_dir() + "/" + QString(150, 'd') + "/" + QString(150, 'e');
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString deep = dir + "/" + QString(48, QChar(0x00e9)) + ".mp4";
    ASSERT_GT(u8(deep).size(), 400u);
    ASSERT_TRUE(QFile::copy(keyed_clip(), deep));
    EXPECT_EQ(engine_probe_open(u8(deep).c_str(), 0), 1) << engine_last_error();

    const std::string too_long = u8(dir) + "/" + std::string(4096, 'f');
    EXPECT_EQ(engine_probe_open(too_long.c_str(), 0), 0);
    EXPECT_NE(std::string(engine_last_error()).find("path is too long"), std::string::npos) << engine_last_error();
    engine_probe_close();
}

// ---- Information ------------------------------------------------------------

TEST(EngineProbeInfo, DescribesContainerAndStreams) {
    const QString long_title(300, QChar(0xE9)); // 600 bytes of two-byte characters
    const QString path = fixtures::clip("info.mp4", 2, 160, 120, 25, 2,
                                        {"-metadata:s:a:0", "language=fre", "-metadata", "title=" + long_title,
                                         "-metadata", "artist=Ann Example"});
    ASSERT_EQ(engine_probe_open(u8(path).c_str(), 0), 1);
    MediaInfo info{};
    ASSERT_EQ(engine_probe_info(&info), 1);

    EXPECT_NEAR(static_cast<double>(info.duration), 2e6, 1e5);
    EXPECT_EQ(info.file_size, QFileInfo(path).size());
    EXPECT_GT(info.bit_rate, 0);
    // Cut to the field at a character boundary: 255 whole characters.
    EXPECT_EQ(std::strlen(info.title), 510u);
    EXPECT_EQ(QString::fromUtf8(info.title), long_title.left(255));
    EXPECT_STREQ(info.author, "Ann Example");

    ASSERT_EQ(info.stream_count, 2);
    const MediaStreamInfo& video = info.streams[0];
    EXPECT_EQ(video.media_type, kMediaVideo);
    EXPECT_STREQ(video.codec_name, "h264");
    EXPECT_EQ(video.width, 160);
    EXPECT_EQ(video.height, 120);
    EXPECT_STREQ(video.time_base, "1/50"); // H.264 counts two ticks per frame
    EXPECT_STREQ(video.frame_rate, "25.000 fps");

    const MediaStreamInfo& audio = info.streams[1];
    EXPECT_EQ(audio.media_type, kMediaAudio);
    EXPECT_STREQ(audio.codec_name, "aac");
    EXPECT_EQ(audio.sample_rate, 48000);
    EXPECT_EQ(audio.channels, 2);
    EXPECT_EQ(audio.frame_size, 1024);
    EXPECT_STREQ(audio.language, "fre");
    EXPECT_STREQ(audio.time_base, "");
    EXPECT_STREQ(audio.frame_rate, "");
    engine_probe_close();
}

TEST(EngineProbeInfo, CodecNamesRatesAndFrameRateTexts) {
    const struct {
        const char* file;
        QStringList args;
        const char* codec;
        int bit_rate; // 0: not checked
        const char* frame_rate;
    } cases[] = {
        {"layer2.mp2", {"-f", "lavfi", "-i", sine(1), "-c:a", "mp2", "-b:a", "128k"}, "mp2", 128000, ""},
        {"layer3.mp3", {"-f", "lavfi", "-i", sine(1), "-c:a", "libmp3lame", "-b:a", "64k"}, "mp3", 64000, ""},
        {"pcm16.wav", {"-f", "lavfi", "-i", sine(1), "-ac", "2", "-c:a", "pcm_s16le"}, "pcm_s16le", 1411200, ""},
        {"pcm16.mka", {"-f", "lavfi", "-i", sine(1), "-ac", "2", "-c:a", "pcm_s16le"}, "pcm_s16le", 1411200, ""},
        {"mulaw.wav", {"-f", "lavfi", "-i", sine(1, 8000), "-c:a", "pcm_mulaw"}, "pcm_mulaw", 64000, ""},
        {"ntsc.avi",
         {"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=30000/1001:duration=1", "-c:v", "mpeg4"},
         "mpeg4", 0, "29.970 fps"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = fixtures::make(c.file, c.args);
        ASSERT_EQ(engine_probe_open(u8(path).c_str(), 0), 1) << engine_last_error();
        MediaInfo info{};
        ASSERT_EQ(engine_probe_info(&info), 1);
        ASSERT_EQ(info.stream_count, 1);
        EXPECT_STREQ(info.streams[0].codec_name, c.codec);
        if (c.bit_rate) {
            EXPECT_EQ(info.streams[0].bit_rate, c.bit_rate);
        }
        EXPECT_STREQ(info.streams[0].frame_rate, c.frame_rate);
    }
    engine_probe_close();
}

TEST(EngineProbeInfo, FilesWithMoreStreamsThanTheRecordHolds) {
    QStringList args{"-f", "lavfi", "-i", sine(0.1)};
    for (int i = 0; i < kMediaInfoMaxStreams + 1; ++i) args << "-map" << "0:a";
    args << "-c:a" << "pcm_s16le";
    const QString path = fixtures::make("many.mka", args);
    ASSERT_EQ(engine_probe_open(u8(path).c_str(), 0), 1);

    struct {
        MediaInfo info;
        unsigned char after[sizeof(MediaStreamInfo)];
    } guarded{};
    std::memset(guarded.after, 0xAB, sizeof guarded.after);
    ASSERT_EQ(engine_probe_info(&guarded.info), 1);
    EXPECT_EQ(guarded.info.stream_count, kMediaInfoMaxStreams);
    for (unsigned char byte : guarded.after) ASSERT_EQ(byte, 0xAB) << "written past the record";
    engine_probe_close();
}

TEST(EngineProbeEstimate, UnknownDurationFromSizeAndStreamRates) {
    struct Stream {
        int type;
        int bit_rate;
    };
    const struct {
        const char* name;
        int64_t file_size;
        int64_t duration;
        std::vector<Stream> streams;
        int64_t expected_duration;
        int expected_bit_rate;
    } cases[] = {
        {"estimated", 1000000, -1, {{kMediaVideo, 96000}, {kMediaAudio, 32000}}, 62000000, 128000},
        {"known duration kept", 1000000, 5000000, {{kMediaVideo, 96000}, {kMediaAudio, 32000}}, 5000000, 7},
        {"negative data rate left out", 1000000, -1, {{kMediaData, -5}, {kMediaAudio, 128000}}, 62000000, 128000},
        {"negative video rate: sum unknown", 1000000, -1, {{kMediaVideo, -1}, {kMediaAudio, 32000}}, -1, 7},
        {"no file size", 0, -1, {{kMediaAudio, 128000}}, -1, 7},
        {"no rates", 1000000, -1, {{kMediaVideo, 0}}, -1, 7},
        {"under one byte per second", 1000000, -1, {{kMediaAudio, 7}}, -1, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MediaInfo info{};
        info.file_size = c.file_size;
        info.duration = c.duration;
        info.bit_rate = 7;
        info.stream_count = static_cast<int>(c.streams.size());
        for (size_t i = 0; i < c.streams.size(); ++i) {
            info.streams[i].media_type = c.streams[i].type;
            info.streams[i].bit_rate = c.streams[i].bit_rate;
        }
        engine::estimate_unknown_duration(&info);
        EXPECT_EQ(info.duration, c.expected_duration);
        EXPECT_EQ(info.bit_rate, c.expected_bit_rate);
    }
}

// ---- Frame grab -------------------------------------------------------------

// What the ffmpeg tool shows at a time, scaled bicubically to width x height RGB24.
std::vector<unsigned char> reference_picture(const QString& path, const char* time, int width, int height) {
    const QString out = fixtures::make(QString("ref-%1.rgb").arg(time),
                                       {"-ss", time, "-i", path, "-frames:v", "1", "-vf",
                                        QString("scale=%1:%2:flags=bicubic").arg(width).arg(height), "-pix_fmt",
                                        "rgb24", "-f", "rawvideo"});
    QFile file(out);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

double mean_difference(const unsigned char* a, const unsigned char* b, size_t n) {
    double sum = 0;
    for (size_t i = 0; i < n; ++i) sum += std::abs(a[i] - b[i]);
    return n ? sum / n : 0;
}

TEST(EngineGrabFrame, WritesTheKeyFrameAtOrBeforeTheTime) {
    // An odd width makes the scaler's padded rows differ from the packed picture.
    constexpr int kWidth = 90, kHeight = 66;
    constexpr size_t kBytes = kWidth * kHeight * 3;
    const std::vector<unsigned char> reference = reference_picture(keyed_clip(), "1", kWidth, kHeight);
    ASSERT_EQ(reference.size(), kBytes);
    ASSERT_EQ(engine_probe_open(u8(keyed_clip()).c_str(), 0), 1);

    for (const char* time : {"1.500", "00:00:01.500"}) {
        SCOPED_TRACE(time);
        std::vector<unsigned char> buffer(kBytes + 64, 0xCD);
        PreviewImage picture{buffer.data(), kWidth, kHeight};
        int64_t position = -7;
        ASSERT_EQ(engine_grab_frame(time, &picture, &position), 1) << engine_last_error();
        EXPECT_EQ(position, 1500000);
        EXPECT_LT(mean_difference(buffer.data(), reference.data(), kBytes), 3.0);
        for (size_t i = kBytes; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], 0xCD) << "written past the picture";
    }
    engine_probe_close();
}

TEST(EngineGrabFrame, Results) {
    const struct {
        const char* name;
        QString path;
        const char* time;
        int expected;
        int64_t expected_position; // -7: not stored
        const char* error;         // null: not checked
    } cases[] = {
        // Three frames all still inside the decoder's reordering delay when the file ends.
        {"very short clip", fixtures::make("three.mp4", {"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25",
                                                         "-frames:v", "3", "-c:v", "libx264"}),
         "0", 1, 0, nullptr},
        // Seeking in a transport stream lands on whatever picture is there, here a P-frame.
        {"seek lands on a non-key picture",
         fixtures::make("longgop.ts", {"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=3", "-c:v",
                                       "mpeg4", "-g", "250"}),
         "1.5", 4, 1500000, nullptr},
        {"audio only", audio_only(), "0", 0, -7, "Didn't find a video stream\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(engine_probe_open(u8(c.path).c_str(), 0), 1) << engine_last_error();
        std::vector<unsigned char> buffer(120 * 90 * 3);
        PreviewImage picture{buffer.data(), 120, 90};
        int64_t position = -7;
        // Whether there is a decoder is known before any picture is decoded.
        EXPECT_EQ(engine_probe_video_decoder(), c.expected == 0 ? 0 : 1);
        if (c.error) {
            EXPECT_STREQ(engine_last_error(), c.error);
        }
        EXPECT_EQ(engine_grab_frame(c.time, &picture, &position), c.expected);
        if (c.error) {
            EXPECT_STREQ(engine_last_error(), c.error);
        }
        EXPECT_EQ(position, c.expected_position);
    }
    engine_probe_close();
}

// A 12-second 160x120 H.264 clip at 25 fps whose pictures show their time: each
// second is one grey, 18 luma steps above the second before (0 s black). Key frames
// every 3 seconds, with B-frames between, so a grab both decodes on and seeks back.
const QString& seconds_clip() {
    static const QString path = fixtures::make(
        "seconds.mp4", {"-f", "lavfi", "-i",
                        "nullsrc=size=160x120:rate=25:duration=12,format=yuv420p,"
                        "geq=lum='16+18*floor(T)':cb=128:cr=128",
                        "-c:v", "libx264", "-g", "75", "-keyint_min", "75", "-sc_threshold", "0", "-bf", "3"});
    return path;
}

// The second a picture of seconds_clip() shows, from its mean grey.
int second_shown(const std::vector<unsigned char>& rgb) {
    double sum = 0;
    for (unsigned char value : rgb) sum += value;
    const double grey = rgb.empty() ? 0 : sum / static_cast<double>(rgb.size());
    return static_cast<int>(grey / (18.0 * 255.0 / 219.0) + 0.5);
}

TEST(EngineGrabFrameAt, ShowsThePictureOnScreenAtTheTime) {
    ASSERT_FALSE(seconds_clip().isEmpty());
    ASSERT_EQ(engine_probe_open(u8(seconds_clip()).c_str(), 0), 1) << engine_last_error();
    std::vector<unsigned char> buffer(160 * 120 * 3);
    PreviewImage picture{buffer.data(), 160, 120};
    int64_t position = -7;
    // The key frame's grab shows the key frame: 5 s asked, 3 s shown.
    ASSERT_EQ(engine_grab_frame("5.000", &picture, &position), 1);
    EXPECT_EQ(second_shown(buffer), 3);

    const struct {
        const char* time;
        int second;
    } steps[] = {
        // ">" from the start, then "<" back over a key frame (3 s)
        {"0", 0},
        {"1.000", 1},
        {"2.000", 2},
        {"3.000", 3},
        {"4.000", 4},
        {"5.000", 5},
        {"4.000", 4},
        {"3.000", 3},
        {"2.000", 2},
        // typed times, jumps both ways
        {"10.000", 10},
        {"8.000", 8},
        {"9.000", 9},
        {"11.000", 11},
        {"6.000", 6},
        // 4.99 s is still the picture shown from 4.96 s; past the end, the last picture
        {"4.990", 4},
        {"5.000", 5},
        {"30.000", 11},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.time);
        std::fill(buffer.begin(), buffer.end(), 0xFF);
        position = -7;
        ASSERT_EQ(engine_grab_frame_at(step.time, &picture, &position), 1) << engine_last_error();
        EXPECT_EQ(second_shown(buffer), step.second);
        // The time asked for, which Set Start takes: the picture shown is the one there.
        EXPECT_EQ(position, std::llround(QString::fromLatin1(step.time).toDouble() * 1000000));
    }
    engine_probe_close();
}

TEST(EngineGrabFrameAt, ResultsAsTheKeyFrameGrab) {
    const struct {
        const char* name;
        QString path;
        int expected;
    } cases[] = {
        {"very short clip",
         fixtures::make("three_at.mp4",
                        {"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25", "-frames:v", "3", "-c:v", "libx264"}),
         1},
        {"seek lands on a non-key picture",
         fixtures::make("longgop_at.ts", {"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=3", "-c:v",
                                          "mpeg4", "-g", "250"}),
         4},
        {"audio only", audio_only(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(engine_probe_open(u8(c.path).c_str(), 0), 1) << engine_last_error();
        std::vector<unsigned char> buffer(120 * 90 * 3);
        PreviewImage picture{buffer.data(), 120, 90};
        EXPECT_EQ(engine_grab_frame_at(c.expected == 4 ? "1.5" : "0", &picture, nullptr), c.expected);
    }
    engine_probe_close();
}

// ---- Language names ----------------------------------------------------------

TEST(EngineLanguageNames, LookUpCaseInsensitivelyAndExactly) {
    const struct {
        const wchar_t* (*lookup)(const char*);
        const char* code;
        const wchar_t* name;
    } cases[] = {
        {engine_language_name, "fre", L"French"},
        {engine_language_name, "FRE", L"French"},
        {engine_language_name, "fra", L"French"},  // terminology code, as MP4 files carry it
        {engine_language_name, "gre", L"Greek, Modern (1453-)"},
        {engine_language_name, "nob", L"Bokm\u00e5l, Norwegian"},
        {engine_language_name, "zxx", L"No linguistic content"},
        {engine_language_name, "aar", L"Afar"},
        {engine_language_name, "zza", L"Zaza"},
        {engine_language_name, "qaa", L""},
        {engine_language_name, "fr", L""},
        {engine_language_name, "fren", L""},
        {engine_language_name, "", L""},
        {engine_language_name, nullptr, L""},
        {engine_language_name2, "EN", L"English"},
        {engine_language_name2, "en", L"English"},
        {engine_language_name2, "SG", L"Sangro"},
        {engine_language_name2, "iw", L"Hebrew"},
        {engine_language_name2, "ZU", L"Zulu"},
        {engine_language_name2, "eng", L""},
        {engine_language_name2, "xx", L""},
        {engine_language_name2, nullptr, L""},
    };
    for (const auto& c : cases) {
        const wchar_t* name = c.lookup(c.code);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(std::wstring(name), std::wstring(c.name)) << (c.code ? c.code : "(null)");
    }
}

} // namespace
