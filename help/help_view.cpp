#include "help/help_view.h"

#include <array>
#include <cmath>

namespace help {
namespace {

struct Step {
    const char* caption;
    double points;
};
constexpr std::array<Step, 5> kSteps{{{"|", 8}, {"| |", 10}, {"| | |", 11}, {"| | | |", 12}, {"| | | | |", 14}}};

int stepOf(const QString& caption)
{
    for (int i = 0; i < int(kSteps.size()); ++i)
        if (caption == QLatin1String(kSteps[i].caption))
            return i;
    return -1;
}

} // namespace

std::optional<double> gaugeSize(const QString& caption)
{
    const int i = stepOf(caption);
    if (i < 0)
        return std::nullopt;
    return kSteps[i].points;
}

std::optional<QString> nextGauge(const QString& caption)
{
    const int i = stepOf(caption);
    if (i < 0)
        return std::nullopt;
    return QString::fromLatin1(kSteps[(i + 1) % kSteps.size()].caption);
}

int scrollBoxTop(int topRow, int rows, int listHeight)
{
    if (topRow <= 0 || rows <= 0)
        return kScrollBoxTopPlace;
    // Rows that fit below the last full page, a half going to the even number.
    const double m = std::nearbyint(rows - double(listHeight) / kListRowHeight);
    if (topRow > m)
        return listHeight - kScrollBoxHeight;
    return int(std::lround(double(topRow) / rows * listHeight)) + kScrollBoxTopPlace;
}

int arrowTopRow(int arrow, int topRow)
{
    if (arrow == 0)
        return topRow > 15 ? topRow - 10 : 0;
    return topRow + 10;
}

QRect dockedRect(const QRect& m)
{
    return QRect(m.left() + 1380, m.top() + 360, m.width() - 1440, m.height() - 405);
}

} // namespace help
