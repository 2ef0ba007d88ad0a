#pragma once
// The short history of topics shown: newest first, at most ten, no title twice.

#include <QStringList>

namespace help {

inline constexpr int kHistoryRows = 10;

// Adds a title that is not in the history yet as its first row, dropping the oldest
// row beyond ten. A title already there keeps its place. Returns whether it was added.
bool addToHistory(QStringList& history, const QString& title);

} // namespace help
