// The program's version information for the About box: the named values a version
// resource would hold ("ProductName", "ProductVersion", ...), filled from the build.
#pragma once

#include <QHash>
#include <QString>

class CModuleVersion {
public:
    // Reads this program's version information; false when the build carries none
    // (GetValue then gives empty texts).
    bool ReadVersionInfo();
    // The value of that name, or the empty text.
    QString GetValue(const QString& name) const;

private:
    QHash<QString, QString> values_;
};
