#include "platform/text/richtext.h"
#include "tests/platform_text/printers.h"

#include <gtest/gtest.h>

using text::Align;
using text::CharFormat;
using text::RichText;
using text::Style;

TEST(RichTextBreaks, EveryKindOfBreakBecomesOneCrLf)
{
    struct Case {
        const char* in;
        const char* out;
        int paragraphs;
    } cases[] = {
        {"a\r\nb", "a\r\nb", 2}, {"a\rb", "a\r\nb", 2},       {"a\nb", "a\r\nb", 2},
        {"a\n\rb", "a\r\n\r\nb", 3}, {"\r\n\r\n", "\r\n\r\n", 3}, {"a\r\n\nb", "a\r\n\r\nb", 3},
        {"", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        RichText t;
        t.setText(QString::fromLatin1(c.in));
        EXPECT_EQ(t.text(), QString::fromLatin1(c.out));
        EXPECT_EQ(t.length(), t.text().size());
        EXPECT_EQ(t.paragraphs().size(), c.paragraphs);
        RichText u;
        u.appendText(QString::fromLatin1(c.in));
        EXPECT_EQ(u.text(), QString::fromLatin1(c.out));
        EXPECT_EQ(u.selStart(), u.length());
    }
}

TEST(RichTextBreaks, PositionsCountTheBreakAsTwoAndNeverSplitIt)
{
    RichText t;
    t.setText("ab\r\ncd");
    EXPECT_EQ(t.length(), 6);
    t.setSelStart(4);
    t.setSelLength(2);
    EXPECT_EQ(t.selectedText(), "cd");
    t.setSelStart(3); // between CR and LF: after the break
    EXPECT_EQ(t.selStart(), 4);
    t.setSelStart(1);
    t.setSelLength(2); // ends between CR and LF: takes the whole break
    EXPECT_EQ(t.selLength(), 3);
    EXPECT_EQ(t.selectedText(), "b\r\n");
    t.setSelLength(100);
    EXPECT_EQ(t.selLength(), 5);
    t.setSelStart(-5);
    EXPECT_EQ(t.selStart(), 0);
    t.setSelStart(99);
    EXPECT_EQ(t.selStart(), 6);

    t.setSelStart(1);
    t.setSelLength(4); // "b\r\nc" goes, the two paragraphs join
    t.replaceSelection("X");
    EXPECT_EQ(t.text(), "aXd");
    EXPECT_EQ(t.paragraphs().size(), 1);
    EXPECT_EQ(t.selStart(), 2);
}

TEST(RichTextCaret, InsertedTextTakesPendingElseTheFormatBefore)
{
    RichText t;
    EXPECT_EQ(t.formatAt(0), CharFormat{});
    t.appendText("ab");
    t.setSelStart(0);
    t.setSelLength(1);
    t.setSelBold(true); // "a" bold, "b" not
    t.setSelStart(1);
    t.replaceSelection("x"); // after the bold "a"
    EXPECT_TRUE(t.formatAt(1).bold);
    t.setSelStart(3);
    t.replaceSelection("y"); // after the upright "b"
    EXPECT_FALSE(t.formatAt(3).bold);

    t.setSelItalic(true); // pending at the caret
    EXPECT_EQ(t.selStyle(Style::Italic), std::optional<bool>(true));
    t.replaceSelection("z");
    EXPECT_TRUE(t.formatAt(4).italic);
    t.replaceSelection("w"); // continues from "z"
    EXPECT_TRUE(t.formatAt(5).italic);

    t.setSelUnderline(true);
    t.setSelStart(t.selStart()); // moving the caret drops the pending format
    t.replaceSelection("v");
    EXPECT_FALSE(t.formatAt(6).underline);

    t.setSelStart(0); // at the start: the format of the first character
    t.replaceSelection("0");
    EXPECT_TRUE(t.formatAt(0).bold);
    EXPECT_EQ(t.text(), "0axbyzwv");
}

TEST(RichTextCaret, NonEmptySelectionIsReplacedInTheFormatBeforeIt)
{
    RichText t;
    t.appendText("ab");
    t.restyleTail(1, Style::Bold, true);
    t.setSelStart(1);
    t.setSelLength(1);
    t.replaceSelection("cd");
    EXPECT_EQ(t.text(), "acd");
    EXPECT_FALSE(t.formatAt(2).bold);
}

TEST(RichTextCaret, BreaksCarryTheFormatTheyWereTypedIn)
{
    // The reference list's heading: centred bold word, upright breaks, then left-aligned text.
    RichText t;
    t.setSelAlignment(Align::Center);
    t.replaceSelection("References");
    t.setSelStart(0);
    t.setSelLength(10);
    t.setSelBold(true);
    t.setSelStart(10);
    t.setSelBold(false);
    t.replaceSelection("\r\n\r\n");
    t.setSelAlignment(Align::Left);
    t.appendText("Smith");
    EXPECT_EQ(t.text(), "References\r\n\r\nSmith");
    EXPECT_TRUE(t.formatAt(0).bold);
    EXPECT_FALSE(t.formatAt(10).bold);
    EXPECT_FALSE(t.formatAt(14).bold);
    const auto paras = t.paragraphs();
    ASSERT_EQ(paras.size(), 3);
    EXPECT_EQ(paras[0].format.align, Align::Center);
    EXPECT_EQ(paras[2].format.align, Align::Left);
    t.setSelStart(0);
    EXPECT_EQ(t.selAlignment(), std::optional<Align>(Align::Center));
    t.selectAll();
    EXPECT_EQ(t.selAlignment(), std::nullopt);
    EXPECT_EQ(t.selStyle(Style::Bold), std::nullopt);
}

TEST(RichTextBuffer, EmptyingResetsEveryFormat)
{
    RichText t;
    CharFormat base;
    base.size = 9.75;
    t.setDefaultFormat(base);
    t.appendText("x\r\ny");
    t.selectAll();
    t.setSelBold(true);
    t.setSelFontSize(14);
    t.setSelAlignment(Align::Right);
    t.setSelHangingIndent(567);
    t.setText("");
    EXPECT_EQ(t.formatAt(0), base);
    t.appendText("z");
    EXPECT_EQ(t.formatAt(0), base);
    ASSERT_EQ(t.paragraphs().size(), 1);
    EXPECT_EQ(t.paragraphs()[0].format, text::ParaFormat{});

    // Deleting everything through the selection keeps the format at the caret instead.
    t.selectAll();
    t.setSelItalic(true);
    t.replaceSelection("");
    t.appendText("q");
    EXPECT_TRUE(t.formatAt(0).italic);
}

TEST(RichTextBuffer, FormatterStepsKeepTheCaretAtTheEnd)
{
    RichText t;
    t.appendText("Smith, J. ");
    t.appendText("Title");
    t.restyleTail(5, Style::Italic, true);
    EXPECT_EQ(t.selStart(), t.length());
    EXPECT_EQ(t.selLength(), 0);
    t.appendText(". "); // continues the italic of the title
    EXPECT_TRUE(t.formatAt(15).italic);
    t.restyleTail(2, Style::Italic, false);
    t.insertBeforeTail(2, " [note]"); // takes the format before it: the italic title
    EXPECT_EQ(t.text(), "Smith, J. Title [note]. ");
    EXPECT_TRUE(t.formatAt(15).italic);
    EXPECT_FALSE(t.formatAt(22).italic);
    EXPECT_EQ(t.selStart(), t.length());
    t.appendText("x"); // the last character is upright
    EXPECT_FALSE(t.formatAt(24).italic);

    QVector<CharFormat> before;
    for (int i = 0; i < t.length(); ++i)
        before.append(t.formatAt(i));
    t.setSelBold(true); // pending bold at the end
    t.restyleTail(0, Style::Italic, true);
    t.restyleTail(-3, Style::Italic, true);
    for (int i = 0; i < t.length(); ++i)
        EXPECT_EQ(t.formatAt(i), before[i]) << i;
    EXPECT_EQ(t.selStart(), t.length());
    t.appendText("y"); // the pending bold survived the empty restyles
    EXPECT_TRUE(t.formatAt(25).bold);

    t.restyleTail(1000, Style::Underline, true); // more than the buffer: all of it
    EXPECT_EQ(t.selStyle(Style::Underline), std::optional<bool>(true));
    t.insertBeforeTail(1000, "<"); // before everything
    EXPECT_TRUE(t.text().startsWith("<Smith"));
}

TEST(RichTextSelection, CharacterAndParagraphFormats)
{
    RichText t;
    t.setText("one\r\ntwo\r\nthree");
    t.setSelStart(5);
    t.setSelLength(3);
    t.setSelFontSize(12);
    t.setSelFontName("Arial");
    t.setSelColor(0x0000FF);
    EXPECT_EQ(t.selFontSize(), std::optional<double>(12));
    EXPECT_EQ(t.selFontName(), std::optional<QString>("Arial"));
    EXPECT_EQ(t.formatAt(5).color, 0x0000FFu);
    EXPECT_EQ(t.formatAt(4).size, 8.25);
    t.setSelLength(4);
    EXPECT_EQ(t.selFontSize(), std::nullopt); // the break after "two" is still 8.25

    // "two" and its break: only the second paragraph, the third is not touched.
    t.setSelStart(5);
    t.setSelLength(5);
    t.setSelAlignment(Align::Right);
    t.setSelHangingIndent(567);
    const auto p = t.paragraphs();
    EXPECT_EQ(p[0].format.align, Align::Left);
    EXPECT_EQ(p[1].format.align, Align::Right);
    EXPECT_EQ(p[1].format.leftIndent, 567);
    EXPECT_EQ(p[1].format.firstIndent, -567);
    EXPECT_EQ(p[2].format.align, Align::Left);
    t.setSelIndent(100); // the first line moves, the rest keep their distance
    EXPECT_EQ(t.paragraphs()[1].format.leftIndent, 667);
    EXPECT_EQ(t.paragraphs()[1].format.firstIndent, -567);

    t.setSelStart(t.length());
    t.setSelAlignment(Align::Center); // the caret's paragraph
    EXPECT_EQ(t.paragraphs()[2].format.align, Align::Center);
}

TEST(RichTextSelection, CopyIsIndependent)
{
    RichText a;
    a.appendText("x");
    RichText b = a;
    b.appendText("y");
    a = b;
    b.setText("");
    EXPECT_EQ(a.text(), "xy");
    EXPECT_EQ(b.text(), "");
}
