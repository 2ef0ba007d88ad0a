#pragma once
// What the user and the window manager do around the program on a real X server,
// for the x11 tests and benchmarks: which window is active, activating one as a
// click would, which stays above, Caps Lock, keyboard layouts and their groups,
// the keymap's spare keycodes.

#include "tests/support/x11_wait.h"

#include <QProcess>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace x11test {

// Asks the window manager to activate `w`, as a pager or a click would.
inline void requestActivation(Display* dpy, Window w)
{
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = XInternAtom(dpy, "_NET_ACTIVE_WINDOW", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = 2;
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, DefaultRootWindow(dpy), False, SubstructureRedirectMask | SubstructureNotifyMask, &ev);
    XSync(dpy, False);
}

// Starts tests/support/x11_target writing to `out` and returns its document
// window once it is mapped; 0 when it did not come up.
inline Window startTarget(QProcess& target, const QString& program, const QStringList& args)
{
    target.start(program, args);
    if (!target.waitForStarted(3000))
        return 0;
    Window w = 0;
    (void)waitFor([&] {
        target.waitForReadyRead(20);
        if (!target.canReadLine())
            return false;
        const QList<QByteArray> words = target.readLine().trimmed().split(' ');
        if (words.size() == 2 && words[0] == "ready")
            w = words[1].toULong();
        return true;
    }, 15000);
    return w;
}

// A connection of its own.
struct Desktop {
    Display* dpy = XOpenDisplay(nullptr);
    ~Desktop() { if (dpy) XCloseDisplay(dpy); }

    // A property of w made of 32-bit items (windows, atoms); empty when it is not set.
    std::vector<unsigned long> property32(Window w, const char* name)
    {
        std::vector<unsigned long> out;
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(dpy, w, XInternAtom(dpy, name, False), 0, 4096, False, AnyPropertyType, &type,
                               &format, &count, &after, &data) == Success && data) {
            if (format == 32) {
                auto* v = reinterpret_cast<unsigned long*>(data);
                out.assign(v, v + count);
            }
            XFree(data);
        }
        return out;
    }

    Window active()
    {
        const auto v = property32(DefaultRootWindow(dpy), "_NET_ACTIVE_WINDOW");
        return v.size() == 1 ? v[0] : 0;
    }
    // As a click on the window would: the window manager activates it, until done() holds.
    template <typename Pred>
    bool activate(Window w, Pred done)
    {
        int polls = 0;
        return waitFor([&] {
            if (polls++ % 10 == 0) // ask again now and then: a just-mapped window may miss the first
                requestActivation(dpy, w);
            return done();
        });
    }
    bool activate(Window w)
    {
        return activate(w, [&] { return active() == w; });
    }

    // The size the X server gives w. The window manager redirects a client's
    // resize, so the server's size changes only once the manager has acted on it.
    QSize serverSize(Window w)
    {
        Window root = 0;
        int x = 0, y = 0;
        unsigned width = 0, height = 0, border = 0, depth = 0;
        if (!XGetGeometry(dpy, w, &root, &x, &y, &width, &height, &border, &depth))
            return {};
        return QSize(int(width), int(height));
    }

    // The window manager keeps w above the others (_NET_WM_STATE_ABOVE).
    bool above(Window w)
    {
        const Atom aboveAtom = XInternAtom(dpy, "_NET_WM_STATE_ABOVE", False);
        for (unsigned long a : property32(w, "_NET_WM_STATE"))
            if (a == aboveAtom)
                return true;
        return false;
    }
    // Position in the window manager's bottom-to-top stacking; -1 when not listed.
    int stackIndex(Window w)
    {
        const auto stack = property32(DefaultRootWindow(dpy), "_NET_CLIENT_LIST_STACKING");
        for (size_t i = 0; i < stack.size(); ++i)
            if (stack[i] == w)
                return int(i);
        return -1;
    }

    // Presses or releases a key as the user would.
    void key(KeySym sym, bool down)
    {
        XTestFakeKeyEvent(dpy, XKeysymToKeycode(dpy, sym), down, CurrentTime);
        XSync(dpy, False);
    }
    void tap(KeySym sym)
    {
        key(sym, true);
        key(sym, false);
    }
    // Types F12 as the user would: it joins the server's input queue behind every
    // key faked so far, so once it has arrived they all have. tests/support/x11_target
    // writes it as markerText().
    void typeMarker() { tap(XK_F12); }
    static QByteArray markerText() { return QByteArrayLiteral("<F12>"); }
    bool capsLock()
    {
        XkbStateRec st{};
        XkbGetState(dpy, XkbUseCoreKbd, &st);
        return st.locked_mods & LockMask;
    }
    void tapCapsLock() { tap(XK_Caps_Lock); }
    // The keyboard group in effect, and locking one as a layout switch would.
    int group()
    {
        XkbStateRec st{};
        XkbGetState(dpy, XkbUseCoreKbd, &st);
        return st.group;
    }
    void lockGroup(int g)
    {
        XkbLockGroup(dpy, XkbUseCoreKbd, unsigned(g));
        XSync(dpy, False);
    }
    // The user's keyboard layouts, one group each: "us,ru" as setxkbmap takes them.
    static bool setLayouts(const QString& layouts)
    {
        return QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), layouts}) == 0;
    }
    // Gives the keyboard focus to a window the window manager does not manage, so
    // that no window is active: as when the user works in a window the X server
    // shows us nothing of (a Wayland window). Returns it, for destroy().
    Window focusUnseenWindow()
    {
        XSetWindowAttributes attrs{};
        attrs.override_redirect = True;
        const Window w = XCreateWindow(dpy, DefaultRootWindow(dpy), 0, 0, 20, 20, 0, CopyFromParent, InputOutput,
                                       CopyFromParent, CWOverrideRedirect, &attrs);
        XMapWindow(dpy, w);
        XSync(dpy, False);
        (void)waitFor([&] {
            XWindowAttributes a{};
            return XGetWindowAttributes(dpy, w, &a) && a.map_state == IsViewable;
        });
        XSetInputFocus(dpy, w, RevertToPointerRoot, CurrentTime);
        XSync(dpy, False);
        return w;
    }
    void destroy(Window w)
    {
        XDestroyWindow(dpy, w);
        XSync(dpy, False);
    }
    // Keycodes the keymap leaves without a symbol: the sender's room for other characters.
    int spareKeycodes()
    {
        int minCode = 0, maxCode = 0, per = 0;
        XDisplayKeycodes(dpy, &minCode, &maxCode);
        KeySym* syms = XGetKeyboardMapping(dpy, KeyCode(minCode), maxCode - minCode + 1, &per);
        int spare = 0;
        for (int c = 0; c <= maxCode - minCode; ++c) {
            bool empty = true;
            for (int i = 0; i < per; ++i)
                empty = empty && syms[c * per + i] == NoSymbol;
            spare += empty;
        }
        XFree(syms);
        return spare;
    }
};

// The whole core keymap as the server holds it now.
inline std::vector<KeySym> keymap(Display* dpy)
{
    int minCode = 0, maxCode = 0, per = 0;
    XDisplayKeycodes(dpy, &minCode, &maxCode);
    KeySym* syms = XGetKeyboardMapping(dpy, KeyCode(minCode), maxCode - minCode + 1, &per);
    std::vector<KeySym> out(syms, syms + (maxCode - minCode + 1) * per);
    XFree(syms);
    return out;
}

// Keeps the server's keymap as it is now and puts it back when it goes, so that a
// test may change the layout.
class SavedKeymap {
public:
    SavedKeymap()
    {
        saved_ = dir_.isValid() && QProcess::execute(QStringLiteral("xkbcomp"),
                                                     {QStringLiteral("-xkb"), display(), path()}) == 0;
    }
    ~SavedKeymap()
    {
        if (saved_)
            QProcess::execute(QStringLiteral("xkbcomp"), {path(), display()});
    }
    bool saved() const { return saved_; }

private:
    static QString display() { return QString::fromLocal8Bit(qgetenv("DISPLAY")); }
    QString path() const { return dir_.filePath(QStringLiteral("keymap.xkb")); }
    QTemporaryDir dir_;
    bool saved_ = false;
};

} // namespace x11test
