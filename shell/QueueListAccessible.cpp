#include "QueueListAccessible.h"

#include <QTextBrowser>

#include "CInfoListCtrl.h"
#include "CVInfoCtrl.h"

QueueListAccessible::QueueListAccessible(CInfoListCtrl* list) : QAccessibleWidget(list, QAccessible::List) {}

QAccessibleInterface* QueueListAccessible::Factory(const QString& class_name, QObject* object) {
    if (class_name != QLatin1String("CInfoListCtrl") || object == nullptr || !object->isWidgetType()) return nullptr;
    return new QueueListAccessible(static_cast<CInfoListCtrl*>(object));
}

CInfoListCtrl* QueueListAccessible::list() const {
    return static_cast<CInfoListCtrl*>(widget());
}

QWidgetList QueueListAccessible::children() const {
    QWidgetList shown;
    if (!list()->hint()->isHidden()) shown << list()->hint();
    for (CVInfoCtrl* panel : list()->shownPanels()) shown << panel;
    return shown;
}

int QueueListAccessible::childCount() const {
    return static_cast<int>(children().size());
}

QAccessibleInterface* QueueListAccessible::child(int index) const {
    const QWidgetList shown = children();
    if (index < 0 || index >= shown.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(shown[index]);
}

int QueueListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr) return -1;
    return static_cast<int>(children().indexOf(qobject_cast<QWidget*>(child->object())));
}

QAccessibleInterface* QueueListAccessible::childAt(int x, int y) const {
    for (QWidget* shown : children()) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(shown);
        if (face != nullptr && face->rect().contains(x, y)) return face;
    }
    return nullptr;
}
