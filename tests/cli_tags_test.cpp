// What arrives in iTunes: the outputs' tags, cover picture and index position, end to
// end through clipvane-cli, checked with ffprobe and by reading the file's top-level atoms.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

#include "cli_run.h"
#include "media_fixtures.h"

namespace {

using fixtures::fresh_folder;
using fixtures::run_cli;

// Reads one of the container's tags, not those of a stream. A missing object or key gives an empty
// string at each step, so an absent tag and an empty one look the same to the caller.
QString tag(const QJsonObject& probed, const char* key) {
    return probed[QStringLiteral("format")]
        .toObject()[QStringLiteral("tags")]
        .toObject()[QLatin1String(key)]
        .toString();
}

// The attached picture streams of a probed file.
QList<QJsonObject> covers(const QJsonObject& probed) {
    QList<QJsonObject> found;
    for (const auto& value : probed[QStringLiteral("streams")].toArray()) {
        const QJsonObject stream = value.toObject();
        // A cover is a video stream like the film itself; only this disposition tells the two
        // apart.
        if (stream[QStringLiteral("disposition")].toObject()[QStringLiteral("attached_pic")].toInt() == 1)
            found << stream;
    }
    return found;
}

// The file's top-level MP4 atoms in order.
QStringList top_level_atoms(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives an empty list, so callers have to check that an atom is
    // present before they compare positions.
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList atoms;
    qint64 at = 0;
    const qint64 size = file.size();
    // An atom's header takes at least 8 bytes, so fewer than that at the end cannot hold another
    // atom.
    while (at + 8 <= size && file.seek(at)) {
        // 16 bytes cover the plain header, 4 of size and 4 of type, and the 64-bit size that may
        // follow it. A short last atom can return fewer, and 8 are enough for the plain form.
        const QByteArray head = file.read(16);
        if (head.size() < 8) break;
        // Going through unsigned char matters: where char is signed, a byte such as FF would be
        // widened to a number with all upper bits set and spoil the sum.
        const auto byte = [&](int i) { return static_cast<quint64>(static_cast<unsigned char>(head[i])); };
        // Sizes are big-endian and include the header: 00 00 00 20 is an atom of 32 bytes, so the
        // next one starts 32 bytes further on.
        quint64 length = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
        // Two sizes have a special meaning. 1 says that the real size is in the 8 bytes after the
        // type, as for an mdat over 4 GB, and 0 says that the atom runs to the end of the file.
        if (length == 1 && head.size() == 16) {
            length = 0;
            for (int i = 8; i < 16; ++i) length = length << 8 | byte(i);
        } else if (length == 0) {
            length = static_cast<quint64>(size - at);
        }
        atoms << QString::fromLatin1(head.mid(4, 4));
        // A size below 8 cannot even hold the header, and a 0 here would keep the loop at the same
        // place for ever. The atom's type has been noted by then.
        if (length < 8) break;
        // Only headers are read; the contents are jumped over, so the length of the film hardly
        // matters.
        at += static_cast<qint64>(length);
    }
    return atoms;
}

// The frame ids of an MP3 file's ID3v2.4 tag, in order (sizes are sync-safe in 2.4).
QStringList id3_frame_ids(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray head = file.read(10);
    // The fourth byte is the tag's major version. Other versions are turned away because 2.3
    // writes its frame sizes as plain numbers, which the reading below would get wrong.
    if (head.size() < 10 || !head.startsWith("ID3\x04")) return {};
    const auto syncsafe = [](const QByteArray& b, int at) {
        int size = 0;
        // Each byte carries 7 bits, with the top bit left clear: 00 00 02 01 is 2 * 128 + 1 = 257.
        for (int i = 0; i < 4; ++i) size = size << 7 | (static_cast<unsigned char>(b[at + i]) & 0x7f);
        return size;
    };
    // The size in the header does not count the header's own 10 bytes, which have just been read,
    // so this takes exactly the rest of the tag.
    const QByteArray tag = file.read(syncsafe(head, 6));
    QStringList ids;
    // A frame has 4 bytes of id, 4 of size and 2 of flags before its data, and the size counts the
    // data alone: after a frame of size 20 the next begins 30 bytes on. A zero byte in place of an
    // id is the padding that ends the frames.
    for (int at = 0; at + 10 <= tag.size() && tag[at] != '\0'; at += 10 + syncsafe(tag, at + 4))
        ids << QString::fromLatin1(tag.mid(at, 4));
    return ids;
}

const QString& cover_png() {  // wider than a cover may be, and not a JPEG
    // Made on the first call and kept for later ones, as are the other shared sources here. Its
    // 800x800 must come out as 600x600 in the first test.
    static const QString path = fixtures::make(QStringLiteral("tags_cover.png"),
                                               {"-f", "lavfi", "-i", "testsrc2=size=800x800", "-frames:v", "1"});
    return path;
}
// A JPEG narrower than the 600 that a cover may have, so the music test can expect its width of
// 300 unchanged.
const QString& cover_jpeg() {
    static const QString path = fixtures::make(QStringLiteral("tags_cover.jpg"),
                                               {"-f", "lavfi", "-i", "color=red:size=300x300", "-frames:v", "1"});
    return path;
}

// A video source with non-ASCII tags and a PNG cover.
const QString& tagged_video() {
    // The maps put the film first and the cover second among the video streams, which is what v:0
    // and v:1 refer to. The title differs from the file's name, so a title taken from the name
    // would be noticed.
    static const QString path =
        fixtures::make(QStringLiteral("tagged video.mp4"), {"-f",
                                                            "lavfi",
                                                            "-i",
                                                            "testsrc2=size=320x240:rate=25:duration=2",
                                                            "-f",
                                                            "lavfi",
                                                            "-i",
                                                            "sine=frequency=440:sample_rate=48000:duration=2",
                                                            "-i",
                                                            cover_png(),
                                                            "-map",
                                                            "0",
                                                            "-map",
                                                            "1",
                                                            "-map",
                                                            "2",
                                                            "-c:v:0",
                                                            "libx264",
                                                            "-c:v:1",
                                                            "png",
                                                            "-disposition:v:1",
                                                            "attached_pic",
                                                            "-metadata",
                                                            "title=Ünïcödé ✓ 日本",
                                                            "-metadata",
                                                            "artist=Žofie Ørsted",
                                                            "-metadata",
                                                            "album=Älbum",
                                                            "-metadata",
                                                            "genre=Jazz",
                                                            "-metadata",
                                                            "date=2019",
                                                            "-metadata",
                                                            "comment=Ein Kommentar",
                                                            "-metadata",
                                                            "copyright=© Ørsted",
                                                            "-shortest"});
    return path;
}

TEST(CliTags, VideoOutputCarriesTheSourcesTagsItsCoverAndTheIndexFirst) {
    ASSERT_FALSE(tagged_video().isEmpty());
    // The output has the same file name as the source, so it needs a folder of its own.
    const QString folder = fresh_folder(QStringLiteral("tags_video"));
    const auto run = run_cli({"convert", "--output-dir", folder, tagged_video()});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    const QString output = folder + "/tagged video.mp4";
    const QJsonObject probed = fixtures::probe(output);
    EXPECT_EQ(tag(probed, "title"), QStringLiteral("Ünïcödé ✓ 日本"));
    EXPECT_EQ(tag(probed, "artist"), QStringLiteral("Žofie Ørsted"));
    EXPECT_EQ(tag(probed, "album"), QStringLiteral("Älbum"));
    EXPECT_EQ(tag(probed, "genre"), QStringLiteral("Jazz"));
    EXPECT_EQ(tag(probed, "date"), QStringLiteral("2019"));
    EXPECT_EQ(tag(probed, "comment"), QStringLiteral("Ein Kommentar"));
    EXPECT_EQ(tag(probed, "copyright"), QStringLiteral("© Ørsted"));
    // The source's own PNG cover, as a JPEG scaled down to the width a cover may have.
    const QList<QJsonObject> pictures = covers(probed);
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictures[0]["codec_name"].toString(), QStringLiteral("mjpeg"));
    EXPECT_EQ(pictures[0]["width"].toInt(), 600);
    EXPECT_EQ(pictures[0]["height"].toInt(), 600);
    const QStringList atoms = top_level_atoms(output);
    // indexOf gives -1 for an atom that is absent, and -1 would pass as "before mdat". Both must
    // therefore be known to exist before the order is compared.
    ASSERT_TRUE(atoms.contains("moov") && atoms.contains("mdat")) << atoms.join(' ').toStdString();
    // With the index ahead of the media data a player can start before it has read the whole file.
    EXPECT_LT(atoms.indexOf("moov"), atoms.indexOf("mdat")) << atoms.join(' ').toStdString();
}

TEST(CliTags, UntaggedSourcesAreNamedByFileAndGetAPictureOfTheirOwn) {
    // The dot inside the name is deliberate input: only the last suffix may be removed, giving the
    // title "plain clip.v1". The 640x480 picture makes a cover of 600x450, as 480 * 600 / 640 =
    // 450.
    const QString plain = fixtures::clip(QStringLiteral("plain clip.v1.mp4"), 2.0, 640, 480, 25);
    ASSERT_FALSE(plain.isEmpty());
    struct Case {
        const char* name;
        QStringList options;
        const char* output;
        const char* title;
        int cover_width;  // 0: no cover
    };
    // Both cases expect the same file name: a title given on the command line changes the tag, not
    // the name of the output.
    const Case cases[] = {
        {"defaults", {}, "plain clip.v1.mp4", "plain clip.v1", 600},
        {"command line tags, no cover",
         {"--title", "Titel äöü", "--artist", "Künstler", "--comment", "Notiz ✓", "--no-cover"},
         "plain clip.v1.mp4",
         "Titel äöü",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases write the same name into this folder, so it is made anew each time and a file
        // left by the first cannot stand in for the second's.
        const QString folder = fresh_folder(QStringLiteral("tags_plain"));
        const auto run = run_cli(QStringList{"convert", "--output-dir", folder} + c.options + QStringList{plain});
        ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
        const QString output = folder + "/" + c.output;
        const QJsonObject probed = fixtures::probe(output);
        EXPECT_EQ(tag(probed, "title"), QString::fromUtf8(c.title));
        // Only the second case has options, and with them an artist and a comment to look for.
        if (!c.options.isEmpty()) {
            EXPECT_EQ(tag(probed, "artist"), QStringLiteral("Künstler"));
            EXPECT_EQ(tag(probed, "comment"), QStringLiteral("Notiz ✓"));
        } else {
            // The title falls back to the file's name, but an artist the source does not state
            // stays empty.
            EXPECT_TRUE(tag(probed, "artist").isEmpty());
        }
        const QList<QJsonObject> pictures = covers(probed);
        if (c.cover_width == 0) {
            EXPECT_TRUE(pictures.isEmpty());
        } else {
            ASSERT_EQ(pictures.size(), 1);
            EXPECT_EQ(pictures[0]["codec_name"].toString(), QStringLiteral("mjpeg"));
            EXPECT_EQ(pictures[0]["width"].toInt(), c.cover_width);
            EXPECT_EQ(pictures[0]["height"].toInt(), 450);  // 4:3 kept
        }
        const QStringList atoms = top_level_atoms(output);
        EXPECT_LT(atoms.indexOf("moov"), atoms.indexOf("mdat")) << atoms.join(' ').toStdString();
        // Completes the comparison above, which would also hold with -1 for a missing moov.
        EXPECT_GE(atoms.indexOf("moov"), 0);
    }
}

TEST(CliTags, JoinedOutputIsTitledAfterItsChosenName) {
    const QString a = fixtures::clip(QStringLiteral("tags_join_a.mp4"), 1.0, 320, 240, 25);
    ASSERT_FALSE(tagged_video().isEmpty());
    const QString folder = fresh_folder(QStringLiteral("tags_joined"));
    const QString output = folder + "/Our Holiday.mp4";
    // The order of the sources counts: the tagged one comes first, and its artist is the one
    // expected in the result.
    const auto run = run_cli({"convert", "--join", output, tagged_video(), a});
    ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
    const QJsonObject probed = fixtures::probe(output);
    // The first source has a title of its own, yet the name given to --join takes its place.
    EXPECT_EQ(tag(probed, "title"), QStringLiteral("Our Holiday"));
    EXPECT_EQ(tag(probed, "artist"), QStringLiteral("Žofie Ørsted"));  // the first source's
    // Two sources are joined, but the result has a single cover.
    EXPECT_EQ(covers(probed).size(), 1);
}

TEST(CliTags, MusicOutputsCarryID3v24TagsAndOnlyTheSourcesOwnCover) {
    // Audio files alone are not sources yet: a video with its own cover art stands in.
    const QString with_cover =
        fixtures::make(QStringLiteral("tags_song.mp4"), {"-f",
                                                         "lavfi",
                                                         "-i",
                                                         "testsrc2=size=320x240:rate=25:duration=2",
                                                         "-f",
                                                         "lavfi",
                                                         "-i",
                                                         "sine=frequency=440:sample_rate=44100:duration=2",
                                                         "-i",
                                                         cover_jpeg(),
                                                         "-map",
                                                         "0",
                                                         "-map",
                                                         "1",
                                                         "-map",
                                                         "2",
                                                         "-c:v:0",
                                                         "libx264",
                                                         "-c:v:1",
                                                         "copy",
                                                         "-disposition:v:1",
                                                         "attached_pic",
                                                         "-metadata",
                                                         "title=Lied für Ö",
                                                         "-metadata",
                                                         "artist=Ångström",
                                                         "-metadata",
                                                         "genre=Pop",
                                                         "-metadata",
                                                         "comment=Für Öl ✓",
                                                         "-shortest"});
    ASSERT_FALSE(with_cover.isEmpty());
    // This source is made without an attached picture or a title, so the MP3 should have no cover
    // and be titled after the file.
    const QString video = fixtures::clip(QStringLiteral("tags_music_video.mp4"), 2.0, 320, 240, 25);
    struct Case {
        QString source;
        const char* output;
        const char* title;
        // The number of covers expected. Anything but 0 also turns on the checks of artist, genre,
        // comment and frames, which only the tagged source can meet.
        int covers;
    };
    const Case cases[] = {
        {with_cover, "tags_song.mp3", "Lied für Ö", 1},
        // A video's picture is no music cover.
        {video, "tags_music_video.mp3", "tags_music_video", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output);
        const QString folder = fresh_folder(QStringLiteral("tags_music"));
        const auto run =
            run_cli({"convert", "--format", "Music", "--audio-codec", "MP3", "--output-dir", folder, c.source});
        ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
        const QString output = folder + "/" + c.output;
        QFile file(output);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The version is read from the file's first bytes, since the tags ffprobe lists do not say
        // which ID3 version held them.
        EXPECT_EQ(file.read(4), QByteArray("ID3\x04", 4));
        const QJsonObject probed = fixtures::probe(output);
        EXPECT_EQ(tag(probed, "title"), QString::fromUtf8(c.title));
        EXPECT_EQ(covers(probed).size(), c.covers);
        if (c.covers) {
            EXPECT_EQ(tag(probed, "artist"), QStringLiteral("Ångström"));
            EXPECT_EQ(tag(probed, "genre"), QStringLiteral("Pop"));
            // The cover was 300 wide to begin with and is not enlarged to 600.
            EXPECT_EQ(covers(probed)[0]["width"].toInt(), 300);
            // iTunes reads the comment from a comments frame, not from a user text frame.
            EXPECT_EQ(tag(probed, "comment"), QStringLiteral("Für Öl ✓"));
            const QStringList ids = id3_frame_ids(output);
            // ffprobe shows a comment's text but not the kind of frame it came from, so the frame
            // ids are checked as well: exactly one COMM, and no TXXX that might hold a second
            // copy.
            EXPECT_EQ(ids.count(QStringLiteral("COMM")), 1) << ids.join(' ').toStdString();
            EXPECT_FALSE(ids.contains(QStringLiteral("TXXX"))) << ids.join(' ').toStdString();
            EXPECT_TRUE(ids.contains(QStringLiteral("APIC"))) << ids.join(' ').toStdString();
        }
    }
}

// A stopped run is not given the second pass: its file is playable at once, with the
// index where it was written.
TEST(CliTags, StoppedRunLeavesAPlayableFileWithItsIndex) {
    // 20 s of video give the conversion enough work to be still running when the signal arrives
    // after the first progress report.
    const QString source = fixtures::clip(QStringLiteral("tags_stop.mp4"), 20.0, 640, 480, 30);
    const QString folder = fresh_folder(QStringLiteral("tags_stopped"));
    QProcess process;
    // The first progress report says the conversion is under way.
    process.start(fixtures::cli_program(),
                  {"convert", "--progress=json", "--cpu", "10", "--output-dir", folder, source});
    ASSERT_TRUE(process.waitForStarted());
    QByteArray out;
    // The output is gathered because a report may arrive in pieces over several reads. The loop
    // also ends when the program exits early, so a failed start of the conversion shows up in the
    // check below and does not hang the test.
    while (!out.contains("\"event\":\"progress\"") && process.state() == QProcess::Running) {
        process.waitForReadyRead(1000);
        out += process.readAllStandardOutput();
    }
    ASSERT_TRUE(out.contains("\"event\":\"progress\"")) << out.toStdString();
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    // The program is expected to finish its file after the signal and not just die, so it is given
    // up to two minutes.
    ASSERT_TRUE(process.waitForFinished(120000));
    // A stopped run has its own exit code, distinct from the 0 of success and the 1 and 2 of
    // failures.
    EXPECT_EQ(process.exitCode(), 3);
    const QString output = folder + "/tags_stop (stopped).mp4";
    const QStringList atoms = top_level_atoms(output);
    // Only the presence of the index is checked, not its place, which may be after the media data
    // here.
    EXPECT_TRUE(atoms.contains("moov")) << atoms.join(' ').toStdString();
    QString decoded;
    // Decoding the whole file shows that the index matches what was written. At this log level
    // ffmpeg prints errors only, and it can end with 0 in spite of damaged pictures, so the
    // printed text must be empty too.
    EXPECT_EQ(fixtures::run("ffmpeg", {"-v", "error", "-i", output, "-f", "null", "-"}, &decoded), 0);
    EXPECT_TRUE(decoded.trimmed().isEmpty()) << decoded.toStdString();
    // The title follows the source's name; the "(stopped)" added to the file's name is not part of
    // it.
    EXPECT_EQ(tag(fixtures::probe(output), "title"), QStringLiteral("tags_stop"));
}

}  // namespace
