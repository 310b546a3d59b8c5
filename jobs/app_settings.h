// Where the program keeps the user's choices: QSettings("Tandrel", "Clipvane Pro"),
// group "Settings" (an INI file under the user's configuration folder). Every key the
// program reads or writes, and the default of each value, is named here once.
#pragma once

#include <QSettings>

namespace app_settings {

inline constexpr char kOrganization[] = "Tandrel";
inline constexpr char kApplication[] = "Clipvane Pro";
inline constexpr char kGroup[] = "Settings";

// Key of the full path of the file last added by an Add command; the next file
// dialog opens there.
inline constexpr char kLastPath[] = "Last Path";

// Key of the folder last chosen for a joined output.
inline constexpr char kBatchConvertFolder[] = "Batch Convert Folder";

// Keys of the main window: the skin id, the window placement and the two layouts, which
// Qt keeps as opaque records (saveGeometry / saveState).
inline constexpr char kSkin[] = "Skin";
inline constexpr char kWindowPosition[] = "Window Position";
inline constexpr char kCommandBars[] = "CommandBars";
inline constexpr char kNormalLayout[] = "NormalLayout";
// The customise dialog's choices: the keyboard shortcuts the user assigned (a group with
// one "command id" key each) and the tool bar's options; the tip dialog's start-up box
// and the tip shown last.
inline constexpr char kKeyboardShortcuts[] = "Keyboard Shortcuts";
inline constexpr char kLargeIcons[] = "Large Icons";
inline constexpr char kShowScreenTips[] = "Show ScreenTips";
inline constexpr char kShortcutsInScreenTips[] = "Shortcuts In ScreenTips";
inline constexpr char kTipsAtStartup[] = "Show Tips At Startup";
inline constexpr char kTipIndex[] = "Tip Index";

// The output options the pane saves at Start and at exit, with their defaults (used when
// a key is missing or its value cannot be used).
inline constexpr char kJoinIntoOne[] = "Merge";
inline constexpr char kDefaultJoinIntoOne[] = "False";
inline constexpr char kOutputFolder[] = "Last Output Path";  // default: the user's video folder
inline constexpr char kDeviceType[] = "Device Type";
inline constexpr char kDefaultDeviceType[] = "iPod 5G/Classic/Nano 3";
// The device type's earlier spelling, which settings saved before may still hold; it
// selects the same device.
inline constexpr char kDeviceTypeEarlierSpelling[] = "iPod 5G/Classic/Nono 3";
inline constexpr char kProfile[] = "Device Model";
inline constexpr char kDefaultProfile[] = "Normal Quality";
inline constexpr char kFormat[] = "Format";
inline constexpr char kDefaultFormat[] = "Video";
inline constexpr char kVideoCodec[] = "Video Codec";
inline constexpr char kDefaultVideoCodec[] = "MPEG4";
inline constexpr char kVideoSize[] = "Video Size";
inline constexpr char kDefaultVideoSize[] = "320x240";
inline constexpr char kKeepAspectRatio[] = "Keep Ratio";
inline constexpr char kDefaultKeepAspectRatio[] = "True";
inline constexpr char kVideoBitrate[] = "Video Bitrate";
inline constexpr char kDefaultVideoBitrate[] = "1200";
inline constexpr char kFrameRate[] = "Video Framerate";
inline constexpr char kDefaultFrameRate[] = "Source";
inline constexpr char kAudioCodec[] = "Audio Codec";
inline constexpr char kDefaultAudioCodec[] = "AAC";
inline constexpr char kChannels[] = "Audio Channel";
inline constexpr char kDefaultChannels[] = "Stereo";
inline constexpr char kAudioBitrate[] = "Audio Bitrate";
inline constexpr char kDefaultAudioBitrate[] = "160";
inline constexpr char kSampleRate[] = "Audio Sample Rate";
inline constexpr char kDefaultSampleRate[] = "48000";
inline constexpr char kVolume[] = "Audio Volume";
inline constexpr int kDefaultVolumePercent = 100;
inline constexpr char kCpuUsage[] = "CPU Usage";
inline constexpr int kDefaultCpuUsagePercent = 100;
// How many jobs of a batch run at once (1..16); 0, the default: the batch run chooses
// from the output size and the processors (parallel_job_plan.h).
inline constexpr char kJobsAtOnce[] = "Jobs At Once";
inline constexpr int kDefaultJobsAtOnce = 0;

// The progress dialog's check boxes ("True"/"False"): open the output folder and power
// off after the batch, show the preview while converting.
inline constexpr char kOpenFolder[] = "Open Folder";
inline constexpr bool kDefaultOpenFolder = true;
inline constexpr char kShutDown[] = "ShutDown";
inline constexpr bool kDefaultShutDown = false;
inline constexpr char kPreview[] = "Preview";
inline constexpr bool kDefaultPreview = true;

// The settings store, already inside the "Settings" group.
class Store {
public:
    Store() : settings_(QString::fromLatin1(kOrganization), QString::fromLatin1(kApplication)) {
        settings_.beginGroup(QString::fromLatin1(kGroup));
    }
    QSettings& operator*() { return settings_; }
    QSettings* operator->() { return &settings_; }

private:
    QSettings settings_;
};

}  // namespace app_settings
