// What a media library files the outputs under: the title, track and disc numbers,
// album artist, composer, media kind and TV episode, the MP3 front cover and the AAC
// gapless tag, end to end through clipvane-cli, read back with ffprobe.
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "cli_run.h"
#include "library_tags.h"
#include "media_fixtures.h"

namespace {

using fixtures::fresh_folder;
using fixtures::run_cli;

// Generates short sources with ffmpeg options, converts them through clipvane-cli and compares the
// tags that a probe of the output reports. Each end-to-end test makes its source, runs the
// converter into a folder of its own choosing and probes the result; the last test calls the file
// name parser directly. tag() reads the container's tags, not a stream's, and a missing level or
// key falls through to an empty string. An expected "" therefore means that the tag is absent or
// empty.
QString tag(const QJsonObject& probed, const char* key) {
    return probed[QStringLiteral("format")]
        .toObject()[QStringLiteral("tags")]
        .toObject()[QLatin1String(key)]
        .toString();
}

// Picks the first stream whose disposition marks it as an attached picture. A stream without that
// entry reads as 0 and is passed over, and an output with no cover gives an empty object, which
// the caller tests with isEmpty().
QJsonObject cover(const QJsonObject& probed) {
    for (const auto& value : probed[QStringLiteral("streams")].toArray()) {
        const QJsonObject stream = value.toObject();
        if (stream[QStringLiteral("disposition")].toObject()[QStringLiteral("attached_pic")].toInt() == 1)
            return stream;
    }
    return {};
}

// Both files are function-local statics, so they are made once, on the first call, and the
// returned reference stays valid for the whole run. The JPEG must come first because its path is
// an input of the FLAC.
const QString& tagged_flac() {
    static const QString cover_jpeg = fixtures::make(
        QStringLiteral("library_cover.jpg"), {"-f", "lavfi", "-i", "color=blue:size=200x200", "-frames:v", "1"});
    // The two maps take the tone from the first input and the picture from the second. The
    // attached_pic disposition is what makes the picture a cover instead of a video track. Track
    // and disc totals are given as separate fields, apart from the numbers.
    static const QString path =
        fixtures::make(QStringLiteral("library song.flac"), {"-f",
                                                             "lavfi",
                                                             "-i",
                                                             "sine=frequency=440:sample_rate=44100:duration=2",
                                                             "-i",
                                                             cover_jpeg,
                                                             "-map",
                                                             "0",
                                                             "-map",
                                                             "1",
                                                             "-c:a",
                                                             "flac",
                                                             "-c:v",
                                                             "copy",
                                                             "-disposition:v",
                                                             "attached_pic",
                                                             "-metadata",
                                                             "title=Song",
                                                             "-metadata",
                                                             "artist=Singer",
                                                             "-metadata",
                                                             "album=Album",
                                                             "-metadata",
                                                             "album_artist=Band",
                                                             "-metadata",
                                                             "composer=Writer",
                                                             "-metadata",
                                                             "track=3",
                                                             "-metadata",
                                                             "TRACKTOTAL=12",
                                                             "-metadata",
                                                             "disc=1",
                                                             "-metadata",
                                                             "DISCTOTAL=2",
                                                             "-metadata",
                                                             "ARTISTSORT=Singer, The"});
    return path;
}

// Converts the same FLAC once per codec. The tags both containers share are checked first; after
// that the MP3 and M4A paths part, because the sort name has a different key in each and only the
// M4A is checked for iTunSMPB.
TEST(LibraryTags, MusicOutputsCarryTrackDiscArtistsFrontCoverAndGaplessTag) {
    ASSERT_FALSE(tagged_flac().isEmpty());
    for (const char* codec : {"AAC", "MP3"}) {
        SCOPED_TRACE(codec);
        const bool m4a = QLatin1String(codec) == QLatin1String("AAC");
        const QString folder = fresh_folder(QStringLiteral("library_music"));
        const auto run =
            run_cli({"convert", "--format", "Music", "--audio-codec", codec, "--output-dir", folder, tagged_flac()});
        ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
        const QString output = folder + (m4a ? "/library song.m4a" : "/library song.mp3");
        const QJsonObject probed = fixtures::probe(output);
        EXPECT_EQ(tag(probed, "title"), QStringLiteral("Song"));
        // The source holds 3 and 12 in two fields, and the output has to report them joined as
        // "3/12". The disc works the same way: 1 and 2 become "1/2".
        EXPECT_EQ(tag(probed, "track"), QStringLiteral("3/12"));
        EXPECT_EQ(tag(probed, "disc"), QStringLiteral("1/2"));
        EXPECT_EQ(tag(probed, "album_artist"), QStringLiteral("Band"));
        EXPECT_EQ(tag(probed, "composer"), QStringLiteral("Writer"));
        EXPECT_FALSE(cover(probed).isEmpty());
        if (!m4a) {
            EXPECT_EQ(tag(probed, "artist-sort"), QStringLiteral("Singer, The"));
            // For an MP3 the probe reports the picture's type as the comment tag of the cover
            // stream, so this tells a front cover from a picture of some other type.
            EXPECT_EQ(cover(probed)["tags"].toObject()["comment"].toString(), QStringLiteral("Cover (front)"));
            continue;
        }
        EXPECT_EQ(tag(probed, "sort_artist"), QStringLiteral("Singer, The"));
        EXPECT_EQ(tag(probed, "media_type"), QStringLiteral("1"));  // Music
        // Priming, padding and length in samples; the length is the source's two seconds.
        const QString gapless = tag(probed, "iTunSMPB");
        // Anchored at both ends: a leading space, one zero field, three captured hexadecimal
        // fields of 8, 8 and 16 digits, then exactly eight zero fields. Lower-case digits or a
        // missing field make the match fail.
        const auto match =
            QRegularExpression("^ 00000000 ([0-9A-F]{8}) ([0-9A-F]{8}) ([0-9A-F]{16})( 00000000){8}$").match(gapless);
        ASSERT_TRUE(match.hasMatch()) << gapless.toStdString();
        const qlonglong priming = match.captured(1).toLongLong(nullptr, 16);
        const qlonglong padding = match.captured(2).toLongLong(nullptr, 16);
        const qlonglong length = match.captured(3).toLongLong(nullptr, 16);
        // ffprobe writes the sample rate as a JSON string, hence toString() before toInt(). Taking
        // it from the output keeps the length check right if the audio was resampled: two seconds
        // are 96000 samples at 48000 Hz and 88200 at 44100 Hz.
        const int rate = fixtures::stream(probed, "audio")["sample_rate"].toString().toInt();
        EXPECT_EQ(priming, 1024);
        EXPECT_EQ(length, 2 * rate);
        // Priming, sound and padding together must fill whole AAC frames of 1024 samples. At 48000
        // Hz, 1024 + 96000 = 97024, and a padding of 256 brings it to 97280, which is 95 frames.
        // With the next check, only one padding value can pass.
        EXPECT_EQ((priming + length + padding) % 1024, 0);
        EXPECT_LT(padding, 1024);
    }
}

TEST(LibraryTags, VideoOutputsAreTitledByTheFileAndKnowMoviesFromEpisodes) {
    // One second of picture and tone. Each case appends its own metadata options to this list, so
    // the sources differ only in name and tags.
    const QStringList clip{"-f",   "lavfi", "-i",   "testsrc2=size=160x120:rate=25:duration=1",
                           "-f",   "lavfi", "-i",   "sine=frequency=440:sample_rate=48000:duration=1",
                           "-c:v", "mpeg4", "-c:a", "aac"};
    // The fields after the tags are the values expected in the output; "" stands for a tag that
    // must not carry a value.
    struct Case {
        const char* source;
        QStringList tags;
        const char* title;
        const char* media_type;
        const char* show;
        const char* season;
        const char* episode;
        const char* episode_id;
    };
    // The second source has no tags, so show, season and episode come from S01E02 in its name,
    // while the title stays the whole base name. The third has no marker in its name and takes
    // everything from its tags: season 3 and episode 7 give the id S03E07. Media type 10 goes with
    // the two episodes, 9 with the other file.
    const Case cases[] = {
        // The only title is the audio track's name: the file name titles the output.
        {"audio track titled.mkv", {"-metadata:s:a:0", "title=English"}, "audio track titled", "9", "", "", "", ""},
        {"Show S01E02.mkv", {}, "Show S01E02", "10", "Show", "1", "2", "S01E02"},
        {"tagged episode.mp4",
         {"-metadata", "title=Pilot", "-metadata", "show=Other Show", "-metadata", "season_number=3", "-metadata",
          "episode_sort=7"},
         "Pilot",
         "10",
         "Other Show",
         "3",
         "7",
         "S03E07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const QString source = fixtures::make(QString::fromUtf8(c.source), clip + c.tags);
        ASSERT_FALSE(source.isEmpty());
        const QString folder = fresh_folder(QStringLiteral("library_video"));
        const auto run = run_cli({"convert", "--output-dir", folder, source});
        ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
        // Drops only what follows the last dot, so "Show S01E02.mkv" becomes "Show S01E02" and any
        // earlier dots in a name would stay.
        const QString base = QString::fromUtf8(c.source).section('.', 0, -2);
        const QJsonObject probed = fixtures::probe(folder + "/" + base + ".mp4");
        EXPECT_EQ(tag(probed, "title"), QString::fromUtf8(c.title));
        EXPECT_EQ(tag(probed, "media_type"), QString::fromUtf8(c.media_type));
        EXPECT_EQ(tag(probed, "show"), QString::fromUtf8(c.show));
        EXPECT_EQ(tag(probed, "season_number"), QString::fromUtf8(c.season));
        EXPECT_EQ(tag(probed, "episode_sort"), QString::fromUtf8(c.episode));
        EXPECT_EQ(tag(probed, "episode_id"), QString::fromUtf8(c.episode_id));
        EXPECT_FALSE(tag(probed, "iTunSMPB").isEmpty());
    }
}

TEST(LibraryTags, EpisodeFromFileName) {
    // Covers a lower-case marker with a one-digit season, dots turned into spaces with the text
    // after the marker dropped, and a marker with no show before it, which still counts as found.
    // "Cars2E3" contains s2E3 inside a word and must not match.
    const struct {
        const char* name;
        bool found;
        const char* show;
        int season, episode;
    } cases[] = {
        {"Show S01E02", true, "Show", 1, 2}, {"the.show.name.s1e12.720p", true, "the show name", 1, 12},
        {"S03E10", true, "", 3, 10},         {"Holiday 2019", false, "", 0, 0},
        {"Cars2E3", false, "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::EpisodeName found;
        ASSERT_EQ(engine::episode_from_name(c.name, &found), c.found);
        // Without a match only the return value is checked; the show and numbers in those rows are
        // fillers.
        if (!c.found) continue;
        EXPECT_EQ(found.show, c.show);
        EXPECT_EQ(found.season, c.season);
        EXPECT_EQ(found.episode, c.episode);
    }
}

}  // namespace
