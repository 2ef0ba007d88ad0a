#include "main/window_layout.h"

namespace mainwin {

namespace {

// A move is one statement: any negative value skips it whole.
void move(Box& b, int left, int top, int width, int height)
{
    if (left < 0 || top < 0 || width < 0 || height < 0)
        return;
    b.left = left;
    b.top = top;
    b.width = width;
    b.height = height;
}

void set(int& field, int value)
{
    if (value >= 0)
        field = value;
}

void setY(Line& l, int y)
{
    if (y < 0)
        return;
    l.y1 = y;
    l.y2 = y;
}

Box box(int left, int top, int width, int height, bool visible = true) { return {left, top, width, height, visible}; }

} // namespace

WindowLayout designLayout()
{
    WindowLayout d;
    d.FrameMAIN = box(1365, 360, 8175, 6795);
    d.Grid = box(kGridLeft, kGridTop, 7260, 1695, false);
    d.FrameSCROLL2 = box(kGridLeft + 7260, kGridTop, kScrollBarWidth, 1695, false);
    d.ShapeSCROLLBOX2 = box(30, 510, 225, 565);
    d.LabelMEDIALIST = box(15, kMediaListTop, 8160, 2535);
    d.LIST2 = box(0, 0, 8175, 6795, false);
    d.TextNOTES = box(kDesignWidth - 1365, 0, 1500, 6795, false);
    d.FrameFILE = box(0, 0, kFileFrameWidth, 6795, false);
    d.GridSAVE = box(630, 3735, 2910, 3060);

    d.FrameTOOLBAR = box(60, 345, 1260, 6840);
    d.FrameTOOLBARINFO = box(0, 0, 1245, 4455, false);
    for (int i = 0; i < kToolbarButtons; ++i)
        d.LabelBUTTON[size_t(i)] = box(30, 45 + 495 * i, 1140, 450);
    d.LabelTOOLBARSWAP = box(30, 4005, 1140, 450);
    d.LabelHELP = box(30, 4500, 1140, 450, false);
    d.ShapeSELECTED2 = box(0, 4470, 1290, 480, false);
    d.ShapeSELECTION = box(0, 15, 1260, 480, false);
    d.LabelBUTTONINFO = {box(30, 45, 1140, 450), box(30, 540, 1140, 450)};
    d.ShapeSELECTIONINFO = box(0, 15, 1260, 480, false);

    d.ImageINFO = box(30, 5040, 240, 240);
    d.LabelPOSINFOTITLE = box(15, 5310, 1230, 255);
    d.LabelPOSINFO = box(30, 5520, 1170, 1200);
    d.ShapePROGRESS = box(30, 5040, 1170, 270, false);
    d.ShapePROGRESSBAR = box(30, 5040, 58, 270, false);

    d.FrameTITLEBAR = box(60, 45, 9480, 315);
    d.LabelTITLE = box(0, 30, 9480, 210);
    d.MINIMISE = box(8580, 45, 240, 240);
    d.MAXIMISE = box(8850, 45, 240, 240);
    d.LabelCLOSE = box(9180, 45, 300, 240);
    d.ShapeBORDER = box(0, 0, kDesignWidth, kDesignHeight);

    d.LineDIVIDE0 = {1245, 0, 1245, 6810};
    d.LineDIVIDE1 = {0, 3960, 1200, 3960};
    d.LineDIVIDE2 = {0, 4455, 1200, 4455};
    d.LineDIVIDE3 = {0, 4950, 1200, 4950};
    d.LineDIVIDE4 = {3585, 0, 3585, 6795};
    d.LineDIVIDE5 = {1350, 360, 1350, 7155};
    return d;
}

WindowLayout layoutWindow(const WindowLayout& previous, const LayoutInput& in)
{
    WindowLayout l = previous;
    const int W = in.window.width();
    const int H = in.window.height();
    const int FW = W; // borderless: outer and client sizes are equal
    const int FH = H;

    move(l.FrameMAIN, 1365, 360, W - 1425, H - 405);
    set(l.Grid.height, H - l.Grid.top - 45 - l.FrameMAIN.top);
    set(l.FrameSCROLL2.height, l.Grid.height);
    set(l.ShapeSCROLLBOX2.height, l.Grid.height / 3);
    set(l.LabelMEDIALIST.height, H - l.LabelMEDIALIST.top - 45);
    move(l.LIST2, 0, 0, 8175, l.FrameMAIN.height);

    if (W > kDesignWidth && H > kDesignHeight) {
        move(l.TextNOTES, kDesignWidth - l.FrameMAIN.left, 0, W - kDesignWidth - 60, H - l.FrameMAIN.top - 45);
        l.TextNOTES.visible = true;
    }

    const GridScroll scroll = gridScroll(
        {l.Grid.height, in.gridRows, in.gridRowHeight, in.gridCurrentRow, l.ShapeSCROLLBOX2.height});
    l.Grid.width = scroll.gridWidth;
    l.FrameSCROLL2.visible = scroll.barVisible;
    if (scroll.thumbTop)
        set(l.ShapeSCROLLBOX2.top, *scroll.thumbTop);

    set(l.LabelHELP.top, H - 2700);
    set(l.LabelTOOLBARSWAP.top, H - 3195);
    l.helpWindow.reset();
    if (in.helpVisible) {
        l.helpWindow = dockHelpWindow(in.window);
        set(l.ShapeSELECTED2.top, l.LabelHELP.top - 30);
        l.ShapeSELECTED2.left = 0;
    }

    move(l.FrameTITLEBAR, 60, 45, FW - 120, l.FrameTITLEBAR.height);
    set(l.LabelTITLE.width, l.FrameTITLEBAR.width);
    set(l.MINIMISE.left, FW - 1020);
    set(l.MAXIMISE.left, FW - 750);
    set(l.LabelCLOSE.left, FW - 420);

    set(l.ShapeBORDER.width, W);
    set(l.ShapeBORDER.height, H);

    set(l.FrameTOOLBAR.height, H - 345 - 15);
    set(l.FrameTOOLBARINFO.height, H - 345 - 15 - 2400 + 15);
    set(l.LineDIVIDE0.y2, l.FrameTOOLBAR.height - 30);
    set(l.LineDIVIDE5.y2, FH - 45);
    setY(l.LineDIVIDE1, H - 3240);
    setY(l.LineDIVIDE2, H - 2745);
    setY(l.LineDIVIDE3, H - 2250);
    set(l.LineDIVIDE4.y2, l.FrameTOOLBAR.height - 45);

    set(l.LabelPOSINFOTITLE.top, H - 2160 + 270);
    set(l.LabelPOSINFO.top, H - 1950 + 270);
    set(l.ShapePROGRESS.top, H - 2160);
    set(l.ShapePROGRESSBAR.top, H - 2160);
    l.ImageINFO.top = l.ShapePROGRESS.top;

    move(l.FrameFILE, 0, 0, l.FrameFILE.width, H - l.FrameMAIN.top - 45);
    move(l.GridSAVE, 630, 3735, 2910, l.FrameFILE.height - 3735);
    return l;
}

std::optional<QRect> dockHelpWindow(const QRect& m)
{
    const int width = m.width() - 1380 - 60;
    const int height = m.height() - 405;
    if (width < 0 || height < 0)
        return std::nullopt;
    return QRect(m.left() + 1380, m.top() + 360, width, height);
}

StateChange maximiseClicked(WindowState current, const QString&)
{
    if (current == WindowState::Normal)
        return {WindowState::Maximised, glyph::restore};
    return {WindowState::Normal, glyph::maximise};
}

StateChange minimiseClicked(const QString& maximiseCaption) { return {WindowState::Minimised, maximiseCaption}; }

std::optional<QPoint> titleDragTarget(QPoint window, WindowState state, int buttons, QPointF pointer, QPointF grab)
{
    if (state != WindowState::Normal || buttons != 1)
        return std::nullopt;
    // LabelTITLE sits at (0, 30) in the title bar; the 30 cancels its top.
    const double left = window.x() + 0 + pointer.x() - grab.x();
    const double top = window.y() + 30 + pointer.y() - grab.y() - 30;
    return QPoint(qRound(left), qRound(top));
}

QPoint followingWindowTopLeft(QPoint main) { return main + QPoint(1380, 360); }

HoverAt buttonHover(const QString& caption, int buttonTop, int x, int y)
{
    if (caption.isEmpty())
        return {};
    if (x < 1110 && y < 330)
        return {HoverAt::Show, buttonTop - 30};
    return {HoverAt::Hide, 0};
}

HoverAt helpOrSwitchHover(int labelTop, int x, int y)
{
    if (x < 1110 && y < 300)
        return {HoverAt::Show, labelTop - 30};
    return {HoverAt::Hide, 0};
}

HoverAt answerHover(const QString& caption, int labelTop, int x, int y)
{
    // Same bands as the command buttons.
    return buttonHover(caption, labelTop, x, y);
}

} // namespace mainwin
