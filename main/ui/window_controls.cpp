#include "main/ui/window_controls.h"

#include "platform/forms/shape.h"

namespace mainwin {

forms::Shape* block(QWidget* parent, quint32 colour)
{
    auto* s = new forms::Shape(parent);
    s->setBackStyle(1);
    s->setBackColor(colour);
    s->setBorderColor(colour);
    return s;
}

forms::Line* divider(QWidget* parent, quint32 colour)
{
    auto* l = new forms::Line(parent);
    l->setBorderColor(colour);
    return l;
}

} // namespace mainwin
