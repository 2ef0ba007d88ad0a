// The cite toolbar and the help window closed from outside the program, under a
// real window manager: each way only hides the window, as the program's own close
// glyphs do, and the program goes on with a window the user can see.
#include "tests/main/ui/main_window_fixture.h"

#include "citebar/ui/form_toolbar.h"
#include "help/ui/form_help.h"
#include "platform/forms/activation.h"
#include "platform/forms/label.h"
#include "platform/forms/shape.h"
#include "platform/storage/data_files.h"
#include "tests/support/x11_wait.h"

#include <QTest>
#include <QWindow>

#include <functional>
#include <iterator>
#include <vector>

#include "tests/support/x11_desktop.h" // Xlib after Qt: its macros clash with Qt names

namespace mainwin::test {

namespace {

using x11test::showAndWait;
using x11test::waitFor;

void sendToWindow(Display* dpy, Window w, const char* type, long data0)
{
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = XInternAtom(dpy, type, False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = data0;
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, w, False, NoEventMask, &ev);
    XSync(dpy, False);
}

// The ways a window is closed from outside: the close request itself, the window
// manager asked for it (wmctrl -c), Alt+F4, and the window destroyed outright
// (xdotool windowclose).
struct Way {
    const char* name;
    std::function<void(x11test::Desktop&, Window)> close;
};
const Way kWays[] = {
    {"WM_DELETE_WINDOW",
     [](x11test::Desktop& x, Window w) { sendToWindow(x.dpy, w, "WM_PROTOCOLS", long(XInternAtom(x.dpy, "WM_DELETE_WINDOW", False))); }},
    {"_NET_CLOSE_WINDOW",
     [](x11test::Desktop& x, Window w) {
         XEvent ev{};
         ev.xclient.type = ClientMessage;
         ev.xclient.window = w;
         ev.xclient.message_type = XInternAtom(x.dpy, "_NET_CLOSE_WINDOW", False);
         ev.xclient.format = 32;
         ev.xclient.data.l[1] = 2;
         XSendEvent(x.dpy, DefaultRootWindow(x.dpy), False, SubstructureRedirectMask | SubstructureNotifyMask, &ev);
         XSync(x.dpy, False);
     }},
    {"Alt+F4",
     [](x11test::Desktop& x, Window w) {
         ASSERT_TRUE(x.activate(w));
         x.key(XK_Alt_L, true);
         x.tap(XK_F4);
         x.key(XK_Alt_L, false);
     }},
    {"destroyed", [](x11test::Desktop& x, Window w) {
         XDestroyWindow(x.dpy, w);
         XSync(x.dpy, False);
     }},
};
// Not a close, but a toolbar with no button to bring it back would be lost.
const Way kMinimised{"minimised", [](x11test::Desktop& x, Window w) {
                         XIconifyWindow(x.dpy, w, DefaultScreen(x.dpy));
                         XSync(x.dpy, False);
                     }};

bool viewable(Display* dpy, const QWidget& w)
{
    XWindowAttributes a{};
    return w.windowHandle() && XGetWindowAttributes(dpy, w.windowHandle()->winId(), &a) && a.map_state == IsViewable;
}

} // namespace

TEST_F(MainWindowTest, EveryWayOfClosingTheToolbarFromOutsideShowsTheMainWindowAgain)
{
    x11test::Desktop x;
    ASSERT_TRUE(x.dpy);
    FormMain& f = start();
    ASSERT_TRUE(showAndWait(f));
    citebar::FormTOOLBAR& bar = *f.FormTOOLBAR();
    ASSERT_EQ(bar.copyToMemory(), QStringLiteral("a")); // keys cannot be sent here
    std::vector<Way> ways(std::begin(kWays), std::end(kWays));
    ways.push_back(kMinimised);
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        f.commandCite();
        ASSERT_TRUE(waitFor([&] { return viewable(x.dpy, bar) && !viewable(x.dpy, f); }));
        ASSERT_NO_FATAL_FAILURE(way.close(x, bar.windowHandle()->winId()));
        EXPECT_TRUE(waitFor([&] { return viewable(x.dpy, f) && !bar.isVisible() && !viewable(x.dpy, bar); }))
            << "main window " << f.isVisible() << ", toolbar " << bar.isVisible();
        EXPECT_EQ(endCalls, 0);
        // Hidden as its close glyph hides it: it comes back as it was.
        EXPECT_TRUE(bar.isLoaded());
        EXPECT_EQ(bar.copyToMemory(), QStringLiteral("a"));
    }
    f.commandCite();
    EXPECT_TRUE(waitFor([&] { return viewable(x.dpy, bar); }));
}

TEST_F(MainWindowTest, ClosingTheHelpWindowFromOutsideOnlyHidesIt)
{
    x11test::Desktop x;
    ASSERT_TRUE(x.dpy);
    FormMain& f = start();
    ASSERT_TRUE(showAndWait(f));
    help::FormHELP& h = *f.FormHELP();
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        QTest::mouseClick(f.toolbarColumn().LabelHELP, Qt::LeftButton, {}, QPoint(4, 4));
        ASSERT_TRUE(waitFor([&] { return viewable(x.dpy, h); }));
        ASSERT_NO_FATAL_FAILURE(way.close(x, h.windowHandle()->winId()));
        EXPECT_TRUE(waitFor([&] { return !h.isVisible() && !viewable(x.dpy, h); }));
        EXPECT_TRUE(viewable(x.dpy, f));
        EXPECT_EQ(endCalls, 0);
        // As Esc hides it: kept as it was, and the main window no longer marks it open.
        EXPECT_TRUE(h.isLoaded());
        EXPECT_FALSE(f.toolbarColumn().ShapeSELECTED2->shown());
        EXPECT_EQ(f.toolbarColumn().LabelHELP->toolTipText(), QStringLiteral("click to view help information"));
    }
    QTest::mouseClick(f.toolbarColumn().LabelHELP, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_TRUE(waitFor([&] { return viewable(x.dpy, h); }));
}

// The main window destroyed outright is closed as by the window manager: with
// unsaved changes it asks, back on screen in a new window; without, it ends.
TEST_F(MainWindowTest, TheMainWindowDestroyedFromOutsideRunsItsGuard)
{
    x11test::Desktop x;
    ASSERT_TRUE(x.dpy);
    for (const bool changed : {true, false}) {
        SCOPED_TRACE(changed ? "unsaved changes" : "nothing unsaved");
        FormMain& f = start();
        ASSERT_TRUE(showAndWait(f));
        f.shared().catalogueChanged = changed;
        f.workArea().TextNOTES->setText(QStringLiteral("a note"));
        const Window before = f.windowHandle()->winId();
        XDestroyWindow(x.dpy, before);
        XSync(x.dpy, False);
        if (changed) {
            EXPECT_TRUE(waitFor([&] { return f.windowHandle() && f.windowHandle()->winId() != before && viewable(x.dpy, f); }));
            EXPECT_EQ(f.pendingAction(), QStringLiteral("EXIT"));
            EXPECT_EQ(endCalls, 0);
        } else {
            EXPECT_TRUE(waitFor([&] { return endCalls == 1; }));
            EXPECT_TRUE(QFile::exists(dir.file(storage::kNotesFileName)));
        }
        endCalls = 0;
    }
}

} // namespace mainwin::test
