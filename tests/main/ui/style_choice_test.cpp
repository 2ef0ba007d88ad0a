// The style picker inside the window: a mouse choice applies the style to the
// option set the formatter reads and survives a restart through sett.dll; the
// open list shows every cell whole beside its scroll frame.
#include "tests/main/ui/main_window_fixture.h"

#include "formatter/ui/style_picker.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/frame.h"
#include "platform/forms/glyphs.h"
#include "platform/forms/textbox.h"
#include "platform/grid/flexgrid_model.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QTest>

namespace mainwin::test {

TEST_F(MainWindowTest, MouseStyleChoiceIsAppliedAndRemembered)
{
    {
        FormMain& f = start();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        EXPECT_EQ(f.workArea().TextFORMAT->text(), "apa");
        formatter::StylePicker& p = *f.workArea().stylePicker;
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
        EXPECT_EQ(f.workArea().TextFORMAT->text(), "standard");
        EXPECT_EQ(f.shared().styleOptions.OPTand, "and");
        EXPECT_FALSE(p.dropDownOpen());
        form.reset();
    }
    FormMain& again = start();
    EXPECT_EQ(again.workArea().TextFORMAT->text(), "standard");
    EXPECT_EQ(again.workArea().stylePicker->currentRow(), 4);
    EXPECT_EQ(again.shared().styleOptions.OPTand, "and");
}

TEST_F(MainWindowTest, TheOpenStyleListShowsEveryCellWholeBesideItsScrollFrame)
{
    forms::loadGlyphFonts(); // the list's Tahoma, as the program loads it
    FormMain& f = start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    formatter::StylePicker& p = *f.workArea().stylePicker;
    QTest::mouseClick(f.workArea().TextFORMAT->viewport(), Qt::LeftButton);
    ASSERT_TRUE(p.dropDownOpen());

    forms::FlexGridView* g = p.GridFORMAT;
    const grid::FlexGridModel& m = g->model();
    const int visible = qMin(g->width(), p.FrameSCROLL4->x() - g->x()); // nothing under the frame counts
    ASSERT_GT(visible, 0);
    // The sample's lines end in sight, and the frame itself lies inside the work area.
    EXPECT_LT(p.RTFSAMPLE->geometry().right(), p.FrameSCROLL4->x());
    EXPECT_LE(p.FrameSCROLL4->geometry().right(), p.FrameSCROLL4->parentWidget()->width() - 1);
    ASSERT_EQ(m.rows(), 5);
    for (int r = 0; r < m.rows(); ++r) {
        for (int c = 0; c < m.cols(); ++c) {
            SCOPED_TRACE(m.textMatrix(r, c).toStdString());
            const QRect cell = g->cellRect(r, c);
            EXPECT_LE(cell.right(), visible - 1);
            QFont font(m.cellFontName(r, c));
            font.setPointSizeF(m.cellFontSize(r, c));
            font.setItalic(m.cellFontItalic(r, c));
            EXPECT_LE(QFontMetrics(font).horizontalAdvance(m.textMatrix(r, c)) + 4, cell.width()); // 2 px padding
        }
    }
}

} // namespace mainwin::test
