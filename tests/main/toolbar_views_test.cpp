#include "main/toolbar_views.h"

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

namespace mainwin {
namespace {

QStringList captions(const ToolbarState& s)
{
    QStringList out;
    for (const ToolbarButton& b : s.buttons)
        out << b.caption;
    return out;
}

QList<bool> enabled(const ToolbarState& s)
{
    QList<bool> out;
    for (const ToolbarButton& b : s.buttons)
        out << b.enabled;
    return out;
}

SwapContext context(int items, std::optional<double> points = 8)
{
    return {QStringLiteral("book - author"), points, items, QStringLiteral("unsaved")};
}

TEST(SwapView, DesignCaptionOpensTheMediaView)
{
    ToolbarState s;
    const SwapEffects fx = swapView(s, context(3));
    EXPECT_EQ(s.view(), ToolbarView::Media);
    EXPECT_EQ(s.switchCaption, QStringLiteral("swap view\r\nmedia"));
    EXPECT_EQ(s.switchTooltip, QStringLiteral("click to view created reference lists"));
    EXPECT_EQ(captions(s), QStringList({"new", "save | open", "add", "delete", "cite", "reference", "copy", "paste"}));
    EXPECT_EQ(s.button(3).tooltip,
              QStringLiteral("click to add the book - author to the media resource catalogue"));
    EXPECT_EQ(s.button(4).tooltip, QStringLiteral("click to delete the selected media resource | double click to "
                                                  "delete all media media resources"));
    EXPECT_EQ(enabled(s), QList<bool>(8, true));
    EXPECT_TRUE(fx.hideList2);
    EXPECT_FALSE(fx.showList2);
}

TEST(SwapView, ReferenceViewCaptionsKeepTheirTrailingBlanks)
{
    ToolbarState s;
    swapView(s, context(3));
    const QString tooltip6 = s.button(6).tooltip;
    const SwapEffects fx = swapView(s, context(3, 12));
    EXPECT_EQ(s.switchCaption, QStringLiteral("swap view\r\nreference"));
    EXPECT_EQ(s.switchTooltip, QStringLiteral("click to add, delete or view media resources"));
    EXPECT_EQ(captions(s), QStringList({"select all", "copy ", "paste ", "print", "size | | | |", "", "", ""}));
    EXPECT_EQ(enabled(s), QList<bool>({true, true, false, false, true, false, false, false}));
    EXPECT_EQ(s.button(6).tooltip, tooltip6); // empty slots keep theirs
    EXPECT_TRUE(fx.showList2);
    EXPECT_FALSE(fx.resetList2Size);

    // Back to the media view: everything restored, "add" naming today's type.
    SwapContext ctx = context(3);
    ctx.mediaType = QStringLiteral("monograph");
    swapView(s, ctx);
    EXPECT_EQ(captions(s), QStringList({"new", "save | open", "add", "delete", "cite", "reference", "copy", "paste"}));
    EXPECT_EQ(s.button(3).tooltip, QStringLiteral("click to add the monograph to the media resource catalogue"));
    EXPECT_EQ(enabled(s), QList<bool>(8, true));
}

TEST(SwapView, MixedOrOddSizeResetsTheListToEightPoints)
{
    for (std::optional<double> points : {std::optional<double>(), std::optional<double>(9), std::optional<double>(8.25)}) {
        ToolbarState s;
        swapView(s, context(1));
        const SwapEffects fx = swapView(s, context(1, points));
        EXPECT_TRUE(fx.resetList2Size);
        EXPECT_EQ(s.button(5).caption, QStringLiteral("size |"));
        EXPECT_EQ(s.button(5).tooltip, QStringLiteral("click to change reference list font size"));
    }
}

struct StatusCase {
    int items;
    QString line;
    bool citeReferenceDelete;
    bool add;
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.items << " items"; }

class CatalogueStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(CatalogueStatus, LineAndButtonsInTheMediaView)
{
    const StatusCase& c = GetParam();
    ToolbarState s;
    swapView(s, context(0));
    const StatusEffects fx = updateCatalogueStatus(s, c.items, QStringLiteral("unsaved"));
    EXPECT_EQ(s.statusLine, c.line);
    EXPECT_EQ(s.button(4).enabled, c.citeReferenceDelete);
    EXPECT_EQ(s.button(5).enabled, c.citeReferenceDelete);
    EXPECT_EQ(s.button(6).enabled, c.citeReferenceDelete);
    EXPECT_EQ(s.button(3).enabled, c.add);
    EXPECT_EQ(fx.showGrid, c.items > 0);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, CatalogueStatus,
    ::testing::Values(StatusCase{0, "0 media items in 'unsaved' media resource catalogue", false, true},
                      StatusCase{1, "1 media item in 'unsaved' media resource catalogue", true, true},
                      StatusCase{9998, "9998 media items in 'unsaved' media resource catalogue", true, true},
                      StatusCase{9999, "9999 media items in 'unsaved' media resource catalogue", true, false}));

TEST(CatalogueStatus, ReferenceViewOnlyRewritesTheLine)
{
    ToolbarState s;
    swapView(s, context(2));
    swapView(s, context(2));
    const auto before = enabled(s);
    const StatusEffects fx = updateCatalogueStatus(s, 0, QStringLiteral("Thesis"));
    EXPECT_EQ(s.statusLine, QStringLiteral("0 media items in 'Thesis' media resource catalogue"));
    EXPECT_EQ(enabled(s), before);
    EXPECT_FALSE(fx.showGrid);
}

TEST(ReferenceListFocus, SwitchesPasteAndPrintInTheReferenceViewOnly)
{
    ToolbarState s;
    swapView(s, context(1));
    list2GotFocus(s, true); // media view: nothing
    EXPECT_TRUE(s.button(3).enabled);

    swapView(s, context(1));
    list2LostFocus(s);
    EXPECT_TRUE(s.button(3).enabled);
    list2GotFocus(s, false);
    EXPECT_FALSE(s.button(3).enabled);
    EXPECT_FALSE(s.button(4).enabled);
    list2GotFocus(s, true);
    EXPECT_TRUE(s.button(4).enabled);
}

TEST(SizeButton, CaptionsForFontSizes)
{
    const std::pair<double, const char*> cases[] = {
        {8, "size |"}, {10, "size | |"}, {11, "size | | |"}, {12, "size | | | |"}, {14, "size | | | | |"},
        {9, ""},       {8.25, ""},       {0, ""},
    };
    for (const auto& [points, caption] : cases)
        EXPECT_EQ(sizeCaption(points), QString::fromUtf8(caption)) << points;
}

TEST(SizeButton, FivePressesCycleBackToEightPoints)
{
    QString caption = QStringLiteral("size |");
    QList<double> sizes;
    for (int i = 0; i < 5; ++i) {
        const auto step = nextSizeStep(caption);
        ASSERT_TRUE(step);
        caption = step->caption;
        sizes << step->points;
    }
    EXPECT_EQ(sizes, QList<double>({10, 11, 12, 14, 8}));
    EXPECT_EQ(caption, QStringLiteral("size |"));
    EXPECT_FALSE(nextSizeStep(QStringLiteral("size ||")));
    EXPECT_FALSE(nextSizeStep(QString()));
}

TEST(Dispatch, CommandByExactCaption)
{
    const std::pair<const char*, ToolbarCommand> cases[] = {
        {"reference", ToolbarCommand::Reference},
        {"new", ToolbarCommand::New},
        {"add", ToolbarCommand::Add},
        {"delete", ToolbarCommand::Delete},
        {"select all", ToolbarCommand::SelectAll},
        {"copy ", ToolbarCommand::CopyReference},
        {"copy", ToolbarCommand::Copy},
        {"paste ", ToolbarCommand::PasteReference},
        {"paste", ToolbarCommand::Paste},
        {"print", ToolbarCommand::Print},
        {"save | open", ToolbarCommand::SaveOpen},
        {"cite", ToolbarCommand::Cite},
        {"size |", ToolbarCommand::Size},
        {"size | | | | |", ToolbarCommand::Size},
        {"size ", ToolbarCommand::Size},
        {"size", ToolbarCommand::None},
        {"", ToolbarCommand::None},
        {"Copy", ToolbarCommand::None},
        {"copy  ", ToolbarCommand::None},
    };
    for (const auto& [caption, command] : cases)
        EXPECT_EQ(commandForCaption(QString::fromUtf8(caption)), command) << '"' << caption << '"';
}

TEST(Dispatch, DoubleClick)
{
    EXPECT_EQ(doubleClickFor(QStringLiteral("new"), true), DoubleClickAction::AskNewNew);
    EXPECT_EQ(doubleClickFor(QStringLiteral("new"), false), DoubleClickAction::NewCatalogue);
    EXPECT_EQ(doubleClickFor(QStringLiteral("delete"), true), DoubleClickAction::AskDelDel);
    EXPECT_EQ(doubleClickFor(QStringLiteral("delete"), false), DoubleClickAction::DeleteAll);
    EXPECT_EQ(doubleClickFor(QStringLiteral("add"), true), DoubleClickAction::None);
}

TEST(GridScrollBar, FitWidthAndThumbPlaces)
{
    // 6 rows of 255 fit into 1695; 7 do not.
    GridScroll fits = gridScroll({1695, 6, 255, 3, 565});
    EXPECT_EQ(fits.gridWidth, 7260);
    EXPECT_FALSE(fits.barVisible);
    EXPECT_FALSE(fits.thumbTop);

    const std::pair<int, int> rowToTop[] = {{1, 510}, {3, 847}, {6, 1695 - 565}};
    for (const auto& [row, top] : rowToTop) {
        const GridScroll g = gridScroll({1695, 7, 255, row, 565});
        EXPECT_EQ(g.gridWidth, 7545);
        EXPECT_TRUE(g.barVisible);
        EXPECT_EQ(g.thumbTop, top) << row;
    }
}

TEST(GridScrollBar, AddFollowsTheRowCountInTheMediaView)
{
    ToolbarState s;
    swapView(s, context(9999));
    updateGridScroll(s, {1695, 10000, 255, 1, 565});
    EXPECT_FALSE(s.button(3).enabled);
    updateGridScroll(s, {1695, 9999, 255, 1, 565});
    EXPECT_TRUE(s.button(3).enabled);
}

TEST(GridScrollBar, ArrowsAtTheEnds)
{
    EXPECT_EQ(catalogueArrows(1, 2).upEnabled, false);
    EXPECT_EQ(catalogueArrows(1, 2).downEnabled, false); // a single item
    EXPECT_EQ(catalogueArrows(2, 5).upEnabled, true);
    EXPECT_EQ(catalogueArrows(2, 5).downEnabled, true);
    EXPECT_EQ(catalogueArrows(4, 5).downEnabled, false);
}

} // namespace
} // namespace mainwin
