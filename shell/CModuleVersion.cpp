#include "CModuleVersion.h"

#include "app_version.h"

bool CModuleVersion::ReadVersionInfo() {
    values_.clear();
    const QString product = QString::fromUtf8(app_version::product_name());
    const QString version = QString::fromUtf8(app_version::version());
    if (product.isEmpty() || version.isEmpty()) return false;
    values_.insert(QStringLiteral("ProductName"), product);
    values_.insert(QStringLiteral("ProductVersion"), version);
    values_.insert(QStringLiteral("FileVersion"), version);
    values_.insert(QStringLiteral("FileDescription"), product);
    values_.insert(QStringLiteral("CompanyName"), QStringLiteral("Tandrel"));
    return true;
}

QString CModuleVersion::GetValue(const QString& name) const {
    return values_.value(name);
}
