// Key sending to other X clients through XTest, and the X11 facts around it.
#include "platform/desktop/keysender.h"

#include "platform/desktop/system.h"

#include "platform/log/log.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>

#include <poll.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace desktop {
namespace {

// A send that did not happen, logged; false.
bool notSent(const char* why)
{
    qCWarning(logs::keys, "keys not sent: %s", why);
    return false;
}

const char* reasonOf(SendFailure why)
{
    switch (why) {
    case SendFailure::NoFailure: break;
    case SendFailure::Failed: return "window not active, gone or not answering";
    case SendFailure::WindowNotKnown: return "no window we can see was active right before ours";
    case SendFailure::OutsideBmp:
        return "a character outside the Basic Multilingual Plane, whose place in the text is not sure";
    case SendFailure::NoKey: return "a character without a key or the layout group not set";
    case SendFailure::KeyboardChanged: return "the keymap or the layout group changed meanwhile";
    }
    return "";
}

Display* openDisplay()
{
    if (!qtOnX11())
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

namespace {

// While typing, errors about the target (it may vanish at any moment) must not end
// the program: Xlib's default handler exits.
struct ErrorTrap {
    static int ignore(Display*, XErrorEvent*) { return 0; }
    Display* dpy;
    int (*before)(Display*, XErrorEvent*);
    explicit ErrorTrap(Display* d) : dpy(d) { XSync(dpy, False); before = XSetErrorHandler(ignore); }
    ~ErrorTrap()
    {
        XSync(dpy, False);
        XSetErrorHandler(before);
    }
};

constexpr int kSettleMs = 100;   // a client without ping has read its keys by then
constexpr int kPongTimeoutMs = 1000;
// Our bindings go back once the target has read its keys: for one that answers
// pings when it says so, at the latest this long after the last key; for any other
// after the quiet time.
constexpr int kRestoreLatestMs = 900;
constexpr int kRestoreQuietMs = 400;
constexpr int kRestoreTickMs = 40;
// Window managers pass through "no window active" between two windows; no window
// active for this long means the user was somewhere we cannot see (the desktop, or
// a window the X server does not show us, as under a Wayland compositor).
constexpr unsigned long kUnseenMs = 500;

struct KeymapFree {
    void operator()(XkbDescPtr xkb) const { XkbFreeKeyboard(xkb, 0, True); }
};
using Keymap = std::unique_ptr<XkbDescRec, KeymapFree>;

// What a client makes of `code` pressed in `group` with `mods` (the state field of
// the key event): the symbol libX11 looks up, by the key's type and groups.
KeySym symbolAt(XkbDescPtr xkb, KeyCode code, int group, unsigned mods)
{
    KeySym sym = NoSymbol;
    unsigned consumed = 0;
    XkbTranslateKeyCode(xkb, code, XkbBuildCoreState(mods, group), &consumed, &sym);
    return sym;
}

int groupCount(XkbDescPtr xkb)
{
    int groups = 1;
    for (int code = xkb->min_key_code; code <= xkb->max_key_code; ++code)
        groups = std::max(groups, int(XkbKeyNumGroups(xkb, code)));
    return std::min(groups, XkbNumKbdGroups);
}

} // namespace

struct X11KeySender::Impl {
    Display* dpy = nullptr;
    Window root = 0;
    Atom netActive = 0;
    Atom wmProtocols = 0;
    Atom netWmPing = 0;
    int xkbEvent = -1; // the XKB extension's event code
    OwnWindowTest isOwn;
    unsigned long previous = 0;
    // Since when (server time) no window has been active, as last read.
    bool noneActive = false;
    Time noneSince = 0;
    QSocketNotifier* notifier = nullptr;
    QTimer* drainTimer = nullptr;
    QTimer* restoreTimer = nullptr;

    // Where a symbol is typed in the group the send types in: keycode, and whether with Shift.
    struct Place { KeyCode code; bool shift; };
    // Keycodes without a symbol of the keymap's own, ours to bind: two symbols each,
    // the second typed with Shift.
    std::vector<KeyCode> pool;
    std::map<KeyCode, std::array<KeySym, 2>> ours;
    // The windows that got keys on our bindings and may not have read them yet:
    // rebinding those keycodes now would change what the keys mean to them. Every
    // such window counts, not only the last one typed into.
    struct Reader {
        Window window;
        bool pings;
        QElapsedTimer typedAt;
        long ping = 0; // asked after its last key, for giving the bindings back
    };
    std::vector<Reader> readers;
    // The window being typed into, whether it lost the focus meanwhile, whether it
    // is destroyed.
    Window watched = 0;
    bool lost = false;
    bool gone = false;
    long pingSerial = 0x5e170000;
    std::map<Window, long> pongs; // the latest answer of each window
    // A send is running: its waits let our own windows paint, and nothing may start
    // another send or give bindings back meanwhile.
    bool busy = false;
    // The last send failed after some of its keys were typed.
    bool partial = false;
    SendFailure failure = SendFailure::NoFailure;
    // While keys go out: the keycodes they use, the group and the locked modifiers
    // they are typed in, and whether another client changed any meanwhile. Our own
    // rebinding is not watched.
    // A keymap notice alone proves nothing (the server sends one for the whole keymap
    // when it switches the keyboard device): the keys typed are looked up again then.
    bool watching = false;
    bool watchState = false;
    std::set<KeyCode> inUse;
    int typingGroup = 0;
    unsigned typingLocks = 0;
    unsigned typingMods = 0;
    // Every modifier in effect then, Caps Lock too: the lookup modifiers the server
    // reports leave a locked Caps Lock out, yet the keys it stamps carry it.
    unsigned typingState = 0;
    bool recheck = false;
    bool changedUnder = false;
    // The group the user had locked, to give back, and the one we locked instead.
    int userGroup = 0;
    int lockedGroup = -1;
    QElapsedTimer lastKey;

    ~Impl()
    {
        delete notifier;
        delete drainTimer;
        delete restoreTimer;
        if (dpy) {
            {
                ErrorTrap trap(dpy);
                unbindAll();
            }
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

    // `first` and `last`: the server times of the changes read, 0 when read unasked.
    void noteActive(unsigned long win, Time first = 0, Time last = 0)
    {
        if (win == 0) {
            if (last && !noneActive) {
                noneActive = true;
                noneSince = last;
            }
            return;
        }
        if (first) {
            // The window the user was in before ours is not known when no window was
            // active for a while, or when changes we did not see took a while.
            const bool unseen = (noneActive && first - noneSince >= kUnseenMs) || last - first >= kUnseenMs;
            if (unseen && isOwn(win))
                previous = 0;
            noneActive = false;
        }
        if (!isOwn(win))
            previous = win;
    }

    bool touchesInUse(int first, int count) const
    {
        auto it = inUse.lower_bound(KeyCode(std::clamp(first, 0, 255)));
        return it != inUse.end() && int(*it) < first + count;
    }

    void noteEvent(XEvent& ev)
    {
        if (ev.type == MappingNotify) {
            XRefreshKeyboardMapping(&ev.xmapping);
            if (watching && ev.xmapping.request == MappingKeyboard
                && touchesInUse(ev.xmapping.first_keycode, ev.xmapping.count))
                recheck = true;
            return;
        }
        if (xkbEvent >= 0 && ev.type == xkbEvent) {
            const auto& xe = reinterpret_cast<const XkbEvent&>(ev);
            // A lock that comes while a stretch goes out turns the keys after it.
            if (xe.any.xkb_type == XkbStateNotify && watchState
                && (xe.state.group != typingGroup || xe.state.locked_mods != typingLocks))
                changedUnder = true;
            if (xe.any.xkb_type == XkbMapNotify && watching
                && touchesInUse(xe.map.first_key_sym, xe.map.num_key_syms))
                recheck = true;
            return;
        }
        if (ev.type == ClientMessage && ev.xclient.message_type == wmProtocols
            && Atom(ev.xclient.data.l[0]) == netWmPing) {
            const long serial = ev.xclient.data.l[1];
            if (serial > 0x5e170000 && serial <= pingSerial) {
                long& last = pongs[Window(ev.xclient.data.l[2])];
                last = std::max(last, serial);
            }
            return;
        }
        if (!watched || ev.xany.window != watched)
            return;
        switch (ev.type) {
        case FocusOut:
            // Focus moving to a child of the target stays inside it.
            if (ev.xfocus.detail != NotifyInferior && ev.xfocus.detail != NotifyPointer)
                lost = true;
            break;
        case UnmapNotify:
            lost = true;
            break;
        case DestroyNotify:
            lost = gone = true;
            break;
        default:
            break;
        }
    }

    void drain()
    {
        bool changed = false;
        Time first = 0, last = 0;
        while (XPending(dpy) > 0) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == PropertyNotify && ev.xproperty.atom == netActive) {
                if (!changed)
                    first = ev.xproperty.time;
                last = ev.xproperty.time;
                changed = true;
            }
            noteEvent(ev);
        }
        if (changed)
            noteActive(readActive(), first, last);
    }

    Keymap readKeymap() { return Keymap(XkbGetMap(dpy, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd)); }

    // Reads the keymap, and the keycodes ours to bind: those without a symbol, and
    // our own bindings still as we made them.
    Keymap loadKeymap()
    {
        pool.clear();
        Keymap km = readKeymap();
        if (!km || !km->map || !km->map->key_sym_map)
            return {};
        XkbDescPtr xkb = km.get();
        for (int code = xkb->min_key_code; code <= xkb->max_key_code; ++code) {
            const KeySym* syms = XkbKeySymsPtr(xkb, code);
            const int n = XkbKeyNumSyms(xkb, code);
            const bool empty = std::all_of(syms, syms + n, [](KeySym s) { return s == NoSymbol; });
            // A binding of ours that another program changed is no longer ours.
            auto mine = ours.find(KeyCode(code));
            if (mine != ours.end()) {
                const auto& want = mine->second;
                const int width = XkbKeyGroupsWidth(xkb, code);
                const bool same = XkbKeyNumGroups(xkb, code) == 1 && syms[0] == want[0]
                                  && (want[1] == want[0] || (width >= 2 && syms[1] == want[1]));
                if (!same)
                    ours.erase(mine), mine = ours.end();
            }
            if (mine != ours.end() || empty)
                pool.push_back(KeyCode(code));
        }
        return km;
    }

    // Where each symbol is typed in `group` with `mods` held, plain before with Shift;
    // the keycodes of the pool are left out.
    std::map<KeySym, Place> placesIn(XkbDescPtr xkb, int group, unsigned mods) const
    {
        std::map<KeySym, Place> places;
        const std::set<KeyCode> spare(pool.begin(), pool.end());
        for (const bool shift : {false, true}) {
            for (int code = xkb->min_key_code; code <= xkb->max_key_code; ++code) {
                if (spare.count(KeyCode(code)))
                    continue;
                const KeySym plain = symbolAt(xkb, KeyCode(code), group, mods);
                const KeySym s = shift ? symbolAt(xkb, KeyCode(code), group, mods | ShiftMask) : plain;
                if (s != NoSymbol && (!shift || s != plain))
                    places.try_emplace(s, Place{KeyCode(code), shift});
            }
        }
        return places;
    }

    bool supportsPing(Window w)
    {
        Atom* protocols = nullptr;
        int n = 0;
        bool found = false;
        if (XGetWMProtocols(dpy, w, &protocols, &n)) {
            for (int i = 0; i < n; ++i)
                found = found || protocols[i] == netWmPing;
            XFree(protocols);
        }
        return found;
    }

    // Asks `target` to answer once it has handled every event before this one.
    long ping(Window target)
    {
        const long serial = ++pingSerial;
        XEvent ev{};
        ev.xclient.type = ClientMessage;
        ev.xclient.window = target;
        ev.xclient.message_type = wmProtocols;
        ev.xclient.format = 32;
        ev.xclient.data.l[0] = long(netWmPing);
        ev.xclient.data.l[1] = serial;
        ev.xclient.data.l[2] = long(target);
        XSendEvent(dpy, target, False, NoEventMask, &ev);
        XFlush(dpy);
        return serial;
    }

    // Waits until `done` holds or `ms` have passed, and says which. Our own windows
    // go on painting and timers run meanwhile; user input waits for the send to end,
    // so no click is lost and none starts a second send inside this one.
    template <typename Done>
    bool waitUntil(Done done, int ms)
    {
        QDeadlineTimer deadline(ms);
        for (;;) {
            drain();
            if (done())
                return true;
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            pollfd fd{ConnectionNumber(dpy), POLLIN, 0};
            ::poll(&fd, 1, int(std::clamp<qint64>(deadline.remainingTime(), 0, 5)));
        }
    }

    bool answered(Window w, long serial)
    {
        auto it = pongs.find(w);
        return it != pongs.end() && it->second >= serial;
    }

    bool exists(Window w)
    {
        XWindowAttributes attrs{};
        return XGetWindowAttributes(dpy, w, &attrs) != 0;
    }

    // Returns once `target` has handled every event sent to it so far, keys and keymap
    // notices alike; false when it does not say so in time.
    bool confirm(Window target)
    {
        const long serial = ping(target);
        return waitUntil([&] { return answered(target, serial) || gone; }, kPongTimeoutMs) && !gone;
    }

    // Returns once every window that got keys on our bindings has read them: one that
    // answers pings tells us, any other gets the time one needs. A window that has
    // closed since reads nothing more. False when a window still there does not answer.
    bool confirmReaders()
    {
        std::vector<std::pair<Window, long>> asked;
        qint64 settle = 0;
        for (const Reader& r : readers) {
            if (!exists(r.window))
                continue;
            if (r.pings)
                asked.emplace_back(r.window, ping(r.window));
            else
                settle = std::max(settle, kSettleMs - r.typedAt.elapsed());
        }
        QElapsedTimer since;
        since.start();
        const bool all = waitUntil([&] {
            if (since.elapsed() < settle)
                return false;
            return std::all_of(asked.begin(), asked.end(), [&](const auto& a) { return answered(a.first, a.second); });
        }, int(std::max<qint64>(settle, asked.empty() ? 0 : kPongTimeoutMs)));
        if (!all) {
            for (const auto& [w, serial] : asked)
                if (!answered(w, serial) && exists(w))
                    return false;
        }
        readers.clear();
        return true;
    }

    void noteTyped(Window target, bool pings)
    {
        auto it = std::find_if(readers.begin(), readers.end(), [&](const Reader& r) { return r.window == target; });
        if (it == readers.end())
            it = readers.insert(readers.end(), Reader{target, pings, {}});
        it->pings = pings;
        it->typedAt.start();
        it->ping = 0;
    }

    // Writes the bindings of `codes` (sorted) as they stand in `ours` in one XKB
    // request, so that every client (the window manager too) reloads its keymap once
    // a stretch, not once a keycode. The keys in between go back as the server has them.
    bool writeBindingsXkb(const std::vector<KeyCode>& codes)
    {
        // Changing how many symbols a key holds also resizes its actions, which live
        // in the server part of the map: without one, libX11 reads through a null
        // pointer. So fetch it, and make sure it is there whatever the map holds.
        XkbDescPtr xkb = XkbGetMap(dpy, XkbKeyTypesMask | XkbKeySymsMask | XkbKeyActionsMask, XkbUseCoreKbd);
        if (!xkb)
            return false;
        if (!xkb->map || !xkb->map->types || xkb->map->num_types <= XkbTwoLevelIndex
            || XkbAllocServerMap(xkb, XkbKeyActionsMask, 0) != Success || !xkb->server || !xkb->server->key_acts) {
            XkbFreeKeyboard(xkb, 0, True);
            return false;
        }
        bool ok = true;
        for (KeyCode code : codes) {
            auto it = ours.find(code);
            if (it == ours.end()) {
                ok = ok && XkbChangeTypesOfKey(xkb, code, 0, XkbGroup1Mask, nullptr, nullptr) == Success;
                continue;
            }
            const auto& syms = it->second;
            const int width = syms[0] == syms[1] ? 1 : 2;
            int type = width == 1 ? XkbOneLevelIndex : XkbTwoLevelIndex;
            KeySym* out = nullptr;
            if (XkbChangeTypesOfKey(xkb, code, 1, XkbGroup1Mask, &type, nullptr) == Success)
                out = XkbResizeKeySyms(xkb, code, width);
            if (!out) {
                ok = false;
                continue;
            }
            out[0] = syms[0];
            if (width == 2)
                out[1] = syms[1];
        }
        XkbMapChangesRec changes{};
        changes.changed = XkbKeySymsMask;
        changes.first_key_sym = codes.front();
        changes.num_key_syms = codes.back() - codes.front() + 1;
        ok = ok && XkbChangeMap(dpy, xkb, &changes);
        XkbFreeKeyboard(xkb, 0, True);
        XSync(dpy, False);
        return ok;
    }

    // Writes the bindings of `codes` as they stand in `ours`; without XKB, one core
    // request a run of neighbouring keycodes. One round trip for all.
    void writeBindings(std::vector<KeyCode> codes)
    {
        if (codes.empty())
            return;
        std::sort(codes.begin(), codes.end());
        if (writeBindingsXkb(codes))
            return;
        for (size_t i = 0; i < codes.size();) {
            size_t j = i + 1;
            while (j < codes.size() && codes[j] == codes[j - 1] + 1)
                ++j;
            std::vector<KeySym> syms;
            for (size_t k = i; k < j; ++k) {
                auto it = ours.find(codes[k]);
                syms.push_back(it == ours.end() ? NoSymbol : it->second[0]);
                syms.push_back(it == ours.end() ? NoSymbol : it->second[1]);
            }
            XChangeKeyboardMapping(dpy, codes[i], 2, syms.data(), int(j - i));
            i = j;
        }
        XSync(dpy, False);
    }

    void unbindAll()
    {
        if (ours.empty())
            return;
        // A keycode another program has bound since is theirs now, not ours to clear.
        (void)loadKeymap();
        std::vector<KeyCode> codes;
        for (const auto& [code, syms] : ours)
            codes.push_back(code);
        ours.clear();
        writeBindings(codes);
    }

    // Binds the symbols of `needed` to pool keycodes, keeping bindings that already
    // hold one of them. False when the target cannot be known to have read the keys
    // on a keycode that must change, or to have taken the new bindings before the
    // keys that use them: a client that looks its keymap up late would read a key
    // under the wrong binding, and text would come out changed or out of order.
    bool bindStretch(const std::vector<KeySym>& needed, Window target, bool pings, std::map<KeySym, Place>& bound)
    {
        bound.clear();
        std::set<KeySym> want(needed.begin(), needed.end());
        std::vector<KeyCode> free;
        for (KeyCode code : pool) {
            auto it = ours.find(code);
            if (it != ours.end() && (want.count(it->second[0]) || want.count(it->second[1])))
                continue;
            free.push_back(code);
        }
        // Keycodes of ours with nothing pending come last, so rebinding is rare.
        std::stable_partition(free.begin(), free.end(), [&](KeyCode c) { return !ours.count(c); });
        std::vector<KeySym> missing;
        for (KeySym s : needed) {
            bool have = false;
            for (const auto& [code, syms] : ours)
                have = have || syms[0] == s || syms[1] == s;
            if (!have)
                missing.push_back(s);
        }
        // Bindings kept for reuse may leave too little room: start afresh then.
        if ((missing.size() + 1) / 2 > free.size()) {
            free = pool;
            missing = needed;
        }
        if ((missing.size() + 1) / 2 > free.size())
            return fail(SendFailure::NoKey);
        std::vector<KeyCode> changed;
        for (size_t i = 0; i < missing.size(); i += 2)
            changed.push_back(free[i / 2]);
        if (!changed.empty()) {
            bool rebinds = false;
            for (KeyCode c : changed)
                rebinds = rebinds || ours.count(c);
            if (rebinds && !readers.empty() && !confirmReaders())
                return false;
            for (size_t i = 0; i < missing.size(); i += 2) {
                const KeySym second = i + 1 < missing.size() ? missing[i + 1] : missing[i];
                ours[free[i / 2]] = {missing[i], second};
            }
            // The keymap notices of our own change are not another client's.
            drain();
            const bool was = watching;
            watching = false;
            writeBindings(changed);
            drain();
            watching = was;
            // Keys typed on those keycodes were read before they changed (above).
            for (KeyCode c : changed)
                inUse.erase(c);
            std::erase_if(typedKeys, [&](const Stroke& p) { return !inUse.count(p.code); });
            if (pings && !confirm(target))
                return false;
        }
        for (const auto& [code, syms] : ours) {
            if (want.count(syms[0]))
                bound[syms[0]] = Place{code, false};
            if (syms[1] != syms[0] && want.count(syms[1]))
                bound[syms[1]] = Place{code, true};
        }
        return bound.size() == want.size();
    }

    // Clients that take a key released and pressed again at the same time for key
    // repeat drop the second press ("2002" arrives as "202"): such a press waits
    // for the server's clock to move on.
    KeyCode lastCode = 0;
    bool lastDown = false;
    void fake(KeyCode code, bool down)
    {
        if (!code)
            return;
        const unsigned long delayMs = down && !lastDown && code == lastCode ? 1 : 0;
        XTestFakeKeyEvent(dpy, code, down ? True : False, delayMs);
        lastCode = code;
        lastDown = down;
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

    // The keyboard focus is on `target` or inside it, and the window manager agrees.
    bool hasFocus(Window target)
    {
        Window focus = 0;
        int revert = 0;
        const bool active = readActive() == target;
        XGetInputFocus(dpy, &focus, &revert);
        // The focus may have left and come back: the events queued before the
        // replies tell.
        drain();
        if (lost || !active)
            return false;
        for (int depth = 0; focus > PointerRoot && depth < 32; ++depth) {
            if (focus == target)
                return true;
            Window rootReturn = 0, parent = 0;
            Window* children = nullptr;
            unsigned int n = 0;
            if (!XQueryTree(dpy, focus, &rootReturn, &parent, &children, &n))
                return false;
            if (children)
                XFree(children);
            focus = parent;
        }
        return false;
    }

    void watch(Window target)
    {
        watched = target;
        lost = false;
        gone = false;
        XSelectInput(dpy, target, FocusChangeMask | StructureNotifyMask);
    }

    void unwatch()
    {
        XSelectInput(dpy, watched, NoEventMask);
        XSync(dpy, False);
        drain();
        watched = 0;
    }

    struct Stroke { KeySym sym; KeyCode code; bool shift; const KeyStroke* s; };
    std::vector<Stroke> typedKeys; // this send's, that a keymap change could still alter

    // Whether the keys of `plan` still type what they were planned to: in the group
    // and with the modifiers they go out with, on a keymap read now.
    bool stillTypes(const std::vector<Stroke>& plan, size_t begin, size_t end)
    {
        XkbStateRec st{};
        Keymap km = readKeymap();
        if (!km || !km->map || XkbGetState(dpy, XkbUseCoreKbd, &st) != Success)
            return false;
        if (st.group != typingGroup || st.mods != typingState)
            return false;
        for (size_t i = begin; i < end; ++i) {
            const Stroke& p = plan[i];
            if (p.s->key == Key::Character && !p.s->shift
                && symbolAt(km.get(), p.code, typingGroup, typingMods | (p.shift ? ShiftMask : 0)) != p.sym)
                return false;
        }
        return true;
    }

    // After a keymap notice for keycodes in use: whether the keys typed still mean
    // what they meant, so that a target reading them late reads the same.
    bool typedStillType()
    {
        if (!recheck)
            return true;
        recheck = false;
        Keymap km = readKeymap();
        if (!km || !km->map)
            return false;
        return std::all_of(typedKeys.begin(), typedKeys.end(), [&](const Stroke& p) {
            return p.s->key != Key::Character || p.s->shift
                   || symbolAt(km.get(), p.code, typingGroup, typingMods | (p.shift ? ShiftMask : 0)) == p.sym;
        });
    }

    bool fail(SendFailure why)
    {
        failure = why;
        return false;
    }
    // A send refused before any key: logged at once.
    bool refuse(SendFailure why)
    {
        failure = why;
        return notSent(reasonOf(why));
    }

    // Types in the layout group that has the most of the text's characters, the
    // user's own when it is as good, and gives the group back afterwards as it gives
    // Caps Lock back. Characters off that group go on spare keycodes, which type the
    // same in every group.
    bool type(const std::vector<KeyStroke>& strokes, Window target, bool pings)
    {
        failure = SendFailure::Failed;
        changedUnder = recheck = false;
        inUse.clear();
        typedKeys.clear();
        lockedGroup = -1;
        releaseHeldModifiers();
        // Caps Lock would turn "Ab" into "aB": switch it off while typing.
        const bool capsWasOn = lockOn();
        if (capsWasOn)
            tapKeysym(XK_Caps_Lock);
        bool all = typeStretches(strokes, target, pings);
        // What changes now is ours: the group and Caps Lock go back, unless someone
        // locked them meanwhile.
        watchState = false;
        giveGroupBack();
        if (capsWasOn && !lockOn())
            tapKeysym(XK_Caps_Lock);
        XSync(dpy, False);
        drain();
        // Keys typed after the focus left went elsewhere: that is no success.
        if (all && lost)
            all = fail(SendFailure::Failed);
        if (all && partial) {
            // A keymap change the target reads before its keys changes them too.
            awaitRead(target, pings);
            drain();
            if (changedUnder || !typedStillType())
                all = fail(SendFailure::KeyboardChanged);
        }
        watching = false;
        inUse.clear();
        typedKeys.clear();
        return all;
    }

    void giveGroupBack()
    {
        if (lockedGroup < 0)
            return;
        // Unless someone else has chosen a group since.
        XkbStateRec st{};
        if (XkbGetState(dpy, XkbUseCoreKbd, &st) == Success && st.locked_group == lockedGroup)
            XkbLockGroup(dpy, XkbUseCoreKbd, unsigned(userGroup));
        lockedGroup = -1;
    }

    // Returns once the target has read its keys, as far as can be known: a target
    // that answers pings says so, any other gets the time one needs.
    void awaitRead(Window target, bool pings)
    {
        if (pings) {
            (void)confirm(target);
            return;
        }
        waitUntil([&] { return lastKey.elapsed() >= kSettleMs; }, kSettleMs);
    }

    // Splits the strokes into stretches whose symbols off the keymap fit the pool at
    // once; a stretch is typed whole, and the target and the keymap are checked
    // before each.
    bool typeStretches(const std::vector<KeyStroke>& strokes, Window target, bool pings)
    {
        XkbStateRec st{};
        if (XkbGetState(dpy, XkbUseCoreKbd, &st) != Success)
            return fail(SendFailure::NoKey);
        // A latched modifier or group would change the first key only.
        if (st.latched_mods)
            XkbLatchModifiers(dpy, XkbUseCoreKbd, st.latched_mods, 0);
        if (st.latched_group)
            XkbLatchGroup(dpy, XkbUseCoreKbd, 0);
        XSync(dpy, False);
        drain();
        Keymap km = loadKeymap();
        if (!km || XkbGetState(dpy, XkbUseCoreKbd, &st) != Success)
            return fail(SendFailure::NoKey);
        const unsigned mods = st.lookup_mods;
        typingMods = mods;
        typingState = st.mods;
        typingLocks = st.locked_mods;
        userGroup = st.locked_group;

        std::set<KeySym> chars;
        for (const KeyStroke& s : strokes)
            if (s.key == Key::Character)
                chars.insert(charKeysym(s.ch));
        int group = st.group;
        std::map<KeySym, Place> places = placesIn(km.get(), group, mods);
        const auto missingIn = [&](const std::map<KeySym, Place>& p) {
            return std::count_if(chars.begin(), chars.end(), [&](KeySym c) { return !p.count(c); });
        };
        for (int g = 0, groups = groupCount(km.get()); g < groups; ++g) {
            if (g == group)
                continue;
            std::map<KeySym, Place> other = placesIn(km.get(), g, mods);
            if (missingIn(other) < missingIn(places))
                group = g, places = std::move(other);
        }
        typingGroup = group;
        if (group != st.group) {
            XkbLockGroup(dpy, XkbUseCoreKbd, unsigned(group));
            XSync(dpy, False);
            lockedGroup = group;
            const bool read = XkbGetState(dpy, XkbUseCoreKbd, &st) == Success;
            if (read)
                lockedGroup = st.locked_group;
            if (!read || st.group != group)
                return fail(SendFailure::NoKey); // the group cannot be set: what keys type is not sure
        }
        watchState = true;

        std::vector<Stroke> plan;
        for (const KeyStroke& s : strokes) {
            if (s.key == Key::Character) {
                const KeySym sym = charKeysym(s.ch);
                auto it = places.find(sym);
                plan.push_back(it == places.end() ? Stroke{sym, 0, false, &s}
                                                  : Stroke{sym, it->second.code, it->second.shift, &s});
            } else {
                const KeyCode code = XKeysymToKeycode(dpy, namedKeysym(s.key));
                if (!code)
                    return fail(SendFailure::NoKey);
                plan.push_back(Stroke{NoSymbol, code, false, &s});
            }
        }
        const size_t capacity = pool.size() * 2;
        std::vector<std::pair<size_t, size_t>> stretches; // [begin, end)
        std::vector<std::vector<KeySym>> needs;
        {
            size_t begin = 0;
            std::vector<KeySym> need;
            for (size_t i = 0; i < plan.size(); ++i) {
                if (plan[i].code)
                    continue;
                if (std::find(need.begin(), need.end(), plan[i].sym) != need.end())
                    continue;
                if (need.size() == capacity) {
                    if (capacity == 0)
                        return fail(SendFailure::NoKey); // nowhere to bind a character off the keymap
                    stretches.emplace_back(begin, i);
                    needs.push_back(std::move(need));
                    need.clear();
                    begin = i;
                }
                need.push_back(plan[i].sym);
            }
            stretches.emplace_back(begin, plan.size());
            needs.push_back(std::move(need));
        }

        const KeyCode shiftCode = XKeysymToKeycode(dpy, XK_Shift_L);
        const KeyCode ctrlCode = XKeysymToKeycode(dpy, XK_Control_L);
        KeyCode altCode = XKeysymToKeycode(dpy, XK_Alt_L);
        if (!altCode)
            altCode = XKeysymToKeycode(dpy, XK_Meta_L);

        std::map<KeySym, Place> bound;
        for (size_t k = 0; k < stretches.size(); ++k) {
            if (!bindStretch(needs[k], target, pings, bound) || !hasFocus(target))
                return false;
            bool usesOurs = false;
            for (size_t i = stretches[k].first; i < stretches[k].second; ++i) {
                Stroke& p = plan[i];
                if (!p.code) {
                    const Place b = bound.at(p.sym);
                    p.code = b.code;
                    p.shift = b.shift;
                    usesOurs = true;
                }
                inUse.insert(p.code);
            }
            for (KeyCode c : {shiftCode, ctrlCode, altCode})
                if (c)
                    inUse.insert(c);
            drain();
            // A binding another client changed since we read the keymap would type
            // another letter; watching the keymap notices covers the time from here.
            watching = true;
            if (changedUnder || !typedStillType() || !stillTypes(plan, stretches[k].first, stretches[k].second))
                return fail(SendFailure::KeyboardChanged);
            typedKeys.insert(typedKeys.end(), plan.begin() + ptrdiff_t(stretches[k].first),
                             plan.begin() + ptrdiff_t(stretches[k].second));
            for (size_t i = stretches[k].first; i < stretches[k].second; ++i) {
                const Stroke& p = plan[i];
                const KeyStroke& s = *p.s;
                const bool shift = s.shift || p.shift;
                if (s.ctrl) fake(ctrlCode, true);
                if (s.alt) fake(altCode, true);
                if (shift) fake(shiftCode, true);
                fake(p.code, true);
                fake(p.code, false);
                partial = true;
                if (shift) fake(shiftCode, false);
                if (s.alt) fake(altCode, false);
                if (s.ctrl) fake(ctrlCode, false);
            }
            XSync(dpy, False);
            lastKey.start();
            if (usesOurs)
                noteTyped(target, pings);
            drain();
            if (changedUnder || !typedStillType())
                return fail(SendFailure::KeyboardChanged);
        }
        return true;
    }

    // Gives our bindings back once every window typed into has read its keys: for
    // one that answers pings when it says so, at the latest this long after its last
    // key; for any other after the quiet time. Runs on a timer and never waits.
    bool restoreStep()
    {
        if (busy)
            return false;
        drain();
        if (!ours.empty()) {
            ErrorTrap trap(dpy);
            bool ready = true;
            for (Reader& r : readers) {
                const qint64 since = r.typedAt.elapsed();
                if (since >= kRestoreLatestMs)
                    continue;
                if (!r.pings) {
                    ready = ready && since >= kRestoreQuietMs;
                    continue;
                }
                if (!r.ping)
                    r.ping = ping(r.window);
                ready = ready && answered(r.window, r.ping);
            }
            if (!ready)
                return false;
            unbindAll();
        }
        readers.clear();
        return true;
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
    int opcode = 0, xkbError = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (XkbQueryExtension(d->dpy, &opcode, &d->xkbEvent, &xkbError, &major, &minor))
        XkbSelectEventDetails(d->dpy, XkbUseCoreKbd, XkbStateNotify, XkbGroupStateMask | XkbModifierLockMask,
                              XkbGroupStateMask | XkbModifierLockMask);
    else
        d->xkbEvent = -1;
    d->netActive = XInternAtom(d->dpy, "_NET_ACTIVE_WINDOW", False);
    d->wmProtocols = XInternAtom(d->dpy, "WM_PROTOCOLS", False);
    d->netWmPing = XInternAtom(d->dpy, "_NET_WM_PING", False);
    // Pongs come to the root, under one mask or the other depending on the toolkit.
    XSelectInput(d->dpy, d->root, PropertyChangeMask | StructureNotifyMask | SubstructureNotifyMask);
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
    d->restoreTimer->setInterval(kRestoreTickMs);
    QObject::connect(d->restoreTimer, &QTimer::timeout, [this] {
        if (d->restoreStep())
            d->restoreTimer->stop();
    });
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
        return notSent("no X display");
    d->drain();
    if (!d->previous)
        return d->refuse(SendFailure::WindowNotKnown);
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
    if (!sent)
        d->failure = SendFailure::Failed;
    return sent != 0 || notSent("the window manager was not asked to switch");
}

bool X11KeySender::sentInPart() const
{
    return d->partial;
}

SendFailure X11KeySender::failure() const
{
    return d->failure;
}

bool X11KeySender::send(const QString& keys, bool wait)
{
    // A send under way keeps what it will say of itself.
    if (d->busy)
        return notSent("a send is under way");
    d->partial = false;
    d->failure = SendFailure::Failed;
    const auto strokes = parseKeys(keys);
    if (!strokes || !d->dpy)
        return notSent(!strokes ? "malformed notation" : "no X display");
    // Programs take a character outside the BMP another way than the keys around it
    // (as committed text, not a key) and may put it before the keys they still hold
    // back: where it lands cannot be made sure, so such text is not typed at all.
    if (std::any_of(strokes->begin(), strokes->end(),
                    [](const KeyStroke& s) { return s.key == Key::Character && s.ch > 0xFFFF; }))
        return d->refuse(SendFailure::OutsideBmp);
    if (strokes->size() == 1) {
        const KeyStroke& s = strokes->front();
        if (s.key == Key::Tab && s.alt && !s.ctrl && !s.shift)
            return switchToPreviousWindow();
    }
    d->drain();
    const Window target = d->previous;
    if (!target)
        return d->refuse(SendFailure::WindowNotKnown);
    d->busy = true;
    d->restoreTimer->stop();
    ErrorTrap trap(d->dpy);
    bool all = false;
    XWindowAttributes attrs{};
    // A window that has closed since gets nothing, and at once.
    if (XGetWindowAttributes(d->dpy, target, &attrs)) {
        d->watch(target);
        const bool pings = d->supportsPing(target);
        // Typing into whatever happens to be in front could do harm: only into the target.
        bool ready = false;
        d->waitUntil([&] {
            ready = !d->gone && d->hasFocus(target);
            if (!ready)
                d->lost = false; // focus arriving, not leaving
            return ready || d->gone;
        }, activationTimeoutMs_);
        d->lost = false;
        if (ready) {
            all = d->type(*strokes, target, pings);
        }
        if (wait)
            XSync(d->dpy, False);
        else
            XFlush(d->dpy);
        d->unwatch();
    }
    d->busy = false;
    if (all) {
        d->partial = false;
        d->failure = SendFailure::NoFailure;
    }
    if (!d->ours.empty()) {
        // Late, so the targets can still read the keys they got under our bindings.
        d->restoreTimer->start();
    }
    if (all)
        return true;
    qCWarning(logs::keys, "keys not sent%s: %s", d->partial ? " in full" : "", reasonOf(d->failure));
    return false;
}

} // namespace desktop
