// A one-line box handed millions of characters, as a catalogue's title can be: it
// shows its beginning, caret and selection as it shows a short text, and the text,
// the positions and the change events the program sees are those of the whole line.
#include "platform/forms/long_line.h"
#include "platform/forms/textbox.h"
#include "tests/support/drop.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <functional>

using forms::LongLine;
using forms::TextBox;

namespace {

constexpr int kLong = 6'000'000; // far past where a whole line drew as a bar

// Letters and digits: one unbroken word, and every place tells which it is.
QString word(int n)
{
    QString t(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i) t[i] = QChar(u"abcdefghijklmnopqrstuvwxyz0123456789"[i % 36]);
    return t;
}

// Long texts compared by where they first differ, not printed whole.
::testing::AssertionResult sameText(const QString& actual, const QString& expected)
{
    if (actual == expected) return ::testing::AssertionSuccess();
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual.at(at) == expected.at(at)) ++at;
    return ::testing::AssertionFailure() << "lengths " << actual.size() << " and " << expected.size()
                                         << ", first difference at " << at << ": \""
                                         << actual.mid(qMax(0, at - 5), 12).toStdString() << "\" against \""
                                         << expected.mid(qMax(0, at - 5), 12).toStdString() << '"';
}

// Two boxes the size of the entry form's title box, in an active window: one for the
// long line, one to show what a short text looks like.
struct LongLineBox : ::testing::Test {
    QWidget w;
    TextBox* box = make(0);
    TextBox* reference = make(600);
    QStringList changes;

    TextBox* make(int top)
    {
        auto* b = new TextBox(&w);
        b->move(15, top, 4830, 300);
        b->setBorderStyle(0);
        b->setFontName(QStringLiteral("Tahoma"));
        b->setFontSize(9.75);
        return b;
    }
    void SetUp() override
    {
        w.resize(400, 100);
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QObject::connect(box, &TextBox::change, [this] { changes << QString::number(box->text().size()); });
    }
    // What the box shows, without a caret (it blinks).
    static QImage shown(QPlainTextEdit& b)
    {
        const int width = b.cursorWidth();
        b.setCursorWidth(0);
        QApplication::processEvents();
        QImage image = b.viewport()->grab().toImage();
        b.setCursorWidth(width);
        return image;
    }
    // The share of the box's pixels that are darker than mid grey: text, not a bar.
    static double ink(const QImage& image)
    {
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
        return double(dark) / (image.width() * image.height());
    }
    // How unlike two images are about the x of each one's caret: the share of either's dark
    // pixels with no dark pixel of the other within a pixel of the same place. The same text
    // drawn a fraction of a pixel apart leaves next to none, another text or place most.
    static double unlike(const QImage& a, int ax, const QImage& b, int bx)
    {
        const int before = qMin(qMin(ax, bx), 150), after = qMin(qMin(a.width() - ax, b.width() - bx), 150);
        const int height = qMin(a.height(), b.height());
        const auto dark = [&](const QImage& i, int x, int y) {
            return x >= 0 && x < i.width() && y >= 0 && y < height && qGray(i.pixel(x, y)) < 128;
        };
        const auto share = [&](const QImage& one, int ox, const QImage& other, int tx) {
            int inked = 0, alone = 0;
            for (int y = 0; y < height; ++y)
                for (int d = -before; d < after; ++d) {
                    if (!dark(one, ox + d, y)) continue;
                    ++inked;
                    bool near = false;
                    for (int dy = -1; dy <= 1 && !near; ++dy)
                        for (int dx = -1; dx <= 1 && !near; ++dx) near = dark(other, tx + d + dx, y + dy);
                    alone += !near;
                }
            return inked ? double(alone) / inked : 0.0;
        };
        return qMax(share(a, ax, b, bx), share(b, bx, a, ax));
    }
    // The box shows its caret, and about it what a box holding only the 400 characters
    // around the caret shows about its own.
    void expectShowsLikeShort(const QString& whole, const char* how)
    {
        const int caret = box->selStart();
        const int from = qBound(0, caret - 200, int(whole.size()) - 400);
        reference->setText(whole.mid(from, 400));
        reference->setSelStart(caret - from);
        const QImage image = shown(*box);
        const double share = ink(image);
        EXPECT_GT(share, 0.01) << how;
        EXPECT_LT(share, 0.4) << how;
        const QRect caretAt = box->cursorRect();
        ASSERT_TRUE(box->viewport()->rect().contains(caretAt.center())) << how << ": the caret is out of sight";
        const double off = unlike(image, caretAt.left(), shown(*reference), reference->cursorRect().left());
        EXPECT_LT(off, 0.05) << how << ": not what a short text shows";
    }
    void drop(const QString& text)
    {
        QMimeData data;
        data.setText(text);
        testsupport::dropOn(box->viewport(), data, QPoint(box->viewport()->width() / 2, 5));
    }
};

} // namespace

// Every way a text comes into a one-line box: the box holds it whole, shows its
// beginning as a short text is shown, and edits at its start, middle and end land
// where they would in a short text.
TEST_F(LongLineBox, EveryWayInHoldsTheWholeLineAndShowsItsStart)
{
    const QString line = word(kLong);
    struct Way {
        const char* name;
        std::function<void()> enter;
        int caret; // where the caret stands after it, as for a short text
    };
    const Way ways[] = {
        {"set by code", [&] { box->setText(line); }, 0},
        {"written over the selection by code", [&] { box->setSelText(line); }, kLong},
        {"ctrl+v",
         [&] {
             QApplication::clipboard()->setText(line);
             QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
         },
         kLong},
        {"dropped", [&] { drop(line); }, kLong},
        {"committed by an input method",
         [&] {
             QInputMethodEvent commit;
             commit.setCommitString(line);
             QApplication::sendEvent(box, &commit);
         },
         kLong},
        {"typed past the length a line is shown whole up to",
         [&] {
             box->setText(line.left(LongLine::kFrom));
             box->setSelStart(LongLine::kFrom);
             changes.clear();
             QTest::keyClick(box, Qt::Key_X);
         },
         LongLine::kFrom + 1},
    };
    for (const Way& way : ways) {
        box->setFocus();
        box->setText(QString());
        changes.clear();
        way.enter();
        const QString expected =
            QString(way.name).startsWith("typed") ? line.left(LongLine::kFrom) + QLatin1Char('x') : line;
        ASSERT_TRUE(sameText(box->text(), expected)) << way.name;
        EXPECT_EQ(changes, QStringList{QString::number(expected.size())}) << way.name;
        EXPECT_EQ(box->selStart(), way.caret) << way.name;
        EXPECT_EQ(box->selLength(), 0) << way.name;
        EXPECT_LE(box->document()->characterCount(), 2 * LongLine::kWindow) << way.name;

        for (const int caret : {0, kLong / 2, int(expected.size())}) {
            box->setSelStart(0);
            box->setSelStart(caret);
            expectShowsLikeShort(expected, way.name);
        }

        // A character typed at the start, in the middle and at the end; one deleted at each.
        QString edited = expected;
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClicks(box, QStringLiteral("+"));
        edited.prepend(QLatin1Char('+'));
        box->setSelStart(int(edited.size() / 2));
        QTest::keyClicks(box, QStringLiteral("-"));
        edited.insert(edited.size() / 2, QLatin1Char('-'));
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, QStringLiteral("="));
        edited.append(QLatin1Char('='));
        EXPECT_EQ(box->selStart(), edited.size()) << way.name;
        QTest::keyClick(box, Qt::Key_Backspace);
        edited.chop(1);
        box->setSelStart(int(edited.size() / 2));
        QTest::keyClick(box, Qt::Key_Delete);
        edited.remove(edited.size() / 2, 1);
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_Delete);
        edited.remove(0, 1);
        EXPECT_TRUE(sameText(box->text(), edited)) << way.name;
        EXPECT_EQ(box->selStart(), 0) << way.name;
        EXPECT_EQ(changes.size(), 7) << way.name;
        expectShowsLikeShort(edited, way.name);
    }
}

namespace {

// The same user steps on a long line in the box and in Qt's own text box holding the whole
// line: text, selection and the text about the caret must come out the same.
struct AgainstWholeLine : LongLineBox {
    QPlainTextEdit* whole = new QPlainTextEdit(&w);

    void SetUp() override
    {
        LongLineBox::SetUp();
        whole->setLineWrapMode(QPlainTextEdit::NoWrap);
        whole->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        whole->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        whole->setUndoRedoEnabled(false);
        whole->setFrameShape(QFrame::NoFrame);
        whole->document()->setDocumentMargin(1);
        whole->setFont(box->font());
        whole->setGeometry(reference->geometry());
        whole->show();
    }
    void start(const QString& text, int selStart, int selLength)
    {
        box->setText(text);
        box->setSelStart(selStart);
        box->setSelLength(selLength);
        whole->setPlainText(text);
        QTextCursor c(whole->document());
        c.setPosition(selStart);
        c.setPosition(selStart + selLength, QTextCursor::KeepAnchor);
        whole->setTextCursor(c);
    }
    QPoint pointAt(QPlainTextEdit& e, int docPos)
    {
        QTextCursor c(e.document());
        c.setPosition(docPos);
        return e.cursorRect(c).center();
    }
    // The box's document position of a line position at the caret: the caret is in sight.
    QPoint pointAtCaret(QPlainTextEdit& e) { return e.cursorRect().center(); }
    void expectSame(const char* step)
    {
        const QTextCursor c = whole->textCursor();
        ASSERT_TRUE(sameText(box->text(), whole->toPlainText())) << step;
        EXPECT_EQ(box->selStart(), c.selectionStart()) << step;
        EXPECT_EQ(box->selLength(), c.selectionEnd() - c.selectionStart()) << step;
        const QRect wholeCaret = whole->cursorRect();
        if (!whole->viewport()->rect().contains(wholeCaret.center())) return;
        const QRect caret = box->cursorRect();
        ASSERT_TRUE(box->viewport()->rect().contains(caret.center())) << step << ": the caret is out of sight";
        EXPECT_LT(unlike(shown(*box), caret.left(), shown(*whole), wholeCaret.left()), 0.05) << step;
    }
};

QString mixedLine()
{
    // Words and signs, a run of letters and digits longer than any window, more words, a
    // longer run, a tail.
    return QStringLiteral("An introduction, in words; (and signs) ") + word(50'000)
           + QStringLiteral(" middle words-with-dashes, more words ") + word(100'000) + QStringLiteral(" the end.");
}

} // namespace

TEST_F(AgainstWholeLine, KeysMoveSelectAndDeleteAsOnTheWholeLine)
{
    using Key = std::pair<Qt::Key, Qt::KeyboardModifiers>;
    struct Step {
        const char* name;
        int selStart, selLength; // where it starts from
        std::vector<Key> keys;
    };
    const QString line = mixedLine();
    const int n = int(line.size());
    const int inFirstRun = 20'000, inSecondRun = n - 40'000;
    const auto ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier, none = Qt::NoModifier;
    const Step steps[] = {
        {"end, then words back into and out of the long run", 0, 0,
         {{Qt::Key_End, none}, {Qt::Key_Left, ctrl}, {Qt::Key_Left, ctrl}, {Qt::Key_Left, ctrl}, {Qt::Key_Left, ctrl}}},
        {"words forward over a run", inFirstRun, 0, {{Qt::Key_Right, ctrl}, {Qt::Key_Right, ctrl}, {Qt::Key_Right, ctrl}}},
        {"word selection back over a run", inSecondRun, 0, {{Qt::Key_Left, Qt::ControlModifier | shift}}},
        {"shift+home and shift+end", inFirstRun, 0, {{Qt::Key_Home, shift}, {Qt::Key_End, shift}}},
        {"shift+up and shift+down on the only line", inSecondRun, 0, {{Qt::Key_Up, shift}, {Qt::Key_Down, shift}}},
        {"select all, then left", inFirstRun, 0, {{Qt::Key_A, ctrl}, {Qt::Key_Left, none}}},
        {"select all, then right", inFirstRun, 0, {{Qt::Key_A, ctrl}, {Qt::Key_Right, none}}},
        {"select all, then shift+left", inFirstRun, 0, {{Qt::Key_A, ctrl}, {Qt::Key_Left, shift}}},
        {"a selection reaching far beyond the caret, shrunk and moved", 100, n - 200,
         {{Qt::Key_Left, shift}, {Qt::Key_Right, shift}, {Qt::Key_Right, none}}},
        {"ctrl+backspace in a run", inSecondRun, 0, {{Qt::Key_Backspace, ctrl}}},
        {"ctrl+delete in a run", inFirstRun, 0, {{Qt::Key_Delete, ctrl}}},
        {"backspace over a selection beyond the window", 10, n - 20, {{Qt::Key_Backspace, none}}},
        {"delete over a selection beyond the window", 10, n - 20, {{Qt::Key_Delete, none}}},
        {"typing over a selection beyond the window", 10, n - 20, {{Qt::Key_Q, none}}},
        {"typing over everything", 0, 0, {{Qt::Key_A, ctrl}, {Qt::Key_Q, none}, {Qt::Key_W, none}}},
        {"up, down and the page keys do nothing", inSecondRun, 0,
         {{Qt::Key_Up, none}, {Qt::Key_Down, none}, {Qt::Key_PageUp, none}, {Qt::Key_PageDown, none}}},
    };
    for (const Step& step : steps) {
        start(line, step.selStart, step.selLength);
        box->setFocus();
        for (const auto& [key, modifiers] : step.keys) {
            QTest::keyClick(box, key, modifiers);
            QTest::keyClick(whole, key, modifiers);
        }
        expectSame(step.name);
    }
}

TEST_F(AgainstWholeLine, ClicksSelectWordsAndTheLineAsOnTheWholeLine)
{
    const QString line = mixedLine();
    const int inFirstRun = 20'000, inSecondRun = int(line.size()) - 40'000;
    struct Step {
        const char* name;
        int caret;
        std::function<void(QPlainTextEdit&, QPoint)> act;
    };
    const auto viewport = [](QPlainTextEdit& e) { return e.viewport(); };
    const Step steps[] = {
        {"a double click in a run selects the whole run", inSecondRun,
         [&](QPlainTextEdit& e, QPoint at) { QTest::mouseDClick(viewport(e), Qt::LeftButton, {}, at); }},
        {"a double click among words selects one", 50, [&](QPlainTextEdit& e, QPoint at) { QTest::mouseDClick(viewport(e), Qt::LeftButton, {}, at); }},
        {"a triple click selects the line", inFirstRun,
         [&](QPlainTextEdit& e, QPoint at) {
             QTest::mouseDClick(viewport(e), Qt::LeftButton, {}, at);
             QTest::mousePress(viewport(e), Qt::LeftButton, {}, at);
             QTest::mouseRelease(viewport(e), Qt::LeftButton, {}, at);
         }},
        {"a click, then a shift+click", inFirstRun,
         [&](QPlainTextEdit& e, QPoint at) {
             QTest::mouseClick(viewport(e), Qt::LeftButton, {}, at - QPoint(40, 0));
             QTest::mouseClick(viewport(e), Qt::LeftButton, Qt::ShiftModifier, at + QPoint(40, 0));
         }},
        {"a shift+click after select all", inSecondRun,
         [&](QPlainTextEdit& e, QPoint at) {
             QTest::keyClick(&e, Qt::Key_A, Qt::ControlModifier);
             QTest::mouseClick(viewport(e), Qt::LeftButton, Qt::ShiftModifier, at);
         }},
    };
    for (const Step& step : steps) {
        start(line, step.caret, 0);
        box->setFocus();
        const QPoint boxAt = pointAtCaret(*box), wholeAt = pointAtCaret(*whole);
        step.act(*box, boxAt);
        step.act(*whole, wholeAt);
        expectSame(step.name);
    }
}

TEST_F(AgainstWholeLine, CopyCutAndPasteTakeTheWholeSelection)
{
    const QString line = mixedLine();
    const int n = int(line.size());
    QClipboard* clipboard = QApplication::clipboard();
    // Select all and copy; cut a selection reaching beyond the window; paste it back elsewhere.
    start(line, 30'000, 0);
    box->setFocus();
    for (QPlainTextEdit* e : {static_cast<QPlainTextEdit*>(box), whole}) {
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_C, Qt::ControlModifier);
        EXPECT_TRUE(sameText(clipboard->text(), line));
    }
    expectSame("select all and copy");

    start(line, 10, n - 100);
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(sameText(clipboard->text(), line.mid(10, n - 100)));
    QTest::keyClick(whole, Qt::Key_X, Qt::ControlModifier);
    expectSame("cut");
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(whole, Qt::Key_Home);
    QTest::keyClick(whole, Qt::Key_V, Qt::ControlModifier);
    expectSame("pasted back at the start");
}

TEST_F(AgainstWholeLine, ArrowsCarryTheCaretAcrossWindowsKeepingItsPlace)
{
    const QString line = mixedLine();
    start(line, 45'000, 0);
    box->setFocus();
    // Far enough to move the window on, with a selection growing along.
    for (int i = 0; i < LongLine::kMargin + 100; ++i) {
        QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(whole, Qt::Key_Right, Qt::ShiftModifier);
    }
    expectSame("shift+right, on and on");
    for (int i = 0; i < LongLine::kMargin + 100; ++i) {
        QTest::keyClick(box, Qt::Key_Left);
        QTest::keyClick(whole, Qt::Key_Left);
    }
    expectSame("left, back again");
}

TEST_F(AgainstWholeLine, TheViewScrolledAwayFromTheCaretShowsTheTextThere)
{
    start(mixedLine(), 45'000, 0);
    QApplication::processEvents();
    // The wheel's steps, far past the window, with the caret left behind.
    for (int i = 0; i < 6000; ++i) {
        for (QPlainTextEdit* e : {static_cast<QPlainTextEdit*>(box), whole})
            e->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        if (i % 50 == 0) QApplication::processEvents();
    }
    QApplication::processEvents();
    const QImage image = shown(*box);
    EXPECT_GT(ink(image), 0.01);
    EXPECT_LT(unlike(image, 0, shown(*whole), 0), 0.05);
    EXPECT_EQ(box->selStart(), 45'000);
    // A key brings the view back to the caret, as in Qt's own box.
    QTest::keyClick(box, Qt::Key_Right);
    QTest::keyClick(whole, Qt::Key_Right);
    expectSame("right, after scrolling away");
}
