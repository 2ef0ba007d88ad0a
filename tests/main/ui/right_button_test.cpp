// The choosers whose boxes act on any mouse button: a right click through the
// window, as the platform delivers it, opens and closes the list and brings up
// no context menu.
#include "tests/main/ui/main_window_fixture.h"

#include "entry/ui/entry_panel.h"
#include "formatter/ui/style_picker.h"
#include "platform/forms/textbox.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace mainwin::test {

namespace {

// Right press and release on the middle of w, through its window; true when a
// menu came up (it is closed again, so the click can end).
bool rightClickShowsMenu(QWidget* w)
{
    bool menu = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            menu = true;
            popup->close();
        }
    });
    closer.start(10);
    QWidget* top = w->window();
    QTest::mouseClick(top->windowHandle(), Qt::RightButton, {}, w->mapTo(top, w->rect().center()));
    QApplication::processEvents();
    return menu;
}

} // namespace

TEST_F(MainWindowTest, ARightClickOnAChoosersBoxTogglesItsList)
{
    FormMain& f = start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    entry::EntryPanel& e = *f.workArea().entryPanel;
    e.setMediaType(QStringLiteral("video recording")); // a type whose authors carry roles
    e.closeMediaList();

    struct Case {
        const char* name;
        forms::TextBox* box;
        std::function<bool()> open;
    };
    const Case cases[] = {
        {"media type face", e.ComboMEDIA, [&] { return e.mediaListOpen(); }},
        {"role box", e.LabelEDITORCHECK(0), [&] { return e.roleListOpen(); }},
        {"style box", f.workArea().TextFORMAT, [&] { return f.workArea().stylePicker->dropDownOpen(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.box->isVisible());
        ASSERT_FALSE(c.open());
        EXPECT_FALSE(rightClickShowsMenu(c.box));
        EXPECT_TRUE(c.open());
        EXPECT_FALSE(rightClickShowsMenu(c.box));
        EXPECT_FALSE(c.open());
    }
}

} // namespace mainwin::test
