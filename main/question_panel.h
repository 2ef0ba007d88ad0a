#pragma once
// The in-window yes/no question: the panel over the toolbar buttons, the pending
// action code, the work area's enabled state, and what each answer carries out.

#include "catalogue/catalogue_questions.h"
#include "main/main_actions.h"
#include "main/notice_cycle.h"

#include <QString>
#include <functional>

namespace mainwin {

namespace pending {
using catalogue::pending::del;
using catalogue::pending::open;
using catalogue::pending::save;
inline const QString exit = QStringLiteral("EXIT");
inline const QString print = QStringLiteral("PRINT");
inline const QString newNew = QStringLiteral("NEWNEW");
inline const QString delDel = QStringLiteral("DELDEL");
} // namespace pending

constexpr int kAnswerYes = 1; // LabelBUTTONINFO(1)
constexpr int kAnswerNo = 2;  // LabelBUTTONINFO(2)

// The questions' texts, for the commands that ask them; the catalogue's own
// come from below.
using catalogue::deleteFileQuestion;
using catalogue::Question;
using catalogue::replaceFileQuestion;
using catalogue::saveChangeQuestion;
Question printQuestion();
Question deleteAllQuestion();

class QuestionPanel {
public:
    explicit QuestionPanel(MainActions& actions) : actions_(actions) {}

    // askConfirmation: work area off, beep, code stored, "STOP" notice, panel shown.
    void askConfirmation(const QString& code, const QString& title, const QString& text);
    void askConfirmation(const Question& q) { askConfirmation(q.code, q.title, q.text); }

    // FormMain_LabelBUTTONINFO_Click. Any index or code: afterwards the panel is
    // hidden and the work area enabled. Once the question is gone (faded,
    // dropped) there is nothing to answer.
    void answer(int index);

    // The question is dropped unanswered (its notice faded, or "help" was clicked).
    void dropUnanswered();

    bool shown() const { return shown_; }                  // FrameTOOLBARINFO
    bool workAreaEnabled() const { return workAreaEnabled_; } // FrameMAIN
    void setWorkAreaEnabled(bool on);
    const QString& pendingAction() const { return pending_; }

    void setChangedHandler(std::function<void()> handler) { changed_ = std::move(handler); }

private:
    // What waits for the catalogue to be saved first.
    enum class Then { Nothing, Open, NewCatalogue, Exit };

    void answerDeleteYes();
    // Saves the current catalogue under name, then does then; a save that asks
    // "replace file?" first keeps then for that answer.
    void saveThen(Then then, const QString& name);
    void carryOut(Then then);
    // The save before then was not made: the user is told that then did not run.
    void tellNotDone(Then then, bool failed);
    void askForName();
    void close();
    void notify();

    MainActions& actions_;
    int asked_ = 0; // questions asked so far: an answer's action may ask the next
    bool shown_ = false;
    bool workAreaEnabled_ = true;
    QString pending_;
    // The command behind the open "replace file?" question, and the name it saves under.
    Then afterReplace_ = Then::Nothing;
    QString afterReplaceName_;
    std::function<void()> changed_;
};

// True when the catalogue has never been saved or opened ("unsaved" in any case).
bool isUnsavedName(const QString& catalogueName);

} // namespace mainwin
