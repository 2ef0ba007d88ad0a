#pragma once
// Small desktop services: the beep, topmost windows, our bitmaps, the session kind.

class QWidget;

namespace desktop {

void beep();

// Keeps a top-level window above all others, the word processor included. A shown
// window is shown again with the new flag, as Qt requires.
void makeTopmost(QWidget* window);

// Registers the compiled-in bitmaps (":/INFO", ":/HELLO1", ...). Call once before the
// first window; harmless to call again.
void initResources();

// The window system Qt itself runs on: X11 (xcb) or Wayland. Neither without an
// application, or offscreen.
bool qtOnX11();
bool qtOnWayland();

// A Wayland session (WAYLAND_DISPLAY or XDG_SESSION_TYPE says so, or Qt runs on
// Wayland), whatever platform Qt uses: keys sent there reach X11 programs only.
bool inWaylandSession();

} // namespace desktop
