// The question panel in the window: each code with each answer, carried out on
// the real catalogue list, files and printer.
#include "tests/main/ui/main_window_fixture.h"

#include "catalogue/catalogue_file.h"
#include "platform/storage/data_files.h"
#include "catalogue/ui/file_panel.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"
#include "platform/grid/flexgrid_model.h"

#include <QDir>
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
