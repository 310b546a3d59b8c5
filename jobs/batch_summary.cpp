#include "batch_summary.h"

#include <QFileInfo>
#include <algorithm>

#include "string_table.h"

QString source_state_text(SourceState state) {
    switch (state) {
        case SourceState::None:
            return QString();
        case SourceState::Waiting:
            return clipvane_string(strings::kStateWaiting);
        case SourceState::Converting:
            return clipvane_string(strings::kStateConverting);
        case SourceState::Converted:
            return clipvane_string(strings::kStateConverted);
        case SourceState::Failed:
            return clipvane_string(strings::kStateFailed);
        case SourceState::Skipped:
            return clipvane_string(strings::kStateSkipped);
        case SourceState::Stopped:
            return clipvane_string(strings::kStateStopped);
    }
    return QString();
}

int BatchSummary::count(SourceState state) const {
    int sources = 0;
    for (const Entry& entry : entries) {
        if (entry.state == state) sources += static_cast<int>(entry.sources.size());
    }
    return sources;
}

int BatchSummary::renamed_count() const {
    int renamed = 0;
    for (const Entry& entry : entries) {
        if (entry.state == SourceState::Converted && !entry.renamed_from.isEmpty()) ++renamed;
    }
    return renamed;
}

bool BatchSummary::all_converted() const {
    if (stopped) return false;
    for (const Entry& entry : entries) {
        if (entry.state != SourceState::Converted && !entry.output_complete) return false;
    }
    return true;
}

QString BatchSummary::headline() const {
    if (stopped) return clipvane_string(strings::kCancelledByUser);
    if (all_converted()) return clipvane_string(strings::kFinishedSuccessfully);
    return clipvane_string(strings::kNotEverythingConverted);
}

QString BatchSummary::Text(int most_each) const {
    QStringList lines{headline(), QString()};
    const auto section = [&](int caption_id, int count, const QStringList& items) {
        if (count == 0) return;
        lines << clipvane_string(caption_id).arg(count);
        const qsizetype shown = most_each < 0 ? items.size() : std::min<qsizetype>(items.size(), most_each);
        // A reason of several lines keeps them under its file.
        for (qsizetype i = 0; i < shown; ++i)
            lines << QStringLiteral("    ") + QString(items[i]).replace(QLatin1Char('\n'), QStringLiteral("\n    "));
        if (shown < items.size())
            lines << QStringLiteral("    ") + clipvane_string(strings::kSummaryMore).arg(items.size() - shown);
    };
    QStringList failed, renamed, skipped, stopped_items;
    for (const Entry& entry : entries) {
        switch (entry.state) {
            case SourceState::Converted:
                if (!entry.renamed_from.isEmpty())
                    renamed << clipvane_string(strings::kRenamedEntry)
                                   .arg(entry.renamed_from, QFileInfo(entry.output_path).fileName());
                break;
            case SourceState::Failed:
                failed << entry.reason;
                break;
            case SourceState::Skipped:
                skipped << entry.reason;
                break;
            case SourceState::Stopped:
                stopped_items << entry.reason;
                break;
            case SourceState::None:
            case SourceState::Waiting:
            case SourceState::Converting:
                break;
        }
    }
    lines << clipvane_string(strings::kSummaryConverted).arg(count(SourceState::Converted));
    section(strings::kSummaryFailed, count(SourceState::Failed), failed);
    section(strings::kSummaryRenamed, renamed_count(), renamed);
    section(strings::kSummaryStopped, count(SourceState::Stopped), stopped_items);
    section(strings::kSummarySkipped, count(SourceState::Skipped), skipped);
    if (!created_folder.isEmpty()) lines << clipvane_string(strings::kOutputFolderCreated).arg(created_folder);
    lines << warnings;
    return lines.join(QLatin1Char('\n'));
}
