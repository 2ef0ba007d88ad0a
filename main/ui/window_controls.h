#pragma once
// Small helpers the main window's parts share to make and place their controls.

#include "main/window_layout.h"

#include <QString>

class QWidget;
namespace forms {
class Line;
class Shape;
} // namespace forms

namespace mainwin {

template <class C>
void place(C* c, const Box& b)
{
    if (c)
        c->move(b.left, b.top, b.width, b.height);
}

// A filled rectangle, border and fill in one colour (highlights, markers).
forms::Shape* block(QWidget* parent, quint32 colour);
forms::Line* divider(QWidget* parent, quint32 colour);

} // namespace mainwin
