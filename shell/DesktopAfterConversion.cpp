#include "DesktopAfterConversion.h"

#include <QUrl>

#include "string_table.h"
#include "web_links.h"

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
    const QUrl url = QUrl::fromLocalFile(folder);
    if (!web_links::OpenUrl(url))
        questions_.show_message(web_links::NoOpenerText(url), JobQuestions::Icon::Information);
}
