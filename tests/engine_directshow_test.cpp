// The "directshow" input format: sources decoded by the system's media framework
// (GStreamer) and read back by frame and sample numbers, and the engine's probe on it.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <climits>
#include <map>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "engine.h"
#include "directshow_fixtures.h"
#include "engine_state.h"
#include "media_fixtures.h"

namespace {

struct InputCloser {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
using InputPtr = std::unique_ptr<AVFormatContext, InputCloser>;

// Opens a file through the format as the engine does; null when it is refused.
InputPtr open_forced(const QString& path, const char* options = nullptr) {
    AVDictionary* dict = nullptr;
    if (options) av_dict_parse_string(&dict, options, "=", ",", 0);
    AVFormatContext* ic = nullptr;
    const int opened = avformat_open_input(&ic, path.toUtf8().constData(), engine::directshow_format(), &dict);
    av_dict_free(&dict);
    if (opened < 0) return {};
    InputPtr input(ic);
    if (avformat_find_stream_info(ic, nullptr) < 0) return {};
    return input;
}

struct StreamData {
    std::vector<int64_t> pts;
    QByteArray bytes;
    int64_t units = 0;  // frames or samples
};

std::vector<StreamData> read_packets(AVFormatContext* ic, int max_packets = INT_MAX) {
    std::vector<StreamData> streams(ic->nb_streams);
    AVPacket* packet = av_packet_alloc();
    for (int n = 0; n < max_packets && av_read_frame(ic, packet) >= 0; ++n) {
        StreamData& s = streams[static_cast<size_t>(packet->stream_index)];
        s.pts.push_back(packet->pts);
        s.bytes.append(reinterpret_cast<const char*>(packet->data), packet->size);
        s.units += packet->duration;
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    return streams;
}

// The first packet of a stream from here on.
QByteArray next_packet_of(AVFormatContext* ic, int stream, int64_t* pts) {
    AVPacket* packet = av_packet_alloc();
    QByteArray data;
    *pts = -1;
    while (av_read_frame(ic, packet) >= 0) {
        const bool wanted = packet->stream_index == stream;
        if (wanted) {
            *pts = packet->pts;
            data = QByteArray(reinterpret_cast<const char*>(packet->data), packet->size);
        }
        av_packet_unref(packet);
        if (wanted) break;
    }
    av_packet_free(&packet);
    return data;
}

// What the ffmpeg tool decodes from a source: raw I420 pictures and 16-bit sound.
struct Decoded {
    QByteArray pictures;
    QByteArray sound;
};
const Decoded& decoded_by_ffmpeg(const QString& path, bool has_video = true) {
    static std::map<QString, Decoded> cache;
    if (const auto found = cache.find(path); found != cache.end()) return found->second;
    const QString pictures = fixtures::work_dir() + QStringLiteral("/reference.yuv");
    const QString sound = fixtures::work_dir() + QStringLiteral("/reference.pcm");
    QStringList args{"-v", "error", "-y", "-i", path};
    if (has_video)
        args << "-map"
             << "0:v"
             << "-f"
             << "rawvideo"
             << "-pix_fmt"
             << "yuv420p" << pictures;
    args << "-map"
         << "0:a"
         << "-f"
         << "s16le" << sound;
    QString text;
    EXPECT_EQ(fixtures::run(QStringLiteral("ffmpeg"), args, &text), 0) << text.toStdString();
    const auto contents = [](const QString& file_path) {
        QFile file(file_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    Decoded& decoded = cache[path];
    if (has_video) decoded.pictures = contents(pictures);
    decoded.sound = contents(sound);
    return decoded;
}

// 2 s of pictures with a width whose chroma rows GStreamer pads, and 16-bit sound,
// so both can be compared byte for byte with the ffmpeg tool's decoding.
QString ordinary_clip() {
    static const QString path = fixtures::clip(QStringLiteral("ds_ordinary.mkv"), 2.0, 170, 96, 25, 2,
                                               {"-c:v", "mpeg4", "-q:v", "4", "-c:a", "pcm_s16le"});
    return path;
}

// 1.5 s of sound at 44.1 kHz: Vorbis decodes to float, FLAC to 16-bit integers (and
// seeks to the exact sample).
QString sound_only_clip(const char* extension) {
    return fixtures::make(QStringLiteral("ds_sound.") + QLatin1String(extension),
                          {"-f", "lavfi", "-i", "sine=frequency=330:sample_rate=44100:duration=1.5"});
}
QString vorbis_clip() {
    static const QString path = sound_only_clip("ogg");
    return path;
}
QString flac_clip() {
    static const QString path = sound_only_clip("flac");
    return path;
}

QString text_file() {
    const QString path = fixtures::work_dir() + QStringLiteral("/ds_text.mkv");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write("Not a video at all.\n");
    return path;
}

TEST(DirectShowFormat, DeliversEveryPictureAtTheSourceRateAndEverySample) {
    struct Case {
        const char* name;
        QString path;
        int frames;
        double fps;
        int width;
        int sample_rate;
        int channels;
        int64_t samples;
    };
    const Case cases[] = {
        {"25 fps, 48 kHz", ordinary_clip(), 50, 25.0, 170, 48000, 2, 96000},
        {"29.97 fps, 44.1 kHz",
         fixtures::clip(QStringLiteral("ds_ntsc.mkv"), 2.0, 160, 120, 29.97, 1,
                        {"-ar", "44100", "-c:v", "mpeg4", "-q:v", "4", "-c:a", "pcm_s16le"}),
         60, 29.97, 160, 44100, 1, 88200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const InputPtr input = open_forced(c.path);
        ASSERT_TRUE(input) << engine_last_error();
        ASSERT_EQ(input->nb_streams, 2u);
        const AVStream* video = input->streams[0];
        const AVStream* audio = input->streams[1];
        ASSERT_EQ(video->codecpar->codec_type, AVMEDIA_TYPE_VIDEO);
        ASSERT_EQ(audio->codecpar->codec_type, AVMEDIA_TYPE_AUDIO);
        EXPECT_EQ(video->codecpar->codec_id, AV_CODEC_ID_RAWVIDEO);
        EXPECT_EQ(video->codecpar->width, c.width);
        EXPECT_NEAR(av_q2d(video->r_frame_rate), c.fps, 0.01);
        EXPECT_EQ(video->duration, c.frames);
        EXPECT_EQ(audio->codecpar->codec_id, AV_CODEC_ID_PCM_S16LE);
        EXPECT_EQ(audio->codecpar->sample_rate, c.sample_rate);
        EXPECT_EQ(audio->codecpar->ch_layout.nb_channels, c.channels);

        // Both streams are read to the lengths they announce, though the 29.97 fps case
        // reads fewer samples per picture (1471) than a picture lasts (1471.47).
        const std::vector<StreamData> read = read_packets(input.get());
        EXPECT_EQ(read[0].units, video->duration);
        EXPECT_EQ(read[1].units, audio->duration);
        std::vector<int64_t> frame_numbers(static_cast<size_t>(c.frames));
        for (int i = 0; i < c.frames; ++i) frame_numbers[static_cast<size_t>(i)] = i;
        EXPECT_EQ(read[0].pts, frame_numbers);
        const Decoded& reference = decoded_by_ffmpeg(c.path);
        EXPECT_TRUE(read[0].bytes == reference.pictures) << "the pictures differ from the source's";

        // Every sample of the source, in place; at most one frame's worth of silence
        // after it, where the container's length runs past the sound.
        const QByteArray& sound = reference.sound;
        ASSERT_EQ(sound.size(), c.samples * 2 * c.channels);
        EXPECT_GE(read[1].units, c.samples);
        EXPECT_LE(read[1].units, c.samples + c.sample_rate / c.fps + 1);
        EXPECT_TRUE(read[1].bytes.left(sound.size()) == sound) << "the sound differs from the source's";
        const QByteArray tail = read[1].bytes.mid(sound.size());
        EXPECT_EQ(tail.count('\0'), tail.size());
    }
}

TEST(DirectShowFormat, SeekPutsEveryStreamOnTheSameFrame) {
    const QByteArray& pictures = decoded_by_ffmpeg(ordinary_clip()).pictures;
    const QByteArray& sound = decoded_by_ffmpeg(ordinary_clip()).sound;
    const QByteArray& lone_sound = decoded_by_ffmpeg(flac_clip(), false).sound;
    const int picture_bytes = 170 * 96 * 3 / 2;
    const int frame_sound_bytes = 1920 * 4;  // 48000 / 25 samples of two 16-bit channels
    struct Case {
        const char* name;
        QString path;
        bool read_to_end_first;
        int seek_stream;
        int64_t timestamp;
        int64_t video_pts;  // -1: no video stream
        int64_t audio_pts;
    };
    const Case cases[] = {
        // A video frame number moves the sound to that frame's first sample.
        {"video frame 25", ordinary_clip(), false, 0, 25, 25, 48000},
        {"back to the start after the end", ordinary_clip(), true, 0, 0, 0, 0},
        {"sound sample 48000", ordinary_clip(), false, 1, 48000, 25, 48000},
        // A sound-only source seeks in samples, not in samples per frame.
        {"sound-only sample 22050", flac_clip(), false, 0, 22050, -1, 22050},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const InputPtr input = open_forced(c.path);
        ASSERT_TRUE(input) << engine_last_error();
        if (c.read_to_end_first) read_packets(input.get());
        ASSERT_GE(av_seek_frame(input.get(), c.seek_stream, c.timestamp, AVSEEK_FLAG_BACKWARD), 0);
        const int audio_index = c.video_pts < 0 ? 0 : 1;
        int64_t pts = -1;
        if (c.video_pts >= 0) {
            const QByteArray picture = next_packet_of(input.get(), 0, &pts);
            EXPECT_EQ(pts, c.video_pts);
            EXPECT_TRUE(picture == pictures.mid(c.video_pts * picture_bytes, picture_bytes));
        }
        const QByteArray block = next_packet_of(input.get(), audio_index, &pts);
        EXPECT_EQ(pts, c.audio_pts);
        if (c.video_pts >= 0) {
            EXPECT_TRUE(block == sound.mid(c.audio_pts * 4, frame_sound_bytes));
        } else {
            EXPECT_TRUE(block == lone_sound.mid(c.audio_pts * 2, block.size()));
        }
    }
}

TEST(DirectShowFormat, SoundOnlySourceIsOneAudioStreamNumberedZero) {
    struct Case {
        QString path;
        const char* options;
        AVCodecID codec;
    };
    // Integer sound keeps its width; float becomes 16-bit integers unless float is asked for.
    const Case cases[] = {
        {flac_clip(), nullptr, AV_CODEC_ID_PCM_S16LE},
        {vorbis_clip(), nullptr, AV_CODEC_ID_PCM_S16LE},
        {vorbis_clip(), "allow_float_audio=1", AV_CODEC_ID_PCM_F32LE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString() + " " + (c.options ? c.options : ""));
        const InputPtr input = open_forced(c.path, c.options);
        ASSERT_TRUE(input) << engine_last_error();
        ASSERT_EQ(input->nb_streams, 1u);
        EXPECT_EQ(input->streams[0]->index, 0);
        EXPECT_EQ(input->streams[0]->codecpar->codec_type, AVMEDIA_TYPE_AUDIO);
        EXPECT_EQ(input->streams[0]->codecpar->codec_id, c.codec);
        EXPECT_EQ(input->streams[0]->duration, 66150);
        EXPECT_EQ(read_packets(input.get())[0].units, 66150);
    }
}

TEST(DirectShowFormat, ARefusedSourceLeavesTheReasonAsTheLastError) {
    const QString folder = fixtures::work_dir() + QStringLiteral("/on_path");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(flac_clip(), folder + QStringLiteral("/ds_on_path.flac")));
    const QByteArray old_path = qgetenv("PATH");
    qputenv("PATH", old_path + ':' + folder.toUtf8());

    const QString text = text_file();
    struct Case {
        QString path;
        bool opens;
        QString error;  // the whole last error, or its start when it ends with "..."
    };
    const Case cases[] = {
        {QStringLiteral("ds_on_path.flac"), true, QString()},
        {QStringLiteral("ds_nowhere.ogg"), false,
         QStringLiteral("Import: unable to locate \"ds_nowhere.ogg\" (try specifying a path)\n")},
        {fixtures::work_dir() + QStringLiteral("/no/such/clip.mkv"), false,
         QStringLiteral("Import: unable to open \"%1/no/such/clip.mkv\" (path invalid?)\n").arg(fixtures::work_dir())},
        // The framework's own words, after the path.
        {text, false, text + QStringLiteral(": ...")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const InputPtr input = open_forced(c.path);
        EXPECT_EQ(input != nullptr, c.opens);
        if (c.opens) continue;
        // The engine's own open calls keep that reason for the user.
        for (int through_engine = 0; through_engine < 3; ++through_engine) {
            if (through_engine == 1) {
                EXPECT_EQ(engine_add_input(c.path.toUtf8().constData(), "0.000", nullptr, 1), 0);
            } else if (through_engine == 2) {
                EXPECT_EQ(engine_probe_open(c.path.toUtf8().constData(), 1), 0);
            }
            const QString error = QString::fromUtf8(engine_last_error());
            if (c.error.endsWith(QLatin1String("...")))
                EXPECT_TRUE(error.startsWith(c.error.chopped(3)) && error.size() > c.error.size())
                    << error.toStdString();
            else
                EXPECT_EQ(error, c.error);
        }
    }
    qputenv("PATH", old_path);
}

// Which path opens what, and what the probe then sees: the conditions under which
// the front ends switch a source to this format.
TEST(DirectShowProbe, OpensAndGrabsWhatTheBuiltInDecodersCannot) {
    struct Case {
        const char* name;
        QString path;
        int plain_open;
        int plain_grab;  // -1: not tried
        int forced_open;
        // What the probe describes when forced: the stored codecs where the built-in
        // demuxers read the container, else what the system's decoders hand over.
        const char* video_codec;
        const char* audio_codec;
    };
    const Case cases[] = {
        {"ordinary", ordinary_clip(), 1, 1, 1, "mpeg4", "pcm_s16le"},
        {"tag in front", fixtures::tagged_in_front_clip(), 0, -1, 1, "rawvideo", "pcm_s16le"},
        {"unknown video code", fixtures::unknown_code_clip(), 1, 3, 1, "EPVH / 0x48565045", "pcm_s16le"},
        {"text", text_file(), 0, -1, 0, "", ""},
    };
    std::vector<unsigned char> pixels(120 * 90 * 3);
    PreviewImage picture{pixels.data(), 120, 90};
    auto info = std::make_unique<MediaInfo>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray path = c.path.toUtf8();
        engine_probe_close();
        ASSERT_EQ(engine_probe_open(path.constData(), 0), c.plain_open);
        if (c.plain_grab >= 0) {
            // Asked without a grab, the decoder's answer is the grab's.
            EXPECT_EQ(engine_probe_video_decoder(), c.plain_grab);
            EXPECT_EQ(engine_grab_frame("00:00:01.000", &picture, nullptr), c.plain_grab);
        }

        ASSERT_EQ(engine_probe_open(path.constData(), 1), c.forced_open);
        if (!c.forced_open) continue;
        ASSERT_EQ(engine_probe_info(info.get()), 1);
        ASSERT_GE(info->stream_count, 2);
        EXPECT_EQ(info->streams[0].media_type, kMediaVideo);
        EXPECT_STREQ(info->streams[0].codec_name, c.video_codec);
        EXPECT_STREQ(info->streams[0].frame_rate, "25.000 fps");
        EXPECT_EQ(info->streams[1].media_type, kMediaAudio);
        EXPECT_STREQ(info->streams[1].codec_name, c.audio_codec);
        // The size is the file's on disk, also where the demuxers cannot read it.
        EXPECT_EQ(info->file_size, QFileInfo(c.path).size());
        EXPECT_NEAR(static_cast<double>(info->duration), 2e6, 40000);
        std::fill(pixels.begin(), pixels.end(), 0);
        EXPECT_EQ(engine_grab_frame("00:00:01.000", &picture, nullptr), 1);
        EXPECT_NE(std::count(pixels.begin(), pixels.end(), 0), static_cast<long>(pixels.size()));
    }
    engine_probe_close();
}

}  // namespace
