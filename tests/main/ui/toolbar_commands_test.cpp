// The toolbar column: commands chosen by the exact caption, the view switch and
// the catalogue list's own scroll bar.
#include "tests/main/ui/main_window_fixture.h"

#include "catalogue/ui/file_panel.h"
#include "citebar/ui/form_toolbar.h"
#include "help/ui/form_help.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"
#include "platform/grid/flexgrid_model.h"

#include <QTest>

namespace mainwin::test {

class Toolbar : public MainWindowTest {
protected:
    void release(FormMain& f, int index) { f.FormMain_LabelBUTTON_MouseUp(index, 1, 0, 100, 100); }
};

TEST_F(Toolbar, SaveOpenShowsAndHidesTheFilePanel)
{
    FormMain& f = start();
    f.shared().exitAfterSave = true;
    release(f, 2);
    EXPECT_FALSE(f.shared().exitAfterSave); // every command clears it
    EXPECT_TRUE(f.workArea().filePanel->FrameFILE->shown());
    EXPECT_EQ(f.toolbarColumn().ShapeSELECTED2->top(), 540 - 30);
    EXPECT_FALSE(f.toolbarColumn().LineDIVIDE5->shown());
    release(f, 2);
    EXPECT_FALSE(f.workArea().filePanel->FrameFILE->shown());
    EXPECT_TRUE(f.toolbarColumn().LineDIVIDE5->shown());

    release(f, 2);
    ASSERT_TRUE(f.workArea().filePanel->FrameFILE->shown());
    release(f, 8); // any other command closes the panel and its marker
    EXPECT_FALSE(f.workArea().filePanel->FrameFILE->shown());
    EXPECT_FALSE(f.toolbarColumn().ShapeSELECTED2->shown());
    EXPECT_TRUE(f.toolbarColumn().LineDIVIDE5->shown());
}

TEST_F(Toolbar, CommandsGoByTheExactCaption)
{
    FormMain& f = start();
    f.toolbarColumn().LabelBUTTON(2)->setCaption(QStringLiteral("save | open ")); // a trailing blank is another command
    f.core().toolbar().button(2).caption = QStringLiteral("save | open ");
    release(f, 2);
    EXPECT_FALSE(f.workArea().filePanel->FrameFILE->shown());
}

TEST_F(Toolbar, CiteShowsTheCiteToolbarAndHidesTheMainWindow)
{
    FormMain& f = start();
    f.setCatalogueRecords({catalogue::CatalogueRecord{}});
    f.updateCatalogueStatus();
    ASSERT_TRUE(f.toolbarColumn().LabelBUTTON(5)->isEnabled());
    release(f, 5);
    EXPECT_TRUE(f.FormTOOLBAR()->isVisible());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(endCalls, 0);
}

TEST_F(Toolbar, TheViewSwitchTogglesTheReferenceList)
{
    FormMain& f = start();
    f.FormMain_LabelTOOLBARSWAP_MouseUp(1, 0, 10, 10);
    EXPECT_EQ(f.toolbarView(), QStringLiteral("swap view\r\nreference"));
    EXPECT_TRUE(f.workArea().LIST2->shown());
    EXPECT_EQ(f.toolbarColumn().LabelBUTTON(1)->caption(), QStringLiteral("select all"));
    EXPECT_EQ(f.toolbarColumn().LabelBUTTON(2)->caption(), QStringLiteral("copy "));
    EXPECT_EQ(f.toolbarColumn().LabelBUTTON(5)->caption(), QStringLiteral("size |"));
    f.FormMain_LabelTOOLBARSWAP_MouseUp(1, 0, 10, 10);
    EXPECT_EQ(f.toolbarView(), QStringLiteral("swap view\r\nmedia"));
    EXPECT_FALSE(f.workArea().LIST2->shown());
}

TEST_F(Toolbar, CommandsAndTheSwitchCloseTheHelpWindowWithItsMarker)
{
    FormMain& f = start();
    f.FormMain_LabelHELP_Click();
    ASSERT_TRUE(f.FormHELP()->isVisible());
    f.FormMain_LabelTOOLBARSWAP_MouseUp(1, 0, 10, 10);
    EXPECT_FALSE(f.FormHELP()->isVisible());
    EXPECT_FALSE(f.toolbarColumn().ShapeSELECTED2->shown());
    EXPECT_EQ(f.toolbarColumn().LabelHELP->toolTipText(), QStringLiteral("click to view help information"));

    f.FormMain_LabelHELP_Click();
    release(f, 1);
    EXPECT_FALSE(f.FormHELP()->isVisible());
    EXPECT_FALSE(f.toolbarColumn().ShapeSELECTED2->shown());
}

// The focus arrives with the help window's activation, after the click; the box
// shows its focus colour all the same.
TEST_F(Toolbar, TheHelpWindowOpensWithTheSearchBoxInItsFocusColour)
{
    FormMain& f = start();
    f.FormMain_LabelHELP_Click();
    ASSERT_TRUE(f.FormHELP()->isVisible());
    EXPECT_EQ(f.FormHELP()->TextTOPICINPUT->foreColor(), 0xFF6600u);
    QApplication::processEvents();
    EXPECT_EQ(f.FormHELP()->TextTOPICINPUT->foreColor(), 0xFF6600u);
}

TEST_F(Toolbar, ALongCatalogueGetsTheScrollBar)
{
    FormMain& f = start();
    f.setCatalogueRecords(catalogue::Catalogue(40));
    f.updateCatalogueStatus();
    f.FormMain_Form_Resize();
    EXPECT_TRUE(f.workArea().FrameSCROLL2->shown());
    EXPECT_EQ(f.workArea().Grid->width(), forms::twipsToPx(7545));
    f.setCatalogueRecords({});
    f.updateGridScroll();
    EXPECT_FALSE(f.workArea().FrameSCROLL2->shown());
    EXPECT_EQ(f.workArea().Grid->width(), forms::twipsToPx(7260));
}

} // namespace mainwin::test
