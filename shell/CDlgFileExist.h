// "File Exist...": the output file is already there. Yes overwrites it; No (the
// default, also Esc) writes to the proposed free name. Left alone, the question
// counts down from 15 once a second and then answers No by itself, so an unattended
// batch never stalls. "Do the same for the other files" makes the answer, whichever it
// is (the countdown's No included), the answer for the rest of the batch.
#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

class CDlgFileExist : public QDialog {
    Q_OBJECT
public:
    enum ControlId : int {
        kExistingPath = 1032,
        kProposedPath = 1033,
        kSameForOthers = 1034,
        kYesButton = 1,
        kNoButton = 2,
    };
    static constexpr int kCountdownStart = 15;

    CDlgFileExist(const QString& existing_path, const QString& proposed_path, QWidget* parent = nullptr);

    // Accepted: Yes (overwrite). Rejected: No, Esc or the countdown ran out.
    int exec() override;

    int countdown() const { return countdown_; }
    // "Do the same for the other files" was checked when the question closed.
    bool sameForOthers() const;
    // Only a batch with files still to come offers the check box.
    void setSameForOthersOffered(bool offered);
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
    QCheckBox* same_for_others_;
    QTimer* timer_;
    int countdown_ = kCountdownStart;
};
