// Subtitles in the job layer: the tracks a source offers (its streams and the files
// beside it), the row's choice among them, the stream maps and side files a job
// registers, and the subtitle streams the argument builder adds to a video output.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine.h"
#include "engine_job_builder.h"
#include "job_forming.h"
#include "recording_engine_calls.h"
#include "string_table.h"
#include "subtitle_choice.h"

namespace {

void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

TEST(SideSubtitleFiles, SameBaseNameWithAnOptionalLanguageCode) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"clip.mkv", "clip.srt", "clip.fra.srt", "clip.fr.srt", "clip.DEU.SRT", "clip.ass",
                             "clip.en.vtt", "clip.xyz.srt", "clip.txt", "clips.srt", "other.srt", "clip.part2.srt"})
        touch(dir.filePath(QString::fromLatin1(name)));
    const std::vector<SubtitleTrack> tracks = side_subtitle_files(dir.filePath(QStringLiteral("clip.mkv")));
    struct Expected {
        const char* name;
        const char* language;
        const char* kind;
    };
    const Expected expected[] = {
        {"clip.DEU.SRT", "deu", "SubRip"}, {"clip.ass", "", "ASS"},           {"clip.en.vtt", "eng", "WebVTT"},
        {"clip.fr.srt", "fra", "SubRip"},  {"clip.fra.srt", "fra", "SubRip"}, {"clip.srt", "", "SubRip"},
    };
    ASSERT_EQ(tracks.size(), std::size(expected));
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(tracks[i].subtitle.side_file, dir.filePath(QString::fromLatin1(expected[i].name)));
        EXPECT_EQ(tracks[i].subtitle.language, QString::fromLatin1(expected[i].language));
        EXPECT_EQ(tracks[i].kind, QString::fromLatin1(expected[i].kind));
        EXPECT_EQ(tracks[i].subtitle.stream_index, -1);
        EXPECT_FALSE(tracks[i].subtitle.bitmap);
        EXPECT_TRUE(tracks[i].text.endsWith(QStringLiteral("(%1)").arg(QString::fromLatin1(expected[i].name))));
    }
    EXPECT_EQ(tracks[0].text, QStringLiteral("German, SubRip (clip.DEU.SRT)"));
}

MediaInfo info_with(std::initializer_list<std::tuple<int, const char*, const char*, int>> streams) {
    MediaInfo info;
    std::memset(&info, 0, sizeof info);
    for (const auto& [type, codec, language, id] : streams) {
        MediaStreamInfo& s = info.streams[info.stream_count++];
        s.media_type = type;
        s.id = id;
        std::strncpy(s.codec_name, codec, sizeof s.codec_name - 1);
        std::strncpy(s.language, language, sizeof s.language - 1);
    }
    return info;
}

TEST(SubtitleChoice, EntriesDefaultAndWhatTheJobGets) {
    const MediaInfo info = info_with({{kMediaVideo, "h264", "", 0},
                                      {kMediaAudio, "aac", "eng", 1},
                                      {kMediaSubtitle, "subrip", "eng", 2},
                                      {kMediaSubtitle, "ass", "fre", 3},
                                      {kMediaSubtitle, "hdmv_pgs_subtitle", "ger", 4}});
    SubtitleChoice choice;
    choice.SetTracks(subtitle_tracks(info, info.stream_count, QStringLiteral("/nowhere/film.mkv")));
    ASSERT_EQ(choice.tracks().size(), 3u);
    QStringList texts;
    for (const auto& entry : choice.entries()) texts << entry.text;
    EXPECT_EQ(texts,
              (QStringList{"All subtitles", "None", "English, SubRip", "French, ASS", "English, SubRip (burn in)",
                           "French, ASS (burn in)", "German, PGS (burn in)", "German, PGS, forced only (burn in)"}));

    // Every text track soft, by default.
    EXPECT_EQ(choice.selected_entry(), 0);
    JobSource source;
    choice.Apply(source);
    ASSERT_EQ(source.soft_subtitles.size(), 2u);
    EXPECT_EQ(source.soft_subtitles[0].stream_index, 2);
    EXPECT_EQ(source.soft_subtitles[0].language, "eng");
    EXPECT_EQ(source.soft_subtitles[1].language, "fra") << "MP4 stores the terminology code";
    EXPECT_FALSE(source.burn_subtitle);

    struct Case {
        const char* what;
        std::function<bool(SubtitleChoice&)> choose;
        std::vector<int> soft;
        int burn;
    };
    const Case cases[] = {
        {"none",
         [](SubtitleChoice& c) {
             c.SelectNone();
             return true;
         },
         {},
         -1},
        {"track 2 soft", [](SubtitleChoice& c) { return c.SelectSoftTrack(2); }, {3}, -1},
        {"track 1 burnt", [](SubtitleChoice& c) { return c.SelectBurnTrack(1); }, {}, 2},
        {"track 3 burnt", [](SubtitleChoice& c) { return c.SelectBurnTrack(3); }, {}, 4},
        {"pictures cannot be soft", [](SubtitleChoice& c) { return !c.SelectSoftTrack(3); }, {}, 4},
        {"no track 4", [](SubtitleChoice& c) { return !c.SelectBurnTrack(4) && !c.SelectSoftTrack(0); }, {}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(c.choose(choice));
        choice.Apply(source);
        std::vector<int> soft;
        for (const JobSubtitle& s : source.soft_subtitles) soft.push_back(s.stream_index);
        EXPECT_EQ(soft, c.soft);
        EXPECT_EQ(source.burn_subtitle ? source.burn_subtitle->stream_index : -1, c.burn);
    }
}

TEST(SubtitleChoice, DvdForcedSubpicturesAreBurntInByDefaultInTheSoundsLanguage) {
    // libavformat numbers a VOB's subpicture streams by their sub-id, 0x20 + n.
    const MediaInfo info = info_with({{kMediaVideo, "mpeg2video", "", 0x1e0},
                                      {kMediaAudio, "ac3", "", 0x80},
                                      {kMediaSubtitle, "dvd_subtitle", "", 0x20},
                                      {kMediaSubtitle, "dvd_subtitle", "", 0x21}});
    const std::map<int, QByteArray> disc = {{0x20, "en"}, {0x21, "fr"}};
    SubtitleChoice choice;
    choice.SetTracks(subtitle_tracks(info, info.stream_count, QStringLiteral("/nowhere/VTS_01_1.VOB"), &disc),
                     QStringLiteral("fra"));
    JobSource source;
    choice.Apply(source);
    ASSERT_TRUE(source.burn_subtitle);
    EXPECT_EQ(source.burn_subtitle->stream_index, 3);
    EXPECT_TRUE(source.burn_subtitle->forced_only);
    EXPECT_EQ(source.burn_subtitle->language, "fra");
    EXPECT_TRUE(source.soft_subtitles.empty());
    EXPECT_EQ(choice.entries()[static_cast<std::size_t>(choice.selected_entry())].text,
              QStringLiteral("French, DVD, forced only (burn in)"));

    // Without a match, the first stream; without subpictures, nothing.
    choice.SetTracks(subtitle_tracks(info, info.stream_count, QStringLiteral("/nowhere/VTS_01_1.VOB"), &disc));
    choice.Apply(source);
    ASSERT_TRUE(source.burn_subtitle);
    EXPECT_EQ(source.burn_subtitle->stream_index, 2);
    choice.SetTracks({});
    choice.Apply(source);
    EXPECT_FALSE(source.burn_subtitle);
    EXPECT_EQ(choice.entries().size(), 1u) << "only None";
}

JobSource video_source(const char* path) {
    JobSource s;
    s.source_path = QString::fromUtf8(path);
    s.trim_end_us = s.duration_us = 10000000;
    s.video_stream = 0;
    s.audio_stream = 1;
    return s;
}

TEST(SubtitleJobs, InputsRegisterTheirSideFilesAndMapEachSourcesTracksInOrder) {
    JobSource first = video_source("/v/a.mkv");
    first.soft_subtitles = {{2, {}, "eng"}, {-1, "/v/a.fra.srt", "fra"}};
    first.burn_subtitle = JobSubtitle{-1, "/v/a.fra.srt", "fra"};
    JobSource second = video_source("/v/b.mp4");
    second.soft_subtitles = {{-1, "/v/b.srt", ""}};

    RecordingEngineCalls engine;
    const RegisteredJob job = register_job_inputs(engine, {first, second}, false);
    EXPECT_EQ(job.subtitle_languages, (QStringList{"eng", "fra"}));
    EXPECT_EQ(engine.calls_starting_with("add_input_subtitle_file("),
              (QStringList{"add_input_subtitle_file(0,/v/a.fra.srt)", "add_input_subtitle_file(1,/v/b.srt)"}))
        << "a file used soft and burnt in is registered once";
    EXPECT_EQ(engine.calls_starting_with("set_input_burn_subtitle("), QStringList{"set_input_burn_subtitle(0,10,0)"});
    EXPECT_EQ(engine.calls_starting_with("add_stream_map("),
              (QStringList{"add_stream_map(0.0:0)", "add_stream_map(0.1:1)", "add_stream_map(0.2:2)",
                           "add_stream_map(0.10:3)", "add_stream_map(1.0:0)", "add_stream_map(1.1:1)",
                           "add_stream_map(1.10:2)", "add_stream_map(1.-1:3)"}));

    // Music carries no subtitles.
    RecordingEngineCalls music;
    const RegisteredJob audio_job = register_job_inputs(music, {first}, true);
    EXPECT_TRUE(audio_job.subtitle_languages.isEmpty());
    EXPECT_TRUE(music.calls_starting_with("add_input_subtitle_file(").isEmpty());
    EXPECT_TRUE(music.calls_starting_with("set_input_burn_subtitle(").isEmpty());
    EXPECT_EQ(music.calls_starting_with("add_stream_map("), QStringList{"add_stream_map(0.1:0)"});
}

class NoQuestions final : public JobQuestions {
public:
    std::optional<QString> ask_joined_output_path(const SaveRequest&) override { return std::nullopt; }
    void show_message(const QString&, Icon) override {}
    ExistingOutput ask_existing_output(const QString&, const QString&) override { return ExistingOutput::UseProposed; }
};

TEST(SubtitleJobs, TheBuilderAddsTimedTextTracksToVideoOutputsOnly) {
    QTemporaryDir dir;
    QSettings(QStringLiteral("Tandrel"), QStringLiteral("Clipvane Pro")).clear();
    struct Case {
        const char* format;
        QStringList languages;
        QStringList subtitle_calls;
        const char* disabled;
    };
    const Case cases[] = {
        {"Video",
         {"eng", ""},
         {"set_subtitle_codec(mov_text)", "set_subtitle_language(eng)", "add_subtitle_stream()",
          "set_subtitle_codec(mov_text)", "set_subtitle_language(-)", "add_subtitle_stream()"},
         "set_disabled_streams(0,0,0)"},
        {"Video", {}, {}, "set_disabled_streams(0,0,1)"},
        {"Music", {"eng"}, {}, "set_disabled_streams(1,0,1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        OutputSettings settings;
        settings.output_folder = dir.path();
        settings.format = QString::fromLatin1(c.format);
        settings.audio_codec = QStringLiteral("AAC");
        RecordingEngineCalls engine;
        NoQuestions questions;
        EngineJobBuilder builder(engine, questions);
        builder.set_subtitle_tracks(c.languages);
        ASSERT_EQ(builder.ConfigureEngineJob(settings, QStringLiteral("clip"), false), 1);
        EXPECT_TRUE(engine.calls.contains(QString::fromLatin1(c.disabled)));
        qsizetype opened = -1;
        for (qsizetype i = 0; i < engine.calls.size() && opened < 0; ++i)
            if (engine.calls[i].startsWith(QStringLiteral("open_output("))) opened = i;
        ASSERT_GE(opened, 0);
        EXPECT_EQ(engine.calls.mid(opened + 1), c.subtitle_calls) << "the subtitle streams follow the opened output";
    }
}

}  // namespace
