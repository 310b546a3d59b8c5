// Product name and version of this build, and the versions of the media libraries it
// runs with: for the About box, the window title and `clipvane-cli --version`.
#pragma once

#include <QStringList>

namespace app_version {
const char* product_name();
const char* version();
// The FFmpeg release and each of its libraries the program is running with (which may
// be newer than the ones it was built against), then GStreamer's: one line each,
// "FFmpeg 5.1.6", "libavcodec 59.37.100", ..., "GStreamer 1.22.0".
QStringList library_versions();
}  // namespace app_version
