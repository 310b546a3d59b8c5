// Brings output options inside a device's limits: what a command line asks beyond the
// named device (a larger frame, a faster rate, a higher bit rate) is lowered to what the
// device plays, and each change is named so that the user can be told.
#pragma once

#include <QString>
#include <vector>

#include "device_limits.h"
#include "output_settings.h"

struct DeviceFitChange {
    QString field;  // "video codec", "frame size", "frame rate", "video bit rate", "audio bit rate", "sample rate"
    QString was;
    QString now;
};

// Changes settings in place; returns what was changed, nothing when they fit.
std::vector<DeviceFitChange> fit_to_device(OutputSettings& settings, const DeviceLimits& device);
