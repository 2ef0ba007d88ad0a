#pragma once
// What the user of a busy window notices besides the time to idle: the longest
// the event loop went without a turn, and the memory the process took at its peak.
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QTimer>

namespace bench_watch {

// The longest gap between two turns of the event loop since it was made; a gap
// is also closed by hand with lap(), after a command run outside the loop.
class StallMeter {
public:
    StallMeter()
    {
        QObject::connect(&tick_, &QTimer::timeout, [this] { lap(); });
        tick_.start(0);
        clock_.start();
    }
    void lap()
    {
        const qint64 now = clock_.elapsed();
        longest_ = qMax(longest_, now - last_);
        last_ = now;
    }
    qint64 longest() const { return longest_; }

private:
    QTimer tick_;
    QElapsedTimer clock_;
    qint64 last_ = 0, longest_ = 0;
};

// The process's resident memory and its peak since the last resetPeak(), in MB (Linux).
inline double memoryMB(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}
inline double residentMB() { return memoryMB("VmRSS:"); }
inline double peakMB() { return memoryMB("VmHWM:"); }
inline void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

} // namespace bench_watch
