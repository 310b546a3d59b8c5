// How a batch went, file by file: the state each source's queue row shows while the
// batch runs, and the one summary both front ends show when it has ended (converted,
// failed with each reason, renamed because the name existed, skipped, stopped).
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// A queued source in the last batch it was part of.
enum class SourceState {
    None,        // not part of a batch yet
    Waiting,     // in the batch, its turn has not come
    Converting,  // its job runs
    Converted,
    Failed,   // the reason says why, naming the file
    Skipped,  // not converted, and not for a fault of the run: the reason says why
    Stopped,  // the user stopped its job
};

// The word a row shows for the state; empty for None.
QString source_state_text(SourceState state);

// Where the batch run reports each source's state as it changes (the desktop program's
// queue rows, the command line's lines).
class BatchRowStates {
public:
    virtual ~BatchRowStates() = default;
    // source_index: the source's position in the sources given to the batch run.
    // reason: why a source failed, was skipped or stopped; empty otherwise.
    virtual void SourceStateChanged(int source_index, SourceState state, const QString& reason) = 0;
};

struct BatchSummary {
    // One output (a joined output has several sources), or one source that made none.
    struct Entry {
        QStringList sources;
        QString output_path;   // the file made or meant; empty when none was chosen
        QString renamed_from;  // the name that existed, when the output took a free name instead
        SourceState state = SourceState::Converted;
        QString reason;  // Failed, Skipped, Stopped: why, naming the file
        // Skipped because its output is already complete: done, as if converted.
        bool output_complete = false;
    };

    std::vector<Entry> entries;
    QString created_folder;  // the output folder was made for this batch
    // What the outputs leave out of what the rows asked for (each said once).
    QStringList warnings;
    bool stopped = false;    // the user stopped the batch

    // Sources in that state.
    int count(SourceState state) const;
    int renamed_count() const;
    // Every entry converted (or its output already complete), and the batch not stopped.
    bool all_converted() const;
    // String 103 when everything was converted, 105 after a stop, else that not everything was.
    QString headline() const;
    // The headline, the counts and each failure, rename and skip, then the warnings. most_each: the most
    // lines listed under one count (the others are counted in "... and N more"); -1 all.
    QString Text(int most_each = -1) const;
};
