// The toolbar commands' work on the catalogue grid and their notices.

#include "main/toolbar_commands.h"

#include <gtest/gtest.h>

namespace c = catalogue;
using namespace mainwin;

namespace {

grid::FlexGridModel& withItems(grid::FlexGridModel& g, int n)
{
    std::vector<std::vector<QString>> rows;
    for (int i = 1; i <= n; ++i)
        rows.push_back({c::kTick, "book - author", QStringLiteral("t%1").arg(i)});
    g.appendRows(std::move(rows));
    return g;
}

TEST(AddNotice, InformationWhenCompleteElseAttentionWithABeep)
{
    const CommandNotice ok = addNotice(0, "Guide", "book - author");
    EXPECT_EQ(ok.icon, "INFO");
    EXPECT_EQ(ok.title, "information");
    EXPECT_EQ(ok.text, "'Guide', book - author added to resource catalogue.");
    EXPECT_FALSE(ok.beep);
    for (int missing : {1, 3}) {
        const CommandNotice bad = addNotice(missing, "Guide", "book - author");
        EXPECT_EQ(bad.icon, "ATTE");
        EXPECT_EQ(bad.title, "attention");
        EXPECT_EQ(bad.text, "media details added were incomplete, references may not be shown correctly.");
        EXPECT_TRUE(bad.beep);
    }
}

TEST(NewNotice, OnlyTheNewCatalogueTitleIsKept)
{
    EXPECT_TRUE(newKeepsNotice("information "));
    EXPECT_FALSE(newKeepsNotice("information"));
    EXPECT_FALSE(newKeepsNotice("information  "));
    EXPECT_EQ(newItemNotice().title, "information  ");
}

TEST(PrintNotice, FailureSaysSoWithItsReason)
{
    const CommandNotice n = printFailedNotice("no printer is installed");
    EXPECT_EQ(n.icon, "STOP");
    EXPECT_EQ(n.text, "the selected reference list could not be printed: no printer is installed.");
    EXPECT_EQ(printingNotice().text, "the selected reference list has been sent to the printer.");
}

TEST(AppendItem, NewRowCurrentSelectedAndOnTopUntilTheLimit)
{
    grid::FlexGridModel g(1, c::kFieldCount, 1, 0);
    withItems(g, 3);
    c::CatalogueRecord r;
    r[c::mainTitle] = "new";
    ASSERT_TRUE(appendItem(g, r));
    EXPECT_EQ(g.rows(), 5);
    EXPECT_EQ(g.textMatrix(4, c::mainTitle), "new");
    EXPECT_EQ(g.row(), 4);
    EXPECT_EQ(g.col(), 1);
    EXPECT_EQ(g.colSel(), 4);
    EXPECT_EQ(g.topRow(), 4);

    grid::FlexGridModel full(1, c::kFieldCount, 1, 0);
    withItems(full, c::kMaxRecords);
    EXPECT_FALSE(appendItem(full, r));
    EXPECT_EQ(itemCountOf(full), c::kMaxRecords);
}

TEST(DeleteItem, RemovesTheSelectionEndOrEmptiesTheLastItem)
{
    grid::FlexGridModel g(1, c::kFieldCount, 1, 0);
    withItems(g, 3);
    g.setCurrentCell(1, 1);
    g.setRowSel(2);
    EXPECT_EQ(deleteSelectedItem(g), 2);
    EXPECT_EQ(g.textMatrix(1, 2), "t1");
    EXPECT_EQ(g.textMatrix(2, 2), "t3");

    g.setCurrentCell(2, 1);
    EXPECT_EQ(deleteSelectedItem(g), 1);
    EXPECT_EQ(g.textMatrix(1, 2), "t1");
    EXPECT_EQ(deleteSelectedItem(g), 0);
    EXPECT_EQ(g.rows(), 1);
    EXPECT_EQ(deleteSelectedItem(g), 0); // the header stays
    EXPECT_EQ(g.rows(), 1);
}

} // namespace
