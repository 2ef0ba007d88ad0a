#include "entry/ui/entry_widgets.h"

#include "platform/forms/glyphs.h"

namespace entry::widgets {

void placeWidget(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(forms::twipsRect(left, top, width, height));
}

forms::Label* caption(QWidget* parent, const QString& text, int l, int t, int w, int h)
{
    auto* lab = new forms::Label(parent);
    lab->move(l, t, w, h);
    lab->setBackStyle(0);
    lab->setForeColor(palette::kCaption);
    lab->setCaption(text);
    return lab;
}

forms::Label* glyph(QWidget* parent, const QString& letter, int l, int t)
{
    auto* lab = forms::Label::glyph(parent, letter, kTextColour, forms::Label::Center);
    lab->move(l, t, 225, 210);
    return lab;
}

forms::TextBox* box(QWidget* parent, int l, int t, int w, int h)
{
    auto* b = new forms::TextBox(parent);
    b->move(l, t, w, h);
    b->setBorderStyle(0);
    b->setBackColor(kWhite);
    b->setForeColor(kTextColour);
    b->setFontName(QString::fromLatin1(forms::kTahoma));
    b->setFontSize(9.75);
    return b;
}

forms::Frame* frame(QWidget* parent, int l, int t, int w, int h, Bgr back)
{
    auto* f = new forms::Frame(parent);
    f->move(l, t, w, h);
    f->setBorderStyle(0);
    f->setBackColor(back);
    return f;
}

void setShown(QWidget* w, bool on)
{
    if (w && w->isHidden() == on)
        w->setVisible(on);
}

void caretToEnd(forms::TextBox* b) { b->setSelStart(int(b->text().size())); }

void focusIfPossible(QWidget* w)
{
    if (w && w->isVisible() && w->isEnabled())
        w->setFocus(Qt::OtherFocusReason);
}

} // namespace entry::widgets
