#include "option_suggestion.h"

#include <algorithm>
#include <vector>

namespace {

// Optimal string alignment distance: edits and swaps of neighbouring letters, as
// typing slips make them.
int edit_distance(const QString& a, const QString& b) {
    const qsizetype n = a.size(), m = b.size();
    std::vector<std::vector<int>> d(static_cast<std::size_t>(n + 1), std::vector<int>(static_cast<std::size_t>(m + 1)));
    for (qsizetype i = 0; i <= n; ++i) d[i][0] = static_cast<int>(i);
    for (qsizetype j = 0; j <= m; ++j) d[0][j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= n; ++i) {
        for (qsizetype j = 1; j <= m; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[n][m];
}

}  // namespace

QString nearest_known_name(const QString& typed, const QStringList& known) {
    const QString word = typed.toLower();
    if (word.isEmpty()) return QString();
    // A beginning that fits one name only ("--dev") means that name.
    QStringList started;
    for (const QString& name : known)
        if (name.startsWith(word)) started << name;
    if (started.size() == 1) return started.first();

    QString best;
    int best_distance = 0;
    for (const QString& name : known) {
        const int distance = edit_distance(word, name);
        if (best.isEmpty() || distance < best_distance) {
            best = name;
            best_distance = distance;
        }
    }
    // Up to a third of the letters wrong (at least one): more is another word.
    const int allowed = std::max<int>(1, static_cast<int>(std::min(word.size(), best.size()) / 3));
    return best_distance <= allowed ? best : QString();
}

QString unknown_name_message(const QString& message, const QString& typed, const QStringList& known,
                             const QString& prefix) {
    const QString nearest = nearest_known_name(typed, known);
    if (nearest.isEmpty()) return message;
    return QStringLiteral("%1 (did you mean %2%3?)").arg(message, prefix, nearest);
}
