// The queue's list: one 121-pixel row per source (QueueListModel over the queue,
// painted by QueueRowDelegate), single selection, and the "Getting Start..." hint while
// the list is empty. Only the rows on screen carry their controls: a small pool of
// CVInfoCtrl panels is placed over the visible rows (across the full width, scrolled
// sideways when the list is narrower than a row's form) and handed to other rows as the
// list scrolls, so a queue of thousands costs widgets for a screenful. The list only
// shows rows; which row is selected, and what Remove or Move do, is decided by the queue
// (SourceQueue) through the view.
#pragma once

#include <QListView>
#include <QString>
#include <vector>

class CVInfoCtrl;
class QTextBrowser;
class QueueListModel;
class SourceItem;

class CInfoListCtrl : public QListView {
    Q_OBJECT
public:
    static constexpr int kControlId = 6001;
    // Where the hint's two links lead.
    static const char* const kSoftwareUrl;
    static const char* const kBlogUrl;

    explicit CInfoListCtrl(QWidget* parent = nullptr);

    // The rows to show; the list follows the model's changes.
    void SetQueueModel(QueueListModel* model);
    // Shows the selection (-1 none) and scrolls the selected row into view.
    void SetSelectedRow(int row);
    // Brings the row into view and returns its panel (null: no such row).
    CVInfoCtrl* ShowRow(int row);
    // The lines of the rows on screen are shown again (bit rate, join mode, state).
    void RefreshPanels();

    int rowCount() const;
    int selectedRow() const { return selected_; }
    // The panel on the row while the row is on screen; null otherwise.
    CVInfoCtrl* panel(int row) const;
    // The panels on their rows (those on screen, and the one ShowRow asked for), in row order.
    std::vector<CVInfoCtrl*> shownPanels() const;
    // How many panels the list has made (on screen or kept for reuse).
    int panelCount() const { return static_cast<int>(panels_.size()); }
    // The row's rectangle in the list's scrolled content.
    QRect rowRect(int row) const;
    // The empty-queue hint, visible only while there are no rows.
    QTextBrowser* hint() const { return hint_; }

signals:
    // The user chose a row: a click on it, or a key that moves the selection.
    void rowChosen(int row);
    // A row's kept part changed through its panel: the totals are due.
    void rowTrimmed();
    // A right click on a row, at this global place.
    void rowMenuRequested(const QPoint& global_position);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

public:
    void keyboardSearch(const QString&) override {}

private:
    void layoutPanels();
    void scrollRowIntoView(int row);
    void showControl(QWidget* control);
    void releasePanels(int first, int last);
    CVInfoCtrl* makePanel();
    int rowOf(const SourceItem* item) const;
    void updateHint();
    void openLink(const QUrl& url);

    QueueListModel* model_ = nullptr;
    QTextBrowser* hint_;
    std::vector<CVInfoCtrl*> panels_;
    int selected_ = -1;
    // The item ShowRow asked for keeps a panel even where the list is too small to show it.
    const SourceItem* pinned_ = nullptr;
};
