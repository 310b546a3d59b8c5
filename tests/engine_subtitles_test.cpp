// Subtitles through the engine: text subtitle streams and side files become MP4 timed
// text with their languages and flags, keep their cues in time through trims and joins,
// and a chosen track can be drawn into the pictures instead. Cues are read back from the
// output with ffmpeg, stream properties with ffprobe.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine.h"
#include "media_fixtures.h"
#include "subtitle_cues.h"

namespace {

using fixtures::Cue;
using fixtures::read_cues;
using fixtures::srt_text;
using fixtures::write_file;

// What one input gives to one output track. A non-empty side_file takes precedence over stream, so
// an entry naming a file can leave stream at -1.
struct SubtitleTrack {
    int input = 0;
    int stream = -1;  // the input's stream; -1: side file
    QString side_file;
    // convert() reads this from the first entry of a track only, since joined inputs share one
    // output track and a track has one language.
    const char* language = nullptr;
};

// Times are strings in seconds, passed to the engine unchanged. A null end means the input runs to
// its own end.
struct Input {
    QString path;
    const char* start = "0.000";
    const char* end = nullptr;
};

// An iPod video (160x120 H.264, AAC) of the inputs, with one timed-text track per entry
// of `tracks` (track k takes entry k of each input's list, -1 none), run to the end.
int convert(const std::vector<Input>& inputs, const std::vector<std::vector<SubtitleTrack>>& tracks,
            const QString& output, int burn_input = -1, int burn_stream = -1, const QString& burn_side = {}) {
    engine_probe_close();
    for (size_t i = 0; i < inputs.size(); ++i) {
        if (!engine_add_input(inputs[i].path.toUtf8().constData(), inputs[i].start, inputs[i].end, 0)) return -1;
        // A map reads "input.stream:output stream". Stream 0 of an input must be its picture and
        // stream 1 its sound, because they are mapped to outputs 0 and 1 by number, without
        // looking at their types.
        const std::string n = std::to_string(i);
        engine_add_stream_map((n + ".0:0").c_str());
        engine_add_stream_map((n + ".1:1").c_str());
        for (size_t k = 0; k < tracks.size(); ++k) {
            // Stays -1 when a track's list is shorter than the inputs, so the input still gets a
            // map for that track: input 1 without an entry for track 0 gives "1.-1:2".
            int stream = -1;
            if (i < tracks[k].size()) {
                const SubtitleTrack& track = tracks[k][i];
                // Adding a side file returns the number it has among the input's streams, so from
                // here on it is mapped just like an embedded stream. The input must already have
                // been added.
                stream = track.side_file.isEmpty() ? track.stream
                                                   : engine_add_input_subtitle_file(
                                                         static_cast<int>(i), track.side_file.toUtf8().constData());
            }
            // Outputs 0 and 1 are picture and sound, hence the 2. For input 0, track 1 taking
            // stream 3 gives "0.3:3".
            engine_add_stream_map((n + "." + std::to_string(stream) + ":" + std::to_string(k + 2)).c_str());
        }
        // The default burn_input of -1 equals no index, so nothing is drawn unless a test asks for
        // it. A burnt side file is added here but not mapped to an output stream, so it makes no
        // track of its own.
        if (burn_input == static_cast<int>(i)) {
            const int stream = burn_side.isEmpty()
                                   ? burn_stream
                                   : engine_add_input_subtitle_file(burn_input, burn_side.toUtf8().constData());
            if (!engine_set_input_burn_subtitle(burn_input, stream, 0)) return -1;
        }
    }
    // The flags stand for video, audio and subtitles. Subtitles are switched off when no track is
    // asked for.
    engine_set_disabled_streams(0, 0, tracks.empty() ? 1 : 0);
    engine_set_bitrate("b", "300000");
    engine_set_frame_rate("10");
    engine_set_frame_size("160x120");
    engine_set_video_codec("libx264");
    engine_set_video_sync(1);
    engine_set_audio_codec("aac");
    engine_set_bitrate("ab", "64000");
    engine_set_audio_rate("48000");
    engine_set_audio_channels("2");
    engine_set_audio_sync(100);
    engine_set_output_format("ipod");
    engine_set_cover(0);
    QFile::remove(output);
    if (!engine_open_output(output.toUtf8().constData())) return -1;
    // Tracks are added once the output is open, in the order of `tracks`, so that track k becomes
    // output stream k + 2 as the maps above expect. Codec and language are set before each add,
    // which is what lets every track have its own language.
    for (size_t k = 0; k < tracks.size(); ++k) {
        engine_set_subtitle_codec("mov_text");
        engine_set_subtitle_language(tracks[k].empty() ? nullptr : tracks[k][0].language);
        if (!engine_add_subtitle_stream()) return -1;
    }
    RunContext context;
    // Zero is success. The -1 returned earlier means that the setup was refused before anything
    // ran.
    return engine_run(&context);
}

// Times are in milliseconds. Against a trim from 10 s to 20 s the five cues cover the possible
// cases: wholly before, across the start, inside, across the end, wholly after.
const std::vector<Cue> kEnglish = {{1000, 2500, "Hello"},
                                   {9000, 11000, "Across the start"},
                                   {15000, 16000, "Inside"},
                                   {19500, 21000, "Across the end"},
                                   {22000, 23000, "After"}};
// The first cue ends before 5 s and the second starts after it, so a join that keeps 5 s of the
// clip must drop "Au revoir".
const std::vector<Cue> kFrench = {{3000, 4000, "Bonjour"}, {12000, 13500, "Au revoir"}};

// The source files are built once for the suite and shared through static members; tests must not
// change them. The engine is reset before each test, as its settings are not tied to an object
// that would go away with the test.
class EngineSubtitles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const QString dir = fixtures::fresh_folder("subtitles");
        // 24 s outlasts the last cue, which ends at 23 s. At 10 pictures a second, "-g 10" puts
        // key frames at most one second apart.
        const QString video = fixtures::clip("subtitles/picture.mp4", 24, 160, 120, 10, 2, {"-g", "10"});
        const QString eng = write_file(dir + "/eng.srt", srt_text(kEnglish));
        const QString fra = write_file(dir + "/fra.srt", srt_text(kFrench));
        // Styling timed text cannot carry: a position, a fade, a blur, a stretch.
        const QByteArray ass =
            "[Script Info]\nScriptType: v4.00+\nPlayResX: 384\nPlayResY: 288\n\n[V4+ Styles]\n"
            "Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, OutlineColour, BackColour, Bold, "
            "Italic, "
            "Underline, StrikeOut, ScaleX, ScaleY, Spacing, Angle, BorderStyle, Outline, Shadow, Alignment, MarginL, "
            "MarginR, MarginV, Encoding\n"
            "Style: "
            "Default,Arial,20,&H00FFFFFF,&H000000FF,&H00000000,&H00000000,0,0,0,0,100,100,0,0,1,2,0,2,10,10,10,1\n\n"
            "[Events]\nFormat: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n"
            "Dialogue: 0,0:00:05.00,0:00:06.50,Default,,0,0,0,,{\\pos(20,30)\\fad(200,200)}Styled "
            "{\\blur3\\fscx150}line\n";
        // Override codes stand both before the text and in the middle of it, so removing just a
        // leading block would not be enough to get "Styled line".
        const QString ass_path = write_file(dir + "/styled.ass", ass);
        // The order of the maps fixes the stream numbers the tests use: 0 picture, 1 sound, 2
        // English, 3 French, 4 the styled Italian. Adding or moving a map shifts them, and the
        // first side file's number 5 too.
        mkv_ = fixtures::make("subtitles/clip.mkv", {"-i",
                                                     video,
                                                     "-i",
                                                     eng,
                                                     "-i",
                                                     fra,
                                                     "-i",
                                                     ass_path,
                                                     "-map",
                                                     "0",
                                                     "-map",
                                                     "1",
                                                     "-map",
                                                     "2",
                                                     "-map",
                                                     "3",
                                                     "-c:v",
                                                     "copy",
                                                     "-c:a",
                                                     "copy",
                                                     "-c:s:0",
                                                     "srt",
                                                     "-c:s:1",
                                                     "srt",
                                                     "-c:s:2",
                                                     "ass",
                                                     "-metadata:s:s:0",
                                                     "language=eng",
                                                     "-metadata:s:s:1",
                                                     "language=fre",
                                                     "-metadata:s:s:2",
                                                     "language=ita",
                                                     "-disposition:s:0",
                                                     "default",
                                                     "-disposition:s:1",
                                                     "forced",
                                                     "-disposition:s:2",
                                                     "0"});
        // An old SubRip file beside the clip, in Windows-1252.
        sidecar_ = write_file(dir + "/clip.deu.srt", QByteArray("1\r\n00:00:07,000 --> 00:00:08,000\r\nGr\xFC\xDF"
                                                                "e aus K\xF6ln\r\n\r\n"));
    }
    void SetUp() override {
        engine_reset();
        engine_set_cpu_usage(100);
    }
    static QString output(const QString& name) { return fixtures::work_dir() + "/subtitles/" + name; }

    static inline QString mkv_;
    static inline QString sidecar_;
};

TEST_F(EngineSubtitles, TextStreamsAndSideFilesBecomeTimedTextTracksWithTheirLanguagesAndFlags) {
    const QString out = output("soft.mp4");
    ASSERT_EQ(convert({{mkv_}},
                      {{{0, 2, {}, "eng"}}, {{0, 3, {}, "fre"}}, {{0, 4, {}, "ita"}}, {{0, -1, sidecar_, "deu"}}}, out),
              0)
        << engine_last_error();

    const QJsonArray streams = fixtures::probe(out)["streams"].toArray();
    // Picture, sound and the four subtitle tracks.
    ASSERT_EQ(streams.size(), 6);
    EXPECT_EQ(streams[0].toObject()["codec_type"].toString(), "video");
    EXPECT_EQ(streams[1].toObject()["codec_type"].toString(), "audio");
    // The second track is asked for as "fre" but read back as "fra": both are ISO 639-2 codes for
    // French, and the reader reports the other one.
    const char* languages[] = {"eng", "fra", "ita", "deu"};
    for (int k = 0; k < 4; ++k) {
        const QJsonObject s = streams[k + 2].toObject();
        EXPECT_EQ(s["codec_name"].toString(), "mov_text") << k;
        EXPECT_EQ(s["codec_tag_string"].toString(), "tx3g") << k;
        EXPECT_EQ(s["tags"].toObject()["language"].toString(), languages[k]) << k;
    }
    // The first source stream was marked default and the second forced, so default must appear on
    // the first track and not spread to the second.
    EXPECT_EQ(streams[2].toObject()["disposition"].toObject()["default"].toInt(), 1);
    EXPECT_EQ(streams[3].toObject()["disposition"].toObject()["default"].toInt(), 0);

    // The index counts subtitle tracks, not streams: 0 here is output stream 2.
    EXPECT_EQ(read_cues(out, 0), kEnglish);
    EXPECT_EQ(read_cues(out, 1), kFrench);
    // What timed text can carry (a font size) may come back as the reader's markup; no
    // ASS override code is left in the text.
    const std::vector<Cue> styled = read_cues(out, 2);
    ASSERT_EQ(styled.size(), 1u);
    EXPECT_FALSE(styled[0].text.contains('{') || styled[0].text.contains('\\')) << styled[0].text.toStdString();
    // Markup in angle brackets is dropped before comparing, so a font tag added by the reader does
    // not fail the test while a changed word does.
    EXPECT_EQ(QString(styled[0].text).remove(QRegularExpression("<[^>]*>")), "Styled line");
    // The text is blanked on both sides so that this compares the times alone.
    EXPECT_EQ((Cue{styled[0].start_ms, styled[0].end_ms, ""}), (Cue{5000, 6500, ""}));
    // The source bytes FC, DF and F6 are not valid UTF-8 in that file; matching "ü", "ß" and "ö"
    // shows that they were converted rather than copied.
    EXPECT_EQ(read_cues(out, 3), (std::vector<Cue>{{7000, 8000, QString::fromUtf8("Grüße aus Köln")}}));
}

TEST_F(EngineSubtitles, ATrimKeepsTheCuesInItsRangeCutToItAndShiftedToTheStart) {
    const QString out = output("trim.mp4");
    // The same cues as the embedded English stream, so one expected list serves both routes.
    const QString side = write_file(fixtures::work_dir() + "/subtitles/clip.srt", srt_text(kEnglish));
    // Each cue is cut to 10000-20000 and then moved back by 10000: 9000-11000 becomes 10000-11000
    // and then 0-1000, and 19500-21000 becomes 19500-20000 and then 9500-10000. The cues at 1000
    // and 22000 fall outside and vanish.
    ASSERT_EQ(convert({{mkv_, "10.000", "20.000"}}, {{{0, 2, {}, "eng"}}, {{0, -1, side, "eng"}}}, out), 0)
        << engine_last_error();
    // Embedded or beside the source: the cue that began before the trim keeps its part
    // inside, and so does the one that ends after it.
    const std::vector<Cue> kept = {
        {0, 1000, "Across the start"}, {5000, 6000, "Inside"}, {9500, 10000, "Across the end"}};
    EXPECT_EQ(read_cues(out, 0), kept);
    EXPECT_EQ(read_cues(out, 1), kept);
}

TEST_F(EngineSubtitles, JoinedInputsShiftEachInputsCuesByWhereItStarts) {
    const QString out = output("join.mp4");
    const QString second = fixtures::clip("subtitles/second.mp4", 4, 160, 120, 10);
    const QString second_side =
        write_file(fixtures::work_dir() + "/subtitles/second.srt", srt_text({{500, 1500, "Second clip"}}));
    // The first input keeps 5 s, so the second starts at 5000 and its cue at 500-1500 lands on
    // 5500-6500. One track takes an embedded stream from the first input and a side file from the
    // second.
    ASSERT_EQ(convert({{mkv_, "0.000", "5.000"}, {second}}, {{{0, 3, {}, "fre"}, {1, -1, second_side, "fre"}}}, out), 0)
        << engine_last_error();
    EXPECT_EQ(read_cues(out, 0), (std::vector<Cue>{{3000, 4000, "Bonjour"}, {5500, 6500, "Second clip"}}));
}

// The picture of a video at a time, as raw RGB bytes.
QByteArray picture_at(const QString& path, const char* time) {
    const QString raw = fixtures::work_dir() + "/subtitles/picture.rgb";
    // The path is reused by every call, so the old picture is removed first; otherwise a failed
    // run could return the previous call's bytes.
    QFile::remove(raw);
    EXPECT_EQ(fixtures::run("ffmpeg", {"-v", "error", "-ss", time, "-i", path, "-frames:v", "1", "-f", "rawvideo",
                                       "-pix_fmt", "rgb24", raw}),
              0);
    QFile file(raw);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(EngineSubtitles, ASideFileWhoseNameHoldsFilterSyntaxIsBurntInAsItIs) {
    // Quotes, colons, commas, brackets and semicolons mean something to libavfilter.
    const QString side =
        write_file(fixtures::work_dir() + "/subtitles/it's: [a], b;c=d.srt", srt_text({{1000, 3000, "BURNT IN"}}));
    const QString plain = output("plain.mp4");
    const QString burnt = output("burnt.mp4");
    ASSERT_EQ(convert({{mkv_, "0.000", "4.000"}}, {}, plain), 0) << engine_last_error();
    // Same input and settings as the plain output, plus the burnt side file. The cue lasts from 1
    // s to 3 s, so the picture at 2 s lies well inside it.
    ASSERT_EQ(convert({{mkv_, "0.000", "4.000"}}, {}, burnt, 0, -1, side), 0) << engine_last_error();
    EXPECT_NE(picture_at(plain, "2.0"), picture_at(burnt, "2.0")) << "the cue is drawn";
}

TEST_F(EngineSubtitles, NoSubtitleTrackIsMadeWhenNoneIsAsked) {
    const QString out = output("none.mp4");
    ASSERT_EQ(convert({{mkv_}}, {}, out), 0) << engine_last_error();
    // The clip itself holds three subtitle streams, so a count of 2 shows that they are not
    // carried over unasked.
    const QJsonArray streams = fixtures::probe(out)["streams"].toArray();
    ASSERT_EQ(streams.size(), 2);
}

TEST_F(EngineSubtitles, SideFilesWithoutSubtitlesAreRefused) {
    ASSERT_TRUE(engine_add_input(mkv_.toUtf8().constData(), "0.000", nullptr, 0));
    EXPECT_EQ(engine_add_input_subtitle_file(0, (fixtures::work_dir() + "/subtitles/missing.srt").toUtf8().constData()),
              -1);
    EXPECT_EQ(engine_add_input_subtitle_file(0, (fixtures::work_dir() + "/subtitles/picture.mp4").toUtf8().constData()),
              -1)
        << "a video file is not a subtitle file";
    EXPECT_EQ(engine_add_input_subtitle_file(1, sidecar_.toUtf8().constData()), -1) << "no such input";
    // The clip's own streams are 0 to 4, so the first side file accepted becomes 5. The refused
    // files before it used up no number.
    EXPECT_EQ(engine_add_input_subtitle_file(0, sidecar_.toUtf8().constData()), 5);
    EXPECT_EQ(engine_set_input_burn_subtitle(0, 0, 0), 0) << "stream 0 is the video";
    // A side file's number is accepted here just like that of an embedded subtitle stream.
    EXPECT_EQ(engine_set_input_burn_subtitle(0, 5, 0), 1);
}

}  // namespace
