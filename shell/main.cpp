// Clipvane Pro, the desktop program.
#include <QApplication>

#include "app_version.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(app_version::product_name()));
    QApplication::setApplicationVersion(QString::fromUtf8(app_version::version()));
    return 0;
}
