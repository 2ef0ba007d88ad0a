// The cite toolbar stays above the user's other windows on a real X server.
#include "tests/support/x11_wait.h"
#include "../ui/toolbar_fixture.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

using x11test::showAndWait;
using x11test::waitFor;

struct TestDisplay {
    Display* dpy = XOpenDisplay(nullptr);
    ~TestDisplay() { if (dpy) XCloseDisplay(dpy); }

    std::vector<unsigned long> windows(Window w, const char* property)
    {
        std::vector<unsigned long> out;
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(dpy, w, XInternAtom(dpy, property, False), 0, 4096, False, AnyPropertyType, &type,
                               &format, &count, &after, &data) == Success && data) {
            if (format == 32) {
                auto* v = reinterpret_cast<unsigned long*>(data);
                out.assign(v, v + count);
            }
            XFree(data);
        }
        return out;
    }

    bool above(Window w)
    {
        const Atom aboveAtom = XInternAtom(dpy, "_NET_WM_STATE_ABOVE", False);
        for (unsigned long a : windows(w, "_NET_WM_STATE"))
            if (a == aboveAtom)
                return true;
        return false;
    }

    // Position in the window manager's bottom-to-top stacking; -1 when not listed.
    int stackIndex(Window w)
    {
        const auto stack = windows(DefaultRootWindow(dpy), "_NET_CLIENT_LIST_STACKING");
        for (size_t i = 0; i < stack.size(); ++i)
            if (stack[i] == w)
                return int(i);
        return -1;
    }
};

} // namespace

TEST(CiteToolbarX11, StaysAboveAnActivatedDocumentWindow)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    citebar_test::FakeHost host;
    citebar::FormTOOLBAR toolbar(host, nullptr, [] { return false; });
    toolbar.load();
    ASSERT_TRUE(showAndWait(toolbar)) << toolbar.isVisible() << " " << toolbar.width() << "x" << toolbar.height();

    QWidget document;
    document.setWindowTitle(QStringLiteral("document"));
    document.setGeometry(0, 0, 600, 400); // right over the toolbar
    ASSERT_TRUE(showAndWait(document));
    document.activateWindow();
    document.raise();

    TestDisplay x;
    ASSERT_NE(x.dpy, nullptr);
    const Window tb = toolbar.winId();
    const Window doc = document.winId();
    EXPECT_TRUE(waitFor([&] { return x.above(tb); }));
    EXPECT_TRUE(waitFor([&] {
        const int t = x.stackIndex(tb), d = x.stackIndex(doc);
        return t >= 0 && d >= 0 && t > d;
    })) << "toolbar " << x.stackIndex(tb) << ", document " << x.stackIndex(doc);
}
