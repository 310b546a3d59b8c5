#include "CDlgTipOfDay.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app_settings.h"
#include "command_ids.h"
#include "string_table.h"

namespace {

QStringList read_tips(const QString& path) {
    QStringList tips;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return tips;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
        tips << line;
    }
    return tips;
}

}  // namespace

bool CDlgTipOfDay::ShowAtStartup() {
    app_settings::Store settings;
    return settings->value(QString::fromLatin1(app_settings::kTipsAtStartup), true).toBool();
}

void CDlgTipOfDay::SetShowAtStartup(bool show) {
    app_settings::Store settings;
    settings->setValue(QString::fromLatin1(app_settings::kTipsAtStartup), show);
}

CDlgTipOfDay::CDlgTipOfDay(const QString& tips_file, QWidget* parent) : QDialog(parent), tips_(read_tips(tips_file)) {
    setWindowTitle(clipvane_string(shell_text::kTipCaption));
    {
        app_settings::Store settings;
        index_ = settings->value(QString::fromLatin1(app_settings::kTipIndex), 0).toInt();
    }
    if (index_ < 0 || index_ >= tips_.size()) index_ = 0;

    auto* bulb = new QLabel(this);
    bulb->setPixmap(QIcon::fromTheme(QStringLiteral("dialog-information"), QIcon(QStringLiteral(":/icons/tip.svg")))
                        .pixmap(48, 48));
    bulb->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    auto* heading = new QLabel(clipvane_string(shell_text::kTipHeading), this);
    QFont big = heading->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    heading->setFont(big);
    tip_text_ = new QLabel(this);
    tip_text_->setObjectName(QStringLiteral("tipText"));
    tip_text_->setWordWrap(true);
    tip_text_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    tip_text_->setMinimumSize(360, 110);

    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("tipCard"));
    card->setFrameShape(QFrame::StyledPanel);
    auto* card_texts = new QVBoxLayout;
    card_texts->addWidget(heading);
    card_texts->addWidget(tip_text_, 1);
    auto* card_layout = new QHBoxLayout(card);
    card_layout->addWidget(bulb);
    card_layout->addSpacing(8);
    card_layout->addLayout(card_texts, 1);

    startup_box_ = new QCheckBox(clipvane_string(shell_text::kTipShowAtStartup), this);
    startup_box_->setChecked(ShowAtStartup());
    auto* next = new QPushButton(clipvane_string(shell_text::kTipNext), this);
    next->setEnabled(tips_.size() > 1);
    auto* close = new QPushButton(clipvane_string(shell_text::kTipClose), this);
    close->setDefault(true);
    connect(next, &QPushButton::clicked, this, &CDlgTipOfDay::NextTip);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(startup_box_);
    bottom->addStretch();
    bottom->addWidget(next);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(card, 1);
    layout->addLayout(bottom);
    ShowTip();
}

QString CDlgTipOfDay::currentTip() const {
    return tip_text_->text();
}

void CDlgTipOfDay::NextTip() {
    if (tips_.isEmpty()) return;
    index_ = (index_ + 1) % int(tips_.size());
    ShowTip();
}

void CDlgTipOfDay::ShowTip() {
    tip_text_->setText(tips_.isEmpty() ? clipvane_string(shell_text::kTipFileMissing) : tips_[index_]);
}

void CDlgTipOfDay::done(int result) {
    SetShowAtStartup(startup_box_->isChecked());
    if (!tips_.isEmpty()) {
        app_settings::Store settings;
        settings->setValue(QString::fromLatin1(app_settings::kTipIndex), (index_ + 1) % int(tips_.size()));
    }
    QDialog::done(result);
}
