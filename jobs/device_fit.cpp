#include "device_fit.h"

#include <algorithm>
#include <cmath>

#include "decimal_text.h"
#include "frame_rate_choice.h"
#include "h264_level.h"

namespace {

QString size_text(long width, long height) {
    return QStringLiteral("%1x%2").arg(width).arg(height);
}

QString fps_text(double fps) {
    // The NTSC rates keep their names; every other rate its plain number.
    return playable_frame_rate(fps, fps);
}

}  // namespace

std::vector<DeviceFitChange> fit_to_device(OutputSettings& settings, const DeviceLimits& device) {
    std::vector<DeviceFitChange> changes;
    const auto change = [&changes](const char* field, QString& value, const QString& now) {
        if (value == now) return;
        changes.push_back({QString::fromLatin1(field), value, now});
        value = now;
    };

    if (!settings.audio_only()) {
        if (!device.video_of(settings.video_codec) && !device.video.empty()) {
            // The first codec the device's profiles offer: the catalogue lists them by name.
            QString codec = device.video.begin()->first;
            for (const char* preferred : {"H264 High", "H264", "HEVC", "MPEG4"})
                if (device.video_of(QString::fromLatin1(preferred))) {
                    codec = QString::fromLatin1(preferred);
                    break;
                }
            change("video codec", settings.video_codec, codec);
        }
        if (const VideoLimits* limits = device.video_of(settings.video_codec)) {
            const qsizetype x = settings.video_size.indexOf(QLatin1Char('x'));
            long width = x > 0 ? read_long(settings.video_size.left(x)) : 0;
            long height = x > 0 ? read_long(settings.video_size.mid(x + 1)) : 0;
            if (width > limits->max_width || height > limits->max_height) {
                // The whole picture, smaller: the same shape within the device's frame.
                const double scale = std::min(static_cast<double>(limits->max_width) / width,
                                              static_cast<double>(limits->max_height) / height);
                width = std::min<long>(limits->max_width, std::lround(width * scale)) & ~1L;
                height = std::min<long>(limits->max_height, std::lround(height * scale)) & ~1L;
                change("frame size", settings.video_size, size_text(width, height));
            }
            // The fastest rate the device plays at this size.
            double max_fps = limits->max_fps;
            if (limits->max_macroblocks_per_second > 0 && width > 0 && height > 0)
                max_fps = std::min(max_fps, static_cast<double>(limits->max_macroblocks_per_second) /
                                                static_cast<double>(frame_macroblocks(width, height)));
            if (is_source_frame_rate(settings.frame_rate)) {
                settings.source_rate_limit_fps = std::min(settings.source_rate_limit_fps, max_fps);
            } else if (read_decimal(settings.frame_rate) > max_fps + 0.0005) {
                change("frame rate", settings.frame_rate, fps_text(max_fps));
            }
            if (read_long(settings.video_bitrate) > limits->max_kbps)
                change("video bit rate", settings.video_bitrate, QString::number(limits->max_kbps));
        }
    }

    const std::map<QString, AudioLimits>& table = settings.audio_only() ? device.music : device.audio;
    if (const auto found = table.find(settings.audio_codec); found != table.end()) {
        const AudioLimits& limits = found->second;
        if (read_long(settings.audio_bitrate) > limits.max_kbps)
            change("audio bit rate", settings.audio_bitrate, QString::number(limits.max_kbps));
        if (read_long(settings.sample_rate) > limits.max_sample_rate)
            change("sample rate", settings.sample_rate, QString::number(limits.max_sample_rate));
    }
    return changes;
}
