#include "harness.h"
#include "platform/forms/image.h"
#include "tests/support/file_permissions.h"

#include <QFile>
#include <QImage>
#include <QTest>
#include <functional>
#include <iostream>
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
    // A click on a line of the folder list, with the events the platform sends
    // for it; a double click is press, release, double-click, release.
    void clickLine(int line, bool twice = false)
    {
        forms::DirList* d = w.panel->DirMEDIA;
        ASSERT_FALSE(d->lineRect(line).isEmpty()) << "line " << line;
        const QPoint p = d->lineRect(line).center() - d->viewport()->pos();
        auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
            QMouseEvent ev(type, QPointF(p), QPointF(d->viewport()->mapToGlobal(p)), Qt::LeftButton, held,
                           Qt::NoModifier);
            QApplication::sendEvent(d->viewport(), &ev);
        };
        send(QEvent::MouseButtonPress, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
        if (twice) {
            send(QEvent::MouseButtonDblClick, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, Qt::NoButton);
        }
    }
    int lineOf(const QString& path) const
    {
        for (int i = 0; i < w.panel->DirMEDIA->listCount(); ++i)
            if (w.panel->DirMEDIA->list(i) == path)
                return i;
        return -1;
    }
    QStringList lines() const
    {
        QStringList out;
        for (int i = 0; i < w.panel->DirMEDIA->listCount(); ++i)
            out << w.panel->DirMEDIA->list(i);
        return out;
    }
    // Picks a drive in DriveMEDIA as the user does from its drop-down.
    void pickDrive(const QString& path)
    {
        w.panel->DriveMEDIA->refreshDrives();
        const int i = forms::driveIndexOf(w.panel->DriveMEDIA->drives(), path);
        ASSERT_GE(i, 0);
        w.panel->DriveMEDIA->setCurrentIndex(i);
    }
    QString in(const QString& folder, const QString& name) const { return QDir(folder).filePath(name); }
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

TEST_F(FilePanelTest, AFolderThatHasGoneListsNothing)
{
    w.writeCatalogue(QStringLiteral("Thesis"), {});
    QDir(w.folder()).removeRecursively();
    w.panel->FormMain_DirMEDIA_Change();
    EXPECT_TRUE(w.panel->FileMEDIA.isEmpty());
    EXPECT_EQ(w.panel->LabelREFLIST->caption(), "0 saved media resource catalogues");
    EXPECT_EQ(w.panel->selectedIndex(), -1);
    EXPECT_EQ(w.panel->selectedFilePath(), "");
}

TEST_F(FilePanelTest, StartsOnTheVolumeOfTheCatalogueFolderWithThePathThenItsSubfolders)
{
    for (const char* sub : {"course", "Alpha", ".hidden"})
        QDir(w.folder()).mkdir(QString::fromLatin1(sub));
    ASSERT_TRUE(w.panel->setFolder(w.folder()));
    EXPECT_EQ(w.panel->DriveMEDIA->drive(), w.dir.path());
    EXPECT_EQ(w.panel->DriveMEDIA->currentText(), "test volume");
    EXPECT_EQ(w.panel->DirMEDIA->path(), w.folder());
    EXPECT_EQ(lines(), (QStringList{w.dir.path(), w.folder(), in(w.folder(), ".hidden"), in(w.folder(), "Alpha"),
                                    in(w.folder(), "course")}));
    EXPECT_EQ(w.panel->DirMEDIA->currentFolderLine(), 1);
    EXPECT_EQ(w.panel->folder(), w.folder());

    // Black lists with white text and the hand cursor.
    for (QWidget* list : {static_cast<QWidget*>(w.panel->DirMEDIA), static_cast<QWidget*>(w.panel->DriveMEDIA)}) {
        EXPECT_EQ(list->palette().color(QPalette::Base), QColor(Qt::black));
        EXPECT_EQ(list->palette().color(QPalette::Text), QColor(Qt::white));
        EXPECT_EQ(list->cursor().shape(), Qt::PointingHandCursor);
    }
    EXPECT_EQ(w.panel->DriveMEDIA->palette().color(QPalette::ButtonText), QColor(Qt::white));
}

TEST_F(FilePanelTest, AClickOnALineOpensThatFolderAndTheListFollows)
{
    const QString course = in(w.folder(), "course");
    w.writeCatalogue(QStringLiteral("Thesis"), {});
    w.writeCatalogueIn(course, QStringLiteral("Notes"), {});
    w.writeCatalogueIn(course, QStringLiteral("essay"), {});
    touch(in(course, "essay.txt"));
    QDir(course).mkdir(QStringLiteral("week 1"));
    QDir(w.folder()).mkdir(QStringLiteral("Alpha"));
    w.panel->setFolder(w.folder());
    ASSERT_EQ(w.panel->FileMEDIA, QStringList{"Thesis.quotana"});

    // A double click opens once: the line that comes under the pointer, "week 1", stays shut.
    clickLine(lineOf(course), true);
    EXPECT_EQ(w.panel->DirMEDIA->path(), course);
    EXPECT_EQ(lines(), (QStringList{w.dir.path(), w.folder(), course, in(course, "week 1")}));
    EXPECT_EQ(w.panel->folder(), course);
    EXPECT_EQ(w.panel->FileMEDIA, (QStringList{"essay.quotana", "Notes.quotana"}));
    EXPECT_EQ(w.panel->GridSAVE->model().textMatrix(1, 1), "Notes");
    EXPECT_EQ(w.panel->LabelREFLIST->caption(), "2 saved media resource catalogues");

    // Up to the volume's top.
    clickLine(0);
    EXPECT_EQ(w.panel->DirMEDIA->path(), w.dir.path());
    EXPECT_EQ(lines(), (QStringList{w.dir.path(), w.folder()}));
    EXPECT_TRUE(w.panel->FileMEDIA.isEmpty());
    EXPECT_EQ(w.panel->LabelREFLIST->caption(), "0 saved media resource catalogues");
}

TEST_F(FilePanelTest, EverySavedCatalogueRowShowsTheSaveRefPicture)
{
    w.writeCatalogue(QStringLiteral("Essay"), {});
    w.writeCatalogue(QStringLiteral("Thesis"), {});
    w.panel->FormMain_DirMEDIA_Change();
    const auto& m = w.panel->GridSAVE->model();
    ASSERT_EQ(m.rows(), 2);
    for (int r = 0; r < m.rows(); ++r) {
        EXPECT_EQ(m.cellPicture(r, 0), "SAVEREF");
        EXPECT_EQ(m.textMatrix(r, 0), "");
        EXPECT_EQ(m.cellPicture(r, 1), "");
    }

    // On screen: the bitmap's own pixels at the left of column 0.
    const QImage picture = forms::resourcePicture(QStringLiteral("SAVEREF")).toImage();
    ASSERT_FALSE(picture.isNull());
    QPoint opaque(-1, -1);
    for (int y = 0; y < picture.height() && opaque.x() < 0; ++y)
        for (int x = 0; x < picture.width() && opaque.x() < 0; ++x)
            if (picture.pixelColor(x, y).alpha() == 255 && picture.pixelColor(x, y) != QColor(Qt::white))
                opaque = {x, y};
    ASSERT_GE(opaque.x(), 0);
    const QImage shown = w.panel->GridSAVE->viewport()->grab().toImage();
    for (int r = 0; r < m.rows(); ++r) {
        const QRect cell = w.panel->GridSAVE->cellRect(r, 0).translated(-w.panel->GridSAVE->viewport()->pos());
        const int top = cell.top() + (cell.height() - picture.height()) / 2;
        EXPECT_EQ(shown.pixelColor(cell.left() + opaque.x(), top + opaque.y()).rgb(),
                  picture.pixelColor(opaque).rgb()) << "row " << r;
    }
}

TEST_F(FilePanelTest, ADriveOpensAtItsTopAndLaterWhereItWasLeft)
{
    const QString stick = w.dir.file(QStringLiteral("stick"));
    w.writeCatalogueIn(in(stick, "work"), QStringLiteral("Lab"), {});
    w.writeCatalogue(QStringLiteral("Thesis"), {});
    w.volumes.append({stick, QStringLiteral("stick")});
    int drives = 0;
    QObject::connect(w.panel->DriveMEDIA, &forms::DriveList::change, [&] { ++drives; });

    pickDrive(stick);
    EXPECT_EQ(drives, 1);
    EXPECT_EQ(w.panel->DirMEDIA->path(), stick);
    EXPECT_EQ(lines(), (QStringList{stick, in(stick, "work")}));
    EXPECT_TRUE(w.panel->FileMEDIA.isEmpty());
    clickLine(1);
    EXPECT_EQ(w.panel->FileMEDIA, QStringList{"Lab.quotana"});

    pickDrive(w.dir.path());
    EXPECT_EQ(w.panel->DirMEDIA->path(), w.folder());
    EXPECT_EQ(w.panel->FileMEDIA, QStringList{"Thesis.quotana"});
    pickDrive(stick);
    EXPECT_EQ(w.panel->DirMEDIA->path(), in(stick, "work"));
    EXPECT_EQ(w.panel->folder(), in(stick, "work"));
}

TEST_F(FilePanelTest, ADriveOrFolderThatCannotBeReadLeavesBothListsAndSaysSo)
{
    PermissionsApply permissions;
    const QString locked = w.dir.file(QStringLiteral("locked"));
    const QString lockedSub = in(w.folder(), "locked");
    const QString goneSub = in(w.folder(), "gone");
    for (const QString& d : {locked, lockedSub, goneSub})
        QDir().mkpath(d);
    w.writeCatalogue(QStringLiteral("Thesis"), {});
    w.volumes.append({w.dir.file(QStringLiteral("unplugged")), QStringLiteral("unplugged")});
    w.volumes.append({locked, QStringLiteral("locked")});
    w.panel->setFolder(w.folder());
    QDir(goneSub).removeRecursively(); // listed, then gone
    const bool bitsApply = permissions.active() && setFolderAccess(locked, false, false) &&
                           setFolderAccess(lockedSub, false, false);

    struct Case {
        const char* what;
        std::function<void()> act;
        const char* title;
        bool needsBits;
    };
    const Case cases[] = {
        {"unplugged drive", [&] { pickDrive(w.dir.file(QStringLiteral("unplugged"))); }, "cannot read drive", false},
        {"locked drive", [&] { pickDrive(locked); }, "cannot read drive", true},
        {"gone folder", [&] { clickLine(lineOf(goneSub)); }, "cannot read folder", false},
        {"locked folder", [&] { clickLine(lineOf(lockedSub)); }, "cannot read folder", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsBits && !bitsApply) {
            std::cout << "[ NOTE     ] " << c.what << ": file permissions do not apply here\n";
            continue;
        }
        const size_t before = w.notices.size();
        c.act();
        ASSERT_EQ(w.notices.size(), before + 1);
        EXPECT_EQ(w.lastNotice().icon, "STOP");
        EXPECT_EQ(w.lastNotice().title, QString::fromLatin1(c.title));
        EXPECT_EQ(w.panel->DriveMEDIA->drive(), w.dir.path());
        EXPECT_EQ(w.panel->DirMEDIA->path(), w.folder());
        EXPECT_EQ(w.panel->DirMEDIA->listIndex(), w.panel->DirMEDIA->currentFolderLine());
        EXPECT_EQ(w.panel->folder(), w.folder());
        EXPECT_EQ(w.panel->FileMEDIA, QStringList{"Thesis.quotana"});
    }
    setFolderAccess(locked, true, true);
    setFolderAccess(lockedSub, true, true);
}

TEST_F(FilePanelTest, ARefusedNameLeavesTheFocusInTheNameBox)
{
    focus(w.panel->TextFILEMEDIA);
    QTest::keyClicks(w.panel->TextFILEMEDIA, QStringLiteral("a/b"));
    QTest::keyClick(w.panel->TextFILEMEDIA, Qt::Key_Return);
    ASSERT_TRUE(w.lastNotice().text.contains("may not hold")) << w.lastNotice().text.toStdString();
    EXPECT_EQ(QApplication::focusWidget(), w.panel->TextFILEMEDIA);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("b"));
    EXPECT_EQ(w.panel->nameText(), "ab");
}

TEST_F(FilePanelTest, ARefreshKeepsTheNameBox)
{
    w.writeCatalogue(QStringLiteral("Thesis"), {});
    w.panel->setNameText(QStringLiteral("typed"));
    w.panel->FormMain_DirMEDIA_Change();
    EXPECT_EQ(w.panel->nameText(), "typed");
}

// The refresh makes row 0 current, so a click on it changes no selection: it
// must still name it, with one saved catalogue or several.
TEST_F(FilePanelTest, AClickOnTheCurrentRowNamesIt)
{
    for (const QStringList& names : {QStringList{"Thesis"}, QStringList{"Essay", "Thesis"}}) {
        for (const QString& name : names)
            w.writeCatalogue(name, {});
        w.panel->setNameText(QString());
        w.panel->FormMain_DirMEDIA_Change();
        ASSERT_EQ(w.panel->GridSAVE->model().row(), 0);
        focus(w.panel->GridSAVE);
        click(*w.panel->GridSAVE, 0, 1);
        EXPECT_EQ(w.panel->nameText(), names.first()) << names.size() << " saved";
        // Typed over, then the same row clicked again.
        w.panel->setNameText(QStringLiteral("typed"));
        click(*w.panel->GridSAVE, 0, 0);
        EXPECT_EQ(w.panel->nameText(), names.first()) << names.size() << " saved";
    }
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
