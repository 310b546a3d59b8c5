// The "Output Options" pane: device, profile and every output option in a property
// grid over OutputOptionsModel, which holds the cascade, validation and saved values.
//
// The pane loads the profile catalogue and restores the remembered options when it is
// constructed, whether or not it is ever shown, so its operations always work. Every
// edit in the grid goes to the model; the grid then shows the model again (values,
// choices, read-only states).
#pragma once

#include <QWidget>
#include <memory>

#include "output_settings.h"

class CPropertyGrid;
class CProfileStore;
class OutputOptionsModel;
class ProfileMessages;

class CPanePropertyGrid : public QWidget {
    Q_OBJECT
public:
    // Over the installed profile data (ipodprof.dat next to the executable).
    explicit CPanePropertyGrid(QWidget* parent = nullptr);
    // Over another profile data file.
    explicit CPanePropertyGrid(const QString& profile_file, QWidget* parent = nullptr);
    ~CPanePropertyGrid() override;

    // Takes a text still being typed as if it had been confirmed: false when the pane
    // refused it (and has said why).
    bool CommitEdits();
    // Writes the current choices to the settings.
    void SaveSettings();
    // Validates the choices; on failure shows why, puts the focus on the item and
    // returns false.
    bool GetOutputSettings(OutputSettings* settings);
    bool IsJoinIntoOne() const;
    // The chosen format is "Music" (audio-only outputs).
    bool IsMusicFormat() const;
    // The Output Folder item's folder as it stands.
    QString OutputFolder() const;
    // Selects the Output Folder item and gives it the focus (its folder was refused).
    void SelectOutputFolder();

    // Wide enough for the device names beside their captions.
    QSize sizeHint() const override { return QSize(320, 560); }

signals:
    // Device, profile, format or a bit rate changed: the new total output bit rate.
    void updateTotals(int output_bitrate_kbps);
    // "Join Videos Into One" changed.
    void joinOptionChanged();

private:
    void BuildGrid();
    void ShowModel();
    void OnValueChanged(int item, const QString& value);
    void OnBrowse(int item);

    std::unique_ptr<ProfileMessages> messages_;
    std::unique_ptr<CProfileStore> store_;
    std::unique_ptr<OutputOptionsModel> model_;
    CPropertyGrid* grid_ = nullptr;
    OutputSettings settings_;  // the record of the last GetOutputSettings
    bool edit_refused_ = false;
};
