// The command line of clipvane-cli: what it accepts and what it means.
//
//   clipvane-cli --help
//   clipvane-cli --version
//   clipvane-cli profiles
//   clipvane-cli probe [options] FILE...
//   clipvane-cli convert [options] FILE[@START-END]...   (a FILE may be a folder)
//
// Parsing is pure (no file system, no engine, no profile data), so it can be checked on
// its own. The output options it yields start from the built-in defaults; where they
// really start (a device profile, the options the GUI saved) is decided afterwards by
// resolve_output_settings, which lays the explicit options over that start. The output
// locations are checked separately, just before any work starts.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "output_settings.h"

class OutputOptionsModel;

// Exit codes: 0 everything converted, 1 some source or job failed (the others still
// ran), 2 the command line, its folders or the profile data are unusable, 3 stopped by
// the user.
enum CliExit : int {
    kExitConverted = 0,
    kExitSomeFailed = 1,
    kExitUsage = 2,
    kExitStopped = 3,
};

// A part of a source to convert; an unset end is the end of the file.
struct SourceTrim {
    std::optional<int64_t> start_us;
    std::optional<int64_t> end_us;
};

struct CliOptions {
    enum class Command { Help, Version, Convert, Probe, Profiles };
    enum class OnExists { Rename, Overwrite, Ask };

    Command command = Command::Help;
    // Built-in defaults with the explicit options laid over them, validated and
    // normalised; output_folder absolute. resolve_output_settings replaces the defaults.
    OutputSettings settings;
    QStringList sources;                                  // absolute paths, in the order given (files or folders)
    std::vector<std::optional<SourceTrim>> source_trims;  // per source: FILE@START-END, else none
    QString join_output;              // absolute path of the joined output; empty: one output per source
    std::optional<int64_t> start_us;  // --start / --end: the trim of every source without its own
    std::optional<int64_t> end_us;
    OnExists on_exists = OnExists::Rename;
    int threads = 1;
    // --jobs: jobs at once, 0 chosen from the output size (auto); none given: the saved
    // setting (app_settings::kJobsAtOnce).
    std::optional<int> jobs;
    QString device;                  // --device: a device type of the profile catalogue
    QString profile;                 // --profile: one of its profiles
    std::optional<int> audio_track;  // --audio-track: entry N (from 1) of each source's audio chooser
    // --audio-tracks: every audio track of each source (all_audio_tracks), or these entries
    // (from 1), the first the chosen one (audio_track then holds it): the others are kept
    // as alternates of a video output. Neither: the chosen track only.
    bool all_audio_tracks = false;
    std::vector<int> audio_tracks;
    // --subtitles: "none", a track number (from 1, as 'probe' lists them) or a subtitle
    // file (absolute path); none given: every text track as a soft track.
    QString subtitles;
    std::optional<int> burn_subtitles;  // --burn-subtitles: track N (from 1) drawn into the pictures
    bool use_directshow = false;     // --directshow: every source as "Add (Directshow)" adds it
    bool no_cover = false;           // --no-cover: the outputs carry no cover picture
    bool strict = false;             // --strict: a choice beyond the named device is refused, not lowered
    bool recursive = false;          // --recursive: a folder among the sources with its subfolders
    bool skip_existing = false;      // --skip-existing: a source whose output is complete is left out
    QStringList warnings;            // what resolve_output_settings changed to fit the named device
    // For scripts and logs: --json (probe, profiles) writes one JSON document instead
    // of the text; --progress json (convert) one JSON object a line instead of the
    // progress line; --quiet says only what went wrong, --verbose also the engine's log.
    enum class Verbosity { Quiet, Normal, Verbose };
    enum class ProgressForm { Human, Json };
    bool json = false;
    ProgressForm progress = ProgressForm::Human;
    Verbosity verbosity = Verbosity::Normal;

    // The output options given explicitly, in the order of the usage text.
    std::vector<std::pair<QString OutputSettings::*, QString>> text_overrides;
    std::optional<int> volume_override;
    std::optional<int> cpu_override;

    // The trim of source i: its own, else the global one.
    SourceTrim trim_for(std::size_t i) const;
};

struct CliParse {
    bool ok = false;
    CliOptions options;
    QString error;  // what is wrong, for the user (when !ok)
};

// arguments: the whole command line, program name first. working_dir makes relative
// paths absolute; default_threads is the --threads default.
CliParse parse_cli_arguments(const QStringList& arguments, const QString& working_dir, int default_threads);

// The output options as the GUI's options pane would hand them over, with the
// explicit options laid over them: with --device (or --profile) the chosen profile's
// starred choices through the pane's cascade (the device alone selects its first
// profile), else the model's current values (the saved options, or the built-in ones).
// Fills options.settings; returns what is wrong (unknown device or profile, a value
// the checks refuse), or an empty text. The model is left on the chosen profile.
QString resolve_output_settings(CliOptions& options, OutputOptionsModel& model);

// Why the output folder (or the joined output's folder) cannot take the outputs, or
// an empty text when it can. A missing folder is created, with its parents; *created
// (when given) says whether it was.
QString output_location_problem(const CliOptions& options, bool* created = nullptr);

QString cli_usage();
