// The queue's list: one 121-pixel row per source, each row showing its CVInfoCtrl
// panel across the full width (scrolled sideways when the list is narrower than a
// row's form, so that every control can be seen), single selection, and the
// "Getting Start..." hint while the list is empty. The list only shows rows; which row is selected, and what Remove
// or Move do, is decided by the queue (SourceQueue) through the view.
//
// Rows are placed by their index in a plain scrolled widget, so the rows, the
// selection and scrolling stay right with hundreds of sources without a layout timer.
#pragma once

#include <QScrollArea>
#include <QString>
#include <vector>

class CVInfoCtrl;
class QTextBrowser;

class CInfoListCtrl : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int kControlId = 6001;
    // Where the hint's two links lead.
    static const char* const kSoftwareUrl;
    static const char* const kBlogUrl;

    explicit CInfoListCtrl(QWidget* parent = nullptr);

    // The list takes the panel and shows it at row index.
    void InsertRow(int index, CVInfoCtrl* panel);
    // Deletes the row's panel.
    void RemoveRow(int index);
    void ClearRows();
    // The panels of two rows trade places.
    void SwapRows(int first, int second);
    // Shows the selection (-1 none) and scrolls the selected row into view.
    void SetSelectedRow(int row);

    int rowCount() const { return static_cast<int>(panels_.size()); }
    int selectedRow() const { return selected_; }
    CVInfoCtrl* panel(int row) const;
    // The row's rectangle in the list's scrolled content.
    QRect rowRect(int row) const;
    // The empty-queue hint, visible only while there are no rows.
    QTextBrowser* hint() const { return hint_; }

signals:
    // The user chose a row: a click on it, or a key that moves the selection.
    void rowChosen(int row);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void placeRows(int from);
    void updateHint();
    void openLink(const QUrl& url);

    QWidget* rows_;
    QTextBrowser* hint_;
    std::vector<CVInfoCtrl*> panels_;
    int selected_ = -1;
};
