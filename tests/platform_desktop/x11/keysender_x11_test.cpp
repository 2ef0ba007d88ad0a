#include "platform/desktop/clipboard.h"
#include "platform/desktop/keysender.h"
#include "platform/desktop/system.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include "tests/support/x11_desktop.h" // Xlib after Qt: its macros clash with Qt names

namespace {

using x11test::showAndWait;
using x11test::waitFor;

// Two top-level windows: `ours` plays the cite toolbar, `target` the word processor.
class KeySenderX11 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        target.setWindowTitle(QStringLiteral("document"));
        target.setGeometry(100, 100, 300, 40);
        ours.setWindowTitle(QStringLiteral("cite"));
        ours.setGeometry(500, 100, 120, 200);
        ASSERT_TRUE(showAndWait(target));
        ASSERT_TRUE(showAndWait(ours));
        const WId ourId = ours.windowHandle()->winId();
        sender = std::make_unique<desktop::X11KeySender>([ourId](unsigned long w) { return w == ourId; });
        ASSERT_TRUE(sender->isValid());

        // The user works in the document, then comes to us.
        activate(&target);
        activate(&ours);
        ASSERT_TRUE(waitFor([&] { return sender->previousWindow() == target.windowHandle()->winId(); }));
    }
    void TearDown() override
    {
        if (test.dpy && test.capsLock())
            test.tapCapsLock();
    }

    void activate(QWidget* w)
    {
        const WId id = w->windowHandle()->winId();
        ASSERT_TRUE(test.activate(id, [&] { return sender->activeWindow() == id; }))
            << "window manager did not activate " << qPrintable(w->windowTitle());
    }

    // Alt+Tab back to the document, then type.
    bool deliver(const QString& keys)
    {
        if (!sender->send(QStringLiteral("%{TAB}"), false))
            return false;
        return sender->send(keys, true);
    }

    x11test::Desktop test;
    QLineEdit target;
    QWidget ours;
    std::unique_ptr<desktop::X11KeySender> sender;
};

} // namespace

TEST(DesktopX11, SendModeIsAvailableUnderX11WithXTest)
{
    EXPECT_TRUE(desktop::canSendKeys());
}

TEST(DesktopX11, ReadsCapsLock)
{
    x11test::Desktop test;
    ASSERT_TRUE(test.dpy);
    const bool before = desktop::capsLockOn();
    test.tap(XK_Caps_Lock);
    EXPECT_NE(desktop::capsLockOn(), before);
    test.tap(XK_Caps_Lock);
    EXPECT_EQ(desktop::capsLockOn(), before);
    // Held down while on still counts as on.
    if (!before) {
        test.tap(XK_Caps_Lock);
        test.key(XK_Caps_Lock, true);
        EXPECT_TRUE(desktop::capsLockOn());
        test.key(XK_Caps_Lock, false); // this release turns it off
        EXPECT_FALSE(desktop::capsLockOn());
    }
}

TEST_F(KeySenderX11, TypesIntoThePreviousWindow)
{
    ASSERT_TRUE(deliver(desktop::escapeKeys(QStringLiteral("Ab(1)"))));
    EXPECT_TRUE(waitFor([&] { return target.text() == QStringLiteral("Ab(1)"); }))
        << "arrived: " << qPrintable(target.text());
}

TEST_F(KeySenderX11, CapsLockAndHeldShiftDoNotChangeWhatArrives)
{
    test.tap(XK_Caps_Lock);
    ASSERT_TRUE(desktop::capsLockOn());
    test.key(XK_Shift_L, true); // the user still holds Shift
    ASSERT_TRUE(deliver(QStringLiteral("Ab{+}c")));
    EXPECT_TRUE(waitFor([&] { return target.text() == QStringLiteral("Ab+c"); }))
        << "arrived: " << qPrintable(target.text());
    EXPECT_TRUE(desktop::capsLockOn()) << "Caps Lock is the user's: it is left on";
}

TEST_F(KeySenderX11, CharactersOffTheKeymapArrive)
{
    const QString text = QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac\xc5\x93");
    ASSERT_TRUE(deliver(desktop::escapeKeys(text)));
    EXPECT_TRUE(waitFor([&] { return target.text() == text; })) << "arrived: " << qPrintable(target.text());
}

TEST_F(KeySenderX11, TypesNothingWhenThePreviousWindowIsNotActive)
{
    sender->setActivationTimeout(300);
    // No Alt+Tab: our own window stays in front.
    EXPECT_FALSE(sender->send(QStringLiteral("xyz"), true));
    x11test::KeyWatch marker(Qt::Key_F12); // typed after anything the sender typed
    test.tap(XK_F12);
    ASSERT_TRUE(waitFor([&] { return marker.seen(); }));
    EXPECT_FALSE(marker.othersBefore()) << "keys were typed into our own window";
    EXPECT_TRUE(target.text().isEmpty());
    EXPECT_FALSE(sender->send(QStringLiteral("{"), true)); // malformed
}

TEST(DesktopX11, TopmostWindowIsAboveOthers)
{
    QWidget bar;
    bar.setGeometry(32, 120, 94, 224);
    desktop::makeTopmost(&bar);
    ASSERT_TRUE(showAndWait(bar));

    x11test::Desktop test;
    EXPECT_TRUE(waitFor([&] { return test.above(bar.windowHandle()->winId()); }));
}

TEST(DesktopX11, ClipboardKeepsBothFormats)
{
    const QByteArray rtf = "{\\rtf1\\ansi {\\i Title}\\par}";
    ASSERT_TRUE(desktop::Clipboard::put(QStringLiteral("Title"), rtf));
    EXPECT_TRUE(desktop::Clipboard::hasRtf());
    EXPECT_EQ(desktop::Clipboard::rtf(), rtf);
    EXPECT_EQ(desktop::Clipboard::text(), QStringLiteral("Title"));
    desktop::Clipboard::clear();
    EXPECT_FALSE(desktop::Clipboard::hasRtf());
}
