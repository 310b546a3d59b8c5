#include "CDlgCheckFiles.h"

#include <QComboBox>
#include <algorithm>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "device_check.h"
#include "string_table.h"

CDlgCheckFiles::CDlgCheckFiles(const QStringList& files, const QString& device, QWidget* parent)
    : QDialog(parent), files_(files) {
    setWindowTitle(clipvane_string(strings::kCheckDialogTitle));
    auto* layout = new QVBoxLayout(this);
    device_ = new QComboBox(this);
    device_->setObjectName(QStringLiteral("CheckDevice"));
    device_->addItem(QStringLiteral("*"), QString());
    for (const DeviceLimits& limits : all_device_limits()) device_->addItem(limits.name, limits.name);
    device_->setCurrentIndex(std::max(0, device_->findData(device)));
    layout->addWidget(device_);
    report_ = new QPlainTextEdit(this);
    report_->setObjectName(QStringLiteral("CheckReport"));
    report_->setReadOnly(true);
    report_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    report_->setMinimumSize(640, 320);
    layout->addWidget(report_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(device_, &QComboBox::currentIndexChanged, this, &CDlgCheckFiles::Recheck);
    Recheck();
}

void CDlgCheckFiles::Run(QWidget* parent, const QString& device) {
    const QStringList files =
        QFileDialog::getOpenFileNames(parent, clipvane_string(strings::kCheckDialogTitle), QString(),
                                      QStringLiteral("MP4, M4V, M4A, MP3 (*.mp4 *.m4v *.m4a *.mp3 *.mov);;* (*)"));
    if (files.isEmpty()) return;
    CDlgCheckFiles dialog(files, device, parent);
    dialog.exec();
}

QString CDlgCheckFiles::report() const {
    return report_->toPlainText();
}

void CDlgCheckFiles::Recheck() {
    const QString device = device_->currentData().toString();
    QStringList reports;
    for (const QString& file : files_) reports << check_report(check_file(file, device));
    report_->setPlainText(reports.join(QStringLiteral("\n\n")));
}
