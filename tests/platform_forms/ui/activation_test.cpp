#include "platform/forms/activation.h"
#include "platform/forms/form.h"
#include "platform/forms/textbox.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace forms;

namespace {

struct LoggingForm : Form {
    LoggingForm(QString n, QStringList& log) : name(std::move(n)), log(log) {}
    QString name;
    QStringList& log;
    int cancelUnload = 0;
    void Form_Load() override { log << name + ".load"; }
    void Form_Activate() override { log << name + ".activate"; }
    void Form_Deactivate() override { log << name + ".deactivate"; }
    void Form_Unload(int& cancel) override
    {
        log << name + ".unload";
        cancel = cancelUnload;
    }
    void Form_KeyDown(int& code, int) override
    {
        log << name + QString(".key%1").arg(code);
        if (code == 27) code = 0;
    }
};

void activate(QWidget* w)
{
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    QTest::qWait(5);
    QApplication::processEvents();
}

} // namespace

TEST(Activation, OnlyMovesBetweenOwnFormsRaiseActivateAndDeactivate)
{
    QStringList log;
    LoggingForm a("a", log), b("b", log);
    QWidget other; // stands for another program's window: not a form
    activate(&a);
    EXPECT_EQ(log, QStringList({"a.load", "a.activate"}));

    log.clear();
    activate(&other);
    activate(&a); // away to another program and back
    EXPECT_TRUE(log.isEmpty()) << log.join(",").toStdString();

    activate(&b);
    EXPECT_EQ(log, QStringList({"b.load", "a.deactivate", "b.activate"}));

    log.clear();
    activate(&other);
    activate(&a); // via another program, but to the other form
    EXPECT_EQ(log, QStringList({"b.deactivate", "a.activate"}));

    log.clear();
    a.hide(); // hiding the active form deactivates it
    EXPECT_EQ(log, QStringList({"a.deactivate"}));
    EXPECT_EQ(ActivationTracker::instance().current(), nullptr);
}

TEST(Activation, WindowSwitchesAreNoFocusEventsOfTheControls)
{
    QStringList log;
    LoggingForm a("a", log);
    QWidget other;
    auto* box = new TextBox(&a);
    QObject::connect(box, &TextBox::gotFocus, [&] { log << "got"; });
    QObject::connect(box, &TextBox::lostFocus, [&] { log << "lost"; });
    activate(&a);
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    log.clear();
    activate(&other);
    activate(&a);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_TRUE(log.isEmpty()) << log.join(",").toStdString();
}

TEST(Form, UnloadGuardCanCancelAndKeyPreviewComesFirst)
{
    QStringList log;
    LoggingForm f("f", log);
    f.load();
    f.cancelUnload = 1;
    EXPECT_FALSE(f.unload());
    EXPECT_TRUE(f.isLoaded());
    f.cancelUnload = 0;
    EXPECT_TRUE(f.unload());
    EXPECT_FALSE(f.isLoaded());
    EXPECT_TRUE(f.isHidden());

    auto* box = new TextBox(&f);
    f.setKeyPreview(true);
    log.clear();
    QTest::keyClick(box, Qt::Key_A);
    QTest::keyClick(box, Qt::Key_Escape); // swallowed by the form
    EXPECT_EQ(log, QStringList({"f.key65", "f.key27"}));
    EXPECT_EQ(box->text(), "a");
}

TEST(Form, GeometryInTwipsAndResizeWhileHidden)
{
    struct R : Form {
        int resizes = 0;
        void Form_Resize() override { ++resizes; }
    } f;
    f.setBorderless(true);
    f.moveTw(1500, 750, 1410, 3360);
    EXPECT_EQ(f.resizes, 1);
    EXPECT_EQ(f.widthTw(), 1410);
    EXPECT_EQ(f.size(), QSize(94, 224));
    f.setWidth(6000);
    EXPECT_EQ(f.resizes, 2);
    f.setLeft(3000); // a move is no resize
    EXPECT_EQ(f.resizes, 2);
    EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
}
