#include "cli_version.h"

#include <QStringList>

#include "app_version.h"

QString cli_version_text() {
    QStringList lines{
        QStringLiteral("clipvane-cli (%1) %2")
            .arg(QString::fromUtf8(app_version::product_name()), QString::fromUtf8(app_version::version()))};
    lines << app_version::library_versions();
    return lines.join(QLatin1Char('\n'));
}
