// The codec names a source's lines show: a few decoder names read better under the
// name people know the format by ("dca" is DTS, "libx264" H264); every other name is
// shown in upper case ("mpeg4" -> "MPEG4", "aac" -> "AAC").
#pragma once

#include <QString>

// The exact, case-sensitive name the probe reports goes in; the shown name comes out.
QString shown_codec_name(const QString& probe_codec_name);
