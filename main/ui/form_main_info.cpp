// The info panel and the question panel: the window shows what the core's
// notice cycle and question panel hold, and runs their timers.

#include "main/ui/form_main.h"

#include "main/ui/info_panel.h"
#include "main/ui/question_box.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"

namespace mainwin {

// ---------------------------------------------------------------- info panel

void FormMain::showNotice(const QString& icon, const QString& title, const QString& text)
{
    core_->notices().showNotice(icon, title, text);
}

void FormMain::clearInfoPanel() { core_->notices().clearInfoPanel(); }

void FormMain::renderInfoPanel()
{
    const NoticeCycle& n = core_->notices();
    infoPanel_->render(n.view(), n.countTimerOn(), n.fadeTimerOn());
}

void FormMain::FormMain_LabelPOSINFO_Change()
{
    if (infoPanel_->rendering())
        return;
    // Written straight into the label by another window: a notice all the same.
    core_->notices().showNotice(core_->notices().view().icon, infoPanel_->LabelPOSINFOTITLE->caption(),
                                infoPanel_->LabelPOSINFO->caption());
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
    questionBox_->render(q.shown());
    work_.FrameMAIN->setEnabled(q.workAreaEnabled());
}

void FormMain::FormMain_LabelBUTTONINFO_Click(int index) { core_->questions().answer(index); }

void FormMain::FormMain_LabelBUTTONINFO_MouseDown(int, int, int, double, double) { questionBox_->pressed(); }

void FormMain::FormMain_LabelBUTTONINFO_MouseUp(int, int, int, double, double) { questionBox_->released(); }

void FormMain::FormMain_LabelBUTTONINFO_MouseMove(int index, int, int, double x, double y)
{
    questionBox_->hover(index, int(x), int(y));
}

} // namespace mainwin
