#include "job_forming.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <map>

#include "decimal_text.h"
#include "device_limits.h"
#include "local_path.h"
#include "string_table.h"
#include "time_text.h"

bool source_path_fits(const QString& path) {
    return local_path::ToBytes(path).size() <= kMaxSourcePathBytes;
}

QString path_too_long_message(const QString& path) {
    return clipvane_string(strings::kPathTooLong).arg(kMaxSourcePathBytes).arg(path);
}

QString default_output_name(const QString& source_path) {
    // A byte of the source's name that is not UTF-8 shows as U+FFFD in the output's
    // name: that name is valid text, so it can be shown, tagged and written anywhere.
    return QFileInfo(local_path::Shown(source_path)).completeBaseName();
}

QString chapter_title(const JobSource& source) {
    const QString tag = source.title.trimmed();
    return tag.isEmpty() ? default_output_name(source.source_path) : tag;
}

QString input_start_text(const JobSource& source) { return engine_time_text(source.trim_start_us); }

std::optional<QString> input_end_text(const JobSource& source) {
    if (source.trim_end_us < source.duration_us)
        return engine_time_text(source.trim_end_us);
    return std::nullopt;
}

QStringList input_stream_maps(int input_position, const JobSource& source, bool audio_only,
                              const std::vector<int>& subtitle_streams,
                              const std::vector<int>& alternate_audio_streams) {
    if (audio_only)
        return {QString::asprintf("%d.%d:0", input_position, source.audio_stream)};
    QStringList maps{QString::asprintf("%d.%d:0", input_position, source.video_stream),
                     QString::asprintf("%d.%d:1", input_position, source.audio_stream)};
    int output = 2;
    for (const int stream : alternate_audio_streams)
        maps << QString::asprintf("%d.%d:%d", input_position, stream, output++);
    for (const int stream : subtitle_streams) maps << QString::asprintf("%d.%d:%d", input_position, stream, output++);
    return maps;
}

AlternateAudioPlan plan_alternate_audio(const std::vector<JobSource>& sources, bool audio_only,
                                        const QString& device_type) {
    AlternateAudioPlan plan;
    bool asked = false;
    for (const JobSource& source : sources) asked = asked || !source.alternate_audio.empty();
    if (!asked || audio_only) return plan;
    if (const DeviceLimits* device = device_limits_of(device_type); device && !device->audio_menu) {
        plan.warning = clipvane_string(strings::kAlternateAudioNoMenu).arg(device->name);
        return plan;
    }
    // The chosen track's language and then the others', as the output would carry them.
    const auto languages = [](const JobSource& source) {
        QStringList list{source.audio_language};
        for (const JobAudio& audio : source.alternate_audio) list << audio.language;
        return list;
    };
    const QStringList first = languages(sources.front());
    for (const JobSource& source : sources) {
        if (languages(source) != first) {
            plan.warning = clipvane_string(strings::kAlternateAudioJoinDiffers);
            return plan;
        }
    }
    plan.kept = true;
    plan.languages = first.mid(1);
    return plan;
}

namespace {

// The engine's stream number of a source's subtitle track: its own stream, or the side
// file registered with the input (once per file); -1 when the file cannot be read.
int subtitle_stream(EngineCalls& engine, int input_position, const JobSubtitle& subtitle,
                    std::map<QString, int>& side_files) {
    if (subtitle.side_file.isEmpty()) return subtitle.stream_index;
    const auto known = side_files.find(subtitle.side_file);
    if (known != side_files.end()) return known->second;
    const int stream =
        engine.add_input_subtitle_file(input_position, local_path::ToBytes(subtitle.side_file).constData());
    side_files[subtitle.side_file] = stream;
    return stream;
}

}  // namespace

bool is_scripted_source(const JobSource& source) {
    return source.use_directshow || source.source_path.right(4).toLower() == QLatin1String(".avs");
}

uint64_t selected_seconds(const JobSource& source) {
    const int64_t kept_us = source.trim_end_us - source.trim_start_us;
    return kept_us > 0 ? static_cast<uint64_t>(kept_us / 1000000) : 0;
}

uint64_t job_total(uint64_t job_seconds, const OutputSettings& settings) {
    if (settings.audio_only())
        return job_seconds;
    // Single precision on purpose: 10 s at 29.97 fps make 299 frames, not 299.7 rounded.
    const float fps = static_cast<float>(read_decimal(settings.frame_rate));
    if (!(fps > 0.0f))
        return job_seconds;
    const float frames = static_cast<float>(job_seconds) * fps;
    if (frames >= static_cast<float>(UINT64_MAX))
        return UINT64_MAX;
    return static_cast<uint64_t>(frames);
}

RegisteredJob register_job_inputs(EngineCalls& engine, const std::vector<JobSource>& sources, bool audio_only,
                                  const QString& device_type) {
    RegisteredJob job;
    const AlternateAudioPlan alternates = plan_alternate_audio(sources, audio_only, device_type);
    job.alternate_warning = alternates.warning;
    if (alternates.kept) job.alternate_audio_languages = alternates.languages;
    QByteArray audio_language;
    std::size_t subtitle_tracks = 0;
    if (!audio_only)
        for (const JobSource& source : sources)
            subtitle_tracks = std::max(subtitle_tracks, source.soft_subtitles.size());
    job.subtitle_languages = QStringList(static_cast<int>(subtitle_tracks), QString());
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const JobSource& source = sources[i];
        job.source_paths << source.source_path;
        if (is_scripted_source(source))
            job.scripted_source = true;

        const QByteArray path = local_path::ToBytes(source.source_path);
        const QByteArray start = input_start_text(source).toLatin1();
        const std::optional<QString> end_text = input_end_text(source);
        const QByteArray end = end_text ? end_text->toLatin1() : QByteArray();
        if (!engine.add_input(path.constData(), start.constData(), end_text ? end.constData() : nullptr,
                              source.use_directshow ? 1 : 0)) {
            job.failures.append({static_cast<int>(i), QString::fromUtf8(engine.last_error())});
            continue;
        }
        job.job_seconds += selected_seconds(source);
        std::vector<int> subtitle_streams(subtitle_tracks, -1);
        std::map<QString, int> side_files;
        for (std::size_t k = 0; k < source.soft_subtitles.size() && !audio_only; ++k) {
            const JobSubtitle& subtitle = source.soft_subtitles[k];
            subtitle_streams[k] = subtitle_stream(engine, job.input_count, subtitle, side_files);
            QString& language = job.subtitle_languages[static_cast<int>(k)];
            if (language.isEmpty()) language = subtitle.language;
        }
        if (source.burn_subtitle && !audio_only) {
            const int stream = subtitle_stream(engine, job.input_count, *source.burn_subtitle, side_files);
            if (stream >= 0) engine.set_input_burn_subtitle(job.input_count, stream, source.burn_subtitle->forced_only);
        }
        std::vector<int> alternate_streams;
        if (alternates.kept)
            for (const JobAudio& audio : source.alternate_audio) alternate_streams.push_back(audio.stream_index);
        for (const QString& map :
             input_stream_maps(job.input_count, source, audio_only, subtitle_streams, alternate_streams))
            engine.add_stream_map(map.toLatin1().constData());
        if (sources.size() > 1) engine.set_input_title(job.input_count, chapter_title(source).toUtf8().constData());
        ++job.input_count;
        if (audio_language.isEmpty()) audio_language = source.audio_language.toLatin1();
    }
    // A DVD title's stream has no language tag of its own; its language comes from the
    // disc's IFO files through the source item.
    if (!audio_language.isEmpty()) engine.set_audio_language(audio_language.constData());
    return job;
}

OutputSettings with_source_tags(OutputSettings settings, EngineCalls& engine, const QString& first_source_path) {
    SourceTags tags;
    std::memset(&tags, 0, sizeof tags);
    if (!engine.input_tags(0, &tags)) std::memset(&tags, 0, sizeof tags);
    const auto fill = [](QString& field, const char* source_value) {
        if (field.isEmpty()) field = QString::fromUtf8(source_value).trimmed();
    };
    if (!settings.join_into_one) {
        fill(settings.title, tags.title);
        if (settings.title.isEmpty()) settings.title = default_output_name(first_source_path);
    }
    fill(settings.author, tags.artist);
    fill(settings.album, tags.album);
    fill(settings.genre, tags.genre);
    fill(settings.year, tags.year);
    fill(settings.comment, tags.comment);
    fill(settings.copyright, tags.copyright);
    return settings;
}
