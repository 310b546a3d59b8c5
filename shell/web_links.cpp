#include "web_links.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <utility>

#include "command_ids.h"
#include "data_files.h"
#include "string_table.h"

namespace web_links {

namespace {

DesktopOpener& desktop_opener() {
    static DesktopOpener opener;
    return opener;
}

bool well_formed(const QUrl& url) {
    return url.isValid() && !url.scheme().isEmpty();
}

}  // namespace

void SetDesktopOpener(DesktopOpener opener) {
    desktop_opener() = std::move(opener);
}

bool OpenUrl(const QUrl& url) {
    if (!well_formed(url)) return false;
    const DesktopOpener& opener = desktop_opener();
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

int OpenWebPage(const QString& address) {
    return OpenUrl(QUrl(address, QUrl::StrictMode)) ? 1 : 0;
}

QUrl HelpPageUrl() {
    const QString page = data_files::Find(QString::fromLatin1(kHelpPageFile));
    if (QFileInfo::exists(page)) return QUrl::fromLocalFile(page);
    return QUrl(QString::fromLatin1(kOnlineHelp));
}

int OpenHelpPage() {
    return OpenUrl(HelpPageUrl()) ? 1 : 0;
}

QString NoOpenerText(const QUrl& url) {
    if (!url.isLocalFile())
        return clipvane_string(shell_text::kNoWebPageOpener) + QStringLiteral("\n\n") +
               url.toString(QUrl::FullyEncoded);
    const QString path = QDir::toNativeSeparators(url.toLocalFile());
    const int what = QFileInfo(path).isDir() ? shell_text::kNoFolderOpener : shell_text::kNoFileOpener;
    return clipvane_string(what) + QStringLiteral("\n\n") + path;
}

bool OpenOrExplain(QWidget* parent, const QUrl& url) {
    if (!well_formed(url)) return false;
    if (OpenUrl(url)) return true;
    QMessageBox box(QMessageBox::Information, clipvane_string(strings::kProgramName), NoOpenerText(url),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("noDesktopOpener"));
    box.setTextFormat(Qt::PlainText);
    // The address or path is there to be copied into whatever can open it.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
    return false;
}

}  // namespace web_links
