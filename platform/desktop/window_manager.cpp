#include "platform/desktop/window_manager.h"

#include "platform/desktop/system.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include <optional>

#include <xcb/xcb.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace desktop {

namespace {

Display* qtDisplay()
{
    auto* x11 = qtOnX11() ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// A connection and a window of its own for reading the server's clock: the server
// stamps a property change on the window, and the notice comes to this connection alone.
struct ServerClock {
    Display* dpy = nullptr;
    Window window = 0;
    Atom stamp = 0;
    int inputOpcode = -1; // the input extension's events, as Qt reads the pointer

    ServerClock()
    {
        if (!qtOnX11() || !(dpy = XOpenDisplay(nullptr)))
            return;
        XSetWindowAttributes attrs{};
        attrs.event_mask = PropertyChangeMask;
        window = XCreateWindow(dpy, DefaultRootWindow(dpy), -1, -1, 1, 1, 0, 0, InputOnly, CopyFromParent,
                               CWEventMask, &attrs);
        stamp = XInternAtom(dpy, "_VELMORA_SERVER_TIME", False);
        int event = 0, error = 0;
        if (!XQueryExtension(dpy, "XInputExtension", &inputOpcode, &event, &error))
            inputOpcode = -1;
    }

    // Now, in the milliseconds the server stamps input with; nothing without a server.
    std::optional<quint32> now()
    {
        if (!dpy)
            return std::nullopt;
        XChangeProperty(dpy, window, stamp, XA_STRING, 8, PropModeAppend, nullptr, 0);
        XEvent ev{};
        XWindowEvent(dpy, window, PropertyChangeMask, &ev);
        return quint32(ev.xproperty.time);
    }
};

ServerClock& serverClock()
{
    static ServerClock clock;
    return clock;
}

// The head of an input extension event (XI 2), as the protocol lays it out.
struct InputEventHead {
    quint8 responseType, extension;
    quint16 sequence;
    quint32 length;
    quint16 eventType, deviceId;
    quint32 time, detail, root, event;
};
enum : quint16 { XiKeyPress = 2, XiKeyRelease = 3, XiButtonPress = 4, XiButtonRelease = 5, XiTouchBegin = 18,
                 XiTouchUpdate = 19, XiTouchEnd = 20 };

} // namespace

void showOnEveryDesktop(QWidget& window)
{
    Display* dpy = qtDisplay();
    if (!dpy || !window.isWindow())
        return;
    // On Qt's own connection, so that it comes before Qt's own requests that follow.
    const Window w = Window(window.winId());
    const Atom desktopAtom = XInternAtom(dpy, "_NET_WM_DESKTOP", False);
    const Atom stateAtom = XInternAtom(dpy, "_NET_WM_STATE", False);
    const Atom sticky = XInternAtom(dpy, "_NET_WM_STATE_STICKY", False);
    const unsigned long everyDesktop = 0xFFFFFFFFul;
    XWindowAttributes attrs{};
    if (XGetWindowAttributes(dpy, w, &attrs) && attrs.map_state != IsUnmapped) {
        // Mapped, the window manager takes requests; it may also have cleared the
        // properties set before the map, as it does when a window is hidden.
        auto ask = [&](Atom type, long l0, long l1, long l3) {
            XEvent ev{};
            ev.xclient.type = ClientMessage;
            ev.xclient.window = w;
            ev.xclient.message_type = type;
            ev.xclient.format = 32;
            ev.xclient.data.l[0] = l0;
            ev.xclient.data.l[1] = l1;
            ev.xclient.data.l[3] = l3;
            XSendEvent(dpy, DefaultRootWindow(dpy), False, SubstructureRedirectMask | SubstructureNotifyMask, &ev);
        };
        ask(desktopAtom, long(everyDesktop), 1, 0);      // from an application
        ask(stateAtom, 1 /* add */, long(sticky), 1);
        XFlush(dpy);
        return;
    }
    // Before the map: the window manager reads them when it takes the window on, and
    // Qt adds its own states to what the property holds.
    XChangeProperty(dpy, w, desktopAtom, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&everyDesktop), 1);
    bool stickyAlready = false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(dpy, w, stateAtom, 0, 64, False, XA_ATOM, &type, &format, &count, &after, &data) == Success
        && data) {
        const auto* states = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long i = 0; format == 32 && i < count; ++i)
            stickyAlready = stickyAlready || states[i] == sticky;
    }
    if (data)
        XFree(data);
    if (!stickyAlready)
        XChangeProperty(dpy, w, stateAtom, XA_ATOM, 32, PropModeAppend, reinterpret_cast<const unsigned char*>(&sticky),
                        1);
    XFlush(dpy);
}

struct InputBlackout::Impl final : QAbstractNativeEventFilter {
    QPointer<QWidget> window;
    std::optional<quint32> from; // stamped at or after this
    std::optional<quint32> to;   // and before this; none while it lasts
    quint32 wmProtocols = 0, wmDelete = 0;

    bool inside(quint32 time) const
    {
        if (!from)
            return false;
        // The clock wraps. What the server stamps in the very millisecond of the end
        // may have come just after it.
        const bool after = qint32(time - *from) >= 0;
        return after && (!to || qint32(time - *to) < 0);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (!from || !window || type != "xcb_generic_event_t")
            return false;
        const auto* ev = static_cast<const xcb_generic_event_t*>(message);
        const quint32 ours = quint32(window->internalWinId());
        switch (ev->response_type & 0x7f) {
        case XCB_KEY_PRESS:
        case XCB_KEY_RELEASE:
        case XCB_BUTTON_PRESS:
        case XCB_BUTTON_RELEASE: {
            const auto* e = reinterpret_cast<const xcb_button_press_event_t*>(ev);
            return e->event == ours && inside(e->time);
        }
        case XCB_CLIENT_MESSAGE: {
            const auto* e = reinterpret_cast<const xcb_client_message_event_t*>(ev);
            return e->window == ours && e->format == 32 && e->type == wmProtocols && e->data.data32[0] == wmDelete
                   && inside(e->data.data32[1]);
        }
        case XCB_GE_GENERIC: {
            const auto* e = reinterpret_cast<const InputEventHead*>(ev);
            if (e->extension != serverClock().inputOpcode)
                return false;
            switch (e->eventType) {
            case XiKeyPress:
            case XiKeyRelease:
            case XiButtonPress:
            case XiButtonRelease:
            case XiTouchBegin:
            case XiTouchUpdate:
            case XiTouchEnd:
                return e->event == ours && inside(e->time);
            default:
                return false;
            }
        }
        default:
            return false;
        }
    }
};

InputBlackout::InputBlackout(QWidget& window) : d(std::make_unique<Impl>())
{
    d->window = &window;
    if (Display* dpy = qtDisplay()) {
        d->wmProtocols = quint32(XInternAtom(dpy, "WM_PROTOCOLS", False));
        d->wmDelete = quint32(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
        qGuiApp->installNativeEventFilter(d.get());
    }
}

InputBlackout::~InputBlackout()
{
    if (qGuiApp)
        qGuiApp->removeNativeEventFilter(d.get());
}

void InputBlackout::begin(std::optional<quint64> since)
{
    d->from = serverClock().now();
    // The input being handled came a moment ago; a stamp of another clock (events
    // made up inside the program) is no guide.
    constexpr qint32 kHandledWithinMs = 10000;
    if (d->from && since) {
        const qint32 ago = qint32(*d->from - quint32(*since));
        if (ago >= 0 && ago <= kHandledWithinMs)
            d->from = quint32(*since); // it has been handled; what came with it or after has not
    }
    d->to.reset();
}

bool InputBlackout::covers(quint64 stamp) const { return d->inside(quint32(stamp)); }

void InputBlackout::end()
{
    if (d->from)
        d->to = serverClock().now();
}

} // namespace desktop
