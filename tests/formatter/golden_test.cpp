// Every worked example and edge case with a stated result, as text with its
// italic and bold spans, in each style it is stated for. The book and the
// sample article in all five styles show each style's option values at work.

#include "formatter_fixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace formatter_test;

namespace {

const QStringList kAll{"apa", "author-date", "harvard", "harvard original", "standard"};

struct Golden {
    const char* label;
    QStringList styles;
    c::CatalogueRecord record;
    QString expected;
    friend void PrintTo(const Golden& g, std::ostream* os) { *os << g.label; }
};

// The worked examples' book.
Rec guide(const QString& type)
{
    return Rec(type).main("Guide to citing sources").ed("2").date("2004").place("London").pub("Harbour Press");
}

Rec threeAuthors(const QString& type)
{
    return Rec(type).author("Vendrel", "G", "D").author("Ostrey", "J", "S").author("Pellam", "T", "Jr.");
}

// The style sample's article.
Rec goodFood()
{
    return threeAuthors("journal article")
        .date("2006").main("Chocolate tart with orange sorbet").sec("The good food guide")
        .ed("3").iss("7").start("147").end("148");
}

Rec article(const QString& type, const QString& title = "Reading habits")
{
    return Rec(type).author("Vendrel", "A").date("2004").main(title).sec("Good food");
}

Rec webPage(const QString& type)
{
    return Rec(type).author("Vendrel", "A").date("2004").main("Citing web pages").sec("Reference desk")
        .pub("2004 05 01").web("www-address");
}

Rec post()
{
    return Rec("newsgroup message").author("Vendrel", "A").date("2004 05 05").main("Citing posts").ed("25")
        .sec("alt.reading").web("news:alt.reading");
}

Rec recording(const QString& type)
{
    return Rec(type).author("Vendrel", "A").date("2004").sec("Sea song").main("Harbour tunes").ed("CD")
        .start("3").pub("Harbour Records").place("London");
}

Rec software(const QString& type)
{
    return Rec(type).main("Reference maker").ed("2").date("2004").place("London").pub("Harbour Soft")
        .start("2004 05 01").web("www-address");
}

Rec report(const QString& type)
{
    return Rec(type).author("Vendrel", "A").date("2004").main("Reading habits").place("London").pub("Harbour Press");
}

Rec presentation(const QString& type)
{
    return Rec(type).author("Vendrel", "A").date("2004").main("Reading in groups").pub("Reading Society")
        .place("London");
}

std::vector<Golden> goldenTable()
{
    std::vector<Golden> t;
    auto add = [&t](const char* label, QStringList styles, const Rec& r, const QString& expected) {
        t.push_back({label, std::move(styles), r.r, expected});
    };

    // --- books ---
    add("unauthored_book", {"apa"}, guide("book - no author or editor"),
        "<i>Guide to citing sources </i>(2nd ed.) (2004). London: Harbour Press.");
    // The same book in every style: names, date, edition group, place and publisher as each style sets them.
    add("book_author", {"apa"}, guide("book - author").author("Vendrel", "A"),
        "Vendrel, A. (2004). <i>Guide to citing sources </i>(2nd ed.). London: Harbour Press.");
    add("book_author", {"author-date", "standard"}, guide("book - author").author("Vendrel", "A"),
        "Vendrel, A. (2004). <i>Guide to citing sources,</i> 2nd ed., London, Harbour Press.");
    add("book_author", {"harvard"}, guide("book - author").author("Vendrel", "A"),
        "VENDREL, A. (2004) <i>Guide to citing sources,</i> 2nd ed., London, Harbour Press.");
    add("book_author", {"harvard original"}, guide("book - author").author("Vendrel", "A"),
        "Vendrel, A. (2004) <i>Guide to citing sources,</i> 2nd ed., London, Harbour Press.");
    add("book_two_editors", {"apa"}, guide("book - editor").author("Vendrel", "A").author("Ostrey", "B"),
        "Vendrel, A., & Ostrey, B. (Eds.). (2004). <i>Guide to citing sources </i>(2nd ed.). London: Harbour Press.");
    for (const char* type : {"book - editor", "encyclopaedia", "dictionary"}) {
        add("one_editor", {"apa"}, guide(type).author("Vendrel", "A"),
            "Vendrel, A. (Ed.). (2004). <i>Guide to citing sources </i>(2nd ed.). London: Harbour Press.");
        add("no_editor_line", {"apa"}, guide(type),
            " (Eds.). (2004). <i>Guide to citing sources </i>(2nd ed.). London: Harbour Press.");
    }
    add("brochure", {"apa"}, guide("brochure").author("Vendrel", "A"),
        "Vendrel, A. (2004). <i>Guide to citing sources </i>(2nd ed.) [Brochure]. London: Harbour Press.");
    // Without an edition the note follows the italic title directly.
    add("brochure_no_edition", {"apa"}, guide("brochure").author("Vendrel", "A").ed(""),
        "Vendrel, A. (2004). <i>Guide to citing sources</i> [Brochure]. London: Harbour Press.");
    add("unauthored_book_no_date_stop", {"harvard", "harvard original"}, guide("book - no author or editor"),
        "<i>Guide to citing sources,</i> 2nd ed. (2004) London, Harbour Press.");
    add("unauthored_book_no_publisher", {"apa"}, guide("book - no author or editor").pub(""),
        "<i>Guide to citing sources </i>(2nd ed.) (2004). London: .");
    add("date_upright_after_title", {"apa"}, guide("book - no author or editor").ed(""),
        "<i>Guide to citing sources</i> (2004). London: Harbour Press.");
    add("date_upright_after_title", {"harvard"}, guide("book - no author or editor").ed(""),
        "<i>Guide to citing sources</i> (2004) London, Harbour Press.");
    add("encyclopaedia_article_no_entry", {"apa"},
        Rec("encyclopaedia article").author("Vendrel", "A").date("2004").main("Encyclopaedia of reading")
            .iss("3").start("10").end("12").place("London").pub("Harbour Press"),
        "Vendrel, A. (2004). <i>Encyclopaedia of reading </i>(Vol. 3, pp. 10-12). London: Harbour Press.");
    add("encyclopaedia_article_quoted", {"author-date", "standard"},
        Rec("encyclopaedia article").author("Vendrel", "A").date("2004").sec("Reading")
            .main("Encyclopaedia of reading").iss("3").start("10").end("12").place("London").pub("Harbour Press"),
        "Vendrel, A. (2004). \"Reading\". In <i>Encyclopaedia of reading,</i> Vol. 3, pp. 10-12, London, Harbour Press.");

    // --- publisher element ---
    add("corporate_author", {"apa"}, guide("book - author").ed("").author("Reading Society").pub("Reading Society"),
        "Reading Society. (2004). <i>Guide to citing sources</i>. London: Author.");
    add("corporate_author", {"author-date"}, guide("book - author").ed("").author("Reading Society").pub("Reading Society"),
        "Reading Society. (2004). <i>Guide to citing sources</i>, London, Author.");
    add("corporate_author_with_first_name", {"apa"},
        guide("book - author").ed("").author("Reading Society", "A").pub("Reading Society"),
        "Reading Society, A. (2004). <i>Guide to citing sources</i>. London: Reading Society.");
    add("publisher_other_case", {"apa"}, guide("book - author").ed("").author("Reading Society").pub("reading society"),
        "Reading Society. (2004). <i>Guide to citing sources</i>. London: reading society.");
    add("no_author_no_publisher", {"apa"}, guide("book - editor").ed("").pub(""),
        " (Eds.). (2004). <i>Guide to citing sources</i>. London: Author.");

    // --- periodical locator, the sample article ---
    add("locator_table", {"apa"}, goodFood(),
        "Vendrel, G. D., Ostrey, J. S., & Pellam, T., Jr. (2006). Chocolate tart with orange sorbet. "
        "<i>The good food guide, 3</i>(7), 147-148.");
    add("locator_table", {"author-date"}, goodFood(),
        "Vendrel, G. D., Ostrey, J. S. and Pellam, T., Jr. (2006). \"Chocolate tart with orange sorbet\". "
        "<i>The good food guide, </i><b>3</b>(7), 147-148.");
    add("locator_table", {"harvard"}, goodFood(),
        "VENDREL, G. D., OSTREY, J. S. & PELLAM, T., JR. (2006) Chocolate tart with orange sorbet. "
        "<i>The good food guide, </i>3(7), 147-148.");
    add("locator_table", {"harvard original"}, goodFood(),
        "Vendrel, G. D., Ostrey, J. S. & Pellam, T., Jr. (2006) Chocolate tart with orange sorbet. "
        "<i>The good food guide, </i>3(7), 147-148.");
    add("locator_table", {"standard"}, goodFood(),
        "Vendrel, G. D., Ostrey, J. S. and Pellam, T., Jr. (2006). \"Chocolate tart with orange sorbet\". "
        "<i>The good food guide,</i> vol. 3, no. 7, pp. 147-148.");

    // --- periodical locator, edge cases ---
    add("no_volume_no_first_page", {"apa"}, article("journal article").iss("7").end("9"),
        "Vendrel, A. (2004). Reading habits. <i>Good food</i>.");
    add("no_volume_title_ends_mark", {"apa"}, article("journal article").sec("Why eat?").iss("7"),
        "Vendrel, A. (2004). Reading habits. <i>Why eat?</i>");
    add("no_volume_title_ends_period", {"apa"}, article("journal article").sec("Food."),
        "Vendrel, A. (2004). Reading habits. <i>Food.</i>.");
    add("volume_without_pages", {"apa"}, article("journal article").ed("3").iss("7"),
        "Vendrel, A. (2004). Reading habits. <i>Good food, 3</i>(7).");
    add("pages_without_volume", {"apa"}, article("journal article").iss("7").start("147").end("148"),
        "Vendrel, A. (2004). Reading habits. <i>Good food, </i>147-148.");
    add("first_page_only", {"standard"}, article("journal article").ed("3").start("147"),
        "Vendrel, A. (2004). \"Reading habits\". <i>Good food,</i> vol. 3, p. 147.");
    add("first_page_lists_two", {"standard"}, article("journal article").ed("3").start("147, 150"),
        "Vendrel, A. (2004). \"Reading habits\". <i>Good food,</i> vol. 3, pp. 147, 150.");
    add("newspaper_prefix_italic_volume", {"apa"}, article("newspaper article").ed("3").start("5"),
        "Vendrel, A. (2004). Reading habits. <i>Good food, 3, </i>p. 5.");
    add("newspaper_prefix", {"harvard"}, article("newspaper article - letter").start("5").end("6"),
        "VENDREL, A. (2004) Reading habits [Letter to the editor]. <i>Good food, </i>pp. 5-6.");
    add("newspaper_no_author_prefix", {"author-date"}, article("newspaper article - no author").start("5"),
        "\"Reading habits\". (2004). <i>Good food, </i>p. 5.");
    add("bold_volume_no_issue", {"author-date"}, article("journal article").ed("3").start("147").end("148"),
        "Vendrel, A. (2004). \"Reading habits\". <i>Good food, </i><b>3, </b>147-148.");
    add("supplement", {"apa"}, article("journal article - supplement").ed("12").iss("2").start("5").end("9"),
        "Vendrel, A. (2004). Reading habits. <i>Good food, 12</i>(Suppl. 2), 5-9.");
    add("supplement", {"standard"}, article("journal article - supplement").ed("12").iss("2").start("5").end("9"),
        "Vendrel, A. (2004). \"Reading habits\". <i>Good food,</i> vol. 12(Suppl. 2), pp. 5-9.");

    // --- article title element and notes ---
    add("title_question_quoted", {"author-date"}, article("journal article", "Why read?"),
        "Vendrel, A. (2004). \"Why read?\" <i>Good food</i>.");
    add("title_ends_period", {"apa"}, article("journal article", "Reading habits."),
        "Vendrel, A. (2004). Reading habits. <i>Good food</i>.");
    add("abstract", {"apa"}, article("journal article - abstract").ed("3").iss("7").start("1").end("2"),
        "Vendrel, A. (2004). Reading habits [Abstract]. <i>Good food, 3</i>(7), 1-2.");
    add("note_after_question", {"apa"}, article("journal article - abstract", "Why read?"),
        "Vendrel, A. (2004). Why read? [Abstract] <i>Good food</i>.");
    add("note_after_quote", {"author-date"}, article("journal article - abstract"),
        "Vendrel, A. (2004). \"Reading habits\" [Abstract]. <i>Good food</i>.");
    add("note_after_quoted_question", {"standard"}, article("journal article - abstract", "Why read?"),
        "Vendrel, A. (2004). \"Why read?\" [Abstract] <i>Good food</i>.");
    add("special_issue", {"apa"}, article("journal article - special issue"),
        "Vendrel, A. (2004). Reading habits [Special issue]. <i>Good food</i>.");
    add("online_version_no_retrieval", {"apa"},
        article("journal article - online version").ed("3").iss("7").start("1").end("2").pub("2004 05 01").web("www"),
        "Vendrel, A. (2004). Reading habits [Electronic version]. <i>Good food, 3</i>(7), 1-2.");
    add("monograph_note", {"apa"}, article("monograph").sec("Reading studies"),
        "Vendrel, A. (2004). Reading habits [Monograph]. <i>Reading studies</i>.");
    add("monograph_series_named", {"apa"}, article("monograph").sec("MONOGRAPHS in reading"),
        "Vendrel, A. (2004). Reading habits. <i>MONOGRAPHS in reading</i>.");
    add("proceedings", {"apa"}, article("published proceedings").sec("Reading Conference").ed("3").iss("7").start("1").end("2"),
        "Vendrel, A. (2004). Reading habits. <i>Proceedings of the Reading Conference, 3</i>(7), 1-2.");
    add("proceedings_no_publication", {"apa"}, article("published proceedings").sec(""),
        "Vendrel, A. (2004). Reading habits. <i>Proceedings of the </i>.");
    add("internet_article", {"apa"}, webPage("internet article"),
        "Vendrel, A. (2004). Citing web pages. <i>Reference desk</i> [Online]. Retrieved 2004 05 01, from www-address");
    add("internet_article_no_address", {"apa"}, webPage("internet article").web(""),
        "Vendrel, A. (2004). Citing web pages. <i>Reference desk</i> [Online]. Retrieved 2004 05 01.");
    add("internet_article_no_date", {"apa"}, webPage("internet article").pub(""),
        "Vendrel, A. (2004). Citing web pages. <i>Reference desk</i> [Online]. Retrieved from www-address");
    add("online_journal_no_retrieval", {"apa"},
        webPage("online journal article").sec("Reading online").pub("").web("").ed("3").iss("7").start("1").end("2"),
        "Vendrel, A. (2004). Citing web pages. <i>Reading online, 3</i>(7), 1-2.");
    add("retrieval_upright_after_question", {"apa"}, webPage("online newspaper article").sec("Why read?"),
        "Vendrel, A. (2004). Citing web pages. <i>Why read?</i> Retrieved 2004 05 01, from www-address");
    add("unauthored_article", {"apa"}, article("journal article - no author").ed("3").iss("7").start("1").end("2"),
        "Reading habits. (2004). <i>Good food, 3</i>(7), 1-2.");
    add("unauthored_article_no_date_stop", {"harvard"},
        article("journal article - no author").ed("3").iss("7").start("1").end("2"),
        "Reading habits. (2004) <i>Good food, </i>3(7), 1-2.");
    add("unauthored_internet_article", {"apa"}, webPage("internet article - no author"),
        "Citing web pages. (2004). <i>Reference desk</i> [Online]. Retrieved 2004 05 01, from www-address");

    // --- newsgroup ---
    add("newsgroup", {"apa"}, post(),
        "Vendrel, A. (2004 05 05). Citing posts [Msg 25]. Message posted to alt.reading, at news:alt.reading");
    add("newsgroup_no_number_question", {"apa"}, post().ed("").main("Why post?").web(""),
        "Vendrel, A. (2004 05 05). Why post? Message posted to alt.reading.");
    add("newsgroup_no_number_quoted", {"author-date"}, post().ed(""),
        "Vendrel, A. (2004 05 05). \"Citing posts\". Message posted to alt.reading, at news:alt.reading");
    add("newsgroup_address_only", {"apa"}, post().sec(""),
        "Vendrel, A. (2004 05 05). Citing posts [Msg 25]. Message posted to news:alt.reading");
    add("newsgroup_nowhere", {"apa"}, post().sec("").web(""),
        "Vendrel, A. (2004 05 05). Citing posts [Msg 25].");

    // --- reports and presentations ---
    add("paper_presentation", {"apa"}, presentation("paper presentation"),
        "Vendrel, A. (2004). <i>Reading in groups</i>. Paper presented at the meeting of the Reading Society, London.");
    add("poster_presentation", {"apa"}, presentation("poster presentation"),
        "Vendrel, A. (2004). <i>Reading in groups</i>. Poster session presented at the meeting of the Reading Society, London.");
    add("symposium_title_period", {"apa"}, presentation("symposium").main("Reading."),
        "Vendrel, A. (2004). <i>Reading.</i>. Symposium conducted at the meeting of the Reading Society, London.");
    add("presentation_no_organisation", {"apa"}, presentation("paper presentation").pub(""),
        "Vendrel, A. (2004). <i>Reading in groups</i>. Paper presented at the meeting of the , London.");
    add("presentation_no_place", {"harvard"}, presentation("paper presentation").place(""),
        "VENDREL, A. (2004) <i>Reading in groups</i>. Paper presented at the meeting of the Reading Society, .");
    add("report", {"apa"}, report("report - author").ed("Report No. 12").iss("ED 34"),
        "Vendrel, A. (2004). <i>Reading habits</i> (Report No. 12). London: Harbour Press. (ED 34)");
    add("report_no_numbers", {"apa"}, report("report - author"),
        "Vendrel, A. (2004). <i>Reading habits</i>. London: Harbour Press.");
    add("report_document_number_only", {"apa"}, report("report - author").iss("ED 34"),
        "Vendrel, A. (2004). <i>Reading habits</i>. London: Harbour Press. (ED 34)");
    add("report_one_editor", {"apa"}, report("report - editor"),
        "Vendrel, A. (Ed.). (2004). <i>Reading habits</i>. London: Harbour Press.");
    add("report_two_editors", {"apa"}, report("report - editor").author("Ostrey", "B"),
        "Vendrel, A., & Ostrey, B. (Eds.). (2004). <i>Reading habits</i>. London: Harbour Press.");
    add("report_no_editor", {"apa"}, Rec("report - editor").date("2004").main("Reading habits").place("London").pub("Harbour Press"),
        " (Eds.). (2004). <i>Reading habits</i>. London: Harbour Press.");

    // --- audio-visual ---
    add("music_recording", {"apa"}, recording("music recording"),
        "Vendrel, A. (2004). Sea song. On <i>Harbour tunes</i> [CD, track 3]. London: Harbour Records.");
    add("recording_start_time", {"apa"}, recording("music recording").start("1:20"),
        "Vendrel, A. (2004). Sea song. On <i>Harbour tunes</i> [CD, 1:20]. London: Harbour Records.");
    add("recording_time_range", {"apa"}, recording("audio recording").start("1:20").end("4:05"),
        "Vendrel, A. (2004). Sea song. On <i>Harbour tunes</i> [CD, 1:20-4:05]. London: Harbour Records.");
    add("video_scene_is_track", {"apa"}, recording("video recording").ed("DVD").start("12"),
        "Vendrel, A. (2004). Sea song. On <i>Harbour tunes</i> [DVD, track 12]. London: Harbour Records.");
    add("recording_no_start", {"apa"}, recording("music recording").start(""),
        "Vendrel, A. (2004). Sea song. On <i>Harbour tunes</i> [CD]. London: Harbour Records.");
    add("recording_quoted_part", {"author-date"}, recording("music recording"),
        "Vendrel, A. (2004). \"Sea song\". On <i>Harbour tunes</i> [CD, track 3], London, Harbour Records.");
    add("recording_no_medium_track", {"apa"}, recording("music recording").ed(""),
        "Vendrel, A. (2004). Sea song. On <i>Harbour tunes</i> [track 3]. London: Harbour Records.");
    add("recording_no_medium_times", {"apa"}, recording("music recording").ed("").start("1:20").end("4:05"),
        "Vendrel, A. (2004). Sea song. On <i>Harbour tunes</i> [1:20-4:05]. London: Harbour Records.");
    add("recording_no_medium_no_start", {"apa"}, recording("music recording").ed("").start(""),
        "Vendrel, A. (2004). Sea song. On <i>Harbour tunes</i>. London: Harbour Records.");
    add("series_episode", {"apa"},
        Rec("television series").author("Vendrel", "A").date("2004").sec("Pilot").main("Harbour days")
            .place("London").pub("Harbour Films"),
        "Vendrel, A. (2004). Pilot [Television series episode]. In <i>Harbour days</i>. London: Harbour Films.");
    add("series_whole", {"apa"},
        Rec("television series").author("Vendrel", "A").date("2004").main("Harbour days").place("London").pub("Harbour Films"),
        "Vendrel, A. (2004). <i>Harbour days</i> [Television series]. London: Harbour Films.");
    add("motion_picture_ignores_extras", {"apa"},
        Rec("motion picture").author("Vendrel", "A", "", "Director").date("2004").main("Harbour days").sec("Pilot")
            .ed("DVD").start("3").end("4").place("London").pub("Harbour Films"),
        "Vendrel, A. (Director). (2004). <i>Harbour days</i> [Motion picture]. London: Harbour Films.");
    add("television_broadcast", {"apa"},
        Rec("television broadcast").author("Vendrel", "A").date("2004 05 05").main("Harbour news").sec("Pilot")
            .place("London").pub("Harbour TV"),
        "Vendrel, A. (2004 05 05). <i>Harbour news</i> [Television broadcast]. London: Harbour TV.");

    // --- electronic resources ---
    add("software_title_form", {"apa"}, software("computer software"),
        "Reference maker (Version 2) [Computer software] (2004). London: Harbour Soft. Retrieved 2004 05 01, from www-address");
    add("data_file_author_form", {"apa"}, software("data file").author("Vendrel", "A").main("Reading data"),
        "Vendrel, A. (2004). <i>Reading data</i> (Version 2) [Data file]. London: Harbour Soft. Retrieved 2004 05 01, from www-address");
    add("data_file_title_form", {"harvard"}, software("data file").main("Reading data").start("").web(""),
        "<i>Reading data</i> (Version 2) [Data file] (2004), London, Harbour Soft.");
    add("software_author_form_one_line", {"apa"}, software("computer software").author("Vendrel", "A").ed(""),
        "Vendrel, A. (2004). Reference maker [Computer software]. London: Harbour Soft. Retrieved 2004 05 01, from www-address");
    add("software_first_name_only_is_title_form", {"apa"}, software("computer software").author("", "A").ed(""),
        "Reference maker [Computer software] (2004). London: Harbour Soft. Retrieved 2004 05 01, from www-address");
    add("software_no_place", {"apa"}, software("computer software").place(""),
        "Reference maker (Version 2) [Computer software] (2004). : Harbour Soft. Retrieved 2004 05 01, from www-address");
    add("software_no_publisher", {"apa"}, software("computer software").pub("").start(""),
        "Reference maker (Version 2) [Computer software] (2004). London: . Retrieved from www-address");

    // --- empty title: a zero-length restyle changes nothing after it ---
    add("book_empty_title", {"harvard"}, guide("book - author").author("Vendrel", "A").main(""),
        "VENDREL, A. (2004) , 2nd ed., London, Harbour Press.");

    return t;
}

class GoldenTest : public ::testing::TestWithParam<Golden> {};

TEST_P(GoldenTest, FormatsAsStated)
{
    const Golden& g = GetParam();
    for (const QString& style : g.styles)
        EXPECT_EQ(formatted(g.record, style), g.expected) << "style " << style.toStdString();
}

INSTANTIATE_TEST_SUITE_P(ReferenceStyleExamples, GoldenTest, ::testing::ValuesIn(goldenTable()),
                         [](const ::testing::TestParamInfo<Golden>& info) {
                             return std::string(info.param.label) + "_" + std::to_string(info.index);
                         });

// The style samples are the sample article formatted in each style.
TEST(StyleSample, SampleReferenceIsTheFormattedArticle)
{
    for (const formatter::ReferenceStyle& s : formatter::styleTable()) {
        text::RichText list;
        formatter::ReferenceState state;
        formatter::appendReference(goodFood().r, optionsFor(s.name), list, state);
        EXPECT_EQ(list.text(), s.sampleReference) << s.name.toStdString();
    }
}

} // namespace
