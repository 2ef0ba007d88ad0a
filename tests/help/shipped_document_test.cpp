// The help document we ship: it must parse into topics the window can show.
#include "entry/field_rules.h"
#include "help/help_document.h"
#include "help/help_topics.h"
#include "help/link_words.h"
#include "platform/text/richtext.h"
#include "tour/tour_files.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

struct Shipped : ::testing::Test {
    static void SetUpTestSuite()
    {
        QFile f(QStringLiteral(VELMORA_SOURCE_DIR "/help/doc/help.rtf"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        doc = new text::RichText;
        doc->setRtf(f.readAll());
    }
    static void TearDownTestSuite() { delete doc; }
    static text::RichText* doc;

    static QString body(const QString& title)
    {
        const QString plain = doc->text();
        const help::TextRange r = help::topicBody(plain, title);
        return plain.mid(r.start, r.length);
    }
};
text::RichText* Shipped::doc = nullptr;

} // namespace

TEST_F(Shipped, TopicsHaveTitlesAndTheTwoHeadings)
{
    const QStringList titles = help::scanHelpTopics(doc->text());
    ASSERT_GE(titles.size(), 72); // the first activation shows row 71
    EXPECT_EQ(QSet<QString>(titles.begin(), titles.end()).size(), titles.size());
    for (const QString& t : titles)
        EXPECT_FALSE(t.trimmed().isEmpty());
    EXPECT_EQ(titles.filter(QStringLiteral("####&")).size(), 1);
    EXPECT_EQ(titles.filter(QStringLiteral("####*")).size(), 1);
    EXPECT_TRUE(titles.contains(QStringLiteral("version information")));
    EXPECT_TRUE(titles.contains(QStringLiteral("cite toolbar")));

    const auto rows = help::helpListRows(titles, QStringLiteral("velmora"));
    EXPECT_EQ(rows[0].text, QStringLiteral("velmora help topics"));
    EXPECT_TRUE(rows[0].bold);
    EXPECT_EQ(rows[71].text, QStringLiteral("program overview"));
    EXPECT_FALSE(rows[71].bold);
}

TEST_F(Shipped, EveryTitleShowsItsOwnBody)
{
    const QString plain = doc->text();
    for (const QString& t : help::scanHelpTopics(plain)) {
        const help::TextRange r = help::topicBody(plain, t);
        // Its own marker, not the end of a longer title written earlier.
        const qsizetype at = plain.indexOf(t + QLatin1Char('}'));
        EXPECT_EQ(plain.at(at - 8), QLatin1Char('{')) << t.toStdString();
        const QString body = plain.mid(r.start, r.length);
        EXPECT_GE(body.size(), 10) << t.toStdString(); // a shorter body would bring the default topic back
        EXPECT_FALSE(body.contains(QLatin1Char('}'))) << t.toStdString();
    }
}

TEST_F(Shipped, LinkWordsAreTheTourAMailAndAWebAddress)
{
    const QString plain = doc->text();
    QSet<QString> words;
    for (int pos = 1; pos <= plain.size(); ++pos)
        if (auto link = help::linkWordAt(*doc, pos))
            words.insert(link->word);
    EXPECT_EQ(words, (QSet<QString>{QStringLiteral("start"), QStringLiteral("feedback@example.org"),
                                    QStringLiteral("www.example.org")}));
}

// The tour's message, when its launch box is cleared, sends the user to a help
// topic by name: that topic is there and says how to turn the start-up tour on and off.
TEST_F(Shipped, TheTopicTheTourNamesTellsHowToSwitchItsStartUp)
{
    const QRegularExpressionMatch named =
        QRegularExpression(QStringLiteral("\\|\\s*([^|]+?)\\s*\\|")).match(tour::launchOffMessage());
    ASSERT_TRUE(named.hasMatch());
    const QString title = named.captured(1);
    const QString plain = doc->text();
    ASSERT_TRUE(help::scanHelpTopics(plain).contains(title)) << title.toStdString();
    const help::TextRange r = help::topicBody(plain, title);
    const QString body = plain.mid(r.start, r.length);
    EXPECT_TRUE(body.contains(QStringLiteral("to turn this on, tick the launch box")));
    EXPECT_TRUE(body.contains(QStringLiteral("to turn it off, clear that box")));
}

// Topics that tell where a control is or what a rule does say what the program
// does, and no longer what it never did.
TEST_F(Shipped, TopicsSayWhatTheProgramDoes)
{
    const struct {
        const char* title;
        const char* says;
        const char* neverSays;
    } cases[] = {
        {"ormavel\u2122 product tour", "the launch box, launch ormavel\u2122 tour next time \u2026 starts, at the top left of "
                                        "the tour's window, above its picture",
         "under the pictures"},
        {"item dates", "a date box left empty stays empty", "missing date becomes n.d."},
        // A double click on new asks only when there are unsaved changes. On delete its
        // first release removes the selected item, so the question always comes, and
        // "no" leaves that item removed.
        {"how to delete a media item", "a double click on delete first removes the selected item, as a click does, "
                                       "and then asks whether to delete all media resources from the catalogue: yes "
                                       "empties it, no keeps the other items",
         "unsaved changes"},
        {"how to start a new catalogue", "starts a new, empty catalogue; when the current catalogue has unsaved changes",
         "asks whether to start"},
        {"delete", "a double click on delete removes the selected item and then asks whether to delete every item; "
                   "no keeps the rest",
         "unsaved changes"},
    };
    for (const auto& c : cases) {
        const QString text = body(QString::fromUtf8(c.title));
        SCOPED_TRACE(c.title);
        ASSERT_FALSE(text.isEmpty());
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.says)));
        EXPECT_FALSE(text.contains(QString::fromUtf8(c.neverSays)));
    }
}

// The dates the topic shows are the ones the item-date rule writes.
TEST_F(Shipped, ItemDatesTopicFollowsTheDateRule)
{
    const QString text = body(QStringLiteral("item dates"));
    EXPECT_TRUE(text.contains(QStringLiteral("for example 2004 05 17")));
    EXPECT_TRUE(text.contains(QStringLiteral("here ") + entry::pubDateValidate(QStringLiteral("2004 05 17")) + QLatin1Char(';')));
    EXPECT_TRUE(text.contains(QStringLiteral("such as 2004 stays as typed")));
    EXPECT_EQ(entry::pubDateValidate(QStringLiteral("2004")), QStringLiteral("2004"));
    EXPECT_TRUE(text.contains(QStringLiteral("type nd, which becomes ") + entry::pubDateValidate(QStringLiteral("nd")) +
                              QStringLiteral(" a date box")));
    EXPECT_EQ(entry::pubDateValidate(QString()), QString()); // "stays empty"
}
