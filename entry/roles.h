#pragma once
// The role words each media type offers, and the role chooser's text rules:
// which words show ticked for a role text, and the text a commit writes.

#include "entry/media_types.h"
#include "platform/forms/palette.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace entry {

class RoleChoiceTable {
public:
    // Words offered for the exact text of ComboMEDIA, in list order. Any
    // other text, the empty one included, offers Writer, Director, Producer.
    static QStringList wordsFor(const QString& mediaType);
};

// Design of GridAUTHORTYPE and of the role column.
struct RoleChooserDesign {
    static constexpr int kTickColumnWidth = 600;
    static constexpr int kWordColumnWidth = 1815;
    static constexpr int kRowHeight = 255;
    static constexpr int kLeft = 4875;
    static constexpr int kTop = 1740;
    static constexpr int kWidth = 2400;
    static constexpr Bgr kCellColour = 0xFFFFFF;
    static constexpr Bgr kTextColour = palette::kDarkCaption;
    static constexpr Bgr kGridLineColour = palette::kGridLine;
    static constexpr Bgr kSelectionColour = palette::kCurrentRow;
    static constexpr Bgr kLeftTickCellColour = palette::kPanel;
    static inline const QString kTick = QStringLiteral("a");
    static int height(int rows) { return rows * kRowHeight; }
};

// Left and width of the role widgets of the shown line, closed and open.
struct RoleColumnLayout {
    int frameLeft, frameWidth; // FrameEDITOR
    int boxLeft, boxWidth;     // LabelEDITORCHECK(k)
    int shapeLeft;             // ShapeFUNCTION(k)
    int arrowLeft;             // LabelAUTHORDOWN(k)
};
constexpr RoleColumnLayout kRoleColumnClosed{6675, 585, 15, 315, 330, 345};
constexpr RoleColumnLayout kRoleColumnOpen{4860, 2400, 0, 2145, 2145, 2160};

// The tick refresh: a word shows ticked when it occurs anywhere in the role
// text, ignoring case.
std::vector<bool> roleTicks(const QStringList& words, const QString& roleText);

// The commit: the ticked words in list order joined by "/", "" for none.
// Missing ticks count as not ticked.
QString joinRoleWords(const QStringList& words, const std::vector<bool>& ticks);

// One Space press (or the tick step of a click) on row `row`.
void toggleRoleTick(std::vector<bool>& ticks, int row);

// A click on row `row` of a freshly opened chooser: ticks from the text,
// that row toggled, then committed. A row outside the list toggles nothing.
QString clickRoleRow(const QStringList& words, const QString& roleText, int row);

} // namespace entry
