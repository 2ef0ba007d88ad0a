#include "entry/roles.h"

#include <gtest/gtest.h>

using namespace entry;

TEST(RoleChoiceTable, WordsPerMediaType)
{
    EXPECT_EQ(RoleChoiceTable::wordsFor(QStringLiteral("audio recording")), QStringList{"Speaker"});
    EXPECT_EQ(RoleChoiceTable::wordsFor(QStringLiteral("monograph")), QStringList{"Editor"});
    EXPECT_EQ(RoleChoiceTable::wordsFor(QStringLiteral("journal article")), QStringList{"Editor"});
    const QStringList three{"Writer", "Director", "Producer"};
    EXPECT_EQ(RoleChoiceTable::wordsFor(QStringLiteral("video recording")), three);
    EXPECT_EQ(RoleChoiceTable::wordsFor(QStringLiteral("book - author")), three); // role column hidden
    EXPECT_EQ(RoleChoiceTable::wordsFor(QStringLiteral("Audio recording")), three);
    EXPECT_EQ(RoleChoiceTable::wordsFor(QString()), three);
    EXPECT_EQ(RoleChooserDesign::height(1), 255);
    EXPECT_EQ(RoleChooserDesign::height(3), 765);
}

TEST(RoleChooser, TicksFollowTheRoleTextIgnoringCase)
{
    const QStringList words{"Writer", "Director", "Producer"};
    const struct { const char* text; std::vector<bool> ticks; } cases[] = {
        {"Writer/Producer", {true, false, true}},
        {"writer", {true, false, false}},
        {"Coproducers", {false, false, true}}, // a word inside a longer one counts
        {"", {false, false, false}},
        {"Speaker", {false, false, false}},
        {"DIRECTOR/writer", {true, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(roleTicks(words, QLatin1String(c.text)), c.ticks);
    }
}

TEST(RoleChooser, CommitAndClickWriteTheWordsInListOrder)
{
    const QStringList words{"Writer", "Director", "Producer"};
    // Enter without changes rewrites typed text in the list's spelling.
    EXPECT_EQ(joinRoleWords(words, roleTicks(words, QStringLiteral("writer"))), QLatin1String("Writer"));
    // Space on Producer then Writer, then Enter: list order, not tick order.
    std::vector<bool> ticks = roleTicks(words, QString());
    toggleRoleTick(ticks, 2);
    toggleRoleTick(ticks, 0);
    EXPECT_EQ(joinRoleWords(words, ticks), QLatin1String("Writer/Producer"));
    toggleRoleTick(ticks, 7); // no such row
    EXPECT_EQ(joinRoleWords(words, ticks), QLatin1String("Writer/Producer"));
    EXPECT_EQ(joinRoleWords(words, {true, true, true}), QLatin1String("Writer/Director/Producer"));
    EXPECT_EQ(joinRoleWords(words, {}), QString());

    const struct { const char* text; int row; const char* result; } clicks[] = {
        {"Writer", 1, "Writer/Director"},
        {"Writer/Director", 0, "Director"},
        {"", 2, "Producer"},
        {"Producer", 2, ""},
        {"my own words", 0, "Writer"}, // unrecognised text is replaced on commit
        {"Writer", -1, "Writer"},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(clickRoleRow(words, QLatin1String(c.text), c.row), QLatin1String(c.result));
    }
    EXPECT_EQ(clickRoleRow(QStringList{"Editor"}, QStringLiteral("editor"), 0), QString());
}
