// The question panel in the window: each code with each answer, carried out on
// the real catalogue list, files and printer.
#include "tests/main/ui/main_window_fixture.h"

#include "catalogue/catalogue_file.h"
#include "platform/storage/data_files.h"
#include "catalogue/ui/catalogue_commands.h"
#include "catalogue/ui/file_panel.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"
#include "platform/grid/flexgrid_model.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTest>

namespace mainwin::test {

namespace {

catalogue::CatalogueRecord book(const QString& title)
{
    catalogue::CatalogueRecord r;
    r.fields[catalogue::checkMark] = QStringLiteral("a");
    r.fields[catalogue::mediaType] = QStringLiteral("book - author");
    r.fields[catalogue::shortTitle] = title;
    return r;
}

} // namespace

class QuestionTest : public MainWindowTest {
protected:
    QString folder() const { return dir.file(storage::kCatalogueFolderName); }
    bool catalogueFileExists(const QString& name) const
    {
        return QFile::exists(catalogue::catalogueFilePath(folder(), name));
    }

    // A folder where the catalogue file would go: the save cannot be written.
    void blockSave(const QString& name) { ASSERT_TRUE(QDir().mkpath(catalogue::catalogueFilePath(folder(), name))); }

    // A changed catalogue "Thesis" of one item; the saved catalogue "Other" selected.
    FormMain& startWithChangedCatalogue(const QString& name = QStringLiteral("Thesis"))
    {
        FormMain& f = start();
        f.setCatalogueRecords({book(QStringLiteral("Mine"))});
        f.shared().catalogueName = name;
        f.shared().catalogueChanged = true;
        EXPECT_TRUE(catalogue::saveCatalogueFile({book(QStringLiteral("Theirs")), book(QStringLiteral("Two"))},
                                                 folder(), QStringLiteral("Other"), catalogue::currentFileStamp()));
        f.FormMain_DirMEDIA_Change();
        f.workArea().filePanel->GridSAVE->model().setRow(0);
        f.workArea().filePanel->TextFILEMEDIA->setText(QStringLiteral("Other"));
        f.workArea().TextNOTES->setText(QStringLiteral("a note")); // what the ways out save
        return f;
    }

    void ask(FormMain& f, const QString& code)
    {
        f.askConfirmation(code, QStringLiteral("question?"), QStringLiteral("really?"));
        ASSERT_TRUE(f.questionBox().FrameTOOLBARINFO->shown());
        ASSERT_FALSE(f.workArea().FrameMAIN->isEnabled());
    }

    void answer(FormMain& f, int index) { QTest::mouseClick(f.questionBox().LabelBUTTONINFO(index), Qt::LeftButton); }
};

struct AnswerCase {
    const char* label;
    const char* code;
    int index;
    const char* catalogueName;
    // what follows
    int ended;
    bool thesisSaved;
    bool notesSaved;
    int printed;
    int itemsLeft;
    const char* nameAfter;
    bool otherFileLeft;
    const char* titleAfter; // nullptr: not checked
};
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.label; }

class Answers : public QuestionTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(Answers, CarryOutTheirRowAndCloseThePanel)
{
    const AnswerCase& c = GetParam();
    FormMain& f = startWithChangedCatalogue(QString::fromLatin1(c.catalogueName));
    ask(f, QString::fromLatin1(c.code));
    answer(f, c.index);

    EXPECT_FALSE(f.questionBox().FrameTOOLBARINFO->shown());
    EXPECT_TRUE(f.workArea().FrameMAIN->isEnabled());
    EXPECT_EQ(endCalls, c.ended);
    EXPECT_EQ(catalogueFileExists(QStringLiteral("Thesis")), c.thesisSaved);
    EXPECT_EQ(QFile::exists(dir.file(storage::kNotesFileName)), c.notesSaved);
    EXPECT_EQ(printer->printed.size(), c.printed);
    EXPECT_EQ(f.itemCount(), c.itemsLeft);
    EXPECT_EQ(f.shared().catalogueName, QString::fromLatin1(c.nameAfter));
    EXPECT_EQ(catalogueFileExists(QStringLiteral("Other")), c.otherFileLeft);
    if (c.titleAfter) {
        EXPECT_EQ(f.infoPanel().LabelPOSINFOTITLE->caption(), QString::fromLatin1(c.titleAfter));
    }
}

// label, code, answer, name | ended, Thesis saved, notes saved, printed, items, name after, Other left, title
INSTANTIATE_TEST_SUITE_P(
    EachCode, Answers,
    ::testing::Values(
        AnswerCase{"exit_yes", "EXIT", 1, "Thesis", 1, true, true, 0, 1, "Thesis", true, nullptr},
        AnswerCase{"exit_no", "EXIT", 2, "Thesis", 1, false, true, 0, 1, "Thesis", true, nullptr},
        AnswerCase{"save_yes", "SAVE", 1, "Thesis", 0, false, false, 0, 1, "Other", true, "save done"},
        AnswerCase{"save_no", "SAVE", 2, "Thesis", 0, false, false, 0, 1, "Thesis", true, ""},
        AnswerCase{"open_yes", "OPEN", 1, "Thesis", 0, true, false, 0, 2, "Other", true, nullptr},
        AnswerCase{"open_no", "OPEN", 2, "Thesis", 0, false, false, 0, 2, "Other", true, nullptr},
        AnswerCase{"print_yes", "PRINT", 1, "Thesis", 0, false, false, 1, 1, "Thesis", true, nullptr},
        AnswerCase{"print_no", "PRINT", 2, "Thesis", 0, false, false, 0, 1, "Thesis", true, ""},
        AnswerCase{"newnew_yes", "NEWNEW", 1, "Thesis", 0, true, false, 0, 0, "unsaved", true, "information "},
        AnswerCase{"newnew_no", "NEWNEW", 2, "Thesis", 0, false, false, 0, 0, "unsaved", true, "information "},
        AnswerCase{"deldel_yes", "DELDEL", 1, "Thesis", 0, false, false, 0, 0, "Thesis", true, nullptr},
        AnswerCase{"deldel_no", "DELDEL", 2, "Thesis", 0, false, false, 0, 1, "Thesis", true, ""},
        AnswerCase{"delete_yes", "DELETE", 1, "Thesis", 0, false, false, 0, 1, "Thesis", false, "deleted"},
        AnswerCase{"delete_no", "DELETE", 2, "Thesis", 0, false, false, 0, 1, "Thesis", true, ""},
        AnswerCase{"unknown_code", "XYZ", 1, "Thesis", 0, false, false, 0, 1, "Thesis", true, "question?"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(QuestionTest, YesToExitOnANeverSavedCatalogueAsksForANameAndEndsAfterThatSave)
{
    FormMain& f = startWithChangedCatalogue(QStringLiteral("UnSaved"));
    ask(f, QStringLiteral("EXIT"));
    answer(f, 1);
    EXPECT_EQ(endCalls, 0);
    EXPECT_TRUE(f.shared().exitAfterSave);
    EXPECT_TRUE(f.workArea().filePanel->FrameFILE->shown());
    EXPECT_TRUE(f.toolbarColumn().ShapeSELECTED2->shown());
    EXPECT_EQ(f.toolbarColumn().ShapeSELECTED2->top(), f.toolbarColumn().LabelBUTTON(2)->top() - 30);
    EXPECT_FALSE(f.toolbarColumn().LineDIVIDE5->shown());

    ASSERT_TRUE(f.saveCatalogue(QStringLiteral("Named")));
    EXPECT_TRUE(catalogueFileExists(QStringLiteral("Named")));
    EXPECT_TRUE(QFile::exists(dir.file(storage::kNotesFileName)));
    EXPECT_EQ(endCalls, 1);
}

TEST_F(QuestionTest, AFailedSaveOnYesToExitLeavesTheProgramOpenAndSaysSo)
{
    FormMain& f = startWithChangedCatalogue();
    blockSave(QStringLiteral("Thesis"));
    ask(f, QStringLiteral("EXIT"));
    answer(f, 1);
    EXPECT_EQ(endCalls, 0);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.infoPanel().ImageINFO->pictureName(), QStringLiteral("STOP"));
    EXPECT_EQ(f.infoPanel().LabelPOSINFOTITLE->caption(), QStringLiteral("save failed"));
    EXPECT_TRUE(f.infoPanel().LabelPOSINFO->caption().contains(QStringLiteral("has not been closed")));
    EXPECT_TRUE(f.shared().catalogueChanged);
}

TEST_F(QuestionTest, AFailedSaveAfterAskingForANameKeepsTheProgramOpen)
{
    FormMain& f = startWithChangedCatalogue(QStringLiteral("unsaved"));
    ask(f, QStringLiteral("EXIT"));
    answer(f, 1);
    ASSERT_TRUE(f.shared().exitAfterSave);
    blockSave(QStringLiteral("Named"));
    EXPECT_FALSE(f.saveCatalogue(QStringLiteral("Named")));
    EXPECT_EQ(endCalls, 0);
    EXPECT_EQ(f.infoPanel().ImageINFO->pictureName(), QStringLiteral("STOP"));
    EXPECT_EQ(f.shared().catalogueName, QStringLiteral("unsaved"));
    EXPECT_TRUE(f.shared().catalogueChanged);
}

// Exit, open and new save the changes first; a file changed on disk since
// makes that save ask "replace file?", and its answer decides whether the
// command then runs.
struct ReplaceCase {
    const char* label;
    const char* code;
    int replaceAnswer;
};
void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.label; }

class AfterReplacing : public QuestionTest, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(AfterReplacing, TheCommandRunsOnlyOnceItsSaveIsDone)
{
    const ReplaceCase& c = GetParam();
    const QString code = QString::fromLatin1(c.code);
    FormMain& f = startWithChangedCatalogue();
    f.setCatalogueRecords({book(QStringLiteral("Mine"))});
    ASSERT_TRUE(f.saveCatalogue(QStringLiteral("Thesis")));
    f.setCatalogueRecords({book(QStringLiteral("Mine")), book(QStringLiteral("Added"))});
    f.shared().catalogueChanged = true;
    f.workArea().filePanel->GridSAVE->model().setRow(0); // "Other", to open
    // Another program writes the file meanwhile.
    ASSERT_TRUE(catalogue::saveCatalogueFile({book(QStringLiteral("Outside"))}, folder(), QStringLiteral("Thesis"),
                                             catalogue::currentFileStamp()));

    if (code == pending::exit)
        QTest::mouseClick(f.titleBar().LabelCLOSE, Qt::LeftButton);
    else if (code == pending::open)
        f.catalogueCommands().requestOpenCatalogue();
    else
        f.FormMain_LabelBUTTON_DblClick(1); // "new"
    ASSERT_EQ(f.pendingAction(), code);
    answer(f, kAnswerYes);
    ASSERT_TRUE(f.questionBox().FrameTOOLBARINFO->shown());
    ASSERT_EQ(f.pendingAction(), pending::save);
    EXPECT_EQ(f.infoPanel().LabelPOSINFOTITLE->caption(), QStringLiteral("replace file?"));
    EXPECT_EQ(endCalls, 0);
    answer(f, c.replaceAnswer);

    EXPECT_FALSE(f.questionBox().FrameTOOLBARINFO->shown());
    EXPECT_TRUE(f.workArea().FrameMAIN->isEnabled());
    const catalogue::Catalogue onDisk =
        catalogue::openCatalogueFile(catalogue::catalogueFilePath(folder(), QStringLiteral("Thesis"))).value.records;
    ASSERT_FALSE(onDisk.empty());
    if (c.replaceAnswer == kAnswerYes) {
        EXPECT_EQ(onDisk.size(), 2u);
        EXPECT_EQ(endCalls, code == pending::exit ? 1 : 0);
        EXPECT_EQ(QFile::exists(dir.file(storage::kNotesFileName)), code == pending::exit);
        if (code == pending::open) {
            EXPECT_EQ(f.shared().catalogueName, QStringLiteral("Other"));
            EXPECT_EQ(f.infoPanel().LabelPOSINFOTITLE->caption(), QStringLiteral("media open"));
        } else if (code == pending::newNew) {
            EXPECT_EQ(f.shared().catalogueName, QStringLiteral("unsaved"));
            EXPECT_EQ(f.itemCount(), 0);
        }
        return;
    }
    // "no": the file stays the other program's, and the user is told what did not happen.
    EXPECT_EQ(onDisk.front()[catalogue::shortTitle], QStringLiteral("Outside"));
    EXPECT_EQ(endCalls, 0);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.shared().catalogueName, QStringLiteral("Thesis"));
    EXPECT_EQ(f.itemCount(), 2);
    EXPECT_TRUE(f.shared().catalogueChanged);
    const char* notDone = code == pending::exit   ? "the program has not been closed."
                          : code == pending::open ? "the other catalogue has not been opened."
                                                  : "no new catalogue has been started.";
    EXPECT_EQ(f.infoPanel().ImageINFO->pictureName(), QStringLiteral("INFO"));
    EXPECT_EQ(f.infoPanel().LabelPOSINFOTITLE->caption(), QStringLiteral("not saved"));
    EXPECT_EQ(f.infoPanel().LabelPOSINFO->caption(),
              QStringLiteral("your media resource catalogue has not been saved, so ") + QString::fromLatin1(notDone));
}

INSTANTIATE_TEST_SUITE_P(ExitOpenNew, AfterReplacing,
                         ::testing::Values(ReplaceCase{"exit_yes", "EXIT", kAnswerYes},
                                           ReplaceCase{"exit_no", "EXIT", kAnswerNo},
                                           ReplaceCase{"open_yes", "OPEN", kAnswerYes},
                                           ReplaceCase{"open_no", "OPEN", kAnswerNo},
                                           ReplaceCase{"new_yes", "NEWNEW", kAnswerYes},
                                           ReplaceCase{"new_no", "NEWNEW", kAnswerNo}),
                         [](const auto& info) { return std::string(info.param.label); });

// A question that fades carries nothing out, also when its answer was pressed
// before the fade and released after it.
TEST_F(QuestionTest, AnAnswerPressedBeforeTheFadeAndReleasedAfterItIsNone)
{
    struct Case {
        const char* what;
        int index;
    };
    for (const Case& c : {Case{"yes to delete?", kAnswerYes}, Case{"no to save change?", kAnswerNo}}) {
        SCOPED_TRACE(c.what);
        FormMain& f = startWithChangedCatalogue();
        if (c.index == kAnswerYes)
            f.catalogueCommands().requestDeleteCatalogueFile(); // "Other"
        else
            QTest::mouseClick(f.titleBar().LabelCLOSE, Qt::LeftButton);
        ASSERT_EQ(f.pendingAction(), c.index == kAnswerYes ? pending::del : pending::exit);
        forms::Label* answer = f.questionBox().LabelBUTTONINFO(c.index);
        clock.advance(8400);
        QTest::mousePress(answer, Qt::LeftButton);
        clock.advance(1600);
        ASSERT_FALSE(f.questionBox().FrameTOOLBARINFO->shown());
        QTest::mouseRelease(answer, Qt::LeftButton);

        EXPECT_TRUE(catalogueFileExists(QStringLiteral("Other")));
        EXPECT_EQ(endCalls, 0);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.itemCount(), 1);
        EXPECT_TRUE(f.shared().catalogueChanged);
        EXPECT_TRUE(f.workArea().FrameMAIN->isEnabled());
        EXPECT_EQ(f.questionBox().ShapeSELECTIONINFO->backColor(), 0x404040u); // the press look ends
        form.reset();
    }
}

// The first click of a double click on "yes" answers; the question panel is
// gone before the second one, which reaches the toolbar button beneath only
// as a click of its own, never as a double click.
TEST_F(QuestionTest, ADoubleClickOnYesIsOneAnswerAndOneClickBeneath)
{
    FormMain& f = startWithChangedCatalogue();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.catalogueCommands().requestOpenCatalogue(); // "Other", after saving "Thesis"
    ASSERT_EQ(f.pendingAction(), pending::open);
    forms::Label* yes = f.questionBox().LabelBUTTONINFO(kAnswerYes);
    const QPoint at = yes->mapTo(&f, yes->rect().center());
    const auto send = [&](QWidget* w, QEvent::Type type) {
        const QPointF p(w->mapFrom(&f, at));
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent ev(type, p, QPointF(f.mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(w, &ev);
    };
    send(yes, QEvent::MouseButtonPress);
    send(yes, QEvent::MouseButtonRelease);
    ASSERT_FALSE(f.questionBox().FrameTOOLBARINFO->shown());
    ASSERT_EQ(f.shared().catalogueName, QStringLiteral("Other"));
    // What lies under the pointer now takes the rest, as the system delivers it.
    QWidget* beneath = f.childAt(at);
    ASSERT_EQ(beneath, f.toolbarColumn().LabelBUTTON(1));
    ASSERT_EQ(f.toolbarColumn().LabelBUTTON(1)->caption(), QStringLiteral("new"));
    send(beneath, QEvent::MouseButtonDblClick);
    send(beneath, QEvent::MouseButtonRelease);

    EXPECT_EQ(f.shared().catalogueName, QStringLiteral("Other"));
    EXPECT_EQ(f.itemCount(), 2);
    EXPECT_TRUE(catalogueFileExists(QStringLiteral("Thesis")));
    EXPECT_EQ(f.infoPanel().LabelPOSINFOTITLE->caption(), QStringLiteral("information  ")); // "new": a new item
}

TEST_F(QuestionTest, HoverAndPressLooksOfTheAnswers)
{
    FormMain& f = start();
    ask(f, QStringLiteral("PRINT"));
    f.FormMain_LabelBUTTONINFO_MouseMove(2, 0, 0, 500, 100);
    EXPECT_TRUE(f.questionBox().ShapeSELECTIONINFO->shown());
    EXPECT_EQ(f.questionBox().ShapeSELECTIONINFO->top(), 510);
    f.FormMain_LabelBUTTONINFO_MouseDown(2, 1, 0, 500, 100);
    EXPECT_EQ(f.questionBox().ShapeSELECTIONINFO->backColor(), 0x808080u);
    f.FormMain_LabelBUTTONINFO_MouseUp(2, 1, 0, 500, 100);
    EXPECT_EQ(f.questionBox().ShapeSELECTIONINFO->backColor(), 0x404040u);
    f.FormMain_LabelBUTTONINFO_MouseMove(2, 0, 0, 1110, 100); // the right band
    EXPECT_FALSE(f.questionBox().ShapeSELECTIONINFO->shown());
}

} // namespace mainwin::test
