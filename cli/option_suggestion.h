// "did you mean --device?": the known name nearest to one the user typed.
#pragma once

#include <QString>
#include <QStringList>

// The known name nearest to typed: the one needing the fewest single-letter edits
// (a letter added, dropped, changed, or two neighbours swapped), or the only one
// typed starts, when that is close enough to be the likely intent; else empty.
QString nearest_known_name(const QString& typed, const QStringList& known);

// message, with " (did you mean PREFIXNAME?)" when a known name is near enough.
QString unknown_name_message(const QString& message, const QString& typed, const QStringList& known,
                             const QString& prefix = QString());
