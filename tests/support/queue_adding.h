// The queue view inspects added files in the background: a test that adds files waits
// here until every file has arrived or been refused (and the refusal message, if any,
// has been answered by the test's own answerer).
#pragma once

#include <QElapsedTimer>
#include <QStringList>
#include <QTest>

#include "CMovaraView.h"

namespace queue_adding {

// false: the add did not end within the time (a hang, which the caller reports).
inline bool Wait(const CMovaraView& view, int timeout_ms = 120000) {
    QElapsedTimer clock;
    clock.start();
    while (view.IsAdding() && clock.elapsed() < timeout_ms) QTest::qWait(2);
    // The end of the add (totals, the refusal message) is delivered after the last row.
    QTest::qWait(1);
    return !view.IsAdding();
}

inline bool Add(CMovaraView& view, const QStringList& paths, bool use_directshow = false) {
    view.AddFiles(paths, use_directshow);
    return Wait(view);
}

}  // namespace queue_adding
