#include "device_limits.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "app_settings.h"

namespace {

VideoLimits read_video(const QJsonObject& o) {
    VideoLimits v;
    v.max_width = o[QStringLiteral("max_width")].toInt();
    v.max_height = o[QStringLiteral("max_height")].toInt();
    v.max_kbps = o[QStringLiteral("max_kbps")].toInt();
    v.max_fps = o[QStringLiteral("max_fps")].toDouble();
    v.max_level_idc = o[QStringLiteral("max_level_idc")].toInt();
    v.max_macroblocks_per_second = o[QStringLiteral("max_macroblocks_per_second")].toInteger();
    v.max_profile = o[QStringLiteral("max_profile")].toString();
    v.hdr = o[QStringLiteral("hdr")].toBool();
    return v;
}

AudioLimits read_audio(const QJsonObject& o) {
    AudioLimits a;
    a.max_kbps = o[QStringLiteral("max_kbps")].toInt();
    a.max_sample_rate = o[QStringLiteral("max_sample_rate")].toInt();
    a.max_channels = o[QStringLiteral("max_channels")].toInt();
    const QJsonObject surround = o[QStringLiteral("surround")].toObject();
    for (const QJsonValue codec : surround[QStringLiteral("codecs")].toArray()) a.surround_codecs << codec.toString();
    a.surround_max_channels = surround[QStringLiteral("max_channels")].toInt();
    a.surround_max_kbps = surround[QStringLiteral("max_kbps")].toInt();
    return a;
}

struct LoadedLimits {
    std::vector<DeviceLimits> devices;
    QString problem;
};

LoadedLimits load() {
    LoadedLimits loaded;
    QFile file(QStringLiteral(":/clipvane/device_limits.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        loaded.problem = file.errorString();
        return loaded;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        loaded.problem = error.errorString();
        return loaded;
    }
    const QJsonObject devices = document[QStringLiteral("devices")].toObject();
    for (auto it = devices.begin(); it != devices.end(); ++it) {
        const QJsonObject d = it.value().toObject();
        DeviceLimits device;
        device.name = it.key();
        device.models = d[QStringLiteral("models")].toString();
        device.audio_menu = d[QStringLiteral("audio_menu")].toBool();
        const QJsonObject video = d[QStringLiteral("video")].toObject();
        for (auto v = video.begin(); v != video.end(); ++v) device.video[v.key()] = read_video(v.value().toObject());
        const QJsonObject audio = d[QStringLiteral("audio")].toObject();
        for (auto a = audio.begin(); a != audio.end(); ++a) device.audio[a.key()] = read_audio(a.value().toObject());
        const QJsonObject music = d[QStringLiteral("music")].toObject();
        for (auto m = music.begin(); m != music.end(); ++m) device.music[m.key()] = read_audio(m.value().toObject());
        loaded.devices.push_back(std::move(device));
    }
    return loaded;
}

const LoadedLimits& loaded_limits() {
    static const LoadedLimits loaded = load();
    return loaded;
}

}  // namespace

const VideoLimits* DeviceLimits::video_of(const QString& codec_word) const {
    const auto found = video.find(codec_word);
    return found == video.end() ? nullptr : &found->second;
}

const VideoLimits* DeviceLimits::h264() const {
    if (const VideoLimits* high = video_of(QStringLiteral("H264 High"))) return high;
    return video_of(QStringLiteral("H264"));
}

const std::vector<DeviceLimits>& all_device_limits(QString* problem) {
    if (problem) *problem = loaded_limits().problem;
    return loaded_limits().devices;
}

const DeviceLimits* device_limits_of(const QString& device) {
    // A name written with the device's earlier spelling finds it too.
    const QString name = device == QLatin1String(app_settings::kDeviceTypeEarlierSpelling)
                             ? QString::fromLatin1(app_settings::kDefaultDeviceType)
                             : device;
    for (const DeviceLimits& limits : all_device_limits())
        if (limits.name == name) return &limits;
    return nullptr;
}
