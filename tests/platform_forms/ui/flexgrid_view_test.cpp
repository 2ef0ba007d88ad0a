#include "platform/forms/flexgrid_view.h"
#include "platform/forms/units.h"
#include "tests/support/qt_printers.h"

#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using forms::FlexGridView;

namespace {

// A catalogue-like list: a header row, a tick column, 600/1500/3200/1500/480
// twip columns and 240-twip rows, 2460 twips high.
class GridViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& m = view.model();
        m.setCols(55);
        m.setRows(1);
        m.setFormatString("<|<media|<title|<authors|<year");
        const int widths[] = {600, 1500, 3200, 1500, 480};
        for (int c = 0; c < 5; ++c)
            m.setColWidth(c, widths[c]);
        for (int r = 1; r <= 20; ++r)
            m.appendRow({"a", QStringLiteral("book %1").arg(r), "title", "author", "2006"});
        m.setCurrentCell(1, 1);
        view.resize(forms::twipsToPx(7260), forms::twipsToPx(2460));
        view.show();
        QApplication::processEvents();

        auto& v = view;
        QObject::connect(&v, &FlexGridView::mouseDown, [this](int b, int, double, double) { add(QStringLiteral("down%1").arg(b)); });
        QObject::connect(&v, &FlexGridView::mouseUp, [this](int b, int, double, double) { add(QStringLiteral("up%1").arg(b)); });
        QObject::connect(&v, &FlexGridView::click, [this] { add("click"); });
        QObject::connect(&v, &FlexGridView::dblClick, [this] { add("dbl"); });
        QObject::connect(&v, &FlexGridView::leaveCell, [this] { add("L"); });
        QObject::connect(&v, &FlexGridView::enterCell, [this] { add("E"); });
        QObject::connect(&v, &FlexGridView::scrolled, [this] { add("scroll"); });
        QObject::connect(&v, &FlexGridView::keyDown, [this](int code, int) { add(QStringLiteral("kd%1").arg(code)); });
        QObject::connect(&v, &FlexGridView::gotFocus, [this] { add("got"); });
        QObject::connect(&v, &FlexGridView::lostFocus, [this] { add("lost"); });
    }

    void add(const QString& what)
    {
        log << QStringLiteral("%1@%2,%3").arg(what).arg(view.model().row()).arg(view.model().col());
    }

    void send(QEvent::Type type, Qt::MouseButton button, QPoint widgetPos, Qt::MouseButtons held)
    {
        const QPoint p = widgetPos - view.viewport()->pos();
        QMouseEvent ev(type, QPointF(p), QPointF(view.viewport()->mapToGlobal(p)), button, held, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &ev);
    }

    QPoint centre(int row, int col) const { return view.cellRect(row, col).center(); }

    FlexGridView view;
    QStringList log;
};

} // namespace

TEST_F(GridViewTest, DoubleClickArrivesAsReleaseDoubleClickRelease)
{
    const QPoint p = centre(3, 2);
    send(QEvent::MouseButtonPress, Qt::LeftButton, p, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, p, Qt::NoButton);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton, p, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, p, Qt::NoButton);

    // The press moves the current cell before the handlers see it.
    EXPECT_EQ(log, (QStringList{"L@1,1", "E@3,2", "down1@3,2", "up1@3,2", "click@3,2", "dbl@3,2", "up1@3,2"}));
    EXPECT_EQ(view.mouseRow(), 3);
    EXPECT_EQ(view.mouseCol(), 2);
}

TEST_F(GridViewTest, PressesOnFixedCellsOrWithOtherButtonsMoveNothing)
{
    send(QEvent::MouseButtonPress, Qt::LeftButton, centre(0, 2), Qt::LeftButton); // header
    send(QEvent::MouseButtonRelease, Qt::LeftButton, centre(0, 2), Qt::NoButton);
    send(QEvent::MouseButtonPress, Qt::LeftButton, centre(4, 0), Qt::LeftButton); // tick column
    send(QEvent::MouseButtonRelease, Qt::LeftButton, centre(4, 0), Qt::NoButton);
    send(QEvent::MouseButtonPress, Qt::RightButton, centre(5, 3), Qt::RightButton);
    send(QEvent::MouseButtonRelease, Qt::RightButton, centre(5, 3), Qt::NoButton);
    EXPECT_EQ(log, (QStringList{"down1@1,1", "up1@1,1", "click@1,1", "down1@1,1", "up1@1,1", "click@1,1", "down2@1,1",
                       "up2@1,1"}));
}

TEST_F(GridViewTest, MouseRowAndColNameTheCellUnderThePointerWithTheHeaderAsRowZero)
{
    struct Case {
        QPoint at;
        int row, col;
    };
    const int rowPx = forms::twipsToPx(240);
    const Case cases[] = {
        {{2, 2}, 0, 0},
        {{forms::twipsToPx(600) + 1, 1}, 0, 1},
        {{forms::twipsToPx(2100) + 1, rowPx + 1}, 1, 2},
        {{forms::twipsToPx(5300) + 1, 3 * rowPx + 1}, 3, 3},
        {{forms::twipsToPx(600) - 1, 9 * rowPx + 2}, 9, 0},
    };
    for (const Case& c : cases) {
        send(QEvent::MouseMove, Qt::NoButton, c.at, Qt::NoButton);
        EXPECT_EQ(view.mouseRow(), c.row) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(view.mouseCol(), c.col) << c.at.x() << "," << c.at.y();
    }

    // Scrolled: the row under the pointer follows the top row; the header stays row 0.
    view.model().setTopRow(11);
    send(QEvent::MouseMove, Qt::NoButton, {forms::twipsToPx(700), rowPx + 1}, Qt::NoButton);
    EXPECT_EQ(view.mouseRow(), 11);
    send(QEvent::MouseMove, Qt::NoButton, {forms::twipsToPx(700), 1}, Qt::NoButton);
    EXPECT_EQ(view.mouseRow(), 0);

    // Below the last row there is no row.
    view.model().setRows(3);
    send(QEvent::MouseMove, Qt::NoButton, {forms::twipsToPx(700), 5 * rowPx}, Qt::NoButton);
    EXPECT_EQ(view.mouseRow(), -1);
}

TEST_F(GridViewTest, MouseMoveReportsHeldButtonsAndTwips)
{
    int button = -1;
    double x = 0, y = 0;
    QObject::connect(&view, &FlexGridView::mouseMove, [&](int b, int, double px, double py) {
        button = b;
        x = px;
        y = py;
    });
    send(QEvent::MouseMove, Qt::NoButton, {10, 20}, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(button, 3);
    EXPECT_DOUBLE_EQ(x, 150);
    EXPECT_DOUBLE_EQ(y, 300);
}

// Each key from the first item row: KeyDown with its platform code, KeyPress
// with its character, and the arrows' move of the row within the item rows.
TEST_F(GridViewTest, KeysRaiseTheirCodesAndArrowsMoveTheRowWithinItemRows)
{
    QList<int> pressed;
    QObject::connect(&view, &FlexGridView::keyPress, [&](int ascii) { pressed << ascii; });
    view.setFocus(Qt::OtherFocusReason);
    const struct {
        Qt::Key key;
        QStringList log;
        QList<int> pressed;
    } cases[] = {
        {Qt::Key_Up, {"kd38@1,1"}, {}}, // the header is not an item row
        {Qt::Key_Down, {"kd40@1,1", "L@1,1", "E@2,1"}, {}},
        {Qt::Key_Space, {"kd32@1,1"}, {32}},
        {Qt::Key_Return, {"kd13@1,1"}, {13}},
    };
    for (const auto& c : cases) {
        view.model().setRow(1);
        log.clear();
        pressed.clear();
        QTest::keyClick(&view, c.key);
        EXPECT_EQ(log, c.log) << c.key;
        EXPECT_EQ(pressed, c.pressed) << c.key;
    }
}

TEST_F(GridViewTest, ArrowKeysScrollTheCurrentRowIntoView)
{
    view.setFocus(Qt::OtherFocusReason);
    auto& m = view.model();
    m.setRow(1);
    log.clear();
    const int firstTop = m.topRow();
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(m.row(), 20);
    EXPECT_GT(m.topRow(), firstTop);
    EXPECT_FALSE(log.filter("scroll").isEmpty());
    // The current row is on screen after the scroll.
    EXPECT_FALSE(view.cellRect(20, 1).isEmpty());
    EXPECT_TRUE(view.viewport()->rect().contains(view.cellRect(20, 1).translated(-view.viewport()->pos())));
}

TEST_F(GridViewTest, FocusFromWindowActivationIsNotGotOrLostFocus)
{
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(&view, &in);
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(&view, &out);
    EXPECT_TRUE(log.isEmpty());

    QFocusEvent tabIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&view, &tabIn);
    QFocusEvent tabOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&view, &tabOut);
    EXPECT_EQ(log, (QStringList{"got@1,1", "lost@1,1"}));
}

TEST_F(GridViewTest, ScrollBarAndWheelMoveTheTopRow)
{
    view.verticalScrollBar()->setValue(4);
    EXPECT_EQ(view.model().topRow(), 5);
    EXPECT_TRUE(log.contains("scroll@1,1"));

    const QPointF at(20, 40);
    QWheelEvent wheel(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
    EXPECT_GT(view.model().topRow(), 5);
    EXPECT_EQ(view.model().row(), 1); // scrolling leaves the current cell
}

TEST_F(GridViewTest, PaintsCellColoursSelectionAndTenThousandRows)
{
    auto& m = view.model();
    m.setCellBackColor(2, 2, 0x0000FF); // red
    m.setBackColorSel(0x00FF00);
    m.setCurrentCell(4, 1);
    m.setColSel(4);
    m.setCellFontName(1, 0, "marlett");
    m.setCellFontSize(1, 0, 12);

    QImage img = view.viewport()->grab().toImage();
    auto pixel = [&](int row, int col) {
        const QRect r = view.cellRect(row, col).translated(-view.viewport()->pos());
        return img.pixelColor(r.left() + 1, r.top() + 1);
    };
    EXPECT_EQ(pixel(2, 2), QColor(255, 0, 0));
    EXPECT_EQ(pixel(4, 3), QColor(0, 255, 0));                          // selected
    EXPECT_EQ(pixel(4, 1), forms::fromBgr(m.backColor()));              // the current cell keeps its colours
    EXPECT_EQ(pixel(0, 1), forms::fromBgr(m.backColorFixed()));

    {
        grid::UpdateGuard guard(m);
        std::vector<std::vector<QString>> rows(9979, std::vector<QString>(55, QStringLiteral("x")));
        m.appendRows(std::move(rows));
    }
    ASSERT_EQ(m.rows(), 10000);
    EXPECT_FALSE(view.viewport()->grab().isNull());
    m.setTopRow(9999);
    EXPECT_GT(m.topRow(), 9980);
    EXPECT_LE(m.topRow(), 9999);
    EXPECT_FALSE(view.viewport()->grab().isNull());
    EXPECT_FALSE(view.cellRect(9999, 1).isEmpty());
}

TEST_F(GridViewTest, HairlineRowsKeepTheirOwnColour)
{
    auto& m = view.model();
    m.setGridColor(0xFFFFFF);
    m.setRowHeight(3, 15);
    m.setCellBackColor(3, 1, 0xE0E0E0);
    QImage img = view.viewport()->grab().toImage();
    const QRect r = view.cellRect(3, 1).translated(-view.viewport()->pos());
    ASSERT_EQ(r.height(), 1);
    EXPECT_EQ(img.pixelColor(r.left() + 5, r.top()), QColor(0xE0, 0xE0, 0xE0));
}

TEST_F(GridViewTest, PressGivesTheFocusBeforeMouseDown)
{
    view.activateWindow();
    if (!QTest::qWaitForWindowActive(&view))
        GTEST_SKIP() << "no window activation on this platform";
    view.clearFocus();
    log.clear();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, centre(2, 3) - view.viewport()->pos());
    EXPECT_TRUE(view.hasFocus());
    ASSERT_GE(log.size(), 4);
    EXPECT_EQ(log.mid(0, 4), (QStringList{"got@1,1", "L@1,1", "E@2,3", "down1@2,3"}));
}
