// The conversion queue: the main window's client area, one row per source in
// conversion order. The rules (neighbour after Remove, totals, join mode, bit rates)
// live in the UI-free queue beside SourceItem; this view shows them.
#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

#include "job_forming.h"

class CMovaraView : public QWidget {
    Q_OBJECT
public:
    explicit CMovaraView(QWidget* parent = nullptr);
    ~CMovaraView() override;

    // "Add (Auto detect)" / "Add (Directshow)": asks for files, then queues them.
    void AddSource(bool use_directshow);
    // Queues files in order (dropped, named on the command line, or chosen).
    void AddFiles(const QStringList& paths, bool use_directshow);
    void RemoveSelected();
    void ClearQueue();
    void MoveSelectedUp();
    void MoveSelectedDown();
    void TrimSelected();
    void SetJoinMode(bool join);
    void SetOutputBitrateAll(int kbps);
    void ShowTotals();

    int RowCount() const;
    int SelectedRow() const;  // -1 when none
    bool CanRemove() const;
    bool CanMoveUp() const;
    bool CanMoveDown() const;
    bool CanTrim() const;
    // What Start converts, in queue order.
    std::vector<JobSource> JobSources() const;

signals:
    // The status bar's two total panes.
    void totalsChanged(const QString& source_total, const QString& target_total);
    // Rows were added, removed, moved or selected: command states may change.
    void queueChanged();
};
