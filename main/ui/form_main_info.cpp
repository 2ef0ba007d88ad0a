// The info panel and the question panel: the window shows what the core's
// notice cycle and question panel hold, and runs their timers.

#include "main/ui/form_main.h"

#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/shape.h"
#include "platform/forms/timer.h"

#include <cmath>

namespace mainwin {

// ---------------------------------------------------------------- info panel

void FormMain::showNotice(const QString& icon, const QString& title, const QString& text)
{
    core_->notices().showNotice(icon, title, text);
}

void FormMain::clearInfoPanel() { core_->notices().clearInfoPanel(); }

void FormMain::renderInfoPanel()
{
    const InfoPanelView& v = core_->notices().view();
    renderingNotice_ = true;
    if (v.icon != ImageINFO->pictureName()) {
        if (v.icon.isEmpty())
            ImageINFO->clearPicture();
        else
            ImageINFO->setPictureResource(v.icon);
    }
    LabelPOSINFOTITLE->setForeColor(v.titleColour);
    LabelPOSINFO->setForeColor(v.textColour);
    LabelPOSINFOTITLE->setCaption(v.title);
    LabelPOSINFO->setCaption(v.text);
    renderingNotice_ = false;

    ShapePROGRESS->setVisible(v.progressVisible);
    ShapePROGRESSBAR->setVisible(v.progressVisible);
    ShapePROGRESSBAR->setWidth(int(std::lround(v.progressFillWidth)));

    // A running count keeps its phase; only switching it on starts a new one.
    if (TimerCOUNT->enabled() != core_->notices().countTimerOn())
        TimerCOUNT->setEnabled(core_->notices().countTimerOn());
    if (TimerFADE->enabled() != core_->notices().fadeTimerOn())
        TimerFADE->setEnabled(core_->notices().fadeTimerOn());
}

void FormMain::FormMain_LabelPOSINFO_Change()
{
    if (renderingNotice_)
        return;
    // Written straight into the label by another window: a notice all the same.
    core_->notices().showNotice(core_->notices().view().icon, LabelPOSINFOTITLE->caption(), LabelPOSINFO->caption());
}

void FormMain::FormMain_TimerCOUNT_Timer() { core_->notices().countTick(); }

void FormMain::FormMain_TimerFADE_Timer() { core_->notices().fadeTick(); }

// ---------------------------------------------------------------- question panel

void FormMain::askConfirmation(const QString& code, const QString& title, const QString& text)
{
    core_->questions().askConfirmation(code, title, text);
}

void FormMain::renderQuestionPanel()
{
    const QuestionPanel& q = core_->questions();
    FrameTOOLBARINFO->setVisible(q.shown());
    if (q.shown())
        FrameTOOLBARINFO->raise();
    FrameMAIN->setEnabled(q.workAreaEnabled());
}

void FormMain::FormMain_LabelBUTTONINFO_Click(int index) { core_->questions().answer(index); }

void FormMain::FormMain_LabelBUTTONINFO_MouseDown(int, int, int, double, double)
{
    ShapeSELECTIONINFO->setBackColor(kHighlightPressed);
    ShapeSELECTIONINFO->setBorderColor(kHighlightPressed);
}

void FormMain::FormMain_LabelBUTTONINFO_MouseUp(int, int, int, double, double)
{
    ShapeSELECTIONINFO->setBackColor(kHighlightResting);
    ShapeSELECTIONINFO->setBorderColor(kHighlightResting);
}

void FormMain::FormMain_LabelBUTTONINFO_MouseMove(int index, int, int, double x, double y)
{
    forms::Label* l = LabelBUTTONINFO(index);
    if (!l)
        return;
    const HoverAt h = answerHover(l->caption(), l->top(), int(x), int(y));
    if (h.kind == HoverAt::Hide) {
        ShapeSELECTIONINFO->hide();
    } else if (h.kind == HoverAt::Show) {
        ShapeSELECTIONINFO->setTop(h.top);
        ShapeSELECTIONINFO->show();
    }
}

} // namespace mainwin
