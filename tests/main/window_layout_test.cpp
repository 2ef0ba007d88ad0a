#include "main/window_layout.h"

#include <gtest/gtest.h>

namespace mainwin {
namespace {

Box box(int l, int t, int w, int h, bool v = true) { return {l, t, w, h, v}; }

WindowLayout laidOut(int w, int h, const WindowLayout& previous = designLayout())
{
    LayoutInput in;
    in.window = QRect(3000, 1500, w, h);
    return layoutWindow(previous, in);
}

TEST(WindowLayout, DesignSize)
{
    const WindowLayout l = laidOut(9600, 7200);
    EXPECT_EQ(l.FrameMAIN, box(1365, 360, 8175, 6795));
    EXPECT_EQ(l.Grid.height, 7200 - kGridTop - 45 - 360);
    EXPECT_EQ(l.FrameSCROLL2.height, l.Grid.height);
    EXPECT_EQ(l.ShapeSCROLLBOX2.height, l.Grid.height / 3);
    EXPECT_EQ(l.LabelMEDIALIST.height, 7200 - kMediaListTop - 45);
    EXPECT_EQ(l.LIST2, box(0, 0, 8175, 6795, false));
    EXPECT_FALSE(l.TextNOTES.visible); // both tests are strict

    EXPECT_EQ(l.LabelTOOLBARSWAP.top, 4005);
    EXPECT_EQ(l.LabelHELP.top, 4500);
    EXPECT_EQ(l.LineDIVIDE1, (Line{0, 3960, 1200, 3960}));
    EXPECT_EQ(l.LineDIVIDE2, (Line{0, 4455, 1200, 4455}));
    EXPECT_EQ(l.LineDIVIDE3, (Line{0, 4950, 1200, 4950}));
    EXPECT_EQ(l.LineDIVIDE3.y1, l.LabelHELP.top + 450);

    EXPECT_EQ(l.FrameTOOLBAR, box(60, 345, 1260, 6840));
    EXPECT_EQ(l.FrameTOOLBARINFO.height, 4455);
    EXPECT_EQ(l.LineDIVIDE0.y2, 6810);
    EXPECT_EQ(l.LineDIVIDE4.y2, 6795);
    EXPECT_EQ(l.LineDIVIDE5.y2, 7155);

    EXPECT_EQ(l.LabelPOSINFOTITLE.top, 5310);
    EXPECT_EQ(l.LabelPOSINFO.top, 5520);
    EXPECT_EQ(l.ShapePROGRESS.top, 5040);
    EXPECT_EQ(l.ShapePROGRESSBAR.top, 5040);
    EXPECT_EQ(l.ImageINFO.top, 5040);

    EXPECT_EQ(l.FrameTITLEBAR, box(60, 45, 9480, 315));
    EXPECT_EQ(l.LabelTITLE.width, 9480);
    EXPECT_EQ(l.MINIMISE.left, 8580);
    EXPECT_EQ(l.MAXIMISE.left, 8850);
    EXPECT_EQ(l.LabelCLOSE.left, 9180);
    EXPECT_EQ(l.LabelCLOSE.left + l.LabelCLOSE.width, l.FrameTITLEBAR.width);
    EXPECT_EQ(l.ShapeBORDER, box(0, 0, 9600, 7200));

    EXPECT_EQ(l.FrameFILE, box(0, 0, kFileFrameWidth, 6795, false));
    EXPECT_EQ(l.GridSAVE, box(630, 3735, 2910, 3060));
    for (int i = 0; i < kToolbarButtons; ++i)
        EXPECT_EQ(l.LabelBUTTON[size_t(i)], box(30, 45 + 495 * i, 1140, 450));
    EXPECT_FALSE(l.helpWindow);
}

TEST(WindowLayout, LargerSizeShowsTheNotesPaneWhichThenStays)
{
    const WindowLayout big = laidOut(12000, 9000);
    EXPECT_EQ(big.FrameMAIN, box(1365, 360, 10575, 8595));
    EXPECT_EQ(big.TextNOTES, box(9600 - 1365, 0, 2340, 8595, true));
    EXPECT_EQ(big.LabelHELP.top, 6300);
    EXPECT_EQ(big.LabelTOOLBARSWAP.top, 5805);
    EXPECT_EQ(big.LineDIVIDE1.y1, 5760);
    EXPECT_EQ(big.LineDIVIDE2.y1, 6255);
    EXPECT_EQ(big.LineDIVIDE3.y1, 6750);
    EXPECT_EQ(big.FrameTOOLBARINFO.height, 6255);
    EXPECT_EQ(big.LabelPOSINFOTITLE.top, 7110);
    EXPECT_EQ(big.LabelCLOSE.left, 11580);
    EXPECT_EQ(big.FrameFILE.height, 8595);
    EXPECT_EQ(big.GridSAVE.height, 4860);

    // Nothing hides it again at the design size; it just lies beyond the work area.
    const WindowLayout back = laidOut(9600, 7200, big);
    EXPECT_EQ(back.TextNOTES, big.TextNOTES);
    EXPECT_EQ(back.FrameMAIN, box(1365, 360, 8175, 6795));
}

TEST(WindowLayout, OneTwipBeyondTheDesignShowsTheNotesAtFormX9600)
{
    const WindowLayout l = laidOut(9601, 7201);
    EXPECT_TRUE(l.TextNOTES.visible);
    EXPECT_EQ(l.FrameMAIN.left + l.TextNOTES.left, 9600);
}

TEST(WindowLayout, TinySizeKeepsWhateverWouldBeNegative)
{
    const WindowLayout design = laidOut(9600, 7200);
    const WindowLayout l = laidOut(1000, 1000, design);
    EXPECT_EQ(l.FrameMAIN, design.FrameMAIN);
    EXPECT_EQ(l.Grid.height, design.Grid.height);
    EXPECT_EQ(l.LabelMEDIALIST.height, design.LabelMEDIALIST.height);
    EXPECT_EQ(l.LabelHELP.top, design.LabelHELP.top);
    EXPECT_EQ(l.LabelTOOLBARSWAP.top, design.LabelTOOLBARSWAP.top);
    EXPECT_EQ(l.LineDIVIDE1, design.LineDIVIDE1);
    EXPECT_EQ(l.FrameTOOLBARINFO.height, design.FrameTOOLBARINFO.height);
    EXPECT_EQ(l.LabelPOSINFOTITLE.top, design.LabelPOSINFOTITLE.top);
    EXPECT_EQ(l.MINIMISE.left, design.MINIMISE.left); // 1000 - 1020 < 0
    EXPECT_EQ(l.GridSAVE.height, design.GridSAVE.height); // 595 - 3735 < 0

    // What stays positive is applied.
    EXPECT_EQ(l.FrameFILE.height, 595);
    EXPECT_EQ(l.FrameTOOLBAR.height, 640);
    EXPECT_EQ(l.LineDIVIDE0.y2, 610);
    EXPECT_EQ(l.LineDIVIDE5.y2, 955);
    EXPECT_EQ(l.MAXIMISE.left, 250);
    EXPECT_EQ(l.LabelCLOSE.left, 580);
    EXPECT_EQ(l.FrameTITLEBAR.width, 880);
    EXPECT_EQ(l.ShapeBORDER, box(0, 0, 1000, 1000));

    // Minimised: a client size of 0.
    const WindowLayout m = laidOut(0, 0, design);
    EXPECT_EQ(m.FrameTITLEBAR, design.FrameTITLEBAR);
    EXPECT_EQ(m.FrameTOOLBAR, design.FrameTOOLBAR);
    EXPECT_EQ(m.ShapeBORDER, box(0, 0, 0, 0));
}

TEST(WindowLayout, OpenHelpWindowIsReDockedWithTheMarkerBesideHelp)
{
    LayoutInput in;
    in.window = QRect(3000, 1500, 12000, 9000);
    in.helpVisible = true;
    const WindowLayout l = layoutWindow(designLayout(), in);
    ASSERT_TRUE(l.helpWindow);
    EXPECT_EQ(*l.helpWindow, QRect(4380, 1860, 10560, 8595));
    EXPECT_EQ(l.ShapeSELECTED2.top, l.LabelHELP.top - 30);
    EXPECT_EQ(l.ShapeSELECTED2.left, 0);
}

TEST(WindowLayout, OverflowingRowsShowTheGridBar)
{
    LayoutInput in;
    in.gridRows = 40;
    in.gridCurrentRow = 1;
    const WindowLayout l = layoutWindow(designLayout(), in);
    EXPECT_TRUE(l.FrameSCROLL2.visible);
    EXPECT_EQ(l.Grid.width, 7545);
    EXPECT_EQ(l.ShapeSCROLLBOX2.top, 510);
}

TEST(DockHelpWindow, OverTheWorkArea)
{
    EXPECT_EQ(dockHelpWindow(QRect(0, 0, 9600, 7200)), QRect(1380, 360, 8160, 6795));
    EXPECT_EQ(dockHelpWindow(QRect(-200, 100, 9600, 7200)), QRect(1180, 460, 8160, 6795));
    EXPECT_FALSE(dockHelpWindow(QRect(0, 0, 1000, 1000)));
}

TEST(WindowGlyphs, MaximiseRestoreAndMinimise)
{
    StateChange c = maximiseClicked(WindowState::Normal, glyph::maximise);
    EXPECT_EQ(c.state, WindowState::Maximised);
    EXPECT_EQ(c.maximiseCaption, QStringLiteral("2"));
    c = maximiseClicked(c.state, c.maximiseCaption);
    EXPECT_EQ(c.state, WindowState::Normal);
    EXPECT_EQ(c.maximiseCaption, QStringLiteral("1"));

    const StateChange m = minimiseClicked(glyph::restore);
    EXPECT_EQ(m.state, WindowState::Minimised);
    EXPECT_EQ(m.maximiseCaption, glyph::restore);
    EXPECT_EQ(maximiseClicked(WindowState::Minimised, glyph::restore).state, WindowState::Normal);
}

TEST(TitleDrag, FollowsThePointerOnlyWhenNormalWithTheLeftButton)
{
    const QPoint win(3000, 1500);
    EXPECT_EQ(titleDragTarget(win, WindowState::Normal, 1, {520, 100}, {400, 90}), QPoint(3120, 1510));
    EXPECT_FALSE(titleDragTarget(win, WindowState::Maximised, 1, {520, 100}, {400, 90}));
    EXPECT_FALSE(titleDragTarget(win, WindowState::Normal, 3, {520, 100}, {400, 90}));
    EXPECT_FALSE(titleDragTarget(win, WindowState::Normal, 2, {520, 100}, {400, 90}));
    EXPECT_EQ(followingWindowTopLeft(QPoint(3120, 1510)), QPoint(4500, 1870));
}

TEST(Hover, BandsOfButtonsHelpAndAnswers)
{
    struct Case {
        HoverAt got;
        HoverAt::Kind kind;
        int top;
    };
    const Case cases[] = {
        {buttonHover(QStringLiteral("new"), 45, 1109, 329), HoverAt::Show, 15},
        {buttonHover(QStringLiteral("new"), 540, 1110, 0), HoverAt::Hide, 0},
        {buttonHover(QStringLiteral("new"), 540, 0, 330), HoverAt::Hide, 0},
        {buttonHover(QString(), 540, 10, 10), HoverAt::Unchanged, 0},
        {helpOrSwitchHover(4500, 10, 299), HoverAt::Show, 4470},
        {helpOrSwitchHover(4500, 10, 300), HoverAt::Hide, 0},
        {answerHover(QStringLiteral("no"), 540, 10, 10), HoverAt::Show, 510},
        {answerHover(QStringLiteral("yes"), 45, 10, 330), HoverAt::Hide, 0},
        {answerHover(QString(), 45, 10, 10), HoverAt::Unchanged, 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].got.kind, cases[i].kind) << i;
        if (cases[i].kind == HoverAt::Show) {
            EXPECT_EQ(cases[i].got.top, cases[i].top) << i;
        }
    }
}

} // namespace
} // namespace mainwin
