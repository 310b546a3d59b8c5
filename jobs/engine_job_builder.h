// The argument builder: turns the output options of a Start into the engine's setter
// calls for one job, decides the output file and opens it.
//
// The batch run registers the job's inputs and maps first (job_forming.h), then calls
// ConfigureEngineJob, then runs the job. The engine resets its settings after every
// run, so this is called for every job, one-to-one jobs included.
#pragma once

#include <QString>
#include <QStringList>

#include "engine_calls.h"
#include "job_forming.h"
#include "job_questions.h"
#include "output_settings.h"

// Longest output file name (UTF-8 bytes, with its extension): what one folder entry
// may hold on the common file systems.
inline constexpr int kMaxOutputFileNameBytes = 255;
// Longest output path the engine is given: the longest the system accepts.
inline constexpr int kMaxEnginePathBytes = kMaxSourcePathBytes;

// The name a one-to-one output takes once it is complete: the output folder, the
// subfolder, the output name and the format's extension ("Video": .mp4, "Music": .m4a
// or .mp3) unless the name ends in it already. Empty when the name or the subfolder
// would leave the output folder or name no file (a "/" in the name, "..", an absolute
// subfolder).
QString one_to_one_output_path(const OutputSettings& settings, const QString& output_subfolder,
                               const QString& output_name);

// The complete output of a one-to-one job that is already at its name, or empty. By
// the finished-name rule (output_file.h) a file at that name is a finished one; a
// stopped run's "NAME (stopped).mp4" and a working file are under other names and do
// not count, nor does a file that is one of source_paths (a source is no output).
QString existing_finished_output(const OutputSettings& settings, const JobSource& source,
                                 const QStringList& source_paths);

class EngineJobBuilder {
public:
    EngineJobBuilder(EngineCalls& engine, JobQuestions& questions);

    // Configures the engine for one job and opens its output.
    //   output_name: file name without folder and extension (one-to-one; ignored when joined).
    //   scripted_source: the job's source (any of them when joined) is an AviSynth script or
    //     goes through the DirectShow path; such sources get no video or audio sync setting.
    //   source_paths: every file of the run (queued or only named, registered or not). An
    //     output path that is one of them, by any name or link, is never overwritten: the
    //     question is skipped and the free name taken.
    // Returns engine_open_output's result (1 = ready to run), or 0 when the job must not
    // run: user_cancelled() tells a cancelled save dialog; otherwise message_shown() tells
    // whether the user was already told why (the file name was refused), and when not, the
    // engine's last error explains it.
    int ConfigureEngineJob(const OutputSettings& settings, const QString& output_name, bool scripted_source,
                           const QStringList& source_paths = {});

    // The subtitle tracks of a video output, by language ("" unknown), as the job's
    // inputs were registered with (RegisteredJob::subtitle_languages). None: the
    // output carries no subtitles.
    void set_subtitle_tracks(const QStringList& languages) { subtitle_languages_ = languages; }
    // The other audio languages of a video output, after its chosen track and before its
    // subtitles (RegisteredJob::alternate_audio_languages). None: the chosen track alone.
    void set_alternate_audio_tracks(const QStringList& languages) { alternate_audio_languages_ = languages; }
    // The folder below the output folder a one-to-one output goes to
    // (JobSource::output_subfolder); it is made when missing and checked as the output
    // folder is. Empty: the output folder itself.
    void set_output_subfolder(const QString& folder) { output_subfolder_ = folder; }

    // The job's output file; shown as "Creating video:" while the job runs.
    const QString& output_path() const { return output_path_; }
    // The name that was taken when the output went to a free name instead; else empty.
    const QString& renamed_from() const { return renamed_from_; }
    bool user_cancelled() const { return user_cancelled_; }
    bool message_shown() const { return message_shown_; }

private:
    bool choose_joined_output(const OutputSettings& settings);
    bool choose_one_to_one_output(const OutputSettings& settings, const QString& output_name);
    void set_video(const OutputSettings& settings, bool scripted_source);
    void set_h264_options(const OutputSettings& settings);
    void set_hevc_options(const OutputSettings& settings);
    void set_mpeg4_options(const OutputSettings& settings);
    void set_audio(const OutputSettings& settings, bool scripted_source);
    bool resolve_existing_output(const QStringList& source_paths);
    void refuse_file_name();
    // false (and the reason shown) when the path cannot be used as it stands.
    bool output_path_usable(const QString& path);
    int add_subtitle_tracks();
    int add_alternate_audio_tracks();

    EngineCalls& engine_;
    JobQuestions& questions_;
    QString output_path_;
    QString renamed_from_;
    QStringList subtitle_languages_;
    QStringList alternate_audio_languages_;
    QString output_subfolder_;
    bool user_cancelled_ = false;
    bool message_shown_ = false;
};
