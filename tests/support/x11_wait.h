#pragma once
// Waiting on a real X server with a window manager, for the x11 tests.

#include <QDeadlineTimer>
#include <QTest>
#include <QWidget>

namespace x11test {

template <typename Pred>
bool waitFor(Pred pred, int ms = 5000)
{
    QDeadlineTimer deadline(ms);
    while (!pred()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

// Now and then the window manager leaves a fresh window unmapped: map it again.
inline bool showAndWait(QWidget& w)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        w.show();
        if (QTest::qWaitForWindowExposed(&w, 2000))
            return true;
        w.hide();
        QTest::qWait(50);
    }
    return false;
}

} // namespace x11test
