// Paints the queue's rows: the row's background (tinted when selected) and frame, and,
// for a row whose controls are not placed on it yet, its path and information line.
// Every row is CVInfoCtrl's height and at least its narrowest form wide.
#pragma once

#include <QStyledItemDelegate>

class QueueRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
