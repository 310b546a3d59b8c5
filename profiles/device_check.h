// Whether a finished file plays on a device, and if not, what stops it: the file's
// headers (media_headers.h) against the device's limits (device_limits.h), field by
// field, with the level recomputed from the stream itself (its frame size, picture
// rate and the sizes of its samples against H.264 Annex A, the HEVC levels or the MPEG-4
// Simple Profile levels), never taken on the file's word. The command line's "check"
// and the desktop's "Check Files" both show these verdicts.
#pragma once

#include <QJsonObject>
#include <QString>
#include <vector>

#include "device_limits.h"
#include "media_headers.h"

struct CheckFailure {
    QString field;  // "container", "brand", "moov", "video codec", "codec tag", "profile", "level",
                    // "bit rate", "VBV", "frame size", "frame rate", "pixel format", "colour",
                    // "B-frames", "CABAC", "audio codec", "audio profile", "sample rate",
                    // "channels", "audio bit rate"
    QString found;  // what the file has
    QString limit;  // what the device takes
};

struct DeviceVerdict {
    QString device;
    std::vector<CheckFailure> failures;
    bool plays() const { return failures.empty(); }
};

struct FileCheck {
    QString path;
    MediaHeaders headers;
    std::vector<DeviceVerdict> verdicts;  // one per device checked
    bool readable() const { return headers.readable; }
};

// The file against one device, or against every device when device is empty.
FileCheck check_file(const QString& path, const QString& device = QString());
DeviceVerdict check_headers(const MediaHeaders& headers, const DeviceLimits& device);

// What the file holds, in one line ("H.264 High 4.0 1920x1080 29.97 fps 6012 kbit/s, AAC-LC 2 ch 48000 Hz").
QString describe_headers(const MediaHeaders& headers);
// The verdicts as lines for people: the file, then one line per device and one per failure.
QString check_report(const FileCheck& check);
QJsonObject check_json(const FileCheck& check);
