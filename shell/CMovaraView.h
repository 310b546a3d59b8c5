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
#include <functional>
#include <vector>

#include "background_inspection.h"
#include "job_forming.h"
#include "source_queue.h"

class CInfoListCtrl;
class QProgressBar;
class QPushButton;
class QueueListModel;

class CMovaraView : public QWidget {
    Q_OBJECT
public:
    explicit CMovaraView(QWidget* parent = nullptr);
    ~CMovaraView() override;

    // "Add (Auto detect)" / "Add (Directshow)": asks for files, then queues them and
    // remembers each as "Last Path".
    void AddSource(bool use_directshow);
    // Queues files in order (dropped, named on the command line, or chosen). Returns at
    // once: the files are inspected in the background and their rows arrive in the order
    // given while the window stays in use. Files given while others are still being
    // added join the same add. The files that turn out unreadable are named in one
    // message when the add is over; the others still arrive. More than a handful at once
    // show a progress line under the list whose Cancel drops the files not yet arrived.
    // output_subfolders (when given): per file, where below the output folder its output
    // goes (a folder's files keep their places in it).
    void AddFiles(const QStringList& paths, bool use_directshow, const QStringList& output_subfolders = {});
    // Whether files given to AddFiles are still on their way to the queue.
    bool IsAdding() const;
    // Files given and not yet arrived (or refused).
    int PendingFiles() const;
    // Drops the files not yet arrived; the rows that did arrive stay.
    void CancelAdding();
    // Files dragged onto the window, wherever they land (the main window hands its own
    // drags and drops here): a drag that brings local files is accepted, and the files
    // of a drop are queued once the drop is over, so the file manager is not kept waiting.
    void AcceptFileDrag(QDragEnterEvent* event);
    void QueueDroppedFiles(QDropEvent* event);
    // Who queues what is dropped, folders among it (the main window, which adds a folder
    // as Add Folder does); none: the view queues the paths as files.
    void SetDropHandler(std::function<void(const QStringList&)> handler) { drop_handler_ = std::move(handler); }
    void RemoveSelected();
    // Also drops the files still on their way.
    void ClearQueue();
    void MoveSelectedUp();
    void MoveSelectedDown();
    void TrimSelected();
    void SetJoinMode(bool join);
    // The output format is "Music": the rows offer no other audio languages.
    void SetMusicFormat(bool music);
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
    // What Start converts, in queue order: the rows there are. Files still being
    // inspected have no row yet and are not part of it.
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
    // An add is over: every file given has arrived or been refused (or was cancelled).
    void addingFinished();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void addFiles(const QStringList& paths, bool use_directshow, bool remember_last_path,
                  const QStringList& output_subfolders = {});
    // The next rows in adding order (and the refusals among them) are in.
    void arrived(std::vector<BackgroundInspection::Result>& results);
    void addingDone();
    void showAddingProgress();
    void chooseRow(int row);

    LiveSourceProbe probe_;
    SourceQueue queue_;
    QueueListModel* model_;
    CInfoListCtrl* list_;
    QWidget* adding_bar_;
    QProgressBar* adding_progress_;
    QPushButton* adding_cancel_;
    bool join_mode_ = false;
    bool music_format_ = false;
    std::function<void(const QStringList&)> drop_handler_;
    // The add under way: how many files it was given, how many are in, and the
    // refusals to say when it is over.
    int adding_total_ = 0;
    int adding_done_ = 0;
    int adding_rows_ = 0;
    QStringList refusals_;
    BackgroundInspection inspection_;
};
