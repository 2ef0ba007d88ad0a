#include "help/help_document.h"
#include "help/topic_history.h"

#include <gtest/gtest.h>

using help::TextRange;
using help::topicBody;

namespace {

const QString kDoc = QStringLiteral("{0000001first}\r\nbody one\r\n\r\n"
                                    "{0000002cite toolbar}\r\ntoolbar body\r\n\r\n"
                                    "{0000003toolbar}\r\nshort\r\n\r\n"
                                    "{0000004empty}\r\n{0000005last}\r\ntail without end");

QString cut(const QString& doc, const QString& title)
{
    const TextRange r = topicBody(doc, title);
    return doc.mid(r.start, r.length);
}

} // namespace

TEST(TopicCut, BodyRunsFromAfterTheMarkerLineToTwoBeforeTheNextBrace)
{
    // The last break before "{" loses its LF only; the buffer keeps breaks whole.
    EXPECT_EQ(cut(kDoc, QStringLiteral("first")), QStringLiteral("body one\r\n\r"));
    EXPECT_EQ(topicBody(kDoc, QStringLiteral("first")), (TextRange{16, 11}));
}

TEST(TopicCut, TitleIsFoundWhereItFirstStandsBeforeABrace)
{
    // "toolbar}" first occurs at the end of "cite toolbar}", so that body is shown.
    EXPECT_EQ(cut(kDoc, QStringLiteral("toolbar")), cut(kDoc, QStringLiteral("cite toolbar")));
    EXPECT_EQ(cut(kDoc, QStringLiteral("Cite toolbar")), QString());
}

TEST(TopicCut, MissingTitlesAndBodiesWithoutAFollowingBraceAreEmpty)
{
    for (const char* title : {"nowhere", "last", "empty"})
        EXPECT_EQ(topicBody(kDoc, QString::fromLatin1(title)), TextRange{}) << title;
    EXPECT_EQ(topicBody(QString(), QStringLiteral("first")), TextRange{});
    EXPECT_EQ(topicBody(QStringLiteral("{0000001x}{"), QStringLiteral("x")), TextRange{});
    EXPECT_EQ(topicBody(QStringLiteral("{0000001x}\r\nbody\r\n{"), QStringLiteral("nowhere")), TextRange{});
}

TEST(VersionLine, PadsMajorMinorAndRevision)
{
    EXPECT_EQ(help::versionLine(2, 1, 7), QStringLiteral("version- 02 01 0007"));
    EXPECT_EQ(help::versionLine(12, 345, 67890), QStringLiteral("version- 12 345 67890"));
}

TEST(SizedText, StartsAfterTheFirstLineFeed)
{
    EXPECT_EQ(help::sizedTextStart(QStringLiteral("title\r\nbody\r\nmore")), 7);
    EXPECT_EQ(help::sizedTextStart(QStringLiteral("no break")), 0);
    EXPECT_EQ(help::sizedTextStart(QString()), 0);
}

TEST(TopicHistory, NewestFirstNoDuplicatesAtMostTen)
{
    QStringList h;
    EXPECT_TRUE(help::addToHistory(h, QStringLiteral("a")));
    EXPECT_TRUE(help::addToHistory(h, QStringLiteral("b")));
    EXPECT_FALSE(help::addToHistory(h, QStringLiteral("a")));
    EXPECT_EQ(h, (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
    EXPECT_TRUE(help::addToHistory(h, QStringLiteral("A"))); // case counts
    for (int i = 0; i < 8; ++i)
        help::addToHistory(h, QString::number(i));
    ASSERT_EQ(h.size(), 10);
    EXPECT_EQ(h.first(), QStringLiteral("7"));
    EXPECT_EQ(h.last(), QStringLiteral("b")); // "a", the oldest, went out
}
