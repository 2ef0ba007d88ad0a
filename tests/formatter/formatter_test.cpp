#include "formatter_fixture.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace formatter;
using namespace formatter_test;

namespace {

// The 40 media type names, as the media type table lists them.
const QStringList kMediaTypes{
    "book - author", "book - editor", "book - no author or editor",
    "journal article", "journal article - abstract", "journal article - no author",
    "journal article - online version", "journal article - special issue", "journal article - supplement",
    "audio recording", "motion picture", "music recording", "television broadcast", "television series",
    "video recording", "brochure", "dictionary", "computer software", "data file", "encyclopaedia",
    "encyclopaedia article", "paper presentation", "poster presentation", "published proceedings", "symposium",
    "magazine article", "monograph", "newsletter article", "newsletter article - no author", "newspaper article",
    "newspaper article - letter", "newspaper article - no author", "internet article",
    "internet article - no author", "newsgroup message", "online journal article", "online newsletter article",
    "online newspaper article", "report - author", "report - editor"};

TEST(Dispatch, EveryDispatchedNameIsOneOfTheForty)
{
    const QSet<QString> forty(kMediaTypes.begin(), kMediaTypes.end());
    ASSERT_EQ(forty.size(), 40);
    const QStringList& dispatched = dispatchedMediaTypes();
    for (const QString& name : dispatched)
        EXPECT_TRUE(forty.contains(name)) << name.toStdString();
    EXPECT_EQ(QSet<QString>(dispatched.begin(), dispatched.end()), forty);
    EXPECT_EQ(dispatched.size(), 40);
}

// Every type writes something for a filled record, in every style, and leaves
// the caret at the end with nothing selected.
TEST(Dispatch, EveryTypeWritesOneReference)
{
    for (const QString& type : kMediaTypes) {
        Rec r(type);
        r.author("Vendrel", "A").main("Title").sec("Second").date("2004").ed("2").iss("3").pub("Press")
            .place("London").start("1").end("2").web("www");
        for (const formatter::ReferenceStyle& s : styleTable()) {
            text::RichText list;
            ReferenceState state;
            appendReference(r.r, s.options, list, state);
            EXPECT_GT(list.length(), 0) << type.toStdString();
            EXPECT_FALSE(list.text().contains(QLatin1String("\r\n"))) << type.toStdString();
            EXPECT_EQ(list.selStart(), list.length());
            EXPECT_EQ(list.selLength(), 0);
        }
    }
}

TEST(Dispatch, NamesNotInTheTableAppendNothing)
{
    for (const char* type : {"", "Book - author", "book - author ", " book - author", "book-author", "reference"}) {
        text::RichText list;
        list.setText("before");
        ReferenceState state;
        state.lastAuthorIndex = 4;
        Rec r(type);
        r.author("Vendrel", "A").main("Title");
        appendReference(r.r, optionsFor("apa"), list, state);
        EXPECT_EQ(list.text(), "before") << type;
        EXPECT_EQ(state.lastAuthorIndex, 4) << type;
        EXPECT_EQ(state.lastFieldRead, c::mediaType) << type;
    }
}

// --- author list element ---

struct AuthorCase {
    const char* label;
    const char* style;
    c::CatalogueRecord record;
    QString expected;
    int lastAuthorIndex;
};

QString authorList(const c::CatalogueRecord& r, const QString& style, ReferenceState& state)
{
    text::RichText list;
    const StyleOptions o = optionsFor(style);
    ReferenceFormatter(r, o, list, state).appendAuthorList();
    return tagged(list);
}

TEST(AuthorList, Cases)
{
    auto book = [] { return Rec("book - author"); };
    auto three = [&] { return book().author("Vendrel", "G", "D").author("Ostrey", "J", "S").author("Pellam", "T", "Jr."); };
    auto lines = [&](int n) {
        Rec r = book();
        for (int i = 0; i < n; ++i)
            r.author(QString(QChar('A' + i)), QString(QChar('a' + i)));
        return r;
    };
    Rec gap = book().author("Vendrel", "G").author("Ostrey", "J");
    gap.set(c::authorLastNameField(3), "Pellam");

    const std::vector<AuthorCase> cases{
        {"three_apa", "apa", three().r, "Vendrel, G. D., Ostrey, J. S., & Pellam, T., Jr.", 2},
        {"three_author_date", "author-date", three().r, "Vendrel, G. D., Ostrey, J. S. and Pellam, T., Jr.", 2},
        {"three_standard", "standard", three().r, "Vendrel, G. D., Ostrey, J. S. and Pellam, T., Jr.", 2},
        {"three_harvard", "harvard", three().r, "VENDREL, G. D., OSTREY, J. S. & PELLAM, T., JR.", 2},
        {"three_harvard_original", "harvard original", three().r, "Vendrel, G. D., Ostrey, J. S. & Pellam, T., Jr.", 2},
        {"surname_only", "apa", book().author("Vendrel").r, "Vendrel.", 0},
        {"single_editor", "apa", book().author("Vendrel", "G", "", "Editor").r, "Vendrel, G. (Ed.).", 0},
        {"first_of_two_editor", "apa", book().author("Vendrel", "G", "", "Editor").author("Ostrey", "J").r,
         "Vendrel, G. (Ed.), & Ostrey, J.", 1},
        {"two_author_date", "author-date", book().author("Vendrel", "G").author("Ostrey", "J").r,
         "Vendrel, G. and Ostrey, J.", 1},
        {"film_roles", "apa", Rec("motion picture").author("Vendrel", "G", "", "Director/Producer").r,
         "Vendrel, G. (Director/Producer).", 0},
        {"other_names_then_junior", "apa", book().author("Vendrel", "G", "Robert Jr.").r, "Vendrel, G. R., Jr.", 0},
        {"six_lines", "apa", lines(6).r, "A, a., B, b., C, c., D, d., E, e., & F, f.", 5},
        {"seven_lines", "apa", lines(7).r, "A, a., B, b., C, c., D, d., E, e., F, f., et al.", 6},
        {"ten_lines", "author-date", lines(10).r, "A, a., B, b., C, c., D, d., E, e., F, f., et al.", 9},
        {"gap_ends_the_list", "apa", gap.r, "Vendrel, G., & Ostrey, J.", 1},
        {"junior_alone", "apa", book().author("Vendrel", "G", "jr.").r, "Vendrel, G., Jr.", 0},
        {"junior_alone_capitals", "harvard", book().author("Vendrel", "G", "jr.").r, "VENDREL, G., JR.", 0},
        {"junior_first_drops_rest", "apa", book().author("Vendrel", "G", "Jr. Robert Dale").r, "Vendrel, G., Jr.", 0},
        {"two_other_names", "apa", book().author("Vendrel", "G", "Dale Mary").r, "Vendrel, G. D. M.", 0},
        {"hyphenated_other_names", "apa", book().author("Vendrel", "G", "Dale-Mary").r, "Vendrel, G. D.", 0},
        {"hyphenated_first_name", "apa", book().author("Vendrel", "Anne-Marie").r, "Vendrel, A.", 0},
        {"lower_case_initial", "apa", book().author("vendrel", "george").r, "vendrel, g.", 0},
        {"lower_case_initial_capitals", "harvard", book().author("vendrel", "george", "dale").r, "VENDREL, G. D.", 0},
        {"lower_case_editor_role", "apa", book().author("Vendrel", "G", "", "editor").r, "Vendrel, G.", 0},
        {"editor_writer_role", "apa", book().author("Vendrel", "G", "", "Editor/Writer").r, "Vendrel, G.", 0},
        {"audio_visual_role_kept", "apa", Rec("video recording").author("Vendrel", "G", "", "Editor/Writer").r,
         "Vendrel, G. (Editor/Writer).", 0},
        {"audio_visual_lower_role", "apa", Rec("television series").author("Vendrel", "G", "", "editor").r,
         "Vendrel, G. (editor).", 0},
        {"music_shows_no_role", "apa", Rec("music recording").author("Vendrel", "G", "", "Writer").r, "Vendrel, G.", 0},
        {"editor_on_any_type", "apa", Rec("music recording").author("Vendrel", "G", "", "Editor").r, "Vendrel, G. (Ed.).", 0},
        {"no_line", "apa", book().r, "", -1},
        {"stray_blanks_give_no_initial", "apa", book().author("Vendrel", "G", " Dale  Mary ").r, "Vendrel, G. D. M.", 0},
    };
    for (const AuthorCase& ac : cases) {
        ReferenceState state;
        state.lastAuthorIndex = 42;
        EXPECT_EQ(authorList(ac.record, ac.style, state), ac.expected) << ac.label;
        EXPECT_EQ(state.lastAuthorIndex, ac.lastAuthorIndex) << ac.label;
    }
}

// An initial is a whole character, also beyond the Basic Multilingual Plane, and
// blanks before a first name are skipped as they are before other names.
bool hasLoneSurrogate(const QString& s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
            ++i;
        else if (s[i].isSurrogate())
            return true;
    }
    return false;
}

TEST(AuthorList, InitialsAreWholeCharacters)
{
    const QString kichi = QString::fromUtf8("\xF0\xA0\xAE\xB7");   // U+20BB7, a CJK letter beyond the BMP
    const QString fraktur = QString::fromUtf8("\xF0\x9D\x94\x84"); // U+1D504, no case
    const QString deseretSmall = QString::fromUtf8("\xF0\x90\x90\xA8"), deseretCapital = QString::fromUtf8("\xF0\x90\x90\x80");
    struct Case {
        const char* label;
        QString last, first, other;
        QString expected, inCapitals; // inCapitals for "harvard"
    };
    const std::vector<Case> cases{
        {"first_name", kichi + "野", kichi + "太", "", kichi + "野, " + kichi + ".", kichi + "野, " + kichi + "."},
        {"other_names", "Vendrel", "Anna", fraktur + "lice Bob", "Vendrel, A. " + fraktur + ". B.",
         "VENDREL, A. " + fraktur + ". B."},
        {"cased_first_name", "Vendrel", deseretSmall + "oe", "", "Vendrel, " + deseretSmall + ".",
         "VENDREL, " + deseretCapital + "."},
        {"leading_blank_first_name", "Vendrel", " Anna", "", "Vendrel, A.", "VENDREL, A."},
        {"blank_first_name", "Vendrel", "  ", "", "Vendrel.", "VENDREL."},
        {"leading_blank_other_names", "Vendrel", "Anna", " " + fraktur + "lice", "Vendrel, A. " + fraktur + ".",
         "VENDREL, A. " + fraktur + "."},
    };
    for (const Case& k : cases) {
        const Rec r = Rec("book - author").author(k.last, k.first, k.other);
        for (const formatter::ReferenceStyle& s : styleTable()) {
            SCOPED_TRACE(testing::Message() << k.label << " in " << s.name.toStdString());
            ReferenceState state;
            EXPECT_EQ(authorList(r.r, s.name, state), s.name == "harvard" ? k.inCapitals : k.expected);
        }
    }

    // The whole reference, as text and as the RTF that goes to the clipboard.
    const Rec book = Rec("book - author").author(kichi + "野", kichi + "太", fraktur + "lice").date("2004")
                         .main("T").place("L").pub("P");
    const QByteArray pair = "\\u-10174?\\u-8265?"; // U+20BB7 as the RTF's two units
    for (const formatter::ReferenceStyle& s : styleTable()) {
        SCOPED_TRACE(s.name.toStdString());
        text::RichText list;
        ReferenceState state;
        appendReference(book.r, s.options, list, state);
        EXPECT_TRUE(list.text().startsWith(kichi + "野, " + kichi + ". " + fraktur + ".")) << list.text().toStdString();
        EXPECT_FALSE(hasLoneSurrogate(list.text()));
        const QByteArray rtf = list.toRtf();
        EXPECT_EQ(rtf.count(pair), 2) << rtf.constData(); // the surname and the initial
        EXPECT_EQ(rtf.count("\\u-10174?"), 2);
        text::RichText back;
        back.setRtf(rtf);
        EXPECT_EQ(back.text(), list.text());
    }
}

// --- book details element, after an italic title ---

TEST(BookDetails, Groups)
{
    struct Case {
        const char *edition, *volume, *first, *last;
        QString apa, others;
    };
    const std::vector<Case> cases{
        {"2", "", "", "", "<i>T </i>(2nd ed.)", "<i>T,</i> 2nd ed."},
        {"Rev.", "", "", "", "<i>T </i>(Rev. ed.)", "<i>T,</i> Rev. ed."},
        {"rEV.", "", "", "", "<i>T </i>(rEV. ed.)", "<i>T,</i> rEV. ed."},
        {"2", "3", "", "", "<i>T </i>(2nd ed., Vol. 3)", "<i>T,</i> 2nd ed., Vol. 3"},
        {"", "1-4", "", "", "<i>T </i>(Vols. 1-4)", "<i>T,</i> Vols. 1-4"},
        {"", "1\u20134", "", "", "<i>T </i>(Vol. 1\u20134)", "<i>T,</i> Vol. 1\u20134"},
        {"", "1 to 4", "", "", "<i>T </i>(Vol. 1 to 4)", "<i>T,</i> Vol. 1 to 4"},
        {"11", "2", "35", "48", "<i>T </i>(11th ed., Vol. 2, pp. 35-48)", "<i>T,</i> 11th ed., Vol. 2, pp. 35-48"},
        {"", "", "35", "", "<i>T </i>(p. 35)", "<i>T,</i> p. 35"},
        {"", "", "", "48", "<i>T</i>", "<i>T</i>"},
    };
    for (const Case& k : cases) {
        Rec r("book - editor");
        r.ed(QString::fromUtf8(k.edition)).iss(QString::fromUtf8(k.volume)).start(k.first).end(k.last);
        for (const formatter::ReferenceStyle& s : styleTable()) {
            text::RichText list;
            list.appendText("T");
            list.restyleTail(1, text::Style::Italic, true);
            ReferenceState state;
            ReferenceFormatter(r.r, s.options, list, state).appendBookDetails();
            EXPECT_EQ(tagged(list), s.name == "apa" ? k.apa : k.others) << s.name.toStdString() << " " << k.edition;
        }
    }
}

// The initial option set has no opener: the title keeps its italic and the group is upright.
TEST(BookDetails, EmptyOpenerLeavesTheTitleItalic)
{
    text::RichText list;
    list.appendText("T");
    list.restyleTail(1, text::Style::Italic, true);
    ReferenceState state;
    const StyleOptions o = initialStyleOptions();
    ReferenceFormatter(Rec("book - author").ed("2").r, o, list, state).appendBookDetails();
    EXPECT_EQ(tagged(list), "<i>T</i>2nd ed.");
}

TEST(EditionOrdinal, Suffixes)
{
    const std::vector<std::pair<const char*, const char*>> cases{
        {"1", "st"}, {"2", "nd"}, {"3", "rd"}, {"4", "th"}, {"10", "th"}, {"11", "th"}, {"12", "th"},
        {"13", "th"}, {"21", "st"}, {"22", "nd"}, {"31", "st"}, {"101", "st"}, {"111", "th"}, {"112", "th"},
        {"212", "th"}, {"Rev.", ""}, {"REV.", ""}, {"rev", ""}, {"2a", ""}, {"CD", ""}, {"", ""}};
    for (const auto& [edition, suffix] : cases)
        EXPECT_EQ(editionOrdinal(edition), suffix) << edition;

    ReferenceState state;
    text::RichText list;
    const StyleOptions o = optionsFor("apa");
    ReferenceFormatter(Rec("book - author").ed("22").r, o, list, state).computeEditionOrdinal();
    EXPECT_EQ(state.editionOrdinalSuffix, "nd");
}

// --- references in sequence ---

TEST(Sequence, EachReferenceStartsAfterTheBreaksUprightAndNotBold)
{
    text::RichText list;
    ReferenceState state;
    const StyleOptions apa = optionsFor("apa");
    // A bold heading whose bold nobody switched off.
    list.appendText("References\r\n");
    list.restyleTail(list.length(), text::Style::Bold, true);
    // Software in the title form starts with its title, which no step restyles.
    const Rec software = Rec("computer software").main("Reference maker").date("2004").place("London").pub("Soft");
    appendReference(software.r, apa, list, state);
    const int afterFirst = list.length();
    list.appendText("\r\n\r\n");
    // An online article whose container ends in "?" ends italic.
    const Rec online = Rec("online journal article").author("Vendrel", "A").date("2004").main("Habits").sec("Why?");
    appendReference(online.r, apa, list, state);
    list.appendText("\r\n\r\n");
    const int thirdStart = list.length();
    appendReference(software.r, apa, list, state);

    EXPECT_EQ(tagged(list),
              "<b>References</b>\r\n"
              "Reference maker [Computer software] (2004). London: Soft.\r\n\r\n"
              "Vendrel, A. (2004). Habits. <i>Why?</i>\r\n\r\n"
              "Reference maker [Computer software] (2004). London: Soft.");
    EXPECT_EQ(list.text().mid(12, afterFirst - 12), "Reference maker [Computer software] (2004). London: Soft.");
    EXPECT_EQ(list.text().mid(thirdStart), "Reference maker [Computer software] (2004). London: Soft.");
}

TEST(Sequence, EmptiedBufferHoldsExactlyOneReference)
{
    text::RichText list;
    list.setText("old text");
    list.clear();
    ReferenceState state;
    appendReference(Rec("book - author").author("Vendrel", "A").date("2004").main("T").place("L").pub("P").r,
                    optionsFor("apa"), list, state);
    EXPECT_EQ(list.text(), "Vendrel, A. (2004). T. L: P.");
    EXPECT_EQ(list.paragraphs().size(), 1);
}

// --- values left for the caller ---

TEST(State, LastFieldReadAndAuthorIndex)
{
    ReferenceState state;
    text::RichText list;
    const StyleOptions apa = optionsFor("apa");
    appendReference(Rec("report - author").author("Vendrel", "A").author("Ostrey", "B").main("T").r, apa, list, state);
    EXPECT_EQ(state.lastAuthorIndex, 1);
    EXPECT_EQ(state.lastFieldRead, c::issueOrVolume); // the document service number comes last

    // A layout without the author list leaves the previous value.
    appendReference(Rec("book - no author or editor").main("T").ed("3").r, apa, list, state);
    EXPECT_EQ(state.lastAuthorIndex, 1);
    EXPECT_EQ(state.editionOrdinalSuffix, "rd");
    EXPECT_EQ(state.lastFieldRead, c::publisher);

    appendReference(Rec("computer software").main("T").start("2004").r, apa, list, state);
    EXPECT_EQ(state.lastFieldRead, c::webAddress);
}

} // namespace
