// Tip of the Day over tips.txt: one tip per line; empty lines and lines starting with
// ';' are left out. Each opening shows the tip after the one shown last time. Its
// "Show tips on startup" box is kept in the settings.
#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;

class CDlgTipOfDay : public QDialog {
    Q_OBJECT
public:
    explicit CDlgTipOfDay(const QString& tips_file, QWidget* parent = nullptr);

    // Whether the tip dialog shows at start-up (on unless the user turned it off).
    static bool ShowAtStartup();
    static void SetShowAtStartup(bool show);

    const QStringList& tips() const { return tips_; }
    QString currentTip() const;
    QCheckBox* startupBox() const { return startup_box_; }
    void NextTip();

    void done(int result) override;

private:
    void ShowTip();

    QStringList tips_;
    int index_ = 0;
    QLabel* tip_text_;
    QCheckBox* startup_box_;
};
