#include "formatter_fixture.h"

#include <gtest/gtest.h>

using namespace formatter;
using formatter_test::optionsFor;

namespace {

const QString kQ = QStringLiteral("\"");

// Each style's fourteen values in the order the options are written.
TEST(StyleTable, OptionValuesPerStyle)
{
    const std::vector<std::pair<QString, QStringList>> expected{
        {"apa", {"", ",", "standard", "&", ".", ".", " (", "", "1", "0", "", "", ":", "(author, date)"}},
        {"author-date", {kQ, "", "standard", "and", ".", ",", ", ", "", "0", "1", "", "", ",", "(author, date)"}},
        {"harvard", {"", "", "uppercase", "&", "", ",", ", ", "", "0", "0", "", "", ",", "(author, date)"}},
        {"harvard original",
         {"", "", "standard", "&", "", ",", ", ", "", "0", "0", "", "", ",", "(author date, pages)"}},
        {"standard", {kQ, "", "standard", "and", ".", ",", ", ", "vol.", "1", "0", "no.", "p./pp.", ",", "(author, date)"}},
    };
    ASSERT_EQ(styleTable().size(), expected.size());
    for (size_t row = 0; row < expected.size(); ++row) {
        const ReferenceStyle& s = styleTable()[row];
        EXPECT_EQ(s.name, expected[row].first);
        for (size_t i = 0; i < optionFields().size(); ++i)
            EXPECT_EQ(s.options.*(optionFields()[i].member), expected[row].second[static_cast<qsizetype>(i)])
                << s.name.toStdString() << " " << optionFields()[i].name;
    }
}

TEST(StyleTable, DescriptionsAndDisciplines)
{
    const auto& t = styleTable();
    EXPECT_EQ(t[0].description, "format based on the publication manual of the apa fifth edition");
    EXPECT_EQ(t[1].description, "general referencing style with author and date citations");
    EXPECT_EQ(t[2].description, "updated harvard format with uppercase authors");
    EXPECT_EQ(t[3].description, "original harvard format with cited page references");
    EXPECT_EQ(t[4].description, "general standard referencing style");
    const QStringList disciplines{"psychology", "general", "science", "science", "general"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(t[static_cast<size_t>(i)].discipline, disciplines[i]);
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
