#include "platform/forms/textbox.h"

#include <QApplication>
#include <QClipboard>
#include <QTextDocument>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

using forms::TextBox;

namespace {

// A window with three boxes, shown and active, so focus moves like the user's.
struct Window : ::testing::Test {
    QWidget w;
    TextBox* a = new TextBox(&w);
    TextBox* b = new TextBox(&w);
    TextBox* c = new TextBox(&w);
    QStringList log;

    void SetUp() override
    {
        a->setObjectName("a");
        b->setObjectName("b");
        c->setObjectName("c");
        a->move(0, 0, 1500, 300);
        b->move(0, 400, 1500, 300);
        c->move(0, 800, 1500, 300);
        for (TextBox* t : {a, b, c}) {
            const QString n = t->objectName();
            QObject::connect(t, &TextBox::gotFocus, [this, n] { log << n + ".got"; });
            QObject::connect(t, &TextBox::lostFocus, [this, n] {
                QWidget* next = QApplication::focusWidget();
                log << n + ".lost->" + (next ? next->objectName() : QStringLiteral("none"));
            });
        }
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        a->setFocus(Qt::OtherFocusReason);
        log.clear();
    }
};

} // namespace

TEST(TextBox, ChangeRunsOnEveryRealChangeAndNestsInsideTheWrite)
{
    TextBox box;
    QStringList seen;
    QObject::connect(&box, &TextBox::change, [&] {
        seen << box.text();
        // A rule that rewrites the text: "x" becomes "y", which matches no rule.
        if (box.text() == "x") box.setText("y");
    });
    box.setText("x");
    seen << "after";
    EXPECT_EQ(seen, QStringList({"x", "y", "after"}));
    EXPECT_EQ(box.text(), "y");

    seen.clear();
    box.setText("y"); // the same text is no change
    EXPECT_TRUE(seen.isEmpty());

    // Typed text raises it once per key.
    box.setText("");
    seen.clear();
    QTest::keyClicks(&box, "ab");
    EXPECT_EQ(seen, QStringList({"a", "ab"}));
}

TEST(TextBox, SelectionCountsCrLfAsTwo)
{
    TextBox box(nullptr, true);
    box.setText("ab\r\ncd");
    EXPECT_EQ(box.text(), "ab\r\ncd");
    box.setSelStart(4);
    box.setSelLength(2);
    EXPECT_EQ(box.selStart(), 4);
    EXPECT_EQ(box.selText(), "cd");
    box.setSelStart(1);
    box.setSelLength(3);
    EXPECT_EQ(box.selText(), "b\r\n");
    box.setSelText("X");
    EXPECT_EQ(box.text(), "aXcd");
    EXPECT_EQ(box.selStart(), 2);
    EXPECT_EQ(box.selLength(), 0);
    box.setSelStart(99); // clamps
    EXPECT_EQ(box.selStart(), 4);
}

TEST(TextBox, KeysCanBeSwallowedOrChanged)
{
    TextBox box;
    QObject::connect(&box, &TextBox::keyDown, [](int& code, int) {
        if (code == 40) code = 0; // Down opens a list in the forms; the box never sees it
    });
    QObject::connect(&box, &TextBox::keyPress, [](int& ascii) {
        if (ascii == 'q') ascii = 0;
        if (ascii == 'a') ascii = 'A';
    });
    QTest::keyClicks(&box, "qab");
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(box.text(), "Ab");
    // A single-line box takes no line break, but its KeyPress sees Enter.
    int enter = 0;
    QObject::connect(&box, &TextBox::keyPress, [&](int& ascii) { enter += ascii == 13; });
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(enter, 1);
    EXPECT_EQ(box.text(), "Ab");
}

TEST_F(Window, FocusOrderValidateThenLostWithNewFocusKnownThenGot)
{
    QObject::connect(a, &TextBox::validate, [this](bool&) {
        log << "a.validate->" + QApplication::focusWidget()->objectName();
    });
    QTest::keyClick(a, Qt::Key_Tab);
    EXPECT_EQ(log, QStringList({"a.validate->b", "a.lost->b", "b.got"}));
    EXPECT_EQ(QApplication::focusWidget(), b);
}

TEST_F(Window, ValidateCancelKeepsTheFocusWithoutFocusEvents)
{
    int validations = 0;
    QObject::connect(a, &TextBox::validate, [&](bool& cancel) {
        ++validations;
        cancel = true;
    });
    QTest::keyClick(a, Qt::Key_Tab);
    EXPECT_EQ(validations, 1);
    EXPECT_TRUE(log.isEmpty()) << log.join(", ").toStdString();
    EXPECT_EQ(QApplication::focusWidget(), a);
    EXPECT_EQ(w.focusWidget(), a);

    // The focus chain still works once the box lets go.
    QObject::disconnect(a, &TextBox::validate, nullptr, nullptr);
    QTest::keyClick(a, Qt::Key_Tab);
    EXPECT_EQ(log, QStringList({"a.lost->b", "b.got"}));
    QTest::keyClick(b, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), c);
}

TEST_F(Window, FocusMarkingColoursTheFocusedBox)
{
    a->setFocusMarking(true);
    b->setFocusMarking(true);
    b->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(b->foreColor(), 0xFF6600u);
    EXPECT_EQ(a->foreColor(), 0x000000u);
}

// A one-line box shows one line: every line break that enters it, pasted, written
// by the program's paste or set by code, becomes a blank, so what it shows is what
// its text is.
TEST_F(Window, AOneLineBoxTurnsLineBreaksIntoBlanks)
{
    const QString pasted = QStringLiteral("Line1\nLine2\r\nLine3\rLine4");
    const QString oneLine = QStringLiteral("Line1 Line2 Line3 Line4");
    struct Way {
        const char* name;
        std::function<void(TextBox&)> enter;
    };
    const Way ways[] = {
        {"ctrl+v", [&](TextBox& box) {
             QApplication::clipboard()->setText(pasted);
             QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
         }},
        {"selText", [&](TextBox& box) { box.setSelText(pasted); }},
        {"text", [&](TextBox& box) { box.setText(pasted); }},
    };
    for (const Way& way : ways) {
        a->setText(QString());
        QStringList changes;
        const auto seen = QObject::connect(a, &TextBox::change, [&] { changes << a->text(); });
        way.enter(*a);
        QObject::disconnect(seen);
        EXPECT_EQ(a->text(), oneLine) << way.name;
        EXPECT_EQ(a->document()->blockCount(), 1) << way.name;
        EXPECT_EQ(changes, QStringList{oneLine}) << way.name;
    }

    // A multi-line box keeps its lines.
    TextBox notes(&w, true);
    notes.setText(QStringLiteral("Line1\r\nLine2"));
    EXPECT_EQ(notes.text(), "Line1\r\nLine2");
}
