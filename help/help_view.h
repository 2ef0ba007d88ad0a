#pragma once
// The help window's small rules without a display: the font-size gauge, the topic
// list's scroll box, the up and down arrows, and where the window docks.

#include <QRect>
#include <QString>
#include <optional>

namespace help {

// The gauge's caption at creation, "|", stands for 8 points.
inline const QString kFirstGauge = QStringLiteral("|");

// The size in points a gauge caption stands for; nothing for a caption not in the cycle.
std::optional<double> gaugeSize(const QString& caption);
// The caption that follows in the cycle "|" -> "| |" -> ... -> "| | | | |" -> "|".
std::optional<QString> nextGauge(const QString& caption);

inline constexpr int kListRowHeight = 255; // twips, the topic list's least row height
inline constexpr int kScrollBoxTopPlace = 510;
inline constexpr int kScrollBoxHeight = 390;

// Top of the scroll box in its frame for top row `topRow` of a list of `rows` rows and
// `listHeight` twips.
int scrollBoxTop(int topRow, int rows, int listHeight);

// The top row after a click of the up (0) or the down (1) arrow.
int arrowTopRow(int arrow, int topRow);

// The help window over the main window's work area, in twips.
QRect dockedRect(const QRect& mainWindow);

} // namespace help
