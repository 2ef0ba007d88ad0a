#include "help/topic_search.h"

#include <gtest/gtest.h>

using help::searchTopics;

namespace {

const QStringList kTitles{QStringLiteral("cite toolbar"), QStringLiteral("!app####*"), QStringLiteral("apa"),
                          QStringLiteral("Apa"), QStringLiteral("how ####&"), QStringLiteral("copy")};

QStringList texts(const help::SearchResult& r)
{
    QStringList out;
    for (const auto& row : r.rows)
        out << row.text + (row.bold ? QStringLiteral(" [b]") : QString());
    return out;
}

} // namespace

TEST(TopicSearch, MatchesIgnoringCaseAndListsInCaseSensitiveOrder)
{
    const auto r = searchTopics(kTitles, QStringLiteral("AP"), QStringLiteral("velmora"));
    EXPECT_EQ(texts(r), (QStringList{QStringLiteral("velmora help topics [b]"), QStringLiteral("Apa"),
                                     QStringLiteral("apa")}));
    EXPECT_EQ(searchTopics(kTitles, QStringLiteral("CITE T"), {}).rows.size(), 1);
}

TEST(TopicSearch, RawHeadingTitlesAreSearched)
{
    const auto r = searchTopics(kTitles, QStringLiteral("####"), QStringLiteral("velmora"));
    EXPECT_EQ(texts(r), (QStringList{QStringLiteral("velmora help topics [b]"),
                                     QStringLiteral("what do you want to do? [b]")}));
    EXPECT_TRUE(searchTopics(kTitles, QStringLiteral("help topics"), {}).rows.isEmpty());
}

TEST(TopicSearch, Notices)
{
    struct Case {
        QStringList titles;
        QString typed;
        help::SearchNotice notice;
    };
    const QString info = QStringLiteral("INFO");
    const QString information = QStringLiteral("information");
    const Case cases[] = {
        {kTitles, QStringLiteral("zz"),
         {QStringLiteral("STOP"), QStringLiteral("no help topics"),
          QStringLiteral("there are no matches on 'zz'. click |clear| and re-type a help topic."), true}},
        {kTitles, QString(), {info, information, QStringLiteral("there are 6 help topics available."), false}},
        {{QStringLiteral("abc"), QStringLiteral("xbz")}, QStringLiteral("B"),
         {info, information, QStringLiteral("there are 2 help topics available."), false}},
        {kTitles, QStringLiteral("a"),
         {info, information, QStringLiteral("there are 4 help topics available similar to 'a'."), false}},
        {kTitles, QStringLiteral("copy"),
         {info, information, QStringLiteral("there is 1 help topic available similar to 'copy'."), false}},
        {{QStringLiteral("only")}, QStringLiteral("on"),
         {info, information, QStringLiteral("there are 1 help topics available."), false}},
        {{}, QString(),
         {QStringLiteral("STOP"), QStringLiteral("no help topics"),
          QStringLiteral("there are no matches on ''. click |clear| and re-type a help topic."), true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(searchTopics(c.titles, c.typed, QStringLiteral("velmora")).notice, c.notice) << c.typed.toStdString();
}

// The first edit of the design text keeps only what it added.
TEST(TopicSearch, TypedOverTheDesignText)
{
    const struct {
        const char* now;
        int caret;
        const char* typed;
    } cases[] = {
        {"ctype a help topic name", 1, "c"},              // caret at the start
        {"type a help topic cname", 19, "c"},             // clicked into the middle
        {"ttype a help topic name", 1, "t"},              // a letter the text begins with
        {"tytype a help topic name", 3, "yt"},            // pasted where the text repeats it
        {"type a help topic namecite", 26, "cite"},       // pasted at the end
        {"type a cite topic name", 11, "cite"},           // typed over a selected word
        {"c", 1, "c"},                                    // typed over all of it
        {"type a help topic nam", 21, ""},                // a deletion searches for nothing
        {"", 0, ""},                                      // the clear button
        {"cite", 0, "cite"},                              // written by the program, caret at the start
        {"ype a help topic name", 0, ""},                 // Delete at the start
    };
    for (const auto& c : cases)
        EXPECT_EQ(help::typedOverDesignText(QString::fromLatin1(c.now), c.caret), QString::fromLatin1(c.typed)) << c.now;
}
