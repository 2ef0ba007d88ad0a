#include "entry/field_rules.h"
#include "entry/media_types.h"

#include <gtest/gtest.h>

#include <random>

using namespace entry;

namespace {

// The change handler as a form runs it: every write is a change that runs
// the handler again, nested, before the outer run goes on with its next rule.
struct HandlerModel {
    ShorthandBox box;
    QString type;
    QString text;
    std::vector<int> rules;
    int depth = 0;

    void change()
    {
        ASSERT_LT(++depth, 1000);
        const QString start = text;
        int rule = 1;
        while (auto w = nextShorthandWrite(box, type, start, text, rule)) {
            rule = w->rule + 1;
            if (w->text == text)
                continue; // an equal write is no change
            text = w->text;
            rules.push_back(w->rule);
            change();
        }
        --depth;
    }
};

struct ShorthandCase {
    const char* type;
    const char* text;
    const char* result;
    std::vector<int> rules;
};

void expectCases(ShorthandBox box, std::initializer_list<ShorthandCase> cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " / " + c.text);
        const ShorthandResult r = shorthandChange(box, QLatin1String(c.type), QLatin1String(c.text));
        EXPECT_EQ(r.text, QLatin1String(c.result));
        EXPECT_EQ(r.rules, c.rules);
        EXPECT_EQ(r.caret, r.changed() ? r.text.size() : -1);
    }
}

} // namespace

TEST(Shorthands, EditionBox)
{
    expectCases(ShorthandBox::Edition, {
        {"video recording", "vh", "VHS", {1}},
        {"video recording", "VH", "VH", {}},            // case-sensitive
        {"video recording", "2 dv", "2 DVD", {2}},
        {"video recording", "cd", "cd", {}},
        {"audio recording", "Score", "ScoRecord", {6}},  // any word ending in "re"
        {"music recording", "2 ca", "2 Cassette", {4}},
        {"music recording", "2 Casset", "2 ", {5}},      // two backspaces after "Cassette"
        {"music recording", "Reco", "", {7}},
        {"audio recording", "cd", "CD", {3}},
        {"music recording", "CD", "CD", {}},
        {"music recording", "Cassette", "Cassette", {}}, // stored texts stay
        {"music recording", "Record", "Record", {}},
        {"book - editor", "re", "Rev.", {8}},
        {"encyclopaedia article", "2re", "2Rev.", {8}},
        {"dictionary", "re", "Rev.", {8}},
        {"journal article", "re", "re", {}},
        {"computer software", "re", "re", {}},
        {"book - author", "", "", {}},
        {"Video recording", "vh", "vh", {}},
        // Nested runs: each erasure's write runs the rules again on what is left.
        {"music recording", "recoreco", "", {7, 7}},
        {"music recording", "careco", "Cassette", {7, 4}},
        {"music recording", "cacasset", "Cassette", {5, 4}},
        {"audio recording", "reCASSET", "Record", {5, 6}},
        {"audio recording", "cassetreco", "", {7, 5}},
    });
}

TEST(Shorthands, IssueBoxOfAMonograph)
{
    expectCases(ShorthandBox::Issue, {
        {"monograph", "se", "Serial No. ", {1}},
        {"monograph", "Sept", "Se", {6}},
        {"monograph", "Serial No", "", {2}},
        {"monograph", "2 Whole No", "2 ", {4}},
        {"monograph", "wh", "Whole No. ", {3}},
        {"monograph", "pa", "Pt. ", {5}},
        {"monograph", "Pt", "", {6}},
        {"monograph", "Serial No. 4", "Serial No. 4", {}},
        {"monograph", "sePt", "Serial No. ", {6, 1}},
        {"monograph", "whole nopt", "", {6, 4}},
        {"journal article", "se", "se", {}},
    });
}

TEST(Shorthands, StepIsOneRunOfTheHandler)
{
    // Expansions test the starting text, erasures the current one.
    auto w = nextShorthandWrite(ShorthandBox::Edition, QStringLiteral("music recording"), QStringLiteral("ca"),
                                QStringLiteral("xReco"), 1);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->rule, 4);
    EXPECT_EQ(w->text, QLatin1String("Cassette"));
    w = nextShorthandWrite(ShorthandBox::Edition, QStringLiteral("music recording"), QStringLiteral("ca"),
                           QStringLiteral("xReco"), 5);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->rule, 7);
    EXPECT_EQ(w->text, QLatin1String("x"));
    EXPECT_FALSE(nextShorthandWrite(ShorthandBox::Edition, QStringLiteral("music recording"), QStringLiteral("ca"),
                                    QStringLiteral("xReco"), 8));
    EXPECT_FALSE(nextShorthandWrite(ShorthandBox::Issue, QStringLiteral("monograph"), QStringLiteral("x"),
                                    QStringLiteral("x"), 1));
}

// The chain that shorthandChange unrolls matches the handler's nested runs
// write for write, and ends on a text that no rule matches.
TEST(Shorthands, ChainMatchesNestedRuns)
{
    const std::vector<const char*> pieces = {"re", "reco", "Reco", "ca", "casset", "CASSET", "cd", "vh", "dv",
                                             "se", "serial no", "wh", "whole no", "pa", "pt", "Pt", "e", "r",
                                             "c", "a", "o", "t", " ", "2", "S"};
    const std::vector<std::pair<ShorthandBox, const char*>> boxes = {
        {ShorthandBox::Edition, "music recording"}, {ShorthandBox::Edition, "audio recording"},
        {ShorthandBox::Edition, "video recording"}, {ShorthandBox::Edition, "book - author"},
        {ShorthandBox::Issue, "monograph"},
    };
    std::mt19937 rng(20260101);
    std::uniform_int_distribution<size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> len(0, 8);
    for (int i = 0; i < 4000; ++i) {
        QString text;
        for (int n = len(rng); n > 0; --n)
            text += QLatin1String(pieces[pick(rng)]);
        for (const auto& [box, type] : boxes) {
            HandlerModel model{box, QLatin1String(type), text, {}};
            model.change();
            const ShorthandResult r = shorthandChange(box, QLatin1String(type), text);
            ASSERT_EQ(r.text, model.text) << type << " / " << text.toStdString();
            ASSERT_EQ(r.rules, model.rules) << type << " / " << text.toStdString();
            ASSERT_FALSE(shorthandChange(box, QLatin1String(type), r.text).changed());
        }
    }
}

TEST(Shorthands, LongEraseChainsNeitherRecurseNorBlowUp)
{
    QString text;
    for (int i = 0; i < 20000; ++i)
        text += QStringLiteral("reco");
    const ShorthandResult r = editionChange(QStringLiteral("audio recording"), text);
    EXPECT_EQ(r.text, QString());
    EXPECT_EQ(r.rules.size(), 20000u);
}

TEST(EditionValidate, LeadingNumberOrRev)
{
    const struct { const char* type; const char* text; const char* result; } cases[] = {
        {"book - author", "3rd", "3"},
        {"book - author", "2.50", "2.5"},
        {"book - author", "0", "1"},
        {"book - author", "-2", "1"},
        {"book - author", "-0.5", "1"},
        {"book - author", "0.75", "1"},
        {"book - author", "second", "1"},
        {"book - author", "REV. 2", "Rev."},
        {"book - author", "rev.", "Rev."},
        {"book - author", "rev", "1"},
        {"book - author", "", ""},
        {"book - author", "  4th", "4"},
        {"book - author", "+3", "3"},
        {"book - author", "007", "7"},
        {"book - author", "1.0", "1"},
        {"book - author", "12.", "12"},
        {"book - author", "1e5", "1"},
        {"book - author", "123456789012345678901234567890", "123456789012345678901234567890"},
        {"journal article", "re", "1"},
        {"newsgroup message", "17b", "17"},
        {"computer software", "2nd", "2nd"},
        {"video recording", "DVD", "DVD"},
        {"report - editor", "TR-7", "TR-7"},
        {"Book - author", "3rd", "3"}, // not an excepted type
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " / " + c.text);
        EXPECT_EQ(editionValidate(QLatin1String(c.type), QLatin1String(c.text)), QLatin1String(c.result));
    }
}

TEST(EndLocator, ShownWhileTheStartHoldsAColon)
{
    EXPECT_EQ(endLocatorShown(QStringLiteral("video recording"), QStringLiteral("1:05")), true);
    EXPECT_EQ(endLocatorShown(QStringLiteral("music recording"), QStringLiteral("105")), false);
    EXPECT_EQ(endLocatorShown(QStringLiteral("audio recording"), QString()), false);
    EXPECT_EQ(endLocatorShown(QStringLiteral("journal article"), QStringLiteral("1:05")), std::nullopt);
}

TEST(DateRules, ItemDate)
{
    const struct { const char* text; const char* result; } cases[] = {
        {"ND", "n.d."},
        {"N.D", "n.d."},
        {"n.d.", "n.d."},
        {"n. d.", "n. d."},
        {"2004", "2004"},
        {"", ""},
        {"2004 03 15", "2004, March 15"},
        {"2004/3", "2004, March"},
        {"2004-03", "2004, March"},
        {"2004/3/5", "2004, March 5"},
        {"to be announced", "to be announced"},
        {"2004, March 15", "2004, March 15"},
        {"2004, March", "2004, March"},
        {"2004 02 30", "2004 02 30"},
        {"2000 2 29", "2000, February 29"},
        {"1900 2 29", "1900 2 29"},
        {"2004 13", "2004 13"},
        {"04 03 15", "04 03 15"},
        {"15-03-2004", "15-03-2004"}, // day and month order unknown: kept
        {"15 March 2004", "2004, March 15"},
        {"March 15, 2004", "2004, March 15"},
        {"2004 ", "2004 "},
        {"2004  03 15", "2004, March 15"},
        {"2004 - 3", "2004, March"}, // no day in the text, none invented
        {"0000 3", "0000 3"},
        {"2004 003", "2004 003"},
        {"2004 3 005", "2004 3 005"},
        {"2004 march", "2004, March"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(pubDateValidate(QLatin1String(c.text)), QLatin1String(c.result));
    }
}

// Typed text of too few or too many parts is no date, and is never read past its end.
TEST(DateRules, ReadsOnlyTwoOrThreeParts)
{
    for (const char* text : {"", " ", "-", "2004", "2004 ", " 2004", "2004,", "March", "March ", "2004 3 5 6",
                             "2004 March 5 x", "1 2 3 4 5 6 7 8"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(readDate(QLatin1String(text)).has_value());
    }
    const auto d = readDate(QStringLiteral("2004 3"));
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->year * 100 + d->month, 200403);
    EXPECT_EQ(d->day, 0);
}

TEST(DateRules, RetrievalDates)
{
    const struct { const char* type; const char* text; const char* first; const char* publisher; } cases[] = {
        {"internet article", "2004 3 5", "2004 3 5", "March 5, 2004"},
        {"online newspaper article", "March 5, 2004", "March 5, 2004", "March 5, 2004"},
        {"book - author", "2004 3 5", "2004 3 5", "2004 3 5"},
        {"computer software", "2005-11", "November, 2005", "2005-11"},
        {"data file", "2005 11 3", "November 3, 2005", "2005 11 3"},
        {"data file", "November, 2005", "November, 2005", "November, 2005"},
        {"journal article", "12-15", "12-15", "12-15"},
        {"computer software", "nd", "nd", "nd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " / " + c.text);
        EXPECT_EQ(firstPageValidate(QLatin1String(c.type), QLatin1String(c.text)), QLatin1String(c.first));
        EXPECT_EQ(publisherValidate(QLatin1String(c.type), QLatin1String(c.text)), QLatin1String(c.publisher));
    }
}

TEST(DateRules, OwnOutputReadsBackToTheSameDate)
{
    for (int m = 1; m <= 12; ++m)
        for (int d : {1, 9, 10, 28}) {
            const QString typed = QStringLiteral("1999 %1 %2").arg(m).arg(d);
            const QString once = pubDateValidate(typed);
            EXPECT_NE(once, typed);
            EXPECT_EQ(pubDateValidate(once), once);
            const QString retrieval = firstPageValidate(QStringLiteral("data file"), typed);
            EXPECT_EQ(firstPageValidate(QStringLiteral("data file"), retrieval), retrieval);
            EXPECT_EQ(pubDateValidate(retrieval), once);
        }
}

TEST(ListFields, ShortTitleAndSortKey)
{
    EXPECT_EQ(shortTitle(QString()), QLatin1String(" ..."));
    EXPECT_EQ(shortTitle(QStringLiteral("Short")), QLatin1String("Short ..."));
    const QString forty(40, QLatin1Char('x'));
    EXPECT_EQ(shortTitle(forty), forty + " ...");
    EXPECT_EQ(shortTitle(forty + "y"), forty + " ...");
    // A character outside the basic plane is never cut in half.
    const QString wide = QString(39, QLatin1Char('x')) + QString::fromUtf8("\xF0\x9F\x93\x9A") + "z";
    EXPECT_EQ(shortTitle(wide), QString(39, QLatin1Char('x')) + " ...");

    EXPECT_EQ(sortKey(true, QStringLiteral("Smith"), QStringLiteral("John"), QStringLiteral("T")),
              QLatin1String("Smith, J. ..."));
    EXPECT_EQ(sortKey(true, QStringLiteral("Smith"), QString(), QStringLiteral("T")),
              QLatin1String("Smith, . ..."));
    const QString kichi = QString::fromUtf8("\xF0\xA0\xAE\xB7"); // U+20BB7, taken whole
    EXPECT_EQ(sortKey(true, QStringLiteral("Smith"), kichi + "太", QStringLiteral("T")), "Smith, " + kichi + ". ...");
    EXPECT_EQ(sortKey(true, QString(), QStringLiteral("John"), QStringLiteral("Whole title, kept")),
              QLatin1String("Whole title, kept"));
    EXPECT_EQ(sortKey(false, QStringLiteral("Smith"), QStringLiteral("John"), QStringLiteral("Title")),
              QLatin1String("Title"));
}
