#include "DesktopQuestions.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "CDlgFileExist.h"
#include "DesktopNotifier.h"
#include "string_table.h"

QString DesktopQuestions::QtFileFilter(const QString& filter) {
    // Pairs of description and pattern, separated by "|", ending in "||".
    const QStringList parts = filter.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i],
                                                 QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')));
    return filters.join(QStringLiteral(";;"));
}

std::optional<QString> DesktopQuestions::ask_joined_output_path(const SaveRequest& request) {
    QFileDialog dialog(parent_, QString(), request.initial_folder, QtFileFilter(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.default_suffix);
    // The file-exists question follows with its free name; no second question here.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void DesktopQuestions::show_message(const QString& text, Icon icon) {
    if (!QApplication::activeWindow()) {
        const QString summary = text.section(QLatin1Char('\n'), 0, 0);
        desktop_notifier::Notify(summary, text.section(QLatin1Char('\n'), 1).trimmed());
    }
    QMessageBox box(icon == Icon::Information ? QMessageBox::Information : QMessageBox::Warning,
                    clipvane_string(strings::kProgramName), text, QMessageBox::Ok, parent_);
    // Names, paths and reasons in a message are worth copying.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

void DesktopQuestions::show_summary(const BatchSummary& summary) {
    const QString shown = summary.Text(kSummaryFilesShown);
    const QString whole = summary.Text();
    if (!QApplication::activeWindow())
        desktop_notifier::Notify(summary.headline().section(QLatin1Char('\n'), 0, 0),
                                 shown.section(QLatin1Char('\n'), 2).trimmed());
    QMessageBox box(summary.all_converted() ? QMessageBox::Information : QMessageBox::Warning,
                    clipvane_string(strings::kProgramName), shown, QMessageBox::Ok, parent_);
    box.setObjectName(QStringLiteral("batchSummary"));
    box.setTextFormat(Qt::PlainText);
    if (whole != shown) box.setDetailedText(whole);
    box.exec();
}

JobQuestions::ExistingOutput DesktopQuestions::ask_existing_output(const QString& existing_path,
                                                                   const QString& proposed_path) {
    CDlgFileExist dialog(existing_path, proposed_path, parent_);
    dialog.setSameForOthersOffered(false);
    return dialog.exec() == QDialog::Accepted ? ExistingOutput::Overwrite : ExistingOutput::UseProposed;
}

JobQuestions::ExistingOutputAnswer DesktopQuestions::ask_existing_output_in_batch(const QString& existing_path,
                                                                                  const QString& proposed_path) {
    CDlgFileExist dialog(existing_path, proposed_path, parent_);
    const bool overwrite = dialog.exec() == QDialog::Accepted;
    return {overwrite ? ExistingOutput::Overwrite : ExistingOutput::UseProposed, dialog.sameForOthers()};
}
