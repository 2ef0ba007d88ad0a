#include "main/ui/question_box.h"

#include "main/ui/window_controls.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/shape.h"

namespace mainwin {

QuestionBox::QuestionBox(QWidget* column)
{
    FrameTOOLBARINFO = forms::Frame::plain(column, 0x000000);
    FrameTOOLBARINFO->setObjectName(QStringLiteral("FrameTOOLBARINFO"));
    FrameTOOLBARINFO->setMouseTracking(true);
    FrameTOOLBARINFO->hide();
    ShapeSELECTIONINFO = block(FrameTOOLBARINFO, kHighlightResting);
    ShapeSELECTIONINFO->hide();
    const QString captions[] = {QStringLiteral("yes"), QStringLiteral("no")};
    for (int i = 1; i <= 2; ++i) {
        auto* l = LabelBUTTONINFO.add(i, FrameTOOLBARINFO);
        l->setBackStyle(0);
        l->setForeColor(0xFFFFFF);
        l->setAlignment(forms::Label::Center);
        l->setCaption(captions[i - 1]);
        l->setMouseTracking(true);
    }
}

void QuestionBox::place(const WindowLayout& l)
{
    mainwin::place(FrameTOOLBARINFO, l.FrameTOOLBARINFO);
    for (int i = 1; i <= 2; ++i)
        mainwin::place(LabelBUTTONINFO(i), l.LabelBUTTONINFO[size_t(i - 1)]);
    ShapeSELECTIONINFO->move(l.ShapeSELECTIONINFO.left, ShapeSELECTIONINFO->top(), l.ShapeSELECTIONINFO.width,
                             l.ShapeSELECTIONINFO.height);
}

void QuestionBox::render(bool shown)
{
    FrameTOOLBARINFO->setVisible(shown);
    if (shown)
        FrameTOOLBARINFO->raise();
}

void QuestionBox::pressed()
{
    ShapeSELECTIONINFO->setBackColor(kHighlightPressed);
    ShapeSELECTIONINFO->setBorderColor(kHighlightPressed);
}

void QuestionBox::released()
{
    ShapeSELECTIONINFO->setBackColor(kHighlightResting);
    ShapeSELECTIONINFO->setBorderColor(kHighlightResting);
}

void QuestionBox::hover(int index, int x, int y)
{
    forms::Label* l = LabelBUTTONINFO(index);
    if (!l)
        return;
    const HoverAt h = answerHover(l->caption(), l->top(), x, y);
    if (h.kind == HoverAt::Hide) {
        ShapeSELECTIONINFO->hide();
    } else if (h.kind == HoverAt::Show) {
        ShapeSELECTIONINFO->setTop(h.top);
        ShapeSELECTIONINFO->show();
    }
}

} // namespace mainwin
