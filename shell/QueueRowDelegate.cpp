#include "QueueRowDelegate.h"

#include <QPainter>
#include <qdrawutil.h>

#include "CVInfoCtrl.h"
#include "QueueListModel.h"
#include "source_item.h"

void QueueRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* item = static_cast<const SourceItem*>(index.data(QueueListModel::kItemRole).value<void*>());
    const QRect row = option.rect;
    painter->save();
    painter->fillRect(row, option.palette.color(QPalette::Base));
    if (item != nullptr && item->is_selected()) {
        QColor tint = option.palette.color(QPalette::Highlight);
        tint.setAlpha(70);
        painter->fillRect(row, tint);
    }
    qDrawShadeRect(painter, row, option.palette, false, 1);
    if (item != nullptr) {
        painter->setPen(option.palette.color(QPalette::Text));
        const QRect text = row.adjusted(147, 12, -14, 0);
        const QFontMetrics metrics(option.font);
        painter->drawText(text.left(), text.top() + metrics.ascent(),
                          metrics.elidedText(item->path_text(), Qt::ElideRight, text.width()));
        painter->drawText(text.left(), text.top() + 24 + metrics.ascent(),
                          metrics.elidedText(item->information_line(), Qt::ElideRight, text.width()));
    }
    painter->restore();
}

QSize QueueRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return QSize(CVInfoCtrl::kMinimumWidth, CVInfoCtrl::kRowHeight);
}
