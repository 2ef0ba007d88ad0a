#pragma once
// Small desktop services: the beep, topmost windows, our bitmaps.

class QWidget;

namespace desktop {

void beep();

// Keeps a top-level window above all others, the word processor included. A shown
// window is shown again with the new flag, as Qt requires.
void makeTopmost(QWidget* window);

// Registers the compiled-in bitmaps (":/INFO", ":/HELLO1", ...). Call once before the
// first window; harmless to call again.
void initResources();

} // namespace desktop
