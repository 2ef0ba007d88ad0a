#pragma once
// The entry form's ten item slots and, per media type, their captions and
// visibility together with the author panel and role column; and the layout
// a change of media type applies, as data the form only has to set.

#include "entry/media_types.h"
#include "platform/forms/palette.h"

#include <QString>
#include <QStringList>
#include <array>

namespace entry {

enum class Slot : int {
    mainTitle = 0,
    secondaryTitle,
    itemDate,
    editionOrVolume,
    issueOrVolume,
    publisher,
    place,
    startLocator,
    endLocator,
    webAddress,
};
constexpr int kSlotCount = 10;
constexpr int slotIndex(Slot s) { return static_cast<int>(s); }

// The fixed design of one slot: a caption label above a one-line box.
struct SlotInfo {
    Slot slot;
    int field;             // CatalogueRecord field that stores the slot
    QString textBox;       // "TextARTICLETITLE"
    QString captionLabel;  // "LabelARTICLETITLE"
    QString designCaption; // the caption before the first layout
    bool required;         // counted by "add" when shown and exactly ""
    int labelLeft, labelTop, labelWidth;
    int boxLeft, boxTop, boxWidth;
};
constexpr int kSlotLabelHeight = 195;
constexpr int kSlotBoxHeight = 300;
constexpr Bgr kSlotCaptionColour = palette::kCaption;

const std::array<SlotInfo, kSlotCount>& slotInfos();
const SlotInfo& slotInfo(Slot s);

enum class SlotShow {
    Hidden,          // hidden, caption set to ""
    Shown,           // shown with the caption
    CaptionedHidden, // captioned but hidden until the start field holds ":"
};

struct SlotEntry {
    SlotShow show = SlotShow::Hidden;
    QString caption;
    bool visible() const { return show == SlotShow::Shown; }
    friend bool operator==(const SlotEntry&, const SlotEntry&) = default;
};

struct SlotCaptionRow {
    QStringList names; // the media types sharing this row
    std::array<SlotEntry, kSlotCount> entries;
    bool authorsShown = true;
    bool rolesShown = false;
};

class SlotCaptionTable {
public:
    // 35 rows covering the 40 media types, each name in exactly one row.
    static const std::vector<SlotCaptionRow>& rows();
    // Exact, case-sensitive; nullptr for a name that is no media type.
    static const SlotCaptionRow* find(const QString& mediaType);
};

// What applyMediaTypeToEntryForm does for one name. The form applies it in
// this order:
//  1. after start-up only: toggle GridMEDIATYPE with FrameSCROLL;
//  2. LabelDETAILS caption := detailsCaption;
//  3./4. tooltip of LabelSCROLL(0), then LabelSCROLL(1) := authorArrowTooltip;
//  5./6. LabelBUTTON(3) caption := addCaption, tooltip := addTooltip;
//  7. resetAuthorScroll;
//  8.-12. FrameEDITOR hidden; FrameAUTHORLIST, LabelSCROLL(0), LabelSCROLL(1),
//     ShapeSCROLL(0), ShapeSCROLL(1), ShapeSCROLLAUTH shown;
//  13. only when `known`: FrameEDITOR shown if roleColumnShown; the ten
//     captions in slot order; the author panel group hidden unless
//     authorPanelShown (same order as 9-12); each slot's label then box
//     visible as entries[i].visible();
//  14. when endLocatorFollowsStart: the endLocator slot shown exactly when
//     the start box holds ":" (endLocatorShown in field_rules.h);
//  15. fillAuthorRoleList with roleWords, emptying the shown line's role box.
// roleColumnShown and authorPanelShown are the end states of 8-13 for every
// name, known or not.
struct EntryLayout {
    QString mediaType;
    QString detailsCaption;
    QString authorArrowTooltip;
    QString addCaption;
    QString addTooltip;
    bool known = false;
    std::array<SlotEntry, kSlotCount> entries; // meaningful only when known
    bool roleColumnShown = false;
    bool authorPanelShown = true;
    bool endLocatorFollowsStart = false;
    QStringList roleWords;
};

EntryLayout layoutFor(const QString& mediaType);

// "add"'s count of required boxes that are shown and exactly "" (blanks
// count as filled): the first author's last name, then the required slots.
int countMissingRequired(bool lastName0Shown, const QString& lastName0,
                         const std::array<bool, kSlotCount>& slotShown,
                         const std::array<QString, kSlotCount>& slotText);

} // namespace entry
