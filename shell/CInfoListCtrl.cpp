#include "CInfoListCtrl.h"

#include <QAccessible>
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>

#include "CVInfoCtrl.h"
#include "QueueListAccessible.h"
#include "QueueListModel.h"
#include "QueueRowDelegate.h"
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

CInfoListCtrl::CInfoListCtrl(QWidget* parent) : QListView(parent) {
    // Screen readers reach the rows' controls through the list (QueueListAccessible).
    static const bool accessible_rows = [] {
        QAccessible::installFactory(QueueListAccessible::Factory);
        return true;
    }();
    (void)accessible_rows;
    setObjectName(QStringLiteral("ctl%1").arg(kControlId));
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    // Files dropped on the list go to the queue view around it.
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
    setMouseTracking(false);
    setItemDelegate(new QueueRowDelegate(this));
    setAccessibleName(tr("Convert queue"));
    verticalScrollBar()->setAccessibleName(tr("Scroll the convert queue"));
    horizontalScrollBar()->setAccessibleName(tr("Scroll the convert queue sideways"));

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
    // A row's control the keyboard reaches is scrolled into view, sideways too.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && now != viewport() && viewport()->isAncestorOf(now)) showControl(now);
    });
}

void CInfoListCtrl::showControl(QWidget* control) {
    constexpr int kMargin = 4;
    const QRect place(control->mapTo(viewport(), QPoint(0, 0)), control->size());
    QScrollBar* bar = horizontalScrollBar();
    if (place.right() + kMargin > viewport()->width())
        bar->setValue(bar->value() + place.right() + kMargin - viewport()->width());
    else if (place.left() - kMargin < 0)
        bar->setValue(bar->value() + place.left() - kMargin);
}

void CInfoListCtrl::SetQueueModel(QueueListModel* model) {
    model_ = model;
    setModel(model);
    // Panels let go of items before the items go.
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { releasePanels(first, last); });
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        releasePanels(0, rowCount() - 1);
        pinned_ = nullptr;
    });
    const auto follow = [this] {
        layoutPanels();
        updateHint();
    };
    connect(model, &QAbstractItemModel::rowsInserted, this, follow);
    connect(model, &QAbstractItemModel::rowsRemoved, this, follow);
    connect(model, &QAbstractItemModel::modelReset, this, [this, follow] {
        selected_ = -1;
        follow();
    });
    connect(model, &QAbstractItemModel::dataChanged, this, follow);
    updateHint();
}

int CInfoListCtrl::rowCount() const {
    return model_ ? model_->rowCount() : 0;
}

CVInfoCtrl* CInfoListCtrl::panel(int row) const {
    if (model_ == nullptr) return nullptr;
    const SourceItem* item = model_->item(row);
    if (item == nullptr) return nullptr;
    for (CVInfoCtrl* panel : panels_) {
        if (panel->hasItem() && &panel->item() == item && !panel->isHidden()) return panel;
    }
    return nullptr;
}

std::vector<CVInfoCtrl*> CInfoListCtrl::shownPanels() const {
    std::vector<CVInfoCtrl*> shown;
    for (CVInfoCtrl* panel : panels_)
        if (panel->hasItem() && !panel->isHidden()) shown.push_back(panel);
    // Each panel stands at its row's place in the list.
    std::sort(shown.begin(), shown.end(), [](const CVInfoCtrl* a, const CVInfoCtrl* b) { return a->y() < b->y(); });
    return shown;
}

QRect CInfoListCtrl::rowRect(int row) const {
    return QRect(0, row * kRowHeight, std::max(viewport()->width(), CVInfoCtrl::kMinimumWidth), kRowHeight);
}

int CInfoListCtrl::rowOf(const SourceItem* item) const {
    for (int row = 0; row < rowCount(); ++row) {
        if (model_->item(row) == item) return row;
    }
    return -1;
}

CVInfoCtrl* CInfoListCtrl::makePanel() {
    auto* panel = new CVInfoCtrl(viewport());
    panel->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(panel, &CVInfoCtrl::pressed, this, [this, panel] {
        if (!panel->hasItem()) return;
        const int row = rowOf(&panel->item());
        if (row >= 0) emit rowChosen(row);
    });
    connect(panel, &CVInfoCtrl::trimmed, this, &CInfoListCtrl::rowTrimmed);
    // The press of the right button has chosen the row already.
    connect(panel, &CVInfoCtrl::customContextMenuRequested, this,
            [this, panel](const QPoint& position) { emit rowMenuRequested(panel->mapToGlobal(position)); });
    panels_.push_back(panel);
    return panel;
}

void CInfoListCtrl::releasePanels(int first, int last) {
    if (model_ == nullptr) return;
    for (int row = std::max(first, 0); row <= last; ++row) {
        const SourceItem* item = model_->item(row);
        if (item == pinned_) pinned_ = nullptr;
        for (CVInfoCtrl* panel : panels_) {
            if (panel->hasItem() && &panel->item() == item) {
                panel->hide();
                panel->SetItem(nullptr);
            }
        }
    }
}

void CInfoListCtrl::layoutPanels() {
    const int count = rowCount();
    const int top = verticalScrollBar()->value();
    const int first = count > 0 ? std::clamp(top / kRowHeight, 0, count - 1) : 0;
    const int last = count > 0 ? std::clamp((top + viewport()->height() - 1) / kRowHeight, first, count - 1) : -1;
    const int width = std::max(viewport()->width(), CVInfoCtrl::kMinimumWidth);
    const int left = -horizontalScrollBar()->value();
    const auto place = [&](CVInfoCtrl* panel, int row) {
        panel->setGeometry(left, row * kRowHeight - top, width, kRowHeight);
        panel->SetSelected(row == selected_);
        if (panel->isHidden()) panel->show();
    };

    // The rows that get a panel: those on screen, and the one ShowRow asked for.
    std::vector<int> rows;
    for (int row = first; row <= last; ++row) rows.push_back(row);
    const int pinned_row = pinned_ ? rowOf(pinned_) : -1;
    if (pinned_row >= 0 && (pinned_row < first || pinned_row > last)) rows.push_back(pinned_row);
    // A panel already on a row that stays in view stays with its item (and keeps focus).
    std::vector<bool> covered(rows.size(), false);
    std::vector<CVInfoCtrl*> spare;
    for (CVInfoCtrl* panel : panels_) {
        std::size_t at = rows.size();
        if (panel->hasItem()) {
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (model_->item(rows[i]) == &panel->item()) {
                    at = i;
                    break;
                }
            }
        }
        if (at < rows.size() && !covered[at]) {
            covered[at] = true;
            place(panel, rows[at]);
        } else {
            spare.push_back(panel);
        }
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = rows[i];
        if (covered[i]) continue;
        CVInfoCtrl* panel = spare.empty() ? makePanel() : spare.back();
        if (!spare.empty()) spare.pop_back();
        panel->SetItem(model_->item(row));
        place(panel, row);
    }
    for (CVInfoCtrl* panel : spare) {
        panel->hide();
        panel->SetItem(nullptr);
    }
    hint_->raise();
    // The rows on screen are the list's children for assistive technology.
    if (QAccessible::isActive()) {
        QAccessibleEvent reordered(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reordered);
    }
}

void CInfoListCtrl::RefreshPanels() {
    for (CVInfoCtrl* panel : panels_) {
        if (panel->hasItem()) panel->SetItem(&panel->item());
    }
    viewport()->update();
}

void CInfoListCtrl::SetSelectedRow(int row) {
    if (row < 0 || row >= rowCount()) row = -1;
    selected_ = row;
    if (row >= 0 && selectionModel() != nullptr) {
        // The item views' own current row follows, for assistive technology.
        // (The list's own choices come from the panels and the keys, never from there.)
        selectionModel()->setCurrentIndex(model_->index(row), QItemSelectionModel::ClearAndSelect);
    } else if (selectionModel() != nullptr) {
        selectionModel()->clear();
    }
    if (row >= 0) scrollRowIntoView(row);
    layoutPanels();
    viewport()->update();
}

void CInfoListCtrl::scrollRowIntoView(int row) {
    // The whole row in view, moving as little as possible.
    QScrollBar* bar = verticalScrollBar();
    const int top = row * kRowHeight;
    if (top < bar->value())
        bar->setValue(top);
    else if (top + kRowHeight > bar->value() + viewport()->height())
        bar->setValue(top + kRowHeight - viewport()->height());
}

CVInfoCtrl* CInfoListCtrl::ShowRow(int row) {
    if (row < 0 || row >= rowCount()) return nullptr;
    pinned_ = model_->item(row);
    scrollRowIntoView(row);
    layoutPanels();
    return panel(row);
}

void CInfoListCtrl::scrollContentsBy(int dx, int dy) {
    QListView::scrollContentsBy(dx, dy);
    layoutPanels();
}

void CInfoListCtrl::updateGeometries() {
    QListView::updateGeometries();
    verticalScrollBar()->setSingleStep(kRowHeight / 4);
}

void CInfoListCtrl::updateHint() {
    hint_->setGeometry(viewport()->rect());
    hint_->setVisible(rowCount() == 0);
    if (rowCount() == 0) hint_->raise();
}

void CInfoListCtrl::openLink(const QUrl& url) {
    // Only web pages: a link never starts anything else on the user's machine.
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        web_links::OpenOrExplain(window(), url);
}

void CInfoListCtrl::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    layoutPanels();
    updateHint();
}

void CInfoListCtrl::keyPressEvent(QKeyEvent* event) {
    if (rowCount() == 0) return QListView::keyPressEvent(event);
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
            return QListView::keyPressEvent(event);
    }
    if (row != selected_) emit rowChosen(row);
}
