// The cite toolbar over the main window: "cite" hands over to it, a citation
// reaches the clipboard as plain text, its help button docks the help window
// and its buttons bring the main window back.
#include "tests/main/ui/main_window_fixture.h"

#include "catalogue/ui/file_panel.h"
#include "citebar/delivery.h"
#include "citebar/ui/form_toolbar.h"
#include "help/ui/form_help.h"
#include "platform/forms/activation.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/label.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"
#include "platform/grid/flexgrid_model.h"

#include <QMouseEvent>
#include <QTest>

namespace mainwin::test {

class CiteWindow : public MainWindowTest {
protected:
    // The catalogue of one book, then "cite" from the main window's toolbar.
    citebar::FormTOOLBAR& cite()
    {
        FormMain& f = start();
        f.setCatalogueRecords({book(QStringLiteral("Smith"), QStringLiteral("first book"), QStringLiteral("2004"))});
        f.updateCatalogueStatus();
        EXPECT_EQ(f.toolbarColumn().LabelBUTTON(5)->caption().trimmed(), QStringLiteral("cite"));
        f.FormMain_LabelBUTTON_MouseUp(5, 1, 0, 100, 100);
        citebar::FormTOOLBAR& bar = *f.FormTOOLBAR();
        forms::ActivationTracker::instance().activate(&bar);
        QApplication::processEvents();
        return bar;
    }
    void press(citebar::FormTOOLBAR& bar, int button)
    {
        QTest::mouseClick(bar.LabelBUTTON(button), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    }
    void clickCell(citebar::FormTOOLBAR& bar, int row, int col)
    {
        QWidget* vp = bar.Grid->viewport();
        const QPoint p = bar.Grid->cellRect(row, col).center() - vp->pos();
        const QPointF g(vp->mapToGlobal(p));
        QMouseEvent move(QEvent::MouseMove, QPointF(p), g, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &move);
        QMouseEvent down(QEvent::MouseButtonPress, QPointF(p), g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(p), g, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &up);
    }
};

TEST_F(CiteWindow, ACitationGoesToTheClipboardAsPlainText)
{
    citebar::FormTOOLBAR& bar = cite();
    EXPECT_TRUE(bar.isVisible());
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(bar.copyToMemory(), citebar::kCopyMode); // keys cannot be sent here
    ASSERT_EQ(bar.listModel().rows(), 2);
    EXPECT_EQ(bar.listModel().textMatrix(1, catalogue::shortTitle), QStringLiteral("first book"));

    clipboard->rich = "{\\rtf1 stale}";
    press(bar, 4); // the list
    clickCell(bar, 1, 2);
    press(bar, 1); // cite
    EXPECT_EQ(clipboard->plain, QStringLiteral("(Smith, 2004)"));
    EXPECT_TRUE(clipboard->rich.isEmpty());
    EXPECT_EQ(form->shared().gridModel->textMatrix(1, catalogue::checkMark), catalogue::kTick); // only read
}

TEST_F(CiteWindow, HelpDocksTheHelpWindowAndTheButtonsBringTheMainWindowBack)
{
    citebar::FormTOOLBAR& bar = cite();
    FormMain& f = *form;
    const QString helpTip = f.toolbarColumn().LabelHELP->toolTipText();
    press(bar, 6); // help
    EXPECT_TRUE(f.isVisible());
    ASSERT_TRUE(f.FormHELP()->isVisible());
    EXPECT_EQ(f.FormHELP()->helpTopic, QStringLiteral("cite toolbar"));
    EXPECT_TRUE(f.toolbarColumn().ShapeSELECTED2->shown());
    EXPECT_EQ(f.toolbarColumn().ShapeSELECTED2->top(), f.toolbarColumn().LabelHELP->top() - 30);
    EXPECT_TRUE(f.workArea().filePanel->FrameFILE->isHidden());
    EXPECT_EQ(f.toolbarColumn().LabelHELP->toolTipText(), helpTip); // unlike the help label's own click

    f.hide();
    press(bar, 5); // back to the main window
    EXPECT_TRUE(f.isVisible());
    f.hide();
    QTest::mouseClick(bar.LabelCLOSE, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(bar.isVisible());
    EXPECT_EQ(endCalls, 0);
}

} // namespace mainwin::test
