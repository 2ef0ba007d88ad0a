// The reference list's build, the formatter called on a grid row, the size
// cycle and the paste choice.

#include "main/reference_command.h"
#include "tests/formatter/formatter_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace formatter_test;
using mainwin::buildReferenceList;

namespace {

const QStringList kStyles{"apa", "author-date", "harvard", "harvard original", "standard"};

class CatalogueGrid {
public:
    grid::FlexGridModel g{1, c::kFieldCount, 1, 0};
    int enters = 0;

    CatalogueGrid()
    {
        g.setTextMatrix(0, c::mediaType, "media");
        g.enterCell.connect([this] { ++enters; });
    }
    void add(c::CatalogueRecord r, bool ticked = true, const QString& sortKey = {})
    {
        r[c::checkMark] = ticked ? c::kTick : QString();
        r[c::sortKey] = sortKey.isEmpty() ? r[c::mainTitle] : sortKey;
        g.appendRow(std::vector<QString>(r.fields.begin(), r.fields.end()));
    }
    std::vector<c::CatalogueRecord> records() const
    {
        std::vector<c::CatalogueRecord> out;
        for (int r = 1; r < g.rows(); ++r)
            out.push_back(mainwin::recordOfRow(g, r));
        return out;
    }
};

Rec goodFood()
{
    return Rec("journal article").author("Vendrel", "G", "D").author("Ostrey", "J", "S").author("Pellam", "T", "Jr.")
        .date("2006").main("Chocolate tart with orange sorbet").sec("The good food guide")
        .ed("3").iss("7").start("147").end("148");
}

const QString kHeading = "<b>References</b>\r\n\r\n";

TEST(ReferenceBuild, NoTickedItemGivesTheHeadingAlone)
{
    CatalogueGrid cat;
    cat.add(goodFood().r, false);
    text::RichText list;
    list.setText("old list");
    formatter::ReferenceState state;

    EXPECT_EQ(buildReferenceList(cat.g, optionsFor("apa"), list, state), 0);

    EXPECT_EQ(tagged(list), kHeading);
    const QVector<text::Paragraph> paras = list.paragraphs();
    ASSERT_EQ(paras.size(), 3);
    EXPECT_EQ(paras[0].format.align, text::Align::Center);
    EXPECT_EQ(paras[2].format.align, text::Align::Left);
    for (const text::Paragraph& p : paras)
        EXPECT_EQ(p.format.firstIndent, -mainwin::kReferenceHangingIndent);
    EXPECT_EQ(list.selStart(), 0);
    EXPECT_EQ(list.selLength(), 0);
}

// The worked article in each style, as its reference list of one item.
TEST(ReferenceBuild, OneTickedItemInEachStyle)
{
    const std::vector<std::pair<QString, QString>> expected = {
        {"apa", "Vendrel, G. D., Ostrey, J. S., & Pellam, T., Jr. (2006). Chocolate tart with orange sorbet. "
                "<i>The good food guide, 3</i>(7), 147-148."},
        {"author-date", "Vendrel, G. D., Ostrey, J. S. and Pellam, T., Jr. (2006). \"Chocolate tart with orange sorbet\". "
                        "<i>The good food guide, </i><b>3</b>(7), 147-148."},
        {"harvard", "VENDREL, G. D., OSTREY, J. S. & PELLAM, T., JR. (2006) Chocolate tart with orange sorbet. "
                    "<i>The good food guide, </i>3(7), 147-148."},
        {"harvard original", "Vendrel, G. D., Ostrey, J. S. & Pellam, T., Jr. (2006) Chocolate tart with orange sorbet. "
                             "<i>The good food guide, </i>3(7), 147-148."},
        {"standard", "Vendrel, G. D., Ostrey, J. S. and Pellam, T., Jr. (2006). \"Chocolate tart with orange sorbet\". "
                     "<i>The good food guide,</i> vol. 3, no. 7, pp. 147-148."},
    };
    for (const auto& [style, ref] : expected) {
        CatalogueGrid cat;
        cat.add(goodFood().r);
        text::RichText list;
        formatter::ReferenceState state;
        EXPECT_EQ(buildReferenceList(cat.g, optionsFor(style), list, state), 1);
        EXPECT_EQ(tagged(list), kHeading + ref + "\r\n\r\n") << style.toStdString();
        // The reference paragraph hangs: its wrapped lines start 567 twips in.
        const text::Paragraph p = list.paragraphs().at(2);
        EXPECT_EQ(p.format.leftIndent + p.format.firstIndent, 0);
        EXPECT_EQ(p.format.leftIndent, mainwin::kReferenceHangingIndent);
    }
}

// Many items of mixed types: only the ticked ones, in case-sensitive sortKey
// order, each followed by two breaks, each as the formatter writes it alone.
TEST(ReferenceBuild, ManyItemsSortedTickedOnlyAndCatalogueKept)
{
    struct Item {
        c::CatalogueRecord rec;
        bool ticked;
        QString key;
    };
    const std::vector<Item> items = {
        {Rec("book - author").author("Vendrel", "A").main("Guide").date("2004").place("London").pub("Harbour").r, true, "beta"},
        {goodFood().r, true, "Beta"},
        {Rec("report - author").author("Ostrey", "B").main("Reading habits").date("2001").r, false, "Alpha"},
        {Rec("Book - author").main("Unknown type").r, true, "alpha"}, // no layout: breaks only
        {Rec("motion picture").author("Pellam", "T", {}, "Director").main("Harbour").date("1999").r, true, "Alpha "},
        {Rec("computer software").main("Reference maker").ed("2").date("2004").r, true, "gamma"},
    };
    for (const QString& style : kStyles) {
        CatalogueGrid cat;
        for (const Item& it : items)
            cat.add(it.rec, it.ticked, it.key);
        std::vector<c::CatalogueRecord> before = cat.records();

        text::RichText list;
        formatter::ReferenceState state;
        std::vector<int> progressRows;
        EXPECT_EQ(buildReferenceList(cat.g, optionsFor(style), list, state,
                                     [&](int r, int rows) {
                                         EXPECT_EQ(rows, 7);
                                         progressRows.push_back(r);
                                     }),
                  5);

        // The grid holds the same records, now in sortKey order.
        std::vector<c::CatalogueRecord> after = cat.records();
        QStringList keys;
        for (const auto& r : after)
            keys << r[c::sortKey];
        EXPECT_EQ(keys, (QStringList{"Alpha", "Alpha ", "Beta", "alpha", "beta", "gamma"}));
        auto byKey = [](const c::CatalogueRecord& a, const c::CatalogueRecord& b) { return a[c::sortKey] < b[c::sortKey]; };
        std::sort(before.begin(), before.end(), byKey);
        EXPECT_EQ(after, before);

        QString expected = kHeading;
        for (const auto& r : after)
            if (r.ticked())
                expected += formatted(r, style) + "\r\n\r\n";
        EXPECT_EQ(tagged(list), expected) << style.toStdString();

        EXPECT_EQ(progressRows, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(cat.g.row(), 6);
        EXPECT_EQ(cat.g.col(), 1);
        EXPECT_EQ(cat.g.colSel(), mainwin::kReferenceSelectionEndCol);
    }
}

TEST(ReferenceBuild, TickedHeaderIsNoItem)
{
    CatalogueGrid cat;
    cat.g.setTextMatrix(0, c::checkMark, c::kTick);
    cat.g.setTextMatrix(0, c::mediaType, "book - author");
    text::RichText list;
    formatter::ReferenceState state;
    EXPECT_EQ(buildReferenceList(cat.g, optionsFor("apa"), list, state), 0);
    EXPECT_EQ(tagged(list), kHeading);
}

TEST(ReferenceListCall, AppendsAtTheEndAndLeavesTheColumnOnTheLastFieldRead)
{
    CatalogueGrid cat;
    cat.add(Rec("book - author").author("Vendrel", "A").main("Guide").date("2004").r);
    cat.add(Rec("no such type").main("x").r);
    text::RichText list;
    list.setText("before ");
    list.setSelStart(0);
    formatter::ReferenceState state;

    mainwin::REFERENCE_LIST(cat.g, 1, optionsFor("apa"), list, state);
    EXPECT_TRUE(list.text().startsWith("before Vendrel, A. (2004)")) << list.text().toStdString();
    EXPECT_EQ(list.selStart(), list.length());
    EXPECT_EQ(cat.g.row(), 1);
    EXPECT_EQ(cat.g.col(), state.lastFieldRead);
    EXPECT_GT(state.lastFieldRead, c::mediaType);

    const QString text = list.text();
    mainwin::REFERENCE_LIST(cat.g, 2, optionsFor("apa"), list, state);
    EXPECT_EQ(list.text(), text);
    EXPECT_EQ(cat.g.row(), 2);
    EXPECT_EQ(cat.g.col(), c::mediaType);

    const int enters = cat.enters;
    mainwin::REFERENCE_LIST(cat.g, 9, optionsFor("apa"), list, state);
    EXPECT_EQ(list.text(), text);
    EXPECT_EQ(cat.enters, enters);
}

TEST(SizeStep, CyclesBothListsThroughTheFiveSizes)
{
    text::RichText list2, list;
    list2.setText("References\r\n\r\nA ref.");
    list.setText("References\r\n\r\nA ref.");
    list2.setSelStart(3);
    list2.setSelLength(4);

    QString caption = "size |";
    const std::vector<std::pair<QString, double>> cycle = {
        {"size | |", 10}, {"size | | |", 11}, {"size | | | |", 12}, {"size | | | | |", 14}, {"size |", 8}};
    for (const auto& [next, points] : cycle) {
        const std::optional<QString> got = mainwin::applySizeStep(caption, list2, list);
        ASSERT_TRUE(got);
        EXPECT_EQ(*got, next);
        caption = *got;
        for (text::RichText* rt : {&list2, &list}) {
            EXPECT_EQ(rt->selStart(), 0);
            EXPECT_EQ(rt->selLength(), 0);
            rt->selectAll();
            EXPECT_EQ(rt->selFontSize(), points);
            rt->setSelStart(0);
        }
    }
    EXPECT_EQ(caption, "size |");

    list2.setSelStart(2);
    list2.setSelLength(3);
    EXPECT_FALSE(mainwin::applySizeStep("size ||", list2, list));
    EXPECT_EQ(list2.selLength(), 0);
    list2.selectAll();
    EXPECT_EQ(list2.selFontSize(), 8.0);
}

TEST(Paste, RichTextOnlyIntoTheNotesPadAfterACopyFromTheListWhileRtfIsThere)
{
    using mainwin::PasteFormat;
    struct Case {
        bool notes;
        const char* flag;
        bool hasRtf;
        PasteFormat want;
    } cases[] = {
        {true, "1", true, PasteFormat::Rtf},
        {true, " 1", true, PasteFormat::Rtf},
        {true, "1", false, PasteFormat::PlainText}, // someone copied plain text since
        {true, "0", true, PasteFormat::PlainText},
        {true, "", true, PasteFormat::PlainText},
        {false, "1", true, PasteFormat::PlainText},
    };
    for (const Case& k : cases)
        EXPECT_EQ(mainwin::pasteFormatFor(k.notes, k.flag, k.hasRtf), k.want) << k.notes << k.flag << k.hasRtf;
}

TEST(Paste, ForeignRtfIsReadSafelyAndPlainTextLiterally)
{
    text::RichText notes;
    notes.setText("ab");
    notes.setSelStart(1);
    mainwin::pasteInto(notes, mainwin::PasteFormat::Rtf,
                       "{\\rtf1{\\object{\\objdata 0102}}{\\*\\unknown x}{\\pict 00ff}\\i Tale\\i0 ", {});
    EXPECT_EQ(notes.text(), "aTaleb");
    EXPECT_EQ(tagged(notes), "a<i>Tale</i>b");

    mainwin::pasteInto(notes, mainwin::PasteFormat::PlainText, "{\\rtf1 \\b x}", "{\\b y}");
    EXPECT_EQ(notes.text(), "aTale{\\b y}b");
}

} // namespace
