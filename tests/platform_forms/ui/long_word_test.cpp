// A word far longer than a line (a pasted title without a blank): shown in
// pieces so that laying it out stays linear, while the buffer, its positions,
// its copy and the user's edits see one unbroken word.
#include "platform/forms/positions.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/textdocument.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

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
