#pragma once
// The main window's own title bar: the title, by which the borderless window is
// dragged, and the minimise, maximise and close glyphs. The window handles their
// events; this part makes, places and colours them.

#include "main/window_layout.h"

class QWidget;
namespace forms {
class Frame;
class Label;
} // namespace forms

namespace mainwin {

class TitleBar {
public:
    explicit TitleBar(QWidget* window);

    void place(const WindowLayout& l);
    // The title's text colour (&HBBGGRR): white while one of our windows is active.
    void setTitleColour(quint32 bgr);

    forms::Frame* FrameTITLEBAR = nullptr;
    forms::Label* LabelTITLE = nullptr;
    forms::Label* MINIMISE = nullptr;
    forms::Label* MAXIMISE = nullptr;
    forms::Label* LabelCLOSE = nullptr;
};

} // namespace mainwin
