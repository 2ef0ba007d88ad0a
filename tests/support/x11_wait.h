#pragma once
// Waiting on a real X server with a window manager, for the x11 tests.

#include "tests/support/wait.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

namespace x11test {

using testsupport::waitFor;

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

// Sees a key press of `key` anywhere in this program. A marker key sent after
// something else has been through the X server proves that whatever the server
// had before it has arrived: a test waits for the marker, not for a time.
class KeyWatch : public QObject {
public:
    explicit KeyWatch(int key) : key_(key) { qApp->installEventFilter(this); }
    bool seen() const { return seen_; }
    // Whether another key came anywhere in this program before the marker.
    bool othersBefore() const { return othersBefore_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && !seen_) {
            if (static_cast<QKeyEvent*>(e)->key() != key_) {
                othersBefore_ = true;
                return false;
            }
            seen_ = true;
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    int key_;
    bool seen_ = false;
    bool othersBefore_ = false;
};

} // namespace x11test
