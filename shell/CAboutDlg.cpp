/*
 * Builds the whole dialog in its constructor: the version data is read first, then the labels are
 * made, and last the layouts that place them. Nothing is refreshed afterwards, so the texts are
 * those of the moment the dialog was created. The product line is the one label kept as a member,
 * because productLine() reads its text back.
 */
#include "CAboutDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include "CModuleVersion.h"
#include "app_version.h"
#include "command_ids.h"
#include "string_table.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(clipvane_string(shell_text::kAboutCaption));
    CModuleVersion version;
    QString line;
    // When the version data cannot be read, line stays empty and the dialog still opens, with a
    // blank product line.
    if (version.ReadVersionInfo())
        line = version.GetValue(QStringLiteral("ProductName")) + QLatin1Char(' ') +
               version.GetValue(QStringLiteral("ProductVersion"));

    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon(QStringLiteral(":/icons/clipvane.svg")).pixmap(64, 64));
    icon->setAlignment(Qt::AlignTop);
    product_line_ = new QLabel(line, this);
    // With id 1031 the object name becomes "text1031", by which findChild can reach the label.
    product_line_->setObjectName(QStringLiteral("text%1").arg(kProductLineId));
    QFont bold = product_line_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    product_line_->setFont(bold);
    product_line_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* description = new QLabel(clipvane_string(shell_text::kAboutDescription), this);
    description->setWordWrap(true);
    // The media libraries the program runs with, as `clipvane-cli --version` lists them.
    auto* libraries = new QLabel(app_version::library_versions().join(QLatin1Char('\n')), this);
    libraries->setObjectName(QStringLiteral("libraries"));
    libraries->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* texts = new QVBoxLayout;
    texts->addWidget(product_line_);
    texts->addWidget(description);
    texts->addWidget(libraries);
    // Takes up the spare height, so the texts stay at the top, level with the icon.
    texts->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addSpacing(12);
    top->addLayout(texts, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    setMinimumWidth(380);
}

QString CAboutDlg::productLine() const {
    return product_line_->text();
}
