// The "Output Options" pane: device, profile and every output option in a property
// grid over OutputOptionsModel, which holds the cascade, validation and saved values.
#pragma once

#include <QWidget>

#include "output_settings.h"

class CPanePropertyGrid : public QWidget {
    Q_OBJECT
public:
    explicit CPanePropertyGrid(QWidget* parent = nullptr);
    ~CPanePropertyGrid() override;

    // Writes the current choices to the settings.
    void SaveSettings();
    // Validates the choices; on failure shows why, puts the focus on the item and
    // returns false.
    bool GetOutputSettings(OutputSettings* settings);
    bool IsJoinIntoOne() const;

signals:
    // Device, profile, format or a bit rate changed: the new total output bit rate.
    void updateTotals(int output_bitrate_kbps);
    // "Join Videos Into One" changed.
    void joinOptionChanged();
};
