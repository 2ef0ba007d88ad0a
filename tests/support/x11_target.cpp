// A small X client that stands for the user's document in the x11 tests: a window
// that writes the text of the keys it gets to a file, byte for byte, as UTF-8.
// It reads its keys through Xlib as most older X programs do, so it sees a keymap
// change as soon as it reads the notice, even before the keys that came first.
//
//   x11_target OUT [--ping] [--steal-after N] [--vanish-after N] [--busy-after-ping MS]
//                  [--repeat-by-time] [--hold-keys] [--group-from-notify]
//                  [--rebind-on-ping] [--rebind-after N] [--caps-on-ping] [--group-on-ping G]
//                  [--caps-after N] [--group-after N]
//
// A key that types no text (Return, Tab, BackSpace...) is written as "<name>".
// --ping answers the window manager's pings; --steal-after moves the focus to the
// desktop after N characters, --vanish-after destroys the window
// and exits. --busy-after-ping answers its first ping and then reads nothing for
// MS milliseconds, as a program busy once brought to the front: what comes
// meanwhile waits in its connection and is read in one go.
// Two modes read keys as some word processors do. --repeat-by-time takes a key
// pressed again at the very time it was released for key repeat and drops it.
// --hold-keys holds typed letters back while more events wait in its connection
// and writes them once none do, but writes a character outside the BMP (which such
// programs take as committed text, not as a key) at once.
// --group-from-notify takes the keyboard group from the XKB state notices rather
// than from each key event, as toolkits built on xkbcommon do.
// --rebind-on-ping and --rebind-after N play another program that changes the
// keymap: on its first ping (before answering it), or once it has read N characters
// and then been busy for 30 ms (its other keys still unread), every keycode that
// types a character beyond Latin-1 is bound to "x". --caps-on-ping and
// --group-on-ping G, on the first ping and before answering it, lock Caps Lock or
// layout group G, as the user or another program may while a citation goes out.
// --caps-after N and --group-after N do so at once after the Nth character, the
// rest of the citation still going out: Caps Lock, or group 1.
// Prints "ready" and the window's id once the window is mapped.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

namespace {

std::string utf8(unsigned long cp)
{
    std::string s;
    if (cp < 0x80) {
        s += char(cp);
    } else if (cp < 0x800) {
        s += char(0xC0 | (cp >> 6));
        s += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += char(0xE0 | (cp >> 12));
        s += char(0x80 | ((cp >> 6) & 0x3F));
        s += char(0x80 | (cp & 0x3F));
    } else {
        s += char(0xF0 | (cp >> 18));
        s += char(0x80 | ((cp >> 12) & 0x3F));
        s += char(0x80 | ((cp >> 6) & 0x3F));
        s += char(0x80 | (cp & 0x3F));
    }
    return s;
}

// The text a keysym types; what the toolbar binds are Latin-1 and Unicode keysyms.
std::string textOf(KeySym sym)
{
    if ((sym >= 0x20 && sym <= 0x7e) || (sym >= 0xa0 && sym <= 0xff))
        return utf8(sym);
    if ((sym & 0xff000000UL) == 0x01000000UL)
        return utf8(sym & 0x00ffffffUL);
    const char* name = XKeysymToString(sym);
    return std::string("<") + (name ? name : "?") + ">";
}

Window makeWindow(Display* dpy, const char* title, int x)
{
    const int screen = DefaultScreen(dpy);
    Window w = XCreateSimpleWindow(dpy, RootWindow(dpy, screen), x, 300, 300, 80, 0, BlackPixel(dpy, screen),
                                   WhitePixel(dpy, screen));
    XStoreName(dpy, w, title);
    XWMHints hints{};
    hints.flags = InputHint;
    hints.input = True;
    XSetWMHints(dpy, w, &hints);
    XSelectInput(dpy, w, KeyPressMask | KeyReleaseMask | FocusChangeMask | StructureNotifyMask);
    return w;
}

void rebindBeyondLatin1(Display* dpy)
{
    int minCode = 0, maxCode = 0, per = 0;
    XDisplayKeycodes(dpy, &minCode, &maxCode);
    KeySym* syms = XGetKeyboardMapping(dpy, KeyCode(minCode), maxCode - minCode + 1, &per);
    if (!syms)
        return;
    KeySym x = XK_x;
    for (int c = minCode; c <= maxCode; ++c) {
        for (int i = 0; i < per; ++i) {
            if ((syms[(c - minCode) * per + i] & 0xff000000UL) == 0x01000000UL) {
                XChangeKeyboardMapping(dpy, c, 1, &x, 1);
                break;
            }
        }
    }
    XFree(syms);
    XSync(dpy, False);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const char* outPath = argv[1];
    bool ping = false, repeatByTime = false, holdKeys = false, groupFromNotify = false, rebindOnPing = false;
    bool capsOnPing = false;
    long stealAfter = -1, vanishAfter = -1, busyMs = 0, rebindAfter = -1, groupOnPing = -1;
    long capsAfter = -1, groupAfter = -1;
    for (int i = 2; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--ping"))
            ping = true;
        else if (!std::strcmp(argv[i], "--steal-after") && i + 1 < argc)
            stealAfter = std::atol(argv[++i]);
        else if (!std::strcmp(argv[i], "--vanish-after") && i + 1 < argc)
            vanishAfter = std::atol(argv[++i]);
        else if (!std::strcmp(argv[i], "--busy-after-ping") && i + 1 < argc)
            ping = true, busyMs = std::atol(argv[++i]);
        else if (!std::strcmp(argv[i], "--repeat-by-time"))
            repeatByTime = true;
        else if (!std::strcmp(argv[i], "--hold-keys"))
            holdKeys = true;
        else if (!std::strcmp(argv[i], "--group-from-notify"))
            groupFromNotify = true;
        else if (!std::strcmp(argv[i], "--rebind-on-ping"))
            ping = rebindOnPing = true;
        else if (!std::strcmp(argv[i], "--rebind-after") && i + 1 < argc)
            rebindAfter = std::atol(argv[++i]);
        else if (!std::strcmp(argv[i], "--caps-on-ping"))
            ping = capsOnPing = true;
        else if (!std::strcmp(argv[i], "--group-on-ping") && i + 1 < argc)
            ping = true, groupOnPing = std::atol(argv[++i]);
        else if (!std::strcmp(argv[i], "--caps-after") && i + 1 < argc)
            capsAfter = std::atol(argv[++i]);
        else if (!std::strcmp(argv[i], "--group-after") && i + 1 < argc)
            groupAfter = std::atol(argv[++i]);
    }
    FILE* out = std::fopen(outPath, "wb");
    Display* dpy = XOpenDisplay(nullptr);
    if (!out || !dpy)
        return 1;

    // Loads the keymap now, as programs do long before their first key, so that
    // libX11 asks for its keymap notices before the toolbar binds anything.
    XKeysymToKeycode(dpy, XK_a);
    XSync(dpy, False);
    int xkbEvent = -1, group = 0;
    if (groupFromNotify) {
        int opcode = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
        if (!XkbQueryExtension(dpy, &opcode, &xkbEvent, &error, &major, &minor))
            return 1;
        XkbSelectEventDetails(dpy, XkbUseCoreKbd, XkbStateNotify, XkbGroupStateMask, XkbGroupStateMask);
        XkbStateRec st{};
        XkbGetState(dpy, XkbUseCoreKbd, &st);
        group = st.group;
    }

    Window doc = makeWindow(dpy, "target document", 100);
    Atom protocols = XInternAtom(dpy, "WM_PROTOCOLS", False);
    Atom pingAtom = XInternAtom(dpy, "_NET_WM_PING", False);
    Atom del = XInternAtom(dpy, "WM_DELETE_WINDOW", False);
    Atom list[2] = {del, pingAtom};
    XSetWMProtocols(dpy, doc, list, ping ? 2 : 1);
    XMapWindow(dpy, doc);

    long typed = 0;
    bool announced = false;
    KeyCode releasedCode = 0;
    Time releasedAt = 0;
    std::string held;
    auto write = [&](const std::string& t) {
        std::fwrite(t.data(), 1, t.size(), out);
        std::fflush(out);
    };
    for (;;) {
        if (!held.empty() && XEventsQueued(dpy, QueuedAfterReading) == 0) {
            write(held);
            held.clear();
        }
        XEvent ev;
        XNextEvent(dpy, &ev);
        if (xkbEvent >= 0 && ev.type == xkbEvent) {
            const auto& xe = reinterpret_cast<const XkbEvent&>(ev);
            if (xe.any.xkb_type == XkbStateNotify)
                group = xe.state.group;
            continue;
        }
        switch (ev.type) {
        case KeyRelease:
            releasedCode = KeyCode(ev.xkey.keycode);
            releasedAt = ev.xkey.time;
            break;
        case MapNotify:
            if (ev.xmap.window == doc && !announced) {
                announced = true;
                std::printf("ready %lu\n", static_cast<unsigned long>(doc));
                std::fflush(stdout);
            }
            break;
        case MappingNotify:
            XRefreshKeyboardMapping(&ev.xmapping);
            break;
        case ClientMessage:
            if (ev.xclient.message_type == protocols && Atom(ev.xclient.data.l[0]) == pingAtom) {
                if (rebindOnPing)
                    rebindBeyondLatin1(dpy);
                if (capsOnPing)
                    XkbLockModifiers(dpy, XkbUseCoreKbd, LockMask, LockMask);
                if (groupOnPing >= 0)
                    XkbLockGroup(dpy, XkbUseCoreKbd, unsigned(groupOnPing));
                XSync(dpy, False);
                rebindOnPing = capsOnPing = false;
                groupOnPing = -1;
                XEvent reply = ev;
                reply.xclient.window = DefaultRootWindow(dpy);
                XSendEvent(dpy, DefaultRootWindow(dpy), False, SubstructureNotifyMask | SubstructureRedirectMask,
                           &reply);
                XFlush(dpy);
                if (busyMs > 0)
                    usleep(useconds_t(busyMs) * 1000);
                busyMs = 0;
            }
            break;
        case KeyPress: {
            if (ev.xkey.window != doc)
                break; // keys that went elsewhere are not in the document
            // Only a press that comes right after the release counts as repeat.
            const bool repeat = ev.xkey.keycode == releasedCode && ev.xkey.time == releasedAt;
            releasedCode = 0;
            if (repeatByTime && repeat)
                break;
            if (groupFromNotify)
                ev.xkey.state = (ev.xkey.state & ~0x6000u) | (unsigned(group) << 13);
            char buf[32];
            KeySym sym = NoSymbol;
            XLookupString(&ev.xkey, buf, sizeof buf, &sym, nullptr);
            if (sym == NoSymbol || IsModifierKey(sym))
                break;
            const std::string t = textOf(sym);
            const bool letter = t[0] != '<' || t.size() == 1;
            if (holdKeys && letter && t.size() < 4 && XEventsQueued(dpy, QueuedAfterReading) > 0) {
                held += t;
            } else if (holdKeys && letter && t.size() == 4) {
                write(t); // ahead of the letters held back
            } else {
                write(held + t);
                held.clear();
            }
            ++typed;
            if (typed == rebindAfter) {
                usleep(30000);
                rebindBeyondLatin1(dpy);
            }
            if (typed == capsAfter || typed == groupAfter) {
                if (typed == capsAfter)
                    XkbLockModifiers(dpy, XkbUseCoreKbd, LockMask, LockMask);
                else
                    XkbLockGroup(dpy, XkbUseCoreKbd, 1);
                XSync(dpy, False);
            }
            if (typed == stealAfter) {
                // As a click on the desktop would: the focus leaves the document.
                XSetInputFocus(dpy, DefaultRootWindow(dpy), RevertToPointerRoot, CurrentTime);
                XFlush(dpy);
            }
            if (typed == vanishAfter) {
                XDestroyWindow(dpy, doc);
                XCloseDisplay(dpy);
                std::fclose(out);
                return 0;
            }
            break;
        }
        default:
            break;
        }
    }
}
