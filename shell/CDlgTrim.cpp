#include "CDlgTrim.h"

CDlgTrim::CDlgTrim(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Trim Video"));
}
