// The devices' playback limits (device_limits.json, built into the program): what the
// checker of finished files and the command line's limit keeper hold files and choices
// to. The same file is what the tests hold every profile of the catalogue to.
#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

struct VideoLimits {
    int max_width = 0;
    int max_height = 0;
    int max_kbps = 0;
    double max_fps = 0;
    int max_level_idc = 0;                // H.264: 31 = 3.1; HEVC: 51 = 5.1
    long max_macroblocks_per_second = 0;  // 0: the level's
    QString max_profile;                  // H.264: "Baseline", "Main" or "High"
    bool hdr = false;                     // plays HDR10 and HLG
};

struct AudioLimits {
    int max_kbps = 0;
    int max_sample_rate = 0;
    int max_channels = 0;
    QStringList surround_codecs;  // "AC3", "EAC3": a second track with the source's 5.1
    int surround_max_channels = 0;
    int surround_max_kbps = 0;
};

struct DeviceLimits {
    QString name;  // the device type of the catalogue
    QString models;
    std::map<QString, VideoLimits> video;  // by the catalogue's codec word: "H264", "H264 High", "MPEG4", "HEVC"
    std::map<QString, AudioLimits> audio;  // a video's sound: "AAC", "MP3", "AAC+AC3"
    std::map<QString, AudioLimits> music;  // audio-only files: "AAC", "MP3"
    // The device's video player has an audio menu: it offers a file's other audio tracks
    // (those of the first track's alternate group). The iPods before the iPod touch play
    // the first track only.
    bool audio_menu = false;

    // The limits an H.264 stream is held to: "H264 High" where the device has it, else "H264".
    const VideoLimits* h264() const;
    const VideoLimits* video_of(const QString& codec_word) const;
};

// Every device of the data, in its order; empty (and *problem set) when it cannot be read.
const std::vector<DeviceLimits>& all_device_limits(QString* problem = nullptr);
const DeviceLimits* device_limits_of(const QString& device);
