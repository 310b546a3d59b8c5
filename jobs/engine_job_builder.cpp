#include "engine_job_builder.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>
#include <system_error>

#include "app_settings.h"
#include "decimal_text.h"
#include "existing_output.h"
#include "frame_rate_choice.h"
#include "device_limits.h"
#include "h264_level.h"
#include "hevc_level.h"
#include "mpeg4_level.h"
#include "local_path.h"
#include "output_folder.h"
#include "string_table.h"

namespace {

struct EncoderOption {
    const char* name;
    const char* value;
};

// x264 settings for the iPod's Baseline profile: no CABAC, no B-frames, no 8x8
// transform or weighted prediction, which the players cannot decode.
// clang-format off
constexpr EncoderOption kH264Options[] = {
    {"coder", "0"},
    {"flags", "+loop"},
    {"cmp", "+chroma"},
    {"partitions", "+parti8x8+parti4x4+partp8x8+partb8x8"},
    {"me_method", "hex"},
    {"subq", "6"},
    {"me_range", "16"},
    {"g", "250"},
    {"keyint_min", "25"},
    {"sc_threshold", "40"},
    {"i_qfactor", "0.71"},
    {"b_strategy", "1"},
    {"qcomp", "0.6"},
    {"qmin", "10"},
    {"qmax", "51"},
    {"qdiff", "4"},
    {"bf", "0"},
    {"directpred", "1"},
    {"trellis", "1"},
    {"flags2", "-wpred-dct8x8"},
    {"wpredp", "0"},
    {"rc_lookahead", "30"},
};
// clang-format on

// The iPhone, iPad and Apple TV of today decode High profile: CABAC, B-frames, the 8x8
// transform and weighted prediction give the same picture in a smaller file. What is not
// listed stays as the Baseline table sets it.
// clang-format off
constexpr EncoderOption kH264HighOptions[] = {
    {"coder", "1"},
    {"bf", "3"},
    {"flags2", "+wpred+dct8x8"},
    {"wpredp", "2"},
    {"directpred", "3"},
    {"vprofile", "100"},  // FF_PROFILE_H264_HIGH
};
// clang-format on

// Main profile for the older players that decode it (iPhone 4, iPad, Apple TV), on their
// HD profiles: CABAC and B-frames, the same picture in a smaller file. The 8x8 transform
// and weighted B-prediction stay off (High profile).
// clang-format off
constexpr EncoderOption kH264MainOptions[] = {
    {"coder", "1"},
    {"bf", "2"},
    {"vprofile", "77"},  // FF_PROFILE_H264_MAIN
};
// clang-format on

// x265 at its "fast" preset: 4K on a few cores in a usable time, still about half the
// H.264 rate for the same picture.
constexpr EncoderOption kHevcOptions[] = {
    {"preset", "fast"},
    {"g", "250"},
    {"keyint_min", "25"},
};

// Reference frames and VBV by frame width, with the lowest level each row signals:
// the devices of a width were tested with these. Every row's rates lie within its
// level's limits (level 1.3: 768 kbit/s and a 2 Mbit CPB, 3.0: 10 Mbit/s, 3.1:
// 14 Mbit/s), so they also lie within any higher level's.
struct FrameSizeLevel {
    const char* width_prefix;  // compared on its own length
    const char* refs;
    int level_idc;
    long maxrate;
    long bufsize;
};
constexpr FrameSizeLevel kFrameSizeLevels[] = {
    {"320", "2", 13, 768000, 2000000},
    {"480", "2", 30, 5120000, 6400000},
    {"640", "1", 30, 10000000, 10000000},
    {"1280", "1", 31, 14000000, 14000000},
};

// Frame rate the level is judged at when the option names none: the rate the
// devices' limits are given for.
constexpr double kAssumedFramesPerSecond = 30.0;

std::filesystem::path fs_path(const QString& path) {
    const QByteArray bytes = local_path::ToBytes(path);
    return std::filesystem::path(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// Same file also through links and differently spelt paths.
bool same_file(const QString& a, const QString& b) {
    std::error_code error;
    if (std::filesystem::equivalent(fs_path(a), fs_path(b), error)) return true;
    return QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath() &&
           !QFileInfo(a).canonicalFilePath().isEmpty();
}

int utf8_size(const QString& text) {
    return static_cast<int>(text.toUtf8().size());
}

// A name that would leave the output folder or name no file at all.
bool is_acceptable_output_name(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    return !name.contains(QLatin1Char('/')) && !name.contains(QDir::separator()) && !name.contains(QChar(0));
}

// A folder below the output folder: relative, and every name in it a folder's name.
bool is_acceptable_subfolder(const QString& folder) {
    if (folder.isEmpty()) return true;
    if (QDir::isAbsolutePath(folder)) return false;
    for (const QString& name : folder.split(QLatin1Char('/'))) {
        if (!is_acceptable_output_name(name)) return false;
    }
    return true;
}

bool is_h264(const QString& codec) {
    return codec == QLatin1String("H264") || codec == QLatin1String("H264 High");
}

// The codecs of today's players go in the plain MP4 container: the iPod variant takes
// neither HEVC nor E-AC-3.
bool modern_video(const OutputSettings& settings) {
    return settings.video_codec == QLatin1String("H264 High") || settings.video_codec == QLatin1String("HEVC");
}

long frame_width(const OutputSettings& settings) {
    const qsizetype x = settings.video_size.indexOf(QLatin1Char('x'));
    return x > 0 ? read_long(settings.video_size.left(x)) : 0;
}

long frame_height(const OutputSettings& settings) {
    const qsizetype x = settings.video_size.indexOf(QLatin1Char('x'));
    return x > 0 ? read_long(settings.video_size.mid(x + 1)) : 0;
}

// The device's own limits for the output's video codec; null when no device is named.
const VideoLimits* device_video_limits(const OutputSettings& settings) {
    const DeviceLimits* device = device_limits_of(settings.device_type);
    return device ? device->video_of(settings.video_codec) : nullptr;
}

// A VBV rate cap, never above what the device's own limit says.
long device_capped_bps(const OutputSettings& settings, long level_bps) {
    const VideoLimits* limits = device_video_limits(settings);
    return limits && limits->max_kbps > 0 ? std::min(level_bps, static_cast<long>(limits->max_kbps) * 1000) : level_bps;
}

// "Music" with AAC is kept as iTunes keeps music: AAC-LC in the iPod's MP4 container,
// named .m4a (its brand then says audio, M4A). Every other "Music" output is an MP3 file.
bool music_as_m4a(const OutputSettings& settings) {
    return settings.audio_only() &&
           (settings.audio_codec == QLatin1String("AAC") || settings.audio_codec == QLatin1String(kAacWithSurround));
}

QByteArray bits_per_second_text(const QString& kbps_text) {
    return QByteArray::number(static_cast<qlonglong>(truncate_to_long(read_decimal(kbps_text) * 1000.0)));
}

}  // namespace

EngineJobBuilder::EngineJobBuilder(EngineCalls& engine, JobQuestions& questions)
    : engine_(engine), questions_(questions) {}

int EngineJobBuilder::ConfigureEngineJob(const OutputSettings& given, const QString& output_name, bool scripted_source,
                                         const QStringList& source_paths) {
    // The batch gives "Source" as the first source's rate; should it come here unresolved,
    // it means what it means for a source of unknown rate, never a text the engine refuses.
    OutputSettings settings = given;
    settings.frame_rate = job_frame_rate(given.frame_rate, QString(), given.source_rate_limit_fps);
    const std::wstring title = settings.title.toStdWString();
    const std::wstring author = settings.author.toStdWString();
    const std::wstring copyright = settings.copyright.toStdWString();
    const std::wstring comment = settings.comment.toStdWString();
    engine_.set_metadata(title.c_str(), author.c_str(), copyright.c_str(), comment.c_str());
    const std::wstring album = settings.album.toStdWString();
    const std::wstring genre = settings.genre.toStdWString();
    const std::wstring year = settings.year.toStdWString();
    engine_.set_more_metadata(album.c_str(), genre.c_str(), year.c_str());
    engine_.set_cover(settings.cover ? 1 : 0);

    user_cancelled_ = false;
    message_shown_ = false;
    renamed_from_.clear();
    if (settings.join_into_one) {
        if (!choose_joined_output(settings)) return 0;
        // A joined output without a title of the user's is called what its file is called.
        if (settings.title.isEmpty()) {
            const std::wstring chosen_title = QFileInfo(output_path_).completeBaseName().toStdWString();
            engine_.set_metadata(chosen_title.c_str(), author.c_str(), copyright.c_str(), comment.c_str());
        }
    } else if (!choose_one_to_one_output(settings, output_name)) {
        return 0;
    }

    set_video(settings, scripted_source);
    engine_.set_keep_aspect(settings.keep_aspect_ratio == QLatin1String("True") ? 1 : 0);
    // Also for "Music": harmless there, the video stream is disabled.
    if (is_h264(settings.video_codec)) set_h264_options(settings);
    if (settings.video_codec == QLatin1String("MPEG4") && !settings.audio_only()) set_mpeg4_options(settings);
    if (settings.video_codec == QLatin1String("HEVC") && !settings.audio_only()) set_hevc_options(settings);
    set_audio(settings, scripted_source);
    if (!settings.audio_only() && modern_video(settings))
        engine_.set_output_format("mp4");
    else if (!settings.audio_only() || music_as_m4a(settings))
        engine_.set_output_format("ipod");

    bool replace = false;
    if (output_path_taken(output_path_)) {
        const QString asked = output_path_;
        if (!resolve_existing_output(source_paths)) return 0;
        // Only a file the user agreed to replace may be replaced; any other output is
        // created as a new file.
        replace = output_path_ == asked;
        if (!replace) renamed_from_ = asked;
    }
    // A stopped job's file holds only part of the conversion: under the finished name the
    // next run would ask about it as if it were finished.
    engine_.set_stopped_output_path(stopped_output_path(output_path_).toUtf8().constData());
    if (replace) engine_.set_output_overwrite(1);
    if (!engine_.open_output(output_path_.toUtf8().constData())) return 0;
    if (settings.audio_only()) return 1;
    return add_alternate_audio_tracks() && add_subtitle_tracks() ? 1 : 0;
}

// Each is converted as the chosen track is; the muxer puts them in its alternate group.
int EngineJobBuilder::add_alternate_audio_tracks() {
    for (const QString& language : alternate_audio_languages_) {
        const QByteArray code = language.toLatin1();
        engine_.set_audio_language(code.isEmpty() ? nullptr : code.constData());
        if (!engine_.add_audio_stream()) return 0;
    }
    return 1;
}

// MP4 timed text: the subtitles Apple's players list and show.
int EngineJobBuilder::add_subtitle_tracks() {
    for (const QString& language : subtitle_languages_) {
        engine_.set_subtitle_codec("mov_text");
        const QByteArray code = language.toLatin1();
        engine_.set_subtitle_language(code.isEmpty() ? nullptr : code.constData());
        if (!engine_.add_subtitle_stream()) return 0;
    }
    return 1;
}

bool EngineJobBuilder::choose_joined_output(const OutputSettings& settings) {
    app_settings::Store store;
    JobQuestions::SaveRequest request;
    request.initial_folder =
        store->value(QLatin1String(app_settings::kBatchConvertFolder), settings.output_folder).toString();
    if (music_as_m4a(settings)) {
        request.default_suffix = QStringLiteral("m4a");
        request.filter = QStringLiteral("Music M4A file|*.m4a||");
    } else if (settings.audio_only()) {
        engine_.set_output_format("mp3");
        request.default_suffix = QStringLiteral("mp3");
        request.filter = QStringLiteral("Music MP3 file|*.mp3||");
    } else {
        engine_.set_output_format("mp4");
        request.default_suffix = QStringLiteral("mp4");
        request.filter = QStringLiteral("MP4 file|*.mp4||");
    }

    const std::optional<QString> chosen = questions_.ask_joined_output_path(request);
    if (!chosen || chosen->isEmpty()) {
        user_cancelled_ = true;
        return false;
    }
    if (!output_path_usable(*chosen)) return false;
    // The folder the name was chosen in is made ready as a one-to-one batch's folder is.
    const QString folder = QFileInfo(*chosen).absolutePath();
    if (const OutputFolderCheck check = PrepareOutputFolder(folder); !check.usable) {
        questions_.show_message(output_folder_refusal(folder, check.reason), JobQuestions::Icon::Warning);
        message_shown_ = true;
        return false;
    }
    output_path_ = *chosen;
    store->setValue(QLatin1String(app_settings::kBatchConvertFolder), QFileInfo(*chosen).absolutePath());
    return true;
}

QString one_to_one_output_path(const OutputSettings& settings, const QString& output_subfolder,
                               const QString& output_name) {
    if (!is_acceptable_output_name(output_name) || !is_acceptable_subfolder(output_subfolder)) return QString();
    QString path = settings.output_folder;
    for (const QString& part : {output_subfolder, output_name}) {
        if (part.isEmpty()) continue;
        if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')) && !path.endsWith(QDir::separator()))
            path += QLatin1Char('/');
        path += part;
    }
    if (settings.format == QLatin1String("Video")) {
        if (path.right(4).compare(QLatin1String(".mp4"), Qt::CaseInsensitive) != 0) path += QLatin1String(".mp4");
    } else if (settings.audio_only()) {
        const QLatin1String extension(music_as_m4a(settings) ? ".m4a" : ".mp3");
        if (path.right(4).compare(extension, Qt::CaseInsensitive) != 0) path += extension;
    }
    return path;
}

QString existing_finished_output(const OutputSettings& settings, const JobSource& source,
                                 const QStringList& source_paths) {
    if (settings.join_into_one) return QString();
    const QString path = one_to_one_output_path(settings, source.output_subfolder, source.output_name);
    // A folder or a device under the name is nothing a player could take.
    if (path.isEmpty() || !QFileInfo(path).isFile()) return QString();
    for (const QString& own : source_paths) {
        if (same_file(path, own)) return QString();
    }
    return path;
}

bool EngineJobBuilder::choose_one_to_one_output(const OutputSettings& settings, const QString& output_name) {
    const QString path = one_to_one_output_path(settings, output_subfolder_, output_name);
    if (path.isEmpty()) {
        refuse_file_name();
        return false;
    }
    if (settings.format == QLatin1String("Video"))
        engine_.set_output_format("mp4");
    else if (settings.audio_only() && !music_as_m4a(settings))
        engine_.set_output_format("mp3");
    if (!output_path_usable(path)) return false;
    if (!output_subfolder_.isEmpty()) {
        // Made and tried as the output folder is; a name that is not UTF-8 could not be
        // found again under it, as for the output folder.
        const QString folder = QFileInfo(path).absolutePath();
        if (local_path::HasKeptBytes(folder)) {
            questions_.show_message(
                clipvane_string(strings::kOutputFolderNotText) + QLatin1Char('\n') + local_path::Shown(folder),
                JobQuestions::Icon::Warning);
            message_shown_ = true;
            return false;
        }
        if (const OutputFolderCheck check = PrepareOutputFolder(folder); !check.usable) {
            questions_.show_message(output_folder_refusal(folder, check.reason), JobQuestions::Icon::Warning);
            message_shown_ = true;
            return false;
        }
    }
    output_path_ = path;
    return true;
}

void EngineJobBuilder::set_video(const OutputSettings& settings, bool scripted_source) {
    if (settings.audio_only()) {
        engine_.set_disabled_streams(1, 0, 1);
        return;
    }
    engine_.set_disabled_streams(0, 0, subtitle_languages_.isEmpty() ? 1 : 0);
    engine_.set_bitrate("b", bits_per_second_text(settings.video_bitrate).constData());
    engine_.set_frame_rate(engine_frame_rate_text(settings.frame_rate).toLocal8Bit().constData());
    engine_.set_frame_size(settings.video_size.toLocal8Bit().constData());
    // "PSP" leaves the codec to the container's default.
    if (settings.format != QLatin1String("PSP")) {
        if (is_h264(settings.video_codec)) {
            engine_.set_video_codec("libx264");
        } else if (settings.video_codec == QLatin1String("MPEG4")) {
            engine_.set_video_codec("mpeg4");
        } else if (settings.video_codec == QLatin1String("HEVC")) {
            engine_.set_video_codec("libx265");
            // Apple's players refuse HEVC tagged hev1 (parameter sets in the stream only).
            engine_.set_video_tag("hvc1");
            engine_.set_keep_hdr(1);
        }
    }
    if (!scripted_source) engine_.set_video_sync(1);
}

void EngineJobBuilder::set_h264_options(const OutputSettings& settings) {
    for (const EncoderOption& option : kH264Options) engine_.set_option(option.name, option.value);
    if (settings.video_codec == QLatin1String("H264 High"))
        for (const EncoderOption& option : kH264HighOptions) engine_.set_option(option.name, option.value);
    const VideoLimits* device = device_video_limits(settings);
    if (settings.video_codec == QLatin1String("H264") && device && device->max_profile == QLatin1String("Main") &&
        frame_width(settings) >= 1280)
        for (const EncoderOption& option : kH264MainOptions) engine_.set_option(option.name, option.value);

    const FrameSizeLevel* row = nullptr;
    for (const FrameSizeLevel& candidate : kFrameSizeLevels) {
        if (settings.video_size.startsWith(QLatin1String(candidate.width_prefix))) {
            row = &candidate;
            break;
        }
    }
    if (row != nullptr) engine_.set_option("refs", row->refs);

    // The level must hold the frames actually written: size, macroblock rate and the
    // peak bit rate, which a row's VBV maxrate caps below the requested bit rate.
    const qsizetype x = settings.video_size.indexOf(QLatin1Char('x'));
    const long width = x > 0 ? read_long(settings.video_size.left(x)) : 0;
    const long height = x > 0 ? read_long(settings.video_size.mid(x + 1)) : 0;
    if (width <= 0 || height <= 0) return;
    double fps = read_decimal(settings.frame_rate);
    if (!(fps > 0.0)) fps = kAssumedFramesPerSecond;
    long peak_bps = std::max(0L, truncate_to_long(read_decimal(settings.video_bitrate) * 1000.0));
    if (row != nullptr) peak_bps = std::min(peak_bps, row->maxrate);
    const std::optional<H264Level> level =
        smallest_h264_level(width, height, fps, peak_bps, row != nullptr ? row->level_idc : 0);
    // Beyond every level a device plays: the encoder's own choice is the honest one.
    if (!level) return;

    const long level_maxrate = level->max_kbps * 1000;
    const long level_bufsize = level->max_cpb_kbit * 1000;
    const long maxrate =
        device_capped_bps(settings, row != nullptr ? std::min(row->maxrate, level_maxrate) : level_maxrate);
    const long bufsize = row != nullptr ? std::min(row->bufsize, level_bufsize) : level_bufsize;
    engine_.set_option("level", QByteArray::number(level->level_idc).constData());
    engine_.set_option("maxrate", QByteArray::number(static_cast<qlonglong>(maxrate)).constData());
    engine_.set_option("bufsize", QByteArray::number(static_cast<qlonglong>(bufsize)).constData());
}

void EngineJobBuilder::set_hevc_options(const OutputSettings& settings) {
    for (const EncoderOption& option : kHevcOptions) engine_.set_option(option.name, option.value);
    const long width = frame_width(settings);
    const long height = frame_height(settings);
    if (width <= 0 || height <= 0) return;
    double fps = read_decimal(settings.frame_rate);
    if (!(fps > 0.0)) fps = kAssumedFramesPerSecond;
    const long bps = std::max(0L, truncate_to_long(read_decimal(settings.video_bitrate) * 1000.0));
    const std::optional<HevcLevel> level = smallest_hevc_level(width, height, fps, bps);
    if (!level) return;
    // The VBV of the level: x265 then signals that level and keeps every peak within it.
    engine_.set_option(
        "maxrate",
        QByteArray::number(static_cast<qlonglong>(device_capped_bps(settings, level->max_kbps * 1000))).constData());
    engine_.set_option("bufsize", QByteArray::number(static_cast<qlonglong>(level->max_cpb_kbit) * 1000).constData());
    // x265 writes its own log to the standard error unless told otherwise.
    engine_.set_option("x265-params", QByteArray("log-level=error:level-idc=") + QByteArray::number(level->level_idc));
}

// FFmpeg's MPEG-4 encoder has no rate cap of its own: without one a noisy picture takes
// several times the asked rate for a second and then starves. It gets the asked rate (or
// the device's, when lower) as its cap, the buffer of the Simple Profile level the stream
// keeps, and that profile and level in its header (left alone it says Simple Profile
// level 1, 64 kbit/s, whatever it writes).
void EngineJobBuilder::set_mpeg4_options(const OutputSettings& settings) {
    const long bps = std::max(0L, truncate_to_long(read_decimal(settings.video_bitrate) * 1000.0));
    // Its rate control overshoots its target by a few per cent in a busy second; aimed 5 %
    // under the cap, every second of a noisy picture stays within it.
    const long cap = device_capped_bps(settings, bps) / 100 * 95;
    double fps = read_decimal(settings.frame_rate);
    if (!(fps > 0.0)) fps = kAssumedFramesPerSecond;
    const std::optional<Mpeg4Level> level =
        smallest_mpeg4_level(frame_width(settings), frame_height(settings), fps, cap);
    if (cap <= 0) return;
    engine_.set_bitrate("b", QByteArray::number(static_cast<qlonglong>(cap)).constData());
    engine_.set_option("maxrate", QByteArray::number(static_cast<qlonglong>(cap)).constData());
    if (!level) return;
    engine_.set_option("bufsize", QByteArray::number(static_cast<qlonglong>(level->vbv_bits)).constData());
    // A full buffer at the start would let the first second take the rate and the buffer.
    engine_.set_option("rc_init_occupancy",
                       QByteArray::number(static_cast<qlonglong>(level->vbv_bits / 4)).constData());
    engine_.set_option("vprofile", "0");  // FF_PROFILE_MPEG4_SIMPLE
    engine_.set_option("level", QByteArray::number(level->level).constData());
}

void EngineJobBuilder::set_audio(const OutputSettings& settings, bool scripted_source) {
    if (settings.audio_codec == QLatin1String("MP3")) {
        engine_.set_audio_codec("libmp3lame");
    } else if (settings.audio_codec == QLatin1String("AAC")) {
        engine_.set_audio_codec("libfaac");
    } else if (settings.audio_codec == QLatin1String(kAacWithSurround)) {
        engine_.set_audio_codec("libfaac");
        // The source's 5.1 as a second track: its own AC-3 or E-AC-3, else AC-3 at the
        // rate the Apple TV's own presets use.
        if (!settings.audio_only()) engine_.set_surround_track("ac3", "448000");
    }

    engine_.set_bitrate("ab", bits_per_second_text(settings.audio_bitrate).constData());
    const long sample_rate = read_long(settings.sample_rate);
    engine_.set_audio_rate(
        QByteArray::number(static_cast<int>(std::clamp<long>(sample_rate, INT_MIN, INT_MAX))).constData());

    if (settings.channels == QLatin1String("Mono"))
        engine_.set_audio_channels("1");
    else if (settings.channels == QLatin1String("Stereo"))
        engine_.set_audio_channels("2");

    if (!scripted_source) engine_.set_audio_sync(100);
    engine_.set_volume(settings.volume * 256 / 100);
}

bool EngineJobBuilder::resolve_existing_output(const QStringList& source_paths) {
    bool is_own_source = false;
    for (const QString& source : source_paths) is_own_source = is_own_source || same_file(output_path_, source);
    const QString resolved = ResolveExistingOutput(output_path_, questions_, is_own_source);
    if (!output_path_usable(resolved)) return false;
    output_path_ = resolved;
    return true;
}

bool EngineJobBuilder::output_path_usable(const QString& path) {
    // Never cut to fit: a name no folder can hold is a file-name error, a path the
    // system cannot open is said to be too long.
    if (utf8_size(QFileInfo(path).fileName()) > kMaxOutputFileNameBytes) {
        refuse_file_name();
        return false;
    }
    if (utf8_size(path) > kMaxEnginePathBytes) {
        questions_.show_message(path_too_long_message(path), JobQuestions::Icon::Warning);
        message_shown_ = true;
        return false;
    }
    return true;
}

void EngineJobBuilder::refuse_file_name() {
    questions_.show_message(clipvane_string(strings::kFileNameError), JobQuestions::Icon::Warning);
    message_shown_ = true;
}
