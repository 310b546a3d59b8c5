#include "app_version.h"

#include <gst/gst.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavfilter/avfilter.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace app_version {
const char* product_name() {
    return CLIPVANE_PRODUCT_NAME;
}
const char* version() {
    return CLIPVANE_VERSION;
}

QStringList library_versions() {
    const auto line = [](const char* name, unsigned version) {
        return QStringLiteral("%1 %2.%3.%4")
            .arg(QLatin1String(name))
            .arg(AV_VERSION_MAJOR(version))
            .arg(AV_VERSION_MINOR(version))
            .arg(AV_VERSION_MICRO(version));
    };
    guint major = 0, minor = 0, micro = 0, nano = 0;
    gst_version(&major, &minor, &micro, &nano);
    return {
        QStringLiteral("FFmpeg %1").arg(QString::fromUtf8(av_version_info())),
        line("libavutil", avutil_version()),
        line("libavcodec", avcodec_version()),
        line("libavformat", avformat_version()),
        line("libavfilter", avfilter_version()),
        line("libswscale", swscale_version()),
        line("libswresample", swresample_version()),
        QStringLiteral("GStreamer %1.%2.%3").arg(major).arg(minor).arg(micro),
    };
}
}  // namespace app_version
