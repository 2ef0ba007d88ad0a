#pragma once
// What the user and the window manager do around the program on a real X server,
// for the x11 tests and benchmarks: which window is active, activating one as a
// click would, Caps Lock, the keymap's spare keycodes.

#include "tests/support/x11_wait.h"

#include <QProcess>
#include <QStringList>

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
    waitFor([&] {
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

    Window active()
    {
        Atom type = 0;
        int format = 0;
        unsigned long n = 0, after = 0;
        unsigned char* data = nullptr;
        Window w = 0;
        if (XGetWindowProperty(dpy, DefaultRootWindow(dpy), XInternAtom(dpy, "_NET_ACTIVE_WINDOW", False), 0, 1,
                               False, AnyPropertyType, &type, &format, &n, &after, &data) == Success && data) {
            if (format == 32 && n == 1)
                w = reinterpret_cast<Window*>(data)[0];
            XFree(data);
        }
        return w;
    }
    // As a click on the window would: the window manager activates it.
    bool activate(Window w)
    {
        int polls = 0;
        return waitFor([&] {
            if (polls++ % 10 == 0) // ask again now and then: a just-mapped window may miss the first
                requestActivation(dpy, w);
            return active() == w;
        });
    }
    bool capsLock()
    {
        XkbStateRec st{};
        XkbGetState(dpy, XkbUseCoreKbd, &st);
        return st.locked_mods & LockMask;
    }
    void tapCapsLock()
    {
        const KeyCode code = XKeysymToKeycode(dpy, XK_Caps_Lock);
        XTestFakeKeyEvent(dpy, code, True, CurrentTime);
        XTestFakeKeyEvent(dpy, code, False, CurrentTime);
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

} // namespace x11test
