// Activation of the main window under a real window manager: moving between
// our own windows raises the handlers, as the user's clicks would.
#include "tests/main/ui/main_window_fixture.h"

#include "citebar/ui/form_toolbar.h"
#include "platform/forms/activation.h"
#include "platform/forms/label.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QWindow>
#include "tests/support/x11_desktop.h" // Xlib after Qt: its macros clash with Qt names

namespace mainwin::test {

namespace {

// Asks the window manager to activate w as a pager would; it honours that.
void askToActivate(QWidget& w)
{
    static Display* dpy = XOpenDisplay(nullptr);
    if (!dpy || !w.windowHandle())
        return;
    x11test::requestActivation(dpy, w.windowHandle()->winId());
}

// Now and then the window manager leaves a fresh window unmapped: map it again.
bool exposed(QWidget& w)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (QTest::qWaitForWindowExposed(&w, 2000))
            return true;
        w.hide();
        QTest::qWait(50);
        w.show();
    }
    return false;
}

bool activateAndWait(forms::Form& w)
{
    QDeadlineTimer deadline(5000);
    int polls = 0;
    while (forms::ActivationTracker::instance().current() != &w) {
        if (deadline.hasExpired())
            return false;
        if (polls++ % 10 == 0)
            askToActivate(w);
        QTest::qWait(20);
    }
    return true;
}

} // namespace

TEST_F(MainWindowTest, MovingBetweenOwnWindowsRaisesTheHandlers)
{
    FormMain& f = start();
    ASSERT_TRUE(exposed(f));
    ASSERT_TRUE(activateAndWait(f));
    EXPECT_TRUE(f.startupDone());
    EXPECT_EQ(f.titleBar().LabelTITLE->foreColor(), 0xFFFFFFu);

    citebar::FormTOOLBAR* bar = f.FormTOOLBAR();
    bar->show();
    ASSERT_TRUE(exposed(*bar));
    ASSERT_TRUE(activateAndWait(*bar));
    EXPECT_EQ(f.titleBar().LabelTITLE->foreColor(), 0x808080u);
    EXPECT_TRUE(bar->LabelBUTTON(5)->isEnabled());

    bar->moveTw(bar->left(), bar->top(), 9030, 3360);
    ASSERT_TRUE(activateAndWait(f));
    EXPECT_EQ(f.titleBar().LabelTITLE->foreColor(), 0xFFFFFFu);
    EXPECT_EQ(bar->widthTw(), citebar::kCollapsedWidth);
}

} // namespace mainwin::test
