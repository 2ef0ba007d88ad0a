#include "main/ui/title_bar.h"

#include "main/lifecycle.h"
#include "main/ui/window_controls.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"

namespace mainwin {

TitleBar::TitleBar(QWidget* window)
{
    FrameTITLEBAR = forms::Frame::plain(window, 0x000000);
    LabelTITLE = forms::Label::plain(FrameTITLEBAR, kTitleInactive);
    LabelTITLE->setCaption(QStringLiteral("v e l m o r a"));
    LabelTITLE->setAlignment(forms::Label::Center);
    MINIMISE = forms::Label::glyph(FrameTITLEBAR, glyph::minimise, 0xFFFFFF, forms::Label::Center);
    MAXIMISE = forms::Label::glyph(FrameTITLEBAR, glyph::maximise, 0xFFFFFF, forms::Label::Center);
    LabelCLOSE = forms::Label::glyph(FrameTITLEBAR, glyph::close, 0xFFFFFF, forms::Label::Center);
    MINIMISE->setToolTipText(QStringLiteral("minimise"));
    MAXIMISE->setToolTipText(QStringLiteral("maximise"));
    LabelCLOSE->setToolTipText(QStringLiteral("close"));
}

void TitleBar::place(const WindowLayout& l)
{
    mainwin::place(FrameTITLEBAR, l.FrameTITLEBAR);
    mainwin::place(LabelTITLE, l.LabelTITLE);
    mainwin::place(MINIMISE, l.MINIMISE);
    mainwin::place(MAXIMISE, l.MAXIMISE);
    mainwin::place(LabelCLOSE, l.LabelCLOSE);
}

void TitleBar::setTitleColour(quint32 bgr) { LabelTITLE->setForeColor(bgr); }

} // namespace mainwin
