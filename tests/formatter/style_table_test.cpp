#include "formatter_fixture.h"

#include <gtest/gtest.h>

using namespace formatter;
using formatter_test::optionsFor;

namespace {

// The style list's rows, in their order: what the list shows and the row the settings keep.
TEST(StyleTable, RowsNameDescribeAndPlaceEachStyle)
{
    const struct { const char *name, *description, *discipline; } rows[] = {
        {"apa", "format based on the publication manual of the apa fifth edition", "psychology"},
        {"author-date", "general referencing style with author and date citations", "general"},
        {"harvard", "updated harvard format with uppercase authors", "science"},
        {"harvard original", "original harvard format with cited page references", "science"},
        {"standard", "general standard referencing style", "general"},
    };
    const auto& t = styleTable();
    ASSERT_EQ(t.size(), std::size(rows));
    for (size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t[i].name, rows[i].name);
        EXPECT_EQ(t[i].description, rows[i].description);
        EXPECT_EQ(t[i].discipline, rows[i].discipline);
    }
}

TEST(StyleTable, InitialValuesAreApaButEditionAndCite)
{
    StyleOptions initial = initialStyleOptions();
    StyleOptions apa = optionsFor("apa");
    EXPECT_EQ(initial.OPTedition, "");
    EXPECT_EQ(initial.OPTcite, "author, year");
    initial.OPTedition = apa.OPTedition;
    initial.OPTcite = apa.OPTcite;
    EXPECT_EQ(initial, apa);
}

TEST(StyleTable, ApplyingRewritesEveryOption)
{
    StyleOptions o = initialStyleOptions();
    ASSERT_TRUE(applyStyle("apa", o));
    ASSERT_TRUE(applyStyle("harvard", o));
    EXPECT_EQ(o, styleTable()[2].options);
    ASSERT_TRUE(applyStyle("harvard", o));
    EXPECT_EQ(o, styleTable()[2].options);
}

TEST(StyleTable, UnknownNameChangesNothing)
{
    for (const char* name : {"", "Apa", "apa ", " apa", "Harvard", "harvard  original", "vancouver"}) {
        StyleOptions o = optionsFor("standard");
        EXPECT_FALSE(applyStyle(name, o)) << name;
        EXPECT_EQ(o, styleTable()[4].options) << name;
        EXPECT_EQ(findStyle(name), nullptr) << name;
    }
    StyleOptions fresh = initialStyleOptions();
    applyStyle("APA", fresh);
    EXPECT_EQ(fresh, initialStyleOptions());
}

// The sample spans cover the texts the style picker names.
TEST(StyleTable, SampleSpansCoverTheirTexts)
{
    auto covered = [](const ReferenceStyle& s, int i) {
        const SampleSpan& sp = s.sampleSpans[i];
        return s.sampleReference.mid(sp.start, sp.length);
    };
    const auto& t = styleTable();
    ASSERT_EQ(t[0].sampleSpans.size(), 1);
    EXPECT_EQ(covered(t[0], 0), "The good food guide, 3");
    ASSERT_EQ(t[1].sampleSpans.size(), 2);
    EXPECT_EQ(t[1].sampleSpans[0].style, text::Style::Bold);
    EXPECT_EQ(covered(t[1], 0), "3");
    EXPECT_EQ(t[1].sampleReference.mid(t[1].sampleSpans[0].start - 2, 4), ", 3(");
    EXPECT_EQ(covered(t[1], 1), "The good food guide,");
    EXPECT_EQ(covered(t[2], 0), "The good food guide, ");
    EXPECT_EQ(covered(t[3], 0), "The good food guide, ");
    EXPECT_EQ(covered(t[4], 0), "The good food guide,");
    EXPECT_EQ(t[3].sampleCitation, "(Vendrel, Ostrey & Pellam 2006, pp. 147-148)");
    EXPECT_EQ(t[1].sampleReference,
              "Vendrel, G. D., Ostrey, J. S. and Pellam, T., Jr. (2006). \"Chocolate tart with orange sorbet\". "
              "The good food guide, 3(7), 147-148.");
}

} // namespace
