#include "entry/author_panel.h"

#include <gtest/gtest.h>

using namespace entry;

namespace {

LastNames names(std::initializer_list<const char*> filled)
{
    LastNames n;
    size_t k = 0;
    for (const char* s : filled)
        n[k++] = QLatin1String(s);
    return n;
}

const AuthorLineShown kHidden{};
const AuthorLineShown kLastNameOnly{true, false, false, false};
const AuthorLineShown kFull{true, true, true, true};

// A fresh panel laid out for a type with authors.
AuthorPanel freshPanel()
{
    AuthorPanel p = AuthorPanel::initial();
    p.layoutApplied(true, LastNames{});
    return p;
}

} // namespace

TEST(AuthorPanel, FreshPanelShowsOnlyTheFirstLastName)
{
    const AuthorPanel p = freshPanel();
    EXPECT_EQ(p.lines[0], (AuthorLineShown{true, false, false, true}));
    for (int k = 1; k < kAuthorLineCount; ++k)
        EXPECT_EQ(p.lines[static_cast<size_t>(k)], kHidden);
    EXPECT_FALSE(p.upEnabled);
    EXPECT_FALSE(p.downEnabled);
    EXPECT_TRUE(p.markerShown); // shown by the layout although line 0 is empty
    EXPECT_EQ(p.markerTop(), 1215);
    EXPECT_EQ(p.authorsFrameTop(), 0);
}

TEST(AuthorPanel, TypingAndDeletingTheFirstLastName)
{
    AuthorPanel p = freshPanel();
    LastNames n = names({"A"});
    p.lastNameChanged(0, n);
    EXPECT_EQ(p.lines[0], kFull);
    EXPECT_EQ(p.lines[1], kLastNameOnly);
    EXPECT_TRUE(p.downEnabled);
    EXPECT_TRUE(p.markerShown);

    n[0].clear();
    p.lastNameChanged(0, n);
    EXPECT_EQ(p.lines[0], kLastNameOnly);
    EXPECT_EQ(p.lines[1], kHidden);
    EXPECT_FALSE(p.downEnabled);
    EXPECT_FALSE(p.markerShown);
}

TEST(AuthorPanel, EmptyingAMiddleLineLeavesLaterLinesAlone)
{
    AuthorPanel p = freshPanel();
    LastNames n = names({"A", "B", "C", "D", "E"});
    p.lastNamesWritten(n);
    n[2].clear();
    p.lastNameChanged(2, n);
    EXPECT_EQ(p.lines[2], kLastNameOnly);
    EXPECT_EQ(p.lines[3], kHidden);
    EXPECT_EQ(p.lines[4], kFull);

    // Editing a filled line hides the next line's role widgets only.
    n = names({"A", "B", "C", "D"});
    p.lastNamesWritten(n);
    n[2] = QStringLiteral("Cx");
    p.lastNameChanged(2, n);
    EXPECT_EQ(p.lines[3], (AuthorLineShown{true, true, true, false}));
    p.lastNameChanged(3, n);
    EXPECT_EQ(p.lines[3], kFull);
}

// Opening an item writes all ten last names; lines whose text did not
// change raise no change, yet must end up matching their text.
TEST(AuthorPanel, WritingAllLinesOpensExactlyTheFilledLinesAndTheNextOne)
{
    AuthorPanel p = freshPanel();
    const LastNames before = names({"A", "B", "C"});
    p.lastNamesWritten(before);

    // Only lines 0 and 2 change their text; a change-only replay would leave
    // line 1's role widgets hidden and line 2's stale.
    const LastNames after = names({"X", "B"});
    AuthorPanel changedOnly = p;
    changedOnly.lastNameChanged(0, after);
    changedOnly.lastNameChanged(2, after);
    EXPECT_FALSE(changedOnly.lines[1].role);

    p.lastNamesWritten(after);
    EXPECT_EQ(p.lines[0], kFull);
    EXPECT_EQ(p.lines[1], kFull);
    EXPECT_EQ(p.lines[2], kLastNameOnly);
    for (int k = 3; k < kAuthorLineCount; ++k)
        EXPECT_EQ(p.lines[static_cast<size_t>(k)], kHidden);

    // The outcome depends on the texts alone, whatever was shown before.
    for (const LastNames& start : {LastNames{}, names({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"})}) {
        AuthorPanel q = freshPanel();
        q.lastNamesWritten(start);
        q.lastNamesWritten(after);
        EXPECT_EQ(q.lines, p.lines);
    }

    // A line filled behind an empty one stays open with its last name, which
    // "add" would otherwise drop; the empty line after it is offered.
    p.lastNamesWritten(names({"A", "", "C"}));
    EXPECT_EQ(p.lines[0], kFull);
    EXPECT_EQ(p.lines[1], kLastNameOnly);
    EXPECT_EQ(p.lines[2], kFull);
    EXPECT_EQ(p.lines[3], kLastNameOnly);
    EXPECT_EQ(p.lines[4], kHidden);

    // "new" empties every line: only line 0's last name stays open.
    p.lastNamesWritten(LastNames{});
    EXPECT_EQ(p.lines[0], kLastNameOnly);
    EXPECT_EQ(p.lines[1], kHidden);
    EXPECT_FALSE(p.markerShown);

    // All ten filled: every line open, no eleventh.
    p.lastNamesWritten(names({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}));
    for (const auto& line : p.lines)
        EXPECT_EQ(line, kFull);
}

TEST(AuthorPanel, FocusOnALineAndReset)
{
    AuthorPanel p = freshPanel();
    LastNames n = names({"A", "B", "C", "D"});
    p.lastNamesWritten(n);
    p.showLine(4, n);
    EXPECT_EQ(p.authorsFrameTop(), -2220);
    EXPECT_EQ(p.markerTop(), 1395);
    EXPECT_TRUE(p.upEnabled);
    EXPECT_FALSE(p.downEnabled); // line 4 is empty
    p.showLine(9, n);
    EXPECT_EQ(p.markerTop(), 1620);
    p.showLine(42, n);
    EXPECT_EQ(p.shownLine, 9);
    p.resetScroll(n);
    EXPECT_EQ(p.shownLine, 0);
    EXPECT_FALSE(p.upEnabled);
    EXPECT_TRUE(p.downEnabled);

    EXPECT_EQ(authorLineFromTag(QStringLiteral("4")), 4);
    EXPECT_EQ(authorLineFromTag(QStringLiteral("12")), 9);
    EXPECT_EQ(authorLineFromTag(QStringLiteral("-1")), 0);
    EXPECT_EQ(authorLineFromTag(QStringLiteral("x")), 0);
    EXPECT_EQ(lastNameCaption(0), QLatin1String("first author's last name"));
    EXPECT_EQ(lastNameCaption(9), QLatin1String("tenth author's last name"));
    EXPECT_EQ(lastNameCaption(10), QString());
}

TEST(AuthorPanel, ArrowsStepToTheFirstEmptyLineAtMost)
{
    AuthorPanel p = freshPanel();
    LastNames n = names({"A", "B"});
    p.lastNamesWritten(n);
    EXPECT_EQ(p.arrowReleased(0, n), 0); // up on line 0 stays
    EXPECT_EQ(p.shownLine, 0);
    p.arrowReleased(1, n);
    EXPECT_EQ(p.shownLine, 1);
    EXPECT_EQ(p.arrowReleased(1, n), 1); // returns the line left, whose role layout closes
    EXPECT_EQ(p.shownLine, 2);
    EXPECT_FALSE(p.downEnabled);
    p.arrowReleased(1, n);
    EXPECT_EQ(p.shownLine, 2);
    p.arrowReleased(0, n);
    EXPECT_EQ(p.shownLine, 1);
    EXPECT_EQ(p.markerTop(), 1260);

    // All ten filled: down stops on line 9, disabled there.
    n = names({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"});
    p.lastNamesWritten(n);
    for (int i = 0; i < 12; ++i)
        p.arrowReleased(1, n);
    EXPECT_EQ(p.shownLine, 9);
    EXPECT_FALSE(p.downEnabled);
    EXPECT_TRUE(p.upEnabled);
    p.arrowReleased(0, n);
    EXPECT_EQ(p.shownLine, 8);
    EXPECT_TRUE(p.downEnabled && p.upEnabled);

    // The style list's arrows only refresh; the list arrows leave the panel.
    EXPECT_EQ(p.arrowReleased(2, n), 8);
    EXPECT_EQ(p.shownLine, 8);
    EXPECT_EQ(p.arrowReleased(12, n), std::nullopt);
}

TEST(AuthorPanel, LayoutWithoutAuthorsHidesTheMarker)
{
    AuthorPanel p = freshPanel();
    const LastNames n = names({"A", "B"});
    p.lastNamesWritten(n);
    p.showLine(2, n);
    p.layoutApplied(false, n);
    EXPECT_EQ(p.shownLine, 0);
    EXPECT_FALSE(p.markerShown);
    EXPECT_EQ(p.lines[1], kFull); // names and their widgets stay
    p.layoutApplied(true, n);
    EXPECT_TRUE(p.markerShown);
}
