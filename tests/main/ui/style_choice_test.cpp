// The style picker inside the window: a mouse choice applies the style to the
// option set the formatter reads and survives a restart through sett.dll.
#include "tests/main/ui/main_window_fixture.h"

#include "formatter/ui/style_picker.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/textbox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace mainwin::test {

TEST_F(MainWindowTest, MouseStyleChoiceIsAppliedAndRemembered)
{
    {
        FormMain& f = start();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        EXPECT_EQ(f.TextFORMAT->text(), "apa");
        formatter::StylePicker& p = *f.stylePicker;
        p.openDropDown();
        forms::FlexGridView* g = p.GridFORMAT;
        const QPoint at = g->cellRect(4, 1).center() - g->viewport()->pos();
        for (QEvent::Type t : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButton b = t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent ev(t, QPointF(at), QPointF(g->viewport()->mapToGlobal(at)), b,
                           t == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton,
                           Qt::NoModifier);
            QApplication::sendEvent(g->viewport(), &ev);
        }
        EXPECT_EQ(f.TextFORMAT->text(), "standard");
        EXPECT_EQ(f.styleOptions.OPTand, "and");
        EXPECT_FALSE(p.dropDownOpen());
        form.reset();
    }
    FormMain& again = start();
    EXPECT_EQ(again.TextFORMAT->text(), "standard");
    EXPECT_EQ(again.stylePicker->currentRow(), 4);
    EXPECT_EQ(again.styleOptions.OPTand, "and");
}

} // namespace mainwin::test
