#include "main/lifecycle.h"
#include "main/question_panel.h"
#include "tests/main/fakes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace mainwin {
namespace {

using test::RecordingActions;

const QString kSaveFailedExit = QStringLiteral(
    "notice STOP|save failed|your media resource catalogue could not be saved. the program has not been closed.");

TEST(AskConfirmation, DisablesBeepsStoresAndPostsAStopNotice)
{
    RecordingActions actions;
    QuestionPanel panel(actions);
    panel.askConfirmation(deleteFileQuestion(QStringLiteral("My Thesis")));
    EXPECT_FALSE(panel.workAreaEnabled());
    EXPECT_TRUE(panel.shown());
    EXPECT_EQ(panel.pendingAction(), pending::del);
    EXPECT_EQ(actions.log, QStringList({QStringLiteral("beep"),
                                        QStringLiteral("notice STOP|delete?|are you sure you want to delete the "
                                                       "'My Thesis' media resource catalogue?")}));
}

TEST(AskConfirmation, QuestionTexts)
{
    EXPECT_EQ(replaceFileQuestion(QStringLiteral("My Thesis")).text,
              QStringLiteral("the file my thesis already exists. do you want to replace the existing file?"));
    for (const QString& code : {pending::exit, pending::open, pending::newNew}) {
        const Question q = saveChangeQuestion(code);
        EXPECT_EQ(q.code, code);
        EXPECT_EQ(q.title, QStringLiteral("save change?"));
        EXPECT_EQ(q.text, QStringLiteral("the current catalogue has changed. do you want to save the changes?"));
    }
}

struct AnswerCase {
    const char* label;
    QString code;
    int index;
    QString catalogueName;
    bool saveOk;
    bool deleteOk;
    QStringList calls;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.label; }

class Answer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(Answer, CarriesOutTheRowThenClosesThePanel)
{
    const AnswerCase& c = GetParam();
    RecordingActions actions;
    actions.name = c.catalogueName;
    actions.saveOk = c.saveOk;
    actions.deleteOk = c.deleteOk;
    QuestionPanel panel(actions);
    panel.askConfirmation(c.code, QStringLiteral("t"), QStringLiteral("x"));
    actions.log.clear();

    panel.answer(c.index);
    EXPECT_EQ(actions.log, c.calls);
    EXPECT_FALSE(panel.shown());
    EXPECT_TRUE(panel.workAreaEnabled());
    EXPECT_EQ(panel.pendingAction(), c.code); // an answer does not clear it
}

const QString kSaveThesis = QStringLiteral("saveCatalogue Thesis");
const QString kClear = QStringLiteral("clearInfoPanel");
const QStringList kAskForName = {QStringLiteral("refreshSavedCatalogueList"), QStringLiteral("showFilePanelForName")};

QStringList saveFailed(const char* what)
{
    return {kSaveThesis,
            QStringLiteral("notice STOP|save failed|your media resource catalogue could not be saved. ") +
                QString::fromUtf8(what)};
}

INSTANTIATE_TEST_SUITE_P(
    EveryCodeAndAnswer, Answer,
    ::testing::Values(
        AnswerCase{"exit yes", pending::exit, 1, "Thesis", true, true,
                   {kSaveThesis, "saveNotes", "endProgram"}},
        AnswerCase{"exit yes, save fails", pending::exit, 1, "Thesis", false, true, {kSaveThesis, kSaveFailedExit}},
        AnswerCase{"exit yes, never saved", pending::exit, 1, "UnSaved", true, true,
                   QStringList{"setExitAfterSave 1"} + kAskForName},
        AnswerCase{"exit no", pending::exit, 2, "Thesis", true, true, {"saveNotes", "endProgram"}},
        AnswerCase{"save yes", pending::save, 1, "Thesis", true, true, {"saveCatalogue Other"}},
        AnswerCase{"save no", pending::save, 2, "Thesis", true, true, {kClear}},
        AnswerCase{"open yes", pending::open, 1, "Thesis", true, true, {kSaveThesis, "openCatalogue"}},
        AnswerCase{"open yes, save fails", pending::open, 1, "Thesis", false, true,
                   saveFailed("the other catalogue has not been opened.")},
        AnswerCase{"open yes, never saved", pending::open, 1, "unsaved", true, true, kAskForName},
        AnswerCase{"open no", pending::open, 2, "Thesis", true, true, {"openCatalogue"}},
        AnswerCase{"print yes", pending::print, 1, "Thesis", true, true, {"printReferenceList"}},
        AnswerCase{"print no", pending::print, 2, "Thesis", true, true, {kClear}},
        AnswerCase{"newnew yes", pending::newNew, 1, "Thesis", true, true, {kSaveThesis, "newCatalogue"}},
        AnswerCase{"newnew yes, save fails", pending::newNew, 1, "Thesis", false, true,
                   saveFailed("no new catalogue has been started.")},
        AnswerCase{"newnew yes, never saved", pending::newNew, 1, "unsaved", true, true, kAskForName},
        AnswerCase{"newnew no", pending::newNew, 2, "Thesis", true, true, {"newCatalogue"}},
        AnswerCase{"deldel yes", pending::delDel, 1, "Thesis", true, true, {"deleteAllMediaResources"}},
        AnswerCase{"deldel no", pending::delDel, 2, "Thesis", true, true, {kClear}},
        AnswerCase{"delete yes", pending::del, 1, "Thesis", true, true,
                   {"deleteSelectedCatalogueFile",
                    "notice INFO|deleted|the 'Other' media resource catalogue has been deleted.",
                    "refreshSavedCatalogueList", "setExitAfterSave 0"}},
        AnswerCase{"delete yes, file stays", pending::del, 1, "Thesis", true, false,
                   {"deleteSelectedCatalogueFile",
                    "notice STOP|not deleted|the 'Other' media resource catalogue could not be deleted.",
                    "refreshSavedCatalogueList", "setExitAfterSave 0"}},
        AnswerCase{"delete no", pending::del, 2, "Thesis", true, true, {kClear}},
        AnswerCase{"unknown code yes", "exit", 1, "Thesis", true, true, {}},
        AnswerCase{"unknown code no", "", 2, "Thesis", true, true, {}},
        AnswerCase{"unknown index", pending::exit, 3, "Thesis", true, true, {}}));

// A save that finds its file changed asks "replace file?" itself.
struct AskingActions : RecordingActions {
    QuestionPanel* panel = nullptr;
    int asks = 0; // saves that ask before they write
    bool saveCatalogue(const QString& n) override
    {
        if (asks == 0)
            return RecordingActions::saveCatalogue(n);
        --asks;
        log << QStringLiteral("saveCatalogue ") + n + QStringLiteral(" asks");
        panel->askConfirmation(catalogue::replaceChangedFileQuestion(n));
        return false;
    }
};

TEST(QuestionPanel, ACommandWaitingForReplaceFileRunsOnItsYesAndOnlyThen)
{
    AskingActions actions;
    QuestionPanel panel(actions);
    actions.panel = &panel;
    actions.asks = 2;
    panel.askConfirmation(saveChangeQuestion(pending::open));
    panel.answer(kAnswerYes);
    ASSERT_EQ(panel.pendingAction(), pending::save);
    // Asked again, the command still waits; then it saves under the catalogue's own name.
    panel.answer(kAnswerYes);
    ASSERT_TRUE(panel.shown());
    actions.log.clear();
    panel.answer(kAnswerYes);
    EXPECT_EQ(actions.log, QStringList({kSaveThesis, "openCatalogue"}));
    EXPECT_FALSE(panel.shown());

    // One whose question faded is gone: a later "replace file?" only saves.
    actions.asks = 1;
    panel.askConfirmation(saveChangeQuestion(pending::newNew));
    panel.answer(kAnswerYes);
    panel.dropUnanswered();
    panel.askConfirmation(replaceFileQuestion(QStringLiteral("Other")));
    actions.log.clear();
    panel.answer(kAnswerYes);
    EXPECT_EQ(actions.log, QStringList({"saveCatalogue Other"}));
    // Nor does an answer count once its question is gone.
    panel.askConfirmation(deleteFileQuestion(QStringLiteral("Other")));
    panel.dropUnanswered();
    actions.log.clear();
    panel.answer(kAnswerYes);
    EXPECT_TRUE(actions.log.isEmpty());
}

TEST(QuestionPanel, DropUnansweredClosesOnlyAnOpenQuestion)
{
    RecordingActions actions;
    QuestionPanel panel(actions);
    panel.setWorkAreaEnabled(false); // a request disabled it without asking
    panel.dropUnanswered();
    EXPECT_FALSE(panel.workAreaEnabled());

    panel.askConfirmation(deleteAllQuestion());
    panel.dropUnanswered();
    EXPECT_FALSE(panel.shown());
    EXPECT_TRUE(panel.workAreaEnabled());
    EXPECT_EQ(panel.pendingAction(), pending::delDel);
}

TEST(TextFlag, ReadAsANumber)
{
    EXPECT_TRUE(textFlagIsOne(QStringLiteral("1")));
    EXPECT_TRUE(textFlagIsOne(QStringLiteral(" 1")));
    EXPECT_TRUE(textFlagIsOne(QStringLiteral("1.0")));
    EXPECT_FALSE(textFlagIsOne(QStringLiteral("0")));
    EXPECT_FALSE(textFlagIsOne(QString()));
    EXPECT_FALSE(textFlagIsOne(QStringLiteral("11")));
}

// The ways out of the program and what each saves first.
struct WaysOut : ::testing::Test {
    RecordingActions actions;
    QuestionPanel panel{actions};
    Shutdown shutdown{actions, panel};
};

TEST_F(WaysOut, CloseWithoutChangesSavesTheNotesAndEnds)
{
    EXPECT_FALSE(shutdown.closeClicked());
    EXPECT_EQ(actions.log, QStringList({"unloadCiteToolbar", "unloadHelpWindow", "saveNotes", "endProgram"}));
}

TEST_F(WaysOut, CloseWithChangesStaysOpenAndAsks)
{
    actions.changed = true;
    EXPECT_TRUE(shutdown.closeClicked());
    EXPECT_EQ(actions.log,
              QStringList({"unloadCiteToolbar", "unloadHelpWindow", "beep",
                           "notice STOP|save change?|the current catalogue has changed. do you want to save the "
                           "changes?"}));
    EXPECT_TRUE(panel.shown());
    EXPECT_FALSE(panel.workAreaEnabled());
    EXPECT_EQ(panel.pendingAction(), pending::exit);
}

TEST_F(WaysOut, CloseReplacesAnOpenQuestion)
{
    actions.changed = true;
    panel.askConfirmation(printQuestion());
    shutdown.unloadGuard();
    EXPECT_EQ(panel.pendingAction(), pending::exit);
    EXPECT_TRUE(panel.shown());
}

TEST_F(WaysOut, NeverSavedCatalogueEndsOnlyAfterTheNamedSaveWorks)
{
    actions.changed = true;
    actions.name = QStringLiteral("unsaved");
    shutdown.closeClicked();
    panel.answer(kAnswerYes);
    ASSERT_TRUE(actions.exitAfter);
    EXPECT_FALSE(actions.log.contains("endProgram"));

    actions.log.clear();
    shutdown.catalogueSaveFinished(false);
    EXPECT_EQ(actions.log, QStringList({kSaveFailedExit}));

    actions.log.clear();
    shutdown.catalogueSaveFinished(true);
    EXPECT_EQ(actions.log, QStringList({"saveNotes", "endProgram"}));
}

TEST_F(WaysOut, AnOrdinarySaveDoesNotEndTheProgram)
{
    shutdown.catalogueSaveFinished(true);
    shutdown.catalogueSaveFinished(false);
    EXPECT_TRUE(actions.log.isEmpty());
}

TEST(Activation, FirstActivationMarksStartUpLaterOnesCollapseTheToolbar)
{
    Activation a;
    const auto before = a.deactivate();
    EXPECT_FALSE(before.enableCiteShowButton);
    EXPECT_EQ(before.titleColour, kTitleInactive);

    const auto first = a.activate();
    EXPECT_TRUE(a.startupDone());
    EXPECT_FALSE(first.collapseCiteToolbar);
    EXPECT_EQ(first.titleColour, kTitleActive);

    EXPECT_TRUE(a.deactivate().enableCiteShowButton);
    EXPECT_TRUE(a.activate().collapseCiteToolbar);
}

} // namespace
} // namespace mainwin
