#pragma once
// The 40 media types in their 14 groups, and the rows of the chooser's
// drop-down list built from them. Also the chooser's rules that need no
// display: which row a commit takes, how entering a row skips separators,
// arrow-key moves and the thumb position.

#include "platform/forms/palette.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace entry {

// Colours are &HBBGGRR values, as the forms layer takes them.
using Bgr = std::uint32_t;

struct MediaTypeGroup {
    QString heading;     // "book", "journal", ...; a heading is not a media type
    int firstType = 0;   // index into MediaTypeTable::types()
    int typeCount = 0;
};

struct MediaTypeInfo {
    QString name;        // the identifier, e.g. "book - author"
    QString description; // "book with one or more authors"
    int group = 0;       // index into MediaTypeTable::groups()
};

enum class MediaListRowKind { Heading, Type, Separator };

// One row of GridMEDIATYPE as the fill leaves it.
struct MediaListRow {
    MediaListRowKind kind = MediaListRowKind::Separator;
    QString cell0;           // heading, or four blanks and the type name, or ""
    QString cell1;           // description of a type row, else ""
    int heightTwips = 0;     // 255, or 15 for a separator
    bool bold0 = false;      // heading cell
    bool italic1 = false;    // description cell
    Bgr back0 = 0xFFFFFF;    // back colours of the two cells
    Bgr back1 = 0xFFFFFF;
    Bgr fore0 = 0x000000;    // text colours of the two cells
    Bgr fore1 = 0x000000;
    int type = -1;           // index into types() for a type row, else -1
    int group = 0;           // the group the row belongs to

    // The media type a type row yields: column 0 from its fifth character on.
    QString typeName() const { return kind == MediaListRowKind::Type ? cell0.mid(4) : QString(); }
};

// Direction of travel through the list, as mediaListTravel holds it.
inline const QString kTravelDown = QStringLiteral("dn");
inline const QString kTravelUp = QStringLiteral("up");

class MediaTypeTable {
public:
    static constexpr int kTypeCount = 40;
    static constexpr int kGroupCount = 14;
    static constexpr int kRowCount = 67;
    static constexpr int kDefaultRow = 1;

    // Design of GridMEDIATYPE.
    static constexpr int kColumn0Width = 2415;
    static constexpr int kColumn1Width = 3240;
    static constexpr int kRowHeight = 255;
    static constexpr int kSeparatorHeight = 15;
    static constexpr Bgr kBackColour = 0xFFFFFF;
    static constexpr Bgr kSeparatorColour = palette::kGridLine;
    static constexpr Bgr kSelectionColour = palette::kCurrentRow; // also the current type cell's back colour
    static constexpr Bgr kDescriptionColour = palette::kFaintCaption;
    static constexpr Bgr kGridLineColour = 0xFFFFFF;
    static inline const QString kFontName = QStringLiteral("Tahoma");
    static constexpr double kFontSize = 8.25;

    // The face ComboMEDIA and its arrow LabelMEDIADOWN.
    static inline const QString kChooserTooltip = QStringLiteral("click to view media types");
    static constexpr Bgr kFaceFocusColour = palette::kFocusText;

    static const std::vector<MediaTypeGroup>& groups();
    static const std::vector<MediaTypeInfo>& types(); // the 40, in list order
    static QStringList names();                       // the 40 names, in list order
    static const std::vector<MediaListRow>& rows();   // the 67 list rows

    // Exact, case-sensitive.
    static bool isMediaType(const QString& name);
    static const MediaTypeInfo* find(const QString& name);
    // The list row of a media type, or -1.
    static int rowOf(const QString& name);
    static QString defaultMediaType(); // "book - author"

    // Back colour a cell takes when the current cell leaves it: grey in a
    // separator row, white elsewhere. Out-of-range rows count as white.
    static Bgr leftCellBackColour(int row);

    // The enter rule after start-up, for a move in column 0 from row
    // `leftRow` to `enteredRow`: the row the list ends on (separators are
    // skipped in the direction of travel) and the final mediaListTravel.
    struct [[nodiscard]] EnterResult {
        int row;
        QString travel;
    };
    static EnterResult enterRow(int leftRow, int enteredRow);

    // The commit: the row taken (a heading takes the first type under it)
    // and the type name written into the face. `row` is the list's current
    // row with the current cell in column 0; out-of-range rows are bounded.
    struct [[nodiscard]] CommitResult {
        int row;
        QString name;
    };
    static CommitResult commit(int row);

    // `count` presses of the Down (count > 0) or Up (count < 0) key from
    // `row`, each moving one row and then skipping a separator. A press at
    // either end of the list does not move.
    static int arrowKeyMoves(int row, int count);

    // Top of the thumb ShapeSCROLLBOX for the current row, in twips.
    static double thumbTop(int currentRow, int rowCount = kRowCount);
};

// Thumb formula shared by the drawn scroll bars: row / (rows - 1) x span +
// base, bounded to the track when there is a single row or the row lies
// outside the list.
double scrollThumbTop(int currentRow, int rowCount, double span, double base);

// A list's current row after `delta` arrow presses that stop at the first
// and last row (the catalogue list's rows 1 to Rows - 1). An empty range
// leaves the row as it is.
int boundedRowMove(int currentRow, int delta, int firstRow, int lastRow);

} // namespace entry
