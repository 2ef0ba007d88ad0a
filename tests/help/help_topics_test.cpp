#include "help/help_topics.h"

#include <gtest/gtest.h>

namespace help {
namespace {

TEST(HelpTopics, TitlesInDocumentOrder)
{
    const QString doc = QStringLiteral("intro {0000001saving files} body one {0000002Adding items} body "
                                       "{0000003start here####&} {0000004all####*} tail");
    EXPECT_EQ(scanHelpTopics(doc), QStringList({"saving files", "Adding items", "start here####&", "all####*"}));
}

TEST(HelpTopics, MissingOrShortMarkers)
{
    EXPECT_TRUE(scanHelpTopics(QStringLiteral("no markers at all")).isEmpty());
    EXPECT_TRUE(scanHelpTopics(QString()).isEmpty());
    // The marker without "}" ends the scan there.
    EXPECT_EQ(scanHelpTopics(QStringLiteral("{0000001one} {0000002two {0000003three}")),
              QStringList({"one", "two {0000003three"}));
    EXPECT_EQ(scanHelpTopics(QStringLiteral("{0000001one} {0000002never closed")), QStringList({"one"}));
    // Too short to hold a title: listed as nothing, the scan goes on after it.
    EXPECT_EQ(scanHelpTopics(QStringLiteral("{12} {}{0000001ok}")), QStringList({"ok"}));
    EXPECT_EQ(scanHelpTopics(QStringLiteral("{0000001}")), QStringList({""}));
}

TEST(HelpTopics, ListSortedCaseSensitiveWithBoldHeadings)
{
    const auto rows = helpListRows({"saving", "Adding", "start####&", "all####*", "adding"}, "velmora");
    ASSERT_EQ(rows.size(), 5);
    const QStringList texts = {rows[0].text, rows[1].text, rows[2].text, rows[3].text, rows[4].text};
    EXPECT_EQ(texts, QStringList({"Adding", "adding", "velmora help topics", "saving", "what do you want to do?"}));
    EXPECT_TRUE(rows[2].bold);
    EXPECT_TRUE(rows[4].bold);
    EXPECT_FALSE(rows[0].bold);
}

} // namespace
} // namespace help
