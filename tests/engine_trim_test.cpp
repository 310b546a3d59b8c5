// Trimmed inputs keep exactly their kept part in encoded outputs: no pictures or
// samples from before the trim start (the seek lands earlier), none past the end (the
// packets read overrun it), so the next joined input and its chapter start on time.
// Checked by decoding the outputs with the ffmpeg tool, as a player would.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine.h"
#include "media_fixtures.h"

namespace {

// The outputs' frame: the front end's 29.97 fps, from 25 fps sources, so that pictures
// are repeated and the output's frames fall elsewhere than the source's.
constexpr double kFrame_s = 1001.0 / 30000;

enum class Target { Video, MusicM4a, MusicMp3 };

// The fixtures are made when a case runs, not when the cases are listed.
using Source = const QString& (*)();

struct Input {
    Source source;
    const char* start = "0.000";
    const char* end = nullptr;
    int system_decoders = 0;  // decoded through the "directshow" path, which the front end runs without sync
};

// A clip whose sound is silent except from `loud_from` to `loud_until` seconds, where a
// loud tone plays; sample-exact, so a kept lead-in or overrun shows as silence.
QString tone_burst(const QString& name, double seconds, double loud_from, double loud_until) {
    // Commas inside a filter's argument are escaped for the filter graph parser.
    const QString expr = QString("if(gte(t\\,%1)*lt(t\\,%2)\\,0.5*sin(2*PI*440*t)\\,0)").arg(loud_from).arg(loud_until);
    return fixtures::make(name, {"-f", "lavfi", "-i", QString("aevalsrc=%1:s=44100:d=%2").arg(expr).arg(seconds)});
}

const QString& clip_1s() {
    static const QString path = fixtures::clip("trim_one.mp4", 1, 160, 120, 25);
    return path;
}
const QString& clip_2s() {
    static const QString path = fixtures::clip("trim_two.mp4", 2, 160, 120, 25);
    return path;
}
const QString& clip_3s() {
    static const QString path = fixtures::clip("trim_three.mp4", 3, 160, 120, 25);
    return path;
}

const QString& flac_burst() {
    // Loud from 1.0 s to 2.0 s; neither is on a FLAC block boundary (4608 samples).
    static const QString path = tone_burst("trim_burst.flac", 3, 1.0, 2.0);
    return path;
}

int convert(const std::vector<Input>& inputs, Target target, const QString& output) {
    engine_probe_close();
    const bool music = target != Target::Video;
    bool scripted = false;
    for (size_t i = 0; i < inputs.size(); ++i) {
        const QString& path = inputs[i].source();
        if (!engine_add_input(path.toUtf8().constData(), inputs[i].start, inputs[i].end, inputs[i].system_decoders))
            return -1;
        scripted = scripted || inputs[i].system_decoders;
        const std::string n = std::to_string(i);
        if (music) {
            engine_add_stream_map((n + (path.endsWith(".flac") ? ".0:0" : ".1:0")).c_str());
        } else {
            engine_add_stream_map((n + ".0:0").c_str());
            engine_add_stream_map((n + ".1:1").c_str());
        }
    }
    if (music) {
        engine_set_output_format(target == Target::MusicMp3 ? "mp3" : "ipod");
        engine_set_disabled_streams(1, 0, 1);
    } else {
        engine_set_output_format("mp4");
        engine_set_disabled_streams(0, 0, 1);
        engine_set_bitrate("b", "300000");
        engine_set_frame_rate("29.97");
        engine_set_frame_size("160x120");
        engine_set_video_codec("libx264");
        if (!scripted) engine_set_video_sync(1);
        engine_set_output_format("ipod");
    }
    engine_set_audio_codec(target == Target::MusicMp3 ? "libmp3lame" : "aac");
    engine_set_bitrate("ab", "128000");
    engine_set_audio_rate(music ? "44100" : "48000");
    engine_set_audio_channels("2");
    if (!scripted) engine_set_audio_sync(100);
    QFile::remove(output);
    if (!engine_open_output(output.toUtf8().constData())) return -1;
    RunContext context;
    return engine_run(&context);
}

// The output's sound as a player gives it (encoder delay and padding removed), mono.
std::vector<int16_t> decoded_sound(const QString& path, int rate) {
    QProcess p;
    p.start("ffmpeg",
            {"-v", "error", "-i", path, "-map", "0:a:0", "-ac", "1", "-ar", QString::number(rate), "-f", "s16le", "-"});
    p.waitForFinished(120000);
    const QByteArray bytes = p.readAllStandardOutput();
    std::vector<int16_t> samples(static_cast<size_t>(bytes.size()) / 2);
    std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
    return samples;
}

double rms_db(const std::vector<int16_t>& samples, size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from; i < from + count && i < samples.size(); ++i) sum += double(samples[i]) * samples[i];
    const double rms = std::sqrt(sum / std::max<size_t>(count, 1)) / 32768.0;
    return 20 * std::log10(std::max(rms, 1e-9));
}

std::vector<double> chapter_starts(const QString& path) {
    QString text;
    EXPECT_EQ(fixtures::run("ffprobe", {"-v", "error", "-show_chapters", "-of", "json", path}, &text), 0);
    std::vector<double> starts;
    for (const auto& item : QJsonDocument::fromJson(text.toUtf8()).object()["chapters"].toArray())
        starts.push_back(item.toObject()["start_time"].toString().toDouble());
    return starts;
}

struct Case {
    const char* name;
    std::vector<Input> inputs;
    Target target;
    double kept_s;                 // the output's length: the kept parts end to end
    std::vector<double> chapters;  // where each input starts in the output (joins only)
    bool loud_throughout = false;  // the kept part is exactly the fixture's loud part
};

class EngineTrim : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        engine_reset();
        engine_set_cpu_usage(100);
    }
    void TearDown() override { engine_reset(); }
};

const std::vector<Case>& cases() {
    static const std::vector<Case> table = {
        {"JoinWithTrimmedMiddle",
         {{clip_2s}, {clip_3s, "1.000", "2.000"}, {clip_1s}},
         Target::Video,
         4.0,
         {0.0, 2.0, 3.0}},
        {"SingleTrimmedVideo", {{clip_3s, "1.000", "2.000"}}, Target::Video, 1.0, {}},
        // A start and an end that fall inside the source's audio blocks and pictures.
        {"TrimBetweenFramesAndBlocks", {{clip_3s, "0.530", "2.170"}}, Target::Video, 1.64, {}},
        {"MusicAacFromTrimmedFlac", {{flac_burst, "1.000", "2.000"}}, Target::MusicM4a, 1.0, {}, true},
        {"MusicMp3FromTrimmedFlac", {{flac_burst, "1.000", "2.000"}}, Target::MusicMp3, 1.0, {}, true},
        // The system decoders' path, run without sync as the front end runs it.
        {"MusicAacThroughSystemDecoders", {{flac_burst, "1.000", "2.000", 1}}, Target::MusicM4a, 1.0, {}, true},
    };
    return table;
}

TEST_P(EngineTrim, OutputHoldsExactlyTheKeptParts) {
    const Case& c = cases()[static_cast<size_t>(GetParam())];
    const QString output = fixtures::work_dir() + "/trim_" + c.name +
                           (c.target == Target::MusicMp3   ? ".mp3"
                            : c.target == Target::MusicM4a ? ".m4a"
                                                           : ".mp4");
    ASSERT_EQ(convert(c.inputs, c.target, output), 0) << engine_last_error();

    const int rate = c.target == Target::Video ? 48000 : 44100;
    const std::vector<int16_t> sound = decoded_sound(output, rate);
    // The MP4 files say where their sound ends (the edit list), which the ffmpeg tool of
    // this release does not apply at the end; the MP3 decoder applies the encoder's
    // delay and padding from the LAME header.
    const double sound_s = c.target == Target::MusicMp3
                               ? double(sound.size()) / rate
                               : fixtures::stream(fixtures::probe(output), "audio")["duration"].toString().toDouble();
    // Within one AAC frame for music; for video outputs the sound ends with the pictures.
    const double sound_tolerance = c.target == Target::Video ? kFrame_s : 1024.0 / rate;
    EXPECT_NEAR(sound_s, c.kept_s, sound_tolerance);

    if (c.target == Target::Video) {
        EXPECT_NEAR(fixtures::count_video_frames(output) * kFrame_s, c.kept_s, kFrame_s + 1e-6);
        const std::vector<double> starts = chapter_starts(output);
        ASSERT_EQ(starts.size(), c.chapters.size());
        for (size_t i = 0; i < starts.size(); ++i) EXPECT_NEAR(starts[i], c.chapters[i], kFrame_s) << "chapter " << i;
    }
    if (c.loud_throughout) {
        // The fixture is silent before the trim start and after the end: a kept lead-in
        // or overrun would be silence at the output's start or end.
        const size_t ten_ms = static_cast<size_t>(rate / 100);
        const auto end = static_cast<size_t>(sound_s * rate);
        ASSERT_GT(sound.size(), 4 * ten_ms);
        ASSERT_LE(end, sound.size());
        EXPECT_GT(rms_db(sound, 0, ten_ms), -20.0) << "lead-in kept";
        EXPECT_GT(rms_db(sound, end - 2 * ten_ms, ten_ms), -20.0) << "silence before the end: the sound overran";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EngineTrim, ::testing::Range(0, static_cast<int>(cases().size())),
                         [](const auto& info) { return std::string(cases()[static_cast<size_t>(info.param)].name); });

}  // namespace
