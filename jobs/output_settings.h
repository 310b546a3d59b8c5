// The output options of one Start, as the options pane hands them to the conversion.
#pragma once

#include <QString>

#include "frame_rate_choice.h"

// Texts are compared with exact, case-sensitive equality against the literals the
// argument builder knows ("Video", "Music", "PSP", "H264", "MPEG4", "True", "MP3",
// "AAC", "Mono", "Stereo"); any other value makes the matching step do nothing.
// The member initialisers are the options pane's built-in defaults.
//
// Today's players add "H264 High" (High profile), "HEVC" (libx265, tagged hvc1, HDR kept)
// and the audio word below: the AAC stereo track every player reads, then the source's
// 5.1 sound as AC-3 or E-AC-3.
inline constexpr char kAacWithSurround[] = "AAC+AC3";

struct OutputSettings {
    bool join_into_one = false;
    QString output_folder;
    QString title;
    QString author;
    QString copyright;
    QString comment;
    // The device type the options were chosen for (the options pane's "Target Device"):
    // the builder holds every encoder to its limits (device_limits.h). Empty: none known.
    QString device_type;
    QString format = QStringLiteral("Video");            // "Video", "Music" or a profile's own value
    QString video_codec = QStringLiteral("MPEG4");       // "H264", "MPEG4", "H264 High", "HEVC"
    QString video_size = QStringLiteral("320x240");      // "WxH"
    QString keep_aspect_ratio = QStringLiteral("True");  // "True" / "False"
    QString video_bitrate = QStringLiteral("1200");      // kbit/s
    // "Source" (the source's own rate, see frame_rate_choice.h) or frames per second.
    QString frame_rate = QStringLiteral("Source");
    // The highest rate "Source" may give: the highest number the profile offers, which is
    // what the device plays at every size of the profile (Apple TV: 24 at 1280x720).
    double source_rate_limit_fps = kDeviceMaxFramesPerSecond;
    QString audio_codec = QStringLiteral("AAC");    // "MP3", "AAC", kAacWithSurround
    QString channels = QStringLiteral("Stereo");    // "Mono", "Stereo"
    QString audio_bitrate = QStringLiteral("160");  // kbit/s
    QString sample_rate = QStringLiteral("48000");  // Hz
    int volume = 100;                               // percent, 100 = unchanged
    int cpu_usage = 100;                            // percent, 10..100
    // Further tags of the outputs; empty ones (and the four above) are filled from the
    // source by the batch run.
    QString album;
    QString genre;
    QString year;
    // Video outputs carry a cover picture, music outputs the source's own cover art.
    bool cover = true;

    bool audio_only() const { return format == QLatin1String("Music"); }
};
