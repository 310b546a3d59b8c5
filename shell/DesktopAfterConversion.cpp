#include "DesktopAfterConversion.h"

#include <QDesktopServices>
#include <QUrl>

#include "string_table.h"

bool DesktopAfterConversion::ShutdownComputer() {
    QString refusal;
    if (power_off_.RequestPowerOff(&refusal)) return true;
    QString text = clipvane_string(strings::kPowerOffRefused);
    if (!refusal.isEmpty()) text += QLatin1Char('\n') + refusal;
    questions_.show_message(text, JobQuestions::Icon::Warning);
    return false;
}

void DesktopAfterConversion::OpenFolder(const QString& folder) {
    // A file URL, never a command line: the folder name cannot change what runs.
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}
