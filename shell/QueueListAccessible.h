// What assistive technology sees of the queue's list: a list whose children are the
// rows on screen, each its panel with the panel's controls (picture, slider, audio and
// subtitle choosers, output name), in row order, and the empty-queue hint while the
// queue is empty. The list view's own interface would offer only the rows' texts, so a
// screen reader could reach none of a row's controls.
#pragma once

#include <QAccessibleWidget>

class CInfoListCtrl;

class QueueListAccessible final : public QAccessibleWidget {
public:
    explicit QueueListAccessible(CInfoListCtrl* list);

    // For QAccessible::installFactory: the interface of every CInfoListCtrl.
    static QAccessibleInterface* Factory(const QString& class_name, QObject* object);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    QWidgetList children() const;
    CInfoListCtrl* list() const;
};
