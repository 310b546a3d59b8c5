#include "source_item.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <optional>

#include "codec_names.h"
#include "decimal_text.h"
#include "dvd_audio.h"
#include "local_path.h"
#include "shown_numbers.h"
#include "string_table.h"
#include "time_text.h"

namespace {

constexpr int64_t kMicrosecondsPerSecond = 1000000;

// A video stream that moves, as opposed to cover art stored as a picture stream.
bool is_moving_video(const MediaStreamInfo& stream) {
    return stream.media_type == kMediaVideo && !stream.attached_picture;
}
constexpr char kFirstSecond[] = "00:00:01.000";
constexpr char kFirstPicture[] = "00:00:00.000";
constexpr double kBytesPerMB = 1048576.0;

// The grab time for a first picture: one second in, unless the source is too short.
const char* first_grab_time(int64_t duration_us) {
    return duration_us / kMicrosecondsPerSecond > 1 ? kFirstSecond : kFirstPicture;
}

// Whole seconds of a length, and the estimated output size in KB for them: a length
// too long for the counts (a damaged file's) stops at the largest count rather than
// wrapping round to a negative one.
int whole_seconds(int64_t duration_us) {
    return static_cast<int>(std::clamp<int64_t>(duration_us / kMicrosecondsPerSecond, 0, INT_MAX));
}
int target_kb(int seconds, int bitrate_kbps) {
    return static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(seconds) * bitrate_kbps / 8, 0, INT_MAX));
}

// A fixed-size text of the probe, which need not end in a terminator.
QString probe_text(const char* text, std::size_t capacity) {
    return QString::fromUtf8(text, static_cast<qsizetype>(strnlen(text, capacity)));
}

template <std::size_t N>
QString probe_text(const char (&text)[N]) {
    return probe_text(text, N);
}

// "12.34 MB" / "1.50 GB" (in the user's form): MB up to and including 1024 of them, GB above.
QString size_text(double megabytes) {
    return megabytes > 1024.0 ? shown_decimal(megabytes / 1024.0, 2) + QStringLiteral(" GB")
                              : shown_decimal(megabytes, 2) + QStringLiteral(" MB");
}

// A time of the source with its milliseconds: "00:01:35.400".
QString clock_text_ms(int64_t microseconds) {
    return clock_text(microseconds / kMicrosecondsPerSecond) +
           QString::asprintf(".%03d", static_cast<int>(microseconds % kMicrosecondsPerSecond / 1000));
}

// The probe's "25.000 fps" in the user's form, without zeros that say nothing:
// "25 fps", "29.97 fps" ("29,97 fps" in German). A text that holds no rate stays.
QString frame_rate_text(const QString& probed) {
    const double fps = read_decimal(probed);
    if (!(fps > 0.0)) return probed;
    return shown_decimal_trimmed(fps, 3) + QStringLiteral(" fps");
}

QString channels_text(int channels) {
    switch (channels) {
        case 1:
            return QCoreApplication::translate("SourceItem", "Mono") + QStringLiteral(", ");
        case 2:
            return QCoreApplication::translate("SourceItem", "Stereo") + QStringLiteral(", ");
        case 6:
            return QCoreApplication::translate("SourceItem", "5.1 Channels") + QStringLiteral(", ");
        default:
            return QCoreApplication::translate("SourceItem", "%1 Channels").arg(channels) + QStringLiteral(", ");
    }
}

QString audio_entry_text(const MediaStreamInfo& stream, const DvdAudioLanguages* dvd) {
    QString text;
    if (dvd != nullptr) {
        // The DVD's own declaration counts, not the container's language tag.
        text += dvd->language_part(stream.id);
    } else if (const QString language = probe_text(stream.language); !language.isEmpty()) {
        const QByteArray code = language.toLatin1();
        text += QString::fromWCharArray(engine_language_name(code.constData())) + QStringLiteral(", ");
    }
    text += channels_text(stream.channels);
    if (stream.bit_rate > 0) text += QString::asprintf("%ld Kbps, ", static_cast<long>(stream.bit_rate / 1000));
    if (stream.sample_rate > 0) text += QString::asprintf("%ld Hz, ", static_cast<long>(stream.sample_rate));
    text += shown_codec_name(probe_text(stream.codec_name));
    return text;
}

// The language the converted track is to carry, in the form MP4 files store it. A
// tag the lists do not know is left to the engine, which copies the stream's own tag.
QString audio_entry_language(const MediaStreamInfo& stream, const DvdAudioLanguages* dvd) {
    const QByteArray code = dvd != nullptr ? dvd->language_code(stream.id) : probe_text(stream.language).toLatin1();
    if (code.isEmpty()) return QString();
    return QString::fromLatin1(engine_language_code(code.constData()));
}

}  // namespace

QString open_failure_message(const QString& path) {
    // A path the system cannot take is no fault of the file: say which it is.
    if (!source_path_fits(path)) return path_too_long_message(local_path::Shown(path));
    return clipvane_string(strings::kCannotOpenSource) + QLatin1Char('\n') + local_path::Shown(path);
}

QString missing_file_message(const QString& path) {
    return clipvane_string(strings::kFileDoesNotExist) + QLatin1Char('\n') + local_path::Shown(path);
}

bool CheckSourceForQueue(SourceProbe& probe, const QString& path, bool* use_directshow) {
    // A path the engine would have to cut is refused, never opened under another name.
    if (!source_path_fits(path)) return false;
    const QByteArray utf8 = local_path::ToBytes(path);
    probe.close();
    if (!probe.open(utf8.constData(), *use_directshow ? 1 : 0)) {
        if (*use_directshow || !probe.open(utf8.constData(), 1)) return false;
        *use_directshow = true;
    }
    const auto scratch = std::make_unique<MediaInfo>();
    return probe.info_estimate(scratch.get()) != 0;
}

SourceItem::SourceItem(SourceProbe& probe, int output_bitrate_kbps, bool use_directshow, SourcePictures pictures)
    : probe_(probe),
      pictures_(pictures),
      use_directshow_(use_directshow),
      output_bitrate_(output_bitrate_kbps),
      preview_buffer_(static_cast<std::size_t>(kPreviewWidth * kPreviewHeight * 3)) {
    preview_.data = preview_buffer_.data();
    preview_.width = kPreviewWidth;
    preview_.height = kPreviewHeight;
}

bool SourceItem::refuse(bool grab_failed) {
    refusal_message_ = open_failure_message(path_text_);
    if (grab_failed) refusal_message_ += QLatin1Char('\n');
    return false;
}

int SourceItem::InspectSource(const QString& path, bool join_mode) {
    seek_unreliable_ = false;
    refusal_message_.clear();
    path_text_ = local_path::Shown(path);
    if (!source_path_fits(path)) return refuse(false);
    source_path_ = local_path::ToBytes(path);

    const DvdTitleFile dvd_title = check_dvd_title_file(path);

    output_name_ = default_output_name(path);
    EnableOutputName(join_mode);

    trim_start_ = 0;
    if (!probe_.open(source_path_.constData(), use_directshow_ ? 1 : 0)) {
        if (use_directshow_) return refuse(false);
        use_directshow_ = true;
        if (!probe_.open(source_path_.constData(), 1)) return refuse(false);
    }

    const auto info = std::make_unique<MediaInfo>();
    int stream_count = 0;
    const auto describe = [&]() {
        std::memset(info.get(), 0, sizeof(MediaInfo));
        if (!probe_.info_estimate(info.get())) return false;
        duration_known_ = info->duration != -1;
        if (!duration_known_) info->duration = 0;
        stream_count = std::clamp(info->stream_count, 0, static_cast<int>(kMediaInfoMaxStreams));
        return true;
    };
    // No built-in decoder for the video: the system's decoders get the source.
    const auto reopen_through_directshow = [&]() {
        use_directshow_ = true;
        return probe_.open(source_path_.constData(), 1) && describe();
    };
    if (!describe()) return refuse(false);

    audio_only_ = std::none_of(info->streams, info->streams + stream_count, is_moving_video);

    const char* first_time = kFirstPicture;
    // The inspection's own grab is the row's first thumbnail when it is the picture at
    // the slider's first position (sized for the row before it was grabbed).
    bool picture_at_slider = false;
    if (audio_only_) {
        // Music is converted, never looked through: no grab, only its cover art once.
        const bool has_audio =
            std::any_of(info->streams, info->streams + stream_count,
                        [](const MediaStreamInfo& stream) { return stream.media_type == kMediaAudio; });
        if (!has_audio) return refuse(true);
        if (pictures_ == SourcePictures::Shown) show_cover_art(*info, stream_count);
    } else if (pictures_ == SourcePictures::None) {
        first_time = first_grab_time(info->duration);
        // With no picture to show, the video need only have a decoder; without one the
        // system's decoders get the source, as when a grab finds none.
        const int decoder = probe_.video_decoder();
        if (decoder == 3 && !use_directshow_) {
            if (!reopen_through_directshow()) return refuse(false);
        } else if (decoder != 1) {
            return refuse(true);
        }
    } else {
        first_time = first_grab_time(info->duration);
        fit_preview_to_video(*info, stream_count);
        const char* grabbed_time = first_time;
        int grabbed = probe_.grab_frame(grabbed_time, &preview_, nullptr);
        if (grabbed == 0) {
            grabbed_time = first_time == kFirstSecond ? kFirstPicture : kFirstSecond;
            grabbed = probe_.grab_frame(grabbed_time, &preview_, nullptr);
        }
        if (grabbed == 4) {
            seek_unreliable_ = true;
        } else if (grabbed == 3 && !use_directshow_) {
            if (!reopen_through_directshow()) return refuse(false);
            fit_preview_to_video(*info, stream_count);
            grabbed_time = first_grab_time(info->duration);
            grabbed = probe_.grab_frame(grabbed_time, &preview_, nullptr);
            if (grabbed == 4) seek_unreliable_ = true;
        } else if (grabbed != 1) {
            return refuse(true);
        }
        // Position 0 shows nothing until the slider moves; position 1 is one second in.
        picture_at_slider = first_time == kFirstSecond && grabbed_time == first_time && grabbed != 0;
    }

    duration_ = info->duration;
    trim_end_ = duration_;
    selected_seconds_ = whole_seconds(duration_);
    slider_position_ = first_time == kFirstSecond ? 1 : 0;

    const double megabytes = static_cast<double>(info->file_size) / kBytesPerMB;
    source_size_kb_ = static_cast<int>(info->file_size / 1024);
    size_text_ = size_text(megabytes);
    bitrate_text_.clear();
    if (info->bit_rate != 0) bitrate_text_ = QString::asprintf(", %ld Kbps", static_cast<long>(info->bit_rate / 1000));
    update_info_text();

    target_text_.clear();
    if (duration_known_) update_target_size();

    title_tag_ = probe_text(info->title);
    tag_text_.clear();
    const std::pair<const char*, QString> tags[] = {
        {", Title:", probe_text(info->title)},
        {", Author:", probe_text(info->author)},
        {", Copyright:", probe_text(info->copyright)},
        {", App:", probe_text(info->genre)},
    };
    for (const auto& [label, value] : tags) {
        if (!value.isEmpty()) tag_text_ += QLatin1String(label) + value;
    }

    std::optional<DvdAudioLanguages> dvd;
    if (dvd_title.is_title_file) dvd.emplace(dvd_title);

    video_line_.clear();
    video_frame_rate_.clear();
    audio_entries_.clear();
    for (int i = 0; i < stream_count; ++i) {
        const MediaStreamInfo& stream = info->streams[i];
        // Cover art is a picture of the file, not its video.
        if (is_moving_video(stream)) {
            video_line_ =
                QString::asprintf("%ldX%ld, ", static_cast<long>(stream.width), static_cast<long>(stream.height)) +
                frame_rate_text(probe_text(stream.frame_rate)) + QStringLiteral(", ") +
                shown_codec_name(probe_text(stream.codec_name));
            video_stream_ = i;
            video_frame_rate_ = probe_text(stream.frame_rate);
        } else if (stream.media_type == kMediaAudio) {
            const DvdAudioLanguages* dvd_languages = dvd ? &*dvd : nullptr;
            audio_entries_.push_back(
                {audio_entry_text(stream, dvd_languages), i, audio_entry_language(stream, dvd_languages)});
        }
    }
    if (audio_only_) video_line_ = QCoreApplication::translate("SourceItem", "None");
    selected_audio_entry_ = audio_entries_.empty() ? -1 : 0;
    audio_stream_ = audio_entries_.empty() ? -1 : audio_entries_.front().stream_index;
    // A source without moving pictures carries no subtitles (its output is music).
    if (audio_only_) {
        subtitles_.SetTracks({});
    } else {
        const std::map<int, QByteArray> dvd_subpictures =
            dvd ? dvd->subpicture_languages() : std::map<int, QByteArray>{};
        subtitles_.SetTracks(subtitle_tracks(*info, stream_count, path, dvd ? &dvd_subpictures : nullptr),
                             audio_entries_.empty() ? QString() : audio_entries_.front().language);
    }
    dvd.reset();

    if (picture_at_slider) {
        last_position_ = slider_position_;
        has_picture_ = true;
    } else {
        ShowPreviewAt(slider_position_);
    }
    return 1;
}

void SourceItem::fit_preview_to_video(const MediaInfo& info, int stream_count) {
    preview_.width = kPreviewWidth;
    preview_.height = kPreviewHeight;
    for (int i = 0; i < stream_count; ++i) {
        const MediaStreamInfo& stream = info.streams[i];
        if (is_moving_video(stream)) fit_preview(stream);
    }
}

void SourceItem::fit_preview(const MediaStreamInfo& stream) {
    if (stream.width <= 0 || stream.height <= 0) return;
    const double scale = std::max(stream.width / static_cast<double>(kPreviewWidth),
                                  stream.height / static_cast<double>(kPreviewHeight));
    preview_.width = std::clamp(static_cast<int>(stream.width / scale), 1, kPreviewWidth);
    preview_.height = std::clamp(static_cast<int>(stream.height / scale), 1, kPreviewHeight);
}

void SourceItem::show_cover_art(const MediaInfo& info, int stream_count) {
    const auto cover = std::find_if(info.streams, info.streams + stream_count, [](const MediaStreamInfo& stream) {
        return stream.media_type == kMediaVideo && stream.attached_picture;
    });
    if (cover == info.streams + stream_count) return;
    fit_preview(*cover);
    has_picture_ = probe_.grab_cover(&preview_) == 1;
}

void SourceItem::update_target_size() {
    target_size_kb_ = target_kb(selected_seconds_, output_bitrate_);
    const double megabytes = target_size_kb_ / 1024.0;
    target_text_ = megabytes > 1024.0 ? with_shown_decimal(clipvane_string(strings::kTargetSizeGB), megabytes / 1024.0)
                                      : with_shown_decimal(clipvane_string(strings::kTargetSizeMB), megabytes);
}

void SourceItem::update_info_text() {
    info_text_ = size_text_;
    if (duration_known_) {
        // A trimmed source shows what is kept of it: the kept length and where it lies.
        if (trim_start_ == 0 && trim_end_ == duration_) {
            info_text_ += QStringLiteral(", ") + clock_text_ms(duration_);
        } else {
            info_text_ += QStringLiteral(", ") + QCoreApplication::translate("SourceItem", "%1 (from %2 to %3)")
                                                     .arg(clock_text_ms(trim_end_ - trim_start_),
                                                          clock_text_ms(trim_start_), clock_text_ms(trim_end_));
        }
    }
    info_text_ += bitrate_text_;
}

void SourceItem::SetOutputBitrate(int kbps) {
    output_bitrate_ = kbps;
    if (selected_seconds_ <= 0) return;
    update_target_size();
}

bool SourceItem::ShowPreviewAt(int position_s) {
    slider_position_ = position_s;
    if (position_s == last_position_) return false;
    if (audio_only_ || pictures_ == SourcePictures::None) {
        // The music picture stays (a grab would only fail), or nothing shows pictures.
        last_position_ = position_s;
        return false;
    }
    // At position 0 the picture is the kept part's very start, milliseconds included.
    const int milliseconds =
        position_s == 0 && trim_start_ != 0 ? static_cast<int>(trim_start_ % kMicrosecondsPerSecond / 1000) : 0;
    bool shown = false;
    if (probe_.open(source_path_.constData(), use_directshow_ ? 1 : 0)) {
        const QByteArray time =
            QString::asprintf("%lld.%03d", static_cast<long long>(trim_start_ / kMicrosecondsPerSecond + position_s),
                              milliseconds)
                .toLatin1();
        shown = probe_.grab_frame(time.constData(), &preview_, nullptr) != 0;
    }
    last_position_ = position_s;
    has_picture_ = has_picture_ || shown;
    return shown;
}

bool SourceItem::ApplyTrim(int64_t start_us, int64_t end_us) {
    trim_start_ = start_us;
    trim_end_ = end_us;
    selected_seconds_ = whole_seconds(end_us - start_us);
    target_size_kb_ = target_kb(selected_seconds_, output_bitrate_);
    slider_position_ = 0;
    update_info_text();
    // The picture of the kept part's start is position 0's: moving the slider back to
    // the position shown before the trim must grab again.
    last_position_ = 0;
    const QByteArray time = engine_time_text(start_us).toLatin1();
    const bool shown = !audio_only_ && pictures_ == SourcePictures::Shown &&
                       probe_.grab_frame(time.constData(), &preview_, nullptr) != 0;
    SetOutputBitrate(output_bitrate_);
    has_picture_ = has_picture_ || shown;
    return shown;
}

bool SourceItem::TakeSeekWarning() {
    const bool warn = seek_unreliable_;
    seek_unreliable_ = false;
    return warn;
}

void SourceItem::SelectAudioEntry(int index) {
    if (index < 0 || index >= static_cast<int>(audio_entries_.size())) return;
    selected_audio_entry_ = index;
    audio_stream_ = audio_entries_[static_cast<std::size_t>(index)].stream_index;
}

JobSource SourceItem::job_source() const {
    JobSource source;
    source.source_path = local_path::FromBytes(source_path_);
    source.trim_start_us = trim_start_;
    source.trim_end_us = trim_end_;
    source.duration_us = duration_;
    source.use_directshow = use_directshow_;
    source.video_stream = video_stream_;
    source.audio_stream = audio_stream_;
    if (selected_audio_entry_ >= 0 && selected_audio_entry_ < static_cast<int>(audio_entries_.size()))
        source.audio_language = audio_entries_[static_cast<std::size_t>(selected_audio_entry_)].language;
    // The other tracks in source order, after the chosen one.
    for (std::size_t e = 0; e < audio_entries_.size(); ++e) {
        const int entry = static_cast<int>(e);
        if (entry == selected_audio_entry_) continue;
        const bool listed = std::find(alternate_audio_entries_.begin(), alternate_audio_entries_.end(), entry) !=
                            alternate_audio_entries_.end();
        if (keep_all_audio_ || listed)
            source.alternate_audio.push_back({audio_entries_[e].stream_index, audio_entries_[e].language});
    }
    source.output_name = output_name_;
    source.output_subfolder = output_subfolder_;
    source.title = title_tag_;
    source.frame_rate = video_frame_rate_;
    subtitles_.Apply(source);
    return source;
}
