#pragma once
// The main window's activation marks and every way out of the program.

#include "main/main_actions.h"
#include "main/notice_cycle.h"
#include "main/question_panel.h"
#include "platform/forms/palette.h"

namespace mainwin {

constexpr Bgr kTitleActive = 0xFFFFFF;
constexpr Bgr kTitleInactive = palette::kInactiveTitle;

// startupDone and the title colour (FormMain_Form_Activate / _Deactivate).
class Activation {
public:
    struct [[nodiscard]] Result {
        Bgr titleColour;
        bool collapseCiteToolbar = false;  // on activation after start-up
        bool enableCiteShowButton = false; // on deactivation after start-up
    };
    Result activate();
    Result deactivate();
    bool startupDone() const { return startupDone_; }

private:
    bool startupDone_ = false;
};

class Shutdown {
public:
    Shutdown(MainActions& actions, QuestionPanel& questions) : actions_(actions), questions_(questions) {}

    // FormMain_LabelCLOSE_Click: cite toolbar, help window, then the main window's
    // guard. Answers true when the program stays open.
    bool closeClicked();
    // FormMain_Form_Unload; answers Cancel: true keeps the window (a question is open).
    bool unloadGuard();
    // A termination signal: the notes are saved as on every way out, then the end.
    // No question about the catalogue: no one may be there to answer it.
    void endOnSignal();
    // The end of a save made from the file panel (the catalogue's save, last step).
    // With exitAfterSave on it ends the program, but only when the file was written.
    void catalogueSaveFinished(bool saved);

private:
    MainActions& actions_;
    QuestionPanel& questions_;
};

} // namespace mainwin
