#include "entry/field_rules.h"
#include "entry/media_types.h"
#include "entry/roles.h"
#include "entry/slot_captions.h"

#include <QSet>
#include <gtest/gtest.h>

#include <map>
#include <limits>
#include <set>

using namespace entry;

namespace {

using Kind = MediaListRowKind;

QString cell0(int row) { return MediaTypeTable::rows().at(static_cast<size_t>(row)).cell0; }

} // namespace

TEST(MediaTypeTable, NamesAndDescriptions)
{
    const QStringList names = MediaTypeTable::names();
    ASSERT_EQ(names.size(), 40);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 40);
    for (const QString& n : names) {
        EXPECT_EQ(n, n.toLower());
        EXPECT_EQ(n, n.simplified());
        EXPECT_EQ(MediaTypeTable::rows()[static_cast<size_t>(MediaTypeTable::rowOf(n))].typeName(), n);
    }
    EXPECT_EQ(MediaTypeTable::rowOf(QStringLiteral("book - no author or editor")), 3);
    EXPECT_EQ(MediaTypeTable::find(QStringLiteral("book - no author or editor"))->description,
              QLatin1String("book with neither an author or editor"));
    EXPECT_EQ(MediaTypeTable::find(QStringLiteral("journal article - online version"))->description,
              MediaTypeTable::find(QStringLiteral("online journal article"))->description);
    EXPECT_EQ(MediaTypeTable::find(QStringLiteral("symposium"))->description,
              QLatin1String("contribution to a symposium"));
    EXPECT_EQ(MediaTypeTable::defaultMediaType(), QLatin1String("book - author"));
    EXPECT_EQ(MediaTypeTable::rowOf(MediaTypeTable::defaultMediaType()), MediaTypeTable::kDefaultRow);

    // A heading whose text is also a type yields a type only from its type row.
    for (int heading : {21, 24, 31, 44}) {
        EXPECT_EQ(MediaTypeTable::rows()[static_cast<size_t>(heading)].typeName(), QString());
        EXPECT_EQ(MediaTypeTable::rows()[static_cast<size_t>(heading + 1)].typeName(), cell0(heading));
    }
    EXPECT_FALSE(MediaTypeTable::isMediaType(QStringLiteral("journal")));
    EXPECT_FALSE(MediaTypeTable::isMediaType(QStringLiteral("Book - author")));
    EXPECT_FALSE(MediaTypeTable::isMediaType(QString()));
}

// Every table and rule that branches on a name names one of the 40, and
// covers exactly the types it should.
TEST(MediaTypeTable, TablesAndRulesNameOnlyKnownTypes)
{
    const QStringList names = MediaTypeTable::names();

    std::map<QString, int> slotRows;
    for (const auto& row : SlotCaptionTable::rows())
        for (const QString& n : row.names) {
            EXPECT_TRUE(MediaTypeTable::isMediaType(n)) << n.toStdString();
            ++slotRows[n];
        }
    EXPECT_EQ(SlotCaptionTable::rows().size(), 35u);
    for (const QString& n : names)
        EXPECT_EQ(slotRows[n], 1) << n.toStdString();

    auto setOf = [](std::initializer_list<const char*> l) {
        std::set<QString> s;
        for (const char* n : l) {
            EXPECT_TRUE(MediaTypeTable::isMediaType(QLatin1String(n))) << n;
            s.insert(QLatin1String(n));
        }
        return s;
    };
    auto selected = [&](auto pred) {
        std::set<QString> s;
        for (const QString& n : names)
            if (pred(n))
                s.insert(n);
        return s;
    };

    const auto editorRoles = setOf({"online journal article", "journal article - online version",
                                    "journal article - abstract", "journal article - special issue",
                                    "journal article - supplement", "monograph", "journal article"});
    EXPECT_EQ(selected([](const QString& n) { return RoleChoiceTable::wordsFor(n) == QStringList{"Editor"}; }),
              editorRoles);
    EXPECT_EQ(selected([](const QString& n) { return RoleChoiceTable::wordsFor(n) == QStringList{"Speaker"}; }),
              setOf({"audio recording"}));

    EXPECT_EQ(selected([](const QString& n) { return editionKeptAsTyped(n); }),
              setOf({"music recording", "audio recording", "video recording", "report - author", "report - editor",
                     "computer software", "data file"}));
    EXPECT_EQ(selected([](const QString& n) { return editionChange(n, QStringLiteral("re")).text == "Rev."; }),
              setOf({"book - author", "book - editor", "book - no author or editor", "encyclopaedia",
                     "encyclopaedia article", "brochure", "dictionary"}));
    EXPECT_EQ(selected([](const QString& n) { return editionChange(n, QStringLiteral("vh")).changed(); }),
              setOf({"video recording"}));
    EXPECT_EQ(selected([](const QString& n) { return editionChange(n, QStringLiteral("cd")).changed(); }),
              setOf({"music recording", "audio recording"}));
    EXPECT_EQ(selected([](const QString& n) { return issueChange(n, QStringLiteral("se")).changed(); }),
              setOf({"monograph"}));
    EXPECT_EQ(selected([](const QString& n) { return firstPageValidate(n, QStringLiteral("2005 11")) != "2005 11"; }),
              setOf({"computer software", "data file"}));
    EXPECT_EQ(selected([](const QString& n) { return publisherValidate(n, QStringLiteral("2005 11")) != "2005 11"; }),
              setOf({"internet article - no author", "internet article", "online journal article",
                     "online newsletter article", "online newspaper article"}));
}

TEST(MediaTypeChooser, EnterRuleSkipsSeparatorsInTheDirectionOfTravel)
{
    // Down from row 3 onto the separator lands on the heading "journal".
    EXPECT_EQ(MediaTypeTable::enterRow(3, 4).row, 5);
    EXPECT_EQ(MediaTypeTable::enterRow(3, 4).travel, kTravelDown);
    // Up from row 5 lands on row 3.
    EXPECT_EQ(MediaTypeTable::enterRow(5, 4).row, 3);
    EXPECT_EQ(MediaTypeTable::enterRow(5, 4).travel, kTravelUp);
    // A filled row stops at once; an equal row counts as up.
    EXPECT_EQ(MediaTypeTable::enterRow(1, 2).row, 2);
    EXPECT_EQ(MediaTypeTable::enterRow(2, 2).travel, kTravelUp);

    // The pointer resting on the separator alternates between rows 3 and 5.
    int current = MediaTypeTable::enterRow(3, 4).row;
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        current = MediaTypeTable::enterRow(current, 4).row;
        seen.push_back(current);
    }
    EXPECT_EQ(seen, (std::vector<int>{3, 5, 3, 5}));

    // Rows outside the list are bounded.
    EXPECT_EQ(MediaTypeTable::enterRow(0, -5).row, 0);
    EXPECT_EQ(MediaTypeTable::enterRow(0, 500).row, 66);
}

TEST(MediaTypeChooser, CommitTakesTheTypeOfTheRow)
{
    const struct { int row; int taken; const char* name; } cases[] = {
        {1, 1, "book - author"},
        {5, 6, "journal article"},   // heading "journal"
        {21, 22, "brochure"},        // heading "brochure" takes the type "brochure"
        {66, 66, "report - editor"},
        {4, 6, "journal article"},   // a separator never yields a fragment of a heading
        {-3, 1, "book - author"},
        {900, 66, "report - editor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const auto r = MediaTypeTable::commit(c.row);
        EXPECT_EQ(r.row, c.taken);
        EXPECT_EQ(r.name, QLatin1String(c.name));
    }
}

TEST(MediaTypeChooser, ArrowKeysAndScrollArrowsStayInTheList)
{
    // Five presses, separators skipped on the way and counted as no press.
    EXPECT_EQ(MediaTypeTable::arrowKeyMoves(1, 5), 7);   // 2, 3, 5, 6, 7
    EXPECT_EQ(MediaTypeTable::arrowKeyMoves(7, -5), 1);  // 6, 5, 3, 2, 1
    EXPECT_EQ(MediaTypeTable::arrowKeyMoves(1, -5), 0);
    EXPECT_EQ(MediaTypeTable::arrowKeyMoves(64, 5), 66);
    EXPECT_EQ(MediaTypeTable::arrowKeyMoves(66, 5), 66);
    EXPECT_EQ(MediaTypeTable::arrowKeyMoves(0, 1000000), 66);
    EXPECT_EQ(MediaTypeTable::arrowKeyMoves(66, std::numeric_limits<int>::min()), 0);
    for (int r = 0; r < MediaTypeTable::kRowCount; ++r)
        for (int n : {-5, 5})
            EXPECT_NE(MediaTypeTable::rows()[static_cast<size_t>(MediaTypeTable::arrowKeyMoves(r, n))].kind,
                      Kind::Separator);

    // The catalogue list's arrows: rows 1 to Rows - 1, the header excluded.
    EXPECT_EQ(boundedRowMove(1, 5, 1, 3), 3); // three items, the later presses find no row
    EXPECT_EQ(boundedRowMove(3, -5, 1, 3), 1);
    EXPECT_EQ(boundedRowMove(2, 1, 1, 0), 2); // no item rows: nothing moves
    EXPECT_EQ(boundedRowMove(1, std::numeric_limits<int>::max(), 1, 9999), 9999);
}

TEST(MediaTypeChooser, ThumbRunsDownTheTrackAndIsBounded)
{
    EXPECT_DOUBLE_EQ(MediaTypeTable::thumbTop(0), 510.0);
    EXPECT_DOUBLE_EQ(MediaTypeTable::thumbTop(66), 2730.0);
    EXPECT_NEAR(MediaTypeTable::thumbTop(1) - MediaTypeTable::thumbTop(0), 33.64, 0.01);
    // A single row or none would divide by zero; past the last row stays at the end.
    EXPECT_DOUBLE_EQ(MediaTypeTable::thumbTop(0, 1), 510.0);
    EXPECT_DOUBLE_EQ(MediaTypeTable::thumbTop(3, 0), 510.0);
    EXPECT_DOUBLE_EQ(MediaTypeTable::thumbTop(80), 2730.0);
    EXPECT_DOUBLE_EQ(MediaTypeTable::thumbTop(-4), 510.0);
}

TEST(MediaTypeChooser, LeftCellColours)
{
    EXPECT_EQ(MediaTypeTable::leftCellBackColour(4), 0xE0E0E0u);
    EXPECT_EQ(MediaTypeTable::leftCellBackColour(3), 0xFFFFFFu);
    EXPECT_EQ(MediaTypeTable::leftCellBackColour(5), 0xFFFFFFu);
    EXPECT_EQ(MediaTypeTable::leftCellBackColour(-1), 0xFFFFFFu);
}
