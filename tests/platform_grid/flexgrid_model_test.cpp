#include "platform/grid/flexgrid_model.h"
#include "tests/support/qt_printers.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using grid::Alignment;
using grid::FlexGridModel;
using grid::SortOrder;

namespace {

// Records the cell events of a model as "L1,2" / "E3,2" with the current cell
// at the time of the event.
struct EventLog {
    explicit EventLog(FlexGridModel& m) : m(m)
    {
        m.leaveCell.connect([this] { add("L"); });
        m.enterCell.connect([this] { add("E"); });
    }
    void add(const char* what)
    {
        events.push_back(std::string(what) + std::to_string(m.row()) + "," + std::to_string(m.col()));
    }
    FlexGridModel& m;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

std::vector<QString> column(const FlexGridModel& m, int col)
{
    std::vector<QString> out;
    for (int r = 0; r < m.rows(); ++r)
        out.push_back(m.textMatrix(r, col));
    return out;
}

} // namespace

TEST(FlexGridModelMoves, LeaveThenEnterAroundEveryMoveByCode)
{
    FlexGridModel m(5, 3, 1, 1);
    EventLog log(m);
    ASSERT_EQ(m.row(), 1);
    ASSERT_EQ(m.col(), 1);

    EXPECT_TRUE(m.setRow(3));
    EXPECT_TRUE(m.setCol(2));
    EXPECT_TRUE(m.setCurrentCell(0, 0)); // fixed cells can be made current by code
    EXPECT_EQ(log.events, (Events{"L1,1", "E3,1", "L3,1", "E3,2", "L3,2", "E0,0"}));
}

TEST(FlexGridModelMoves, MoveInsideLeaveHandlerNestsAndOuterMoveStillLands)
{
    FlexGridModel m(6, 2, 1, 0);
    EventLog log(m);
    bool once = false;
    m.leaveCell.connect([&] {
        if (!once) {
            once = true;
            m.setRow(2); // runs its own leave and enter before returning
        }
    });
    EXPECT_TRUE(m.setRow(4));
    EXPECT_EQ(log.events, (Events{"L1,0", "L1,0", "E2,0", "E4,0"}));
    EXPECT_EQ(m.row(), 4);
}

TEST(FlexGridModelMoves, LeaveHandlerThatMovesToTheTargetEndsTheOuterMove)
{
    FlexGridModel m(6, 2, 1, 0);
    EventLog log(m);
    bool once = false;
    m.leaveCell.connect([&] {
        if (!once) {
            once = true;
            m.setRow(4);
        }
    });
    EXPECT_TRUE(m.setRow(4));
    EXPECT_EQ(log.events, (Events{"L1,0", "L1,0", "E4,0"})); // no second enter for a move that did not happen
}

TEST(FlexGridModelMoves, EnterHandlerSkippingEmptyRowsSeesTheNestedLeave)
{
    // A list whose empty rows can never be current: entering one moves on in
    // the direction of travel, which the leave handler records.
    FlexGridModel m(6, 1, 0, 0);
    for (int r = 0; r < 6; ++r)
        m.setTextMatrix(r, 0, r == 3 ? QString() : QStringLiteral("item %1").arg(r));
    int lastLeft = -1;
    std::vector<int> entered;
    m.leaveCell.connect([&] { lastLeft = m.row(); });
    m.enterCell.connect([&] {
        entered.push_back(m.row());
        const bool down = lastLeft < m.row();
        while (m.text().isEmpty())
            if (!m.setRow(m.row() + (down ? 1 : -1)))
                break;
    });
    m.setRow(2);
    m.setRow(3);
    EXPECT_EQ(m.row(), 4);
    m.setRow(3);
    EXPECT_EQ(m.row(), 2);
    EXPECT_EQ(entered, (std::vector<int>{2, 3, 4, 3, 2}));
}

TEST(FlexGridModelMoves, OutOfRangeMovesAreIgnored)
{
    FlexGridModel m(4, 3, 1, 1);
    m.setCurrentCell(2, 2);
    EventLog log(m);
    int sel = 0;
    m.selChange.connect([&] { ++sel; });

    EXPECT_FALSE(m.setRow(4));
    EXPECT_FALSE(m.setRow(-1));
    EXPECT_FALSE(m.setCol(3));
    EXPECT_FALSE(m.setCurrentCell(-1, 0));
    EXPECT_FALSE(m.setRowSel(9));
    EXPECT_FALSE(m.setColSel(-2));
    EXPECT_FALSE(m.setTextMatrix(7, 0, "x"));
    EXPECT_EQ(m.textMatrix(7, 0), QString());
    EXPECT_FALSE(m.setCellBackColor(0, 9, 0x123456));
    EXPECT_EQ(m.row(), 2);
    EXPECT_EQ(m.col(), 2);
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(sel, 0);
}

TEST(FlexGridModelMoves, MovingCollapsesTheSelectionAndSameCellRaisesNoCellEvents)
{
    FlexGridModel m(5, 5, 1, 1);
    EventLog log(m);
    m.setCurrentCell(2, 1);
    m.setColSel(4);
    EXPECT_TRUE(m.isSelected(2, 3));
    EXPECT_FALSE(m.isSelected(3, 3));
    log.events.clear();

    EXPECT_TRUE(m.setCol(1)); // already current
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(m.colSel(), 1);

    m.setRowSel(4);
    m.setColSel(3);
    EXPECT_TRUE(m.isSelected(4, 3));
    m.setRow(3);
    EXPECT_EQ(m.rowSel(), 3);
    EXPECT_EQ(m.colSel(), 1);
}

TEST(FlexGridModelMoves, SelChangeIsNotRaisedFromInsideItsOwnHandler)
{
    // A handler that reads another column and moves back would otherwise
    // call itself without end.
    FlexGridModel m(5, 3, 0, 0);
    int runs = 0;
    m.selChange.connect([&] {
        ++runs;
        m.setCol(1);
        m.setCol(0);
        m.setColSel(2);
    });
    m.setRow(2);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(m.row(), 2);
    EXPECT_EQ(m.col(), 0);
    EXPECT_EQ(m.colSel(), 2);
}

TEST(FlexGridModelShape, RemovingTheCurrentRowLeavesItFirstThenEntersTheNewLastRow)
{
    FlexGridModel m(5, 2, 1, 0);
    for (int r = 0; r < 5; ++r)
        m.setTextMatrix(r, 0, QString::number(r));
    m.setRow(4);
    QStringList seen;
    m.leaveCell.connect([&] { seen << "L" + m.text(); });
    m.enterCell.connect([&] { seen << "E" + m.text(); });

    EXPECT_TRUE(m.removeRow(4));
    EXPECT_EQ(m.row(), 3);
    EXPECT_TRUE(m.setRows(2));
    EXPECT_EQ(m.row(), 1);
    EXPECT_EQ(seen, (QStringList{"L4", "E3", "L3", "E1"}));

    seen.clear();
    m.setRows(4);
    EXPECT_TRUE(m.removeRow(2)); // current index stays valid: no move
    EXPECT_TRUE(seen.isEmpty());
    m.setRows(1);
    EXPECT_FALSE(m.removeRow(0)); // would leave fewer rows than the fixed one
    EXPECT_FALSE(m.setRows(0));
    EXPECT_EQ(m.rows(), 1);
}

TEST(FlexGridModelShape, EmptyGridHasNoCurrentCellAndGetsOneWhenFilled)
{
    FlexGridModel m(3, 2, 0, 0);
    EventLog log(m);
    m.setRow(2);
    log.events.clear();
    EXPECT_TRUE(m.setRows(0));
    EXPECT_EQ(m.row(), -1);
    EXPECT_EQ(m.text(), QString());
    EXPECT_FALSE(m.setText("x"));
    EXPECT_FALSE(m.setCellFontBold(true));
    EXPECT_TRUE(m.appendRow({"Writer"}));
    EXPECT_EQ(m.row(), 0);
    EXPECT_EQ(log.events, (Events{"L2,0", "E0,0"}));
}

TEST(FlexGridModelShape, AppendInsertAndRowCells)
{
    FlexGridModel m(1, 3, 1, 0);
    m.appendRow({"a", "b", "c", "dropped"});
    m.appendRow({"x"});
    m.insertRow(1, {"first"});
    EXPECT_EQ(m.rows(), 4);
    EXPECT_EQ(column(m, 0), (std::vector<QString>{"", "first", "a", "x"}));
    EXPECT_EQ(m.rowCells(2), (std::vector<QString>{"a", "b", "c"}));
    EXPECT_EQ(m.rowCells(3), (std::vector<QString>{"x", "", ""}));
    EXPECT_TRUE(m.rowCells(99).empty());
    EXPECT_FALSE(m.insertRow(9));
}

TEST(FlexGridModelShape, FewerColumnsDropTheirFormats)
{
    FlexGridModel m(3, 4, 1, 1);
    m.setCellFontBold(1, 3, true);
    m.setCols(3);
    m.setCols(4);
    EXPECT_FALSE(m.cellFontBold(1, 3));
    EXPECT_EQ(m.textMatrix(1, 3), QString());
}

TEST(FlexGridModelFormat, UnsetCellsReportTheGridsFontAndColours)
{
    FlexGridModel m(3, 3, 1, 1);
    m.setFontName("Tahoma");
    m.setFontSize(8.25);
    EXPECT_EQ(m.cellFontName(2, 2), "Tahoma");
    EXPECT_DOUBLE_EQ(m.cellFontSize(2, 2), 8.25);
    EXPECT_FALSE(m.cellFontBold(2, 2));
    EXPECT_EQ(m.cellBackColor(2, 2), m.backColor());
    EXPECT_EQ(m.cellBackColor(0, 2), m.backColorFixed());
    EXPECT_EQ(m.cellForeColor(2, 0), m.foreColorFixed());
    EXPECT_FALSE(m.hasCellBackColor(2, 2));

    m.setCurrentCell(1, 0);
    m.setCellFontName("marlett");
    m.setCellFontSize(12);
    m.setCellForeColor(0x404040);
    m.setCellBackColor(0x1C0C0C0); // bits above the colour are not kept
    EXPECT_EQ(m.cellFontName(1, 0), "marlett");
    EXPECT_DOUBLE_EQ(m.cellFontSize(1, 0), 12.0);
    EXPECT_EQ(m.cellForeColor(1, 0), 0x404040u);
    EXPECT_EQ(m.cellBackColor(1, 0), 0xC0C0C0u);
    EXPECT_EQ(m.cellFontName(1, 1), "Tahoma");
    EXPECT_FALSE(m.setCellFontSize(0));
}

TEST(FlexGridModelFormat, CellPicturesStayWithTheirCellAndGoWithTheirColumn)
{
    FlexGridModel m(1, 2, 0, 0);
    m.appendRow({"", "b"});
    m.appendRow({"", "a"});
    int repaints = 0;
    m.contentsChanged.connect([&] { ++repaints; });
    EXPECT_TRUE(m.setCellPicture(1, 0, "SAVEREF"));
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(m.cellPicture(1, 0), "SAVEREF");
    EXPECT_EQ(m.cellPicture(2, 0), "");
    EXPECT_EQ(m.textMatrix(1, 0), ""); // a picture is not text
    EXPECT_FALSE(m.setCellPicture(3, 0, "SAVEREF"));

    m.sortByColumn(1, SortOrder::Ascending); // "a" first: the picture goes with "b"
    EXPECT_EQ(m.cellPicture(2, 0), "SAVEREF");
    EXPECT_EQ(m.cellPicture(1, 0), "");
    m.setCurrentCell(2, 0);
    m.setCellPicture(QString());
    EXPECT_EQ(m.cellPicture(2, 0), "");

    m.setCellPicture(0, 1, "SAVEREF");
    m.setCols(1);
    m.setCols(2);
    EXPECT_EQ(m.cellPicture(0, 1), "");
}

TEST(FlexGridModelFormat, FormatStringSetsHeaderAndAlignmentWithoutShrinking)
{
    FlexGridModel m(1, 55, 1, 1);
    m.setFormatString("<|<media|<title|<authors|<year");
    EXPECT_EQ(m.cols(), 55);
    EXPECT_EQ(column(m, 0).front(), "");
    EXPECT_EQ(m.textMatrix(0, 1), "media");
    EXPECT_EQ(m.textMatrix(0, 4), "year");
    EXPECT_EQ(m.textMatrix(0, 5), "");
    for (int c = 0; c <= 4; ++c) {
        EXPECT_EQ(m.colAlignment(c), Alignment::Left);
        EXPECT_EQ(m.fixedAlignment(c), Alignment::Left);
    }
    EXPECT_EQ(m.colAlignment(5), Alignment::General);

    FlexGridModel small(0, 1, 0, 0);
    small.setFormatString("^a|>b|c;rows ignored");
    EXPECT_EQ(small.cols(), 3);
    EXPECT_EQ(small.rows(), 1);
    EXPECT_EQ(small.colAlignment(0), Alignment::Center);
    EXPECT_EQ(small.colAlignment(1), Alignment::Right);
    EXPECT_EQ(small.textMatrix(0, 2), "c");
}

struct SortCase {
    SortOrder order;
    std::vector<QString> expected; // non-fixed rows, "key/original index"
};

class FlexGridModelSort : public ::testing::TestWithParam<SortCase> {};

TEST_P(FlexGridModelSort, SortsNonFixedRowsStablyCaseSensitive)
{
    const std::vector<QString> keys{"b", "B", "a", "", "b", "A", "a", "ab"};
    FlexGridModel m(1, 3, 1, 1);
    m.setTextMatrix(0, 1, "header");
    for (int i = 0; i < int(keys.size()); ++i) {
        m.appendRow({"", keys[std::size_t(i)], QString::number(i)});
        m.setRowHeight(m.rows() - 1, 100 + i);
    }
    m.setCellFontName(3, 0, "marlett"); // row of "a"/2

    m.setCol(1);
    ASSERT_TRUE(m.sortByCurrentColumn(GetParam().order));

    std::vector<QString> got;
    for (int r = 1; r < m.rows(); ++r)
        got.push_back(m.textMatrix(r, 1) + "/" + m.textMatrix(r, 2));
    EXPECT_EQ(got, GetParam().expected);
    EXPECT_EQ(m.textMatrix(0, 1), "header");
    for (int r = 1; r < m.rows(); ++r) { // formats and heights travel with the row
        const int original = m.textMatrix(r, 2).toInt();
        EXPECT_EQ(m.rowHeight(r), 100 + original);
        EXPECT_EQ(m.cellFontName(r, 0) == "marlett", original == 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, FlexGridModelSort,
    ::testing::Values(SortCase{SortOrder::Ascending, {"/3", "A/5", "B/1", "a/2", "a/6", "ab/7", "b/0", "b/4"}},
        SortCase{SortOrder::Descending, {"b/0", "b/4", "ab/7", "a/2", "a/6", "B/1", "A/5", "/3"}}));

TEST(FlexGridModelSortEdges, RefusesColumnOutOfRangeAndKeepsCurrentCellIndex)
{
    FlexGridModel m(4, 2, 1, 0);
    m.setTextMatrix(1, 0, "c");
    m.setTextMatrix(2, 0, "a");
    m.setTextMatrix(3, 0, "b");
    m.setRow(2);
    EventLog log(m);
    EXPECT_FALSE(m.sortByColumn(2, SortOrder::Ascending));
    EXPECT_FALSE(m.sortByColumn(-1, SortOrder::Ascending));
    EXPECT_TRUE(m.sortByColumn(0, SortOrder::Ascending));
    EXPECT_EQ(m.row(), 2);
    EXPECT_EQ(m.text(), "b");
    EXPECT_TRUE(log.events.empty());
}

TEST(FlexGridModelScroll, TopRowRefusesPastLastRowAndClampsToTheLimit)
{
    FlexGridModel m(100, 1, 0, 0);
    int scrolls = 0;
    m.scroll.connect([&] { ++scrolls; });
    m.setScrollLimits(75, -1); // the view can show 25 rows
    EXPECT_TRUE(m.setTopRow(16));
    EXPECT_EQ(m.topRow(), 16);
    EXPECT_TRUE(m.setTopRow(90));
    EXPECT_EQ(m.topRow(), 75);
    EXPECT_FALSE(m.setTopRow(100));
    EXPECT_EQ(m.topRow(), 75);
    EXPECT_EQ(scrolls, 2);
    EXPECT_EQ(m.rowPos(76), 240);

    m.setRows(50); // fewer rows scroll less far
    EXPECT_EQ(m.topRow(), 49);
    EXPECT_EQ(scrolls, 3);

    FlexGridModel fixed(10, 1, 1, 0);
    EXPECT_TRUE(fixed.setTopRow(0)); // a fixed row never scrolls
    EXPECT_EQ(fixed.topRow(), 1);
}

TEST(FlexGridModelSizes, HeightsWidthsAndPositions)
{
    FlexGridModel m(4, 5, 1, 1);
    m.setColWidth(0, 600);
    m.setColWidth(1, 1500);
    m.setColWidth(2, 3200);
    EXPECT_EQ(m.colPos(2), 2100);
    m.setLeftCol(2);
    EXPECT_EQ(m.colPos(2), 600);
    EXPECT_EQ(m.colPos(1), -900);

    m.setRowHeight(-1, 255);
    m.setRowHeight(2, 15);
    EXPECT_EQ(m.rowHeight(2), 15);
    m.setRowHeightMin(270);
    EXPECT_EQ(m.rowHeight(2), 270);
    m.setRowHeight(3, -1);
    m.setDefaultRowHeight(300);
    EXPECT_EQ(m.rowHeight(3), 300);
    EXPECT_EQ(m.rowHeight(7), 0);
    EXPECT_FALSE(m.setRowHeight(4, 10));
}

TEST(FlexGridModelBulk, TenThousandRowsOfFiftyFiveColumnsWithOneNotification)
{
    FlexGridModel m(1, 55, 1, 1);
    int layouts = 0, contents = 0;
    m.layoutChanged.connect([&] { ++layouts; });
    m.contentsChanged.connect([&] { ++contents; });

    std::vector<std::vector<QString>> rows(9999, std::vector<QString>(55));
    for (int r = 0; r < 9999; ++r)
        rows[std::size_t(r)][3] = QStringLiteral("key %1").arg(9999 - r, 4, 10, QLatin1Char('0'));
    ASSERT_TRUE(m.appendRows(std::move(rows)));
    EXPECT_EQ(m.rows(), 10000);
    EXPECT_EQ(layouts, 1);

    {
        grid::UpdateGuard guard(m);
        for (int r = 1; r < m.rows(); ++r) {
            m.setCurrentCell(r, 0);
            m.setText("a");
            m.setCellFontName("marlett");
        }
    }
    EXPECT_EQ(layouts, 1);
    EXPECT_EQ(contents, 1);
    EXPECT_EQ(m.textMatrix(9999, 0), "a");

    m.sortByColumn(3, SortOrder::Ascending);
    EXPECT_EQ(m.textMatrix(1, 3), "key 0001");
    EXPECT_EQ(m.textMatrix(9999, 3), "key 9999");
}

TEST(FlexGridModelBulk, HugeCountsAreRefusedNotAllocated)
{
    FlexGridModel m(1, 1, 1, 0);
    EXPECT_FALSE(m.setRows(2'000'000'000));
    EXPECT_FALSE(m.setCols(1'000'000));
    EXPECT_EQ(m.rows(), 1);
}

TEST(GridSignal, SlotMayDisconnectItselfAndConnectDuringEmission)
{
    grid::Signal<int> s;
    std::vector<int> calls;
    int self = 0;
    self = s.connect([&](int v) {
        calls.push_back(v);
        s.disconnect(self);
        s.connect([&](int w) { calls.push_back(100 + w); });
    });
    s(1);
    s(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 102}));
}
