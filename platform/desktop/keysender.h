#pragma once
// Typing into another program's window: the window that was active before ours.

#include <QString>
#include <functional>
#include <memory>

#include "platform/desktop/keys.h"

namespace desktop {

// Why a send() returned false, as far as the user can act on it.
enum class SendFailure {
    NoFailure,
    Failed,          // malformed notation; the window not active, closed or not answering
    WindowNotKnown,  // no window of another program was seen active right before ours
                     // (one the X server does not show us, a Wayland window, may have had the focus)
    OutsideBmp,      // a character beyond the Basic Multilingual Plane
    NoKey,           // a character could not be given a key, or the layout group not set
    KeyboardChanged, // the keymap or the layout group changed while the keys went out
};

class KeySender {
public:
    virtual ~KeySender() = default;
    // Brings the window that was active before ours to the front, without waiting
    // for it to get there. False when there is no such window.
    [[nodiscard]] virtual bool switchToPreviousWindow() = 0;
    // Types `keys` (key notation) into that window once it is active, in whatever
    // keyboard layout the user has. With `wait`, returns after the X server has taken
    // every key. Types nothing and returns false when the notation is malformed, the
    // window is not (or no longer) active, or what the keys type cannot be made sure.
    // Stops and returns false when the window loses the focus or vanishes while it
    // types, or the keymap changes under it: some of the keys may have arrived then.
    // A notation that is exactly "%{TAB}" means switchToPreviousWindow().
    [[nodiscard]] virtual bool send(const QString& keys, bool wait) = 0;
    // After a send() that returned false: whether some of its keys may have reached
    // the window all the same, so that the user has a part to remove.
    virtual bool sentInPart() const { return false; }
    // After a switch or send that returned false: why.
    virtual SendFailure failure() const { return SendFailure::Failed; }
};

// Whether keys can be sent to other programs here: an X11 session with XTest.
// Where not, the program delivers through the clipboard only.
bool canSendKeys();

// Caps Lock toggled on; false where it cannot be read.
bool capsLockOn();

class X11KeySender : public KeySender {
public:
    // `isOwnWindow` tells our windows from others; by default, the top-level windows
    // of this application.
    using OwnWindowTest = std::function<bool(unsigned long window)>;
    explicit X11KeySender(OwnWindowTest isOwnWindow = {});
    ~X11KeySender() override;
    X11KeySender(const X11KeySender&) = delete;
    X11KeySender& operator=(const X11KeySender&) = delete;

    bool isValid() const; // an X display with XTest was opened

    [[nodiscard]] bool switchToPreviousWindow() override;
    [[nodiscard]] bool send(const QString& keys, bool wait) override;
    bool sentInPart() const override;
    SendFailure failure() const override;

    // The window that was active before ours: 0 when none was seen yet, or when no
    // window we can see was active for a while since (the desktop, or a window the X
    // server does not show us).
    unsigned long previousWindow();
    // The window the window manager reports active now (0 when none).
    unsigned long activeWindow();

    // How long send() waits for the previous window to become active.
    void setActivationTimeout(int ms) { activationTimeoutMs_ = ms; }

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    int activationTimeoutMs_ = 1500;
};

} // namespace desktop
