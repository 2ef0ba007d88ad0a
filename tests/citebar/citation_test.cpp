#include "citebar/citation.h"

#include <gtest/gtest.h>

#include <QStringList>

using catalogue::CatalogueRecord;
using namespace citebar;

namespace {

formatter::StyleOptions style(const char* name)
{
    formatter::StyleOptions o = formatter::initialStyleOptions();
    EXPECT_TRUE(formatter::applyStyle(QString::fromLatin1(name), o)) << name;
    return o;
}

CatalogueRecord item(const QStringList& surnames, const QString& date = QStringLiteral("2004"),
                     const QString& firstPage = {}, const QString& lastPage = {}, const QString& title = {})
{
    CatalogueRecord r;
    for (int k = 0; k < surnames.size() && k < catalogue::kAuthorLines; ++k)
        r[catalogue::authorLastNameField(k)] = surnames[k];
    r[catalogue::itemDate] = date;
    r[catalogue::startLocator] = firstPage;
    r[catalogue::endLocator] = lastPage;
    r[catalogue::mainTitle] = title;
    return r;
}

QStringList names(int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QString(QChar(u'A' + i));
    return out;
}

CatalogueRecord citedBefore(CatalogueRecord r)
{
    r[catalogue::checkMark] = kEtAl;
    return r;
}

} // namespace

TEST(CitationAuthors, ByStyleAndAuthorCount)
{
    struct Case {
        int authors;
        bool etAl;
        const char* apa;
        const char* authorDate; // also "standard"
        const char* harvard;    // also "harvard original"
    };
    const Case cases[] = {
        {1, false, "A", "A", "A"},
        {2, false, "A & B", "A and B", "A & B"},
        {3, false, "A, B, & C", "A, B and C", "A, B & C"},
        {6, false, "A, B, C, D, E, & F", "A, B, C, D, E and F", "A, B, C, D, E & F"},
        {7, false, "A, B, C, D, E, F, et al.", "A, B, C, D, E, F, et al.", "A, B, C, D, E, F, et al."},
        {10, false, "A, B, C, D, E, F, et al.", "A, B, C, D, E, F, et al.", "A, B, C, D, E, F, et al."},
        {1, true, "A", "A", "A"},
        {2, true, "A & B", "A and B", "A & B"},
        {3, true, "A et al.", "A et al.", "A et al."},
        {8, true, "A et al.", "A et al.", "A et al."},
    };
    const auto apa = style("apa"), authorDate = style("author-date"), standard = style("standard"),
               harvard = style("harvard"), original = style("harvard original");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.authors << " authors, et al. " << c.etAl);
        CatalogueRecord r = item(names(c.authors));
        if (c.etAl)
            r = citedBefore(r);
        EXPECT_EQ(composeCitationAuthors(r, apa).toStdString(), c.apa);
        EXPECT_EQ(composeCitationAuthors(r, authorDate).toStdString(), c.authorDate);
        EXPECT_EQ(composeCitationAuthors(r, standard).toStdString(), c.authorDate);
        EXPECT_EQ(composeCitationAuthors(r, harvard).toStdString(), c.harvard);
        EXPECT_EQ(composeCitationAuthors(r, original).toStdString(), c.harvard);
    }
}

TEST(CitationAuthors, TitleGapsAndBlanks)
{
    const auto apa = style("apa");
    // No first surname: the title in quotes, although later lines are filled.
    CatalogueRecord noFirst = item({QString(), QStringLiteral("B")}, {}, {}, {},
                                   QStringLiteral("a very long title (second edition) that is never cut"));
    EXPECT_EQ(composeCitationAuthors(noFirst, apa),
              QStringLiteral("\"a very long title (second edition) that is never cut\""));
    EXPECT_EQ(composeCitationAuthors(item({}), apa), QStringLiteral("\"\""));
    // A gap ends the list; a surname is written as entered.
    EXPECT_EQ(composeCitationAuthors(item({QStringLiteral("van der Berg"), QStringLiteral("Li"), QString(),
                                           QStringLiteral("Never")}),
                                     apa),
              QStringLiteral("van der Berg & Li"));
    // The mark counts only as exactly "et al.".
    CatalogueRecord almost = item(names(3));
    almost[catalogue::checkMark] = QStringLiteral("a");
    EXPECT_EQ(composeCitationAuthors(almost, apa), QStringLiteral("A, B, & C"));
}

TEST(CitationParts, YearAndPages)
{
    struct Case {
        const char* date;
        const char* first;
        const char* last;
        const char* year;
        const char* pages;
    };
    const Case cases[] = {
        {"2004, March", "", "", "2004", ""},
        {"n.d.", "", "", "n.d.", ""},
        {"99", "147", "", "99", ", p. 147"},
        {"", "147", "148", "", ", pp. 147-148"},
        {"2006", "123456", "1234567", "2006", ", pp. 1234-1234"},
        {"2006", "", "12", "2006", ", pp. -12"},
        // A cut never halves a character beyond the Basic Multilingual Plane (U+20BB7).
        {"200\xF0\xA0\xAE\xB7", "14\xF0\xA0\xAE\xB7", "", "200", ", p. 14\xF0\xA0\xAE\xB7"},
        {"2006", "147\xF0\xA0\xAE\xB7", "\xF0\xA0\xAE\xB7\xF0\xA0\xAE\xB7\xF0\xA0\xAE\xB7", "2006",
         ", pp. 147-\xF0\xA0\xAE\xB7\xF0\xA0\xAE\xB7"},
        {"2006", "12", "1\xF0\xA0\xAE\xB7\xF0\xA0\xAE\xB7", "2006", ", pp. 12-1\xF0\xA0\xAE\xB7"},
    };
    for (const Case& c : cases) {
        const CatalogueRecord r = item(names(1), QString::fromUtf8(c.date), QString::fromUtf8(c.first),
                                       QString::fromUtf8(c.last));
        EXPECT_EQ(citationYear(r).toStdString(), c.year);
        EXPECT_EQ(citationPages(r).toStdString(), c.pages);
    }
}

// A surname beyond the Basic Multilingual Plane is cited whole in every style and form.
TEST(CitationParts, SurnamesBeyondTheBasicPlane)
{
    const QString kichi = QString::fromUtf8("\xF0\xA0\xAE\xB7"); // U+20BB7
    const ListItem one{1, item({kichi + QString::fromUtf8("野"), QStringLiteral("Ostrey")}, "2004", "5", "9")};
    const struct {
        const char* style;
        const char* parenthetical;
        const char* running;
    } cases[] = {
        {"apa", "(K野 & Ostrey, 2004)", "K野 & Ostrey (2004)"},
        {"author-date", "(K野 and Ostrey, 2004)", "K野 and Ostrey (2004)"},
        {"harvard", "(K野 & Ostrey, 2004)", "K野 & Ostrey (2004)"},
        {"harvard original", "(K野 & Ostrey 2004, pp. 5-9)", "K野 & Ostrey (2004, pp. 5-9)"},
        {"standard", "(K野 and Ostrey, 2004)", "K野 and Ostrey (2004)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        const auto options = style(c.style);
        const auto expected = [&](const char* s) { return QString::fromUtf8(s).replace(u'K', kichi); };
        EXPECT_EQ(citeMarkedItems({one}, &one, options).text, expected(c.parenthetical));
        EXPECT_EQ(citeCurrentItem(one, options).text, expected(c.running));
    }
}

TEST(CitationForms, ExactComparisonOfOptCite)
{
    EXPECT_EQ(citeForm(QStringLiteral("(author, date)")), CiteForm::AuthorDate);
    EXPECT_EQ(citeForm(QStringLiteral("(author date, pages)")), CiteForm::AuthorDatePages);
    EXPECT_EQ(citeForm(QStringLiteral("(Author, date)")), CiteForm::None);
    EXPECT_EQ(citeForm(QStringLiteral("(author, date) ")), CiteForm::None);
    EXPECT_EQ(citeForm(formatter::initialStyleOptions().OPTcite), CiteForm::None);
}

TEST(CiteMarkedItems, SeveralItemsInListOrder)
{
    const std::vector<ListItem> marked{{2, item(names(2), QStringLiteral("2004"))},
                                       {5, item({"C", "D", "E"}, QStringLiteral("2006"))}};
    const ListItem clicked{7, item({"Z"})};
    const Citation c = citeMarkedItems(marked, &clicked, style("apa"));
    EXPECT_TRUE(c.deliver);
    EXPECT_EQ(c.text, QStringLiteral("(A & B, 2004; C, D, & E, 2006)"));
    EXPECT_EQ(c.cited, (std::vector<int>{2, 5}));
}

// Each style's citation form, conjunction and name separator, on an item with pages.
TEST(CiteMarkedItems, EachStyleCitesInItsOwnFormAndAnEmptyYearStays)
{
    const std::pair<const char*, const char*> cases[] = {
        {"apa", "(A, B, & C, 2006)"},
        {"author-date", "(A, B and C, 2006)"},
        {"harvard", "(A, B & C, 2006)"},
        {"harvard original", "(A, B & C 2006, pp. 147-148)"},
        {"standard", "(A, B and C, 2006)"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(citeMarkedItems({{1, item(names(3), "2006", "147", "148")}}, nullptr, style(name)).text,
                  QString::fromLatin1(expected))
            << name;
    const Citation noYear = citeMarkedItems({{1, item(names(1), QString())}}, nullptr, style("harvard"));
    EXPECT_EQ(noYear.text, QStringLiteral("(A, )"));
}

TEST(CiteMarkedItems, NoMarkCitesTheLastClickedRowAlone)
{
    const ListItem clicked{3, item(names(2))};
    const Citation c = citeMarkedItems({}, &clicked, style("author-date"));
    EXPECT_TRUE(c.deliver);
    EXPECT_EQ(c.text, QStringLiteral("(A and B, 2004)"));
    EXPECT_EQ(c.cited, std::vector<int>{3});
}

TEST(CiteMarkedItems, NothingToCite)
{
    // No mark and the last clicked row names no item (empty list, deleted items).
    const Citation none = citeMarkedItems({}, nullptr, style("apa"));
    EXPECT_FALSE(none.deliver);
    EXPECT_TRUE(none.text.isEmpty());
    // A style without a citation form: empty parentheses, nothing counts as cited.
    const ListItem clicked{1, item(names(1))};
    const Citation noForm = citeMarkedItems({{1, item(names(1))}}, &clicked, formatter::initialStyleOptions());
    EXPECT_TRUE(noForm.deliver);
    EXPECT_EQ(noForm.text, QStringLiteral("()"));
    EXPECT_TRUE(noForm.cited.empty());
}

TEST(CiteCurrentItem, RunningTextForms)
{
    const ListItem three{4, item(names(3), "2004", "10", "12")};
    const Citation first = citeCurrentItem(three, style("apa"));
    EXPECT_EQ(first.text, QStringLiteral("A, B, & C (2004)"));
    EXPECT_EQ(first.cited, std::vector<int>{4});
    const ListItem again{4, citedBefore(three.record)};
    EXPECT_EQ(citeCurrentItem(again, style("apa")).text, QStringLiteral("A et al. (2004)"));
    EXPECT_EQ(citeCurrentItem(three, style("harvard original")).text, QStringLiteral("A, B & C (2004, pp. 10-12)"));

    const Citation noForm = citeCurrentItem(three, formatter::initialStyleOptions());
    EXPECT_FALSE(noForm.deliver);
    EXPECT_TRUE(noForm.cited.empty());
}
