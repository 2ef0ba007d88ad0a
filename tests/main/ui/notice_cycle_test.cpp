// The notice cycle through the real labels and timers, on a hand-driven clock.
#include "tests/main/ui/main_window_fixture.h"

#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/shape.h"

namespace mainwin::test {

TEST_F(MainWindowTest, TheGreetingStaysEightSecondsThenFadesWithItsAnimation)
{
    FormMain& f = start();
    EXPECT_EQ(f.infoPanel().ImageINFO->pictureName(), QStringLiteral("HELLO1"));
    clock.advance(8000); // exactly eight seconds: not more than eight
    EXPECT_EQ(f.infoPanel().LabelPOSINFO->foreColor(), 0x808080u);
    EXPECT_EQ(f.infoPanel().LabelPOSINFOTITLE->caption(), QStringLiteral("hello"));

    clock.advance(1000); // the tick after eight seconds starts the fade
    const quint32 steps[] = {0x707070, 0x606060, 0x505050, 0x404040, 0x303030, 0x202020, 0x101010};
    for (int i = 0; i < 7; ++i) {
        clock.advance(80);
        EXPECT_EQ(f.infoPanel().LabelPOSINFO->foreColor(), steps[i]) << i;
        EXPECT_EQ(f.infoPanel().LabelPOSINFOTITLE->foreColor(), steps[i]) << i;
        EXPECT_EQ(f.infoPanel().ImageINFO->pictureName(), QStringLiteral("HELLO%1").arg(i + 2)) << i;
    }
    clock.advance(80); // black: cleared
    EXPECT_EQ(f.infoPanel().LabelPOSINFO->caption(), QString());
    EXPECT_EQ(f.infoPanel().LabelPOSINFOTITLE->caption(), QString());
    EXPECT_EQ(f.infoPanel().LabelPOSINFO->foreColor(), 0x808080u);
    EXPECT_FALSE(f.infoPanel().ImageINFO->hasPicture());
}

TEST_F(MainWindowTest, AnotherNoticeEndsTheGreetingAnimation)
{
    FormMain& f = start();
    clock.advance(500);
    f.showNotice(icon::info, QStringLiteral("save done"), QStringLiteral("saved."));
    EXPECT_EQ(f.infoPanel().ImageINFO->pictureName(), QStringLiteral("INFO"));
    EXPECT_EQ(f.helloFrame(), 9.0);
    clock.advance(8500 + 80); // the running count keeps its phase: the fade starts at 9.0 s
    EXPECT_EQ(f.infoPanel().ImageINFO->pictureName(), QStringLiteral("INFO")); // no frames during this fade
    EXPECT_EQ(f.infoPanel().LabelPOSINFO->foreColor(), 0x707070u);
}

TEST_F(MainWindowTest, AQuestionLeftUnansweredClosesWhenItsNoticeFades)
{
    FormMain& f = start();
    clock.advance(300);
    f.askConfirmation(QStringLiteral("PRINT"), QStringLiteral("print?"), QStringLiteral("print it?"));
    EXPECT_TRUE(f.questionBox().FrameTOOLBARINFO->shown());
    EXPECT_FALSE(f.workArea().FrameMAIN->isEnabled());
    clock.advance(8600);
    EXPECT_TRUE(f.questionBox().FrameTOOLBARINFO->shown());
    clock.advance(1100);
    EXPECT_FALSE(f.questionBox().FrameTOOLBARINFO->shown());
    EXPECT_TRUE(f.workArea().FrameMAIN->isEnabled());
    EXPECT_EQ(printer->printed.size(), 0);
    EXPECT_EQ(f.pendingAction(), QStringLiteral("PRINT"));
}

TEST_F(MainWindowTest, AQuestionAskedDuringAFadeGetsItsOwnFullTime)
{
    FormMain& f = start();
    clock.advance(9000 + 240); // the greeting is three steps into its fade
    ASSERT_EQ(f.infoPanel().LabelPOSINFO->foreColor(), 0x505050u);
    f.askConfirmation(QStringLiteral("DELDEL"), QStringLiteral("delete all?"), QStringLiteral("sure?"));
    EXPECT_EQ(f.infoPanel().LabelPOSINFO->foreColor(), 0x808080u);
    clock.advance(8600);
    EXPECT_TRUE(f.questionBox().FrameTOOLBARINFO->shown());
    EXPECT_EQ(f.infoPanel().LabelPOSINFOTITLE->caption(), QStringLiteral("delete all?"));
    clock.advance(1100);
    EXPECT_FALSE(f.questionBox().FrameTOOLBARINFO->shown());
}

TEST_F(MainWindowTest, AFullProgressBarIsHiddenByTheNextNotice)
{
    FormMain& f = start();
    f.core().notices().startProgress();
    EXPECT_TRUE(f.infoPanel().ShapePROGRESS->shown());
    f.core().notices().setProgressRow(1, 2);
    EXPECT_EQ(f.infoPanel().ShapePROGRESSBAR->widthTw(), 578);
    f.core().notices().fillProgress();
    EXPECT_TRUE(f.infoPanel().ShapePROGRESSBAR->shown());
    f.showNotice(icon::info, QStringLiteral("complete"), QStringLiteral("done."));
    EXPECT_FALSE(f.infoPanel().ShapePROGRESS->shown());
    EXPECT_FALSE(f.infoPanel().ShapePROGRESSBAR->shown());
}

TEST_F(MainWindowTest, TextWrittenStraightIntoTheLabelStartsACycle)
{
    FormMain& f = start();
    clock.advance(9000 + 160); // fading
    f.infoPanel().LabelPOSINFOTITLE->setCaption(QStringLiteral("information"));
    f.infoPanel().LabelPOSINFO->setCaption(QStringLiteral("found 3 topics."));
    EXPECT_EQ(f.infoPanel().LabelPOSINFO->foreColor(), 0x808080u);
    clock.advance(8000);
    EXPECT_EQ(f.infoPanel().LabelPOSINFO->caption(), QStringLiteral("found 3 topics."));
}

} // namespace mainwin::test
