#include "json_reports.h"

#include <QJsonArray>
#include <algorithm>
#include <cstring>

#include "codec_names.h"
#include "json_output.h"
#include "profile_store.h"
#include "source_item.h"

namespace {

template <std::size_t N>
QString probe_text(const char (&text)[N]) {
    return QString::fromUtf8(text, static_cast<qsizetype>(strnlen(text, N)));
}

QJsonValue positive(long long value) {
    return value > 0 ? QJsonValue(static_cast<double>(value)) : QJsonValue(QJsonValue::Null);
}

QJsonObject video_json(const MediaStreamInfo& stream) {
    return QJsonObject{
        {QStringLiteral("width"), stream.width},
        {QStringLiteral("height"), stream.height},
        {QStringLiteral("frame_rate"), json_number(leading_number(probe_text(stream.frame_rate)))},
        {QStringLiteral("codec"), shown_codec_name(probe_text(stream.codec_name))},
        {QStringLiteral("codec_name"), probe_text(stream.codec_name)},
    };
}

QJsonObject audio_json(int track, const SourceItem::AudioEntry& entry, const MediaStreamInfo& stream) {
    QString language;
    if (!entry.language.isEmpty()) {
        const QByteArray code = entry.language.toLatin1();
        if (const wchar_t* name = engine_language_name(code.constData())) language = QString::fromWCharArray(name);
    }
    return QJsonObject{
        {QStringLiteral("track"), track},
        {QStringLiteral("text"), entry.text},
        {QStringLiteral("language"), json_text(language)},
        {QStringLiteral("language_code"), json_text(entry.language)},
        {QStringLiteral("channels"), stream.channels},
        {QStringLiteral("bitrate_kbps"), positive(stream.bit_rate / 1000)},
        {QStringLiteral("sample_rate_hz"), positive(stream.sample_rate)},
        {QStringLiteral("codec"), shown_codec_name(probe_text(stream.codec_name))},
        {QStringLiteral("codec_name"), probe_text(stream.codec_name)},
    };
}

}  // namespace

QJsonObject probe_json(const SourceItem& item, const MediaInfo& info) {
    const int stream_count = std::clamp(info.stream_count, 0, static_cast<int>(kMediaInfoMaxStreams));
    QJsonValue video(QJsonValue::Null);
    if (!item.audio_only() && item.video_stream() >= 0 && item.video_stream() < stream_count)
        video = video_json(info.streams[item.video_stream()]);
    QJsonArray audio;
    int track = 0;
    for (const SourceItem::AudioEntry& entry : item.audio_entries()) {
        if (entry.stream_index < 0 || entry.stream_index >= stream_count) continue;
        audio.append(audio_json(++track, entry, info.streams[entry.stream_index]));
    }
    return QJsonObject{
        {QStringLiteral("path"), item.path_text()},
        {QStringLiteral("size_bytes"), static_cast<double>(info.file_size)},
        {QStringLiteral("duration_s"),
         item.duration() >= 0 ? QJsonValue(static_cast<double>(item.duration()) / 1e6) : QJsonValue()},
        {QStringLiteral("bitrate_kbps"), positive(info.bit_rate / 1000)},
        // The estimate, for the output bit rates of the options given.
        {QStringLiteral("output_bitrate_kbps"), item.output_bitrate()},
        {QStringLiteral("target_size_kb"), item.target_size_kb()},
        {QStringLiteral("tags"), QJsonObject{{QStringLiteral("title"), json_text(probe_text(info.title))},
                                             {QStringLiteral("author"), json_text(probe_text(info.author))},
                                             {QStringLiteral("copyright"), json_text(probe_text(info.copyright))},
                                             {QStringLiteral("app"), json_text(probe_text(info.genre))}}},
        {QStringLiteral("video"), video},
        {QStringLiteral("audio"), audio},
        {QStringLiteral("decoder"), item.use_directshow() ? QStringLiteral("system") : QStringLiteral("built-in")},
    };
}

QJsonObject profiles_json(const CProfileStore& store) {
    struct Column {
        const char* key;
        QString ProfileRecord::*list;
        bool numbers;  // the choices are numbers (bit rates, sample rates)
    };
    const Column columns[] = {
        {"format", &ProfileRecord::format, false},
        {"video_codec", &ProfileRecord::v_codec, false},
        {"size", &ProfileRecord::v_size, false},
        {"video_bitrate", &ProfileRecord::v_bitrate, true},
        {"frame_rate", &ProfileRecord::v_framerate, false},
        {"audio_codec", &ProfileRecord::a_codec, false},
        {"channels", &ProfileRecord::a_channel, false},
        {"audio_bitrate", &ProfileRecord::a_bitrate, true},
        {"sample_rate", &ProfileRecord::a_rate, true},
    };
    const auto choice = [](const QString& text, bool numbers) -> QJsonValue {
        if (text.isEmpty()) return QJsonValue(QJsonValue::Null);
        if (numbers) {
            if (const std::optional<double> number = leading_number(text)) return *number;
        }
        return text;
    };
    QJsonArray devices;
    QJsonObject device;
    QJsonArray profiles;
    const auto close_device = [&] {
        if (device.isEmpty()) return;
        device.insert(QStringLiteral("profiles"), profiles);
        devices.append(device);
        device = QJsonObject();
        profiles = QJsonArray();
    };
    for (const ProfileRecord& record : store.records()) {
        if (device.isEmpty() || device.value(QStringLiteral("device")).toString() != record.t_name) {
            close_device();
            device.insert(QStringLiteral("device"), record.t_name);
        }
        QJsonObject options;
        for (const Column& column : columns) {
            const OptionList list = CProfileStore::ParseOptionList(record.*column.list);
            QJsonArray choices;
            for (const QString& text : list.choices) choices.append(choice(text, column.numbers));
            options.insert(QLatin1String(column.key),
                           QJsonObject{{QStringLiteral("choices"), choices},
                                       {QStringLiteral("preselected"), choice(list.default_choice, column.numbers)}});
        }
        profiles.append(QJsonObject{{QStringLiteral("profile"), record.m_name}, {QStringLiteral("options"), options}});
    }
    close_device();
    return QJsonObject{{QStringLiteral("devices"), devices}};
}
