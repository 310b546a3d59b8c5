#include "CInfoListCtrl.h"

#include <algorithm>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include "CVInfoCtrl.h"
#include "string_table.h"
#include "web_links.h"

const char* const CInfoListCtrl::kSoftwareUrl = "https://www.tandrel.com/software/";
const char* const CInfoListCtrl::kBlogUrl = "https://blog.tandrel.com/";

namespace {

constexpr int kRowHeight = CVInfoCtrl::kRowHeight;
constexpr int kHintIconSize = 16;

// The icons of "Add" and "Start" as the hint shows them: the desktop's icon theme,
// or a small drawing of our own where the theme has none.
QImage hint_icon(const char* theme_name, bool add) {
    const QIcon themed = QIcon::fromTheme(QString::fromLatin1(theme_name));
    if (!themed.isNull()) return themed.pixmap(kHintIconSize, kHintIconSize).toImage();
    QImage image(kHintIconSize, kHintIconSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (add) {
        painter.setPen(QPen(QColor(0x2e, 0x8b, 0x37), 3));
        painter.drawLine(8, 2, 8, 14);
        painter.drawLine(2, 8, 14, 8);
    } else {
        QPainterPath triangle;
        triangle.moveTo(3, 2);
        triangle.lineTo(14, 8);
        triangle.lineTo(3, 14);
        triangle.closeSubpath();
        painter.fillPath(triangle, QColor(0x1f, 0x6f, 0xc5));
    }
    return image;
}

QString hint_html() {
    const QString separator = QStringLiteral(
        "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" style=\"margin-top:4px; margin-bottom:4px;\">"
        "<tr><td bgcolor=\"#9ebbdd\" height=\"1\" style=\"font-size:1px;\"></td></tr></table>");
    const auto bold = [](const QString& text) { return QStringLiteral("<b>%1</b>").arg(text.toHtmlEscaped()); };
    const auto plain = [](const QString& text) { return text.toHtmlEscaped(); };
    const auto icon = [](const char* name) {
        return QStringLiteral("<img src=\"icon:%1\" width=\"%2\" height=\"%2\" style=\"vertical-align:middle\">")
            .arg(QLatin1String(name))
            .arg(kHintIconSize);
    };
    const auto link = [](const char* url, const QString& tip, const QString& text) {
        return QStringLiteral("<p><a href=\"%1\" title=\"%2\"><b>%3</b></a></p>")
            .arg(QLatin1String(url), tip.toHtmlEscaped(), text.toHtmlEscaped());
    };

    QString body;
    // Each step is one sentence with places for the names it shows in bold, so that a
    // translation can put them where its grammar wants them.
    const auto step = [&plain](const QString& sentence, const QStringList& parts) {
        QString html = plain(sentence);
        for (int i = 0; i < parts.size(); ++i) html = html.arg(parts[i]);
        return QStringLiteral("<p>%1</p>").arg(html);
    };
    body += QStringLiteral("<p style=\"font-size:16pt; font-weight:bold;\">%1</p>")
                .arg(plain(CInfoListCtrl::tr("Getting Started...")));
    body += separator;
    body += step(CInfoListCtrl::tr("1. In the %1 pane, click %2 and %3 to choose an output format."),
                 {bold(clipvane_string(strings::kOutputOptions)), bold(CInfoListCtrl::tr("Target Device")),
                  bold(CInfoListCtrl::tr("Profile"))});
    body += step(CInfoListCtrl::tr("2. Click the %1 %2 button to add one or more input files; you can also drag "
                                   "files from your file manager and drop them on this window."),
                 {bold(CInfoListCtrl::tr("Add")), icon("add")});
    body += step(CInfoListCtrl::tr("3. Click the %1 %2 button to start converting."),
                 {bold(CInfoListCtrl::tr("Start")), icon("convert")});
    body += separator;
    body += link(CInfoListCtrl::kSoftwareUrl, CInfoListCtrl::tr("Visit our website for more iPod software"),
                 CInfoListCtrl::tr("More iPod & iPhone Software"));
    body += link(CInfoListCtrl::kBlogUrl, CInfoListCtrl::tr("Visit our Weblog"),
                 CInfoListCtrl::tr("iPod & iPhone Software Blog"));

    return QStringLiteral(
               "<table cellspacing=\"0\" cellpadding=\"4\" border=\"1\" style=\"border-color:#767676; "
               "border-style:solid; border-collapse:collapse; background-color:#ffffff; color:#000000; "
               "font-family:Tahoma;\"><tr><td>%1</td></tr></table>")
        .arg(body);
}

}  // namespace

CInfoListCtrl::CInfoListCtrl(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("ctl%1").arg(kControlId));
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setWidgetResizable(false);
    verticalScrollBar()->setSingleStep(kRowHeight / 4);
    setAccessibleName(tr("Convert queue"));
    verticalScrollBar()->setAccessibleName(tr("Scroll the convert queue"));
    horizontalScrollBar()->setAccessibleName(tr("Scroll the convert queue sideways"));

    rows_ = new QWidget;
    rows_->setAutoFillBackground(false);
    setWidget(rows_);

    hint_ = new QTextBrowser(viewport());
    hint_->setFrameShape(QFrame::NoFrame);
    hint_->setOpenLinks(false);
    hint_->setAcceptDrops(false);
    hint_->viewport()->setAcceptDrops(false);
    hint_->setFocusPolicy(Qt::NoFocus);
    hint_->setAccessibleName(tr("Getting Started..."));
    hint_->document()->setDocumentMargin(8);
    hint_->document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("icon:add")),
                                   hint_icon("list-add", true));
    hint_->document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("icon:convert")),
                                   hint_icon("media-playback-start", false));
    hint_->setHtml(hint_html());
    connect(hint_, &QTextBrowser::anchorClicked, this, &CInfoListCtrl::openLink);
    updateHint();
}

CVInfoCtrl* CInfoListCtrl::panel(int row) const {
    if (row < 0 || row >= rowCount()) return nullptr;
    return panels_[static_cast<std::size_t>(row)];
}

QRect CInfoListCtrl::rowRect(int row) const {
    return QRect(0, row * kRowHeight, rows_->width(), kRowHeight);
}

void CInfoListCtrl::InsertRow(int index, CVInfoCtrl* panel) {
    index = std::clamp(index, 0, rowCount());
    panel->setParent(rows_);
    panels_.insert(panels_.begin() + index, panel);
    if (selected_ >= index) ++selected_;
    connect(panel, &CVInfoCtrl::pressed, this, [this, panel] {
        const auto at = std::find(panels_.begin(), panels_.end(), panel);
        if (at != panels_.end()) emit rowChosen(static_cast<int>(at - panels_.begin()));
    });
    placeRows(index);
    panel->show();
    updateHint();
}

void CInfoListCtrl::RemoveRow(int index) {
    if (index < 0 || index >= rowCount()) return;
    CVInfoCtrl* panel = panels_[static_cast<std::size_t>(index)];
    panels_.erase(panels_.begin() + index);
    if (selected_ == index)
        selected_ = -1;
    else if (selected_ > index)
        --selected_;
    delete panel;
    placeRows(index);
    updateHint();
}

void CInfoListCtrl::ClearRows() {
    // One repaint for the whole clear, not one per row.
    setUpdatesEnabled(false);
    for (CVInfoCtrl* panel : panels_) delete panel;
    panels_.clear();
    selected_ = -1;
    placeRows(0);
    setUpdatesEnabled(true);
    updateHint();
}

void CInfoListCtrl::SwapRows(int first, int second) {
    if (!panel(first) || !panel(second)) return;
    std::swap(panels_[static_cast<std::size_t>(first)], panels_[static_cast<std::size_t>(second)]);
    placeRows(std::min(first, second));
}

void CInfoListCtrl::SetSelectedRow(int row) {
    if (row < 0 || row >= rowCount()) row = -1;
    for (int i = 0; i < rowCount(); ++i) panels_[static_cast<std::size_t>(i)]->SetSelected(i == row);
    selected_ = row;
    if (row < 0) return;
    // The whole row in view, moving as little as possible.
    QScrollBar* bar = verticalScrollBar();
    const int top = row * kRowHeight;
    if (top < bar->value())
        bar->setValue(top);
    else if (top + kRowHeight > bar->value() + viewport()->height())
        bar->setValue(top + kRowHeight - viewport()->height());
}

void CInfoListCtrl::placeRows(int from) {
    // Rows keep their form's width; the empty list (the hint) never scrolls sideways.
    const int width = rowCount() > 0 ? std::max(viewport()->width(), CVInfoCtrl::kMinimumWidth) : viewport()->width();
    rows_->resize(width, rowCount() * kRowHeight);
    for (int i = std::max(from, 0); i < rowCount(); ++i)
        panels_[static_cast<std::size_t>(i)]->setGeometry(0, i * kRowHeight, width, kRowHeight);
}

void CInfoListCtrl::updateHint() {
    hint_->setGeometry(viewport()->rect());
    hint_->setVisible(panels_.empty());
    if (panels_.empty()) hint_->raise();
}

void CInfoListCtrl::openLink(const QUrl& url) {
    // Only web pages: a link never starts anything else on the user's machine.
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        web_links::OpenOrExplain(window(), url);
}

void CInfoListCtrl::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    placeRows(0);
    updateHint();
}

void CInfoListCtrl::keyPressEvent(QKeyEvent* event) {
    if (rowCount() == 0) return QScrollArea::keyPressEvent(event);
    const int rows_per_page = std::max(1, viewport()->height() / kRowHeight);
    int row = selected_;
    switch (event->key()) {
        case Qt::Key_Up:
            row = std::max(0, selected_ - 1);
            break;
        case Qt::Key_Down:
            row = std::min(rowCount() - 1, selected_ + 1);
            break;
        case Qt::Key_Home:
            row = 0;
            break;
        case Qt::Key_End:
            row = rowCount() - 1;
            break;
        case Qt::Key_PageUp:
            row = std::max(0, selected_ - rows_per_page);
            break;
        case Qt::Key_PageDown:
            row = std::min(rowCount() - 1, std::max(selected_, 0) + rows_per_page);
            break;
        default:
            return QScrollArea::keyPressEvent(event);
    }
    if (row != selected_) emit rowChosen(row);
}
