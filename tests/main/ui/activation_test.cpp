// Activation between the program's own windows: the title colour, the end of
// start-up, the cite toolbar collapsed and its show button enabled.
#include "tests/main/ui/main_window_fixture.h"

#include "citebar/ui/form_toolbar.h"
#include "help/ui/form_help.h"
#include "platform/forms/activation.h"
#include "platform/forms/label.h"

#include <QGuiApplication>

namespace mainwin::test {

TEST_F(MainWindowTest, ActivationMovesBetweenOwnWindowsOnly)
{
    FormMain& f = start();
    auto& tracker = forms::ActivationTracker::instance();
    tracker.activate(&f);
    EXPECT_TRUE(f.startupDone());
    EXPECT_EQ(f.titleBar().LabelTITLE->foreColor(), 0xFFFFFFu);

    citebar::FormTOOLBAR* bar = f.FormTOOLBAR();
    bar->show();
    bar->LabelBUTTON(4)->setTag(QStringLiteral("1"));
    bar->moveTw(bar->left(), bar->top(), 9030, 3360);
    tracker.activate(bar);
    EXPECT_EQ(f.titleBar().LabelTITLE->foreColor(), 0x808080u);
    EXPECT_TRUE(bar->LabelBUTTON(5)->isEnabled());

    tracker.activate(&f); // every activation after the first collapses the toolbar
    EXPECT_EQ(f.titleBar().LabelTITLE->foreColor(), 0xFFFFFFu);
    EXPECT_EQ(bar->citeListOpen(), QStringLiteral("0"));
    EXPECT_EQ(bar->widthTw(), 1410);
    EXPECT_EQ(bar->heightTw(), 3360);

    // Another program taking the focus raises nothing.
    emit static_cast<QGuiApplication*>(QCoreApplication::instance())->focusWindowChanged(nullptr);
    EXPECT_EQ(tracker.current(), &f);
    EXPECT_EQ(f.titleBar().LabelTITLE->foreColor(), 0xFFFFFFu);
}

TEST_F(MainWindowTest, BeforeTheFirstActivationNothingIsMarked)
{
    FormMain& f = start();
    auto& tracker = forms::ActivationTracker::instance();
    if (tracker.current() == &f)
        GTEST_SKIP() << "the platform activated the window at once";
    EXPECT_FALSE(f.startupDone());
    tracker.activate(&f);
    EXPECT_TRUE(f.startupDone());
}

} // namespace mainwin::test
