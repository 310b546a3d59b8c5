#include "web_links.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "data_files.h"

namespace web_links {

int OpenWebPage(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty()) return 0;
    return QDesktopServices::openUrl(url) ? 1 : 0;
}

int OpenHelpPage() {
    const QString page = data_files::Find(QString::fromLatin1(kHelpPageFile));
    if (QFileInfo::exists(page)) return QDesktopServices::openUrl(QUrl::fromLocalFile(page)) ? 1 : 0;
    return OpenWebPage(QString::fromLatin1(kOnlineHelp));
}

}  // namespace web_links
