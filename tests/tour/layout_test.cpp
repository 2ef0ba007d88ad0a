#include "tour/layout.h"

#include <gtest/gtest.h>

using namespace tour;

namespace {
WindowSize sized(double w, double h) { return {w, h, w, h}; }
} // namespace

TEST(Layout, MinimumSizeNeedsBothSides)
{
    struct Case {
        double w, h;
        bool below;
    };
    for (const Case& c : {Case{9600, 7200, false}, Case{12000, 9000, false}, Case{9000, 9000, true},
                          Case{9599, 9000, true}, Case{12000, 7199, true}, Case{0, 0, true}})
        EXPECT_EQ(belowMinimumSize(sized(c.w, c.h)), c.below) << c.w << "x" << c.h;
}

TEST(Layout, AtTheMinimumSize)
{
    const TourLayout l = computeLayout(sized(9600, 7200), false);
    EXPECT_DOUBLE_EQ(l.screen.height(), 4680);
    EXPECT_DOUBLE_EQ(l.screen.width(), 6240);
    EXPECT_DOUBLE_EQ(l.screen.left(), (9600 - 6240) / 2.0);
    EXPECT_DOUBLE_EQ(l.screen.top(), (7200 - 4680) / 4.0);
    EXPECT_DOUBLE_EQ(l.captionFontSize, 14.4);
    EXPECT_DOUBLE_EQ(l.caption.height(), 52 * 14.4);
    EXPECT_DOUBLE_EQ(l.infoPanel.top(), 0.89 * 7200);
    EXPECT_DOUBLE_EQ(l.infoPanel.bottom(), 7200 + 0.05 * 7200);
    EXPECT_DOUBLE_EQ(l.caption.top(), l.infoPanel.top());

    // Five equal columns under the picture, inset 90 on each side.
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(l.topics[i].left(), l.screen.left() + i * 1248 + 90);
        EXPECT_DOUBLE_EQ(l.topics[i].width(), 1248 - 180);
        EXPECT_DOUBLE_EQ(l.topics[i].top(), l.screen.bottom() + 60);
    }
}

TEST(Layout, DemonstrationMovesThePanelUnderThePicture)
{
    const TourLayout l = computeLayout(sized(9600, 7200), true);
    EXPECT_DOUBLE_EQ(l.infoPanel.top(), l.screen.bottom() + 60);
    EXPECT_DOUBLE_EQ(l.caption.top(), l.infoPanel.top());
}

TEST(Layout, ButtonsKeepToTheCornersAtAnyWidth)
{
    for (double w : {9600.0, 15000.0, 30000.0}) {
        const TourLayout l = computeLayout(sized(w, 7200), true);
        EXPECT_DOUBLE_EQ(l.transport[0].left() + 3000 / 2.0, w / 2);
        EXPECT_DOUBLE_EQ(l.transport[4].left() - l.transport[0].left(), 2400);
        EXPECT_DOUBLE_EQ(l.transport[0].bottom(), 7200 - 60);
        EXPECT_DOUBLE_EQ(l.increaseSpeed.left(), 120);
        EXPECT_DOUBLE_EQ(l.decreaseSpeed.left(), 720);
        EXPECT_DOUBLE_EQ(l.speedBar.top(), l.increaseSpeed.top() - 195 - 15);
        EXPECT_DOUBLE_EQ(l.tempo.top(), l.increaseSpeed.top() - 390 - 15);
        EXPECT_DOUBLE_EQ(l.soundButton.right(), w - 420);
        EXPECT_DOUBLE_EQ(l.soundLabel.right(), w - 120);
    }
}

TEST(Layout, TallNarrowWindowCutsThePictureAtBothSides)
{
    const TourLayout l = computeLayout(sized(9600, 14400), false);
    EXPECT_GT(l.screen.width(), 9600);
    EXPECT_LT(l.screen.left(), 0);
    EXPECT_DOUBLE_EQ(l.screen.center().x(), 4800);
}

TEST(Layout, CaptionHeightFollowsTheHeldFontSize)
{
    const TourLayout l = computeLayout(sized(9600, 7200), false, [](double) { return 14.0; });
    EXPECT_DOUBLE_EQ(l.captionFontSize, 14.0);
    EXPECT_DOUBLE_EQ(l.caption.height(), 52 * 14.0);
}
