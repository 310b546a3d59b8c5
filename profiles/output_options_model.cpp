#include "output_options_model.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

#include "app_settings.h"
#include "decimal_text.h"
#include "frame_rate_choice.h"
#include "string_table.h"

namespace {

// A remembered name longer than this is no name the pane ever held.
constexpr qsizetype kMaxRememberedNameLength = 255;

bool is_usable_name(const QString& text) {
    return is_usable_path_text(text) && text.size() <= kMaxRememberedNameLength;
}
bool is_flag(const QString& text) {
    return known_flags().contains(text);
}
bool is_format(const QString& text) {
    return known_formats().contains(text);
}
bool is_video_codec(const QString& text) {
    return known_video_codecs().contains(text);
}
bool is_audio_codec(const QString& text) {
    return known_audio_codecs().contains(text);
}
bool is_channel_mode(const QString& text) {
    return known_channel_modes().contains(text);
}
// Any size of numbers: a Start brings it into range and makes it even, as it always has.
bool is_size_to_normalise(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,5}x)?[0-9]{1,5}$"));
    return form.match(text).hasMatch();
}
bool is_video_bitrate(const QString& text) {
    return is_whole_number_within(text, kMinVideoKbps, kMaxVideoKbps);
}
bool is_audio_bitrate(const QString& text) {
    return is_whole_number_within(text, kMinAudioKbps, kMaxAudioKbps);
}
bool is_sample_rate(const QString& text) {
    return is_whole_number_within(text, kMinSampleRate, kMaxSampleRate);
}

// The text items in the order they are saved, with their settings keys, built-in
// defaults and the check of a remembered value. The output folder's default is the
// user's video folder, found at run time. Device type and profile are only names: one
// the catalogue does not hold leaves the lists empty until the user chooses again.
struct TextItemKey {
    int item;
    const char* key;
    const char* builtin_default;
    bool (*usable)(const QString&);
};
using namespace app_settings;
const TextItemKey kTextItems[] = {
    {kItemJoinIntoOne, kJoinIntoOne, kDefaultJoinIntoOne, is_flag},
    {kItemOutputFolder, kOutputFolder, "", is_usable_path_text},
    {kItemDeviceType, kDeviceType, kDefaultDeviceType, is_usable_name},
    {kItemProfile, kProfile, kDefaultProfile, is_usable_name},
    {kItemFormat, kFormat, kDefaultFormat, is_format},
    {kItemVideoCodec, kVideoCodec, kDefaultVideoCodec, is_video_codec},
    {kItemVideoSize, kVideoSize, kDefaultVideoSize, is_size_to_normalise},
    {kItemKeepAspectRatio, kKeepAspectRatio, kDefaultKeepAspectRatio, is_flag},
    {kItemVideoBitrate, kVideoBitrate, kDefaultVideoBitrate, is_video_bitrate},
    {kItemFrameRate, kFrameRate, kDefaultFrameRate, is_frame_rate},
    {kItemAudioCodec, kAudioCodec, kDefaultAudioCodec, is_audio_codec},
    {kItemChannels, kChannels, kDefaultChannels, is_channel_mode},
    {kItemAudioBitrate, kAudioBitrate, kDefaultAudioBitrate, is_audio_bitrate},
    {kItemSampleRate, kSampleRate, kDefaultSampleRate, is_sample_rate},
};

const QString kMusic = QStringLiteral("Music");

QString user_video_folder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    if (!folder.isEmpty()) QDir().mkpath(folder);
    return QDir::toNativeSeparators(folder);
}

int clamped(int value, OutputOptionsModel::IntegerRange range) {
    return std::clamp(value, range.minimum, range.maximum);
}

// A remembered integer: the default when there is none or it is no number, the nearest
// bound when it lies outside the range. Anything but an unchanged remembered value is
// noted in fallbacks.
int read_int(QSettings& settings, const char* key, int fallback, OutputOptionsModel::IntegerRange range,
             std::vector<OutputOptionsModel::SettingFallback>& fallbacks) {
    const QString name = QString::fromLatin1(key);
    if (!settings.contains(name)) return fallback;
    bool ok = false;
    const int value = settings.value(name).toString().trimmed().toInt(&ok);
    const int used = ok ? std::clamp(value, range.minimum, range.maximum) : fallback;
    if (!ok || used != value) fallbacks.push_back({name, QString::number(used)});
    return used;
}

// A device type by its name today: settings saved (or a command line written) with the
// earlier spelling of a device still select it.
QString device_type_now(const QString& name) {
    return name == QLatin1String(app_settings::kDeviceTypeEarlierSpelling)
               ? QString::fromLatin1(app_settings::kDefaultDeviceType)
               : name;
}

}  // namespace

OutputOptionsModel::OutputOptionsModel(CProfileStore& store) : store_(store) {
    restore_defaults();
}

void OutputOptionsModel::set_builtin_defaults(const QString& output_folder) {
    items_.clear();
    for (const TextItemKey& entry : kTextItems) item(entry.item).value = QString::fromLatin1(entry.builtin_default);
    item(kItemOutputFolder).value = output_folder;
    volume_ = app_settings::kDefaultVolumePercent;
    cpu_usage_ = app_settings::kDefaultCpuUsagePercent;
    jobs_at_once_ = app_settings::kDefaultJobsAtOnce;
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

std::vector<OutputOptionsModel::SettingFallback> OutputOptionsModel::restore_settings() {
    app_settings::Store settings;
    set_builtin_defaults(QString());
    std::vector<SettingFallback> fallbacks;
    for (const TextItemKey& entry : kTextItems) {
        const QString key = QString::fromLatin1(entry.key);
        const bool remembered = settings->contains(key);
        // The settings file is outside input (edited by hand, damaged, written by another
        // version): a value is used only when a typed one would be.
        QString value = remembered ? settings->value(key).toString() : QString();
        if (entry.item == kItemDeviceType) value = device_type_now(value);
        if (remembered && entry.usable(value)) {
            item(entry.item).value = value;
            continue;
        }
        if (entry.item == kItemOutputFolder) item(entry.item).value = user_video_folder();
        if (remembered) fallbacks.push_back({key, item(entry.item).value});
    }
    volume_ = read_int(*settings, app_settings::kVolume, app_settings::kDefaultVolumePercent, kVolumeRange, fallbacks);
    cpu_usage_ =
        read_int(*settings, app_settings::kCpuUsage, app_settings::kDefaultCpuUsagePercent, kCpuUsageRange, fallbacks);
    jobs_at_once_ =
        read_int(*settings, app_settings::kJobsAtOnce, app_settings::kDefaultJobsAtOnce, kJobsAtOnceRange, fallbacks);
    current_device_type_ = value(kItemDeviceType);
    current_profile_ = value(kItemProfile);
    current_format_ = value(kItemFormat);
    current_audio_codec_ = value(kItemAudioCodec);
    item(kItemDeviceType).choices = device_types();
    FillProfileList(current_device_type_, true);
    return fallbacks;
}

void OutputOptionsModel::replace_in_settings(const std::vector<SettingFallback>& fallbacks) {
    app_settings::Store settings;
    for (const SettingFallback& fallback : fallbacks) settings->setValue(fallback.key, fallback.used);
}

QString OutputOptionsModel::SettingFallback::text() const {
    return clipvane_string(strings::kSavedSettingUnusable).arg(key, used);
}

void OutputOptionsModel::save_settings() const {
    app_settings::Store settings;
    for (const TextItemKey& entry : kTextItems) settings->setValue(QString::fromLatin1(entry.key), value(entry.item));
    settings->setValue(QString::fromLatin1(app_settings::kVolume), volume_);
    settings->setValue(QString::fromLatin1(app_settings::kCpuUsage), cpu_usage_);
    settings->setValue(QString::fromLatin1(app_settings::kJobsAtOnce), jobs_at_once_);
}

QString OutputOptionsModel::value(int id) const {
    if (id == kItemVolume) return QString::number(volume_);
    if (id == kItemCpuUsage) return QString::number(cpu_usage_);
    if (id == kItemJobsAtOnce)
        return jobs_at_once_ == 0 ? clipvane_string(strings::kJobsAtOnceAutomatic) : QString::number(jobs_at_once_);
    const auto found = items_.find(id);
    return found != items_.end() ? found->second.value : QString();
}

QStringList OutputOptionsModel::choices(int id) const {
    if (id == kItemJobsAtOnce)
        return {clipvane_string(strings::kJobsAtOnceAutomatic), QStringLiteral("1"), QStringLiteral("2"),
                QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("8")};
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
    if (id == kItemJobsAtOnce) {
        // "Automatic", or a number within the range; any other text keeps the value.
        bool number = false;
        const int files = new_value.trimmed().toInt(&number);
        if (new_value == clipvane_string(strings::kJobsAtOnceAutomatic))
            jobs_at_once_ = 0;
        else if (number && files >= 1 && files <= kJobsAtOnceRange.maximum)
            jobs_at_once_ = files;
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

OutputOptionsModel::Lookup OutputOptionsModel::choose(const QString& named_device_type, const QString& profile) {
    const QString device_type = device_type_now(named_device_type);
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
    // What the outputs are written at: "Music" writes no video, whatever the video item holds.
    OutputSettings format_only;
    format_only.format = value(kItemFormat);
    const long video_kbps = format_only.audio_only() ? 0 : read_long(value(kItemVideoBitrate));
    return video_kbps + read_long(value(kItemAudioBitrate));
}

OutputSettings OutputOptionsModel::output_settings() const {
    OutputSettings settings;
    settings.join_into_one = is_join_into_one();
    settings.output_folder = value(kItemOutputFolder);
    settings.device_type = value(kItemDeviceType);
    settings.format = value(kItemFormat);
    settings.video_codec = value(kItemVideoCodec);
    settings.video_size = value(kItemVideoSize);
    settings.keep_aspect_ratio = value(kItemKeepAspectRatio);
    settings.video_bitrate = value(kItemVideoBitrate);
    settings.frame_rate = value(kItemFrameRate);
    settings.source_rate_limit_fps = source_rate_limit(choices(kItemFrameRate));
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
