#pragma once
// The borderless main window's frame and layout, in twips: where every control
// goes for a window size, the window-state glyphs, the title drag, the help
// window's docked place and the toolbar column's hover rule.

#include "main/toolbar_views.h"
#include "platform/forms/palette.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <array>
#include <optional>

namespace mainwin {

constexpr int kDesignWidth = 9600;
constexpr int kDesignHeight = 7200;

// Our own choices where only the design places a control (inside FrameMAIN).
constexpr int kGridLeft = 15;
constexpr int kGridTop = 5100;
constexpr int kMediaListTop = 4620;
constexpr int kFileFrameWidth = 3645;
constexpr int kScrollBarWidth = 285;

// A control's place in its container, in twips.
struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = true;
    bool operator==(const Box&) const = default;
};

struct Line {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool operator==(const Line&) const = default;
};

// Controls are named as on the form. Containers: the form (FrameMAIN, FrameTOOLBAR,
// FrameTITLEBAR, ShapeBORDER, LineDIVIDE5); FrameTITLEBAR (LabelTITLE and the
// glyphs); FrameTOOLBAR (buttons, switch, help, dividers 0-3, info panel, question
// panel, ShapeSELECTED2); FrameMAIN (grid and its bar, LabelMEDIALIST, LIST2,
// TextNOTES, FrameFILE); FrameFILE (GridSAVE, LineDIVIDE4); FrameSCROLL2 (the thumb).
struct WindowLayout {
    Box FrameMAIN, Grid, FrameSCROLL2, ShapeSCROLLBOX2, LabelMEDIALIST, LIST2, TextNOTES;
    Box FrameFILE, GridSAVE;
    Box FrameTOOLBAR, FrameTOOLBARINFO, LabelTOOLBARSWAP, LabelHELP, ShapeSELECTED2, ShapeSELECTION;
    std::array<Box, 2> LabelBUTTONINFO; // "yes", "no", inside FrameTOOLBARINFO
    Box ShapeSELECTIONINFO;
    std::array<Box, kToolbarButtons> LabelBUTTON; // [0] is button 1
    Box ImageINFO, LabelPOSINFOTITLE, LabelPOSINFO, ShapePROGRESS, ShapePROGRESSBAR;
    Box FrameTITLEBAR, LabelTITLE, MINIMISE, MAXIMISE, LabelCLOSE;
    Box ShapeBORDER;
    Line LineDIVIDE0, LineDIVIDE1, LineDIVIDE2, LineDIVIDE3, LineDIVIDE4, LineDIVIDE5;
    // Where the help window goes (screen twips); set only while it is shown.
    std::optional<QRect> helpWindow;
    bool operator==(const WindowLayout&) const = default;
};

// The form as designed, before its first layout. Visibility that other parts own
// (LIST2, FrameFILE, FrameTOOLBARINFO, progress shapes) starts hidden here and is
// carried through layoutWindow unchanged.
WindowLayout designLayout();

struct LayoutInput {
    QRect window{0, 0, kDesignWidth, kDesignHeight}; // outer = client: screen left, top, W, H
    bool helpVisible = false;
    int gridRows = 1;  // header included
    int gridRowHeight = 255;
    int gridCurrentRow = 1;
};

// FormMain_Form_Resize. Values that come out negative are not applied: a move
// keeps the control's previous place and size, a single size or top keeps its
// previous value. The progress fill's width belongs to the info panel and is kept.
WindowLayout layoutWindow(const WindowLayout& previous, const LayoutInput& in);

// The help window's docked place over the work area, from the main window's
// outer rectangle in screen twips; none when that would be negative in size.
std::optional<QRect> dockHelpWindow(const QRect& mainWindow);

// Window-state glyphs: minimise "0", maximise "1", restore "2", close "r".
namespace glyph {
inline const QString minimise = QStringLiteral("0");
inline const QString maximise = QStringLiteral("1");
inline const QString restore = QStringLiteral("2");
inline const QString close = QStringLiteral("r");
} // namespace glyph

enum class WindowState { Normal = 0, Minimised = 1, Maximised = 2 };
struct StateChange {
    WindowState state;
    QString maximiseCaption;
};
// FormMain_MAXIMISE_Click and the title's double click.
StateChange maximiseClicked(WindowState current, const QString& maximiseCaption);
// FormMain_MINIMISE_Click: the maximise caption stays for the restore.
StateChange minimiseClicked(const QString& maximiseCaption);

// Dragging by LabelTITLE: the window's new top-left, or none (not normal, or not
// exactly the left button). grab is where the button went down inside the label.
std::optional<QPoint> titleDragTarget(QPoint windowTopLeft, WindowState state, int buttons, QPointF pointer,
                                      QPointF grab);
// Another of our windows active while the main one moves: it follows to here.
QPoint followingWindowTopLeft(QPoint mainTopLeft);

// The toolbar column's hover highlight ShapeSELECTION.
struct HoverAt {
    enum Kind { Unchanged, Hide, Show } kind = Unchanged;
    int top = 0;
};
// Command buttons: empty caption does nothing; x < 1110 and y < 330 show it.
HoverAt buttonHover(const QString& caption, int buttonTop, int x, int y);
// "help" and the view switch: x < 1110 and y < 300.
HoverAt helpOrSwitchHover(int labelTop, int x, int y);
// The answer labels "yes" and "no" (ShapeSELECTIONINFO): an empty caption does
// nothing; the right (x >= 1110) and bottom (y >= 330) bands hide it.
HoverAt answerHover(const QString& caption, int labelTop, int x, int y);

// ShapeSELECTION and ShapeSELECTIONINFO while pressed and at rest.
constexpr quint32 kHighlightPressed = palette::kHighlightPressed;
constexpr quint32 kHighlightResting = palette::kHighlightResting;

} // namespace mainwin
