// The clipboard on a real X server: a put says it took only when the server made
// this program the owner.
#include "platform/desktop/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>

#include "tests/support/x11_desktop.h" // Xlib after Qt: its macros clash with Qt names

namespace {

using x11test::showAndWait;

// Another client takes the clipboard now, as a window manager bridging another
// program's copy does.
Window takeClipboard(x11test::Desktop& other)
{
    const Window w = XCreateSimpleWindow(other.dpy, DefaultRootWindow(other.dpy), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(other.dpy, XInternAtom(other.dpy, "CLIPBOARD", False), w, CurrentTime);
    XSync(other.dpy, False);
    return w;
}

} // namespace

TEST(ClipboardX11, APutRefusedByTheServerIsNotReportedAsTaken)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QWidget window; // Qt stamps its requests with the time of the last event it read
    window.setGeometry(40, 40, 100, 60);
    ASSERT_TRUE(showAndWait(window));
    ASSERT_TRUE(desktop::Clipboard::put(QStringLiteral("(Smith, 2004)")));
    EXPECT_EQ(desktop::Clipboard::text(), QStringLiteral("(Smith, 2004)"));

    // Taken by another client later than any event this program has read: a put
    // stamped with that older time is refused by the server, though Qt keeps its data.
    x11test::Desktop other;
    ASSERT_TRUE(other.dpy);
    QThread::msleep(20);
    const Window theirs = takeClipboard(other);
    EXPECT_FALSE(desktop::Clipboard::put(QStringLiteral("(Jones, 2010)")));
    EXPECT_EQ(XGetSelectionOwner(other.dpy, XInternAtom(other.dpy, "CLIPBOARD", False)), theirs);

    ASSERT_TRUE(x11test::waitFor([] { return !QGuiApplication::clipboard()->ownsClipboard(); }));
    EXPECT_TRUE(desktop::Clipboard::put(QStringLiteral("(Jones, 2010)")));
    XDestroyWindow(other.dpy, theirs);
    XSync(other.dpy, False);
}
