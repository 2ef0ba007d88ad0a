#pragma once
// The main window's display-free state in one place, wired as the window needs it:
// the info panel's fade drops an open question, and the toolbar, activation and
// ways out share one question panel. The window implements MainActions (its
// showNotice and clearInfoPanel forward to notices()) and renders the views.

#include "main/lifecycle.h"
#include "main/main_actions.h"
#include "main/notice_cycle.h"
#include "main/question_panel.h"
#include "main/toolbar_views.h"
#include "main/window_layout.h"

namespace mainwin {

class WindowCore {
public:
    WindowCore(MainActions& actions, const MonotonicClock& clock);
    WindowCore(const WindowCore&) = delete;
    WindowCore& operator=(const WindowCore&) = delete;

    NoticeCycle& notices() { return notices_; }
    QuestionPanel& questions() { return questions_; }
    Shutdown& shutdown() { return shutdown_; }
    Activation& activation() { return activation_; }
    ToolbarState& toolbar() { return toolbar_; }
    WindowLayout& layout() { return layout_; }

    // FormMain_LabelHELP_Click opening the help window: the work area comes back
    // and an open question is dropped unanswered.
    void helpOpened();

private:
    NoticeCycle notices_;
    QuestionPanel questions_;
    Shutdown shutdown_;
    Activation activation_;
    ToolbarState toolbar_;
    WindowLayout layout_ = designLayout();
};

} // namespace mainwin
