// The cite toolbar stays above the user's other windows on a real X server.
#include "../ui/toolbar_fixture.h"

#include <QGuiApplication>
#include <QWidget>
#include "tests/support/x11_desktop.h" // Xlib last: its macros clash with Qt names

namespace {

using x11test::showAndWait;
using x11test::waitFor;

} // namespace

TEST(CiteToolbarX11, StaysAboveAnActivatedDocumentWindow)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    citebar_test::FakeHost host;
    citebar::FormTOOLBAR toolbar(host, nullptr, [] { return false; });
    toolbar.load();
    ASSERT_TRUE(showAndWait(toolbar)) << toolbar.isVisible() << " " << toolbar.width() << "x" << toolbar.height();

    QWidget document;
    document.setWindowTitle(QStringLiteral("document"));
    document.setGeometry(0, 0, 600, 400); // right over the toolbar
    ASSERT_TRUE(showAndWait(document));
    document.activateWindow();
    document.raise();

    x11test::Desktop x;
    ASSERT_NE(x.dpy, nullptr);
    const Window tb = toolbar.winId();
    const Window doc = document.winId();
    EXPECT_TRUE(waitFor([&] { return x.above(tb); }));
    EXPECT_TRUE(waitFor([&] {
        const int t = x.stackIndex(tb), d = x.stackIndex(doc);
        return t >= 0 && d >= 0 && t > d;
    })) << "toolbar " << x.stackIndex(tb) << ", document " << x.stackIndex(doc);
}
