#include "harness.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

using namespace testing_catalogue;

namespace {

void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

class FilePanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        w.panel->FrameFILE->show();
        w.workArea.activateWindow();
        QApplication::setActiveWindow(&w.workArea);
        QApplication::processEvents();
    }
    void focus(QWidget* widget)
    {
        widget->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
    bool enabledWhite(int icon, const char* white)
    {
        forms::Image* i = w.panel->IconCLICK(icon);
        return i->isEnabled() && i->pictureName() == QLatin1String(white) && i->hasPicture();
    }
    FakeWindow w;
};

TEST_F(FilePanelTest, ListsOnlyCatalogueFilesAndCountsThem)
{
    w.writeCatalogue(QStringLiteral("Thesis"), {});
    touch(QDir(w.folder()).filePath(QStringLiteral("notes.txt")));
    touch(QDir(w.folder()).filePath(QStringLiteral("Thesis.quotana.bak")));
    w.panel->FormMain_DirMEDIA_Change();
    EXPECT_EQ(w.panel->FileMEDIA, QStringList{"Thesis.quotana"});
    EXPECT_EQ(w.panel->LabelREFLIST->caption(), "1 saved media resource catalogue");
    EXPECT_EQ(w.panel->GridSAVE->model().rows(), 1);
    EXPECT_EQ(w.panel->GridSAVE->model().textMatrix(0, 1), "Thesis");

    w.writeCatalogue(QStringLiteral("essay"), {});
    w.panel->FormMain_DirMEDIA_Change();
    EXPECT_EQ(w.panel->FileMEDIA, (QStringList{"essay.quotana", "Thesis.quotana"}));
    EXPECT_EQ(w.panel->LabelREFLIST->caption(), "2 saved media resource catalogues");
}

TEST_F(FilePanelTest, AMissingFolderIsCreatedAndListsNothing)
{
    QDir(w.folder()).removeRecursively();
    w.panel->FormMain_DirMEDIA_Change();
    EXPECT_TRUE(QDir(w.folder()).exists());
    EXPECT_EQ(w.panel->LabelREFLIST->caption(), "0 saved media resource catalogues");
    EXPECT_EQ(w.panel->selectedIndex(), -1);
    EXPECT_EQ(w.panel->selectedFilePath(), "");
}

TEST_F(FilePanelTest, ARefreshKeepsTheNameBox)
{
    w.writeCatalogue(QStringLiteral("Thesis"), {});
    w.panel->setNameText(QStringLiteral("typed"));
    w.panel->FormMain_DirMEDIA_Change();
    EXPECT_EQ(w.panel->nameText(), "typed");
}

TEST_F(FilePanelTest, IconsFollowTheNameBoxAndTheList)
{
    w.writeCatalogue(QStringLiteral("Essay"), {});
    w.writeCatalogue(QStringLiteral("Thesis"), {});
    w.panel->FormMain_DirMEDIA_Change();
    focus(w.panel->TextFILEMEDIA);
    EXPECT_FALSE(w.panel->IconCLICK(kSaveIcon)->isEnabled());
    EXPECT_EQ(w.panel->IconCLICK(kSaveIcon)->pictureName(), "SAVEGREY");

    QTest::keyClicks(w.panel->TextFILEMEDIA, QStringLiteral("x"));
    EXPECT_TRUE(enabledWhite(kSaveIcon, "SAVEWHITE"));
    QTest::keyClick(w.panel->TextFILEMEDIA, Qt::Key_Backspace);
    EXPECT_EQ(w.panel->IconCLICK(kSaveIcon)->pictureName(), "SAVEGREY");

    // A click in the list names the row and offers open and delete...
    focus(w.panel->GridSAVE);
    click(*w.panel->GridSAVE, 1, 1);
    EXPECT_EQ(w.panel->nameText(), "Thesis");
    EXPECT_TRUE(enabledWhite(kOpenIcon, "OPENWHITE"));
    EXPECT_TRUE(enabledWhite(kDeleteIcon, "DELETEWHITE"));
    EXPECT_TRUE(enabledWhite(kSaveIcon, "SAVEWHITE"));
    // ...until the name box takes the focus.
    focus(w.panel->TextFILEMEDIA);
    EXPECT_EQ(w.panel->IconCLICK(kOpenIcon)->pictureName(), "OPENGREY");
    EXPECT_FALSE(w.panel->IconCLICK(kDeleteIcon)->isEnabled());
}

TEST_F(FilePanelTest, IconsStayAsTheyAreWhileAQuestionIsOpen)
{
    w.setWorkAreaEnabled(false);
    w.panel->setNameText(QStringLiteral("x"));
    EXPECT_FALSE(w.panel->IconCLICK(kSaveIcon)->isEnabled());
}

TEST_F(FilePanelTest, EnterSavesOnlyWithAName)
{
    int requests = 0;
    QObject::connect(w.panel, &FilePanel::saveRequested, [&] { ++requests; });
    focus(w.panel->TextFILEMEDIA);
    QTest::keyClick(w.panel->TextFILEMEDIA, Qt::Key_Return);
    EXPECT_EQ(requests, 0);
    QTest::keyClicks(w.panel->TextFILEMEDIA, QStringLiteral("Thesis"));
    QTest::keyClick(w.panel->TextFILEMEDIA, Qt::Key_Return);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(w.panel->nameText(), "Thesis");
    EXPECT_TRUE(QFile::exists(w.filePath(QStringLiteral("Thesis"))));
}

TEST_F(FilePanelTest, OpeningFromAnEmptyListDoesNothing)
{
    int requests = 0;
    QObject::connect(w.panel, &FilePanel::openRequested, [&] { ++requests; });
    w.panel->GridSAVE_DblClick();
    w.panel->GridSAVE_KeyPress(13);
    EXPECT_EQ(requests, 0);
    w.writeCatalogue(QStringLiteral("Thesis"), {});
    w.panel->FormMain_DirMEDIA_Change();
    w.panel->GridSAVE_KeyPress(13);
    EXPECT_EQ(requests, 1);
}

TEST_F(FilePanelTest, DoubleClickOnARowOpensThatCatalogue)
{
    w.writeCatalogue(QStringLiteral("Essay"), {});
    w.writeCatalogue(QStringLiteral("Thesis"), {makeRecord("book - author", "t", "A, B. ...", "2001")});
    w.panel->FormMain_DirMEDIA_Change();
    focus(w.panel->GridSAVE);
    doubleClick(*w.panel->GridSAVE, 1, 1);
    EXPECT_EQ(w.commands->catalogueName(), "Thesis");
    EXPECT_EQ(w.list->itemCount(), 1);
    EXPECT_FALSE(w.panel->shown());
}

TEST_F(FilePanelTest, HoverHighlightsTheIconUnderThePointer)
{
    w.panel->IconCLICK_MouseMove(kOpenIcon, 120, 100);
    EXPECT_TRUE(w.panel->ShapeSELECTION4->shown());
    EXPECT_EQ(w.panel->ShapeSELECTION4->top(), 525 - 30);
    w.panel->IconCLICK_MouseDown(kOpenIcon);
    EXPECT_EQ(w.panel->ShapeSELECTION4->borderColor(), 0x808080u);
    w.panel->IconCLICK_MouseUp(kOpenIcon);
    EXPECT_EQ(w.panel->ShapeSELECTION4->borderColor(), 0x404040u);
    w.panel->IconCLICK_MouseMove(kOpenIcon, 300, 100);
    EXPECT_FALSE(w.panel->ShapeSELECTION4->shown());
    w.panel->IconCLICK_MouseMove(kSaveIcon, 10, 10);
    w.panel->FrameFILE_MouseMove();
    EXPECT_FALSE(w.panel->ShapeSELECTION4->shown());
}

} // namespace
