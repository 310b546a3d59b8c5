// "Check Files for a Device...": whether chosen files play on a device, as the command
// line's "check" says it (device_check.h); the dialog only shows the verdicts.
#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QPlainTextEdit;

class CDlgCheckFiles : public QDialog {
    Q_OBJECT
public:
    // device: preselected device type; empty: every device.
    CDlgCheckFiles(const QStringList& files, const QString& device, QWidget* parent = nullptr);

    // Asks for the files, then shows their verdicts (nothing when none was chosen).
    static void Run(QWidget* parent, const QString& device);

    QString report() const;

private:
    void Recheck();

    QStringList files_;
    QComboBox* device_ = nullptr;
    QPlainTextEdit* report_ = nullptr;
};
