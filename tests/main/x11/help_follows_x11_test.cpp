// The help window lies over the main window's work area through maximise and
// restore, under a real window manager that places the main window itself.
#include "tests/main/ui/main_window_fixture.h"

#include "help/ui/form_help.h"
#include "main/window_layout.h"
#include "platform/forms/label.h"
#include "tests/support/x11_wait.h"

#include <QTest>

namespace mainwin::test {

namespace {

void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, 4)); }

// Where the help window is and where the docking rule puts it, in pixels.
QRect helpNow(const FormMain& f) { return f.FormHELP()->geometry(); }
QRect helpDocked(const FormMain& f)
{
    const QRect main = f.geometry();
    const auto r = dockHelpWindow(QRect(forms::pxToTwips(main.x()), forms::pxToTwips(main.y()),
                                        forms::pxToTwips(main.width()), forms::pxToTwips(main.height())));
    return r ? forms::twipsRect(r->x(), r->y(), r->width(), r->height()) : QRect();
}

} // namespace

TEST_F(MainWindowTest, HelpFollowsTheMainWindowThroughMaximiseAndRestore)
{
    FormMain& f = start();
    f.move(200, 150);
    ASSERT_TRUE(x11test::showAndWait(f));
    ASSERT_TRUE(x11test::waitFor([&] { return f.geometry().topLeft() == QPoint(200, 150); }));
    const QRect normal = f.geometry();

    click(f.toolbarColumn().LabelHELP);
    ASSERT_TRUE(x11test::waitFor([&] { return f.FormHELP()->isVisible(); }));
    ASSERT_TRUE(x11test::waitFor([&] { return helpNow(f) == helpDocked(f); }))
        << "opened at " << helpNow(f).x() << "," << helpNow(f).y();

    click(f.titleBar().MAXIMISE);
    ASSERT_TRUE(x11test::waitFor([&] { return f.isMaximized() && f.geometry() != normal; }));
    EXPECT_TRUE(x11test::waitFor([&] { return helpNow(f) == helpDocked(f); }))
        << "maximised: help at " << helpNow(f).x() << "," << helpNow(f).y() << ", the rule gives "
        << helpDocked(f).x() << "," << helpDocked(f).y();

    click(f.titleBar().MAXIMISE); // now the restore glyph
    ASSERT_TRUE(x11test::waitFor([&] { return !f.isMaximized() && f.geometry() == normal; }))
        << "restored to " << f.geometry().x() << "," << f.geometry().y();
    EXPECT_TRUE(x11test::waitFor([&] { return helpNow(f) == helpDocked(f); }))
        << "restored: help at " << helpNow(f).x() << "," << helpNow(f).y() << ", the rule gives "
        << helpDocked(f).x() << "," << helpDocked(f).y();
}

} // namespace mainwin::test
