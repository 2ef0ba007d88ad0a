// The help document we ship: it must parse into topics the window can show.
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
