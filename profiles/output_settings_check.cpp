#include "output_settings_check.h"

#include <QRegularExpression>
#include <algorithm>

#include "decimal_text.h"
#include "frame_rate_choice.h"
#include "output_combination.h"
#include "string_table.h"

namespace {

// Options pane items, named by their string ids.
constexpr int kVideoBitrateItem = 125;
constexpr int kAudioCodecItem = 129;
constexpr int kChannelsItem = 130;
constexpr int kAudioBitrateItem = 131;
constexpr int kSampleRateItem = 132;

long even_within(long value, long low, long high) {
    const long clamped = std::clamp(value, low, high);
    return clamped % 2 != 0 ? clamped - 1 : clamped;
}

OutputSettingsCheck refused(int message_id, int item_id) {
    OutputSettingsCheck check;
    check.message_id = message_id;
    check.item_id = item_id;
    return check;
}

bool within(const QString& text, long low, long high) {
    const long value = read_long(text);
    return value >= low && value <= high;
}

}  // namespace

QStringList known_formats() {
    return {QStringLiteral("Video"), QStringLiteral("Music"), QStringLiteral("PSP")};
}

QStringList known_video_codecs() {
    return {QStringLiteral("H264"), QStringLiteral("MPEG4"), QStringLiteral("H264 High"), QStringLiteral("HEVC")};
}

QStringList known_audio_codecs() {
    return {QStringLiteral("AAC"), QStringLiteral("MP3"), QString::fromLatin1(kAacWithSurround)};
}

QStringList known_channel_modes() {
    return {QStringLiteral("Mono"), QStringLiteral("Stereo")};
}

QStringList known_flags() {
    return {QStringLiteral("True"), QStringLiteral("False")};
}

bool is_whole_number_within(const QString& text, long low, long high) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!digits.match(text).hasMatch()) return false;
    const long value = text.toLong();
    return value >= low && value <= high;
}

bool is_frame_size(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) return false;
    const long width = match.captured(1).toLong(), height = match.captured(2).toLong();
    return width >= kMinWidth && width <= kMaxWidth && height >= kMinHeight && height <= kMaxHeight && width % 2 == 0 &&
           height % 2 == 0;
}

bool is_frame_rate(const QString& text) {
    if (is_source_frame_rate(text)) return true;
    static const QRegularExpression decimal(QStringLiteral("^[0-9]{1,3}(\\.[0-9]{1,6})?$"));
    if (!decimal.match(text).hasMatch()) return false;
    const double fps = text.toDouble();
    return fps > 0.0 && fps <= kMaxFramesPerSecond;
}

bool is_usable_path_text(const QString& text) {
    constexpr qsizetype kMaxPathBytes = 4095;
    return !text.isEmpty() && text.toUtf8().size() <= kMaxPathBytes &&
           std::none_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

QStringList channel_layouts() {
    return known_channel_modes();
}

QString normalise_frame_size(const QString& video_size, const QString& video_codec) {
    const bool hevc = video_codec == QLatin1String("HEVC");
    const qsizetype x = video_size.indexOf(QLatin1Char('x'));
    const QString width_text = x >= 0 ? video_size.left(x) : QString();
    const QString height_text = x >= 0 ? video_size.mid(x + 1) : video_size;
    const long width = even_within(read_long(width_text), kMinWidth, hevc ? kMaxHevcWidth : kMaxWidth);
    const long height = even_within(read_long(height_text), kMinHeight, hevc ? kMaxHevcHeight : kMaxHeight);
    return QString::asprintf("%dx%d", static_cast<int>(width), static_cast<int>(height));
}

OutputSettingsCheck validate_output_settings(const OutputSettings& settings) {
    if (const int problem = output_combination_problem(settings); problem != 0)
        return refused(problem, kAudioCodecItem);
    return validate_output_values(settings);
}

OutputSettingsCheck validate_output_values(const OutputSettings& settings) {
    OutputSettingsCheck check;
    check.settings = settings;
    if (!settings.audio_only()) {
        if (!within(settings.video_bitrate, kMinVideoKbps, kMaxVideoKbps))
            return refused(strings::kInvalidVideoBitrate, kVideoBitrateItem);
        check.settings.video_size = normalise_frame_size(settings.video_size, settings.video_codec);
    }
    if (!channel_layouts().contains(settings.channels)) return refused(strings::kInvalidChannels, kChannelsItem);
    if (!within(settings.audio_bitrate, kMinAudioKbps, kMaxAudioKbps))
        return refused(strings::kInvalidAudioBitrate, kAudioBitrateItem);
    if (!within(settings.sample_rate, kMinSampleRate, kMaxSampleRate))
        return refused(strings::kInvalidSampleRate, kSampleRateItem);
    check.ok = true;
    return check;
}
