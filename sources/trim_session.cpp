#include "trim_session.h"

#include <algorithm>

#include "time_text.h"

TrimSession::TrimSession(SourceProbe& probe)
    : probe_(probe), preview_buffer_(static_cast<std::size_t>(kPreviewMaxWidth) * kPreviewMaxHeight * 3) {
    preview_.data = preview_buffer_.data();
    preview_.width = kPreviewMaxWidth;
    preview_.height = kPreviewMaxHeight;
}

bool TrimSession::Open(const QByteArray& source_path_utf8, bool use_directshow, int64_t start_us, int64_t end_us) {
    source_path_ = source_path_utf8;
    use_directshow_ = use_directshow;
    start_ = start_us;
    end_ = end_us;
    opened_ = probe_.open(source_path_.constData(), use_directshow_ ? 1 : 0) != 0;
    if (!opened_) return false;

    MediaInfo info{};
    probe_.info_estimate(&info);
    audio_only_ = true;
    for (int i = 0; i < std::min<int>(info.stream_count, kMediaInfoMaxStreams); ++i) {
        const MediaStreamInfo& stream = info.streams[i];
        if (stream.media_type != kMediaVideo || stream.attached_picture) continue;
        audio_only_ = false;
        if (stream.width <= 0 || stream.height <= 0) continue;
        const double scale =
            std::max(stream.width / double(kPreviewMaxWidth), stream.height / double(kPreviewMaxHeight));
        preview_.width = std::min(kPreviewMaxWidth, static_cast<int>(stream.width / scale));
        preview_.height = std::min(kPreviewMaxHeight, static_cast<int>(stream.height / scale));
    }
    duration_ = info.duration < 0 ? 0 : info.duration;

    // Unsigned, as the range came: a negative end is no end at all.
    if (end_ <= start_ || static_cast<uint64_t>(end_) > static_cast<uint64_t>(duration_)) {
        start_ = 0;
        end_ = duration_;
    }
    current_position_ = std::clamp<int64_t>(start_, 0, duration_);
    position_ = static_cast<int>(current_position_ / kMicrosecondsPerSecond);
    last_position_ = 0;
    picker_seconds_ = position_;

    const int64_t ms_total = current_position_ / 1000;
    const long long seconds_total = ms_total / 1000;
    const QByteArray time_text =
        QString::asprintf("%02lld:%02lld:%02lld.%03d", seconds_total / 3600, (seconds_total / 60) % 60,
                          seconds_total % 60, static_cast<int>(ms_total % 1000))
            .toLatin1();
    bool renewed = false;
    if (!audio_only_) grab(time_text, &renewed);
    return true;
}

bool TrimSession::grab(const QByteArray& time_text, bool* picture_renewed) {
    *picture_renewed = false;
    int64_t delivered_at = current_position_;
    // The picture at the time itself, not the key frame's before it: Set Start and Set
    // End take this time, so the picture shown must be the one there.
    const int result = probe_.grab_frame_at(time_text.constData(), &preview_, &delivered_at);
    // 4: the seek missed the key frame. The time counts (trimming by position alone
    // works), the picture does not; 3 (no decoder) and 0 deliver nothing.
    if (result != 1 && result != 4) return false;
    current_position_ = delivered_at;
    *picture_renewed = result == 1;
    if (result == 1) ++picture_count_;
    return true;
}

bool TrimSession::MoveTo(int position_s) {
    position_ = std::clamp(position_s, 0, std::max(0, range_maximum()));
    if (position_ == last_position_) return false;
    if (audio_only_) {
        // Nothing to see and nothing to grab: the slider alone tells the time.
        current_position_ = static_cast<int64_t>(position_) * kMicrosecondsPerSecond;
        picker_seconds_ = position_;
        last_position_ = position_;
        return false;
    }
    bool renewed = false;
    if (probe_.open(source_path_.constData(), use_directshow_ ? 1 : 0) != 0) {
        const QByteArray time_text = QString::asprintf("%d.000", position_).toLatin1();
        if (grab(time_text, &renewed)) picker_seconds_ = position_;
    }
    last_position_ = position_;
    return renewed;
}

bool TrimSession::StepBy(Step step) {
    const int maximum = std::max(0, range_maximum());
    int target = position_;
    switch (step) {
        case Step::ToBeginning:
            target = 0;
            break;
        case Step::Back60:
            target = std::max(0, position_ - 60);
            break;
        case Step::Back1:
            if (position_ <= 0) return false;
            target = position_ - 1;
            break;
        case Step::Forward1:
            if (position_ >= maximum) return false;
            target = position_ + 1;
            break;
        case Step::Forward60:
            target = std::min(maximum, position_ + 60);
            break;
        case Step::ToEnd:
            target = maximum;
            break;
    }
    MoveTo(target);
    return true;
}

bool TrimSession::TypeTime(int hours, int minutes, int seconds) {
    const long long typed = hours * 3600LL + minutes * 60LL + seconds;
    if (typed < 0 || typed >= range_maximum()) return false;
    MoveTo(static_cast<int>(typed));
    return true;
}

void TrimSession::SetStart() {
    // Without an opened source no picture ever told a time; the range stays as it came.
    if (!opened_) return;
    start_ = current_position_;
    if (current_position_ >= end_) end_ = duration_;
}

void TrimSession::SetEnd() {
    if (!opened_) return;
    end_ = current_position_;
    if (start_ >= current_position_) start_ = 0;
}

bool TrimSession::PrepareNextStep() {
    const int next = position_ + 1;
    if (!opened_ || audio_only_ || position_ != last_position_ || next > range_maximum() ||
        next == prepared_position_)
        return false;
    if (probe_.open(source_path_.constData(), use_directshow_ ? 1 : 0) == 0) return false;
    // The same size as the preview: the engine keeps pictures by time and size.
    next_buffer_.resize(preview_buffer_.size());
    PreviewImage scratch{next_buffer_.data(), preview_.width, preview_.height};
    const QByteArray time_text = QString::asprintf("%d.000", next).toLatin1();
    prepared_position_ = next;
    return probe_.grab_frame_at(time_text.constData(), &scratch, nullptr) == 1;
}

QString TrimSession::duration_text() const {
    return opened_ ? clock_text(duration_ / kMicrosecondsPerSecond) : QString();
}

QString TrimSession::length_text() const {
    return clock_text((end_ - start_) / kMicrosecondsPerSecond);
}
