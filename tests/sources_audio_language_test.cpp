// Audio track languages: the names the queue shows for both kinds of ISO 639-2 codes,
// and the language the converted track carries, from the source stream's tag or, for a
// DVD title file, from the disc's IFO files.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "cli_run.h"
#include "engine.h"
#include "job_forming.h"
#include "media_fixtures.h"
#include "recording_engine_calls.h"
#include "source_item.h"

// Readable QString values in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

TEST(LanguageCodes, BothThreeLetterCodesNameTheLanguageAndGiveTheTerminologyCode) {
    struct Case {
        const char* code;
        const wchar_t* name;   // engine_language_name
        const char* mp4_code;  // engine_language_code
    };
    const Case cases[] = {
        {"fre", L"French", "fra"},
        {"fra", L"French", "fra"},
        {"FRA", L"French", "fra"},
        {"ger", L"German", "deu"},
        {"deu", L"German", "deu"},
        {"chi", L"Chinese", "zho"},
        {"zho", L"Chinese", "zho"},
        {"eng", L"English", "eng"},
        {"und", L"Undetermined", "und"},
        {"xyz", L"", ""},
        {"", L"", ""},
        {nullptr, L"", ""},
        // Two-letter codes as DVDs declare them; they have no name in the three-letter list.
        {"fr", L"", "fra"},
        {"DE", L"", "deu"},
        {"iw", L"", "heb"},
        {"xx", L"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code ? c.code : "(null)");
        EXPECT_EQ(std::wstring(engine_language_name(c.code)), c.name);
        EXPECT_STREQ(engine_language_code(c.code), c.mp4_code);
    }
}

// A source whose tracks are tagged as MP4 and MOV files tag them (terminology codes),
// and one tagged as Matroska tags it (bibliographic code).
QString two_track_mp4() {
    static const QString path = fixtures::make("tracks_fra_deu.mp4", {"-f",
                                                                      "lavfi",
                                                                      "-i",
                                                                      "testsrc2=size=64x48:rate=10:duration=1",
                                                                      "-f",
                                                                      "lavfi",
                                                                      "-i",
                                                                      "sine=frequency=440:sample_rate=48000:duration=1",
                                                                      "-f",
                                                                      "lavfi",
                                                                      "-i",
                                                                      "sine=frequency=660:sample_rate=48000:duration=1",
                                                                      "-map",
                                                                      "0",
                                                                      "-map",
                                                                      "1",
                                                                      "-map",
                                                                      "2",
                                                                      "-c:v",
                                                                      "mpeg4",
                                                                      "-c:a",
                                                                      "aac",
                                                                      "-metadata:s:a:0",
                                                                      "language=fra",
                                                                      "-metadata:s:a:1",
                                                                      "language=deu"});
    return path;
}

QString bibliographic_mkv() {
    static const QString path =
        fixtures::make("track_fre.mkv", {"-f", "lavfi", "-i", "testsrc2=size=64x48:rate=10:duration=1", "-f", "lavfi",
                                         "-i", "sine=frequency=440:sample_rate=48000:duration=1", "-c:v", "mpeg4",
                                         "-c:a", "mp2", "-metadata:s:a:0", "language=fre"});
    return path;
}

TEST(SourceItemLanguage, TerminologyCodesAreNamedAndTheChosenTrackKeepsItsLanguage) {
    ASSERT_FALSE(two_track_mp4().isEmpty());
    ASSERT_FALSE(bibliographic_mkv().isEmpty());
    LiveSourceProbe probe;
    SourceItem item(probe, 1000, false);
    ASSERT_EQ(item.InspectSource(two_track_mp4(), false), 1);
    ASSERT_EQ(item.audio_entries().size(), 2u);
    EXPECT_TRUE(item.audio_entries()[0].text.startsWith("French, Mono, "))
        << item.audio_entries()[0].text.toStdString();
    EXPECT_TRUE(item.audio_entries()[1].text.startsWith("German, Mono, "))
        << item.audio_entries()[1].text.toStdString();
    EXPECT_EQ(item.job_source().audio_language, "fra");
    item.SelectAudioEntry(1);
    EXPECT_EQ(item.job_source().audio_language, "deu");

    SourceItem matroska(probe, 1000, false);
    ASSERT_EQ(matroska.InspectSource(bibliographic_mkv(), false), 1);
    ASSERT_EQ(matroska.audio_entries().size(), 1u);
    EXPECT_TRUE(matroska.audio_entries()[0].text.startsWith("French, "));
    EXPECT_EQ(matroska.job_source().audio_language, "fra") << "MP4 outputs store the terminology code";
    probe.close();
}

TEST(JobFormingLanguage, FirstKnownTrackLanguageIsSetAfterTheInputs) {
    JobSource untagged;
    untagged.source_path = "/v/a.mp4";
    untagged.duration_us = untagged.trim_end_us = 2000000;
    untagged.video_stream = 0;
    untagged.audio_stream = 1;
    JobSource failing = untagged;
    failing.source_path = "/v/broken.mp4";
    failing.audio_language = "deu";
    JobSource french = untagged;
    french.source_path = "/v/b.mp4";
    french.audio_language = "fra";

    RecordingEngineCalls engine;
    engine.failing_inputs = {"/v/broken.mp4"};
    register_job_inputs(engine, {untagged, failing, french}, false);
    EXPECT_EQ(engine.calls_starting_with("set_audio_language("), QStringList{"set_audio_language(fra)"})
        << "a source the engine refused gives no language";
    EXPECT_EQ(engine.calls.last(), "set_audio_language(fra)");

    RecordingEngineCalls quiet;
    register_job_inputs(quiet, {untagged}, false);
    EXPECT_TRUE(quiet.calls_starting_with("set_audio_language(").isEmpty())
        << "without a known language the engine keeps the stream's own tag";
}

using fixtures::fresh_folder;

// Converts `source` with the command line (audio track `track`, counted from 1) and
// returns the language tag of the output's audio stream.
QString converted_language(const QString& source, int track, const QString& output_name) {
    const QString folder = fresh_folder(output_name);
    const fixtures::CliRun run = fixtures::run_cli(
        {"convert", "--output-dir", folder, "--audio-track", QString::number(track), "--size", "320x240", source});
    EXPECT_EQ(run.exit_code, 0) << run.out.toStdString() << run.err.toStdString();
    const QJsonObject audio = fixtures::stream(fixtures::probe(folder + "/" + output_name + ".mp4"), "audio");
    return audio["tags"].toObject()["language"].toString();
}

TEST(OutputLanguage, ConvertedTrackCarriesTheChosenTracksLanguage) {
    ASSERT_FALSE(two_track_mp4().isEmpty());
    ASSERT_FALSE(bibliographic_mkv().isEmpty());
    EXPECT_EQ(converted_language(two_track_mp4(), 2, "tracks_fra_deu"), "deu");
    EXPECT_EQ(converted_language(bibliographic_mkv(), 1, "track_fre"), "fra");
}

// A one-title disc whose two AC-3 tracks the IFO declares English and French; the VOB
// itself carries no language.
TEST(OutputLanguage, DvdTitleTrackCarriesTheLanguageOfTheIfo) {
    const QString mpg = fixtures::make(
        "lang-title.mpg", {"-f",   "lavfi",   "-i",      "testsrc2=size=352x240:rate=30000/1001:duration=1",
                           "-f",   "lavfi",   "-i",      "sine=frequency=440:sample_rate=48000:duration=1",
                           "-map", "0:v",     "-map",    "1:a",
                           "-map", "1:a",     "-target", "ntsc-dvd",
                           "-s",   "352x240", "-b:v",    "1M",
                           "-c:a", "ac3",     "-b:a",    "96k",
                           "-ac",  "2"});
    ASSERT_FALSE(mpg.isEmpty());
    const QString root = fixtures::work_dir() + "/lang-disc";
    QDir(root).removeRecursively();
    QFile xml(fixtures::work_dir() + "/lang-disc.xml");
    ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
    xml.write(QString(R"(<dvdauthor dest="%1">
  <vmgm><menus><video format="ntsc"/></menus></vmgm>
  <titleset>
    <titles>
      <video format="ntsc"/>
      <audio lang="en"/>
      <audio lang="fr"/>
      <pgc><vob file="%2"/></pgc>
    </titles>
  </titleset>
</dvdauthor>
)")
                  .arg(root, mpg)
                  .toUtf8());
    xml.close();
    QString log;
    ASSERT_EQ(fixtures::run("dvdauthor", {"-x", xml.fileName()}, &log), 0) << log.toStdString();
    const QString vob = root + "/VIDEO_TS/VTS_01_1.VOB";
    ASSERT_TRUE(QFile::exists(vob));
    for (const auto& s : fixtures::probe(vob)["streams"].toArray())
        EXPECT_TRUE(s.toObject()["tags"].toObject()["language"].toString().isEmpty()) << "the VOB names no language";

    LiveSourceProbe probe;
    SourceItem item(probe, 1000, false);
    ASSERT_EQ(item.InspectSource(vob, false), 1);
    ASSERT_EQ(item.audio_entries().size(), 2u);
    EXPECT_TRUE(item.audio_entries()[1].text.startsWith("French, ")) << item.audio_entries()[1].text.toStdString();
    probe.close();

    EXPECT_EQ(converted_language(vob, 2, "VTS_01_1"), "fra");
    EXPECT_EQ(converted_language(vob, 1, "VTS_01_1"), "eng");
}

}  // namespace
