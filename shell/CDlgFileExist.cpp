#include "CDlgFileExist.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLabel* path_label(int id, const QString& path) {
    auto* label = new QLabel(path);
    label->setObjectName(QString::number(id));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setMinimumWidth(380);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

CDlgFileExist::CDlgFileExist(const QString& existing_path, const QString& proposed_path, QWidget* parent)
    : QDialog(parent), timer_(new QTimer(this)) {
    setWindowTitle(tr("File Exist..."));
    existing_ = path_label(kExistingPath, existing_path);
    proposed_ = path_label(kProposedPath, proposed_path);
    yes_ = new QPushButton(tr("Yes"));
    yes_->setObjectName(QString::number(kYesButton));
    yes_->setAutoDefault(false);
    no_ = new QPushButton(NoCaption());
    no_->setObjectName(QString::number(kNoButton));
    no_->setDefault(true);
    same_for_others_ = new QCheckBox(tr("&Do the same for the other files"));
    same_for_others_->setObjectName(QString::number(kSameForOthers));
    // Ticking the box is not an answer: the countdown goes on, and its No then holds for
    // the other files too.
    connect(yes_, &QPushButton::clicked, this, &QDialog::accept);
    connect(no_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(yes_);
    buttons->addWidget(no_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("File already exist:")));
    layout->addWidget(existing_);
    layout->addSpacing(6);
    layout->addWidget(new QLabel(tr("Press Yes to overwrite it, Press No to using this filename:")));
    layout->addWidget(proposed_);
    layout->addSpacing(6);
    layout->addWidget(same_for_others_);
    layout->addLayout(buttons);

    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &CDlgFileExist::OnTick);
}

bool CDlgFileExist::sameForOthers() const {
    return same_for_others_->isVisibleTo(this) && same_for_others_->isChecked();
}

void CDlgFileExist::setSameForOthersOffered(bool offered) {
    same_for_others_->setVisible(offered);
}

QString CDlgFileExist::NoCaption() const {
    return tr("No (%1)").arg(countdown_);
}

int CDlgFileExist::exec() {
    countdown_ = kCountdownStart;
    no_->setText(NoCaption());
    no_->setFocus();
    timer_->start(tick_interval_ms);
    return QDialog::exec();
}

void CDlgFileExist::OnTick() {
    timer_->stop();
    --countdown_;
    if (countdown_ < 0) {
        reject();
        return;
    }
    no_->setText(NoCaption());
    timer_->start(tick_interval_ms);
}

void CDlgFileExist::done(int result) {
    timer_->stop();
    QDialog::done(result);
}
