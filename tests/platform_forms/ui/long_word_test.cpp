// A word far longer than a line (a pasted title without a blank): shown in
// pieces so that laying it out stays linear, while the buffer, its positions,
// its copy and the user's edits see one unbroken word.
#include "platform/forms/positions.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/textdocument.h"
#include "tests/support/drop.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <functional>

using forms::RichTextBox;

namespace {

// Digits: no line break opportunity between them, and every place tells which it is.
QString digits(int n)
{
    QString t;
    t.reserve(n);
    for (int i = 0; i < n; ++i) t += QChar(u'0' + i % 10);
    return t;
}

// Letters: a word that blanks around it end, as digits in Qt's line breaking do not always.
QString letters(int n)
{
    QString t;
    t.reserve(n);
    for (int i = 0; i < n; ++i) t += QChar(u'a' + i % 26);
    return t;
}

struct LongWord : ::testing::Test {
    QWidget w;
    RichTextBox* box = new RichTextBox(&w);
    void SetUp() override
    {
        box->move(0, 0, 6000, 3000);
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        box->setFocus();
    }
    // The box's document laid out to its end.
    QTextDocument& laidOut()
    {
        QTextDocument* doc = box->syncedDocument();
        doc->documentLayout()->documentSize();
        QApplication::processEvents();
        return *doc;
    }
    void placeDocumentCaret(int docPos)
    {
        QTextCursor c(box->syncedDocument());
        c.setPosition(docPos);
        box->setTextCursor(c);
    }
    // Where a drop lands on the buffer's position pos.
    QPoint pointAt(int pos)
    {
        QTextCursor c(box->syncedDocument());
        c.setPosition(forms::toDocumentPos(*box->document(), pos));
        return box->cursorRect(c).center();
    }
    void drop(const QMimeData& data, QPoint at) { testsupport::dropOn(box->viewport(), data, at); }
};

// The longest block of the document: a text laid out in pieces has none longer than
// twice the longest shown word (a piece may grow that far by typing before it is cut again).
int longestBlock(const QTextDocument& doc)
{
    int longest = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) longest = qMax(longest, b.length() - 1);
    return longest;
}

// The longest block the document held whenever it was changed while laying out: Qt lays
// out a changed block at once, in time that grows with its longest word squared. Typing
// has Qt lay out what it joins before the box cuts it: at most two pieces grown to twice
// the longest shown word, and what Qt takes as typed.
struct LayoutWatch {
    int longest = 0;
    explicit LayoutWatch(QTextDocument& doc)
    {
        QObject::connect(&doc, &QTextDocument::contentsChange, &guard, [this, &doc] {
            if (!doc.pageSize().isNull()) longest = qMax(longest, longestBlock(doc));
        });
    }
    QObject guard;
};

// Every line of the document fits the page, and together the lines hold all of it.
void expectLinesWithinTheWidth(const QTextDocument& doc, int* lines)
{
    const qreal width = doc.textWidth() - 2 * doc.documentMargin();
    *lines = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextLayout* l = b.layout();
        ASSERT_GT(l->lineCount(), 0) << "block " << b.blockNumber() << " not laid out";
        for (int i = 0; i < l->lineCount(); ++i)
            EXPECT_LE(l->lineAt(i).naturalTextWidth(), width + 0.5) << "block " << b.blockNumber() << " line " << i;
        *lines += l->lineCount();
    }
}

} // namespace

TEST(Positions, MapAcrossTheBreaksShownInsideALongWord)
{
    // A surrogate pair where a piece would end moves the cut before it.
    const QString word = digits(1999) + QString::fromUtf8("\xF0\x9D\x90\x80") // a letter outside the BMP
                       + digits(2600);
    text::RichText rt;
    rt.setText("ab\r\n" + word + " end\r\ncd");
    QTextDocument doc;
    forms::toTextDocument(rt, doc);

    const QList<int> added = forms::continuationBreaks(doc);
    ASSERT_EQ(added.size(), 2);
    EXPECT_EQ(doc.blockCount(), 5);
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        EXPECT_FALSE(!b.text().isEmpty() && b.text().front().isLowSurrogate()) << b.blockNumber();
    EXPECT_EQ(forms::crlfText(doc), rt.text());

    // Every place of the text comes back from the document; inside a CR LF counts as after it.
    const int len = rt.length();
    for (int pos = 0; pos <= len; ++pos) {
        const bool insideBreak = pos > 0 && rt.text().at(pos - 1) == u'\r';
        const int docPos = forms::toDocumentPos(doc, pos);
        EXPECT_EQ(forms::fromDocumentPos(doc, docPos), insideBreak ? pos + 1 : pos) << pos;
    }
    // Both sides of an added break are the same place of the text.
    for (int at : added)
        EXPECT_EQ(forms::fromDocumentPos(doc, at), forms::fromDocumentPos(doc, at + 1)) << at;
    EXPECT_EQ(forms::toDocumentPos(doc, len + 5), doc.characterCount() - 1);
}

TEST_F(LongWord, WrapsWithinTheViewAndStaysWholeInTheTextAndItsCopy)
{
    const QString word = digits(30000);
    box->setText("Title: " + word + " (2004)");
    QTextDocument& doc = laidOut();
    int lines = 0;
    expectLinesWithinTheWidth(doc, &lines);
    EXPECT_GT(lines, 30000 / 400); // no line holds more than a few hundred digits at this width

    EXPECT_EQ(box->text(), "Title: " + word + " (2004)");
    box->selectAll();
    EXPECT_EQ(box->selText(), box->text());
    QApplication::processEvents();
    box->copy(); // the user's copy, from the document's selection
    EXPECT_EQ(QApplication::clipboard()->text(), box->text());
}

TEST_F(LongWord, TextWithBlanksWrapsAtItsBlanksAsBefore)
{
    QString words;
    for (int i = 0; i < 3000; ++i) words += QStringLiteral("word%1 ").arg(i % 100);
    box->setText(words.trimmed());
    QTextDocument& doc = laidOut();
    EXPECT_TRUE(forms::continuationBreaks(doc).isEmpty());
    EXPECT_EQ(doc.blockCount(), 1);
    int lines = 0;
    expectLinesWithinTheWidth(doc, &lines);
    EXPECT_GT(lines, 10);
    // Every line but the last ends on a blank: no word is cut.
    const QTextLayout* l = doc.firstBlock().layout();
    const QString text = doc.firstBlock().text();
    for (int i = 0; i + 1 < l->lineCount(); ++i) {
        const QTextLine line = l->lineAt(i);
        EXPECT_EQ(text.at(line.textStart() + line.textLength() - 1), u' ') << "line " << i;
    }
}

TEST_F(LongWord, TypingAndDeletingAtAPieceEndEditTheBufferThere)
{
    box->setText(digits(5000));
    const int added = forms::continuationBreaks(*box->syncedDocument()).value(0, -1);
    ASSERT_EQ(added, forms::kLongestShownWord);

    struct Case {
        const char* name;
        int docPos;
        Qt::Key key;
        QString expected;
    };
    const QString t = digits(5000);
    const Case cases[] = {
        {"backspace after the break", added + 1, Qt::Key_Backspace, QString(t).remove(1999, 1)},
        {"delete before the break", added, Qt::Key_Delete, QString(t).remove(2000, 1)},
        {"typing after the break", added + 1, Qt::Key_A, QString(t).insert(2000, u'a')},
    };
    for (const Case& c : cases) {
        box->setText(t);
        QApplication::processEvents();
        placeDocumentCaret(c.docPos);
        EXPECT_EQ(box->selStart(), 2000) << c.name;
        QTest::keyClick(box, c.key);
        EXPECT_EQ(box->text(), c.expected) << c.name;
        // The document shows the buffer again, in pieces.
        EXPECT_EQ(forms::crlfText(*box->syncedDocument()), c.expected) << c.name;
        EXPECT_FALSE(forms::continuationBreaks(*box->syncedDocument()).isEmpty()) << c.name;
    }
}

TEST_F(LongWord, EveryWayInShowsAnUnbrokenTextInPieces)
{
    const QString before = QStringLiteral("ab "), after = QStringLiteral(" cd");
    struct Way {
        const char* name;
        std::function<void(LongWord&, const QString&)> enter;
    };
    const Way ways[] = {
        {"paste", [](LongWord& t, const QString& word) {
             QApplication::clipboard()->setText(word);
             QTest::keyClick(t.box, Qt::Key_V, Qt::ControlModifier);
         }},
        {"the paste command", [](LongWord& t, const QString& word) { t.box->setSelText(word); }},
        {"drop", [&](LongWord& t, const QString& word) {
             QMimeData data;
             data.setText(word);
             t.drop(data, t.pointAt(int(before.size())));
         }},
        {"input method", [](LongWord& t, const QString& word) {
             QInputMethodEvent commit;
             commit.setCommitString(word);
             QApplication::sendEvent(t.box, &commit);
         }},
        {"typing that joins three words", [&](LongWord& t, const QString& word) {
             const qsizetype third = word.size() / 3;
             t.box->setText(before + word.first(third) + u' ' + word.mid(third, third) + u' ' + word.mid(2 * third)
                            + after);
             for (qsizetype blank : {before.size() + third, before.size() + 2 * third}) {
                 t.box->setSelStart(int(blank));
                 QApplication::processEvents();
                 QTest::keyClick(t.box, Qt::Key_Delete);
             }
         }},
        {"set by code", [&](LongWord& t, const QString& word) { t.box->setText(before + word + after); }},
        {"read as rtf", [&](LongWord& t, const QString& word) {
             t.box->setContent("{\\rtf1\\ansi " + (before + word + after).toLatin1() + "}");
         }},
    };
    for (const int length : {4500, 100000, 1000000}) {
        const QString word = letters(length);
        for (const Way& way : ways) {
            box->setText(before + after);
            box->setSelStart(int(before.size()));
            QApplication::processEvents();
            const LayoutWatch watch(*box->document());
            way.enter(*this, word);
            const std::string name = std::string(way.name) + ", " + std::to_string(length);

            EXPECT_EQ(box->text(), before + word + after) << name;
            QTextDocument& doc = laidOut();
            EXPECT_EQ(forms::crlfText(doc), box->text()) << name;
            EXPECT_FALSE(forms::continuationBreaks(doc).isEmpty()) << name;
            EXPECT_LE(longestBlock(doc), 2 * forms::kLongestShownWord) << name;
            EXPECT_LE(watch.longest, 5 * forms::kLongestShownWord) << name;
        }
    }
}

TEST_F(LongWord, EditsInsideAPieceKeepThePiecesAndTheirPlaces)
{
    const QString t = digits(10000);
    box->setText(t);
    const QList<int> shown = forms::continuationBreaks(*box->syncedDocument());
    ASSERT_EQ(shown.size(), 4);

    // A key typed inside the second piece moves the breaks after it, and the next edit,
    // beyond them, lands where the caret is.
    placeDocumentCaret(shown.at(0) + 1 + 500);
    QTest::keyClick(box, Qt::Key_A);
    EXPECT_EQ(box->text(), QString(t).insert(2500, u'a'));
    QList<int> moved = shown;
    for (int i = 1; i < moved.size(); ++i) ++moved[i];
    EXPECT_EQ(forms::continuationBreaks(*box->document()), moved);
    placeDocumentCaret(moved.at(2) + 1 + 10); // in the fourth piece
    EXPECT_EQ(box->selStart(), 6011);
    QTest::keyClick(box, Qt::Key_B);
    EXPECT_EQ(box->text(), QString(t).insert(2500, u'a').insert(6011, u'b'));
    EXPECT_EQ(forms::crlfText(*box->document()), box->text());

    // Short pastes that make a piece too long to lay out whole cut it again.
    QMimeData chunk;
    chunk.setText(digits(1500));
    for (int i = 0; i < 2; ++i) box->insertFromMimeData(&chunk);
    EXPECT_LE(longestBlock(*box->syncedDocument()), 2 * forms::kLongestShownWord);
    EXPECT_EQ(forms::crlfText(*box->document()), box->text());

    // A line break typed inside a piece, and typing over a selection across a break.
    box->setText(t);
    placeDocumentCaret(forms::toDocumentPos(*box->syncedDocument(), 3000));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->text(), QString(t).insert(3000, "\r\n"));
    QTextCursor across(box->syncedDocument());
    across.setPosition(forms::toDocumentPos(*box->document(), 1990));
    across.setPosition(forms::toDocumentPos(*box->document(), 2010), QTextCursor::KeepAnchor);
    box->setTextCursor(across);
    QTest::keyClick(box, Qt::Key_Z);
    EXPECT_EQ(box->text(), QString(t).insert(3000, "\r\n").replace(1990, 20, "z"));
    EXPECT_EQ(forms::crlfText(*box->document()), box->text());
    EXPECT_LE(longestBlock(*box->document()), forms::kLongestShownWord);
}

TEST(TextDocument, ShownRawTextIsTheDocumentsOwn)
{
    // Runs that a cut falls between or inside, breaks inside a run, Qt's frame marks, empty lines.
    text::RichText rt;
    rt.setText("intro\r\n" + digits(1500) + "\r\n\r\nend");
    rt.setSelStart(7);
    rt.setSelLength(500);
    rt.setSelBold(true);
    rt.setSelStart(rt.length());
    rt.replaceSelection(QStringLiteral("x").repeated(2400));
    rt.setSelStart(9);
    rt.replaceSelection(QString(QChar(QChar::ParagraphSeparator)) + QChar(0xFDD0) + QChar(0xFDD1));
    QTextDocument doc;
    forms::toTextDocument(rt, doc);
    ASSERT_FALSE(forms::continuationBreaks(doc).isEmpty());
    EXPECT_EQ(forms::shownRawText(rt, forms::continuationBreaks(doc)), doc.toRawText());
}

TEST(TextDocument, WordsAreCutWhereTheyHaveNoBreakOpportunity)
{
    const QString x = QStringLiteral("x");
    struct Case {
        const char* name;
        QString text;
        QList<int> blocks; // lengths of the blocks shown
    };
    const Case cases[] = {
        {"letters alone", x.repeated(5000), {2000, 2000, 1000}},
        {"after words", "a b " + x.repeated(4500) + " c", {2004, 2000, 502}},
        {"a word that ends a piece", "a " + x.repeated(4000) + " b", {2002, 2000, 2}},
        {"a full stop joins two words", x.repeated(100) + "." + QStringLiteral("y").repeated(4000), {2000, 2000, 101}},
        {"letters and digits", QStringLiteral("ab12").repeated(1500), {2000, 2000, 2000}},
        {"blanks between short words", QStringLiteral("word ").repeated(2000), {10000}},
    };
    for (const Case& c : cases) {
        text::RichText rt;
        rt.setText(c.text);
        QTextDocument doc;
        forms::toTextDocument(rt, doc);
        QList<int> blocks;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) blocks.append(b.length() - 1);
        EXPECT_EQ(blocks, c.blocks) << c.name;
    }
}
