#include "platform/text/richtext.h"
#include "platform/text/rtf.h"
#include "tests/platform_text/printers.h"

#include <gtest/gtest.h>

using text::Align;
using text::CharFormat;
using text::RichText;
using text::Style;

namespace {

const QByteArray kHead = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Tahoma;}}\r\n"
                         "{\\colortbl ;\\red0\\green0\\blue0;}\r\n\\uc1";

RichText fromRtf(const QByteArray& rtf)
{
    RichText t;
    t.setRtf(rtf);
    return t;
}

QString rangeRtfText(const RichText& t, int start, int len)
{
    RichText copy = t;
    copy.setSelStart(start);
    copy.setSelLength(len);
    return fromRtf(copy.selectedRtf()).text();
}

} // namespace

TEST(RtfWriter, SmallDocumentsByteForByte)
{
    RichText empty;
    EXPECT_EQ(empty.toRtf(), kHead + "\\pard\\ql\\f0\\fs17\\cf1}");

    RichText heading;
    heading.setSelAlignment(Align::Center);
    heading.replaceSelection("References");
    heading.setSelStart(0);
    heading.setSelLength(10);
    heading.setSelBold(true);
    heading.setSelStart(10);
    heading.setSelBold(false);
    heading.replaceSelection("\r\n\r\n");
    heading.setSelAlignment(Align::Left);
    heading.appendText("Sm{i}th \\ caf\u00e9 \u20ac\t\u03b1 \U0001F600");
    heading.restyleTail(2, Style::Italic, true);
    heading.selectAll();
    heading.setSelHangingIndent(567);
    EXPECT_EQ(heading.toRtf(),
              kHead + "\\pard\\qc\\li567\\fi-567\\f0\\fs17\\cf1\\b References\\b0\\par\r\n"
                      "\\par\r\n"
                      "\\pard\\ql\\li567\\fi-567 Sm\\{i\\}th \\\\ caf\\'e9 \\'80\\tab\\u945? "
                      "\\i\\u-10179?\\u-8704?}");

    RichText styled;
    styled.appendText("ab");
    styled.restyleTail(1, Style::Underline, true);
    styled.setSelColor(0xFF0000);
    styled.setSelFontName("Times; New");
    styled.setSelFontSize(12);
    styled.appendText("c");
    EXPECT_EQ(styled.toRtf(),
              "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Tahoma;}"
              "{\\f1\\fnil\\fcharset0 Times\\'3b New;}}\r\n"
              "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
              "\\uc1\\pard\\ql\\f0\\fs17\\cf1 a\\ul b\\f1\\fs24\\cf2 c}");
    EXPECT_EQ(fromRtf(styled.toRtf()).paragraphs(), styled.paragraphs());
}

TEST(RtfWriter, FieldTextIsWrittenLiterally)
{
    RichText t;
    t.appendText("{\\rtf1\\b x}");
    EXPECT_EQ(t.text(), "{\\rtf1\\b x}");
    EXPECT_FALSE(t.formatAt(8).bold);
    EXPECT_TRUE(t.toRtf().contains("\\{\\\\rtf1\\\\b x\\}"));
    const RichText back = fromRtf(t.toRtf());
    EXPECT_EQ(back.text(), t.text());
    EXPECT_EQ(back.paragraphs(), t.paragraphs());
    EXPECT_EQ(fromRtf(t.selectedRtf()).text(), ""); // caret at the end, nothing selected
    EXPECT_EQ(rangeRtfText(t, 0, t.length()), t.text());
}

TEST(RtfRoundTrip, TextInManyScripts)
{
    const QString samples[] = {
        QString::fromUtf8("plain ASCII ~!@#$%^&*()_+`-=[]|;':\",./<>?"),
        QString::fromUtf8("Latin-1: caf\u00e9 na\u00efve \u00fc\u00df \u00a9\u00ae \u00bd \u00ff\u00a0nbsp"),
        QString::fromUtf8("1252 extras: \u20ac \u201cquoted\u201d \u2013 \u2014 \u2026 \u0152"),
        QString::fromUtf8("Greek: \u0391\u03b8\u03ae\u03bd\u03b1 \u03c9"),
        QString::fromUtf8("CJK: \u6f22\u5b57 \u304b\u306a \ud55c\uad6d\uc5b4 \u9fff"),
        QString::fromUtf8("emoji: \U0001F600\U0001F468\u200D\U0001F469 \U0010FFFF"),
        QString(QChar(0xD800)) + "lone" + QChar(0xDFFF) + QChar(0xFFFF) + QChar(0x8000) + QChar(0x7FFF),
        QString("controls") + QChar(1) + QChar(0x1F) + QChar(0x7F) + QChar(0x81) + QChar(0) + "\tend",
        "two\r\nlines\r\n",
    };
    for (const QString& s : samples) {
        SCOPED_TRACE(s.toStdString());
        RichText t;
        t.appendText(s);
        const QByteArray rtf = t.toRtf();
        for (char c : rtf)
            ASSERT_TRUE(c >= 0x20 ? c < 0x7F : (c == '\r' || c == '\n')) << "RTF stays 7-bit";
        const RichText back = fromRtf(rtf);
        EXPECT_EQ(back.text(), t.text());
        EXPECT_EQ(back.paragraphs(), t.paragraphs());
    }
}

TEST(RtfRoundTrip, EveryFormatSurvives)
{
    RichText t;
    CharFormat base;
    base.font = "Courier New";
    base.size = 9.75;
    t.setDefaultFormat(base);
    t.setSelAlignment(Align::Right);
    t.appendText("right\r\n");
    t.setSelAlignment(Align::Center);
    t.appendText("centre ");
    t.setSelFontName(QString::fromUtf8("\u5b8b\u4f53 {odd}\\"));
    t.setSelBold(true);
    t.setSelItalic(true);
    t.appendText("both");
    t.setSelUnderline(true);
    t.setSelColor(0x123456);
    t.setSelFontSize(14);
    t.appendText(" under\r\n");
    t.setSelIndent(300);
    t.setSelHangingIndent(567);
    t.setSelFirstTabStop(284);
    t.setSelBold(false);
    t.appendText("hanging");
    t.setSelItalic(false); // pending at the end: the format of an emptied continuation
    const RichText back = fromRtf(t.toRtf());
    EXPECT_EQ(back.text(), t.text());
    EXPECT_EQ(back.paragraphs(), t.paragraphs());
    const auto p = back.paragraphs();
    EXPECT_EQ(p[2].format.leftIndent, 867);
    EXPECT_EQ(p[2].format.firstIndent, -567);
    EXPECT_EQ(p[2].format.firstTab, 284);
}

TEST(RtfRoundTrip, FontSizesOfTheSizeCaptions)
{
    // \fs counts half-points: 8.25 is written as 17, and 17 is read back as 8.25.
    const struct {
        double size;
        int fs;
        double back;
    } cases[] = {{8.25, 17, 8.25}, {8, 16, 8}, {10, 20, 10}, {11, 22, 11}, {12, 24, 12}, {14, 28, 14},
                 {9.75, 19, 9.75}, {8.5, 17, 8.25}, {9.5, 19, 9.75}, {10.25, 21, 10.5}, {0.1, 1, 0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        RichText t;
        t.appendText("x");
        t.selectAll();
        t.setSelFontSize(c.size);
        EXPECT_TRUE(t.toRtf().contains("\\fs" + QByteArray::number(c.fs) + "\\cf1 x"));
        RichText back = fromRtf(t.toRtf());
        back.selectAll();
        EXPECT_EQ(back.selFontSize(), std::optional<double>(c.back));
    }
}

TEST(RtfSelection, AnyRangeOfAReadDocumentKeepsItsFormatting)
{
    // A help-like document: markers, bodies with bold and underlined runs.
    const QByteArray doc =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
        "{\\colortbl;\\red255\\green0\\blue0;}\\pard\\f0\\fs20 \\{1234567first\\}\\par "
        "Body \\b bold\\b0 , \\ul link\\ulnone  and \\f1\\cf1 red\\f0\\cf0 .\\par\n"
        "\\qc centred\\par\\pard \\{7654321second\\}\\par more}";
    const RichText t = fromRtf(doc);
    ASSERT_EQ(t.text(), "{1234567first}\r\nBody bold, link and red.\r\ncentred\r\n{7654321second}\r\nmore");
    const int p = int(t.text().indexOf("first}"));
    const int q = int(t.text().indexOf('{', p));
    const int start = p + 5 + 3, len = q - p - 5 - 4; // as the help window cuts a body
    RichText src = t;
    src.setSelStart(start);
    src.setSelLength(len);
    EXPECT_EQ(src.selectedText(), "Body bold, link and red.\r\ncentred\r\n");

    RichText view;
    view.replaceSelectionRtf(src.selectedRtf());
    EXPECT_EQ(view.text(), src.selectedText());
    for (int i = 0; i < view.length(); ++i)
        EXPECT_EQ(view.formatAt(i), t.formatAt(start + i)) << i;
    EXPECT_EQ(view.paragraphs()[1].format.align, Align::Center);
    EXPECT_TRUE(view.formatAt(5).bold);
    EXPECT_TRUE(view.formatAt(11).underline);
    EXPECT_EQ(view.formatAt(20).font, "Times New Roman");
    EXPECT_EQ(view.formatAt(20).color, 0x0000FFu);
    EXPECT_EQ(view.formatAt(0).size, 10);

    // Ranges that start and end inside runs.
    for (int a = 0; a < t.length(); a += 3)
        for (int n = 0; a + n <= t.length(); n += 5) {
            RichText r = t;
            r.setSelStart(a);
            r.setSelLength(n);
            RichText back = fromRtf(r.selectedRtf());
            ASSERT_EQ(back.text(), r.selectedText()) << a << " " << n;
            for (int i = 0; i < back.length(); ++i)
                ASSERT_EQ(back.formatAt(i), t.formatAt(r.selStart() + i)) << a << " " << n << " " << i;
        }
}

TEST(RtfSelection, PastedRichTextKeepsTheSurroundingParagraphs)
{
    RichText src;
    src.appendText("x");
    src.restyleTail(1, Style::Bold, true);
    src.selectAll();

    RichText notes;
    notes.setText("ab\r\ncd");
    notes.setSelStart(1);
    notes.setSelAlignment(Align::Right);
    notes.replaceSelectionRtf(src.selectedRtf());
    EXPECT_EQ(notes.text(), "axb\r\ncd");
    EXPECT_EQ(notes.selStart(), 2);
    EXPECT_TRUE(notes.formatAt(1).bold);
    EXPECT_FALSE(notes.formatAt(2).bold);
    EXPECT_EQ(notes.paragraphs()[0].format.align, Align::Right);

    // Rich text without formats takes the format at the caret.
    notes.setSelStart(notes.length());
    notes.setSelItalic(true);
    notes.replaceSelectionRtf("{\\rtf1 plain\\par two}");
    EXPECT_EQ(notes.text(), "axb\r\ncdplain\r\ntwo");
    EXPECT_TRUE(notes.formatAt(7).italic);
    EXPECT_TRUE(notes.formatAt(13).italic);
}

TEST(RtfReader, WhatWordProcessorsWrite)
{
    const QByteArray doc =
        "{\\rtf1\\ansi\\ansicpg1252\\deff1\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset2 Symbol;}"
        "{\\f1\\fswiss\\fprq2{\\*\\panose 020b0604020202020204}Arial;}}\r\n"
        "{\\colortbl ;\\red0\\green128\\blue0;}\r\n"
        "{\\stylesheet{\\s0 Normal;}{\\s1 heading 1;}}"
        "{\\info{\\title secret title}{\\author someone}}"
        "{\\*\\generator Writer 1.0;}\\viewkind4\\uc1\\pard\\sa200\\sl276\\slmult1\\lang9\\fs22 "
        "A\\tab B\\line C \\emdash  \\'93q\\'94 \\u8364\\'80 "
        "{\\pict\\wmetafile8\\picw10 0a0b0c0d}{\\object\\objemb{\\*\\objdata 0102}{\\result R}}"
        "{\\*\\unknowndest hidden}{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt \\ul link\\ulnone}}"
        "{\\pict\\bin6 }{}{}{\\b} after\\par\r\n"
        "\\pard\\qr\\b\\i bi\\plain  plain\\cf1 green\\par\r\n"
        "{\\uc2 \\u945 ab\\u946\\'e9\\'e9}\\u947?\\uc0\\u948 d\\~\\-\\_}"
        "trailing text after the document";
    const RichText t = fromRtf(doc);
    EXPECT_EQ(t.text(), QString::fromUtf8("A\tB\r\nC \u2014 \u201cq\u201d \u20ac link after\r\n"
                                          "bi plaingreen\r\n\u03b1\u03b2\u03b3\u03b4d\u00a0\u2011"));
    EXPECT_EQ(t.formatAt(0).font, "Arial");
    EXPECT_EQ(t.formatAt(0).size, 11);
    EXPECT_TRUE(t.formatAt(int(t.text().indexOf("link"))).underline);
    const int bi = int(t.text().indexOf("bi"));
    EXPECT_TRUE(t.formatAt(bi).bold && t.formatAt(bi).italic);
    EXPECT_EQ(t.formatAt(bi + 3), CharFormat{}.size == 0 ? CharFormat{} : [] {
        CharFormat f; // \plain: the box's defaults, in the document's default font
        f.font = "Arial";
        return f;
    }());
    EXPECT_EQ(t.formatAt(int(t.text().indexOf("green"))).color, 0x008000u);
    EXPECT_EQ(t.paragraphs()[2].format.align, Align::Right);
}

// What the reader passes over is told apart from what it takes in whole; the
// writer's own documents, formats and all, always read whole.
TEST(RtfReader, TellsWhetherItReadTheWholeDocument)
{
    RichText written;
    CharFormat base;
    base.font = "Tahoma";
    base.size = 9.75;
    written.setDefaultFormat(base);
    written.appendText(QString::fromUtf8("plain € 中 {braces} \\ tab\t\r\n"));
    written.setSelBold(true);
    written.setSelColor(0x336699);
    written.setSelAlignment(Align::Center);
    written.setSelHangingIndent(567);
    written.appendText("bold\r\n");
    RichText selection = written;
    selection.setSelStart(3);
    selection.setSelLength(9);

    const QByteArray doc = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}";
    struct Case {
        const char* what;
        QByteArray rtf;
        bool whole;
    };
    const Case cases[] = {
        {"written", written.toRtf(), true},
        {"written, empty", RichText().toRtf(), true},
        {"a written selection", selection.selectedRtf(), true},
        {"unknown formatting words", doc + "\\viewkind4\\uc1\\pard\\sa200\\lang1033 hello\\par}\r\n", true},
        {"a table", doc + "\\trowd\\cellx1000\\cellx2000 a\\cell b\\cell\\row}", false},
        {"a hyperlink", doc + "{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt link}}}", false},
        {"an optional group", doc + "text{\\*\\mine kept here}}", false},
        {"a picture", doc + "{\\pict\\pngblip 89504e47}}", false},
        {"binary data", doc + "{\\bin3 abc}}", false},
        {"cut short", written.toRtf().chopped(40), false},
        {"text after the end", written.toRtf() + "more", false},
        {"nested too deep", "{\\rtf1 " + QByteArray(text::rtf::kMaxDepth + 1, '{') + "x"
                                + QByteArray(text::rtf::kMaxDepth + 2, '}'), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text::rtf::readsWhole(c.rtf), c.whole) << c.what;
}

TEST(RtfReader, HostileInputYieldsWhatCouldBeRead)
{
    const struct {
        QByteArray in;
        QString text;
    } cases[] = {
        {"", ""},
        {"no rtf at all", "no rtf at all"},
        {"{\\rtf1 {\\b open", "open"},
        {"}}}{\\rtf1 b}", "b"},
        {"{\\rtf1 a}}}}{more}", "a"},
        {"{\\rtf1 \\fs99999999999999999999 x\\li-99999999999 y\\u99999999999?z}", "xyz"},
        {"{\\rtf1 \\u-32768?\\u65535?\\u-99999?q}", QString(QChar(0x8000)) + QChar(0xFFFF) + "q"},
        {"{\\rtf1 a{\\pict\\bin4 }}}}b}c}", "ac"},
        {"{\\rtf1 a\\bin99999999999999 \x01\x02}", "a"},
        {"{\\rtf1 a\\bin-5 b}", "ab"},
        {"{\\rtf1 x\\'4", "x\x04"},
        {"{\\rtf1 x\\'zz", "xzz"},
        {"{\\rtf1 \\'e9e}", QString::fromUtf8("\xc3\xa9" "e")},
        {"{\\rtf1 \\u945\\endash b}", QString::fromUtf8("\xce\xb1" "b")},
        {"{\\rtf1 x\\", "x"},
        {"{\\rtf1 x\\u", "x"},
        {"{\\rtf1 \\" + QByteArray(100000, 'a') + " y}", "y"},
        {"{\\rtf1 \\uc9999 \\u65 bcd}", "A"},
        {"{\\rtf1 \\'0d\\'0a}", "\r\n\r\n"},
        {QByteArray("{\\rtf1 n\0u\x01l\x7fl}", 15), "nul\x7fl"},
        {"{\\rtf1 {\\fonttbl{\\f0 Broken", ""},
        {"{\\rtf1 {\\colortbl;\\red999\\green-4;}\\cf1 c\\cf77 d}", "cd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.left(80).toStdString());
        const RichText t = fromRtf(c.in);
        EXPECT_EQ(t.text(), c.text);
        EXPECT_EQ(t.length(), t.text().size());
    }
    EXPECT_EQ(fromRtf("{\\rtf1 {\\colortbl;\\red999\\green-4;}\\cf1 c}").formatAt(0).color, 0x0000FFu);
}

TEST(RtfReader, DeepNestingAndBinaryNoise)
{
    const int depth = 100000;
    QByteArray deep = "{\\rtf1 ";
    for (int i = 0; i < depth; ++i)
        deep += "{\\b ";
    deep += "deep";
    for (int i = 0; i < depth; ++i)
        deep += "}";
    deep += " end}";
    const RichText t = fromRtf(deep);
    EXPECT_EQ(t.text(), "deep end");
    EXPECT_TRUE(t.formatAt(0).bold);
    EXPECT_FALSE(t.formatAt(5).bold);

    QByteArray opens(200000, '{');
    EXPECT_EQ(fromRtf(opens + "x").text(), "x");

    QByteArray pars = "{\\rtf1 ";
    for (int i = 0; i < text::rtf::kMaxParagraphs + 10; ++i)
        pars += "\\par ";
    EXPECT_EQ(fromRtf(pars + "x}").paragraphs().size(), text::rtf::kMaxParagraphs);

    QByteArray noise;
    quint32 seed = 12345;
    for (int i = 0; i < 200000; ++i) {
        seed = seed * 1103515245u + 12345u;
        noise += char(seed >> 16);
    }
    const RichText n = fromRtf("{\\rtf1 " + noise);
    EXPECT_EQ(n.length(), n.text().size());
    EXPECT_FALSE(n.text().contains('\n') && !n.text().contains("\r\n"));
}

// Numbers from the file are held to what a box can show, whatever their size or sign.
TEST(RtfReader, ParametersOutOfRangeKeepSaneFormats)
{
    CharFormat base;
    base.color = 0x123456;
    const auto read = [&](const QByteArray& body) { return text::rtf::read("{\\rtf1 {\\colortbl;\\red1;}" + body + "}", base); };

    for (const char* cf : {"\\cf-1 ", "\\cf2 ", "\\cf99999 "}) {
        SCOPED_TRACE(cf);
        EXPECT_EQ(read(QByteArray(cf) + "x").front().runs.front().format.color, base.color);
    }
    EXPECT_EQ(read("\\cf1 x").front().runs.front().format.color, 0x000001u);

    for (const char* fs : {"\\fs0 ", "\\fs-4 "}) {
        SCOPED_TRACE(fs);
        EXPECT_EQ(read(QByteArray(fs) + "x").front().runs.front().format.size, base.size);
    }
    const double largest = read("\\fs3276 x").front().runs.front().format.size;
    EXPECT_EQ(read("\\fs3277 x").front().runs.front().format.size, largest);
    EXPECT_EQ(read("\\fs99999999999 x").front().runs.front().format.size, largest);

    const text::ParaFormat far = read("\\li-99999999999\\fi99999999999\\tx99999999999 x\\par").front().format;
    EXPECT_EQ(far.leftIndent, -31680);
    EXPECT_EQ(far.firstIndent, 31680);
    EXPECT_EQ(far.firstTab, 31680);
}

// Groups nested past the limit lose their braces, so their formats are no longer scoped.
TEST(RtfReader, NestingLimitIsWhereGroupsStopBeingScoped)
{
    const auto nested = [](int outer) {
        QByteArray doc = "{\\rtf1 ";
        for (int i = 0; i < outer; ++i)
            doc += '{';
        doc += "{\\b x}y";
        doc += QByteArray(outer, '}');
        return fromRtf(doc + "}");
    };
    // The document's own group and the outer ones fill the stack up to the inner group.
    const RichText at = nested(text::rtf::kMaxDepth - 2);
    ASSERT_EQ(at.text(), "xy");
    EXPECT_TRUE(at.formatAt(0).bold);
    EXPECT_FALSE(at.formatAt(1).bold);
    EXPECT_TRUE(nested(text::rtf::kMaxDepth - 1).formatAt(1).bold);
}

// The size limits hold where a small file would make a huge buffer, and past them nothing is read.
TEST(RtfReader, InputAndTextLimits)
{
    // \bin steps over its bytes without reading them, so the text after them lies past the input limit.
    const qsizetype skipped = text::rtf::kMaxInput;
    QByteArray big = "{\\rtf1 a\\bin" + QByteArray::number(skipped) + " ";
    big += QByteArray(skipped, '\x01');
    EXPECT_EQ(text::rtf::read(big + "b}", CharFormat{}).front().runs.front().text, "a");

    QByteArray longText = "{\\rtf1 ";
    longText += QByteArray(text::rtf::kMaxText + 1, 'x');
    const auto doc = text::rtf::read(longText + "}", CharFormat{});
    qsizetype units = 0;
    for (const auto& p : doc)
        for (const auto& r : p.runs)
            units += r.text.size();
    EXPECT_EQ(units, text::rtf::kMaxText);
}
