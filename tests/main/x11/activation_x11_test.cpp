// Activation of the main window under a real window manager: moving between
// our own windows raises the handlers, as the user's clicks would.
#include "tests/main/ui/main_window_fixture.h"

#include "citebar/ui/form_toolbar.h"
#include "platform/forms/activation.h"
#include "platform/forms/label.h"

#include <QTest>
#include <QWindow>
#include "tests/support/x11_desktop.h" // Xlib after Qt: its macros clash with Qt names

namespace mainwin::test {

namespace {

using x11test::showAndWait;

// Activates w as a pager would, until our own windows see it active.
bool activateAndWait(forms::Form& w)
{
    static x11test::Desktop x;
    if (!x.dpy || !w.windowHandle())
        return false;
    return x.activate(w.windowHandle()->winId(),
                      [&] { return forms::ActivationTracker::instance().current() == &w; });
}

} // namespace

TEST_F(MainWindowTest, MovingBetweenOwnWindowsRaisesTheHandlers)
{
    FormMain& f = start();
    ASSERT_TRUE(showAndWait(f));
    ASSERT_TRUE(activateAndWait(f));
    EXPECT_TRUE(f.startupDone());
    EXPECT_EQ(f.titleBar().LabelTITLE->foreColor(), 0xFFFFFFu);

    citebar::FormTOOLBAR* bar = f.FormTOOLBAR();
    bar->show();
    ASSERT_TRUE(showAndWait(*bar));
    ASSERT_TRUE(activateAndWait(*bar));
    EXPECT_EQ(f.titleBar().LabelTITLE->foreColor(), 0x808080u);
    EXPECT_TRUE(bar->LabelBUTTON(5)->isEnabled());

    bar->moveTw(bar->left(), bar->top(), 9030, 3360);
    ASSERT_TRUE(activateAndWait(f));
    EXPECT_EQ(f.titleBar().LabelTITLE->foreColor(), 0xFFFFFFu);
    EXPECT_EQ(bar->widthTw(), citebar::kCollapsedWidth);
}

} // namespace mainwin::test
