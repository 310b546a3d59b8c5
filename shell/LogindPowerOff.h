// Power-off through systemd-logind on the system bus, interactive so that the
// desktop may ask the user (or an administrator) to allow it.
#pragma once

#include "SystemPowerOff.h"

class LogindPowerOff final : public SystemPowerOff {
public:
    bool RequestPowerOff(QString* refusal) override;
};
