// The conversion queue without its widgets: the sources in conversion order, the
// selected row, the total output bit rate given to every new source, and the queue's
// rules (which row is selected after a Remove, what Move swaps, when a command is
// possible, the totals and their texts). The desktop program's queue view and the
// command line both queue their sources here.
//
// Each row has a text (the source's path as it was added) and a SourceItem. Moving a
// row swaps the items of two rows; the texts stay where they were, as the list they
// came from kept them (nothing shows them; the items hold every visible line).
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "job_forming.h"
#include "source_item.h"

class SourceQueue {
public:
    // output_bitrate_kbps: the total output bit rate (video + audio) new rows start with.
    // pictures: whether the front end shows the rows' thumbnails.
    SourceQueue(SourceProbe& probe, int output_bitrate_kbps, SourcePictures pictures = SourcePictures::Shown);
    SourceQueue(const SourceQueue&) = delete;
    SourceQueue& operator=(const SourceQueue&) = delete;

    // Queues a file at the end and selects it. use_directshow: "Add (Directshow)";
    // otherwise the DirectShow path is the fallback of automatic detection. Returns the
    // new row, or -1 with *refusal saying why (string 158 and the path, or that nothing
    // is at the path); the queue and its selection are then as before. A path whose
    // names hold U+FFFD where the file's bytes are not UTF-8 finds the file again
    // (local_path::Recover). output_subfolder: where below the output folder the row's
    // output goes (a file queued from a folder keeps its place in it).
    int AddSource(const QString& path, bool use_directshow, bool join_mode, QString* refusal,
                  const QString& output_subfolder = QString());
    // The list side of AddSource: the item is inspected and inserted at index (clamped
    // to the rows). Returns the row or -1 (refused; *refusal says why). Selects nothing.
    int InsertSourceRow(int index, const QString& path, bool use_directshow, bool join_mode, int output_bitrate_kbps,
                        QString* refusal);
    // Queues an item InspectForQueue accepted (on any thread) at the end, selecting
    // nothing: it takes the queue's current join mode and output bit rate. Returns its row.
    int AppendInspected(const QString& path, std::unique_ptr<SourceItem> item, bool join_mode);

    // Removes the selected row; the next row (or, for the last row, the previous one)
    // becomes selected. false: nothing selected.
    bool RemoveSelected();
    // false: the queue was already empty.
    bool ClearQueue();
    // Swap the selected row's item with its neighbour's and select that row.
    // false: not possible (no selection, first row up, last row down).
    bool MoveSelectedUp();
    bool MoveSelectedDown();

    // row -1 (or any row that does not exist) selects nothing.
    void Select(int row);
    int selected_row() const { return selected_; }

    // The enable rules of the queue's commands.
    bool CanRemove() const { return selected_ >= 0; }
    bool CanClear() const { return !rows_.empty(); }
    bool CanMoveUp() const { return selected_ > 0; }
    bool CanMoveDown() const { return selected_ >= 0 && selected_ < row_count() - 1; }
    bool CanTrim() const { return !rows_.empty() && selected_ >= 0; }

    // The "Join Videos Into One" state reached every row's output name.
    void SetJoinMode(bool join);
    // Gives every row the new total output bit rate (kept for rows added later);
    // returns the new target total (KB).
    int64_t SetOutputBitrateAll(int kbps);
    int output_bitrate() const { return output_bitrate_; }

    // Sums over all rows in 64 bits: a long queue of big files passes 2^31 KB (2 TB).
    int64_t SumTargetSizeKB() const;
    int64_t SumSourceSizeKB() const;

    int row_count() const { return static_cast<int>(rows_.size()); }
    SourceItem& item(int row) { return *rows_.at(static_cast<std::size_t>(row)).item; }
    const SourceItem& item(int row) const { return *rows_.at(static_cast<std::size_t>(row)).item; }
    const QString& row_text(int row) const { return rows_.at(static_cast<std::size_t>(row)).text; }

    // What Start converts, in queue order.
    std::vector<JobSource> JobSources() const;

private:
    struct Row {
        QString text;
        std::unique_ptr<SourceItem> item;
    };

    SourceProbe& probe_;
    SourcePictures pictures_;
    std::vector<Row> rows_;
    int selected_ = -1;
    int output_bitrate_;
};

// What AddSource does before the row is made, without the queue: the file's first
// look and the item's inspection, through probe (whichever engine instance the calling
// thread has bound). Returns the accepted item, or null with *refusal saying why, as
// AddSource words it. *queued_path: the path the row keeps (the recovered one).
std::unique_ptr<SourceItem> InspectForQueue(SourceProbe& probe, const QString& path, bool use_directshow,
                                            bool join_mode, int output_bitrate_kbps, SourcePictures pictures,
                                            QString* refusal, QString* queued_path);

// The status bar's two totals: string 159 / 157 for the target and 143 / 160 for the
// source, in MB up to and including 1024 MB (1,048,576 KB), in GB above.
QString TargetTotalText(int64_t target_kb);
QString SourceTotalText(int64_t source_kb);

// Total output bit rate (kbit/s) from the video and audio bit-rate option texts,
// read as the C library reads a number; never negative. A "Music" format writes no
// video, so its total is the audio's alone.
int TotalOutputBitrate(const QString& format, const QString& video_bitrate, const QString& audio_bitrate);
// The queue's bit rate at start-up: "Video Bitrate" (default "1200") plus
// "Audio Bitrate" (default "160") from the saved options; the audio's alone when the
// saved "Format" is "Music".
int InitialOutputBitrate();

// "Last Path": the full path of the file added last by an Add command, where the next
// file dialog opens. Empty when none was saved.
QString LastPath();
void SetLastPath(const QString& path);
