// Every audio language on the command line: an MKV with an English AAC stereo track and
// a French AC-3 5.1 track. Outputs are read back with ffprobe (tracks, languages, default
// flags, durations), mediainfo (the alternate group) and ffmpeg (decoded to the end).
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <gtest/gtest.h>

#include <cmath>

#include "cli_run.h"
#include "media_fixtures.h"

namespace {

using fixtures::run_cli;

// 3 s: testsrc2, eng 440 Hz AAC stereo, fra 880 Hz AC-3 5.1.
const QString& two_languages() {
    // The function-local static is built on the first call and kept for the whole process, so
    // every test that calls this reads the same clip. Callers assert that the path is not empty
    // before they use it.
    static const QString path = fixtures::two_language_clip(
        "two_languages.mkv", 3, 320, 180,
        {"-c:a:1", "ac3", "-ac:a:1", "6", "-disposition:a:0", "default", "-disposition:a:1", "0"});
    return path;
}

// Gives a path only when the folder holds exactly one file. An empty folder and an unexpected
// second output both come back as an empty string, which makes the caller's checks fail instead of
// inspecting an arbitrary file.
QString only_file(const QString& folder) {
    const QStringList files = QDir(folder).entryList(QDir::Files);
    return files.size() == 1 ? folder + "/" + files.first() : QString();
}

// "language/codec/channels/default" of each audio track, in file order.
QStringList audio_tracks(const QString& file) {
    QStringList tracks;
    for (const QJsonValue s : fixtures::probe(file)["streams"].toArray()) {
        // Video and subtitle streams are skipped, so an entry's position in the list is its index
        // among the audio tracks, the same index that pitch_hz takes.
        if (s["codec_type"].toString() != "audio") continue;
        // The two-string arg() fills %1 and %2 in one pass, then the numbers fill %3 and %4,
        // giving for example "eng/aac/2/1". A track without a language tag shows as an empty first
        // part.
        tracks << QString("%1/%2/%3/%4")
                      .arg(s["tags"]["language"].toString(), s["codec_name"].toString())
                      .arg(s["channels"].toInt())
                      .arg(s["disposition"]["default"].toInt());
    }
    return tracks;
}

// The pitch of the i-th audio track (Hz), from its zero crossings.
double pitch_hz(const QString& file, int track) {
    // Each call reuses this one scratch file; -y below lets ffmpeg replace the previous track's
    // samples without asking.
    const QString raw = fixtures::work_dir() + "/pitch.raw";
    // The track is mixed to mono and written as headerless 16-bit little-endian samples at 48000
    // Hz, so the file is nothing but an array of samples. The index in 0:a:N counts from 0, while
    // --audio-tracks counts from 1.
    fixtures::run("ffmpeg", {"-v", "error", "-y", "-i", file, "-map", QString("0:a:%1").arg(track), "-ac", "1", "-ar",
                             "48000", "-f", "s16le", "-c:a", "pcm_s16le", raw});
    QFile samples_file(raw);
    // 0 Hz stands for "no sound read"; it lies far outside the tolerance around either expected
    // pitch, so the caller's comparison fails.
    if (!samples_file.open(QIODevice::ReadOnly)) return 0;
    const QByteArray bytes = samples_file.readAll();
    const auto* samples = reinterpret_cast<const int16_t*>(bytes.constData());
    const qsizetype count = bytes.size() / 2;
    int crossings = 0;
    // A crossing is a change of sign between neighbouring samples, with zero counted as positive.
    // Starting at 1 keeps samples[i - 1] in range, and an empty file never enters the loop.
    for (qsizetype i = 1; i < count; ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0) ? 1 : 0;
    // A sine crosses zero twice per period, hence the halving; count / 48000 is the length in
    // seconds. For 3 s at 440 Hz, about 2640 crossings in 144000 samples give 2640 / 2 / 3 = 440.
    // The guard avoids dividing by zero when no samples were read.
    return count > 0 ? crossings / 2.0 / (static_cast<double>(count) / 48000) : 0;
}

// mediainfo's alternate group of each audio track.
QStringList alternate_groups(const QString& file) {
    QString out;
    // The doubled backslash passes a literal \n to mediainfo, which turns it into a line break
    // after each audio track.
    fixtures::run("mediainfo", {"--Inform=Audio;%AlternateGroup%\\n", file}, &out);
    // A track without an alternate group prints an empty line and is dropped here, so a list as
    // long as the track count also shows that each track has a group.
    return out.split('\n', Qt::SkipEmptyParts);
}

TEST(CliAudioTracks, OtherLanguagesBecomeAlternatesOfTheChosenTrack) {
    ASSERT_FALSE(two_languages().isEmpty());
    struct Case {
        const char* what;
        QStringList options;
        QStringList tracks;
        int warnings;  // lines naming the device without an audio menu
    };
    // The first number given to --audio-tracks becomes the first output track and the default one:
    // "2,1" puts French ahead of English. The French 5.1 AC-3 is expected as stereo AAC. Music and
    // the iPod both end with one track, but only the iPod case expects a warning.
    const Case cases[] = {
        {"all", {"--device", "iPhone & iPad", "--audio-tracks", "all"}, {"eng/aac/2/1", "fra/aac/2/0"}, 0},
        {"swapped", {"--device", "iPhone & iPad", "--audio-tracks", "2,1"}, {"fra/aac/2/1", "eng/aac/2/0"}, 0},
        {"chosen only", {"--device", "iPhone & iPad"}, {"eng/aac/2/1"}, 0},
        {"music", {"--device", "iPhone & iPad", "--format", "Music", "--audio-tracks", "all"}, {"eng/aac/2/1"}, 0},
        {"no audio menu", {"--device", "iPod 5G/Classic/Nano 3", "--audio-tracks", "all"}, {"eng/aac/2/1"}, 1},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counter gives each case its own folder, so only_file cannot pick up the output of an
        // earlier case.
        const QString out = fixtures::fresh_folder(QString("audio_tracks_%1").arg(n++));
        const fixtures::CliRun run =
            run_cli(QStringList{"convert"} + c.options + QStringList{"--output-dir", out, two_languages()});
        ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
        // Occurrences are counted rather than just looked for, so the cases with 0 also prove that
        // the warning stays away, and the iPod case that it is given once.
        EXPECT_EQ(run.err.count("iPod 5G/Classic/Nano 3 has no audio menu: only the chosen audio track is kept."),
                  c.warnings)
            << run.err.toStdString();
        const QString file = only_file(out);
        ASSERT_FALSE(file.isEmpty());
        EXPECT_EQ(audio_tracks(file), c.tracks);
        // With a single track there is no second group or pitch to compare, so the remaining
        // checks do not apply.
        if (c.tracks.size() < 2) continue;
        // One alternate group; each track carries its own source's sound (the 5.1 mixed down).
        const QStringList groups = alternate_groups(file);
        ASSERT_EQ(groups.size(), 2);
        EXPECT_EQ(groups[0], groups[1]);
        const bool swapped = c.tracks.first().startsWith("fra");
        // The two tones are 440 Hz apart, so a tolerance of 20 absorbs counting error at the ends
        // yet still catches sound placed under the wrong language.
        EXPECT_NEAR(pitch_hz(file, 0), swapped ? 880 : 440, 20);
        EXPECT_NEAR(pitch_hz(file, 1), swapped ? 440 : 880, 20);
        // ffmpeg decodes every stream to the end; the device's check passes the file.
        EXPECT_EQ(fixtures::run("ffmpeg", {"-v", "error", "-xerror", "-i", file, "-map", "0", "-f", "null", "-"}), 0);
        EXPECT_EQ(run_cli({"check", "--device", "iPhone & iPad", file}).exit_code, 0);
    }
}

TEST(CliAudioTracks, ATrimKeepsEveryLanguageInTime) {
    ASSERT_FALSE(two_languages().isEmpty());
    const QString out = fixtures::fresh_folder("audio_tracks_trim");
    // The @0.8-2.3 suffix trims this source to 2.3 - 0.8 = 1.5 s, the length expected below.
    const fixtures::CliRun run = run_cli({"convert", "--device", "iPhone & iPad", "--audio-tracks", "all",
                                          "--output-dir", out, two_languages() + "@0.8-2.3"});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    std::vector<double> durations;
    double video = 0;
    for (const QJsonValue s : fixtures::probe(only_file(out))["streams"].toArray()) {
        if (s["codec_type"].toString() == "audio") durations.push_back(s["duration"].toString().toDouble());
        // Keeps the first video stream's non-zero duration; if there is none, video stays 0 and
        // the last comparison fails.
        if (s["codec_type"].toString() == "video" && video == 0) video = s["duration"].toString().toDouble();
    }
    // Must stop the test here: the lines below index both entries.
    ASSERT_EQ(durations.size(), 2u);
    // Within one video frame of each other and of the pictures.
    EXPECT_NEAR(durations[0], durations[1], 0.04);
    EXPECT_NEAR(durations[0], 1.5, 0.06);
    EXPECT_NEAR(durations[1], video, 0.06);
}

TEST(CliAudioTracks, BadValuesAndMissingTracksAreRefusedWithTheRightForm) {
    struct Case {
        const char* value;
        int exit_code;
        const char* said;
    };
    // Exit code 2 marks a value that is wrong in itself, and the message must offer a usable form:
    // "0,1" loses the 0, "1,1,2" loses the repeat, and "x", with nothing to salvage, gets a sample
    // value. "3,1" is well formed and fails only against this two-track source, hence exit code 1.
    const Case cases[] = {
        {"2;1", 2, "--audio-tracks 2,1"}, {"All", 2, "--audio-tracks all"},
        {"0,1", 2, "--audio-tracks 1"},   {"1,1,2", 2, "--audio-tracks 1,2"},
        {"x", 2, "--audio-tracks 2,1"},   {"3,1", 1, "has no audio track 3 (it has 2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const fixtures::CliRun run = run_cli({"convert", "--audio-tracks", c.value, "--output-dir",
                                              fixtures::fresh_folder("audio_tracks_bad"), two_languages()});
        EXPECT_EQ(run.exit_code, c.exit_code) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.said)) << run.err.toStdString();
    }
    // --strict refuses what the device cannot keep.
    EXPECT_EQ(run_cli({"convert", "--strict", "--device", "iPod 5G/Classic/Nano 3", "--audio-tracks", "all",
                       "--output-dir", fixtures::fresh_folder("audio_tracks_strict"), two_languages()})
                  .exit_code,
              2);
}

// The Apple TV's surround track stays second, before the other languages, and the
// subtitle track after every audio track keeps its cues.
TEST(CliAudioTracks, SurroundStaysSecondAndSubtitlesFollowEveryAudioTrack) {
    const QString dir = fixtures::fresh_folder("audio_tracks_surround");
    const QString srt = dir + "/cues.srt";
    {
        QFile file(srt);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The cues leave gaps before 0.5 s and between 1.2 s and 1.5 s, which matter when packets
        // are counted at the end.
        file.write("1\n00:00:00,500 --> 00:00:01,200\nOne\n\n2\n00:00:01,500 --> 00:00:02,200\nTwo\n\n");
    }
    const QString film = fixtures::make("surround_two_languages.mkv", {"-f",
                                                                       "lavfi",
                                                                       "-i",
                                                                       "testsrc2=size=320x180:rate=25:duration=3",
                                                                       "-f",
                                                                       "lavfi",
                                                                       "-i",
                                                                       "sine=duration=3",
                                                                       "-f",
                                                                       "lavfi",
                                                                       "-i",
                                                                       "sine=frequency=880:duration=3",
                                                                       "-i",
                                                                       srt,
                                                                       "-map",
                                                                       "0",
                                                                       "-map",
                                                                       "1",
                                                                       "-map",
                                                                       "2",
                                                                       "-map",
                                                                       "3",
                                                                       "-c:v",
                                                                       "libx264",
                                                                       "-preset",
                                                                       "ultrafast",
                                                                       "-c:a",
                                                                       "aac",
                                                                       "-ac:a:0",
                                                                       "6",
                                                                       "-c:s",
                                                                       "srt",
                                                                       "-metadata:s:a:0",
                                                                       "language=eng",
                                                                       "-metadata:s:a:1",
                                                                       "language=fre",
                                                                       "-metadata:s:s:0",
                                                                       "language=eng"});
    ASSERT_FALSE(film.isEmpty());
    // The output gets a subfolder because cues.srt already lies in dir, and only_file would then
    // see two files.
    const QString out = dir + "/out";
    const fixtures::CliRun run = run_cli({"convert", "--device", "Apple TV HD", "--profile", "HD 720p",
                                          "--audio-tracks", "all", "--output-dir", out, film});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    const QString file = only_file(out);
    // The 5.1 English source yields two tracks: stereo AAC as the default, then six-channel AC-3
    // with the flag off. French follows, tagged "fre" in the source and read back as "fra", the
    // other ISO 639-2 code for the language.
    EXPECT_EQ(audio_tracks(file), (QStringList{"eng/aac/2/1", "eng/ac3/6/0", "fra/aac/2/0"}));
    QString packets;
    fixtures::run("ffprobe",
                  {"-v", "error", "-select_streams", "s:0", "-show_entries", "packet=size", "-of", "csv=p=0", file},
                  &packets);
    int cues = 0;
    // An MP4 text sample starts with a two-byte length, so a gap between cues is a packet of 2
    // bytes and is not counted. "One" needs at least 2 + 3 = 5 bytes.
    for (const QString& size : packets.split('\n', Qt::SkipEmptyParts)) cues += size.toInt() > 2 ? 1 : 0;
    EXPECT_EQ(cues, 2) << packets.toStdString();
    EXPECT_EQ(run_cli({"check", "--device", "Apple TV HD", file}).exit_code, 0);
}

}  // namespace
