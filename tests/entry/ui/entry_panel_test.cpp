#include "entry/ui/entry_panel.h"

#include "entry/media_types.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using entry::EntryPanel;
using entry::MediaTypeTable;
using entry::Slot;

namespace {

struct FakeHost : entry::EntryHost {
    bool done = false;
    forms::FlexGridView* grid = nullptr;
    QString addCaption, addTooltip;
    bool startupDone() const override { return done; }
    forms::FlexGridView* catalogueGrid() override { return grid; }
    void setAddButton(const QString& c, const QString& t) override
    {
        addCaption = c;
        addTooltip = t;
    }
};

class EntryPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        area = std::make_unique<QWidget>();
        area->resize(forms::twipsToPx(8000), forms::twipsToPx(6000));
        panel = new EntryPanel(area.get(), host);
        // Start-up's order.
        panel->fillAuthorRoleList();
        panel->fillMediaTypeList();
        panel->setMediaType(QStringLiteral("book - author"));
        panel->markStartupMediaType();
        area->show();
        QApplication::setActiveWindow(area.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(area.get()));
        host.done = true;
    }

    void type(forms::TextBox* box, const QString& text)
    {
        box->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(box, text);
    }
    // Text boxes take the mouse on their viewport.
    void click(QWidget* w)
    {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
            w = area->viewport();
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    void clickCell(forms::FlexGridView* g, int row, int col)
    {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(row, col).center());
    }
    grid::FlexGridModel& mediaList() { return panel->GridMEDIATYPE->model(); }
    void openList()
    {
        click(panel->ComboMEDIA);
        ASSERT_TRUE(panel->mediaListOpen());
    }
    static catalogue::CatalogueRecord recordWithAuthors(const QString& type, const QStringList& last)
    {
        catalogue::CatalogueRecord r;
        r[catalogue::mediaType] = type;
        for (int k = 0; k < last.size() && k < 10; ++k) {
            r[catalogue::authorLastNameField(k)] = last[k];
            r[catalogue::authorFirstNameField(k)] = last[k].isEmpty() ? QString() : QStringLiteral("f") + last[k];
        }
        r[catalogue::mainTitle] = QStringLiteral("A title");
        return r;
    }

    FakeHost host;
    std::unique_ptr<QWidget> area;
    EntryPanel* panel = nullptr; // owned by the work area
};

// ---- layout --------------------------------------------------------------------

TEST_F(EntryPanelTest, StartUpLayoutIsBookAuthor)
{
    EXPECT_FALSE(panel->mediaListOpen()); // start-up does not toggle the list
    EXPECT_EQ(panel->LabelDETAILS->caption(), "complete the details on this book - author, then click |add|");
    EXPECT_EQ(host.addCaption, "add");
    EXPECT_EQ(host.addTooltip, "click to add the book - author to the media resource catalogue");
    EXPECT_EQ(panel->LabelSCROLL(1)->toolTipText(), "click to scroll through the authors of this book - author");
    EXPECT_EQ(panel->LabelARTICLETITLE->caption(), "title of book");
    EXPECT_TRUE(panel->TextEDITION->shown());
    EXPECT_FALSE(panel->TextJOURNALTITLE->shown());
    EXPECT_EQ(panel->LabelJOURNALTITLE->caption(), "");
    EXPECT_TRUE(panel->authorsShown());
    EXPECT_FALSE(panel->FrameEDITOR->shown());
    EXPECT_TRUE(panel->LabelSCROLL(0)->shown());
    EXPECT_TRUE(panel->ShapeSCROLLAUTH->shown());
    EXPECT_FALSE(panel->LabelSCROLL(0)->isEnabled());
    EXPECT_FALSE(panel->LabelSCROLL(1)->isEnabled());
    EXPECT_EQ(mediaList().row(), 1);
    EXPECT_EQ(mediaList().col(), 0);

    panel->setHandCursors();
    EXPECT_TRUE(panel->LabelPUBDATE->handCursor());
    EXPECT_FALSE(panel->LabelURL->handCursor());
    EXPECT_TRUE(panel->LabelSCROLL(12)->handCursor());
    EXPECT_EQ(panel->tabOrder().size(), 52);
}

TEST_F(EntryPanelTest, LayoutOfRepresentativeTypes)
{
    struct Case {
        const char* type;
        bool authors, roles;
        const char* editionCaption;
        bool secondaryShown;
        int roleRows;
    };
    const Case cases[] = {
        {"journal article - no author", false, false, "volume number", true, 3},
        {"video recording", true, true, "medium (vhs/dvd)", true, 3},
        {"audio recording", true, true, "medium (cd/cassette/record)", true, 1},
        {"computer software", true, false, "version", false, 3},
        {"monograph", true, true, "volume number", true, 1},
    };
    panel->TextJOURNALTITLE->setText(QStringLiteral("kept"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        panel->setMediaType(QString::fromLatin1(c.type));
        panel->closeMediaList();
        EXPECT_EQ(panel->authorsShown(), c.authors);
        EXPECT_EQ(panel->LabelSCROLL(1)->shown(), c.authors);
        EXPECT_EQ(panel->ShapeSCROLL(0)->shown(), c.authors);
        EXPECT_EQ(panel->ShapeSCROLLAUTH->shown(), c.authors);
        EXPECT_EQ(panel->FrameEDITOR->shown(), c.roles);
        EXPECT_EQ(panel->LabelEDITION->caption(), QString::fromLatin1(c.editionCaption));
        EXPECT_EQ(panel->TextJOURNALTITLE->shown(), c.secondaryShown);
        EXPECT_EQ(panel->LabelJOURNALTITLE->shown(), c.secondaryShown);
        EXPECT_EQ(panel->TextJOURNALTITLE->text(), "kept");
        EXPECT_EQ(panel->GridAUTHORTYPE->model().rows(), c.roleRows);
    }
}

// What each type's layout shows: the author panel, its role column, and a
// finishing time that waits for a start time with a colon.
TEST_F(EntryPanelTest, EachTypeShowsItsAuthorPanelRoleColumnAndFinishingTime)
{
    const QStringList noAuthors{"internet article - no author", "book - no author or editor",
                                "journal article - no author", "newsletter article - no author",
                                "newspaper article - no author"};
    const QStringList roles{"online journal article", "journal article - online version", "journal article - abstract",
                            "journal article - special issue", "journal article", "journal article - supplement",
                            "monograph", "video recording", "audio recording", "motion picture",
                            "television broadcast", "television series"};
    const QStringList recordings{"music recording", "audio recording", "video recording"};
    const QStringList types = MediaTypeTable::names();
    ASSERT_EQ(types.size(), MediaTypeTable::kTypeCount);
    for (const QString& t : types) {
        SCOPED_TRACE(t.toStdString());
        panel->setMediaType(t);
        panel->closeMediaList();
        EXPECT_EQ(panel->authorsShown(), !noAuthors.contains(t));
        EXPECT_EQ(panel->FrameEDITOR->shown(), roles.contains(t));
        panel->TextFIRSTPAGE->setText(QStringLiteral("105"));
        const bool withoutColon = panel->TextLASTPAGE->shown();
        panel->TextFIRSTPAGE->setText(QStringLiteral("1:05"));
        const bool withColon = panel->TextLASTPAGE->shown();
        if (recordings.contains(t)) {
            EXPECT_EQ(panel->LabelLASTPAGE->caption(), "finishing time");
            EXPECT_FALSE(withoutColon);
            EXPECT_TRUE(withColon);
        } else {
            EXPECT_EQ(withoutColon, withColon);
        }
        panel->TextFIRSTPAGE->setText(QString());
    }
}

TEST_F(EntryPanelTest, UnknownNameKeepsSlotsButRebuildsTexts)
{
    panel->setMediaType(QStringLiteral("video recording"));
    panel->closeMediaList();
    panel->setMediaType(QStringLiteral("Video Recording"));
    panel->closeMediaList();
    EXPECT_EQ(panel->LabelEDITION->caption(), "medium (vhs/dvd)"); // previous layout's slots
    EXPECT_TRUE(panel->TextJOURNALTITLE->shown());
    EXPECT_FALSE(panel->FrameEDITOR->shown()); // but no role column
    EXPECT_TRUE(panel->authorsShown());
    EXPECT_EQ(panel->LabelDETAILS->caption(), "complete the details on this Video Recording, then click |add|");
    EXPECT_EQ(panel->GridAUTHORTYPE->model().rows(), 3);
}

TEST_F(EntryPanelTest, FinishingTimeFollowsTheStartSlot)
{
    panel->setMediaType(QStringLiteral("video recording"));
    panel->closeMediaList();
    EXPECT_EQ(panel->LabelLASTPAGE->caption(), "finishing time");
    EXPECT_FALSE(panel->TextLASTPAGE->shown());
    type(panel->TextFIRSTPAGE, QStringLiteral("1:05"));
    EXPECT_TRUE(panel->TextLASTPAGE->shown());
    panel->TextFIRSTPAGE->setText(QStringLiteral("105"));
    EXPECT_FALSE(panel->LabelLASTPAGE->shown());
    panel->TextFIRSTPAGE->setText(QStringLiteral("0:30"));
    panel->setMediaType(QStringLiteral("book - author"));
    panel->closeMediaList();
    EXPECT_FALSE(panel->TextLASTPAGE->shown());
    panel->setMediaType(QStringLiteral("music recording"));
    panel->closeMediaList();
    EXPECT_TRUE(panel->TextLASTPAGE->shown()); // the direct call after the layout
}

// ---- chooser -------------------------------------------------------------------

// The list as start-up fills it, group by group: the heading in bold, each type
// indented with its description in grey italic, then a thin grey separator
// after every group but the last.
TEST_F(EntryPanelTest, ListShowsEachGroupWithItsTypesAndASeparator)
{
    const std::pair<const char*, int> groups[] = {
        {"book", 3}, {"journal", 6}, {"audio visual", 6}, {"brochure", 1}, {"dictionary", 1},
        {"electronic resource", 2}, {"encyclopaedia", 2}, {"forum", 4}, {"magazine", 1}, {"monograph", 1},
        {"newsletter", 2}, {"newspaper", 3}, {"online resource", 6}, {"report", 2},
    };
    const grid::FlexGridModel& m = mediaList();
    int row = 0;
    for (const auto& [heading, types] : groups) {
        SCOPED_TRACE(heading);
        EXPECT_EQ(m.textMatrix(row, 0), heading);
        EXPECT_EQ(m.textMatrix(row, 1), "");
        EXPECT_TRUE(m.cellFontBold(row, 0));
        EXPECT_EQ(m.rowHeight(row), 255);
        int shown = 0;
        for (++row; row < m.rows() && !m.textMatrix(row, 0).isEmpty() && !m.cellFontBold(row, 0); ++row) {
            SCOPED_TRACE(row);
            const QString cell = m.textMatrix(row, 0);
            EXPECT_TRUE(cell.startsWith(QLatin1String("    ")) && cell.at(4) != QLatin1Char(' '));
            EXPECT_EQ(m.cellForeColor(row, 0), 0x000000u);
            EXPECT_FALSE(m.textMatrix(row, 1).isEmpty());
            EXPECT_TRUE(m.cellFontItalic(row, 1));
            EXPECT_EQ(m.cellForeColor(row, 1), 0xC0C0C0u);
            EXPECT_EQ(m.rowHeight(row), 255);
            ++shown;
        }
        EXPECT_EQ(shown, types);
        if (QLatin1String(heading) == QLatin1String("report"))
            break;
        ASSERT_LT(row, m.rows());
        EXPECT_EQ(m.textMatrix(row, 0) + m.textMatrix(row, 1), "");
        EXPECT_EQ(m.rowHeight(row), 15);
        EXPECT_EQ(m.cellBackColor(row, 0), 0xE0E0E0u);
        EXPECT_EQ(m.cellBackColor(row, 1), 0xE0E0E0u);
        ++row;
    }
    EXPECT_EQ(row, m.rows());
    EXPECT_EQ(m.rows(), MediaTypeTable::kRowCount);
    EXPECT_EQ(m.textMatrix(3, 0), "    book - no author or editor");
}

TEST_F(EntryPanelTest, ClickOnADescriptionCommitsThatRowsType)
{
    openList();
    EXPECT_TRUE(panel->GridMEDIATYPE->hasFocus());
    clickCell(panel->GridMEDIATYPE, 2, 1);
    EXPECT_EQ(panel->mediaType(), "book - editor");
    EXPECT_FALSE(panel->mediaListOpen());
    EXPECT_TRUE(panel->ComboMEDIA->hasFocus());
    EXPECT_EQ(panel->LabelISSUE->caption(), "volume number");
}

TEST_F(EntryPanelTest, HeadingCommitsTheFirstTypeUnderIt)
{
    openList();
    mediaList().setCurrentCell(21, 0);
    QTest::keyClick(panel->GridMEDIATYPE, Qt::Key_Return);
    EXPECT_EQ(panel->mediaType(), "brochure");
    EXPECT_FALSE(panel->mediaListOpen());
    // Reopening lands on the row committed.
    openList();
    EXPECT_EQ(mediaList().row(), 22);
}

TEST_F(EntryPanelTest, ArrowKeysSkipSeparatorsAndStopAtTheEnds)
{
    openList();
    mediaList().setCurrentCell(3, 0);
    QTest::keyClick(panel->GridMEDIATYPE, Qt::Key_Down);
    EXPECT_EQ(mediaList().row(), 5);
    QTest::keyClick(panel->GridMEDIATYPE, Qt::Key_Up);
    EXPECT_EQ(mediaList().row(), 3);
    EXPECT_EQ(panel->mediaListTravel(), "up");

    // The Right key does not leave the type cell, so Down still skips.
    QTest::keyClick(panel->GridMEDIATYPE, Qt::Key_Right);
    EXPECT_EQ(mediaList().col(), 0);
    QTest::keyClick(panel->GridMEDIATYPE, Qt::Key_Down);
    EXPECT_EQ(mediaList().row(), 5);

    mediaList().setCurrentCell(MediaTypeTable::kRowCount - 1, 0);
    QTest::keyClick(panel->GridMEDIATYPE, Qt::Key_Down);
    EXPECT_EQ(mediaList().row(), MediaTypeTable::kRowCount - 1);
    mediaList().setCurrentCell(0, 0);
    QTest::keyClick(panel->GridMEDIATYPE, Qt::Key_Up);
    EXPECT_EQ(mediaList().row(), 0);
    QTest::keyClick(panel->GridMEDIATYPE, Qt::Key_Return);
    EXPECT_EQ(panel->mediaType(), "book - author");
}

TEST_F(EntryPanelTest, HoverSelectsTheRowUnderThePointerAndSkipsSeparators)
{
    openList();
    QWidget* vp = panel->GridMEDIATYPE->viewport();
    QTest::mouseMove(vp, panel->GridMEDIATYPE->cellRect(3, 1).center());
    EXPECT_EQ(mediaList().row(), 3);
    EXPECT_EQ(mediaList().col(), 0);
    EXPECT_EQ(mediaList().colSel(), 1);
    EXPECT_EQ(mediaList().cellBackColor(3, 0), 0xC0C0C0u);
    QTest::mouseMove(vp, panel->GridMEDIATYPE->cellRect(4, 0).center());
    EXPECT_EQ(mediaList().row(), 5); // coming down onto the separator
    EXPECT_EQ(mediaList().cellBackColor(3, 0), 0xFFFFFFu);
    EXPECT_EQ(mediaList().cellBackColor(4, 0), 0xE0E0E0u);
}

TEST_F(EntryPanelTest, FaceCannotBeTypedIntoAndDownOpensTheList)
{
    panel->ComboMEDIA->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(panel->ComboMEDIA->foreColor(), 0xFF6600u);
    QTest::keyClicks(panel->ComboMEDIA, QStringLiteral("xyz"));
    QTest::keyClick(panel->ComboMEDIA, Qt::Key_Backspace);
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClick(panel->ComboMEDIA, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(panel->mediaType(), "book - author");
    QTest::keyClick(panel->ComboMEDIA, Qt::Key_Down);
    EXPECT_TRUE(panel->mediaListOpen());
    EXPECT_TRUE(panel->GridMEDIATYPE->hasFocus());
    EXPECT_EQ(panel->ComboMEDIA->foreColor(), 0x000000u);
    // Focus to any other control closes it; the face toggles it.
    panel->TextARTICLETITLE->setFocus(Qt::OtherFocusReason);
    EXPECT_FALSE(panel->mediaListOpen());
    click(panel->LabelMEDIADOWN);
    EXPECT_TRUE(panel->mediaListOpen());
    click(panel->ComboMEDIA);
    EXPECT_FALSE(panel->mediaListOpen());
}

TEST_F(EntryPanelTest, ScrollArrowsMoveTheListByFiveKeys)
{
    openList();
    click(panel->LabelSCROLL(12));
    QApplication::processEvents();
    EXPECT_EQ(mediaList().row(), MediaTypeTable::arrowKeyMoves(1, 5));
    EXPECT_TRUE(panel->GridMEDIATYPE->hasFocus());
    EXPECT_TRUE(panel->mediaListOpen());
    click(panel->LabelSCROLL(11));
    QApplication::processEvents();
    EXPECT_EQ(mediaList().row(), MediaTypeTable::arrowKeyMoves(MediaTypeTable::arrowKeyMoves(1, 5), -5));
    EXPECT_EQ(panel->mediaType(), "book - author");

    // Far enough down the list scrolls, and the thumb follows the current row.
    for (int i = 0; i < 6; ++i)
        click(panel->LabelSCROLL(12));
    QApplication::processEvents();
    const int row = mediaList().row();
    EXPECT_GT(mediaList().topRow(), 0);
    EXPECT_EQ(panel->ShapeSCROLLBOX->top(), int(MediaTypeTable::thumbTop(row) + 0.5));
}

TEST_F(EntryPanelTest, CatalogueArrowsFocusAndMoveTheCatalogue)
{
    forms::FlexGridView cat(area.get());
    cat.model().setRows(4);
    cat.model().setCols(55);
    cat.model().setCurrentCell(1, 1);
    cat.show();
    host.grid = &cat;
    forms::Frame scroll2(area.get());
    scroll2.show();
    panel->attachCatalogueArrows(&scroll2);
    ASSERT_EQ(panel->LabelSCROLL(22)->parentWidget(), &scroll2);
    click(panel->LabelSCROLL(22));
    EXPECT_TRUE(cat.hasFocus());
    EXPECT_EQ(cat.model().colSel(), 4);
    QApplication::processEvents();
    EXPECT_EQ(cat.model().row(), 3);
    host.grid = nullptr;
    panel->FormMain_LabelSCROLL_MouseUp(21, 1, 0, 0, 0); // no list: nothing happens
}

// ---- author panel ------------------------------------------------------------------

TEST_F(EntryPanelTest, TypingALastNameRevealsTheLine)
{
    type(panel->TextLASTNAME(0), QStringLiteral("A"));
    EXPECT_TRUE(panel->TextFIRSTNAME(0)->shown());
    EXPECT_TRUE(panel->LabelOTHERNAME(0)->shown());
    EXPECT_TRUE(panel->TextLASTNAME(1)->shown());
    EXPECT_EQ(panel->LabelLASTNAME(1)->caption(), "second author's last name");
    EXPECT_FALSE(panel->TextFIRSTNAME(1)->shown());
    EXPECT_TRUE(panel->LabelSCROLL(1)->isEnabled());
    EXPECT_TRUE(panel->ShapeSCROLLAUTH->shown());

    QTest::keyClick(panel->TextLASTNAME(0), Qt::Key_Backspace);
    EXPECT_FALSE(panel->TextFIRSTNAME(0)->shown());
    EXPECT_FALSE(panel->TextLASTNAME(1)->shown());
    EXPECT_FALSE(panel->LabelSCROLL(1)->isEnabled());
    EXPECT_FALSE(panel->ShapeSCROLLAUTH->shown());
}

TEST_F(EntryPanelTest, AuthorArrowsStepToTheFirstEmptyLine)
{
    type(panel->TextLASTNAME(0), QStringLiteral("A"));
    type(panel->TextLASTNAME(1), QStringLiteral("B"));
    EXPECT_EQ(panel->currentAuthorLine(), 1);
    EXPECT_EQ(panel->FrameAUTHORS->top(), -555);
    panel->resetAuthorScroll();
    click(panel->LabelSCROLL(1));
    click(panel->LabelSCROLL(1));
    EXPECT_EQ(panel->currentAuthorLine(), 2);
    EXPECT_EQ(panel->LabelSCROLL(0)->tag(), "2");
    EXPECT_EQ(panel->ShapeSCROLLAUTH->top(), 1305);
    EXPECT_FALSE(panel->LabelSCROLL(1)->isEnabled());
    click(panel->LabelSCROLL(0));
    EXPECT_EQ(panel->currentAuthorLine(), 1);
    // An item slot taking the focus brings the panel back to line 0.
    panel->TextPUBDATE->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(panel->currentAuthorLine(), 0);
    EXPECT_EQ(panel->FrameAUTHORS->top(), 0);
}

TEST_F(EntryPanelTest, LoadedAuthorLinesAreAllJudged)
{
    QStringList ten;
    for (int k = 0; k < 10; ++k)
        ten << QStringLiteral("N%1").arg(k);
    panel->TextPUBPLACE->setFocus(Qt::OtherFocusReason);
    panel->loadRecord(recordWithAuthors(QStringLiteral("book - editor"), ten));
    EXPECT_FALSE(panel->mediaListOpen());
    EXPECT_TRUE(panel->TextPUBPLACE->hasFocus());
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(panel->TextLASTNAME(k)->shown());
        EXPECT_TRUE(panel->TextFIRSTNAME(k)->shown());
        EXPECT_TRUE(panel->TextOTHERNAME(k)->shown());
    }

    // A gap: the filled line after it stays open, the rest close.
    panel->loadRecord(recordWithAuthors(QStringLiteral("book - author"), {"N0", "", "N2"}));
    EXPECT_TRUE(panel->TextFIRSTNAME(0)->shown());
    EXPECT_TRUE(panel->TextLASTNAME(1)->shown());
    EXPECT_FALSE(panel->TextFIRSTNAME(1)->shown());
    EXPECT_TRUE(panel->TextLASTNAME(2)->shown());
    EXPECT_TRUE(panel->TextFIRSTNAME(2)->shown());
    EXPECT_TRUE(panel->TextLASTNAME(3)->shown());
    EXPECT_FALSE(panel->TextLASTNAME(4)->shown());
    const catalogue::CatalogueRecord r = panel->buildRecord();
    EXPECT_EQ(r.authorLastName(2), "N2");
    EXPECT_EQ(r.authorFirstName(2), "fN2");

    panel->clearForNewItem();
    EXPECT_TRUE(panel->TextLASTNAME(0)->shown());
    EXPECT_FALSE(panel->TextFIRSTNAME(0)->shown());
    EXPECT_FALSE(panel->TextLASTNAME(1)->shown());
    EXPECT_FALSE(panel->TextLASTNAME(2)->shown());
    EXPECT_TRUE(panel->TextLASTNAME(0)->hasFocus());
    EXPECT_EQ(panel->TextARTICLETITLE->text(), "");

    // Names stored with a type that has no authors leave no marker beside
    // the hidden panel.
    panel->loadRecord(recordWithAuthors(QStringLiteral("book - no author or editor"), {"N0"}));
    EXPECT_FALSE(panel->authorsShown());
    EXPECT_FALSE(panel->ShapeSCROLLAUTH->shown());
    panel->clearForNewItem();
    EXPECT_TRUE(panel->TextARTICLETITLE->hasFocus());
}

TEST_F(EntryPanelTest, LoadWritesTypeFirstAndRolesLast)
{
    catalogue::CatalogueRecord r = recordWithAuthors(QStringLiteral("video recording"), {"A", "B"});
    r[catalogue::authorRoleField(0)] = QStringLiteral("Director");
    r[catalogue::authorRoleField(1)] = QStringLiteral("Writer");
    r[catalogue::editionOrVolume] = QStringLiteral("VHS");
    r[catalogue::startLocator] = QStringLiteral("0:10");
    panel->loadRecord(r);
    EXPECT_EQ(panel->LabelEDITORCHECK(0)->text(), "Director");
    EXPECT_EQ(panel->LabelEDITORCHECK(1)->text(), "Writer");
    EXPECT_EQ(panel->TextEDITION->text(), "VHS");
    EXPECT_TRUE(panel->TextLASTPAGE->shown());
    EXPECT_TRUE(panel->FrameEDITOR->shown());
}

// ---- role chooser ----------------------------------------------------------------------

TEST_F(EntryPanelTest, RoleChooserTicksAndCommits)
{
    panel->setMediaType(QStringLiteral("video recording"));
    panel->closeMediaList();
    EXPECT_EQ(panel->GridAUTHORTYPE->height(), forms::twipsToPx(765));
    type(panel->TextLASTNAME(0), QStringLiteral("A"));
    panel->LabelEDITORCHECK(0)->setText(QStringLiteral("writer and producers"));

    click(panel->LabelAUTHORDOWN(0));
    ASSERT_TRUE(panel->roleListOpen());
    auto& g = panel->GridAUTHORTYPE->model();
    EXPECT_EQ(g.textMatrix(0, 0), "a");
    EXPECT_EQ(g.textMatrix(1, 0), "");
    EXPECT_EQ(g.textMatrix(2, 0), "a");
    EXPECT_EQ(panel->FrameEDITOR->left(), 4860);
    EXPECT_EQ(panel->LabelEDITORCHECK(0)->widthTw(), 2145);
    QTest::keyClick(panel->GridAUTHORTYPE, Qt::Key_Down);
    QTest::keyClick(panel->GridAUTHORTYPE, Qt::Key_Space);
    QTest::keyClick(panel->GridAUTHORTYPE, Qt::Key_Return);
    EXPECT_EQ(panel->LabelEDITORCHECK(0)->text(), "Writer/Director/Producer");
    EXPECT_EQ(panel->LabelEDITORCHECK(0)->selStart(), 24);
    EXPECT_FALSE(panel->roleListOpen());
    EXPECT_TRUE(panel->LabelEDITORCHECK(0)->hasFocus());
    EXPECT_EQ(panel->LabelEDITORCHECK(0)->foreColor(), 0xFF6600u);
    EXPECT_EQ(panel->FrameEDITOR->left(), 6675);
    EXPECT_EQ(panel->LabelEDITORCHECK(0)->widthTw(), 315);

    // One click toggles one word and closes the list.
    click(panel->LabelEDITORCHECK(0));
    ASSERT_TRUE(panel->roleListOpen());
    clickCell(panel->GridAUTHORTYPE, 0, 1);
    EXPECT_EQ(panel->LabelEDITORCHECK(0)->text(), "Director/Producer");
    EXPECT_FALSE(panel->roleListOpen());

    // A click on the role box closes an open list without writing.
    click(panel->LabelAUTHORDOWN(0));
    ASSERT_TRUE(panel->roleListOpen());
    click(panel->LabelEDITORCHECK(0));
    EXPECT_FALSE(panel->roleListOpen());
    EXPECT_TRUE(panel->LabelEDITORCHECK(0)->hasFocus());
    EXPECT_EQ(panel->LabelEDITORCHECK(0)->text(), "Director/Producer");

    // Leaving for another field closes without writing.
    click(panel->LabelAUTHORDOWN(0));
    ASSERT_TRUE(panel->roleListOpen());
    panel->TextARTICLETITLE->setFocus(Qt::OtherFocusReason);
    EXPECT_FALSE(panel->roleListOpen());
    EXPECT_EQ(panel->LabelEDITORCHECK(0)->text(), "Director/Producer");
}

// The list's columns are a little wider than the list; a click on a word makes
// that column current, which must not scroll the tick column out of view.
TEST_F(EntryPanelTest, TheTickColumnStaysInViewAfterAMouseChoice)
{
    panel->setMediaType(QStringLiteral("video recording"));
    panel->closeMediaList();
    type(panel->TextLASTNAME(0), QStringLiteral("A"));
    forms::FlexGridView* list = panel->GridAUTHORTYPE;
    click(panel->LabelAUTHORDOWN(0));
    ASSERT_TRUE(panel->roleListOpen());
    clickCell(list, 1, 1);
    ASSERT_EQ(panel->LabelEDITORCHECK(0)->text(), "Director");

    click(panel->LabelAUTHORDOWN(0));
    ASSERT_TRUE(panel->roleListOpen());
    EXPECT_EQ(list->model().leftCol(), 0);
    const QRect tick = list->cellRect(1, 0).translated(-list->viewport()->pos());
    EXPECT_TRUE(list->viewport()->rect().contains(tick)) << "the tick of Director is out of view";
    EXPECT_EQ(list->model().textMatrix(1, 0), "a");
}

TEST_F(EntryPanelTest, AuthorArrowClosesTheRoleChooser)
{
    panel->setMediaType(QStringLiteral("motion picture"));
    panel->closeMediaList();
    type(panel->TextLASTNAME(0), QStringLiteral("A"));
    panel->LabelEDITORCHECK(1)->setText(QStringLiteral("Producer"));
    panel->resetAuthorScroll();
    click(panel->LabelAUTHORDOWN(0));
    ASSERT_TRUE(panel->roleListOpen());
    ASSERT_TRUE(panel->LabelSCROLL(1)->isEnabled());
    click(panel->LabelSCROLL(1));
    EXPECT_FALSE(panel->roleListOpen());
    EXPECT_EQ(panel->currentAuthorLine(), 1);
    EXPECT_EQ(panel->LabelEDITORCHECK(0)->left(), 15);
    EXPECT_EQ(panel->LabelAUTHORDOWN(0)->left(), 345);
    EXPECT_EQ(panel->FrameEDITOR->widthTw(), 585);

    // A change of type empties the shown line's role only.
    panel->LabelEDITORCHECK(0)->setText(QStringLiteral("Writer"));
    panel->setMediaType(QStringLiteral("television series"));
    panel->closeMediaList();
    EXPECT_EQ(panel->LabelEDITORCHECK(0)->text(), "");
    EXPECT_EQ(panel->LabelEDITORCHECK(1)->text(), "Producer");
}

// ---- field rules ---------------------------------------------------------------------------

TEST_F(EntryPanelTest, ShorthandsExpandAsTyped)
{
    panel->setMediaType(QStringLiteral("audio recording"));
    panel->closeMediaList();
    type(panel->TextEDITION, QStringLiteral("Score"));
    EXPECT_EQ(panel->TextEDITION->text(), "ScoRecord");
    EXPECT_EQ(panel->TextEDITION->selStart(), 9);

    panel->TextEDITION->setText(QString());
    type(panel->TextEDITION, QStringLiteral("2 ca"));
    EXPECT_EQ(panel->TextEDITION->text(), "2 Cassette");
    QTest::keyClick(panel->TextEDITION, Qt::Key_Backspace);
    QTest::keyClick(panel->TextEDITION, Qt::Key_Backspace);
    EXPECT_EQ(panel->TextEDITION->text(), "2 ");
    EXPECT_EQ(panel->TextEDITION->selStart(), 2);

    panel->setMediaType(QStringLiteral("monograph"));
    panel->closeMediaList();
    type(panel->TextISSUE, QStringLiteral("se"));
    EXPECT_EQ(panel->TextISSUE->text(), "Serial No. ");
}

TEST_F(EntryPanelTest, LeavingABoxRewritesEditionAndDates)
{
    type(panel->TextEDITION, QStringLiteral("3rd"));
    type(panel->TextPUBDATE, QStringLiteral("2004 03 15"));
    EXPECT_EQ(panel->TextEDITION->text(), "3");
    EXPECT_EQ(panel->TextPUBDATE->text(), "2004 03 15"); // still focused: as typed
    panel->TextPUBPLACE->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(panel->TextPUBDATE->text(), "2004, March 15");
    EXPECT_TRUE(panel->TextPUBPLACE->hasFocus());

    panel->TextEDITION->setText(QStringLiteral("re"));
    EXPECT_EQ(panel->TextEDITION->text(), "Rev."); // book shorthand

    panel->setMediaType(QStringLiteral("computer software"));
    panel->closeMediaList();
    panel->TextEDITION->setText(QString());
    type(panel->TextEDITION, QStringLiteral("2nd"));
    type(panel->TextFIRSTPAGE, QStringLiteral("2005/6/7"));
    panel->TextURL->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(panel->TextEDITION->text(), "2nd");
    EXPECT_EQ(panel->TextFIRSTPAGE->text(), "June 7, 2005");
}

// ---- focus and captions -----------------------------------------------------------------------

TEST_F(EntryPanelTest, FocusColoursAndCaptionClicks)
{
    type(panel->TextLASTNAME(0), QStringLiteral("A"));
    EXPECT_EQ(panel->TextLASTNAME(0)->foreColor(), 0xFF6600u);
    panel->TextFIRSTNAME(0)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(panel->TextLASTNAME(0)->foreColor(), 0x000000u);
    EXPECT_EQ(panel->TextFIRSTNAME(0)->foreColor(), 0xFF6600u);

    click(panel->LabelPUBDATE);
    EXPECT_TRUE(panel->TextPUBDATE->hasFocus());
    EXPECT_EQ(panel->TextPUBDATE->foreColor(), 0xFF6600u);
    EXPECT_EQ(panel->TextFIRSTNAME(0)->foreColor(), 0x000000u);

    click(panel->LabelOTHERNAME(0));
    EXPECT_TRUE(panel->TextOTHERNAME(0)->hasFocus());
    EXPECT_EQ(panel->TextPUBDATE->foreColor(), 0x000000u);

    // The caption of a hidden slot focuses nothing.
    panel->FormMain_SlotCaption_Click(Slot::secondaryTitle);
    EXPECT_TRUE(panel->TextOTHERNAME(0)->hasFocus());
}

// ---- "add" -----------------------------------------------------------------------------------

TEST_F(EntryPanelTest, RecordTakesShownBoxesAndAlwaysTheRoles)
{
    panel->setMediaType(QStringLiteral("encyclopaedia article"));
    panel->closeMediaList();
    panel->TextJOURNALTITLE->setText(QStringLiteral("section"));
    panel->setMediaType(QStringLiteral("book - author"));
    panel->closeMediaList();
    panel->TextLASTNAME(0)->setText(QStringLiteral("Smith"));
    panel->TextFIRSTNAME(0)->setText(QStringLiteral("John"));
    panel->LabelEDITORCHECK(3)->setText(QStringLiteral("Editor"));
    panel->TextARTICLETITLE->setText(QStringLiteral("A title"));
    panel->TextPUBDATE->setText(QStringLiteral("2001"));
    EXPECT_EQ(panel->missingRequiredCount(), 3); // edition, publisher, place

    const catalogue::CatalogueRecord r = panel->buildRecord();
    EXPECT_EQ(r[catalogue::checkMark], "a");
    EXPECT_EQ(r[catalogue::mediaType], "book - author");
    EXPECT_EQ(r[catalogue::shortTitle], "A title ...");
    EXPECT_EQ(r[catalogue::sortKey], "Smith, J. ...");
    EXPECT_EQ(r[catalogue::listDate], "2001");
    EXPECT_EQ(r[catalogue::secondaryTitle], ""); // hidden box
    EXPECT_EQ(r.authorRole(3), "Editor");

    // Without an author panel the names stay out and the title sorts.
    panel->setMediaType(QStringLiteral("book - no author or editor"));
    panel->closeMediaList();
    const catalogue::CatalogueRecord n = panel->buildRecord();
    EXPECT_EQ(n.authorLastName(0), "");
    EXPECT_EQ(n[catalogue::sortKey], "A title");
    EXPECT_EQ(panel->missingRequiredCount(), 3);
}

} // namespace

namespace {

// The first last name counts only while the author panel shows: its own box keeps
// its flag behind a hidden panel.
TEST_F(EntryPanelTest, AnEmptyLastNameBehindTheHiddenAuthorPanelIsNotMissing)
{
    panel->setMediaType(QStringLiteral("book - no author or editor"));
    panel->closeMediaList();
    ASSERT_FALSE(panel->authorsShown());
    panel->TextARTICLETITLE->setText(QStringLiteral("A title"));
    panel->TextPUBDATE->setText(QStringLiteral("2001"));
    panel->TextLASTNAME(0)->setText(QStringLiteral("Smith"));
    const int withName = panel->missingRequiredCount();
    panel->TextLASTNAME(0)->setText(QString());
    EXPECT_EQ(panel->missingRequiredCount(), withName);
}

} // namespace
