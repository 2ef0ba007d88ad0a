#include "main/lifecycle.h"

namespace mainwin {

Activation::Result Activation::activate()
{
    Result r{kTitleActive};
    if (startupDone_)
        r.collapseCiteToolbar = true;
    else
        startupDone_ = true;
    return r;
}

Activation::Result Activation::deactivate()
{
    Result r{kTitleInactive};
    r.enableCiteShowButton = startupDone_;
    return r;
}

bool Shutdown::closeClicked()
{
    actions_.unloadCiteToolbar();
    actions_.unloadHelpWindow();
    return unloadGuard();
}

bool Shutdown::unloadGuard()
{
    questions_.setWorkAreaEnabled(false);
    if (actions_.catalogueChanged()) {
        questions_.askConfirmation(saveChangeQuestion(pending::exit));
        return true;
    }
    actions_.saveNotes();
    actions_.endProgram();
    return false;
}

void Shutdown::endOnSignal()
{
    actions_.saveNotes();
    actions_.endProgram();
}

void Shutdown::catalogueSaveFinished(bool saved)
{
    if (!actions_.exitAfterSave())
        return;
    if (!saved) {
        // Still asking to end after a save: the next save that works ends it.
        actions_.showNotice(icon::stop, QStringLiteral("save failed"),
                            QStringLiteral("your media resource catalogue could not be saved. "
                                           "the program has not been closed."));
        return;
    }
    actions_.saveNotes();
    actions_.endProgram();
}

} // namespace mainwin
