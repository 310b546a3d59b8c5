// The output options without any user interface: the values, choice lists and
// read-only states of the options pane's items, the cascade that refills the lists from
// the profile catalogue, and the remembered values in the settings.
//
// The options pane is a thin view over this model (it shows the items and passes every
// edit to set_value); the command line uses it to pick a device and profile by name.
//
// The cascade: a device type lists its profiles; the chosen profile's record gives the
// format list; the format refills the video lists and the audio codec list; then come
// the channel, audio bit rate and sample rate lists. Every list comes from the one record
// of the current device type and profile. Each step either keeps the current values
// (when restoring) or sets every refilled item to its list's starred choice (when the
// user changes device, profile or format). Without a record (empty catalogue, or a
// remembered device or profile the catalogue does not hold) the lists fall back: format
// "Music"/"Video", channels "Mono"/"Stereo", the rest empty, and the values stay.
#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "output_settings.h"
#include "output_settings_check.h"
#include "profile_store.h"

// The options, numbered by the string ids of their captions.
enum OptionItem : int {
    kItemJoinIntoOne = 108,  // "True"/"False"
    kItemOutputFolder = 109,
    kItemDeviceType = 118,
    kItemProfile = 119,
    kItemFormat = 122,
    kItemVideoCodec = 123,
    kItemVideoSize = 124,
    kItemVideoBitrate = 125,
    kItemFrameRate = 126,
    kItemAudioCodec = 129,
    kItemChannels = 130,
    kItemAudioBitrate = 131,
    kItemSampleRate = 132,
    kItemKeepAspectRatio = 144,  // "True"/"False"
    kItemVolume = 149,           // integer, percent
    kItemCpuUsage = 156,         // integer, percent
    kItemJobsAtOnce = 4740,      // "Automatic" or a number of files
};

class OutputOptionsModel {
public:
    // The bounds of the two integer items (volume, CPU usage). A value outside them,
    // remembered or set, is brought to the nearest bound, so that what the pane shows
    // is what the conversion uses.
    struct IntegerRange {
        int minimum;
        int maximum;
    };
    static constexpr IntegerRange kVolumeRange{50, 250};
    static constexpr IntegerRange kCpuUsageRange{10, 100};
    // Files converted at once ("Jobs At Once"): 0 lets the batch choose (ParallelJobPlan).
    static constexpr IntegerRange kJobsAtOnceRange{0, 16};

    // What an edit asks of the view beyond refreshing the items.
    struct Change {
        bool totals_changed = false;  // the total output bit rate may differ: re-estimate sizes
        bool join_changed = false;    // "Join Videos Into One" changed
        int refusal_id = 0;           // the value was refused (string to show); the item kept its value
    };

    enum class Lookup { Found, UnknownDevice, UnknownProfile };

    // Starts with the built-in defaults (output folder empty) and fills the lists for
    // them without changing a value. The store must outlive the model.
    explicit OutputOptionsModel(CProfileStore& store);

    // The built-in defaults again, lists filled, values kept (output folder empty).
    void restore_defaults();
    // A remembered value that could not be used: its settings key and the value used
    // in its place.
    struct SettingFallback {
        QString key;
        QString used;
        QString text() const;  // the warning for the user (string 4302)

        bool operator==(const SettingFallback&) const = default;
    };

    // The values remembered in the settings, each missing one replaced by its built-in
    // default (the output folder by the user's video folder, created when missing);
    // then the lists are filled without changing a value. A remembered value is checked
    // as a typed one is: a word the conversion does not know, a number out of range, a
    // name or path no one could have chosen (control characters, absurd lengths) is
    // replaced by its default (an integer out of range by the nearest bound), and
    // returned, once per key, for the front end to say so.
    std::vector<SettingFallback> restore_settings();
    // Writes the values used in place of unusable ones over them, so that the settings
    // file no longer holds what could not be used.
    static void replace_in_settings(const std::vector<SettingFallback>& fallbacks);
    // Writes every value to the settings.
    void save_settings() const;

    // Item state. Volume and CPU usage read as decimal text here, or through volume()
    // and cpu_usage(); an unknown item reads as empty, without choices, not read-only.
    QString value(int item) const;
    QStringList choices(int item) const;
    bool is_read_only(int item) const;
    int volume() const { return volume_; }
    int cpu_usage() const { return cpu_usage_; }
    int jobs_at_once() const { return jobs_at_once_; }

    // An edit of one item, with the pane's reaction: a new device type selects its first
    // profile and that profile's starred choices; a new profile or format resets the
    // items that depend on it; a new audio codec refills the audio lists but keeps their
    // values. Repeating the current device, profile or format changes nothing else.
    // The channel takes only a layout the conversion writes ("Mono", "Stereo", typed in
    // any letter case); another text is refused.
    Change set_value(int item, const QString& value);
    void set_volume(int percent);
    void set_cpu_usage(int percent);

    // Chooses a device type and one of its profiles by their exact names (case-sensitive),
    // every dependent item set to the profile's starred choices, whatever was chosen
    // before. An empty profile means the device's first one. Nothing changes unless the
    // result is Found.
    Lookup choose(const QString& device_type, const QString& profile = QString());

    // The catalogue's device types in its order, each once; the profiles of one.
    QStringList device_types();
    QStringList profile_names(const QString& device_type);

    bool is_join_into_one() const { return value(kItemJoinIntoOne) == QLatin1String("True"); }
    // Video plus audio bit rate in kbit/s, each read like strtol (no number counts 0).
    // The outputs' total bit rate for the size estimates: video and audio, or the audio
    // alone for "Music".
    long total_bitrate_kbps() const;

    // The items as a record, unchecked; the metadata texts stay empty.
    OutputSettings output_settings() const;
    // The checks before a Start. When they pass, the normalised frame size is also
    // written back to the video size item.
    OutputSettingsCheck checked_output_settings();

private:
    struct TextItem {
        QString value;
        QStringList choices;
        bool read_only = false;
    };

    void set_builtin_defaults(const QString& output_folder);
    const ProfileRecord* find_record(const QString& device_type, const QString& profile);
    const ProfileRecord* FindProfile();
    void fill_list(int item, const QString& option_list, bool keepValues);
    void FillProfileList(const QString& device_type, bool keepValues);
    void FillFormatList(const QString& device_type, const QString& profile, bool keepValues);
    void FillStreamLists(const QString& format, bool keepValues);
    void FillAudioLists(const QString& audio_codec, bool keepValues);
    TextItem& item(int id) { return items_[id]; }

    CProfileStore& store_;
    std::map<int, TextItem> items_;
    int volume_ = 100;
    int cpu_usage_ = 100;
    int jobs_at_once_ = 0;
    // The last applied device type, profile, format and audio codec: an edit that
    // repeats one of them is not a change.
    QString current_device_type_;
    QString current_profile_;
    QString current_format_;
    QString current_audio_codec_;
};
