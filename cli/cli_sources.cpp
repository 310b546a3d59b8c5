#include "cli_sources.h"

#include <algorithm>
#include <climits>

#include "decimal_text.h"
#include "engine.h"

std::unique_ptr<SourceItem> queue_source(SourceProbe& probe, const QString& path, int output_bitrate_kbps,
                                         bool join_mode, bool use_directshow, QString* refusal) {
    const QByteArray error_before = engine_last_error();
    if (!CheckSourceForQueue(probe, path, &use_directshow)) {
        *refusal = open_failure_message(path);
        // Under the message, the decoders' own reason (a missing plug-in, say) when the
        // check left a new one: it tells the user what to install.
        const QByteArray reason = QByteArray(engine_last_error()).trimmed();
        if (!reason.isEmpty() && reason != error_before.trimmed())
            *refusal += QLatin1Char('\n') + QString::fromUtf8(reason);
        return nullptr;
    }
    auto item = std::make_unique<SourceItem>(probe, output_bitrate_kbps, use_directshow);
    if (!item->InspectSource(path, join_mode)) {
        *refusal = item->refusal_message();
        return nullptr;
    }
    return item;
}

int total_output_bitrate(const OutputSettings& settings) {
    const long total = read_long(settings.video_bitrate) + read_long(settings.audio_bitrate);
    return static_cast<int>(std::clamp<long>(total, 0, INT_MAX));
}
