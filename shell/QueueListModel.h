// The queue's rows as Qt's item views see them: one item per queued source, named by
// its path (what a screen reader reads for the row) and described by its information
// line. The view that changes the queue (CMovaraView) brackets each change with the
// Begin/End calls here, so that the list follows the queue.
#pragma once

#include <QAbstractListModel>

class SourceItem;
class SourceQueue;

class QueueListModel : public QAbstractListModel {
    Q_OBJECT
public:
    // The item behind a row, for the list's delegate and panels.
    static constexpr int kItemRole = Qt::UserRole + 1;

    explicit QueueListModel(const SourceQueue& queue, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    SourceItem* item(int row) const;

    void BeginAppend(int count);
    void EndAppend();
    void BeginRemove(int row);
    void EndRemove();
    void BeginClear();
    void EndClear();
    // The rows' items moved or their lines changed.
    void RowsChanged(int first, int last);

private:
    const SourceQueue& queue_;
};
