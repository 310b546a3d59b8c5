#include "QueueListModel.h"

#include "source_queue.h"

QueueListModel::QueueListModel(const SourceQueue& queue, QObject* parent) : QAbstractListModel(parent), queue_(queue) {}

int QueueListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : queue_.row_count();
}

SourceItem* QueueListModel::item(int row) const {
    if (row < 0 || row >= queue_.row_count()) return nullptr;
    return const_cast<SourceItem*>(&queue_.item(row));
}

QVariant QueueListModel::data(const QModelIndex& index, int role) const {
    const SourceItem* source = item(index.row());
    if (!index.isValid() || source == nullptr) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return source->path_text();
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole:
            return source->information_line();
        case kItemRole:
            return QVariant::fromValue(static_cast<void*>(const_cast<SourceItem*>(source)));
        default:
            return {};
    }
}

void QueueListModel::BeginAppend(int count) {
    beginInsertRows(QModelIndex(), queue_.row_count(), queue_.row_count() + count - 1);
}

void QueueListModel::EndAppend() {
    endInsertRows();
}

void QueueListModel::BeginRemove(int row) {
    beginRemoveRows(QModelIndex(), row, row);
}

void QueueListModel::EndRemove() {
    endRemoveRows();
}

void QueueListModel::BeginClear() {
    beginResetModel();
}

void QueueListModel::EndClear() {
    endResetModel();
}

void QueueListModel::RowsChanged(int first, int last) {
    emit dataChanged(index(first), index(last));
}
