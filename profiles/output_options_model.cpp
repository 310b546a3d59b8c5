#include "output_options_model.h"

#include <QDir>
#include <QStandardPaths>
#include <algorithm>

#include "app_settings.h"
#include "decimal_text.h"
#include "string_table.h"

namespace {

// The text items in the order they are saved, with their settings keys and built-in
// defaults. The output folder's default is the user's video folder, found at run time.
struct TextItemKey {
    int item;
    const char* key;
    const char* builtin_default;
};
constexpr TextItemKey kTextItems[] = {
    {kItemJoinIntoOne, "Merge", "False"},
    {kItemOutputFolder, "Last Output Path", ""},
    {kItemDeviceType, "Device Type", "iPod 5G/Classic/Nono 3"},
    {kItemProfile, "Device Model", "Normal Quality"},
    {kItemFormat, "Format", "Video"},
    {kItemVideoCodec, "Video Codec", "MPEG4"},
    {kItemVideoSize, "Video Size", "320x240"},
    {kItemKeepAspectRatio, "Keep Ratio", "True"},
    {kItemVideoBitrate, "Video Bitrate", "1200"},
    {kItemFrameRate, "Video Framerate", "29.97"},
    {kItemAudioCodec, "Audio Codec", "AAC"},
    {kItemChannels, "Audio Channel", "Stereo"},
    {kItemAudioBitrate, "Audio Bitrate", "160"},
    {kItemSampleRate, "Audio Sample Rate", "48000"},
};
constexpr char kVolumeKey[] = "Audio Volume";
constexpr char kCpuUsageKey[] = "CPU Usage";
constexpr int kDefaultVolume = 100;
constexpr int kDefaultCpuUsage = 100;

const QString kMusic = QStringLiteral("Music");

QString user_video_folder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    if (!folder.isEmpty()) QDir().mkpath(folder);
    return QDir::toNativeSeparators(folder);
}

int clamped(int value, OutputOptionsModel::IntegerRange range) {
    return std::clamp(value, range.minimum, range.maximum);
}

int read_int(QSettings& settings, const char* key, int fallback) {
    bool ok = false;
    const int value = settings.value(QString::fromLatin1(key)).toInt(&ok);
    return ok ? value : fallback;
}

}  // namespace

OutputOptionsModel::OutputOptionsModel(CProfileStore& store) : store_(store) {
    restore_defaults();
}

void OutputOptionsModel::set_builtin_defaults(const QString& output_folder) {
    items_.clear();
    for (const TextItemKey& entry : kTextItems) item(entry.item).value = QString::fromLatin1(entry.builtin_default);
    item(kItemOutputFolder).value = output_folder;
    volume_ = kDefaultVolume;
    cpu_usage_ = kDefaultCpuUsage;
}

void OutputOptionsModel::restore_defaults() {
    set_builtin_defaults(QString());
    current_device_type_ = value(kItemDeviceType);
    current_profile_ = value(kItemProfile);
    current_format_ = value(kItemFormat);
    current_audio_codec_ = value(kItemAudioCodec);
    item(kItemDeviceType).choices = device_types();
    FillProfileList(current_device_type_, true);
}

void OutputOptionsModel::restore_settings() {
    app_settings::Store settings;
    set_builtin_defaults(QString());
    for (const TextItemKey& entry : kTextItems) {
        const QString key = QString::fromLatin1(entry.key);
        if (settings->contains(key))
            item(entry.item).value = settings->value(key).toString();
        else if (entry.item == kItemOutputFolder)
            item(entry.item).value = user_video_folder();
    }
    set_volume(read_int(*settings, kVolumeKey, kDefaultVolume));
    set_cpu_usage(read_int(*settings, kCpuUsageKey, kDefaultCpuUsage));
    current_device_type_ = value(kItemDeviceType);
    current_profile_ = value(kItemProfile);
    current_format_ = value(kItemFormat);
    current_audio_codec_ = value(kItemAudioCodec);
    item(kItemDeviceType).choices = device_types();
    FillProfileList(current_device_type_, true);
}

void OutputOptionsModel::save_settings() const {
    app_settings::Store settings;
    for (const TextItemKey& entry : kTextItems) settings->setValue(QString::fromLatin1(entry.key), value(entry.item));
    settings->setValue(QString::fromLatin1(kVolumeKey), volume_);
    settings->setValue(QString::fromLatin1(kCpuUsageKey), cpu_usage_);
}

QString OutputOptionsModel::value(int id) const {
    if (id == kItemVolume) return QString::number(volume_);
    if (id == kItemCpuUsage) return QString::number(cpu_usage_);
    const auto found = items_.find(id);
    return found != items_.end() ? found->second.value : QString();
}

QStringList OutputOptionsModel::choices(int id) const {
    const auto found = items_.find(id);
    return found != items_.end() ? found->second.choices : QStringList();
}

bool OutputOptionsModel::is_read_only(int id) const {
    const auto found = items_.find(id);
    return found != items_.end() && found->second.read_only;
}

OutputOptionsModel::Change OutputOptionsModel::set_value(int id, const QString& new_value) {
    Change change;
    if (id == kItemVolume) {
        set_volume(new_value.toInt());
        return change;
    }
    if (id == kItemCpuUsage) {
        set_cpu_usage(new_value.toInt());
        return change;
    }
    if (items_.find(id) == items_.end()) return change;
    if (id == kItemChannels) {
        // The engine writes no channel layout but these: any other text would be
        // dropped at the Start without a word, leaving the source's own layout.
        const QStringList layouts = channel_layouts();
        const auto chosen = std::find_if(layouts.begin(), layouts.end(), [&](const QString& layout) {
            return layout.compare(new_value.trimmed(), Qt::CaseInsensitive) == 0;
        });
        if (chosen == layouts.end()) {
            change.refusal_id = strings::kInvalidChannels;
            return change;
        }
        item(id).value = *chosen;
        return change;
    }
    item(id).value = new_value;
    switch (id) {
        case kItemDeviceType:
            if (new_value != current_device_type_) {
                FillProfileList(new_value, false);
                change.totals_changed = true;
            }
            break;
        case kItemProfile:
            if (new_value != current_profile_ || value(kItemDeviceType) != current_device_type_) {
                FillFormatList(value(kItemDeviceType), new_value, false);
                current_device_type_ = value(kItemDeviceType);
                current_profile_ = new_value;
                change.totals_changed = true;
            }
            break;
        case kItemFormat:
            if (new_value != current_format_) {
                FillStreamLists(new_value, false);
                change.totals_changed = true;
            }
            break;
        case kItemJoinIntoOne:
            change.join_changed = true;
            break;
        case kItemAudioCodec:
            if (new_value != current_audio_codec_) FillAudioLists(new_value, true);
            break;
        case kItemVideoBitrate:
        case kItemAudioBitrate:
            change.totals_changed = true;
            break;
        default:
            break;
    }
    return change;
}

void OutputOptionsModel::set_volume(int percent) {
    volume_ = clamped(percent, kVolumeRange);
}

void OutputOptionsModel::set_cpu_usage(int percent) {
    cpu_usage_ = clamped(percent, kCpuUsageRange);
}

OutputOptionsModel::Lookup OutputOptionsModel::choose(const QString& device_type, const QString& profile) {
    const QStringList profiles = profile_names(device_type);
    if (profiles.isEmpty()) return Lookup::UnknownDevice;
    if (!profile.isEmpty() && !profiles.contains(profile)) return Lookup::UnknownProfile;
    item(kItemDeviceType).value = device_type;
    FillProfileList(device_type, false);
    if (!profile.isEmpty() && profile != value(kItemProfile)) {
        item(kItemProfile).value = profile;
        FillFormatList(device_type, profile, false);
        current_profile_ = profile;
    }
    return Lookup::Found;
}

QStringList OutputOptionsModel::device_types() {
    QStringList types;
    for (const ProfileRecord* record = store_.First(); record != nullptr; record = store_.Next()) {
        if (types.isEmpty() || types.last() != record->t_name) types << record->t_name;
    }
    return types;
}

QStringList OutputOptionsModel::profile_names(const QString& device_type) {
    QStringList names;
    for (const ProfileRecord* record = store_.First(); record != nullptr; record = store_.Next()) {
        if (record->t_name == device_type)
            names << record->m_name;
        else if (!names.isEmpty())
            break;  // the profiles of one device are adjacent
    }
    return names;
}

long OutputOptionsModel::total_bitrate_kbps() const {
    return read_long(value(kItemVideoBitrate)) + read_long(value(kItemAudioBitrate));
}

OutputSettings OutputOptionsModel::output_settings() const {
    OutputSettings settings;
    settings.join_into_one = is_join_into_one();
    settings.output_folder = value(kItemOutputFolder);
    settings.format = value(kItemFormat);
    settings.video_codec = value(kItemVideoCodec);
    settings.video_size = value(kItemVideoSize);
    settings.keep_aspect_ratio = value(kItemKeepAspectRatio);
    settings.video_bitrate = value(kItemVideoBitrate);
    settings.frame_rate = value(kItemFrameRate);
    settings.audio_codec = value(kItemAudioCodec);
    settings.channels = value(kItemChannels);
    settings.audio_bitrate = value(kItemAudioBitrate);
    settings.sample_rate = value(kItemSampleRate);
    settings.volume = volume_;
    settings.cpu_usage = cpu_usage_;
    return settings;
}

OutputSettingsCheck OutputOptionsModel::checked_output_settings() {
    const OutputSettingsCheck check = validate_output_settings(output_settings());
    if (check.ok && !check.settings.audio_only()) item(kItemVideoSize).value = check.settings.video_size;
    return check;
}

// ---------------------------------------------------------------------------------------
// The cascade. Each step ends by calling the next one.

const ProfileRecord* OutputOptionsModel::find_record(const QString& device_type, const QString& profile) {
    for (const ProfileRecord* record = store_.First(); record != nullptr; record = store_.Next()) {
        if (record->t_name == device_type && record->m_name == profile) return record;
    }
    return nullptr;
}

const ProfileRecord* OutputOptionsModel::FindProfile() {
    return find_record(value(kItemDeviceType), value(kItemProfile));
}

void OutputOptionsModel::fill_list(int id, const QString& option_list, bool keepValues) {
    const OptionList list = CProfileStore::ParseOptionList(option_list);
    item(id).choices = list.choices;
    if (!keepValues) item(id).value = list.default_choice;
}

void OutputOptionsModel::FillProfileList(const QString& device_type, bool keepValues) {
    QStringList profiles = profile_names(device_type);
    item(kItemProfile).choices = profiles;
    if (!profiles.isEmpty() && !keepValues) {
        item(kItemProfile).value = profiles.first();
        current_profile_ = profiles.first();
    }
    FillFormatList(device_type, value(kItemProfile), keepValues);
    current_device_type_ = device_type;
}

void OutputOptionsModel::FillFormatList(const QString& device_type, const QString& profile, bool keepValues) {
    if (const ProfileRecord* record = find_record(device_type, profile))
        fill_list(kItemFormat, record->format, keepValues);
    else
        item(kItemFormat).choices = QStringList{QStringLiteral("Music"), QStringLiteral("Video")};
    FillStreamLists(value(kItemFormat), keepValues);
}

void OutputOptionsModel::FillStreamLists(const QString& format, bool keepValues) {
    const ProfileRecord* record = FindProfile();
    const std::pair<int, const QString ProfileRecord::*> video_lists[] = {
        {kItemVideoCodec, &ProfileRecord::v_codec},
        {kItemVideoSize, &ProfileRecord::v_size},
        {kItemVideoBitrate, &ProfileRecord::v_bitrate},
        {kItemFrameRate, &ProfileRecord::v_framerate},
    };
    for (const auto& [id, column] : video_lists) {
        item(id).choices.clear();
        if (record != nullptr) {
            // Audio-only output has no video: its video items show the profile's values
            // but cannot be edited.
            item(id).read_only = format == kMusic;
            fill_list(id, record->*column, keepValues);
        }
    }
    item(kItemAudioCodec).choices.clear();
    if (record != nullptr) fill_list(kItemAudioCodec, record->a_codec, keepValues);
    current_format_ = format;
    FillAudioLists(value(kItemAudioCodec), keepValues);
}

void OutputOptionsModel::FillAudioLists(const QString& audio_codec, bool keepValues) {
    const ProfileRecord* record = FindProfile();
    item(kItemAudioBitrate).choices.clear();
    item(kItemSampleRate).choices.clear();
    item(kItemChannels).choices.clear();
    if (record != nullptr) {
        fill_list(kItemAudioBitrate, record->a_bitrate, keepValues);
        fill_list(kItemSampleRate, record->a_rate, keepValues);
        fill_list(kItemChannels, record->a_channel, keepValues);
    } else {
        item(kItemChannels).choices = QStringList{QStringLiteral("Mono"), QStringLiteral("Stereo")};
        if (!keepValues) item(kItemChannels).value = QStringLiteral("Stereo");
    }
    current_audio_codec_ = audio_codec;
}
