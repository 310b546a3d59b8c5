// Subtitles as a new user meets them on the command line: an MKV with two SubRip tracks
// (eng, fra) and an old Windows-1252 SubRip file beside it. Outputs are read back with
// ffprobe (tracks, languages) and ffmpeg (cue texts and times, picture differences).
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "cli_run.h"
#include "media_fixtures.h"
#include "subtitle_cues.h"

namespace {

using fixtures::run_cli;

using fixtures::Cue;
using fixtures::read_cues;
using fixtures::srt_text;
using fixtures::write_file;

// Lists the language tag of each subtitle stream in file order. An untagged stream still adds an
// empty string, so the list's length is the number of subtitle tracks. The codec check inside
// means that a caller expecting an empty list also fails on subtitles of another kind.
QStringList subtitle_languages(const QString& path) {
    QStringList languages;
    for (const auto& s : fixtures::probe(path)["streams"].toArray()) {
        const QJsonObject stream = s.toObject();
        if (stream["codec_type"].toString() != "subtitle") continue;
        EXPECT_EQ(stream["codec_name"].toString(), "mov_text");
        languages << stream["tags"].toObject()["language"].toString();
    }
    return languages;
}

// Per frame of two videos of the same length, how alike they are (dB; 100 for equal).
std::vector<double> frame_psnr(const QString& a, const QString& b) {
    // All calls share this one stats file. Removing it first keeps a failed ffmpeg run from
    // passing off the numbers of an earlier comparison as its own.
    const QString stats = fixtures::work_dir() + "/cli_psnr.txt";
    QFile::remove(stats);
    // The psnr filter compares the two pictures in step and writes one line per pair to the stats
    // file; the decoded result itself goes to the null muxer.
    EXPECT_EQ(
        fixtures::run("ffmpeg", {"-v", "error", "-i", a, "-i", b, "-lavfi",
                                 "[0:v][1:v]psnr=stats_file=" + QDir::toNativeSeparators(stats), "-f", "null", "-"}),
        0);
    QFile file(stats);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<double> values;
    static const QRegularExpression avg(R"(psnr_avg:(\S+))");
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
        const auto m = avg.match(line);
        // Equal pictures are reported as "inf". The finite 100 stands well above the limits of 30
        // and 35 that the tests compare with.
        if (m.hasMatch()) values.push_back(m.captured(1) == "inf" ? 100.0 : m.captured(1).toDouble());
    }
    return values;
}

// The output's picture rate (the profile follows the source's).
double frame_rate(const QString& path) {
    // ffprobe gives the rate as a fraction: "30000/1001" becomes about 29.97. A malformed value or
    // a zero denominator such as "0/0" yields 0, which the callers must reject before they divide
    // by the rate.
    const QStringList rate = fixtures::stream(fixtures::probe(path), "video")["avg_frame_rate"].toString().split('/');
    return rate.size() == 2 && rate[1].toDouble() > 0 ? rate[0].toDouble() / rate[1].toDouble() : 0;
}

// Times are in milliseconds and are laid out around the trim from 10 s to 20 s: one cue before it,
// one over its start, one within and one over its end. Moving a cue changes the expected values of
// the trim test.
const std::vector<Cue> kEnglish = {{1000, 2500, "Hello"},
                                   {9000, 11000, "Across the start"},
                                   {15000, 16000, "Inside"},
                                   {19500, 21000, "Across the end"}};
// One cue ends before the trim begins and one lies wholly within it. The burn-in test also uses
// these times to decide which pictures must differ.
const std::vector<Cue> kFrench = {{3000, 4500, "BONJOUR TOUT LE MONDE"}, {12000, 13500, "AU REVOIR MES AMIS"}};

// The source is built once for the whole suite and each conversion writes to a folder of its own,
// so the tests do not depend on their order.
class CliSubtitles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = fixtures::fresh_folder("cli_subtitles");
        // The clip has to outlast the last cue, which ends at 21 s, and the burn-in test asks for
        // more than 23 s of pictures.
        const QString video = fixtures::clip("cli_subtitles/picture.mp4", 24, 320, 240, 10, 2, {"-g", "10"});
        const QString eng = write_file(dir_ + "/eng.srt", srt_text(kEnglish));
        const QString fra = write_file(dir_ + "/fra.srt", srt_text(kFrench));
        // The order of the maps fixes the track numbers: picture and sound first, then English as
        // subtitle 1 and French as subtitle 2. French is tagged with the bibliographic code "fre",
        // while the outputs are expected to carry "fra", so the conversion between the two codes
        // is tested as well.
        source_ = fixtures::make("cli_subtitles/clip.mkv", {"-i",
                                                            video,
                                                            "-i",
                                                            eng,
                                                            "-i",
                                                            fra,
                                                            "-map",
                                                            "0",
                                                            "-map",
                                                            "1",
                                                            "-map",
                                                            "2",
                                                            "-c:v",
                                                            "copy",
                                                            "-c:a",
                                                            "copy",
                                                            "-c:s",
                                                            "srt",
                                                            "-metadata:s:s:0",
                                                            "language=eng",
                                                            "-metadata:s:s:1",
                                                            "language=fre"});
        // Both texts are inside the MKV by now. With the loose files gone, clip.deu.srt is the
        // only SubRip file the fixture leaves beside the source.
        QFile::remove(eng);
        QFile::remove(fra);
        // FC, DF and F6 are ü, ß and ö in Windows-1252. The literal is split after \xDF because
        // the following "e" is a hex digit and would otherwise be read as part of the escape.
        write_file(dir_ + "/clip.deu.srt", QByteArray("1\r\n00:00:06,000 --> 00:00:07,000\r\nGr\xFC\xDF"
                                                      "e aus K\xF6ln\r\n\r\n"));
    }
    // Converts the shared source and returns the path of the output. The name selects the output
    // folder, so a test that compares two results must pass two different names.
    static QString convert(const QString& name, const QStringList& options) {
        const QString out_dir = fixtures::fresh_folder("cli_subtitles_out/" + name);
        const fixtures::CliRun run = run_cli(QStringList{"convert", "--output-dir", out_dir, "--video-codec", "H264"} +
                                             options + QStringList{source_});
        // An EXPECT, because gtest's fatal assertions need a function returning void. After a
        // failed run the path is still returned and the caller's own checks go on.
        EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
        return out_dir + "/clip.mp4";
    }
    // Both are set in SetUpTestSuite, before the first test runs, and are only read after that.
    static inline QString dir_;
    static inline QString source_;
};

// The embedded tracks keep their order and the file beside the source comes last. The index given
// to read_cues starts at 0, whereas the command line counts subtitles from 1.
TEST_F(CliSubtitles, EveryTextTrackAndTheFileBesideTheSourceBecomeTimedTextTracks) {
    const QString out = convert("all", {});
    EXPECT_EQ(subtitle_languages(out), (QStringList{"eng", "fra", "deu"}));
    EXPECT_EQ(read_cues(out, 0), kEnglish);
    EXPECT_EQ(read_cues(out, 1), kFrench);
    // The umlauts come out right only if the file's bytes were decoded as Windows-1252; a lone FC
    // byte is not valid UTF-8.
    EXPECT_EQ(read_cues(out, 2), (std::vector<Cue>{{6000, 7000, QString::fromUtf8("Grüße aus Köln")}}));
    // The device checks still see what they saw: picture first, then the sound.
    const QJsonArray streams = fixtures::probe(out)["streams"].toArray();
    EXPECT_EQ(streams[0].toObject()["codec_type"].toString(), "video");
    EXPECT_EQ(streams[1].toObject()["codec_type"].toString(), "audio");
    // A brand is always four characters long, so the space at the end belongs to it.
    EXPECT_EQ(fixtures::probe(out)["format"].toObject()["tags"].toObject()["major_brand"].toString(), "M4V ");
}

// The numbers printed here are the ones --subtitles and --burn-subtitles accept: 2 is French in
// the other tests too. The file beside the source takes the number after the embedded tracks and
// is shown with its name.
TEST_F(CliSubtitles, ProbeListsTheTracksTheOptionsNumber) {
    const fixtures::CliRun run = run_cli({"probe", source_});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("Subtitle 1: English, SubRip")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("Subtitle 2: French, SubRip"));
    EXPECT_TRUE(run.out.contains("Subtitle 3: German, SubRip (clip.deu.srt)"));
}

TEST_F(CliSubtitles, TheOptionsChooseTheTracks) {
    // SubRip has no field for a language, so the "spa" expected below has to come from the file's
    // name.
    const QString other = write_file(dir_ + "/elsewhere.spa.srt", srt_text({{2000, 3000, "Hola"}}));
    struct Case {
        const char* name;
        QStringList options;
        QStringList languages;
    };
    // One case for each form of the value: the word none, a track number and the path of a file.
    // The case name is also the output folder, and the check after the loop relies on the one
    // called "file".
    const Case cases[] = {
        {"none", {"--subtitles", "none"}, {}},
        {"second", {"--subtitles", "2"}, {"fra"}},
        {"file", {"--subtitles", other}, {"spa"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString out = convert(c.name, c.options);
        EXPECT_EQ(subtitle_languages(out), c.languages);
    }
    EXPECT_EQ(read_cues(fixtures::work_dir() + "/cli_subtitles_out/file/clip.mp4", 0),
              (std::vector<Cue>{{2000, 3000, "Hola"}}));

    // Music carries no subtitles.
    const QString music_dir = fixtures::fresh_folder("cli_subtitles_out/music");
    const fixtures::CliRun music =
        run_cli({"convert", "--output-dir", music_dir, "--format", "Music", "--audio-codec", "AAC", source_});
    ASSERT_EQ(music.exit_code, 0) << music.err.toStdString();
    // The single stream is the sound; neither the picture nor any of the three subtitle tracks may
    // come along.
    EXPECT_EQ(fixtures::probe(music_dir + "/clip.m4a")["streams"].toArray().size(), 1);

    // A track the source does not have leaves the source out; a bad value is refused.
    const fixtures::CliRun missing = run_cli({"convert", "--output-dir", music_dir, "--subtitles", "7", source_});
    EXPECT_EQ(missing.exit_code, 1);
    EXPECT_TRUE(missing.err.contains("has no subtitle track 7")) << missing.err.toStdString();
    EXPECT_EQ(run_cli({"convert", "--subtitles", "no-such-file.srt", source_}).exit_code, 2);
    EXPECT_EQ(run_cli({"convert", "--burn-subtitles", "0", source_}).exit_code, 2);
}

TEST_F(CliSubtitles, ATrimKeepsTheCuesInItsRangeShiftedToTheStart) {
    // Cues are cut to the range and then moved back by 10 s: 9000 to 11000 is cut to 10000 to
    // 11000 and becomes 0 to 1000, and 19500 to 21000 becomes 9500 to 10000. "Hello" ends at 2500
    // and is dropped.
    const QString out_all = convert("trim_all", {"--start", "10", "--end", "20"});
    EXPECT_EQ(
        read_cues(out_all, 0),
        (std::vector<Cue>{{0, 1000, "Across the start"}, {5000, 6000, "Inside"}, {9500, 10000, "Across the end"}}));
    EXPECT_EQ(read_cues(out_all, 1), (std::vector<Cue>{{2000, 3500, "AU REVOIR MES AMIS"}}));
}

TEST_F(CliSubtitles, BurningATrackInChangesThePicturesWhileItsCuesAreShownAndNowhereElse) {
    // The two runs differ only in their subtitle options, so a clear difference between the
    // pictures comes from the burnt text.
    const QString plain = convert("plain", {"--subtitles", "none"});
    const QString burnt = convert("burnt", {"--burn-subtitles", "2"});
    EXPECT_TRUE(subtitle_languages(burnt).isEmpty());
    const std::vector<double> psnr = frame_psnr(plain, burnt);
    const double fps = frame_rate(burnt);
    ASSERT_GT(fps, 0);
    // Without this a nearly empty comparison would find no changed pictures and pass the last
    // check.
    ASSERT_GT(psnr.size(), static_cast<size_t>(23 * fps));
    int shown = 0, changed_elsewhere = 0;
    for (size_t n = 0; n < psnr.size(); ++n) {
        const double t_ms = n * 1000.0 / fps;
        bool in_cue = false, near_edge = false;
        for (const Cue& cue : kFrench) {
            in_cue = in_cue || (t_ms >= cue.start_ms && t_ms < cue.end_ms);
            // Pictures less than 100 ms from a cue's edge are not judged, as rounding may put them
            // on either side. At 10 pictures a second that leaves out the one at 3000 ms, while
            // those at 2900 and 3100 still count.
            near_edge = near_edge || std::abs(t_ms - cue.start_ms) < 100 || std::abs(t_ms - cue.end_ms) < 100;
        }
        if (near_edge) continue;
        if (in_cue) {
            // Both files are lossy encodes, so even untouched pictures need not be equal. Text
            // must push the value below 30, while outside the cues anything from 35 up passes as
            // the same picture.
            EXPECT_LT(psnr[n], 30.0) << "picture " << n;
            ++shown;
        } else if (psnr[n] < 35.0) {
            ++changed_elsewhere;
        }
    }
    // The cues last 3 s together. At 10 pictures a second 28 are left once the edges are skipped,
    // and more than 20 are required, which proves that both cues were looked at.
    EXPECT_GT(shown, 2 * fps);
    EXPECT_EQ(changed_elsewhere, 0);
}

// A DVD title whose subpicture stream (declared French in the IFO files) has one forced
// cue (1 s to 2 s) and one ordinary cue (3 s to 4 s), made with spumux and dvdauthor: a
// white box, its black surroundings transparent.
QString author_dvd_title() {
    // Returns an empty path if spumux or dvdauthor fails, which the test turns into a failure of
    // its own.
    const QString dir = fixtures::fresh_folder("cli_subtitles_dvd");
    // The image has the same size as the title's picture, 352x240. Its black must stay pure black,
    // since spu.xml names exactly 000000 as the transparent colour.
    const QString png =
        fixtures::make("cli_subtitles_dvd/cue.png", {"-f", "lavfi", "-i",
                                                     "color=c=black:s=352x240,format=rgb24,"
                                                     "drawbox=x=100:y=150:w=150:h=60:color=white:t=fill",
                                                     "-frames:v", "1"});
    // The 6 s must cover the ordinary cue's end at 4 s and the 5 s of pictures the test demands.
    // The size and bit rate given after -target replace the preset's own.
    const QString title =
        fixtures::make("cli_subtitles_dvd/title.mpg",
                       {"-f",      "lavfi",    "-i",   "testsrc2=size=352x240:rate=30000/1001:duration=6",
                        "-f",      "lavfi",    "-i",   "sine=frequency=440:sample_rate=48000:duration=6",
                        "-target", "ntsc-dvd", "-s",   "352x240",
                        "-b:v",    "1M",       "-c:a", "ac3",
                        "-b:a",    "96k",      "-ac",  "2"});
    // A single arg call fills in both places marked %1. Only the first cue has force="yes"; that
    // is the one difference the test relies on.
    write_file(dir + "/spu.xml", QString(R"(<subpictures format="NTSC"><stream>
<spu start="00:00:01.00" end="00:00:02.00" image="%1" transparent="000000" force="yes"/>
<spu start="00:00:03.00" end="00:00:04.00" image="%1" transparent="000000"/>
</stream></subpictures>)")
                                     .arg(png)
                                     .toUtf8());
    // spumux takes the title on standard input and writes it, with the subpictures added, to
    // standard output, hence the two redirections.
    QProcess spumux;
    spumux.setStandardInputFile(title);
    spumux.setStandardOutputFile(dir + "/title_sub.mpg");
    spumux.start("spumux", {dir + "/spu.xml"});
    // waitForFinished also returns false when the program could not be started, so the exit code
    // is looked at only after a real end.
    if (!spumux.waitForFinished(60000) || spumux.exitCode() != 0) return {};
    write_file(dir + "/disc.xml", QString(R"(<dvdauthor dest="%1/disc">
<vmgm><menus><video format="ntsc"/></menus></vmgm>
<titleset><titles><video format="ntsc"/><audio lang="fr"/><subpicture lang="fr"/>
<pgc><vob file="%1/title_sub.mpg"/></pgc></titles></titleset>
</dvdauthor>)")
                                      .arg(dir)
                                      .toUtf8());
    if (fixtures::run("dvdauthor", {"-x", dir + "/disc.xml"}) != 0) return {};
    // The language is in the IFO files that dvdauthor writes to this folder, not in the VOB, so
    // the path must point into the finished disc and not at title_sub.mpg.
    return dir + "/disc/VIDEO_TS/VTS_01_1.VOB";
}

TEST(CliDvdSubpictures, ForcedSubpicturesOfADvdTitleAreBurntInByDefault) {
    const QString vob = author_dvd_title();
    ASSERT_FALSE(vob.isEmpty());
    const fixtures::CliRun probe = run_cli({"probe", vob});
    ASSERT_EQ(probe.exit_code, 0) << probe.err.toStdString();
    EXPECT_TRUE(probe.out.contains("Subtitle 1: French, DVD")) << probe.out.toStdString();

    const QString out_dir = fixtures::fresh_folder("cli_subtitles_dvd_out");
    QString outputs[2];
    // Output 0 is made with the defaults and output 1 without subtitles; the second is the
    // reference for the comparison.
    const QStringList choices[2] = {{}, {"--subtitles", "none"}};
    for (int i = 0; i < 2; ++i) {
        const QString dir = fixtures::fresh_folder(QString("cli_subtitles_dvd_out/%1").arg(i));
        const fixtures::CliRun run =
            run_cli(QStringList{"convert", "--output-dir", dir} + choices[i] + QStringList{vob});
        ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
        outputs[i] = dir + "/VTS_01_1.mp4";
        EXPECT_TRUE(subtitle_languages(outputs[i]).isEmpty());
    }
    const std::vector<double> psnr = frame_psnr(outputs[0], outputs[1]);
    const double fps = frame_rate(outputs[0]);
    ASSERT_GT(fps, 0);
    ASSERT_GT(psnr.size(), static_cast<size_t>(5 * fps));
    int forced_shown = 0, changed_elsewhere = 0;
    for (size_t n = 0; n < psnr.size(); ++n) {
        const double t_ms = n * 1000.0 / fps;
        // At 30000/1001 pictures a second this leaves out about nine pictures around each edge of
        // the forced cue.
        const bool near_edge = std::abs(t_ms - 1000) < 150 || std::abs(t_ms - 2000) < 150;
        if (near_edge) continue;
        if (t_ms > 1000 && t_ms < 2000) {
            EXPECT_LT(psnr[n], 30.0) << "picture " << n;
            ++forced_shown;
        } else if (psnr[n] < 35.0) {
            ++changed_elsewhere;  // the ordinary cue (3 s to 4 s) is not forced
        }
    }
    // Some 21 pictures remain between 1150 and 1850 ms, and about 15 are needed. The check keeps
    // the test from passing when none of them was compared.
    EXPECT_GT(forced_shown, fps / 2);
    EXPECT_EQ(changed_elsewhere, 0);
}

}  // namespace
