#include "platform/forms/richtextbox.h"
#include "platform/forms/textdocument.h"

#include <QApplication>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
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
