#include "help/help_view.h"
#include "help/link_words.h"
#include "platform/text/richtext.h"

#include <gtest/gtest.h>

using help::LinkKind;

namespace {

text::RichText doc(const char* rtfBody)
{
    text::RichText rt;
    rt.setRtf(QByteArray("{\\rtf1\\ansi ") + rtfBody + "}");
    return rt;
}

} // namespace

TEST(LinkWords, RunFromTheUnderlineToTheNextBlank)
{
    struct Case {
        const char* rtf;
        int caret;
        const char* word; // nullptr: no link
        int start;
    };
    const Case cases[] = {
        {"click {\\ul start} now", 8, "start", 6},             // inside the run
        {"click {\\ul start} now", 11, "start", 6},            // just after it: the character before counts
        {"click {\\ul start} now", 6, nullptr, 0},             // just before it
        {"click {\\ul start} now", 14, nullptr, 0},            // plain text
        {"see {\\ul www.example.org}. then", 10, "www.example.org.", 4}, // the full stop comes along
        {"mail {\\ul a@example.org}\\par next line", 8, "a@example.org\r\nnext", 5},
        {"{\\ul start} here", 2, "start", 0},                  // the walk stops at the first character
        {"{\\ul start} here", 0, "start", 0},
        {"end {\\ul web}", 7, "web", 4},                       // up to the end of the text
    };
    for (const Case& c : cases) {
        const auto link = help::linkWordAt(doc(c.rtf), c.caret);
        SCOPED_TRACE(std::string(c.rtf) + " @" + std::to_string(c.caret));
        if (!c.word) {
            EXPECT_FALSE(link.has_value());
            continue;
        }
        ASSERT_TRUE(link.has_value());
        EXPECT_EQ(link->word, QString::fromLatin1(c.word));
        EXPECT_EQ(link->range.start, c.start);
    }
    EXPECT_FALSE(help::linkWordAt(text::RichText(), 0).has_value());
}

TEST(LinkWords, KindAndCaretAfter)
{
    EXPECT_EQ(help::linkKind(QStringLiteral("start")), LinkKind::Tour);
    EXPECT_EQ(help::linkKind(QStringLiteral("Start")), LinkKind::Web);
    EXPECT_EQ(help::linkKind(QStringLiteral("start.")), LinkKind::Web);
    EXPECT_EQ(help::linkKind(QStringLiteral("me@example.org")), LinkKind::Mail);
    EXPECT_EQ(help::linkKind(QStringLiteral("x@")), LinkKind::Mail);
    EXPECT_EQ(help::linkKind(QStringLiteral("www.example.org")), LinkKind::Web);

    const help::LinkWord w{{6, 5}, QStringLiteral("start")};
    EXPECT_EQ(help::caretAfterLink(w, 20), 12);
    EXPECT_EQ(help::caretAfterLink(w, 11), 11);
}

TEST(FontGauge, FiveStepsAndBack)
{
    QString g = help::kFirstGauge;
    EXPECT_EQ(help::gaugeSize(g), 8.0);
    const double sizes[] = {10, 11, 12, 14, 8};
    for (double s : sizes) {
        g = *help::nextGauge(g);
        EXPECT_EQ(help::gaugeSize(g), s) << g.toStdString();
    }
    EXPECT_EQ(g, help::kFirstGauge);
    EXPECT_FALSE(help::gaugeSize(QStringLiteral("||")).has_value());
    EXPECT_FALSE(help::nextGauge(QString()).has_value());
}

TEST(TopicListScroll, BoxAndArrows)
{
    // 40 rows in 2560 twips (ten rows and a bit): m = 30.
    EXPECT_EQ(help::scrollBoxTop(0, 40, 2560), 510);
    EXPECT_EQ(help::scrollBoxTop(10, 40, 2560), 640 + 510);
    EXPECT_EQ(help::scrollBoxTop(30, 40, 2560), 1920 + 510);
    EXPECT_EQ(help::scrollBoxTop(31, 40, 2560), 2560 - 390);
    EXPECT_EQ(help::scrollBoxTop(3, 0, 2550), 510);

    EXPECT_EQ(help::arrowTopRow(0, 16), 6);
    EXPECT_EQ(help::arrowTopRow(0, 15), 0);
    EXPECT_EQ(help::arrowTopRow(0, 3), 0);
    EXPECT_EQ(help::arrowTopRow(1, 3), 13);
    EXPECT_EQ(help::dockedRect(QRect(100, 200, 9000, 7000)), QRect(1480, 560, 7560, 6595));
}
