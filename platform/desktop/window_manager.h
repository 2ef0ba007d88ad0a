#pragma once
// What our own windows ask of the window manager and the X server beyond what Qt
// offers. Where the session is not X11, each does nothing.

#include <QtGlobal>

#include <memory>
#include <optional>

class QWidget;

namespace desktop {

// Puts a top-level window on every desktop, as an always-on-top tool window is: the
// window manager keeps it in view when the user switches desktops. Call it as the
// window is about to be shown (its showEvent), which the window manager reads when
// it takes the window on, and again once it is on screen: a window manager clears
// it when the window is hidden, and may do so only after the window was shown again.
void showOnEveryDesktop(QWidget& window);

// Drops the input that the X server stamps for one window (mouse buttons, keys, the
// window manager's close) from begin() to end(), whenever it reaches the program:
// input waits while the program is busy, and a window manager may pass a click on
// only after a while. Input stamped after end() comes through.
class InputBlackout {
public:
    explicit InputBlackout(QWidget& window);
    ~InputBlackout();
    InputBlackout(const InputBlackout&) = delete;
    InputBlackout& operator=(const InputBlackout&) = delete;

    // From now, or from `since`: the stamp of the input being handled
    // (QInputEvent::timestamp()), so that what the user did while it was handled
    // goes too.
    void begin(std::optional<quint64> since = std::nullopt);
    void end();
    // Whether input with this stamp is dropped: for what Qt had already taken in when
    // begin() came, which the window's own event filter then drops.
    bool covers(quint64 stamp) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace desktop
