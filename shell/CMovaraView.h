// The conversion queue: the main window's client area, one row per source in
// conversion order. The rules (neighbour after Remove, totals, join mode, bit rates)
// live in the UI-free queue beside SourceItem; this view shows them.
//
// The main window connects: the pane's joinOptionChanged to SetJoinMode (and calls it
// once at start-up with the pane's state, which every row added later follows), the
// pane's updateTotals to SetOutputBitrateAll when the rate is above 0 and to
// ShowTotals otherwise, and totalsChanged to the status bar's two panes. The view
// reports new totals itself after every add, remove, clear and trim.
#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

#include "job_forming.h"
#include "source_queue.h"

class CInfoListCtrl;

class CMovaraView : public QWidget {
    Q_OBJECT
public:
    explicit CMovaraView(QWidget* parent = nullptr);
    ~CMovaraView() override;

    // "Add (Auto detect)" / "Add (Directshow)": asks for files, then queues them and
    // remembers each as "Last Path".
    void AddSource(bool use_directshow);
    // Queues files in order (dropped, named on the command line, or chosen). A refused
    // file is named in a message and the others still arrive; more than a handful at
    // once show a progress dialog that can cancel the rest. output_subfolders (when
    // given): per file, where below the output folder its output goes (a folder's files
    // keep their places in it).
    void AddFiles(const QStringList& paths, bool use_directshow, const QStringList& output_subfolders = {});
    // Files dragged onto the window, wherever they land (the main window hands its own
    // drags and drops here): a drag that brings local files is accepted, and the files
    // of a drop are queued once the drop is over, so the file manager is not kept waiting.
    void AcceptFileDrag(QDragEnterEvent* event);
    void QueueDroppedFiles(QDropEvent* event);
    void RemoveSelected();
    void ClearQueue();
    void MoveSelectedUp();
    void MoveSelectedDown();
    void TrimSelected();
    void SetJoinMode(bool join);
    // Every row (and every row added later) estimates with this total output bit rate;
    // the totals are shown again.
    void SetOutputBitrateAll(int kbps);
    // Sends the current totals out through totalsChanged.
    void ShowTotals();

    int RowCount() const;
    int SelectedRow() const;  // -1 when none
    bool CanRemove() const;
    bool CanMoveUp() const;
    bool CanMoveDown() const;
    bool CanTrim() const;
    // What Start converts, in queue order.
    std::vector<JobSource> JobSources() const;
    // The sources of these rows, in the order given.
    std::vector<JobSource> JobSources(const std::vector<int>& rows) const;
    // The rows whose source failed in the last batch it was part of, in queue order.
    std::vector<int> FailedRows() const;
    // A row's source is waiting, converting, done, ... : the row shows it.
    void SetRowState(int row, SourceState state, const QString& note);
    // The rows as the list shows them.
    CInfoListCtrl* ListCtrl() const { return list_; }

    // More files than this at once are added under a progress dialog.
    static constexpr int kQuietAddLimit = 5;

signals:
    // A right click on a row: the menu of commands for the rows, at this global place.
    void rowMenuRequested(const QPoint& global_position);
    // The status bar's two total panes.
    void totalsChanged(const QString& source_total, const QString& target_total);
    // Rows were added, removed, moved or selected: command states may change.
    void queueChanged();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct FileToAdd {
        QString path;
        bool use_directshow;
        bool remember_last_path;
        QString output_subfolder;
    };
    void addFiles(const QStringList& paths, bool use_directshow, bool remember_last_path,
                  const QStringList& output_subfolders = {});
    // A refusal is said over message_parent (the adding progress, when there is one).
    void addOne(const FileToAdd& file, QWidget* message_parent);
    void chooseRow(int row);

    LiveSourceProbe probe_;
    SourceQueue queue_;
    CInfoListCtrl* list_;
    bool join_mode_ = false;
    // Files that arrive while others are being added (a drop while the progress
    // dialog runs) wait for their turn in the same run.
    std::vector<FileToAdd> pending_;
    bool adding_ = false;
};
