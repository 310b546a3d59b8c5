// The desktop's answers to a job's questions: the save dialog of a joined output,
// message boxes, the existing-file question with its countdown, and the batch's summary. A message that
// waits for the user while none of the program's windows is active is also sent as
// a desktop notification, so a batch that ended (or stopped on an error) is noticed.
#pragma once

#include <QPointer>
#include <QWidget>

#include "job_questions.h"

class DesktopQuestions : public JobQuestions {
public:
    explicit DesktopQuestions(QWidget* parent) : parent_(parent) {}

    std::optional<QString> ask_joined_output_path(const SaveRequest& request) override;
    void show_message(const QString& text, Icon icon) override;
    ExistingOutput ask_existing_output(const QString& existing_path, const QString& proposed_path) override;
    // The question with "Do the same for the other files".
    ExistingOutputAnswer ask_existing_output_in_batch(const QString& existing_path,
                                                      const QString& proposed_path) override;
    // One box: the headline and the counts with the first few files under each; every
    // file is under "Show Details..." when there are more.
    void show_summary(const BatchSummary& summary) override;

    // The most files listed under one count in the box itself.
    static constexpr int kSummaryFilesShown = 5;

    // "MP4 file|*.mp4||" as a Qt file-dialog filter: "MP4 file (*.mp4)".
    static QString QtFileFilter(const QString& filter);

private:
    QPointer<QWidget> parent_;
};
