// The catalogue's windows inside the main window: the list's double click
// fills the entry form, the list's arrows follow its current row, the grid's
// focus switches copy and paste, the flags have one home, and a save asked
// for on the way out ends the program from the file panel.
#include "tests/main/ui/main_window_fixture.h"

#include "catalogue/catalogue_file.h"
#include "platform/storage/data_files.h"
#include "catalogue/ui/catalogue_commands.h"
#include "catalogue/ui/catalogue_list.h"
#include "catalogue/ui/file_panel.h"
#include "entry/ui/entry_panel.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/textbox.h"
#include "platform/grid/flexgrid_model.h"
#include "velmora_version.h"

#include <QMouseEvent>
#include <QTest>

namespace mainwin::test {

namespace {

catalogue::CatalogueRecord item(const QString& author, const QString& title)
{
    catalogue::CatalogueRecord r;
    r[catalogue::checkMark] = catalogue::kTick;
    r[catalogue::mediaType] = QStringLiteral("book - author");
    r[catalogue::shortTitle] = title;
    r[catalogue::sortKey] = author;
    r[catalogue::authorLastNameField(0)] = author;
    r[catalogue::mainTitle] = title;
    return r;
}

void send(forms::FlexGridView& view, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    const QPoint p = at - view.viewport()->pos();
    QMouseEvent ev(type, QPointF(p), QPointF(view.viewport()->mapToGlobal(p)), Qt::LeftButton, held,
                   Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &ev);
}

void doubleClick(forms::FlexGridView& view, int row, int col)
{
    const QPoint p = view.cellRect(row, col).center();
    send(view, QEvent::MouseButtonPress, p, Qt::LeftButton);
    send(view, QEvent::MouseButtonRelease, p, Qt::NoButton);
    send(view, QEvent::MouseButtonDblClick, p, Qt::LeftButton);
    send(view, QEvent::MouseButtonRelease, p, Qt::NoButton);
}

} // namespace

class CatalogueWindow : public MainWindowTest {
protected:
    FormMain& startWithItems()
    {
        FormMain& f = start();
        f.setCatalogueRecords({item(QStringLiteral("Ames"), QStringLiteral("Alpha")),
                               item(QStringLiteral("Bell"), QStringLiteral("Beta")),
                               item(QStringLiteral("Cole"), QStringLiteral("Gamma"))});
        f.updateCatalogueStatus();
        f.updateGridScroll();
        return f;
    }
};

TEST_F(CatalogueWindow, ADoubleClickOnAnItemFillsTheEntryForm)
{
    FormMain& f = startWithItems();
    ASSERT_FALSE(f.workArea().Grid->isHidden());
    doubleClick(*f.workArea().Grid, 2, 2);
    EXPECT_EQ(f.workArea().entryPanel->ComboMEDIA->text(), QStringLiteral("book - author"));
    EXPECT_FALSE(f.workArea().entryPanel->mediaListOpen());
    EXPECT_EQ(f.workArea().entryPanel->TextLASTNAME(0)->text(), QStringLiteral("Bell"));
    EXPECT_EQ(f.workArea().entryPanel->TextARTICLETITLE->text(), QStringLiteral("Beta"));
}

// A title as long as a catalogue file may hold, far past what a box lays out whole: the
// double click gives the title box all of it, from its start, and "add" takes it whole.
TEST_F(CatalogueWindow, ADoubleClickOpensAHugeTitleWholeAndAddTakesItWhole)
{
    FormMain& f = start();
    QString title(6'000'000, Qt::Uninitialized);
    for (qsizetype i = 0; i < title.size(); ++i) title[i] = QChar(char16_t(u'a' + i % 26));
    f.setCatalogueRecords({item(QStringLiteral("Ames"), title)});
    f.updateCatalogueStatus();
    f.updateGridScroll();
    doubleClick(*f.workArea().Grid, 1, 2);
    forms::TextBox* box = f.workArea().entryPanel->TextARTICLETITLE;
    EXPECT_TRUE(box->text() == title);
    EXPECT_EQ(box->selStart(), 0);
    EXPECT_EQ(box->cursorForPosition(QPoint(1, 5)).position(), 0); // shown from its start

    f.FormMain_LabelBUTTON_MouseUp(3, 1, 0, 100, 100); // "add"
    ASSERT_EQ(f.itemCount(), 2);
    const catalogue::CatalogueRecord added = f.catalogueList().recordAt(2);
    EXPECT_TRUE(added[catalogue::mainTitle] == title);
    EXPECT_EQ(added[catalogue::shortTitle], title.left(40) + QStringLiteral(" ..."));
}

TEST_F(CatalogueWindow, TheListArrowsFollowItsCurrentRow)
{
    FormMain& f = startWithItems();
    forms::Label* up = f.workArea().entryPanel->LabelSCROLL(21);
    forms::Label* down = f.workArea().entryPanel->LabelSCROLL(22);
    const struct {
        int row;
        bool up, down;
    } cases[] = {{1, false, true}, {2, true, true}, {3, true, false}, {1, false, true}};
    for (const auto& c : cases) {
        f.shared().gridModel->setRow(c.row);
        EXPECT_EQ(up->isEnabled(), c.up) << "row " << c.row;
        EXPECT_EQ(down->isEnabled(), c.down) << "row " << c.row;
    }
}

TEST_F(CatalogueWindow, TheListsFocusSwitchesCopyAndPasteOff)
{
    FormMain& f = startWithItems();
    ASSERT_TRUE(f.toolbarColumn().LabelBUTTON(7)->isEnabled());
    f.catalogueList().Grid_GotFocus();
    EXPECT_FALSE(f.toolbarColumn().LabelBUTTON(7)->isEnabled());
    EXPECT_FALSE(f.toolbarColumn().LabelBUTTON(8)->isEnabled());
    f.catalogueList().Grid_LostFocus();
    EXPECT_TRUE(f.toolbarColumn().LabelBUTTON(7)->isEnabled());
    EXPECT_TRUE(f.toolbarColumn().LabelBUTTON(8)->isEnabled());
}

TEST_F(CatalogueWindow, TheWindowsFlagsAreTheCataloguesOwn)
{
    FormMain& f = start();
    catalogue::CatalogueCommands& c = f.catalogueCommands();
    f.shared().catalogueChanged = true;
    f.shared().catalogueName = QStringLiteral("Thesis");
    f.shared().exitAfterSave = true;
    EXPECT_TRUE(c.catalogueChanged());
    EXPECT_EQ(c.catalogueName(), QStringLiteral("Thesis"));
    EXPECT_TRUE(c.exitAfterSave());
    c.newCatalogue();
    EXPECT_FALSE(f.shared().catalogueChanged);
    EXPECT_EQ(f.shared().catalogueName, QStringLiteral("unsaved"));
    EXPECT_FALSE(f.shared().exitAfterSave);
    EXPECT_EQ(f.workArea().LabelLIST->caption(), catalogueStatusLine(0, QStringLiteral("unsaved")));
}

TEST_F(CatalogueWindow, ASaveAskedForOnTheWayOutEndsTheProgramFromTheFilePanel)
{
    FormMain& f = startWithItems();
    f.shared().catalogueChanged = true;
    f.workArea().TextNOTES->setText(QStringLiteral("last words"));
    QTest::mouseClick(f.titleBar().LabelCLOSE, Qt::LeftButton);
    ASSERT_EQ(f.pendingAction(), QStringLiteral("EXIT"));
    QTest::mouseClick(f.questionBox().LabelBUTTONINFO(1), Qt::LeftButton); // "yes": the catalogue has no name yet
    ASSERT_TRUE(f.workArea().filePanel->shown());
    EXPECT_EQ(endCalls, 0);

    QTest::keyClicks(f.workArea().filePanel->TextFILEMEDIA, QStringLiteral("Final"));
    QTest::keyClick(f.workArea().filePanel->TextFILEMEDIA, Qt::Key_Return);
    EXPECT_EQ(endCalls, 1);
    EXPECT_TRUE(readFile(storage::kNotesFileName).contains("last words"));
    const catalogue::OpenedCatalogue saved = catalogue::openCatalogueFile(
        catalogue::catalogueFilePath(dir.file(storage::kCatalogueFolderName), QStringLiteral("Final")));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved.value.records.size(), 3u);
}

TEST_F(CatalogueWindow, TheFilePanelStartsOnTheCatalogueFolderAndItsVolume)
{
    const QString folder = dir.file(storage::kCatalogueFolderName);
    ASSERT_TRUE(QDir().mkpath(QDir(folder).filePath(QStringLiteral("course"))));
    FormMain& f = start();
    catalogue::FilePanel& p = *f.workArea().filePanel;
    EXPECT_EQ(p.DriveMEDIA->drive(), dir.path());
    EXPECT_EQ(p.DirMEDIA->path(), folder);
    EXPECT_EQ(p.DirMEDIA->list(0), dir.path());
    EXPECT_EQ(p.DirMEDIA->list(p.DirMEDIA->currentFolderLine() + 1), QDir(folder).filePath(QStringLiteral("course")));
    EXPECT_EQ(p.folder(), folder);
    for (QWidget* w : {static_cast<QWidget*>(p.DriveMEDIA), static_cast<QWidget*>(p.DirMEDIA)})
        EXPECT_EQ(w->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(CatalogueWindow, ASavedFileCarriesTheProgramsOwnVersion)
{
    setUpApplication(); // as main() does before the window
    FormMain& f = startWithItems();
    f.showFilePanelForName();
    f.workArea().filePanel->setNameText(QStringLiteral("Versioned"));
    QTest::keyClick(f.workArea().filePanel->TextFILEMEDIA, Qt::Key_Return);
    QFile file(catalogue::catalogueFilePath(dir.file(storage::kCatalogueFolderName), QStringLiteral("Versioned")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.readLine();
    const QByteArray digits = QStringLiteral("%1%2%3")
                                  .arg(velmora::kVersionMajor, 4, 10, QLatin1Char('0'))
                                  .arg(velmora::kVersionMinor, 4, 10, QLatin1Char('0'))
                                  .arg(velmora::kVersionPatch, 4, 10, QLatin1Char('0'))
                                  .toLatin1();
    ASSERT_NE(digits, "000000000000");
    EXPECT_TRUE(header.startsWith("\"99999990: " + digits + "00")) << header.toStdString();
}

} // namespace mainwin::test
