#include "platform/forms/timer.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

namespace forms {

namespace {

class SystemClock : public Clock {
public:
    SystemClock() { started_.start(); }
    qint64 now() const override { return started_.elapsed(); }
    void arm(Timer* t, int intervalMs) override
    {
        QTimer*& q = timers_[t];
        if (!q) {
            q = new QTimer(t); // dies with the control
            q->setTimerType(Qt::PreciseTimer);
            QObject::connect(q, &QTimer::timeout, t, [t] { t->fire(); });
        }
        q->start(intervalMs);
    }
    void disarm(Timer* t) override
    {
        auto it = timers_.find(t);
        if (it == timers_.end()) return;
        it->second->stop();
    }
    void forget(Timer* t) { timers_.erase(t); }

private:
    QElapsedTimer started_;
    std::map<Timer*, QTimer*> timers_;
};

SystemClock& theSystemClock()
{
    static SystemClock c;
    return c;
}

Clock* g_default = nullptr;

} // namespace

Clock& systemClock() { return theSystemClock(); }
Clock& defaultClock() { return g_default ? *g_default : systemClock(); }
void setDefaultClock(Clock* c) { g_default = c; }

void TestClock::arm(Timer* t, int intervalMs) { timers_[t] = Entry{now_ + intervalMs, intervalMs}; }
void TestClock::disarm(Timer* t) { timers_.erase(t); }

void TestClock::advance(qint64 ms)
{
    const qint64 target = now_ + qMax<qint64>(0, ms);
    for (;;) {
        // The earliest due timer; ties in the order the map holds them.
        Timer* next = nullptr;
        qint64 due = 0;
        for (const auto& [t, e] : timers_) {
            if (e.due <= target && (!next || e.due < due)) {
                next = t;
                due = e.due;
            }
        }
        if (!next) break;
        now_ = due;
        auto& e = timers_[next];
        e.due += qMax(1, e.interval);
        next->fire(); // may disarm, re-arm or delete timers
    }
    now_ = target;
}

Timer::Timer(QObject* parent, Clock* clock)
    : QObject(parent)
    , clock_(clock ? clock : &defaultClock())
{
}

Timer::~Timer()
{
    clock_->disarm(this);
    if (clock_ == &systemClock()) theSystemClock().forget(this);
}

void Timer::setInterval(int ms)
{
    interval_ = qMax(0, ms);
    rearm();
}

void Timer::setEnabled(bool on)
{
    enabled_ = on;
    rearm();
}

void Timer::rearm()
{
    if (enabled_ && interval_ > 0)
        clock_->arm(this, interval_);
    else
        clock_->disarm(this);
}

void Timer::fire()
{
    if (enabled_ && interval_ > 0) emit timer();
}

} // namespace forms
