#include "harness.h"

#include <QImage>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace testing_catalogue;

namespace {

class CatalogueListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        w.list->loadCatalogue({
            makeRecord("book - author", "Zeta", "Bloggs, J. ...", "2001", true),
            makeRecord("journal article", "alpha", "Adams, D. ...", "1999", false),
            makeRecord("monograph", "Beta", "carter, A. ...", "2010", true),
        });
        w.grid->show();
        QApplication::processEvents();
    }

    grid::FlexGridModel& m() { return w.list->model(); }
    QStringList column(int c)
    {
        QStringList out;
        for (int r = 1; r < m().rows(); ++r)
            out << m().textMatrix(r, c);
        return out;
    }
    void key(int qtKey)
    {
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, qtKey == Qt::Key_Space ? QStringLiteral(" ") : QString());
        QApplication::sendEvent(w.grid, &press);
    }

    FakeWindow w;
};

TEST(CatalogueListStart, AFreshListHoldsOnlyItsHeader)
{
    forms::FlexGridView grid; // a model starts with a row beyond its header
    FakeWindow w;
    CatalogueList list(grid, w);
    EXPECT_EQ(list.itemCount(), 0);
    EXPECT_EQ(list.model().cols(), kFieldCount);
    EXPECT_EQ(list.model().textMatrix(0, 1), "media");
    EXPECT_EQ(list.model().tag(), "0");
}

TEST_F(CatalogueListTest, LoadedCatalogueFillsTheGridWithTickCellsAndComesBackWhole)
{
    EXPECT_EQ(m().rows(), 4);
    EXPECT_EQ(m().cols(), kFieldCount);
    EXPECT_EQ(m().textMatrix(0, 2), "title");
    EXPECT_EQ(m().textMatrix(0, 4), "year");
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(m().cellFontName(r, 0), "marlett");
        EXPECT_EQ(m().cellFontSize(r, 0), 12);
        EXPECT_EQ(m().cellForeColor(r, 0), 0x404040u);
    }
    const int widths[] = {600, 1500, 3200, 1500, 480};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(m().colWidth(c), widths[c]);
    // The last record's last field is the current cell, as after a cell-by-cell read.
    EXPECT_EQ(m().row(), 3);
    EXPECT_EQ(m().col(), 54);

    const Catalogue back = w.list->takeCatalogue();
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[2], makeRecord("monograph", "Beta", "carter, A. ...", "2010", true));
}

TEST_F(CatalogueListTest, TheLimitIsNineThousandNineHundredNinetyNineItems)
{
    Catalogue many(kMaxRecords + 5, makeRecord("book - author", "t", "a", "y"));
    w.list->loadCatalogue(many);
    EXPECT_EQ(w.list->itemCount(), kMaxRecords);
    EXPECT_FALSE(w.list->appendRecord(makeRecord("book - author", "one more", "a", "y")));
    m().removeRow(m().rows() - 1);
    EXPECT_TRUE(w.list->appendRecord(makeRecord("book - author", "one more", "a", "y")));
    EXPECT_EQ(m().textMatrix(kMaxRecords, mainTitle), "one more");
    EXPECT_EQ(m().cellFontName(kMaxRecords, 0), "marlett");
}

TEST_F(CatalogueListTest, ReleasingOverTheTickCellTogglesItAndSelectsTheRow)
{
    click(*w.grid, 2, 0);
    EXPECT_EQ(column(0), (QStringList{"a", "a", "a"}));
    EXPECT_EQ(m().row(), 2);
    EXPECT_EQ(m().col(), 1);
    EXPECT_EQ(m().colSel(), 4);
    click(*w.grid, 1, 0, Qt::RightButton); // any button
    EXPECT_EQ(column(0), (QStringList{"", "a", "a"}));
    // A double click on the tick is two releases: the tick ends as it was.
    doubleClick(*w.grid, 3, 0);
    EXPECT_EQ(column(0), (QStringList{"", "a", "a"}));
    EXPECT_TRUE(w.loaded.empty());
    EXPECT_FALSE(w.commands->catalogueChanged());
}

TEST_F(CatalogueListTest, SpaceTicksTheCurrentItemButNeverTheHeader)
{
    click(*w.grid, 2, 3);
    key(Qt::Key_Space);
    EXPECT_EQ(column(0), (QStringList{"a", "a", "a"}));
    EXPECT_EQ(m().col(), 1);
    EXPECT_EQ(m().colSel(), 4);
    key(Qt::Key_Space);
    EXPECT_EQ(column(0), (QStringList{"a", "", "a"}));

    w.list->clear();
    key(Qt::Key_Space);
    EXPECT_EQ(m().rows(), 1);
    EXPECT_EQ(m().textMatrix(0, 0), "");
}

TEST_F(CatalogueListTest, HeaderClicksSortAscendingThenDescendingWithTheMarker)
{
    click(*w.grid, 0, 2);
    EXPECT_EQ(column(2), (QStringList{"Beta ...", "Zeta ...", "alpha ..."})); // case-sensitive order
    EXPECT_EQ(m().tag(), "1");
    EXPECT_EQ(m().row(), 1);
    EXPECT_EQ(m().rowSel(), 3);
    ASSERT_NE(w.list->frameSort(), nullptr);
    EXPECT_TRUE(w.list->frameSort()->shown());
    EXPECT_EQ(w.list->labelSort()->caption(), "5");
    // At the right end of the header cell, 30 twips in.
    EXPECT_EQ(w.list->frameSort()->left(), 1065 + m().colPos(2) + 3200 - 240 - 30);
    // Whole rows travel.
    EXPECT_EQ(m().textMatrix(1, mediaType), "monograph");
    EXPECT_EQ(m().textMatrix(1, authorRoleField(0)), "Editor");
    EXPECT_EQ(m().textMatrix(0, 2), "title");

    click(*w.grid, 0, 4);
    EXPECT_EQ(column(4), (QStringList{"2010", "2001", "1999"}));
    EXPECT_EQ(m().tag(), "0");
    EXPECT_EQ(w.list->labelSort()->caption(), "6");

    // Moving away from an item row takes the marker down.
    click(*w.grid, 2, 2);
    EXPECT_FALSE(w.list->frameSort()->shown());
}

TEST_F(CatalogueListTest, DoubleClickOnAHeaderSortsTwiceAndOpensNothing)
{
    doubleClick(*w.grid, 0, 3);
    EXPECT_EQ(column(3), (QStringList{"carter, A. ...", "Bloggs, J. ...", "Adams, D. ..."}));
    EXPECT_EQ(m().tag(), "0");
    EXPECT_EQ(w.list->labelSort()->caption(), "6");
    EXPECT_TRUE(w.loaded.empty());
}

TEST_F(CatalogueListTest, TheHeaderTickCellSortsByTickWithoutGainingATick)
{
    click(*w.grid, 0, 0);
    EXPECT_EQ(m().textMatrix(0, 0), "");
    EXPECT_EQ(column(0), (QStringList{"", "a", "a"}));
    EXPECT_EQ(column(2), (QStringList{"alpha ...", "Zeta ...", "Beta ..."})); // stable
}

TEST_F(CatalogueListTest, AnEmptyCatalogueIgnoresReleases)
{
    w.list->clear();
    click(*w.grid, 0, 2);
    click(*w.grid, 0, 0);
    EXPECT_EQ(m().tag(), "0");
    EXPECT_EQ(m().textMatrix(0, 0), "");
    EXPECT_FALSE(w.list->frameSort()->shown());
}

TEST_F(CatalogueListTest, DoubleClickOpensTheItemThroughTheHost)
{
    doubleClick(*w.grid, 2, 2);
    ASSERT_EQ(w.loaded.size(), 1u);
    EXPECT_EQ(w.loaded[0], makeRecord("journal article", "alpha", "Adams, D. ...", "1999", false));
    EXPECT_EQ(m().row(), 2);
    EXPECT_FALSE(w.commands->catalogueChanged());
    EXPECT_EQ(w.list->itemCount(), 3);
}

TEST_F(CatalogueListTest, DoubleClickStepsTheColumnsAndEndsOnTheLastField)
{
    std::vector<int> entered;
    QObject::connect(w.grid, &forms::FlexGridView::enterCell, [&] { entered.push_back(m().col()); });
    w.list->model().setMouseCell(3, 1);
    w.list->Grid_DblClick();
    ASSERT_EQ(w.loaded.size(), 1u);
    EXPECT_EQ(m().row(), 3);
    EXPECT_EQ(m().col(), 54);
    ASSERT_GE(entered.size(), 51u);
    EXPECT_EQ(entered.back(), 54);
}

TEST_F(CatalogueListTest, DraggingWithTheLeftButtonMovesTheCurrentRowOverItemsOnly)
{
    click(*w.grid, 1, 2);
    sendMouse(*w.grid, QEvent::MouseMove, Qt::NoButton, cellCentre(*w.grid, 3, 2), Qt::LeftButton);
    EXPECT_EQ(m().row(), 3);
    sendMouse(*w.grid, QEvent::MouseMove, Qt::NoButton, cellCentre(*w.grid, 0, 2), Qt::LeftButton);
    EXPECT_EQ(m().row(), 3);
    sendMouse(*w.grid, QEvent::MouseMove, Qt::NoButton, cellCentre(*w.grid, 2, 2), Qt::RightButton);
    EXPECT_EQ(m().row(), 3);
    sendMouse(*w.grid, QEvent::MouseMove, Qt::NoButton, cellCentre(*w.grid, 2, 2), Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(m().row(), 3);
}

TEST(CatalogueTooltip, TextsByCell)
{
    EXPECT_EQ(catalogueTooltip(0, 0), "click to sort all media resources by ");
    EXPECT_EQ(catalogueTooltip(0, 1), "click to sort all media resources by media type");
    EXPECT_EQ(catalogueTooltip(0, 3), "click to sort all media resources by author");
    EXPECT_EQ(catalogueTooltip(0, 4), "click to sort all media resources by year");
    EXPECT_EQ(catalogueTooltip(2, 0),
              "check media resource items to include or remove them from your reference list");
    EXPECT_EQ(catalogueTooltip(2, 3), "double click a media resource item to view all its details above");
}

TEST_F(CatalogueListTest, FocusResetsTheAuthorsAndSwitchesCopyAndPaste)
{
    w.list->Grid_GotFocus();
    EXPECT_EQ(w.authorResets, 1);
    EXPECT_FALSE(w.copyPasteEnabled);
    EXPECT_EQ(m().col(), 1);
    EXPECT_EQ(m().colSel(), 4);
    click(*w.grid, 0, 1);
    ASSERT_TRUE(w.list->frameSort()->shown());
    w.list->Grid_LostFocus();
    EXPECT_TRUE(w.copyPasteEnabled);
    EXPECT_FALSE(w.list->frameSort()->shown());
}

long peakMemoryKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// One huge value opens; drawing it lays out only what fits in its cell, so
// memory stays near the size of the data.
TEST(CatalogueListDrawing, AHugeCellDrawsOnlyWhatFitsEndingInAnEllipsis)
{
    FakeWindow w;
    QString huge(50 * 1024 * 1024, QLatin1Char('w'));
    w.list->loadCatalogue({makeRecord("book - author", "t", "Huge, H. ...", "2001")});
    w.list->model().setTextMatrix(1, shortTitle, huge);
    w.grid->show();
    const long before = peakMemoryKb();
    const QImage drawn = w.grid->grab().toImage();
    EXPECT_LT(peakMemoryKb() - before, 100 * 1024) << "kb more at the peak";

    // The same as a value just longer than the cell, cut with "...".
    w.list->model().setTextMatrix(1, shortTitle, huge.left(2000));
    EXPECT_EQ(w.grid->grab().toImage(), drawn);
    w.grid->setElideText(false);
    EXPECT_NE(w.grid->grab().toImage(), drawn);
}

} // namespace
