#pragma once
// The cite toolbar on a real X server with a window manager, over a document of
// the tests' own (a separate X client that writes what it is typed), the user
// come back to the toolbar from the document with its media list open.
#include "tests/support/x11_wait.h"
#include "../ui/toolbar_fixture.h"

#include "platform/forms/activation.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

#include "tests/support/x11_desktop.h" // Xlib last: its macros clash with Qt names

namespace citebar_test {

class ToolbarOverTarget : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ASSERT_TRUE(x.dpy);
        ASSERT_TRUE(dir.isValid());
        outPath = dir.filePath(QStringLiteral("typed.txt"));
    }
    void TearDown() override
    {
        if (x.capsLock())
            x.tapCapsLock();
        if (x.group() != 0)
            x.lockGroup(0);
        if (target.state() != QProcess::NotRunning) {
            target.kill();
            target.waitForFinished(2000);
        }
    }

    // Our toolbar on screen, the user working in the document, then a click on the toolbar.
    void start(const QStringList& targetArgs = {})
    {
        sender = std::make_shared<desktop::X11KeySender>();
        toolbar = std::make_unique<citebar::FormTOOLBAR>(host, sender, [] { return false; });
        toolbar->load();
        ASSERT_TRUE(x11test::showAndWait(*toolbar)); // the window manager is up
        targetWindow = x11test::startTarget(target, QStringLiteral(VELMORA_X11_TARGET), QStringList{outPath} + targetArgs);
        ASSERT_NE(targetWindow, 0u) << "target " << (target.state() == QProcess::Running ? "running" : "gone") << ": "
                                    << target.readAllStandardError().toStdString();
        ASSERT_TRUE(x.activate(targetWindow));
        // The user works there long enough for the toolbar to see it.
        ASSERT_TRUE(x11test::waitFor([&] { return sender->previousWindow() == targetWindow; }));
        ASSERT_NO_FATAL_FAILURE(comeToToolbar());
        if (toolbar->citeListOpen() != QLatin1String("1"))
            press(4);
    }
    void comeToToolbar()
    {
        ASSERT_TRUE(x.activate(toolbar->winId()));
        forms::ActivationTracker::instance().activate(toolbar.get());
        QApplication::processEvents();
    }
    void press(int button) { QTest::mouseClick(toolbar->LabelBUTTON(button), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10)); }
    void clickCell(int row, int col)
    {
        QWidget* vp = toolbar->Grid->viewport();
        const QPoint p = toolbar->Grid->cellRect(row, col).center() - vp->pos();
        QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, p);
    }
    // Chooses item `row` and presses cite button `button`.
    void cite(int row, int button)
    {
        clickCell(row, 2);
        ASSERT_TRUE(toolbar->LabelBUTTON(button)->isEnabled());
        press(button);
    }
    QByteArray arrived() const
    {
        QFile f(outPath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString notice() const { return toolbar->LabelCITEINFO->shown() ? toolbar->LabelCITEINFO->caption() : QString(); }

    x11test::Desktop x;
    QTemporaryDir dir;
    QString outPath;
    QProcess target;
    Window targetWindow = 0;
    FakeHost host;
    std::shared_ptr<desktop::X11KeySender> sender;
    std::unique_ptr<citebar::FormTOOLBAR> toolbar;
};

// `count` distinct letters, none on a Latin keymap: Greek, then Cyrillic.
inline QString foreignLetters(int count)
{
    QString s;
    for (char16_t c = 0x03B1; c <= 0x03C9 && s.size() < count; ++c)
        if (c != 0x03C2) // final sigma
            s += QChar(c);
    for (char16_t c = 0x0391; c <= 0x03A9 && s.size() < count; ++c)
        if (c != 0x03A2)
            s += QChar(c);
    for (char16_t c = 0x0430; c <= 0x044F && s.size() < count; ++c)
        s += QChar(c);
    for (char16_t c = 0x0410; c <= 0x042F && s.size() < count; ++c)
        s += QChar(c);
    return s;
}

} // namespace citebar_test
