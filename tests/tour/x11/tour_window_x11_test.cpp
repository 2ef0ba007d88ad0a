// The tour window under a real window manager: it opens at the outer size its
// first layout sets, frame and title bar included, and wholly on the screen.
#include "platform/storage/program_folder.h"
#include "platform/forms/timer.h"
#include "tests/support/temp_program_dir.h"
#include "tests/support/x11_wait.h"
#include "tour/ui/form_tutorial.h"

#include <QApplication>
#include <QScreen>
#include <functional>
#include <gtest/gtest.h>

// Last: Xlib's macros would clash with the headers above.
#include "tests/support/x11_desktop.h"

namespace {

struct TourWindowX11 : ::testing::Test {
    TempProgramDir program;
    TempProgramDir images; // no pictures: only the window matters here
    forms::TestClock clock;
    void SetUp() override { storage::setUserDataFolderOverride(program.path()); }
    void TearDown() override { storage::setUserDataFolderOverride(QString()); }
};

TEST_F(TourWindowX11, OpensAtTheMinimumOuterSizeWhollyOnTheScreen)
{
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* name;
        QPoint at; // asked for before the window is shown
    };
    const Case cases[] = {
        {"where the window manager puts it", QPoint(-1, -1)},
        {"asked to stand over the lower right corner", avail.bottomRight() - QPoint(120, 90)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tour::FormTUTORIAL w(&clock, images.path());
        if (c.at.x() >= 0)
            w.move(c.at);
        // Now and then the window manager leaves a fresh window unframed: show it again.
        bool framed = false;
        for (int attempt = 0; attempt < 3 && !framed; ++attempt) {
            ASSERT_TRUE(x11test::showAndWait(w));
            framed = x11test::waitFor([&] {
                const QRect outer = w.frameGeometry();
                return outer.width() > w.width() && outer.height() > w.height();
            }, 2000);
            if (!framed)
                w.hide();
        }
        ASSERT_TRUE(framed);
        EXPECT_TRUE(x11test::waitFor([&] { return w.frameGeometry().size() == QSize(640, 480); }))
            << w.frameGeometry().width() << "x" << w.frameGeometry().height();
        EXPECT_TRUE(x11test::waitFor([&] { return avail.contains(w.frameGeometry()); }))
            << w.frameGeometry().x() << "," << w.frameGeometry().y();
    }
}

// Sized or maximised before its frame has settled, the window keeps what it was given.
TEST_F(TourWindowX11, LeavesASizeOrStateGivenWhileItIsFramed)
{
    struct Case {
        const char* name;
        std::function<void(QWidget&)> give;
        std::function<bool(const QWidget&)> kept;
        std::function<bool(QSize)> onServer;
    };
    const Case cases[] = {
        {"resized", [](QWidget& w) { w.resize(900, 700); },
         [](const QWidget& w) { return w.size() == QSize(900, 700); },
         [](QSize server) { return server == QSize(900, 700); }},
        {"maximised", [](QWidget& w) { w.setWindowState(Qt::WindowMaximized); },
         [](const QWidget& w) { return w.isMaximized() && w.width() > 700; },
         [](QSize server) { return server.width() > 700; }},
    };
    x11test::Desktop x;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tour::FormTUTORIAL w(&clock, images.path());
        ASSERT_TRUE(x11test::showAndWait(w));
        c.give(w);
        // The window manager has acted on the size given (and on every earlier
        // request of the tour's own), and the tour's own framing is over.
        ASSERT_TRUE(x11test::waitFor([&] { return c.onServer(x.serverSize(w.winId())); }));
        ASSERT_TRUE(x11test::waitFor([&] { return w.firstFramingDone() && c.kept(w); }));
        // Nothing the tour asked for since has changed it on the server.
        XSync(x.dpy, False);
        QApplication::processEvents();
        EXPECT_TRUE(c.onServer(x.serverSize(w.winId()))) << x.serverSize(w.winId()).width();
        EXPECT_TRUE(c.kept(w)) << w.width() << "x" << w.height();
    }
}

} // namespace
