/*
 * Judges a media file against device limits and turns the result into text or JSON. check_file
 * reads the headers once and passes them to check_headers for the devices asked for; there a
 * Checker goes from container to video to audio and adds to one failure list, carrying on after
 * most failures so that a single pass can name several causes. The three video codec checks search
 * a level table for the first row that holds the stream, then compare it with the declared level
 * or the device's limits. describe_headers, check_report and check_json only format what was
 * found.
 */
#include "device_check.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>

#include "h264_level.h"
#include "hevc_level.h"
#include "mpeg4_level.h"
#include "string_table.h"

namespace {

// A few per cent over a device's number is still the number: an encoder's average
// lands near its target, not on it, and durations are rounded in the headers.
constexpr double kRateTolerance = 1.05;
// Tight enough to tell 29.97 from 30: with a limit of 29.97 the bound is 29.99997, so 30000/1001
// passes and a true 30 fails. Macroblock and luma sample rates use it too, since they scale with
// the frame rate.
constexpr double kFrameRateTolerance = 1.001;

// The 'f' format keeps large values out of exponent notation. With no decimals asked for the value
// is rounded, so 5999.7 prints as 6000.
QString number(double value, int decimals = 0) {
    return QString::number(value, 'f', decimals);
}

// Expects ten times the level number, so 41 gives "4.1". A level_idc from an HEVC header is on
// another scale and must be divided by 3 before it comes here.
QString h264_level_name(int level_idc) {
    return QStringLiteral("%1.%2").arg(level_idc / 10).arg(level_idc % 10);
}

// The constrained flag changes the name of profile 66 alone. An unlisted number is printed as it
// stands, so a report still shows what the file declared.
QString h264_profile_name(int profile_idc, bool constrained) {
    switch (profile_idc) {
        case 66:
            return constrained ? QStringLiteral("Constrained Baseline") : QStringLiteral("Baseline");
        case 77:
            return QStringLiteral("Main");
        case 88:
            return QStringLiteral("Extended");
        case 100:
            return QStringLiteral("High");
        case 110:
            return QStringLiteral("High 10");
        case 122:
            return QStringLiteral("High 4:2:2");
        case 244:
            return QStringLiteral("High 4:4:4");
        default:
            return QStringLiteral("profile_idc %1").arg(profile_idc);
    }
}

// Orders the profiles so that a device takes its own and those ranked below it. Whatever is not
// listed, an unset profile included, gets 3, which is above the highest rank profile_rank_of
// returns and therefore fails on every device.
int h264_profile_rank(int profile_idc) {
    switch (profile_idc) {
        case 66:
            return 0;
        case 77:
            return 1;
        case 100:
            return 2;
        default:
            return 3;  // none of the players' profiles
    }
}

// Must stay on the same scale as h264_profile_rank, because check_h264 compares the two numbers
// directly.
int profile_rank_of(const QString& name) {
    if (name == QLatin1String("Baseline")) return 0;
    if (name == QLatin1String("Main")) return 1;
    return 2;
}

QString hevc_profile_name(int profile_idc) {
    switch (profile_idc) {
        case 1:
            return QStringLiteral("Main");
        case 2:
            return QStringLiteral("Main 10");
        case 3:
            return QStringLiteral("Main Still Picture");
        case 4:
            return QStringLiteral("Range Extensions");
        default:
            return QStringLiteral("profile_idc %1").arg(profile_idc);
    }
}

// For 0xF0 to 0xF7 the low four bits are the level, so 0xF3 reads "Advanced Simple level 3". The
// table is asked next, then 0x08 by hand, and what is left prints as two hex digits, for instance
// 0x0a.
QString mpeg4_level_name(int indication) {
    if (indication >= 0xF0 && indication <= 0xF7)
        return QStringLiteral("Advanced Simple level %1").arg(indication & 0x0F);
    for (const Mpeg4Level& level : kMpeg4SimpleLevels)
        if (level.indication == indication) return QStringLiteral("Simple level %1").arg(QLatin1String(level.name));
    if (indication == 0x08) return QStringLiteral("Simple level 0");
    return QStringLiteral("0x%1").arg(indication, 2, 16, QLatin1Char('0'));
}

// Turns libavcodec's codec name into the word the device tables use as a key. A change of spelling
// here makes table.find in check_audio miss, and the track is then reported as an unplayable
// codec.
QString codec_word_of(const QString& codec) {
    if (codec == QLatin1String("aac")) return QStringLiteral("AAC");
    if (codec == QLatin1String("mp3")) return QStringLiteral("MP3");
    if (codec == QLatin1String("ac3")) return QStringLiteral("AC3");
    if (codec == QLatin1String("eac3")) return QStringLiteral("EAC3");
    return codec.toUpper();
}

// The two names are libavutil's for the PQ and HLG transfer curves. An unspecified transfer
// reaches this point as an empty string and so counts as SDR.
bool is_hdr_transfer(const QString& transfer) {
    return transfer == QLatin1String("smpte2084") || transfer == QLatin1String("arib-std-b67");
}

// Serves one check of one file against one device. It keeps references, so the headers and the
// device must outlive it, and it does not clear failures_, so a second run() would list the first
// run's failures again.
class Checker {
public:
    Checker(const MediaHeaders& headers, const DeviceLimits& device) : headers_(headers), device_(device) {}

    // The order of the calls is the order in which failures are reported. Without video, the
    // container and audio checks still run and switch to the rules for music files.
    std::vector<CheckFailure> run() {
        check_container();
        if (headers_.video) check_video(*headers_.video);
        check_audio();
        return failures_;
    }

private:
    // Only records the failure. A check that cannot go on after it, for want of limits or of a
    // level, has to return by itself.
    void fail(const char* field, const QString& found, const QString& limit) {
        failures_.push_back({QString::fromLatin1(field), found, limit});
    }
    static QString at_most(const QString& value) { return clipvane_string(strings::kCheckAtMost).arg(value); }

    // A file without a video stream counts as music, which may be MP3 or MP4; with video only MP4
    // will do. The brand and fragment tests concern MP4 alone, so the other containers return
    // before them.
    void check_container() {
        const bool music = !headers_.video;
        if (headers_.container == QLatin1String("mp3")) {
            if (!music) fail("container", QStringLiteral("MP3"), QStringLiteral("MP4"));
            return;
        }
        if (headers_.container != QLatin1String("mp4")) {
            fail("container", headers_.container, music ? QStringLiteral("MP4, MP3") : QStringLiteral("MP4"));
            return;
        }
        // QuickTime movies (brand "qt  ") are not what the players' MP4 readers take.
        if (headers_.major_brand == QLatin1String("qt  "))
            fail("brand", headers_.major_brand, QStringLiteral("M4V, M4A, mp42, isom"));
        // Fragmented means that the header walk met a moof box or an mvex box inside moov: the
        // sample tables are then spread over the file instead of standing in a single moov.
        if (headers_.fragmented) fail("moov", QStringLiteral("fragmented"), QStringLiteral("one moov"));
    }

    // Whether the samples fit the buffer at the rate, with the failure named when not.
    bool buffer_holds(const VideoHeaders& video, double rate_kbps, double buffer_kbit, bool report) {
        // The simulation refills at 1.05 times the rate, so a 1000 kbit/s limit is tested at 1050,
        // while the message quotes the plain limit. The shortfall is the deepest underflow in
        // kbit.
        double shortfall = 0;
        if (fits_buffer(video.samples, rate_kbps * kRateTolerance, buffer_kbit, &shortfall)) return true;
        if (report)
            fail("VBV",
                 clipvane_string(strings::kCheckBufferShort)
                     .arg(number(shortfall), number(buffer_kbit), number(rate_kbps)),
                 at_most(number(buffer_kbit) + QStringLiteral(" kbit at ") + number(rate_kbps) +
                         QStringLiteral(" kbit/s")));
        return false;
    }

    void check_frame(const VideoHeaders& video, const VideoLimits& limits) {
        // Width and height are compared one by one, not as an area, so a 1080x1920 portrait
        // picture fails a 1920x1080 limit although it has the same number of pixels.
        if (video.width > limits.max_width || video.height > limits.max_height)
            fail("frame size", QStringLiteral("%1x%2").arg(video.width).arg(video.height),
                 at_most(QStringLiteral("%1x%2").arg(limits.max_width).arg(limits.max_height)));
        // Reported with three decimals, since whole numbers would show 29.970 and 30.000 as the
        // same value.
        if (video.frames_per_second > limits.max_fps * kFrameRateTolerance)
            fail("frame rate", number(video.frames_per_second, 3), at_most(number(limits.max_fps, 3)));
        // Macroblocks per second, not megabits: the picture's size in macroblocks times its frame
        // rate. This catches a stream whose size and frame rate each pass but are too much
        // together.
        const double mbps = static_cast<double>(frame_macroblocks(video.width, video.height)) * video.frames_per_second;
        // A limit of zero or less means the device sets no macroblock rate, and the test is
        // skipped.
        if (limits.max_macroblocks_per_second > 0 &&
            mbps > static_cast<double>(limits.max_macroblocks_per_second) * kFrameRateTolerance)
            fail("macroblock rate", number(mbps), at_most(QString::number(limits.max_macroblocks_per_second)));
        // HDR needs both a device that takes it and HEVC video. H.264 with a PQ or HLG transfer
        // therefore fails even on a device whose hdr flag is set.
        if (is_hdr_transfer(video.transfer) && !(limits.hdr && video.codec == QLatin1String("hevc")))
            fail("colour", video.transfer, QStringLiteral("bt709, smpte170m (SDR)"));
    }

    void check_h264(const VideoHeaders& video, const VideoLimits& limits) {
        const int rank = h264_profile_rank(video.profile_idc);
        const int allowed = profile_rank_of(limits.max_profile);
        // Profiles 110, 122 and 244 are reported as a pixel format problem, because what sets them
        // apart is bit depth or chroma sampling. Others, such as High on a device limited to Main,
        // are reported as a profile problem.
        if (rank > allowed)
            fail(rank == 3 && (video.profile_idc == 110 || video.profile_idc == 122 || video.profile_idc == 244)
                     ? "pixel format"
                     : "profile",
                 h264_profile_name(video.profile_idc, video.constrained),
                 at_most(limits.max_profile.isEmpty() ? QStringLiteral("Baseline") : limits.max_profile));
        // Baseline has neither CABAC nor B-frames, so a device limited to it is also checked for
        // these tools themselves, whatever profile the file declares. If the parameter set could
        // not be read, cabac is empty and counts as off.
        if (allowed == 0) {
            if (video.cabac.value_or(false)) fail("CABAC", QStringLiteral("on"), QStringLiteral("off (CAVLC)"));
            if (video.reordered) fail("B-frames", QStringLiteral("yes"), QStringLiteral("none"));
        }
        // The level the stream needs, from its own frames and samples: picture size,
        // macroblock rate and the HRD buffer at each level's rate (High profile: 1.25 times).
        const double factor = video.profile_idc == 100 ? 1.25 : 1.0;
        const long frame_mbs = frame_macroblocks(video.width, video.height);
        const double mbps = static_cast<double>(frame_mbs) * video.frames_per_second;
        const H264Level* needed = nullptr;
        // The first row that passes the three tests wins, so the table has to run from the lowest
        // level to the highest for the result to be the lowest level that fits. The buffer
        // simulation stands last because it walks the samples, while the other two are plain
        // comparisons.
        for (const H264Level& level : kH264Levels) {
            if (frame_mbs > level.max_frame_macroblocks ||
                mbps > static_cast<double>(level.max_macroblocks_per_second) * kFrameRateTolerance ||
                !fits_buffer(video.samples, level.max_kbps * factor * kRateTolerance, level.max_cpb_kbit * factor))
                continue;
            needed = &level;
            break;
        }
        // With no level found there is nothing to compare the declared level with, so this one
        // failure stands for the level.
        if (!needed) {
            fail("level", QStringLiteral("above 4.2"), at_most(h264_level_name(limits.max_level_idc)));
        } else {
            // What the stream needs and what the file declares are judged separately. A device at
            // 3.0 given a stream that needs 3.1 but declares 4.0 gets two failures, one here and
            // one from the last test of this block.
            if (needed->level_idc > limits.max_level_idc)
                fail("level", clipvane_string(strings::kCheckLevelNeeded).arg(h264_level_name(needed->level_idc)),
                     at_most(h264_level_name(limits.max_level_idc)));
            // Level 1b is signalled as 11 with constraint_set3 or as 9; both sort below 1.2.
            const int declared = video.level_idc == 9 ? 10 : video.level_idc;
            // An understated level is a failure even when the device could play the higher one: a
            // stream that needs 3.1 and declares 3.0 fails on a device that takes 4.1. A level of
            // zero or less was not read and is skipped.
            if (declared > 0 && declared < needed->level_idc)
                fail("level", clipvane_string(strings::kCheckLevelDeclared).arg(h264_level_name(declared)),
                     clipvane_string(strings::kCheckLevelNeeded).arg(h264_level_name(needed->level_idc)));
            // An overstated level fails as well, although the stream itself might fit the device.
            if (declared > limits.max_level_idc)
                fail("level", clipvane_string(strings::kCheckLevelDeclared).arg(h264_level_name(declared)),
                     at_most(h264_level_name(limits.max_level_idc)));
        }
        // A device may hold less than its level: its own rate, with the level's buffer.
        const H264Level* device_level = nullptr;
        for (const H264Level& level : kH264Levels)
            if (level.level_idc == limits.max_level_idc) device_level = &level;
        // Runs only if the device's own rate is below the one its level permits; otherwise the
        // level's rate and buffer are the measure already used above. If the table has no row for
        // the device's level, the pointer stays null and the test is skipped.
        if (device_level && limits.max_kbps < device_level->max_kbps)
            buffer_holds(video, limits.max_kbps, device_level->max_cpb_kbit, true);
    }

    void check_hevc(const VideoHeaders& video, const VideoLimits& limits) {
        // Under hvc1 the parameter sets are in the sample entry, while hev1 lets them stand among
        // the samples too. The tag is compared exactly, so an hev1 file fails here whatever its
        // stream is like.
        if (video.tag != QLatin1String("hvc1")) fail("codec tag", video.tag, QStringLiteral("hvc1"));
        // A profile that was not read is negative and fails here too, unlike an unread level,
        // which is skipped further down.
        if (video.profile_idc != 1 && video.profile_idc != 2)
            fail("profile", hevc_profile_name(video.profile_idc), QStringLiteral("Main, Main 10"));
        if (video.hevc_tier != 0) fail("profile", QStringLiteral("High tier"), QStringLiteral("Main tier"));
        // HEVC levels count luma samples, not macroblocks: 1920x1080 gives 2073600 a picture and,
        // at 60 fps, 124416000 a second. Computed as double, so large pictures do not overflow an
        // int.
        const double samples = static_cast<double>(video.width) * video.height;
        const HevcLevel* needed = nullptr;
        // As in check_h264, the first row that fits is taken, so the table must ascend. There is
        // no factor for the profile here: Main and Main 10 are held to the same rate and buffer.
        for (const HevcLevel& level : kHevcLevels) {
            if (samples > static_cast<double>(level.max_luma_picture_size) ||
                samples * video.frames_per_second >
                    static_cast<double>(level.max_luma_samples_per_second) * kFrameRateTolerance ||
                !fits_buffer(video.samples, level.max_kbps * kRateTolerance, level.max_cpb_kbit))
                continue;
            needed = &level;
            break;
        }
        const auto name = [](int idc) { return h264_level_name(idc); };
        // Returns at once because the comparisons below dereference needed.
        if (!needed) {
            fail("level", QStringLiteral("above 5.2"), at_most(name(limits.max_level_idc)));
            return;
        }
        if (needed->level_idc > limits.max_level_idc)
            fail("level", clipvane_string(strings::kCheckLevelNeeded).arg(name(needed->level_idc)),
                 at_most(name(limits.max_level_idc)));
        // An HEVC header stores thirty times the level, while the table and the device limits hold
        // ten times: 123 becomes 41, which is level 4.1. Zero stands for a level that was not read
        // and skips both tests.
        const int declared = video.level_idc > 0 ? video.level_idc / 3 : 0;
        if (declared > 0 && declared < needed->level_idc)
            fail("level", clipvane_string(strings::kCheckLevelDeclared).arg(name(declared)),
                 clipvane_string(strings::kCheckLevelNeeded).arg(name(needed->level_idc)));
        if (declared > limits.max_level_idc)
            fail("level", clipvane_string(strings::kCheckLevelDeclared).arg(name(declared)),
                 at_most(name(limits.max_level_idc)));
    }

    void check_mpeg4(const VideoHeaders& video, const VideoLimits& limits) {
        const int pli = video.mpeg4_profile_level;
        // Negative means that no indication was found in the stream, which is not held against the
        // file. 0x01 to 0x08 pass as Simple Profile; other values fail under the name
        // mpeg4_level_name gives them.
        if (pli >= 0 && !((pli >= 0x01 && pli <= 0x08)))
            fail("profile", mpeg4_level_name(pli), QStringLiteral("Simple"));
        if (video.reordered) fail("B-frames", QStringLiteral("yes"), QStringLiteral("none"));
        const long frame_mbs = frame_macroblocks(video.width, video.height);
        const double mbps = static_cast<double>(frame_mbs) * video.frames_per_second;
        const Mpeg4Level* needed = nullptr;
        for (const Mpeg4Level& level : kMpeg4SimpleLevels) {
            // vbv_bits is in bits and fits_buffer works in kbit of 1000 bits, hence the division.
            if (frame_mbs > level.frame_macroblocks ||
                mbps > static_cast<double>(level.macroblocks_per_second) * kFrameRateTolerance ||
                !fits_buffer(video.samples, level.max_kbps * kRateTolerance, level.vbv_bits / 1000.0))
                continue;
            needed = &level;
            break;
        }
        // Compares indications as plain numbers, which works only while they rise with the level.
        // 0x08 does not fit that order, as it names level 0 but is the largest, so only 0x01 to
        // 0x06 are compared.
        if (needed && pli >= 0x01 && pli <= 0x06 && pli < needed->indication)
            fail("level", clipvane_string(strings::kCheckLevelDeclared).arg(mpeg4_level_name(pli)),
                 clipvane_string(strings::kCheckLevelNeeded).arg(mpeg4_level_name(needed->indication)));
        // The device's rate, with the buffer of the level it needs.
        const double buffer_kbit = (needed ? needed->vbv_bits : 112 * 16384) / 1000.0;
        buffer_holds(video, limits.max_kbps, buffer_kbit, true);
    }

    void check_video(const VideoHeaders& video) {
        const VideoLimits* limits = nullptr;
        if (video.codec == QLatin1String("h264"))
            limits = device_.h264();
        else if (video.codec == QLatin1String("hevc"))
            limits = device_.video_of(QStringLiteral("HEVC"));
        else if (video.codec == QLatin1String("mpeg4"))
            limits = device_.video_of(QStringLiteral("MPEG4"));
        // A codec unknown here and a codec the device lacks both end with a null pointer. The
        // failure then lists the device's codecs, and the remaining checks are left out because
        // they need limits.
        if (!limits) {
            QStringList played;
            for (const auto& [word, ignored] : device_.video) played << word;
            fail("video codec", video.codec, played.join(QStringLiteral(", ")));
            return;
        }
        check_frame(video, *limits);
        if (video.codec == QLatin1String("h264")) check_h264(video, *limits);
        if (video.codec == QLatin1String("hevc")) check_hevc(video, *limits);
        if (video.codec == QLatin1String("mpeg4")) check_mpeg4(video, *limits);
        // Common to the three codecs. It compares the average over the whole stream, while the
        // buffer checks look at local peaks: with a limit of 5000, 5200 kbit/s passes and 5300
        // fails.
        if (video.average_kbps > limits->max_kbps * kRateTolerance)
            fail("bit rate", number(video.average_kbps) + QStringLiteral(" kbit/s"),
                 at_most(QString::number(limits->max_kbps) + QStringLiteral(" kbit/s")));
    }

    void check_one_audio(const AudioHeaders& audio, const AudioLimits& limits, const char* codec_field) {
        // Object type 2 is AAC-LC. -1 means that the configuration was not read, and this is let
        // through; types 5 and 29 are the two ways to signal HE-AAC and share one name in the
        // report.
        if (audio.codec == QLatin1String("aac") && audio.aac_object_type != 2 && audio.aac_object_type != -1)
            fail("audio profile",
                 audio.aac_object_type == 5 || audio.aac_object_type == 29
                     ? QStringLiteral("HE-AAC")
                     : QStringLiteral("AAC object type %1").arg(audio.aac_object_type),
                 QStringLiteral("AAC-LC"));
        if (audio.sample_rate > limits.max_sample_rate)
            fail("sample rate", QString::number(audio.sample_rate), at_most(QString::number(limits.max_sample_rate)));
        if (audio.channels > limits.max_channels)
            fail("channels", QString::number(audio.channels), at_most(QString::number(limits.max_channels)));
        if (audio.average_kbps > limits.max_kbps * kRateTolerance)
            fail("audio bit rate", number(audio.average_kbps) + QStringLiteral(" kbit/s"),
                 at_most(QString::number(limits.max_kbps) + QStringLiteral(" kbit/s")));
        Q_UNUSED(codec_field);
    }

    // A file without audio tracks passes, since the loop has nothing to test. The same codec can
    // have different limits beside a picture and in a music file, hence the two tables.
    void check_audio() {
        const std::map<QString, AudioLimits>& table = headers_.video ? device_.audio : device_.music;
        for (std::size_t i = 0; i < headers_.audio.size(); ++i) {
            const AudioHeaders& audio = headers_.audio[i];
            const QString word = codec_word_of(audio.codec);
            // The first track has to be a codec the table names outright. A surround codec that a
            // device accepts only as a further track fails in this place.
            if (i == 0) {
                const auto found = table.find(word);
                if (found == table.end()) {
                    QStringList played;
                    // Keys that contain a '+' are left out of the list shown to the user.
                    for (const auto& [codec, ignored] : table)
                        if (!codec.contains(QLatin1Char('+'))) played << codec;
                    fail("audio codec", audio.codec, played.join(QStringLiteral(", ")));
                } else {
                    check_one_audio(audio, found->second, "audio codec");
                }
                continue;
            }
            // A further track: the surround track of the devices that play one, or another
            // track the device plays as its first.
            const AudioLimits* surround = nullptr;
            // The loop does not stop at a match, so if several entries name this codec the last
            // one in the map's order supplies the limits.
            for (const auto& [codec, limits] : table)
                if (limits.surround_codecs.contains(word)) surround = &limits;
            // The surround limits come before the codec's own entry, so a codec found in both
            // places is measured as surround when it is a further track.
            if (surround) {
                if (audio.channels > surround->surround_max_channels)
                    fail("channels", QString::number(audio.channels),
                         at_most(QString::number(surround->surround_max_channels)));
                if (audio.average_kbps > surround->surround_max_kbps * kRateTolerance)
                    fail("audio bit rate", number(audio.average_kbps) + QStringLiteral(" kbit/s"),
                         at_most(QString::number(surround->surround_max_kbps) + QStringLiteral(" kbit/s")));
            } else if (const auto found = table.find(word); found != table.end()) {
                check_one_audio(audio, found->second, "audio codec");
            } else {
                // The position is counted from 1 for the reader, so the second track appears as
                // "(track 2)".
                fail("audio codec", QStringLiteral("%1 (track %2)").arg(audio.codec).arg(i + 1), QStringLiteral("AAC"));
            }
        }
    }

    const MediaHeaders& headers_;
    const DeviceLimits& device_;
    std::vector<CheckFailure> failures_;
};

}  // namespace

// Needs headers that were read successfully. It does not test readable itself; check_file does so
// before calling.
DeviceVerdict check_headers(const MediaHeaders& headers, const DeviceLimits& device) {
    DeviceVerdict verdict;
    verdict.device = device.name;
    verdict.failures = Checker(headers, device).run();
    return verdict;
}

// No verdicts can mean two things: the file was unreadable, or the device name matched none of the
// known ones. The comparison is exact, so the name's case counts, and callers should not take an
// empty list for a pass.
FileCheck check_file(const QString& path, const QString& device) {
    FileCheck check;
    check.path = path;
    check.headers = read_media_headers(path);
    if (!check.headers.readable) return check;
    for (const DeviceLimits& limits : all_device_limits())
        if (device.isEmpty() || limits.name == device) check.verdicts.push_back(check_headers(check.headers, limits));
    return check;
}

// The profile text stays empty when its number was not read, so an unset value of -1 does not
// appear as a profile or a level.
QString describe_headers(const MediaHeaders& headers) {
    QStringList parts;
    parts << headers.container.toUpper() + (headers.major_brand.isEmpty()
                                                ? QString()
                                                : QStringLiteral(" (%1)").arg(headers.major_brand.trimmed()));
    if (const auto& v = headers.video) {
        QString profile;
        if (v->codec == QLatin1String("h264") && v->profile_idc >= 0)
            profile =
                h264_profile_name(v->profile_idc, v->constrained) + QLatin1Char(' ') + h264_level_name(v->level_idc);
        else if (v->codec == QLatin1String("hevc") && v->profile_idc >= 0)
            profile = hevc_profile_name(v->profile_idc) + QLatin1Char(' ') + h264_level_name(v->level_idc / 3);
        else if (v->codec == QLatin1String("mpeg4") && v->mpeg4_profile_level >= 0)
            profile = mpeg4_level_name(v->mpeg4_profile_level);
        // The first arg() call fills %1 to %3 together, and each later call fills the lowest
        // markers still open. The calls must therefore stay in the order of the numbers.
        parts << QStringLiteral("%1%2 %3 %4x%5 %6 fps %7 kbit/s")
                     .arg(v->codec, v->tag.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(v->tag), profile)
                     .arg(v->width)
                     .arg(v->height)
                     .arg(number(v->frames_per_second, 3), number(v->average_kbps));
    }
    for (const AudioHeaders& a : headers.audio)
        parts << QStringLiteral("%1 %2 ch %3 Hz %4 kbit/s")
                     .arg(a.codec)
                     .arg(a.channels)
                     .arg(a.sample_rate)
                     .arg(number(a.average_kbps));
    return parts.join(QStringLiteral(", "));
}

// An unreadable file gives two lines, its path and the problem. Lines are joined without a newline
// at the end, so the caller adds one where needed.
QString check_report(const FileCheck& check) {
    QStringList lines;
    lines << check.path;
    if (!check.readable()) {
        lines << QStringLiteral("  ") + clipvane_string(strings::kCheckUnreadable).arg(check.headers.problem);
        return lines.join(QLatin1Char('\n'));
    }
    lines << QStringLiteral("  ") + describe_headers(check.headers);
    for (const DeviceVerdict& verdict : check.verdicts) {
        lines << QStringLiteral("  ") +
                     clipvane_string(verdict.plays() ? strings::kCheckPlays : strings::kCheckDoesNotPlay)
                         .arg(verdict.device);
        for (const CheckFailure& failure : verdict.failures)
            lines << QStringLiteral("    ") +
                         clipvane_string(strings::kCheckFieldFails).arg(failure.field, failure.found, failure.limit);
    }
    return lines.join(QLatin1Char('\n'));
}

// An unreadable file yields path, readable and problem but no devices array, so a consumer has to
// look at readable first.
QJsonObject check_json(const FileCheck& check) {
    QJsonObject file;
    file[QStringLiteral("path")] = check.path;
    file[QStringLiteral("readable")] = check.readable();
    if (!check.readable()) {
        file[QStringLiteral("problem")] = check.headers.problem;
        return file;
    }
    file[QStringLiteral("summary")] = describe_headers(check.headers);
    // Reported for information only: whether the index precedes the media data has no influence on
    // the verdicts.
    file[QStringLiteral("index_first")] = check.headers.index_first;
    QJsonArray devices;
    for (const DeviceVerdict& verdict : check.verdicts) {
        QJsonObject device;
        device[QStringLiteral("device")] = verdict.device;
        device[QStringLiteral("plays")] = verdict.plays();
        QJsonArray failures;
        for (const CheckFailure& failure : verdict.failures)
            failures.append(QJsonObject{{QStringLiteral("field"), failure.field},
                                        {QStringLiteral("found"), failure.found},
                                        {QStringLiteral("limit"), failure.limit}});
        device[QStringLiteral("failures")] = failures;
        devices.append(device);
    }
    file[QStringLiteral("devices")] = devices;
    return file;
}
