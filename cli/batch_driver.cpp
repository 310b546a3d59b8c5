#include "batch_driver.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "batch_run.h"
#include "cli_batch_sides.h"
#include "cli_questions.h"
#include "engine.h"
#include "engine_calls.h"
#include "json_output.h"
#include "json_reports.h"
#include "local_path.h"
#include "parallel_job_plan.h"
#include "media_folder_scan.h"
#include "profile_store.h"
#include "source_queue.h"
#include "stop_request.h"
#include "string_table.h"

namespace {

// The trim of the command line, brought inside the source as the trim dialog would.
void apply_trim(const SourceTrim& trim, SourceItem& item) {
    if (!trim.start_us && !trim.end_us) return;
    const int64_t duration = item.duration();
    const int64_t start = std::min(trim.start_us.value_or(0), duration);
    const int64_t end = std::max(start, std::min(trim.end_us.value_or(duration), duration));
    item.ApplyTrim(start, end);
}

// A stop asked for while the sources are read ends the command there, with nothing
// written: said as a stopped conversion is.
bool stopped_before_writing(SourceProbe& probe) {
    if (!stop_requested()) return false;
    probe.close();
    print_error(clipvane_string(strings::kCancelledByUser));
    return true;
}

// Whether a folder is at the path (a link to one counts), the path read by its bytes.
bool is_folder(const QString& path) {
    const QByteArray bytes = local_path::ToBytes(path);
    std::error_code error;
    return std::filesystem::is_directory(std::filesystem::path(bytes.toStdString()), error);
}

// A source of the command line: a file, or one of a folder's media files with its
// place below that folder.
struct NamedSource {
    QString path;
    QString output_subfolder;
    std::size_t argument = 0;  // which argument named it (for its trim)
};

// The files the arguments name, folders opened up (MediaFolderScan) in their order.
// A folder without media files is said to be one and left out, as a refused file is.
std::vector<NamedSource> named_sources(const CliOptions& options, std::vector<LeftOutSource>& left_out) {
    std::vector<NamedSource> named;
    for (int i = 0; i < options.sources.size(); ++i) {
        const QString& path = options.sources.at(i);
        const auto argument = static_cast<std::size_t>(i);
        if (!is_folder(path)) {
            named.push_back({path, QString(), argument});
            continue;
        }
        MediaFolderScan scan(path);
        scan.set_recursive(options.recursive);
        // Outputs written into the tree are not taken for sources on the next run.
        scan.set_excluded_folder(options.settings.output_folder);
        const std::vector<MediaFolderEntry> entries = scan.Entries();
        if (entries.empty()) {
            QString reason = clipvane_string(strings::kFolderHasNoMedia) + QLatin1Char('\n') + local_path::Shown(path);
            if (!options.recursive) {
                scan.set_recursive(true);
                if (!scan.Entries().empty())
                    reason += QCoreApplication::translate("clipvane-cli",
                                                          " (its subfolders have some: --recursive converts them)");
            }
            print_error(reason);
            left_out.push_back({path, reason});
            continue;
        }
        for (const MediaFolderEntry& entry : entries) named.push_back({entry.path, entry.folder, argument});
    }
    return named;
}

}  // namespace

namespace {

// The subtitle options for one queued source; the reason it is left out, or empty.
QString apply_subtitle_options(const CliOptions& options, SourceItem& item) {
    SubtitleChoice& subtitles = item.subtitles();
    const auto no_track = [&](int track) {
        return QStringLiteral("%1 has no subtitle track %2 that can be used so (it has %3)")
            .arg(local_path::Shown(local_path::FromBytes(item.source_path())))
            .arg(track)
            .arg(subtitles.tracks().size());
    };
    if (options.burn_subtitles) {
        if (!subtitles.SelectBurnTrack(*options.burn_subtitles)) return no_track(*options.burn_subtitles);
    } else if (options.subtitles == QLatin1String("none")) {
        subtitles.SelectNone();
    } else if (bool number = false; options.subtitles.toInt(&number), number) {
        if (!subtitles.SelectSoftTrack(options.subtitles.toInt())) return no_track(options.subtitles.toInt());
    } else if (!options.subtitles.isEmpty()) {
        subtitles.AddSubtitleFile(options.subtitles);
    }
    return QString();
}

}  // namespace

int run_convert(const CliOptions& options) {
    engine_set_threads(options.threads);
    LiveSourceProbe probe;
    SourceQueue queue(
        probe,
        TotalOutputBitrate(options.settings.format, options.settings.video_bitrate, options.settings.audio_bitrate),
        SourcePictures::None);

    std::vector<LeftOutSource> left_out;  // named but not queued: never to be written over either
    for (const NamedSource& named : named_sources(options, left_out)) {
        const QString& path = named.path;
        if (stopped_before_writing(probe)) return kExitStopped;
        QString refusal;
        const int row = queue.AddSource(path, options.use_directshow, options.settings.join_into_one, &refusal,
                                        named.output_subfolder);
        if (row < 0) {
            print_error(refusal.trimmed());
            left_out.push_back({path, refusal.trimmed()});
            continue;
        }
        SourceItem& item = queue.item(row);
        // Right after the inspection, while the probe still holds this source.
        apply_trim(options.trim_for(named.argument), item);
        if (options.audio_track) {
            const int entries = static_cast<int>(item.audio_entries().size());
            if (*options.audio_track > entries) {
                const QString reason = QStringLiteral("%1 has no audio track %2 (it has %3)")
                                           .arg(path)
                                           .arg(*options.audio_track)
                                           .arg(entries);
                print_error(reason);
                left_out.push_back({path, reason});
                queue.RemoveSelected();
                continue;
            }
            item.SelectAudioEntry(*options.audio_track - 1);
        }
        if (options.all_audio_tracks) item.set_keep_all_audio(true);
        if (options.audio_tracks.size() > 1) {
            const int entries = static_cast<int>(item.audio_entries().size());
            std::vector<int> others;
            for (std::size_t k = 1; k < options.audio_tracks.size(); ++k) others.push_back(options.audio_tracks[k] - 1);
            const int highest = *std::max_element(options.audio_tracks.begin(), options.audio_tracks.end());
            if (highest > entries) {
                const QString reason =
                    QStringLiteral("%1 has no audio track %2 (it has %3)").arg(path).arg(highest).arg(entries);
                print_error(reason);
                left_out.push_back({path, reason});
                queue.RemoveSelected();
                continue;
            }
            item.set_alternate_audio_entries(others);
        }
        if (const QString reason = apply_subtitle_options(options, item); !reason.isEmpty()) {
            print_error(reason);
            left_out.push_back({path, reason});
            queue.RemoveSelected();
            continue;
        }
    }
    if (stopped_before_writing(probe)) return kExitStopped;
    const std::vector<JobSource> sources = queue.JobSources();

    LiveEngineCalls engine;
    CliQuestions questions(options);
    ProgressDisplay display(stderr, ProgressDisplay::form_for(options, stderr));
    for (const LeftOutSource& file : left_out) display.source_ended(file.path, SourceState::Failed, file.reason);
    CliBatchProgress progress(display);
    CliAfterConversion after;
    CliRowStates states(sources, display);
    BatchRun batch(engine, questions, progress, after);
    batch.set_row_states(&states);
    batch.set_jobs(options.jobs ? *options.jobs : ParallelJobPlan::SavedRequest(), options.threads);
    batch.set_skip_existing(options.skip_existing);
    const BatchOutcome outcome = batch.RunBatch(options.settings, sources, left_out);
    if (outcome.run_status == 3) return kExitStopped;
    return outcome.all_succeeded ? kExitConverted : kExitSomeFailed;
}

int run_probe(const CliOptions& options) {
    LiveSourceProbe probe;
    SourceQueue queue(
        probe,
        TotalOutputBitrate(options.settings.format, options.settings.video_bitrate, options.settings.audio_bitrate),
        SourcePictures::None);
    bool all_read = true;
    QJsonArray files;
    for (const QString& path : options.sources) {
        if (stopped_before_writing(probe)) return kExitStopped;
        QString refusal;
        const int row = queue.AddSource(path, options.use_directshow, false, &refusal);
        if (row < 0) {
            print_error(refusal.trimmed());
            all_read = false;
            continue;
        }
        const SourceItem& item = queue.item(row);
        if (options.json) {
            // What the probe read, for the numbers behind the row's texts; it still
            // holds this source.
            MediaInfo info{};
            if (probe.info_estimate(&info)) files.append(probe_json(item, info));
            continue;
        }
        QStringList lines{item.path_text(), QStringLiteral("  ") + item.information_line()};
        if (!item.video_line().isEmpty()) lines << QStringLiteral("  Video: ") + item.video_line();
        int track = 0;
        for (const SourceItem::AudioEntry& entry : item.audio_entries())
            lines << QStringLiteral("  Audio %1: %2").arg(++track).arg(entry.text);
        track = 0;
        for (const SubtitleTrack& subtitle : item.subtitles().tracks())
            lines << QStringLiteral("  Subtitle %1: %2").arg(++track).arg(subtitle.text);
        // The lines describe the file as it is stored, whichever decoders read it; which
        // ones do is worth knowing (the built-in ones may have failed on it).
        if (item.use_directshow())
            lines << QCoreApplication::translate("clipvane-cli", "  Decoded by the system's media framework");
        print_output(lines.join(QLatin1Char('\n')));
    }
    probe.close();
    if (options.json) print_json(QJsonObject{{QStringLiteral("files"), files}});
    return all_read ? kExitConverted : kExitSomeFailed;
}

int run_profiles(const CProfileStore& store, bool catalogue_read, bool json) {
    if (json) {
        print_json(profiles_json(store));
        return catalogue_read ? kExitConverted : kExitSomeFailed;
    }
    struct Column {
        const char* option;
        QString ProfileRecord::*list;
    };
    const Column columns[] = {
        {"--format", &ProfileRecord::format},
        {"--video-codec", &ProfileRecord::v_codec},
        {"--size", &ProfileRecord::v_size},
        {"--video-bitrate", &ProfileRecord::v_bitrate},
        {"--frame-rate", &ProfileRecord::v_framerate},
        {"--audio-codec", &ProfileRecord::a_codec},
        {"--channels", &ProfileRecord::a_channel},
        {"--audio-bitrate", &ProfileRecord::a_bitrate},
        {"--sample-rate", &ProfileRecord::a_rate},
    };
    QStringList lines;
    const ProfileRecord* previous = nullptr;
    for (const ProfileRecord& record : store.records()) {
        if (previous == nullptr || previous->t_name != record.t_name) lines << record.t_name;
        previous = &record;
        lines << QStringLiteral("  ") + record.m_name;
        for (const Column& column : columns) {
            const OptionList list = CProfileStore::ParseOptionList(record.*column.list);
            QString line = QStringLiteral("    %1").arg(QLatin1String(column.option), -16) +
                           list.choices.join(QStringLiteral(", "));
            if (!list.default_choice.isEmpty()) line += QStringLiteral("  [%1]").arg(list.default_choice);
            lines << line;
        }
    }
    if (!lines.isEmpty()) print_output(lines.join(QLatin1Char('\n')));
    return catalogue_read ? kExitConverted : kExitSomeFailed;
}
