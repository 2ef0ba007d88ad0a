#pragma once
// The timer control (Interval in ms, Enabled, the Timer event) over an
// injectable clock, so tests can run time forward by hand.

#include <QObject>
#include <QString>
#include <map>

namespace forms {

class Timer;

class Clock {
public:
    virtual ~Clock() = default;
    virtual qint64 now() const = 0; // monotonic milliseconds
    // Start ticking t every intervalMs from now (restarts a running count).
    virtual void arm(Timer* t, int intervalMs) = 0;
    virtual void disarm(Timer* t) = 0;
};

// The real clock: Qt timers on the event loop.
Clock& systemClock();
// The clock new timers use: the system clock unless a test set another.
Clock& defaultClock();
void setDefaultClock(Clock* c); // nullptr restores the system clock

// A clock that moves only when advanced; due timers fire in time order, each
// at its own due time.
class TestClock : public Clock {
public:
    qint64 now() const override { return now_; }
    void arm(Timer* t, int intervalMs) override;
    void disarm(Timer* t) override;
    void advance(qint64 ms);

private:
    struct Entry {
        qint64 due;
        int interval;
    };
    qint64 now_ = 0;
    std::map<Timer*, Entry> timers_;
};

class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr, Clock* clock = nullptr);
    ~Timer() override;

    int interval() const { return interval_; }
    void setInterval(int ms); // restarts the count; 0 stops the ticks
    bool enabled() const { return enabled_; }
    void setEnabled(bool on); // true restarts the count

    QString tag() const { return tag_; }
    void setTag(const QString& t) { tag_ = t; }
    int index() const { return index_; }
    void setIndex(int i) { index_ = i; }

    // Called by the clock when an interval has passed.
    void fire();

signals:
    void timer();

private:
    void rearm();

    Clock* clock_;
    int interval_ = 0;
    bool enabled_ = true;
    QString tag_;
    int index_ = -1;
};

} // namespace forms
