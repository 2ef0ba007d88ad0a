#include "platform/desktop/keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

using desktop::Key;
using desktop::KeyStroke;

namespace {

KeyStroke ch(char32_t c, bool shift = false, bool ctrl = false, bool alt = false)
{
    return KeyStroke{Key::Character, c, shift, ctrl, alt};
}
KeyStroke named(Key k, bool shift = false, bool ctrl = false, bool alt = false)
{
    return KeyStroke{k, 0, shift, ctrl, alt};
}

struct ParseCase {
    const char* notation;
    std::vector<KeyStroke> strokes;
};

} // namespace

TEST(KeyNotation, ParsesTheNotation)
{
    const std::vector<ParseCase> cases = {
        {"%{TAB}", {named(Key::Tab, false, false, true)}},
        {"^{v}", {ch(U'v', false, true)}},
        {"+x", {ch(U'x', true)}},
        {"{UP}", {named(Key::Up)}},
        {"{down}", {named(Key::Down)}},
        {"{ENTER}~", {named(Key::Enter), named(Key::Enter)}},
        {"{UP 5}", std::vector<KeyStroke>(5, named(Key::Up))},
        {"{x 3}", std::vector<KeyStroke>(3, ch(U'x'))},
        {"{(}{)}", {ch(U'('), ch(U')')}},
        {"{{}{}}", {ch(U'{'), ch(U'}')}},
        {"{+}{^}{%}{~}{[}{]}", {ch(U'+'), ch(U'^'), ch(U'%'), ch(U'~'), ch(U'['), ch(U']')}},
        {"Ab 1", {ch(U'A'), ch(U'b'), ch(U' '), ch(U'1')}},
        {"+(ab)c", {ch(U'a', true), ch(U'b', true), ch(U'c')}},
        {"^+{END}", {named(Key::End, true, true)}},
        {"%(^(a)b)", {ch(U'a', false, true, true), ch(U'b', false, false, true)}},
        {"{F12}{BS}{DEL}", {named(Key::F12), named(Key::Backspace), named(Key::Delete)}},
        {"\xc3\xa9\xe2\x82\xac", {ch(U'\u00e9'), ch(U'\u20ac')}},
        {"\xf0\x9f\x98\x80", {ch(U'\U0001F600')}},
        {"a\r\nb\tc", {ch(U'a'), named(Key::Enter), ch(U'b'), named(Key::Tab), ch(U'c')}},
        {"{UP 0}", {}},
        {"{x 10000}", std::vector<KeyStroke>(10000, ch(U'x'))},
        {"a\x01\x1b\x7f" "b\r", {ch(U'a'), ch(U'b'), named(Key::Enter)}},
        {"", {}},
    };
    for (const ParseCase& c : cases) {
        const auto got = desktop::parseKeys(QString::fromUtf8(c.notation));
        ASSERT_TRUE(got.has_value()) << c.notation;
        EXPECT_EQ(*got, c.strokes) << c.notation;
    }
}

TEST(KeyNotation, RefusesMalformedNotation)
{
    for (const char* bad : {"{", "{UP", "}", "{}", "abc}", "(ab", "ab)", "+", "a^", "(a+)", "{NOKEY}",
                            "{F0}", "{F17}", "{F01}", "{F+1}", "{UP 99999999999}", "{UP 10001}",
                            "{UP 99999999999999999999}", "{x \xd9\xa3}", "{x }", "(a+)b"}) {
        EXPECT_FALSE(desktop::parseKeys(QString::fromUtf8(bad)).has_value()) << bad;
    }
}

TEST(KeyNotation, EscapedTextTypesItselfLiterally)
{
    const QString text = QString::fromUtf8("Smith (2001) +%^~ [a]{b} caf\xc3\xa9");
    const auto strokes = desktop::parseKeys(desktop::escapeKeys(text));
    ASSERT_TRUE(strokes.has_value());
    QString typed;
    for (const KeyStroke& s : *strokes) {
        ASSERT_EQ(s.key, Key::Character);
        EXPECT_FALSE(s.shift || s.ctrl || s.alt);
        typed += QString::fromUcs4(&s.ch, 1);
    }
    EXPECT_EQ(typed, text);
}

namespace {

class KeyLog : public QObject {
public:
    QStringList log;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            log << QStringLiteral("%1/%2/%3").arg(k->key(), 0, 16).arg(int(k->modifiers()), 0, 16).arg(k->text());
        }
        return false;
    }
};

} // namespace

TEST(PostedKeys, ArriveQueuedAndInOrder)
{
    QLineEdit edit;
    KeyLog filter;
    edit.installEventFilter(&filter);

    ASSERT_TRUE(desktop::postKeys(&edit, QStringLiteral("Ab{(}1{)}{LEFT 2}")));
    EXPECT_TRUE(filter.log.isEmpty()) << "delivered before the event loop ran";
    EXPECT_TRUE(edit.text().isEmpty());

    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(edit.text(), QStringLiteral("Ab(1)"));
    EXPECT_EQ(edit.cursorPosition(), 3);
    ASSERT_EQ(filter.log.size(), 7);
    EXPECT_EQ(filter.log[0], QStringLiteral("%1/0/A").arg(Qt::Key_A, 0, 16));
    EXPECT_EQ(filter.log[5], QStringLiteral("%1/0/").arg(Qt::Key_Left, 0, 16));
}

TEST(PostedKeys, ChordsCarryModifiersAndNoText)
{
    QLineEdit edit;
    edit.setText(QStringLiteral("abc"));
    KeyLog filter;
    edit.installEventFilter(&filter);
    ASSERT_TRUE(desktop::postKeys(&edit, QStringLiteral("^{a}+{HOME}")));
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(filter.log.size(), 2);
    EXPECT_EQ(filter.log[0], QStringLiteral("%1/%2/").arg(Qt::Key_A, 0, 16).arg(int(Qt::ControlModifier), 0, 16));
    EXPECT_EQ(filter.log[1], QStringLiteral("%1/%2/").arg(Qt::Key_Home, 0, 16).arg(int(Qt::ShiftModifier), 0, 16));
    EXPECT_EQ(edit.text(), QStringLiteral("abc")); // nothing typed over the text
}

TEST(PostedKeys, MalformedNotationOrNoTargetPostsNothing)
{
    QLineEdit edit;
    EXPECT_FALSE(desktop::postKeys(&edit, QStringLiteral("ab{")));
    EXPECT_FALSE(desktop::postKeys(nullptr, QStringLiteral("ab")));
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(edit.text().isEmpty());
}
