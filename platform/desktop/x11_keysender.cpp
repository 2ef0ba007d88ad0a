// Key sending to other X clients through XTest, and the X11 facts around it.
#include "platform/desktop/keysender.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <map>
#include <vector>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace desktop {
namespace {

bool onX11()
{
    return QGuiApplication::instance() && QGuiApplication::platformName() == QLatin1String("xcb");
}

Display* openDisplay()
{
    if (!onX11())
        return nullptr;
    return XOpenDisplay(nullptr);
}

bool hasXTest(Display* dpy)
{
    int event = 0, error = 0, major = 0, minor = 0;
    return dpy && XTestQueryExtension(dpy, &event, &error, &major, &minor);
}

// One connection for the small queries (Caps Lock), kept for the program's life.
Display* sharedDisplay()
{
    static Display* dpy = openDisplay();
    return dpy;
}

bool defaultIsOwn(unsigned long window)
{
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->handle() && w->winId() == window)
            return true;
    return false;
}

KeySym namedKeysym(Key key)
{
    switch (key) {
    case Key::Enter: return XK_Return;
    case Key::Tab: return XK_Tab;
    case Key::Escape: return XK_Escape;
    case Key::Backspace: return XK_BackSpace;
    case Key::Delete: return XK_Delete;
    case Key::Insert: return XK_Insert;
    case Key::Home: return XK_Home;
    case Key::End: return XK_End;
    case Key::PageUp: return XK_Page_Up;
    case Key::PageDown: return XK_Page_Down;
    case Key::Up: return XK_Up;
    case Key::Down: return XK_Down;
    case Key::Left: return XK_Left;
    case Key::Right: return XK_Right;
    case Key::Help: return XK_Help;
    case Key::Break: return XK_Break;
    case Key::CapsLock: return XK_Caps_Lock;
    case Key::NumLock: return XK_Num_Lock;
    case Key::ScrollLock: return XK_Scroll_Lock;
    case Key::PrintScreen: return XK_Print;
    case Key::Add: return XK_KP_Add;
    case Key::Subtract: return XK_KP_Subtract;
    case Key::Multiply: return XK_KP_Multiply;
    case Key::Divide: return XK_KP_Divide;
    case Key::Character: return NoSymbol;
    default: return XK_F1 + (static_cast<int>(key) - static_cast<int>(Key::F1));
    }
}

// Latin-1 keysyms equal their code point; the rest of Unicode lives at 0x01000000 + code.
KeySym charKeysym(char32_t ch)
{
    if ((ch >= 0x20 && ch <= 0x7e) || (ch >= 0xa0 && ch <= 0xff))
        return KeySym(ch);
    return KeySym(0x01000000u | ch);
}

} // namespace

bool canSendKeys()
{
    Display* dpy = sharedDisplay();
    return dpy && hasXTest(dpy);
}

bool capsLockOn()
{
    Display* dpy = sharedDisplay();
    if (!dpy)
        return false;
    XkbStateRec state{};
    if (XkbGetState(dpy, XkbUseCoreKbd, &state) != Success)
        return false;
    return (state.locked_mods & LockMask) != 0;
}

struct X11KeySender::Impl {
    Display* dpy = nullptr;
    Window root = 0;
    Atom netActive = 0;
    OwnWindowTest isOwn;
    unsigned long previous = 0;
    QSocketNotifier* notifier = nullptr;
    QTimer* drainTimer = nullptr;
    QTimer* restoreTimer = nullptr;

    // The keymap as typed: keysym -> (keycode, needs Shift).
    struct Place { KeyCode code; bool shift; };
    std::map<KeySym, Place> places;
    std::vector<KeyCode> spares;        // keycodes with no symbol at all
    std::vector<KeyCode> bound;         // spares we bound, oldest first
    std::map<KeyCode, KeySym> boundSym;

    ~Impl()
    {
        delete notifier;
        delete drainTimer;
        delete restoreTimer;
        if (dpy) {
            restoreSpares();
            XCloseDisplay(dpy);
        }
    }

    unsigned long readActive()
    {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        unsigned long win = 0;
        if (XGetWindowProperty(dpy, root, netActive, 0, 1, False, XA_WINDOW, &type, &format, &count,
                               &after, &data) == Success) {
            if (data && format == 32 && count >= 1)
                win = reinterpret_cast<unsigned long*>(data)[0];
        }
        if (data)
            XFree(data);
        return win;
    }

    void noteActive(unsigned long win)
    {
        if (win != 0 && !isOwn(win))
            previous = win;
    }

    void drain()
    {
        bool changed = false;
        while (XPending(dpy) > 0) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == PropertyNotify && ev.xproperty.atom == netActive)
                changed = true;
        }
        if (changed)
            noteActive(readActive());
    }

    void loadKeymap()
    {
        places.clear();
        spares.clear();
        int minCode = 0, maxCode = 0;
        XDisplayKeycodes(dpy, &minCode, &maxCode);
        int perCode = 0;
        KeySym* syms = XGetKeyboardMapping(dpy, KeyCode(minCode), maxCode - minCode + 1, &perCode);
        if (!syms)
            return;
        for (int code = minCode; code <= maxCode; ++code) {
            const KeySym* row = syms + (code - minCode) * perCode;
            bool empty = true;
            for (int i = 0; i < perCode; ++i)
                empty = empty && row[i] == NoSymbol;
            if (empty && !boundSym.count(KeyCode(code))) {
                spares.push_back(KeyCode(code));
                continue;
            }
            // Only the first group's two levels: plain and with Shift.
            for (int level = 0; level < perCode && level < 2; ++level) {
                KeySym s = row[level];
                if (level == 1 && s == NoSymbol)
                    continue;
                if (level == 0 && perCode >= 2 && row[1] == NoSymbol) {
                    // A lone letter keysym stands for both cases.
                    KeySym lower = 0, upper = 0;
                    XConvertCase(s, &lower, &upper);
                    if (lower != upper) {
                        places.try_emplace(lower, Place{KeyCode(code), false});
                        places.try_emplace(upper, Place{KeyCode(code), true});
                        continue;
                    }
                }
                if (s != NoSymbol)
                    places.try_emplace(s, Place{KeyCode(code), level == 1});
            }
        }
        XFree(syms);
    }

    KeyCode codeFor(KeySym s)
    {
        auto it = places.find(s);
        return it == places.end() ? 0 : it->second.code;
    }

    // A keycode that types `sym`, binding a spare one when the keymap has none.
    std::optional<Place> placeFor(KeySym sym)
    {
        if (auto it = places.find(sym); it != places.end())
            return it->second;
        KeyCode code = 0;
        if (!spares.empty()) {
            code = spares.back();
            spares.pop_back();
        } else if (!bound.empty()) {
            // Every spare is taken: let clients read the keys typed so far before rebinding.
            XSync(dpy, False);
            QThread::msleep(100);
            code = bound.front();
            bound.erase(bound.begin());
            places.erase(boundSym[code]);
        } else {
            return std::nullopt;
        }
        KeySym pair[2] = {sym, sym};
        XChangeKeyboardMapping(dpy, code, 2, pair, 1);
        XSync(dpy, False);
        bound.push_back(code);
        boundSym[code] = sym;
        places[sym] = Place{code, false};
        return places[sym];
    }

    void restoreSpares()
    {
        if (bound.empty())
            return;
        KeySym none[2] = {NoSymbol, NoSymbol};
        for (KeyCode code : bound)
            XChangeKeyboardMapping(dpy, code, 2, none, 1);
        bound.clear();
        boundSym.clear();
        XSync(dpy, False);
    }

    void fake(KeyCode code, bool down)
    {
        if (code)
            XTestFakeKeyEvent(dpy, code, down ? True : False, CurrentTime);
    }

    // Releases the modifier keys the user is holding, so they do not change what we type.
    void releaseHeldModifiers()
    {
        char keys[32] = {};
        XQueryKeymap(dpy, keys);
        static const KeySym mods[] = {XK_Shift_L, XK_Shift_R, XK_Control_L, XK_Control_R, XK_Alt_L,
                                      XK_Alt_R, XK_Meta_L, XK_Meta_R, XK_Super_L, XK_Super_R,
                                      XK_ISO_Level3_Shift, XK_Mode_switch};
        for (KeySym m : mods) {
            const KeyCode code = XKeysymToKeycode(dpy, m);
            if (code && (keys[code / 8] & (1 << (code % 8))))
                fake(code, false);
        }
    }

    bool lockOn()
    {
        XkbStateRec state{};
        return XkbGetState(dpy, XkbUseCoreKbd, &state) == Success && (state.locked_mods & LockMask);
    }

    void tapKeysym(KeySym s)
    {
        const KeyCode code = XKeysymToKeycode(dpy, s);
        fake(code, true);
        fake(code, false);
    }

    bool type(const std::vector<KeyStroke>& strokes)
    {
        loadKeymap();
        releaseHeldModifiers();
        // Caps Lock would turn "Ab" into "aB": switch it off while typing.
        const bool capsWasOn = lockOn();
        if (capsWasOn)
            tapKeysym(XK_Caps_Lock);

        const KeyCode shiftCode = XKeysymToKeycode(dpy, XK_Shift_L);
        const KeyCode ctrlCode = XKeysymToKeycode(dpy, XK_Control_L);
        KeyCode altCode = XKeysymToKeycode(dpy, XK_Alt_L);
        if (!altCode)
            altCode = XKeysymToKeycode(dpy, XK_Meta_L);

        bool all = true;
        for (const KeyStroke& s : strokes) {
            std::optional<Place> place;
            if (s.key == Key::Character) {
                place = placeFor(charKeysym(s.ch));
            } else if (KeyCode code = XKeysymToKeycode(dpy, namedKeysym(s.key))) {
                place = Place{code, false};
            }
            if (!place) {
                all = false;
                continue;
            }
            const bool shift = s.shift || place->shift;
            if (s.ctrl) fake(ctrlCode, true);
            if (s.alt) fake(altCode, true);
            if (shift) fake(shiftCode, true);
            fake(place->code, true);
            fake(place->code, false);
            if (shift) fake(shiftCode, false);
            if (s.alt) fake(altCode, false);
            if (s.ctrl) fake(ctrlCode, false);
        }
        if (capsWasOn)
            tapKeysym(XK_Caps_Lock);
        return all;
    }
};

X11KeySender::X11KeySender(OwnWindowTest isOwnWindow) : d(std::make_unique<Impl>())
{
    d->isOwn = isOwnWindow ? std::move(isOwnWindow) : OwnWindowTest(defaultIsOwn);
    d->dpy = openDisplay();
    if (!d->dpy)
        return;
    if (!hasXTest(d->dpy)) {
        XCloseDisplay(d->dpy);
        d->dpy = nullptr;
        return;
    }
    d->root = DefaultRootWindow(d->dpy);
    d->netActive = XInternAtom(d->dpy, "_NET_ACTIVE_WINDOW", False);
    XSelectInput(d->dpy, d->root, PropertyChangeMask);
    d->noteActive(d->readActive());
    XFlush(d->dpy);

    d->notifier = new QSocketNotifier(ConnectionNumber(d->dpy), QSocketNotifier::Read);
    QObject::connect(d->notifier, &QSocketNotifier::activated, [this] { d->drain(); });
    // Replies read elsewhere can leave events in Xlib's queue without waking the socket.
    d->drainTimer = new QTimer;
    d->drainTimer->setInterval(250);
    QObject::connect(d->drainTimer, &QTimer::timeout, [this] { d->drain(); });
    d->drainTimer->start();
    d->restoreTimer = new QTimer;
    d->restoreTimer->setSingleShot(true);
    d->restoreTimer->setInterval(1000);
    QObject::connect(d->restoreTimer, &QTimer::timeout, [this] { d->restoreSpares(); });
}

X11KeySender::~X11KeySender() = default;

bool X11KeySender::isValid() const
{
    return d->dpy != nullptr;
}

unsigned long X11KeySender::previousWindow()
{
    if (!d->dpy)
        return 0;
    d->drain();
    return d->previous;
}

unsigned long X11KeySender::activeWindow()
{
    if (!d->dpy)
        return 0;
    const unsigned long win = d->readActive();
    d->noteActive(win); // property events only say "changed": every read is a sighting
    return win;
}

bool X11KeySender::switchToPreviousWindow()
{
    if (!d->dpy)
        return false;
    d->drain();
    if (!d->previous)
        return false;
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = d->previous;
    ev.xclient.message_type = d->netActive;
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = 2; // from a pager: window managers do not treat it as focus stealing
    ev.xclient.data.l[1] = CurrentTime;
    ev.xclient.data.l[2] = 0;
    const Status sent = XSendEvent(d->dpy, d->root, False,
                                   SubstructureRedirectMask | SubstructureNotifyMask, &ev);
    XFlush(d->dpy);
    return sent != 0;
}

bool X11KeySender::send(const QString& keys, bool wait)
{
    const auto strokes = parseKeys(keys);
    if (!strokes || !d->dpy)
        return false;
    if (strokes->size() == 1) {
        const KeyStroke& s = strokes->front();
        if (s.key == Key::Tab && s.alt && !s.ctrl && !s.shift)
            return switchToPreviousWindow();
    }
    d->drain();
    const unsigned long target = d->previous;
    if (!target)
        return false;
    // Typing into whatever happens to be in front could do harm: only into the target.
    QDeadlineTimer deadline(activationTimeoutMs_);
    while (activeWindow() != target) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
    const bool all = d->type(*strokes);
    if (wait)
        XSync(d->dpy, False);
    else
        XFlush(d->dpy);
    if (!d->bound.empty())
        d->restoreTimer->start(); // late, so clients can still read the keys they got
    return all;
}

} // namespace desktop
