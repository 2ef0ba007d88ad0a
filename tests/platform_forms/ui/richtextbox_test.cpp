#include "platform/forms/richtextbox.h"
#include "platform/forms/positions.h"
#include "platform/forms/textdocument.h"
#include "tests/support/wait.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

using forms::RichTextBox;

namespace {

struct Shown : ::testing::Test {
    QWidget w;
    RichTextBox* box = new RichTextBox(&w);
    int changes = 0;
    void SetUp() override
    {
        box->move(0, 0, 6000, 3000);
        QObject::connect(box, &RichTextBox::change, [this] { ++changes; });
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        box->setFocus();
    }
    QTextCursor docCursor() { return box->textCursor(); }
};

} // namespace

TEST_F(Shown, PositionsMapBothWaysWithCrLfCountingTwo)
{
    box->setText("ab\r\ncd\r\nef");
    box->setSelStart(4);
    box->setSelLength(4);
    QTextDocument* doc = box->syncedDocument();
    EXPECT_EQ(doc->blockCount(), 3);
    EXPECT_EQ(docCursor().selectionStart(), 3);
    EXPECT_EQ(docCursor().selectionEnd(), 6);
    EXPECT_EQ(box->selText(), "cd\r\n");

    // The user's caret and selection come back in the buffer's positions.
    struct Case {
        int docAnchor, docPos, selStart, selLength;
    };
    for (const Case& c : {Case{6, 6, 8, 0}, Case{2, 3, 2, 2}, Case{0, 8, 0, 10}, Case{7, 1, 1, 8}}) {
        QTextCursor cur(doc);
        cur.setPosition(c.docAnchor);
        cur.setPosition(c.docPos, QTextCursor::KeepAnchor);
        box->setTextCursor(cur);
        EXPECT_EQ(box->selStart(), c.selStart) << c.docAnchor << "-" << c.docPos;
        EXPECT_EQ(box->selLength(), c.selLength) << c.docAnchor << "-" << c.docPos;
    }
}

TEST(Positions, MapAcrossEmptyLinesBreaksAndTheEnd)
{
    text::RichText rt;
    rt.setText("ab\r\n\r\ncd"); // blocks "ab", "", "cd"
    QTextDocument doc;
    forms::toTextDocument(rt, doc);
    // CR LF position -> document position; between CR and LF counts as after the break.
    const int toDoc[][2] = {{-1, 0}, {0, 0}, {2, 2}, {3, 3}, {4, 3}, {5, 4}, {6, 4}, {7, 5}, {8, 6}, {99, 6}};
    for (const auto& c : toDoc)
        EXPECT_EQ(forms::toDocumentPos(doc, c[0]), c[1]) << c[0];
    const int fromDoc[][2] = {{0, 0}, {2, 2}, {3, 4}, {4, 6}, {5, 7}, {6, 8}, {9, 8}};
    for (const auto& c : fromDoc)
        EXPECT_EQ(forms::fromDocumentPos(doc, c[0]), c[1]) << c[0];
}

TEST_F(Shown, ALongTextShowsFromTheTopOrWhereItWasScrolled)
{
    QString lines;
    for (int i = 0; i < 300; ++i) lines += QStringLiteral("line %1\r\n").arg(i);
    box->setText(lines);
    box->setSelStart(box->text().size()); // the caret at the end does not pull the view down
    QApplication::processEvents();
    EXPECT_EQ(docCursor().position(), box->syncedDocument()->characterCount() - 1);
    EXPECT_EQ(box->verticalScrollBar()->value(), 0);
    EXPECT_EQ(box->cursorForPosition(QPoint(5, 5)).blockNumber(), 0);

    // Scrolled, a rebuild by code keeps the view where the user left it.
    QScrollBar* bar = box->verticalScrollBar();
    box->syncedDocument()->documentLayout()->documentSize(); // all laid out, and
    QApplication::processEvents();                           // the range no longer estimated
    ASSERT_GT(bar->maximum(), 2000);
    const int deep = bar->maximum() - 10;
    bar->setValue(deep);
    box->setSelStart(7);
    box->appendText("more");
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), deep);
    EXPECT_EQ(docCursor().position(), box->syncedDocument()->characterCount() - 1);
}

TEST_F(Shown, TypingIsKeptInTheBufferWithThePendingFormat)
{
    box->setText("ab\r\ncd");
    box->setSelStart(4);
    box->setSelBold(true); // pending at the caret
    changes = 0;
    QTest::keyClicks(box, "X");
    EXPECT_EQ(box->text(), "ab\r\nXcd");
    EXPECT_TRUE(box->richText().formatAt(4).bold);
    EXPECT_FALSE(box->richText().formatAt(5).bold);
    EXPECT_EQ(box->selStart(), 5);
    EXPECT_EQ(changes, 1);
    // The document shows what the buffer holds.
    QTextCursor c(box->document());
    c.setPosition(4);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);

    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->text(), "ab\r\nX\r\ncd");
    EXPECT_EQ(box->selStart(), 7);
    QTest::keyClick(box, Qt::Key_Backspace); // joins the lines again
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "ab\r\ncd");
    QTest::keyClick(box, Qt::Key_Backspace); // across the break: both CR and LF go
    EXPECT_EQ(box->text(), "abcd");
    EXPECT_EQ(box->selStart(), 2);
}

TEST_F(Shown, TypingOverASelectionAndPastingReplaceItInTheBuffer)
{
    box->setText("ab\r\ncd\r\nef");
    QTextCursor cur(box->syncedDocument());
    cur.setPosition(1);
    cur.setPosition(4, QTextCursor::KeepAnchor); // "b", the break, "c"
    box->setTextCursor(cur);
    EXPECT_EQ(box->selText(), "b\r\nc");
    QTest::keyClicks(box, "Z");
    EXPECT_EQ(box->text(), "aZd\r\nef");

    // Plain text with CR LF pastes one break per line; RTF pastes its formats.
    QMimeData plain;
    plain.setText("1\r\n2");
    box->insertFromMimeData(&plain);
    EXPECT_EQ(box->text(), "aZ1\r\n2d\r\nef");
    QMimeData rich;
    rich.setData("text/rtf", "{\\rtf1\\ansi {\\b bold}}");
    box->insertFromMimeData(&rich);
    EXPECT_TRUE(box->text().startsWith("aZ1\r\n2bold")) << box->text().toStdString();
    EXPECT_TRUE(box->richText().formatAt(6).bold);
    EXPECT_EQ(box->syncedDocument()->toPlainText(), QString(box->text()).replace("\r\n", "\n"));
}

TEST_F(Shown, LockedBoxTakesNoTyping)
{
    box->setText("fixed");
    box->setLocked(true);
    QTest::keyClicks(box, "zz");
    EXPECT_EQ(box->text(), "fixed");
    EXPECT_EQ(changes, 1);
}

TEST(RichTextBox, HiddenBufferFollowsCodeAndShowsWhenAsked)
{
    RichTextBox box;
    int changes = 0;
    QObject::connect(&box, &RichTextBox::change, [&] { ++changes; });
    box.appendText("Smith, J. ");
    box.appendText("A Title");
    box.restyleTail(7, text::Style::Italic, true);
    box.appendText(". ");
    box.insertBeforeTail(2, " (2nd ed.)");
    EXPECT_EQ(changes, 4); // restyling changes no text
    EXPECT_EQ(box.text(), "Smith, J. A Title (2nd ed.). ");
    EXPECT_EQ(box.selStart(), box.text().size());
    EXPECT_EQ(box.selFontSize(), std::optional<double>(8.25));

    QTextDocument* doc = box.syncedDocument();
    EXPECT_EQ(doc->toPlainText(), "Smith, J. A Title (2nd ed.). ");
    QTextCursor c(doc);
    c.setPosition(12);
    EXPECT_TRUE(c.charFormat().fontItalic());
}

TEST(TextDocument, ParagraphAndCharacterFormatsCarryOver)
{
    text::RichText rt;
    rt.setText("Title\r\nBody that hangs");
    rt.setSelStart(0);
    rt.setSelLength(5);
    rt.setSelBold(true);
    rt.setSelAlignment(text::Align::Center);
    rt.setSelStart(8);
    rt.setSelHangingIndent(720);
    QTextDocument doc;
    forms::toTextDocument(rt, doc);
    ASSERT_EQ(doc.blockCount(), 2);
    const QTextBlock first = doc.begin(), second = first.next();
    EXPECT_EQ(first.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(first.begin().fragment().charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(second.blockFormat().leftMargin() + second.blockFormat().textIndent(), 0.0);
    EXPECT_EQ(second.blockFormat().leftMargin(), 720 / 15.0);
}

namespace {

// n lines "word 0" to "word n-1", each followed by a paragraph of filler
// that wraps over several lines.
QString numberedLines(const QString& word, int n, int filler = 0)
{
    QString lines;
    for (int i = 0; i < n; ++i) {
        lines += QStringLiteral("%1 %2\r\n").arg(word).arg(i);
        if (filler) lines += QStringLiteral("filler ").repeated(filler) + QStringLiteral("\r\n");
    }
    return lines;
}

bool laidOutToEnd(const QTextDocument& doc)
{
    const QTextBlock last = doc.lastBlock();
    return last.layout() && last.layout()->lineCount() > 0;
}

// Counts the widths the viewport takes on: each change is a new page width,
// so the whole text laid out again.
struct WidthChanges : QObject {
    QWidget* viewport;
    QList<int> widths;
    explicit WidthChanges(QWidget* v) : viewport(v) { v->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Resize && (widths.isEmpty() || widths.last() != viewport->width()))
            widths << viewport->width();
        return false;
    }
};

} // namespace

TEST_F(Shown, CaretAndSelectionMovesLeaveTheDocumentAsItIs)
{
    box->setText(numberedLines("line", 400));
    QApplication::processEvents();
    QTextDocument* doc = box->syncedDocument();
    int rebuilt = 0;
    QObject::connect(doc, &QTextDocument::contentsChange, [&] { ++rebuilt; });
    QScrollBar* bar = box->verticalScrollBar();
    doc->documentLayout()->documentSize();
    QApplication::processEvents();
    bar->setValue(bar->maximum() / 2);
    const int scrolled = bar->value();

    box->selectAll();
    QApplication::processEvents();
    EXPECT_EQ(docCursor().selectionStart(), 0);
    EXPECT_EQ(docCursor().selectionEnd(), doc->characterCount() - 1);
    EXPECT_EQ(box->selLength(), box->text().size());
    box->setSelStart(9); // "line 0\r\nl": CR LF counts two
    box->setSelLength(4);
    QApplication::processEvents();
    EXPECT_EQ(docCursor().selectionStart(), 8);
    EXPECT_EQ(docCursor().selectionEnd(), 12);
    EXPECT_EQ(box->selText(), "ine ");
    EXPECT_EQ(rebuilt, 0);
    EXPECT_EQ(bar->value(), scrolled);

    // The user's selection still comes back to the buffer.
    QTextCursor cur(doc);
    cur.setPosition(7);
    cur.setPosition(9, QTextCursor::KeepAnchor);
    box->setTextCursor(cur);
    EXPECT_EQ(box->selStart(), 8);
    EXPECT_EQ(box->selLength(), 2);
}

TEST_F(Shown, ANewLongTextShowsFromTheTopLaidOutOnceAtItsWidth)
{
    text::RichText first, second;
    // Long paragraphs: the first part laid out does not fill the view.
    first.setText(numberedLines("old", 500, 60));
    second.setText(numberedLines("new", 500, 60));
    box->setRichText(first);
    QApplication::processEvents();
    QScrollBar* bar = box->verticalScrollBar();
    box->syncedDocument()->documentLayout()->documentSize();
    QApplication::processEvents();
    bar->setValue(bar->maximum() / 2);
    ASSERT_GT(bar->value(), 0);

    WidthChanges widths(box->viewport());
    box->setRichText(second);
    QApplication::processEvents();
    QTextDocument* doc = box->syncedDocument();
    EXPECT_FALSE(laidOutToEnd(*doc)); // the rest is laid out in the background
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(box->cursorForPosition(QPoint(5, 5)).block().text(), "new 0");
    EXPECT_TRUE(testsupport::waitFor([&] { return laidOutToEnd(*doc); }));
    QApplication::processEvents();
    EXPECT_TRUE(widths.widths.isEmpty()) << widths.widths.size();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

    // An edit while scrolled keeps the place, still at the one width.
    bar->setValue(bar->maximum() / 2);
    const int scrolled = bar->value();
    box->appendText("more");
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), scrolled);
    EXPECT_TRUE(widths.widths.isEmpty()) << widths.widths.size();

    // A short text: the bar goes, once.
    box->setText("short");
    QApplication::processEvents();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(widths.widths.size(), 1);
}

// Select all while the rest of a long text is still being laid out in the background:
// the text is selected at once and shows selected, and the document selects it once laid
// out. Placing or repainting a selection that reaches past the laid out part would have Qt
// lay the rest out there and then, and so would moving the focus with it shown.
TEST_F(Shown, SelectAllWhileTheRestIsLaidOutLeavesTheRestToTheLayout)
{
    QWidget* other = new QPlainTextEdit(&w);
    other->setGeometry(0, 220, 50, 20);
    other->show();
    box->setRichText([] {
        text::RichText rt;
        rt.setText(numberedLines("line", 500, 60));
        return rt;
    }());
    QApplication::processEvents();
    QTextDocument* doc = box->syncedDocument();
    ASSERT_FALSE(laidOutToEnd(*doc));
    const int scrolled = box->verticalScrollBar()->value();

    box->selectAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); // the box's own sync, no layout slice
    EXPECT_EQ(box->selStart(), 0);
    EXPECT_EQ(box->selLength(), box->richText().length());
    EXPECT_EQ(box->selText(), box->text());
    other->setFocus();
    box->setFocus();
    // What is in view shows selected, as it does once the document selects it.
    const auto highlighted = [&] {
        const QImage shown = box->viewport()->grab().toImage();
        const QRgb highlight = box->palette().color(QPalette::Active, QPalette::Highlight).rgb();
        int n = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) n += shown.pixel(x, y) == highlight;
        return n;
    };
    const int during = highlighted();
    EXPECT_FALSE(laidOutToEnd(*doc));

    ASSERT_TRUE(testsupport::waitFor([&] { return laidOutToEnd(*doc); }));
    QApplication::processEvents();
    EXPECT_GT(during, 0);
    EXPECT_NEAR(during, highlighted(), highlighted() / 50);
    EXPECT_EQ(docCursor().selectionStart(), 0);
    EXPECT_EQ(docCursor().selectionEnd(), doc->characterCount() - 1);
    EXPECT_EQ(docCursor().position(), doc->characterCount() - 1); // the caret at the end, as Qt selects all
    EXPECT_EQ(box->verticalScrollBar()->value(), scrolled);
    EXPECT_EQ(box->selLength(), box->richText().length());
}
