#pragma once
// The yes/no panel that covers the toolbar buttons while a question is open,
// with its hover highlight. What the answers do lives in the core's QuestionPanel.

#include "main/window_layout.h"
#include "platform/forms/control_array.h"

class QWidget;
namespace forms {
class Frame;
class Label;
class Shape;
} // namespace forms

namespace mainwin {

class QuestionBox {
public:
    explicit QuestionBox(QWidget* column);

    void place(const WindowLayout& l);
    void render(bool shown);
    // The highlight's looks while an answer is pressed and after.
    void pressed();
    void released();
    // The highlight follows the pointer over answer `index`.
    void hover(int index, int x, int y);

    forms::Frame* FrameTOOLBARINFO = nullptr;
    forms::ControlArray<forms::Label> LabelBUTTONINFO; // 1 "yes", 2 "no"
    forms::Shape* ShapeSELECTIONINFO = nullptr;
};

} // namespace mainwin
