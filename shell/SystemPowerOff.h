// Powering the computer off after a batch, behind one seam: the desktop program asks
// the system, tests hand in a stand-in and nothing is ever powered off by them.
#pragma once

#include <QString>

class SystemPowerOff {
public:
    virtual ~SystemPowerOff() = default;
    // Asks the system to power off. false when the request was refused or could not
    // be made; *refusal then says why, in the system's words.
    virtual bool RequestPowerOff(QString* refusal) = 0;
};
