#pragma once
// The toolbar column's two views, its captions, tooltips and enabling, the
// catalogue status line, the catalogue grid's own scroll bar, and the command
// chosen by a button's caption. The captions are the commands' names, so they
// are kept exactly, trailing blanks included.

#include <QString>
#include <array>
#include <optional>

namespace mainwin {

namespace caption {
inline const QString mediaView = QStringLiteral("swap view\r\nmedia");
inline const QString referenceView = QStringLiteral("swap view\r\nreference");
inline const QString designView = QStringLiteral("reference    view");
} // namespace caption

constexpr int kToolbarButtons = 8;
// The catalogue list's columns 0 to 4 (tick, media, title, authors, year), set
// again by every toolbar command and by an open.
constexpr std::array<int, 5> kCatalogueColumnWidths = {600, 1500, 3200, 1500, 480};
constexpr int kMaxGridRows = 10000; // header row included: 9,999 items

enum class ToolbarView { Other, Media, Reference };
ToolbarView toolbarViewOf(const QString& switchCaption);

struct ToolbarButton {
    QString caption;
    QString tooltip;
    bool enabled = true;
};

// LabelTOOLBARSWAP, LabelBUTTON(1..8) (buttons[0] is button 1) and LabelLIST.
struct ToolbarState {
    QString switchCaption = caption::designView; // toolbarView
    QString switchTooltip;
    std::array<ToolbarButton, kToolbarButtons> buttons;
    QString statusLine = QStringLiteral("0 media resources in list");

    ToolbarView view() const { return toolbarViewOf(switchCaption); }
    ToolbarButton& button(int index) { return buttons.at(size_t(index - 1)); } // 1-based
    const ToolbarButton& button(int index) const { return buttons.at(size_t(index - 1)); }
};

// What swapView reads besides the toolbar.
struct SwapContext {
    QString mediaType;                      // ComboMEDIA, for the "add" tooltip
    std::optional<double> list2CaretPoints; // LIST2's font size at the caret; none when mixed
    int itemCount = 0;
    QString catalogueName;
};

// What swapView does to the reference list LIST2.
struct SwapEffects {
    bool showList2 = false;      // shown and given the focus (reference view)
    bool hideList2 = false;      // media view
    bool resetList2Size = false; // whole text to 8 points, caret to 0, no selection
};

// What updateCatalogueStatus does beyond the toolbar.
struct StatusEffects {
    bool showGrid = false; // make the catalogue grid visible; false leaves it as it is
};

SwapEffects swapView(ToolbarState& state, const SwapContext& ctx);
StatusEffects updateCatalogueStatus(ToolbarState& state, int itemCount, const QString& catalogueName);
QString catalogueStatusLine(int itemCount, const QString& catalogueName);
QString addTooltip(const QString& mediaType);

// The reference list's focus switches "paste " and "print" in the reference view.
void list2GotFocus(ToolbarState& state, bool list2HasText);
void list2LostFocus(ToolbarState& state);

// Font size and the size button: "size |" for 8 points up to "size | | | | |" for
// 14; any other size gives "".
QString sizeCaption(double points);
struct SizeStep {
    QString caption;
    double points;
};
// The next step of the cycle 8, 10, 11, 12, 14, 8 from the button's caption.
std::optional<SizeStep> nextSizeStep(const QString& sizeButtonCaption);

// The catalogue grid's scroll bar (updateGridScroll).
struct GridScrollInput {
    int gridHeight = 0;
    int rows = 1;           // header included
    int rowHeight = 255;
    int currentRow = 1;
    int thumbHeight = 0;
};
struct GridScroll {
    int gridWidth = 7260;
    bool barVisible = false;         // FrameSCROLL2
    std::optional<int> thumbTop;     // ShapeSCROLLBOX2, in the bar; only when shown
};
GridScroll gridScroll(const GridScrollInput& in);
// gridScroll plus the "add" button's enabling in the media view.
GridScroll updateGridScroll(ToolbarState& state, const GridScrollInput& in);
bool addEnabledForRows(int rows);

// LabelSCROLL(21) and (22) beside the catalogue list.
struct CatalogueArrows {
    bool upEnabled;
    bool downEnabled;
};
CatalogueArrows catalogueArrows(int currentRow, int rows);

// The command behind a released toolbar button, chosen by its caption.
enum class ToolbarCommand {
    None,
    Reference,
    New,
    Add,
    Delete,
    SelectAll,
    CopyReference, // "copy "
    Copy,
    PasteReference, // "paste "
    Paste,
    Print,
    SaveOpen,
    Cite,
    Size,
};
ToolbarCommand commandForCaption(const QString& caption);

// A double click on a toolbar button.
enum class DoubleClickAction { None, AskNewNew, NewCatalogue, AskDelDel, DeleteAll };
DoubleClickAction doubleClickFor(const QString& caption, bool catalogueChanged);

} // namespace mainwin
