// Turning queued sources into an engine job: the inputs with their trim ranges,
// the stream maps, and the job's amount of work. Shared by every front end's batch
// run, so that one-to-one and joined jobs are formed the same way everywhere.
//
// A job is formed as: register_job_inputs() (one source for a one-to-one job, all
// of them for a joined one), then the argument builder, then the run. When a job
// is abandoned after its inputs were registered, the engine's job reset must run.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine_calls.h"
#include "output_settings.h"

// One subtitle track of a source as a job uses it.
struct JobSubtitle {
    int stream_index = -1;     // index into the probe's stream list; -1 for a side file
    QString side_file;         // a subtitle file beside the source (SubRip, ASS), when it is one
    QString language;          // ISO 639-2 terminology code ("fra"); empty when unknown
    bool bitmap = false;       // pictures (DVD, Blu-ray, DVB): can only be burnt in
    bool forced_only = false;  // burn in only the cues marked forced
    bool operator==(const JobSubtitle&) const = default;
};

// Another audio track of a source, kept beside the chosen one as an alternate of the
// same group (the players' audio menu offers it).
struct JobAudio {
    int stream_index = -1;  // index into the probe's stream list
    QString language;       // ISO 639-2 terminology code ("fra"); empty when unknown
    bool operator==(const JobAudio&) const = default;
};

// What the batch run reads of a queued source.
struct JobSource {
    QString source_path;
    int64_t trim_start_us = 0;
    int64_t trim_end_us = 0;
    int64_t duration_us = 0;
    bool use_directshow = false;
    int video_stream = -1; // index into the probe's stream list, -1 none
    int audio_stream = -1;
    QString audio_language;  // ISO 639-2 terminology code of the chosen audio track; empty when unknown
    std::vector<JobAudio> alternate_audio;  // the other audio tracks a video output keeps, in source order
    QString output_name;   // file name without folder and extension (one-to-one jobs)
    // The folder below the output folder the output goes to ("Season 1", "a/b"; empty:
    // the output folder itself): a source queued from a folder keeps its place in it.
    QString output_subfolder;
    QString title;         // the source's own title tag; empty when it has none
    QString frame_rate;    // the probe's text of the video stream's rate ("25.000 fps"); empty when none
    std::vector<JobSubtitle> soft_subtitles;   // carried as MP4 timed-text tracks, in this order
    std::optional<JobSubtitle> burn_subtitle;  // drawn into the pictures
};

// Longest source path, in UTF-8 bytes: the longest the system accepts (PATH_MAX
// less its terminating zero).
inline constexpr int kMaxSourcePathBytes = 4095;

// A source whose UTF-8 path is longer is refused, saying that the path is too long
// (path_too_long_message): the path is never cut to fit.
bool source_path_fits(const QString& path);
QString path_too_long_message(const QString& path);

// The output name a new source gets: its file name without folder and last extension.
QString default_output_name(const QString& source_path);

// The name of the source's chapter in a joined output: its title tag, else its file
// name without folder and extension.
QString chapter_title(const JobSource& source);

// Start text for engine_add_input: trim_start as "%ld.%03d".
QString input_start_text(const JobSource& source);
// End text: trim_end as "%ld.%03d" when it is before the end of the file, else none.
std::optional<QString> input_end_text(const JobSource& source);

// The stream maps of the input at input_position: "p.v:0" and "p.a:1" for video
// outputs, only "p.a:0" for audio-only outputs. A video output's other audio languages
// follow ("p.a:2", ...), one per entry of alternate_audio_streams, then its subtitle
// tracks, one per entry of subtitle_streams: the engine's stream number of the source's
// track, -1 when the source has none for that output track.
QStringList input_stream_maps(int input_position, const JobSource& source, bool audio_only,
                              const std::vector<int>& subtitle_streams = {},
                              const std::vector<int>& alternate_audio_streams = {});

// The other audio languages a job's output keeps beside the chosen track, and what the
// user is told when the rows asked for some that cannot be kept.
struct AlternateAudioPlan {
    bool kept = false;      // the sources' alternate_audio become output tracks
    QStringList languages;  // one per alternate track ("" unknown), in the first source's order
    QString warning;        // why the asked-for tracks are left out; empty when none is
};
// None for "Music" (audio_only) outputs, nor for a device whose players have no audio
// menu (device_type as the catalogue names it: the iPods before the iPod touch),
// nor for a joined output whose sources do not all offer the same languages (the
// chosen track's and the others', in order): those keep the chosen track alone.
AlternateAudioPlan plan_alternate_audio(const std::vector<JobSource>& sources, bool audio_only,
                                        const QString& device_type);

// An AviSynth script (".avs", any case) or a source decoded through the DirectShow path.
bool is_scripted_source(const JobSource& source);

// Whole seconds of the kept part; 0 when the range is empty or reversed.
uint64_t selected_seconds(const JobSource& source);

// The job's amount of work for progress: frames (seconds x frame rate, truncated) for
// video outputs, seconds for audio-only ones and when the frame rate is not positive.
uint64_t job_total(uint64_t job_seconds, const OutputSettings& settings);

struct InputFailure {
    int source_index = 0;  // index into the sources given
    QString error;         // the engine's last error right after the failure
};

struct RegisteredJob {
    int input_count = 0;          // inputs the engine accepted
    uint64_t job_seconds = 0;     // sum of selected_seconds over those inputs
    bool scripted_source = false; // any source of the job, registered or not
    // The output's subtitle tracks, by language ("" unknown): track k carries each
    // source's k-th soft subtitle track, in the time that source has in the output.
    QStringList subtitle_languages;
    // The output's other audio languages (AlternateAudioPlan): alternate_warning when
    // the sources asked for some the output cannot keep.
    QStringList alternate_audio_languages;
    QString alternate_warning;
    QStringList source_paths;     // every source of the job (never to be overwritten)
    QList<InputFailure> failures;
};

// Registers the sources, in order, as the inputs of one job with their maps. Maps
// are numbered by the inputs the engine accepted, so a source that fails to register
// does not shift the streams of the sources after it. The output's audio track takes
// the language of the first accepted source that knows its track's language. Each
// input of a joined job gets its chapter title. A video output gets as many subtitle
// tracks as the source with the most soft ones (side files registered with their
// input), and each source's burnt-in track is set; an audio-only output gets none.
// The other audio tracks go as plan_alternate_audio decides for device_type.
RegisteredJob register_job_inputs(EngineCalls& engine, const std::vector<JobSource>& sources, bool audio_only,
                                  const QString& device_type = QString());

// The output's tags of a job: those the user gave, and for each left empty the first
// registered input's own (its artist as the author). A one-to-one output without any
// title is called after its source file (its name without the extension); a joined one
// gets its title from the argument builder (the name chosen for the output).
OutputSettings with_source_tags(OutputSettings settings, EngineCalls& engine, const QString& first_source_path);
