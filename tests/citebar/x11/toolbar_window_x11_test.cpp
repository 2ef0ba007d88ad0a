// The cite toolbar's own window on a real X server with a window manager: a click
// on it while a citation is typed, and its place on every desktop.
#include "toolbar_over_target.h"

#include "citebar/delivery.h"
#include "platform/forms/activation.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <vector>

#include "tests/support/x11_desktop.h" // Xlib last: its macros clash with Qt names
#include <X11/Xatom.h>

using namespace citebar_test;

namespace {

using x11test::showAndWait;
using x11test::waitFor;

// A click of the user's through the X server, at the middle of w, so that the
// window manager sees it as well.
void clickOnScreen(Display* dpy, QWidget* w)
{
    const QPoint p = w->mapToGlobal(w->rect().center());
    XTestFakeMotionEvent(dpy, -1, p.x(), p.y(), CurrentTime);
    XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
    XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
    XSync(dpy, False);
}

// Sees a release of the mouse button reach a widget of ours.
class ReleaseWatch : public QObject {
public:
    explicit ReleaseWatch(QWidget* target) : target_(target) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == target_ && e->type() == QEvent::MouseButtonRelease)
            seen = true;
        return false;
    }
    bool seen = false;

private:
    QObject* target_;
};

// The window manager's close of w, stamped with the server's time now, as a
// close the user asks for is.
void closeOnScreen(Display* dpy, Window w)
{
    XSetWindowAttributes attrs{};
    attrs.event_mask = PropertyChangeMask;
    const Window clock = XCreateWindow(dpy, DefaultRootWindow(dpy), -1, -1, 1, 1, 0, 0, InputOnly, CopyFromParent,
                                       CWEventMask, &attrs);
    const Atom stamp = XInternAtom(dpy, "_VELMORA_TEST_TIME", False);
    XChangeProperty(dpy, clock, stamp, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XEvent changed{};
    XWindowEvent(dpy, clock, PropertyChangeMask, &changed);
    XDestroyWindow(dpy, clock);
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = long(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = long(changed.xproperty.time);
    XSendEvent(dpy, w, False, NoEventMask, &ev);
    XSync(dpy, False);
}

Window inputFocus(Display* dpy)
{
    Window w = 0;
    int revert = 0;
    XGetInputFocus(dpy, &w, &revert);
    return w;
}

class ToolbarWindowX11 : public ToolbarOverTarget {};

} // namespace

// The user clicks a toolbar button while the citation is being typed into the
// document, which takes its time over the keys, or right after the cite button,
// before the keys begin, or closes the toolbar through the window manager. The
// click or close waits for the typing to end and is then dropped: it neither
// takes the document's focus from the keys still to come nor hides what the
// toolbar says about the citation.
TEST_F(ToolbarWindowX11, AClickOnTheToolbarWhileACitationIsTypedTakesNothingFromIt)
{
    struct Case {
        const char* name;
        int button; // 0: the window manager's close
        QStringList targetArgs;
        bool whole;
        bool beforeTheKeys = false;
    };
    const QString kSlow = QStringLiteral("--busy-after-ping"), kSlowMs = QStringLiteral("300");
    const Case cases[] = {
        {"back to the main window, the document keeps the focus", 5, {kSlow, kSlowMs}, true},
        {"media list, the document loses the focus on its own", 4,
         {kSlow, kSlowMs, QStringLiteral("--steal-after"), QStringLiteral("5")}, false},
        {"back to the main window at once after the cite button", 5, {QStringLiteral("--ping")}, true, true},
        {"the window manager's close, the document keeps the focus", 0, {kSlow, kSlowMs}, true},
    };
    const QString title = foreignLetters(std::max(48, 2 * x.spareKeycodes() + 10));
    const QString citation = QStringLiteral("(\"") + title + QStringLiteral("\", 2001)");
    host.addItem(book({}, title, QStringLiteral("2001")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        QFile::remove(outPath);
        host.clipboardText.clear();
        ASSERT_NO_FATAL_FAILURE(start(c.targetArgs));
        clickCell(1, 2);

        // Timers run while the keys are typed; the user's input waits.
        bool clicked = false;
        QTimer during;
        during.setInterval(1);
        QObject::connect(&during, &QTimer::timeout, [&] {
            if (clicked || x.active() != targetWindow) // the toolbar switched to the document
                return;
            clicked = true;
            if (c.button)
                clickOnScreen(x.dpy, toolbar->LabelBUTTON(c.button));
            else
                closeOnScreen(x.dpy, toolbar->winId());
            // Give the window manager time to act on the click as it would on any.
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < 300 && inputFocus(x.dpy) == targetWindow && x.active() == targetWindow)
                QThread::msleep(5);
        });
        host.log.clear();
        if (c.beforeTheKeys) {
            // Both through the X server, the second a few milliseconds after the first.
            clickOnScreen(x.dpy, toolbar->LabelBUTTON(1));
            QThread::msleep(3);
            clickOnScreen(x.dpy, toolbar->LabelBUTTON(c.button));
            ASSERT_TRUE(waitFor([&] { return arrived() == citation.toUtf8(); })) << arrived().toStdString();
        } else {
            during.start();
            press(1);
            during.stop();
            ASSERT_TRUE(clicked) << "the citation was typed before the click";
        }
        // A click on the title after the typing comes in behind the one made during it:
        // once it has reached the title, the earlier click has been handled.
        ReleaseWatch marker(toolbar->LabelTITLE);
        clickOnScreen(x.dpy, toolbar->LabelTITLE);
        ASSERT_TRUE(waitFor([&] { return marker.seen; }));

        const QString got = QString::fromUtf8(arrived());
        if (c.whole) {
            EXPECT_EQ(got, citation);
            EXPECT_EQ(notice(), QString());
        } else {
            EXPECT_TRUE(citation.startsWith(got) && got.size() < citation.size()) << got.toStdString();
            EXPECT_EQ(notice(), citebar::citationPartlySentMessage());
            EXPECT_EQ(host.clipboardText, citation);
        }
        EXPECT_FALSE(host.log.contains(QStringLiteral("showMain"))) << host.log.join(' ').toStdString();
        EXPECT_EQ(toolbar->citeListOpen(), QStringLiteral("0")); // closed by the cite press, not opened again
    }
}

namespace {

// Asks the window manager for desktop n, as a pager would, and waits until it is there.
bool switchDesktop(x11test::Desktop& x, unsigned long n)
{
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = DefaultRootWindow(x.dpy);
    ev.xclient.message_type = XInternAtom(x.dpy, "_NET_CURRENT_DESKTOP", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = long(n);
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(x.dpy, DefaultRootWindow(x.dpy), False, SubstructureRedirectMask | SubstructureNotifyMask, &ev);
    XSync(x.dpy, False);
    return waitFor([&] { return x.property32(DefaultRootWindow(x.dpy), "_NET_CURRENT_DESKTOP") == std::vector{n}; });
}

bool viewable(Display* dpy, Window w)
{
    XWindowAttributes a{};
    return XGetWindowAttributes(dpy, w, &a) && a.map_state == IsViewable;
}

} // namespace

// The window manager keeps the toolbar in view on whichever desktop the user goes
// to, before and after it was hidden and shown again; an ordinary window stays behind.
TEST_F(ToolbarWindowX11, StaysInViewOnEveryDesktopAfterHidingAndShowingAgain)
{
    const Window root = DefaultRootWindow(x.dpy);
    ASSERT_TRUE(waitFor([&] {
        const auto desktops = x.property32(root, "_NET_NUMBER_OF_DESKTOPS");
        return !desktops.empty() && desktops[0] >= 3;
    }));
    toolbar = std::make_unique<citebar::FormTOOLBAR>(host, nullptr, [] { return false; });
    toolbar->load();
    ASSERT_TRUE(showAndWait(*toolbar));
    QWidget document;
    document.setGeometry(300, 300, 200, 100);
    ASSERT_TRUE(showAndWait(document));
    const Window tb = toolbar->winId();
    const Window doc = document.winId();
    // The sticky state where the window manager knows it (openbox has the desktop number only).
    const Atom sticky = XInternAtom(x.dpy, "_NET_WM_STATE_STICKY", False);
    const auto supported = x.property32(root, "_NET_SUPPORTED");
    const bool knowsSticky = std::find(supported.begin(), supported.end(), sticky) != supported.end();
    auto onEveryDesktop = [&] {
        const auto states = x.property32(tb, "_NET_WM_STATE");
        const bool isSticky = std::find(states.begin(), states.end(), sticky) != states.end();
        const auto desktop = x.property32(tb, "_NET_WM_DESKTOP"); // Xlib widens 32-bit items to long
        return desktop.size() == 1 && quint32(desktop[0]) == 0xFFFFFFFFu && (isSticky || !knowsSticky) && x.above(tb);
    };
    auto where = [&] {
        const auto desktop = x.property32(tb, "_NET_WM_DESKTOP");
        return "toolbar on desktop " + (desktop.empty() ? std::string("none") : std::to_string(quint32(desktop[0])));
    };
    EXPECT_TRUE(waitFor(onEveryDesktop)) << where();

    ASSERT_TRUE(switchDesktop(x, 1));
    EXPECT_TRUE(waitFor([&] { return !viewable(x.dpy, doc); })); // the desktops do switch
    EXPECT_TRUE(waitFor([&] { return viewable(x.dpy, tb); })) << where();

    toolbar->hide();
    // Gone for the window manager too, as it is by the time a user comes back to it.
    ASSERT_TRUE(waitFor([&] { return !viewable(x.dpy, tb) && x.stackIndex(tb) < 0; }));
    ASSERT_TRUE(showAndWait(*toolbar));
    EXPECT_TRUE(waitFor(onEveryDesktop)) << where();
    ASSERT_TRUE(switchDesktop(x, 2));
    EXPECT_TRUE(waitFor([&] { return viewable(x.dpy, tb); })) << where();
    ASSERT_TRUE(switchDesktop(x, 0));
    EXPECT_TRUE(waitFor([&] { return viewable(x.dpy, doc) && viewable(x.dpy, tb); })) << where();
}
