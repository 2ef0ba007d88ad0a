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
    workAreaEnabled_ = false;
    actions_.beep();
    pending_ = code;
    actions_.showNotice(icon::stop, title, text);
    shown_ = true;
    notify();
}

void QuestionPanel::answer(int index)
{
    const QString code = pending_;
    const int asked = asked_;
    if (index == kAnswerYes) {
        if (code == pending::exit) {
            answerExitYes();
        } else if (code == pending::save) {
            (void)actions_.saveCatalogue(actions_.nameBoxText()); // it tells the user how it went
        } else if (code == pending::open) {
            if (saveBeforeReplacing(QStringLiteral("the other catalogue has not been opened.")))
                actions_.openCatalogue();
        } else if (code == pending::print) {
            actions_.printReferenceList();
        } else if (code == pending::newNew) {
            if (saveBeforeReplacing(QStringLiteral("no new catalogue has been started.")))
                actions_.newCatalogue();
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
        } else if (code == pending::save || code == pending::print || code == pending::delDel ||
                   code == pending::del) {
            actions_.clearInfoPanel();
        }
    }
    // A save that found its file changed asks "replace file?" in turn: that stays open.
    if (asked_ == asked)
        close();
}

void QuestionPanel::answerExitYes()
{
    if (isUnsavedName(actions_.catalogueName())) {
        // The save the user now makes from the file panel ends the program.
        actions_.setExitAfterSave(true);
        askForName();
        return;
    }
    const int asked = asked_;
    if (!actions_.saveCatalogue(actions_.catalogueName())) {
        if (asked_ != asked)
            return; // the save asks first
        actions_.showNotice(icon::stop, kSaveFailedTitle,
                            QStringLiteral("your media resource catalogue could not be saved. "
                                           "the program has not been closed."));
        return;
    }
    actions_.saveNotes();
    actions_.endProgram();
}

bool QuestionPanel::saveBeforeReplacing(const QString& whatStopped)
{
    if (isUnsavedName(actions_.catalogueName())) {
        // Saving under "unsaved" could replace a catalogue of that name unasked:
        // the user names it first, then repeats the command.
        askForName();
        return false;
    }
    const int asked = asked_;
    if (actions_.saveCatalogue(actions_.catalogueName()))
        return true;
    if (asked_ != asked)
        return false; // the save asks first
    actions_.showNotice(icon::stop, kSaveFailedTitle,
                        QStringLiteral("your media resource catalogue could not be saved. ") + whatStopped);
    return false;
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
