#include "main/question_panel.h"

#include "main/notice_cycle.h"

namespace mainwin {

namespace {

const QString kSaveFailedTitle = QStringLiteral("save failed");

} // namespace

bool textFlagIsOne(const QString& flag)
{
    bool ok = false;
    const double v = flag.trimmed().toDouble(&ok);
    return ok && v == 1.0;
}

bool isUnsavedName(const QString& catalogueName)
{
    return catalogueName.toLower() == QStringLiteral("unsaved");
}

Question printQuestion()
{
    return {pending::print, QStringLiteral("print?"),
            QStringLiteral("do you want to print the selected reference list?")};
}

Question deleteAllQuestion()
{
    return {pending::delDel, QStringLiteral("delete all?"),
            QStringLiteral("are you sure you want to delete all media resources from the current catalogue?")};
}

void QuestionPanel::askConfirmation(const QString& code, const QString& title, const QString& text)
{
    ++asked_;
    // A new question replaces the one whose command waited.
    afterReplace_ = Then::Nothing;
    afterReplaceName_.clear();
    workAreaEnabled_ = false;
    actions_.beep();
    pending_ = code;
    actions_.showNotice(icon::stop, title, text);
    shown_ = true;
    notify();
}

void QuestionPanel::answer(int index)
{
    // A press made before the question faded, released after it, answers nothing.
    if (!shown_)
        return;
    const QString code = pending_;
    const int asked = asked_;
    const Then waiting = code == pending::save ? afterReplace_ : Then::Nothing;
    const QString waitingName = afterReplaceName_;
    afterReplace_ = Then::Nothing;
    afterReplaceName_.clear();
    if (index == kAnswerYes) {
        if (code == pending::exit) {
            if (isUnsavedName(actions_.catalogueName())) {
                // The save the user now makes from the file panel ends the program.
                actions_.setExitAfterSave(true);
                askForName();
                return;
            }
            saveThen(Then::Exit, actions_.catalogueName());
        } else if (code == pending::save) {
            if (waiting == Then::Nothing)
                (void)actions_.saveCatalogue(actions_.nameBoxText()); // it tells the user how it went
            else
                saveThen(waiting, waitingName);
        } else if (code == pending::open || code == pending::newNew) {
            if (isUnsavedName(actions_.catalogueName())) {
                // Saving under "unsaved" could replace a catalogue of that name unasked:
                // the user names it first, then repeats the command.
                askForName();
                return;
            }
            saveThen(code == pending::open ? Then::Open : Then::NewCatalogue, actions_.catalogueName());
        } else if (code == pending::print) {
            actions_.printReferenceList();
        } else if (code == pending::delDel) {
            actions_.deleteAllMediaResources();
        } else if (code == pending::del) {
            answerDeleteYes();
        }
    } else if (index == kAnswerNo) {
        if (code == pending::exit) {
            actions_.saveNotes();
            actions_.endProgram();
        } else if (code == pending::open) {
            actions_.openCatalogue();
        } else if (code == pending::newNew) {
            actions_.newCatalogue();
        } else if (code == pending::save && waiting != Then::Nothing) {
            tellNotDone(waiting, false);
        } else if (code == pending::save || code == pending::print || code == pending::delDel ||
                   code == pending::del) {
            actions_.clearInfoPanel();
        }
    }
    // A save that found its file changed asks "replace file?" in turn: that stays open.
    if (asked_ == asked)
        close();
}

void QuestionPanel::saveThen(Then then, const QString& name)
{
    const int asked = asked_;
    if (actions_.saveCatalogue(name)) {
        carryOut(then);
        return;
    }
    if (asked_ != asked) {
        // The save asks first; its answer decides whether then runs.
        afterReplace_ = then;
        afterReplaceName_ = name;
        return;
    }
    tellNotDone(then, true);
}

void QuestionPanel::carryOut(Then then)
{
    switch (then) {
    case Then::Open: actions_.openCatalogue(); break;
    case Then::NewCatalogue: actions_.newCatalogue(); break;
    case Then::Exit:
        actions_.saveNotes();
        actions_.endProgram();
        break;
    case Then::Nothing: break;
    }
}

void QuestionPanel::tellNotDone(Then then, bool failed)
{
    QString what;
    switch (then) {
    case Then::Open: what = QStringLiteral("the other catalogue has not been opened."); break;
    case Then::NewCatalogue: what = QStringLiteral("no new catalogue has been started."); break;
    case Then::Exit: what = QStringLiteral("the program has not been closed."); break;
    case Then::Nothing: return;
    }
    if (failed)
        actions_.showNotice(icon::stop, kSaveFailedTitle,
                            QStringLiteral("your media resource catalogue could not be saved. ") + what);
    else
        actions_.showNotice(icon::info, QStringLiteral("not saved"),
                            QStringLiteral("your media resource catalogue has not been saved, so ") + what);
}

void QuestionPanel::askForName()
{
    close();
    actions_.refreshSavedCatalogueList();
    actions_.showFilePanelForName();
}

void QuestionPanel::answerDeleteYes()
{
    const QString name = actions_.nameBoxText();
    if (actions_.deleteSelectedCatalogueFile()) {
        actions_.showNotice(icon::info, QStringLiteral("deleted"),
                            QStringLiteral("the '") + name +
                                QStringLiteral("' media resource catalogue has been deleted."));
    } else {
        actions_.showNotice(icon::stop, QStringLiteral("not deleted"),
                            QStringLiteral("the '") + name +
                                QStringLiteral("' media resource catalogue could not be deleted."));
    }
    actions_.refreshSavedCatalogueList();
    actions_.setExitAfterSave(false);
}

void QuestionPanel::dropUnanswered()
{
    if (!shown_)
        return;
    close();
}

void QuestionPanel::setWorkAreaEnabled(bool on)
{
    if (workAreaEnabled_ == on)
        return;
    workAreaEnabled_ = on;
    notify();
}

void QuestionPanel::close()
{
    // A question that closes unanswered takes its waiting command with it.
    afterReplace_ = Then::Nothing;
    afterReplaceName_.clear();
    shown_ = false;
    workAreaEnabled_ = true;
    notify();
}

void QuestionPanel::notify()
{
    if (changed_)
        changed_();
}

} // namespace mainwin
