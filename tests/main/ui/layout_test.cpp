// The layout of every control for a window size, the window-state glyphs, the
// title drag and the help window docked over the work area.
#include "tests/main/ui/main_window_fixture.h"

#include "catalogue/ui/file_panel.h"
#include "help/ui/form_help.h"
#include "platform/forms/activation.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"

#include "tests/support/wait.h"

#include <QScreen>
#include <QTest>

namespace mainwin::test {

namespace {

QRect tw(int l, int t, int w, int h) { return QRect(l, t, w, h); }
template <class C>
QRect boxOf(const C* c)
{
    return QRect(c->left(), c->top(), c->widthTw(), c->heightTw());
}
QRect viewOf(const QWidget* w)
{
    return QRect(forms::pxToTwips(w->x()), forms::pxToTwips(w->y()), forms::pxToTwips(w->width()),
                 forms::pxToTwips(w->height()));
}

} // namespace

class Layout : public MainWindowTest {
protected:
    void resizeTo(FormMain& f, int w, int h)
    {
        f.moveTw(f.left(), f.top(), w, h);
        f.FormMain_Form_Resize();
    }
};

TEST_F(Layout, AtTheDesignSize)
{
    FormMain& f = start();
    EXPECT_EQ(f.widthTw(), 9600);
    EXPECT_EQ(f.heightTw(), 7200);
    EXPECT_EQ(boxOf(f.workArea().FrameMAIN), tw(1365, 360, 8175, 6795));
    EXPECT_EQ(boxOf(f.toolbarColumn().FrameTOOLBAR), tw(60, 345, 1260, 6840));
    EXPECT_EQ(boxOf(f.titleBar().FrameTITLEBAR), tw(60, 45, 9480, 315));
    EXPECT_EQ(f.titleBar().MINIMISE->left(), 8580);
    EXPECT_EQ(f.titleBar().MAXIMISE->left(), 8850);
    EXPECT_EQ(f.titleBar().LabelCLOSE->left(), 9180);
    EXPECT_EQ(f.toolbarColumn().LineDIVIDE1->y1(), 3960);
    EXPECT_EQ(f.toolbarColumn().LineDIVIDE2->y1(), 4455);
    EXPECT_EQ(f.toolbarColumn().LineDIVIDE3->y2(), 4950);
    EXPECT_EQ(f.toolbarColumn().LabelTOOLBARSWAP->top(), 4005);
    EXPECT_EQ(f.toolbarColumn().LabelHELP->top(), 4500);
    EXPECT_EQ(f.infoPanel().LabelPOSINFOTITLE->top(), 5310);
    EXPECT_EQ(f.infoPanel().LabelPOSINFO->top(), 5520);
    EXPECT_EQ(f.infoPanel().ImageINFO->top(), 5040);
    EXPECT_EQ(f.questionBox().FrameTOOLBARINFO->heightTw(), 4455);
    EXPECT_EQ(f.toolbarColumn().LineDIVIDE0->y2(), 6810);
    EXPECT_EQ(f.toolbarColumn().LineDIVIDE5->y2(), 7155);
    EXPECT_EQ(boxOf(f.ShapeBORDER()), tw(0, 0, 9600, 7200));
    EXPECT_EQ(boxOf(f.workArea().LIST2), tw(0, 0, 8175, 6795));
    EXPECT_EQ(viewOf(f.workArea().filePanel->GridSAVE), tw(630, 3735, 2910, 6795 - 3735));
    EXPECT_FALSE(f.workArea().TextNOTES->shown()); // both tests are strict
}

TEST_F(Layout, OneTwipMoreEachWayShowsTheNotesPad)
{
    FormMain& f = start();
    resizeTo(f, 9601, 7201);
    EXPECT_TRUE(f.workArea().TextNOTES->shown());
    EXPECT_EQ(f.workArea().TextNOTES->left(), 9600 - 1365);
}

TEST_F(Layout, AtALargerSize)
{
    FormMain& f = start();
    resizeTo(f, 12000, 9000);
    EXPECT_EQ(boxOf(f.workArea().FrameMAIN), tw(1365, 360, 10575, 8595));
    EXPECT_EQ(boxOf(f.workArea().TextNOTES), tw(8235, 0, 2340, 8595));
    EXPECT_TRUE(f.workArea().TextNOTES->shown());
    EXPECT_EQ(f.toolbarColumn().LineDIVIDE1->y1(), 5760);
    EXPECT_EQ(f.toolbarColumn().LineDIVIDE2->y1(), 6255);
    EXPECT_EQ(f.toolbarColumn().LineDIVIDE3->y1(), 6750);
    EXPECT_EQ(f.toolbarColumn().LabelTOOLBARSWAP->top(), 5805);
    EXPECT_EQ(f.toolbarColumn().LabelHELP->top(), 6300);
    EXPECT_EQ(f.toolbarColumn().FrameTOOLBAR->heightTw(), 8640);
    EXPECT_EQ(f.questionBox().FrameTOOLBARINFO->heightTw(), 6255);
    EXPECT_EQ(f.titleBar().LabelCLOSE->left(), 11580);
    EXPECT_EQ(f.titleBar().FrameTITLEBAR->widthTw(), 11880);
    EXPECT_EQ(boxOf(f.workArea().filePanel->FrameFILE), tw(0, 0, 3645, 8595));

    // Back to the design size: the notes pad stays shown, beyond the work area.
    resizeTo(f, 9600, 7200);
    EXPECT_TRUE(f.workArea().TextNOTES->shown());
    EXPECT_EQ(boxOf(f.workArea().FrameMAIN), tw(1365, 360, 8175, 6795));
}

TEST_F(Layout, AtATinySizeNegativeValuesAreNotApplied)
{
    FormMain& f = start();
    resizeTo(f, 600, 300);
    EXPECT_EQ(boxOf(f.workArea().FrameMAIN), tw(1365, 360, 8175, 6795)); // kept
    EXPECT_EQ(f.toolbarColumn().LabelHELP->top(), 4500);
    EXPECT_EQ(f.titleBar().FrameTITLEBAR->widthTw(), 480);
    EXPECT_EQ(boxOf(f.ShapeBORDER()), tw(0, 0, 600, 300));
    resizeTo(f, 0, 0);
    EXPECT_EQ(f.titleBar().FrameTITLEBAR->widthTw(), 480);
}

TEST_F(Layout, MaximiseAndRestoreByGlyphAndByDoubleClick)
{
    FormMain& f = start();
    QTest::mouseClick(f.titleBar().MAXIMISE, Qt::LeftButton);
    EXPECT_EQ(f.titleBar().MAXIMISE->caption(), QStringLiteral("2"));
    EXPECT_EQ(f.windowStateNow(), WindowState::Maximised);
    // As the system delivers a double click: press, release, double click, release.
    QTest::mouseClick(f.titleBar().LabelTITLE, Qt::LeftButton);
    QTest::mouseDClick(f.titleBar().LabelTITLE, Qt::LeftButton);
    QTest::mouseRelease(f.titleBar().LabelTITLE, Qt::LeftButton);
    EXPECT_EQ(f.titleBar().MAXIMISE->caption(), QStringLiteral("1"));
    EXPECT_EQ(f.windowStateNow(), WindowState::Normal);
    f.FormMain_LabelTITLE_DblClick();
    EXPECT_EQ(f.titleBar().MAXIMISE->caption(), QStringLiteral("2"));
    QTest::mouseClick(f.titleBar().MINIMISE, Qt::LeftButton);
    EXPECT_EQ(f.windowStateNow(), WindowState::Minimised);
    EXPECT_EQ(f.titleBar().MAXIMISE->caption(), QStringLiteral("2")); // right for the restore
}

// Maximised, the window takes the screen and every control is laid out for it.
TEST_F(Layout, MaximisedTheWindowIsLaidOutForTheScreen)
{
    FormMain& f = start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const QSize screen = f.screen()->availableGeometry().size();
    const int w = forms::pxToTwips(screen.width());
    const int h = forms::pxToTwips(screen.height());
    ASSERT_GT(w, 9600);
    ASSERT_GT(h, 7200);
    QTest::mouseClick(f.titleBar().MAXIMISE, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitFor([&] { return f.widthTw() == w && f.heightTw() == h; }))
        << f.widthTw() << "x" << f.heightTw();
    ASSERT_TRUE(testsupport::waitFor([&] { return boxOf(f.ShapeBORDER()) == tw(0, 0, w, h); }))
        << "not laid out for the maximised size";
    EXPECT_EQ(boxOf(f.workArea().FrameMAIN), tw(1365, 360, w - 1425, h - 405));
    EXPECT_TRUE(f.workArea().TextNOTES->shown());
    EXPECT_EQ(boxOf(f.workArea().TextNOTES), tw(8235, 0, w - 1425 - 8235, h - 405));
    EXPECT_EQ(f.toolbarColumn().FrameTOOLBAR->heightTw(), h - 360);
    EXPECT_EQ(f.titleBar().FrameTITLEBAR->widthTw(), w - 120);
    EXPECT_EQ(f.titleBar().LabelCLOSE->left(), w - 420);
    EXPECT_EQ(f.toolbarColumn().LabelHELP->top(), 4500 + (h - 7200));
}

TEST_F(Layout, TheFilePanelsMarkerStaysAtItsButtonThroughMaximiseAndRestore)
{
    FormMain& f = start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QTest::mouseClick(f.toolbarColumn().LabelBUTTON(2), Qt::LeftButton); // "save | open"
    ASSERT_TRUE(f.workArea().filePanel->FrameFILE->shown());
    const int atButton = f.toolbarColumn().LabelBUTTON(2)->top() - 30;
    ASSERT_EQ(f.toolbarColumn().ShapeSELECTED2->top(), atButton);

    const int helpTop = f.toolbarColumn().LabelHELP->top();
    QTest::mouseClick(f.titleBar().MAXIMISE, Qt::LeftButton);
    ASSERT_EQ(f.windowStateNow(), WindowState::Maximised);
    ASSERT_TRUE(testsupport::waitFor([&] { return f.toolbarColumn().LabelHELP->top() != helpTop; }))
        << "not laid out for the new size";
    EXPECT_TRUE(f.toolbarColumn().ShapeSELECTED2->shown());
    EXPECT_EQ(f.toolbarColumn().ShapeSELECTED2->top(), atButton);

    QTest::mouseClick(f.titleBar().MAXIMISE, Qt::LeftButton);
    ASSERT_EQ(f.windowStateNow(), WindowState::Normal);
    ASSERT_TRUE(testsupport::waitFor([&] { return f.toolbarColumn().LabelHELP->top() == helpTop; }))
        << f.toolbarColumn().LabelHELP->top();
    EXPECT_TRUE(f.toolbarColumn().ShapeSELECTED2->shown());
    EXPECT_EQ(f.toolbarColumn().ShapeSELECTED2->top(), atButton);
}

TEST_F(Layout, TheTitleDragsTheWindowOnlyInTheNormalState)
{
    FormMain& f = start();
    f.moveTw(1500, 1500, 9600, 7200);
    f.FormMain_LabelTITLE_MouseDown(1, 0, 300, 90);
    f.FormMain_LabelTITLE_MouseMove(1, 0, 450, 150);
    EXPECT_EQ(f.left(), 1650);
    EXPECT_EQ(f.top(), 1560);
    f.FormMain_LabelTITLE_MouseMove(2, 0, 900, 900); // not the left button alone
    EXPECT_EQ(f.left(), 1650);
    f.FormMain_MAXIMISE_Click();
    const int l = f.left();
    f.FormMain_LabelTITLE_MouseMove(1, 0, 900, 900);
    EXPECT_EQ(f.left(), l);
}

TEST_F(Layout, TheHelpLabelShowsOrHidesTheDockedHelpWindow)
{
    FormMain& f = start();
    f.moveTw(1500, 1500, 9600, 7200);
    f.askConfirmation(QStringLiteral("DELDEL"), QStringLiteral("delete all?"), QStringLiteral("sure?"));
    QTest::mouseClick(f.toolbarColumn().LabelHELP, Qt::LeftButton);
    help::FormHELP* h = f.FormHELP();
    EXPECT_TRUE(h->isVisible());
    EXPECT_EQ(QRect(h->left(), h->top(), h->widthTw(), h->heightTw()), tw(1500 + 1380, 1500 + 360, 8160, 6795));
    EXPECT_FALSE(f.questionBox().FrameTOOLBARINFO->shown()); // the question is dropped
    EXPECT_TRUE(f.workArea().FrameMAIN->isEnabled());
    EXPECT_EQ(f.infoPanel().LabelPOSINFO->caption(), QString());
    EXPECT_TRUE(f.toolbarColumn().ShapeSELECTED2->shown());
    EXPECT_EQ(f.toolbarColumn().ShapeSELECTED2->top(), 4470);
    EXPECT_EQ(f.toolbarColumn().LabelHELP->toolTipText(), QStringLiteral("click to hide help information"));
    EXPECT_TRUE(f.toolbarColumn().LineDIVIDE5->shown());

    // Resizing re-docks it and moves the marker with "help".
    f.moveTw(1500, 1500, 12000, 9000);
    EXPECT_EQ(h->widthTw(), 12000 - 1440);
    EXPECT_EQ(f.toolbarColumn().ShapeSELECTED2->top(), 9000 - 2700 - 30);

    QTest::mouseClick(f.toolbarColumn().LabelHELP, Qt::LeftButton);
    EXPECT_FALSE(h->isVisible());
    EXPECT_FALSE(f.toolbarColumn().ShapeSELECTED2->shown());
    EXPECT_EQ(f.toolbarColumn().LabelHELP->toolTipText(), QStringLiteral("click to view help information"));
}

TEST_F(Layout, TheHoverHighlightOfTheToolbarColumn)
{
    FormMain& f = start();
    f.FormMain_LabelBUTTON_MouseMove(3, 0, 0, 100, 329);
    EXPECT_TRUE(f.toolbarColumn().ShapeSELECTION->shown());
    EXPECT_EQ(f.toolbarColumn().ShapeSELECTION->top(), 1035 - 30);
    f.FormMain_LabelBUTTON_MouseMove(3, 0, 0, 100, 330); // bottom band
    EXPECT_FALSE(f.toolbarColumn().ShapeSELECTION->shown());
    f.FormMain_LabelHELP_MouseMove(0, 0, 100, 299);
    EXPECT_EQ(f.toolbarColumn().ShapeSELECTION->top(), 4470);
    f.FormMain_FrameTOOLBAR_MouseMove(0, 0, 100, 100);
    EXPECT_FALSE(f.toolbarColumn().ShapeSELECTION->shown());
    f.FormMain_LabelHELP_MouseDown(1, 0, 10, 10);
    EXPECT_EQ(f.toolbarColumn().ShapeSELECTION->backColor(), 0x808080u);
    f.FormMain_LabelHELP_MouseUp(1, 0, 10, 10);
    EXPECT_EQ(f.toolbarColumn().ShapeSELECTION->backColor(), 0x404040u);
}

} // namespace mainwin::test
