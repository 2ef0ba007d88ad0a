#pragma once
// The tests' one way to wait: it says whether the condition came true, so a
// test asserts on it (ASSERT_TRUE(waitFor(...))). Qt events are processed
// while waiting, so widgets lay out and the X connection is read.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QThread>

namespace testsupport {

template <typename Pred>
[[nodiscard]] bool waitFor(Pred pred, int ms = 5000)
{
    QDeadlineTimer deadline(ms);
    for (;;) {
        if (pred())
            return true;
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(10);
    }
}

} // namespace testsupport
