#include "main/ui/window_controls.h"

#include "platform/forms/glyphs.h"
#include "platform/forms/label.h"
#include "platform/forms/shape.h"

namespace mainwin {

forms::Label* glyphLabel(QWidget* parent, const QString& caption)
{
    auto* l = new forms::Label(parent);
    l->setBackStyle(0);
    l->setForeColor(0xFFFFFF);
    l->setFontName(QString::fromLatin1(forms::kMarlett));
    l->setFontSize(9.75);
    l->setCaption(caption);
    l->setAlignment(forms::Label::Center);
    return l;
}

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
