// "File Exist...": the output file is already there. Yes overwrites it; No (the
// default, also Esc) writes to the proposed free name. Left alone, the question
// counts down from 15 once a second and then answers No by itself, so an unattended
// batch never stalls.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTimer;

class CDlgFileExist : public QDialog {
    Q_OBJECT
public:
    enum ControlId : int { kExistingPath = 1032, kProposedPath = 1033, kYesButton = 1, kNoButton = 2 };
    static constexpr int kCountdownStart = 15;

    CDlgFileExist(const QString& existing_path, const QString& proposed_path, QWidget* parent = nullptr);

    // Accepted: Yes (overwrite). Rejected: No, Esc or the countdown ran out.
    int exec() override;

    int countdown() const { return countdown_; }
    QString NoCaption() const;
    // One second between ticks; tests shorten it.
    int tick_interval_ms = 1000;

protected:
    void done(int result) override;

private:
    void OnTick();

    QLabel* existing_;
    QLabel* proposed_;
    QPushButton* yes_;
    QPushButton* no_;
    QTimer* timer_;
    int countdown_ = kCountdownStart;
};
