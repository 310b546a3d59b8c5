#include "codec_names.h"

namespace {

struct CodecDisplayName {
    const char* codec_name;
    const char* shown;
};

// The first match wins; names of the library wrappers keep their lower-case forms
// where the format is usually written that way (amr_nb).
constexpr CodecDisplayName kCodecDisplayNames[] = {
    {"dca", "DTS"},          {"liba52", "AC3"},       {"libamr_nb", "amr_nb"}, {"libamr_wb", "amr_wb"},
    {"libfaac", "AAC"},      {"libgsm", "GSM"},       {"libgsm_ms", "GSM_MS"}, {"libmp3lame", "MP3"},
    {"libtheora", "Theora"}, {"libvorbis", "Vorbis"}, {"libx264", "H264"},     {"libxvid", "XviD"},
    {"divx", "DivX"},
};

}  // namespace

QString shown_codec_name(const QString& probe_codec_name) {
    for (const CodecDisplayName& entry : kCodecDisplayNames) {
        if (probe_codec_name == QLatin1String(entry.codec_name)) return QString::fromLatin1(entry.shown);
    }
    return probe_codec_name.toUpper();
}
