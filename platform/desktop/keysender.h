#pragma once
// Typing into another program's window: the window that was active before ours.

#include <QString>
#include <functional>
#include <memory>

#include "platform/desktop/keys.h"

namespace desktop {

class KeySender {
public:
    virtual ~KeySender() = default;
    // Brings the window that was active before ours to the front, without waiting
    // for it to get there. False when there is no such window.
    [[nodiscard]] virtual bool switchToPreviousWindow() = 0;
    // Types `keys` (key notation) into that window once it is active. With `wait`,
    // returns after the X server has taken every key. Types nothing and returns false
    // when the notation is malformed or the window is not (or no longer) active.
    // Stops and returns false when the window loses the focus or vanishes while it
    // types, or a character has no key: some of the keys may have arrived then.
    // A notation that is exactly "%{TAB}" means switchToPreviousWindow().
    [[nodiscard]] virtual bool send(const QString& keys, bool wait) = 0;
    // After a send() that returned false: whether some of its keys may have reached
    // the window all the same, so that the user has a part to remove.
    virtual bool sentInPart() const { return false; }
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

    // The window that was active before ours (0 when none seen yet).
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
