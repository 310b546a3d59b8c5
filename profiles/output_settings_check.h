// The checks the options pane makes before a Start: a format and audio codec that
// can be written together, bit rates and sample rate in range, the frame size brought
// into 80..1920 x 60..1080 with even numbers. The command line and the batch run make
// the same checks.
#pragma once

#include <QString>
#include <QStringList>

#include "output_settings.h"

// The ranges the options pane holds the values to (kbit/s, Hz, pixels).
inline constexpr long kMinVideoKbps = 10, kMaxVideoKbps = 20000;
inline constexpr long kMinAudioKbps = 4, kMaxAudioKbps = 640;
inline constexpr long kMinSampleRate = 8000, kMaxSampleRate = 640000;
inline constexpr long kMinWidth = 80, kMaxWidth = 1920;
inline constexpr long kMinHeight = 60, kMaxHeight = 1080;
// HEVC is written up to 4K (the HEVC players of today play 3840x2160).
inline constexpr long kMaxHevcWidth = 3840, kMaxHevcHeight = 2160;

// Above this the encoders still work, but no device plays the file smoothly.
inline constexpr int kMaxFramesPerSecond = 60;

// The forms a value must have where it comes from outside the options pane's lists:
// typed on the command line, or read back from the settings file.
//
// The words the argument builder knows for the options that are one of a few words.
QStringList known_formats();        // "Video", "Music", "PSP"
QStringList known_video_codecs();   // "H264", "MPEG4", "H264 High", "HEVC"
QStringList known_audio_codecs();   // "AAC", "MP3", kAacWithSurround
QStringList known_channel_modes();  // "Mono", "Stereo"
QStringList known_flags();          // "True", "False"
// Digits only (at most nine), with a value in low .. high.
bool is_whole_number_within(const QString& text, long low, long high);
// "WxH", even numbers within 80..1920 x 60..1080.
bool is_frame_size(const QString& text);
// Frames per second above 0 and at most kMaxFramesPerSecond ("25", "29.97"), or "Source".
bool is_frame_rate(const QString& text);
// A path someone could have chosen: not empty, no control characters, within the
// 4095 bytes the system takes.
bool is_usable_path_text(const QString& text);

struct OutputSettingsCheck {
    bool ok = false;
    OutputSettings settings;  // the record with the normalised frame size (when ok)
    int message_id = 0;       // string to show when refused: 136, 137, 138, 4010, 4011 or 4020
    int item_id = 0;          // the options pane item to select when refused: 125, 129, 130, 131 or 132
};

// The channel layouts a conversion can write, as the options name them.
QStringList channel_layouts();

// "WxH" clamped to 80..1920 x 60..1080, odd values made even by subtracting 1.
// Width and height are read like strtol; a text without "x" is all height.
// HEVC ("HEVC" as video_codec) is clamped to 3840x2160 instead.
QString normalise_frame_size(const QString& video_size, const QString& video_codec = QString());

// Video checks (bit rate 10..20000, frame size) only for formats other than "Music";
// channels "Mono" or "Stereo", audio bit rate 4..640 and sample rate 8000..640000 always.
OutputSettingsCheck validate_output_values(const OutputSettings& settings);

// Everything a Start needs: first whether the format and the audio codec can be written
// together (refused with the text that says which choices fit, item 129), then the
// values as validate_output_values checks them.
OutputSettingsCheck validate_output_settings(const OutputSettings& settings);
