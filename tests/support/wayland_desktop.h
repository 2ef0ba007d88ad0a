#pragma once
// What the user and other programs do around the program under a Wayland
// compositor, for the wayland tests (tests/support/run-wayland): the user's
// clicks, coming through the compositor from the outer X display, and the
// clipboard as another Wayland client copies and sees it (wl-copy, wl-paste).

#include "tests/support/wait.h"

#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QMap>
#include <QMouseEvent>
#include <QPoint>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <vector>

namespace waylandtest {

struct Finished {
    bool ok = false; // ran to its end and exited with 0
    QByteArray out;
};

// Runs a program to its end while this program's events go on: the program may
// be asking this one for the clipboard's content.
inline Finished run(const QString& program, const QStringList& args, const QProcessEnvironment& env = {})
{
    QProcess p;
    if (!env.isEmpty())
        p.setProcessEnvironment(env);
    p.start(program, args);
    Finished f;
    if (!p.waitForStarted(5000))
        return f;
    if (!testsupport::waitFor([&] { return p.state() == QProcess::NotRunning; }, 10000)) {
        p.kill();
        p.waitForFinished(2000);
        return f;
    }
    f.ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    f.out = p.readAllStandardOutput();
    return f;
}

// xdotool on the outer X display, where the compositor's output is a window.
inline bool outerXdotool(const QStringList& args)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("VELMORA_OUTER_DISPLAY"));
    return run(QStringLiteral("xdotool"), args, env).ok;
}

// The centre of the compositor's output (tests/support/run-wayland): it lies on
// every Wayland window the kiosk shell shows, full size or centred.
inline QPoint outputCentre() { return {700, 450}; }

// Moves the X pointer on the outer display. The x11 backend moves its own
// pointer by as much as the X pointer moved since it last saw it: the two agree
// only after syncPointer.
inline bool moveXPointer(QPoint to)
{
    return outerXdotool({QStringLiteral("mousemove"), QString::number(to.x()), QString::number(to.y())});
}

// Moves the user's pointer to exactly `p` on the output: entering the output's
// window from outside sets it (and tells no client when it was there already).
inline bool syncPointer(QPoint p)
{
    return moveXPointer({1550, 980}) && moveXPointer(p);
}

// The positions at which a window saw the pointer, by its own mouse events.
class PointerWatch : public QObject {
public:
    explicit PointerWatch(QWindow* w) : w_(w) { w_->installEventFilter(this); }
    ~PointerWatch() override
    {
        if (w_)
            w_->removeEventFilter(this);
    }
    std::vector<QPoint> seen;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter)
            seen.push_back(static_cast<QSinglePointEvent*>(e)->position().toPoint());
        return false;
    }

private:
    QPointer<QWindow> w_;
};

// Where the top left corner of `w`'s window lies on the output, read from where
// the window sees the pointer: a native Wayland client is never told where its
// window is, and the shell centres a window anew when its size changes. Once
// the pointer is set, it takes two steps; the window must see the second as
// long as it was, so that no position seen before is taken.
inline std::optional<QPoint> windowOrigin(const QWidget* w)
{
    QWindow* window = w->window()->windowHandle();
    if (!window)
        return std::nullopt;
    PointerWatch watch(window);
    // An X11 window is where XWayland places it: its middle, kept on the output.
    QPoint probe = outputCentre();
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        const QPoint mid = w->window()->mapToGlobal(w->window()->rect().center());
        probe = {std::clamp(mid.x(), 20, 2 * probe.x() - 40), std::clamp(mid.y(), 20, 2 * probe.y() - 40)};
    }
    const QPoint step(9, 7);
    for (int attempt = 0; attempt < 4; ++attempt) {
        const QPoint a = probe + QPoint(attempt, attempt), b = a + step, c = b + step;
        if (!syncPointer(a) || !moveXPointer(b))
            return std::nullopt;
        const size_t before = watch.seen.size();
        if (!moveXPointer(c))
            return std::nullopt;
        const auto steppedOnce = [&] {
            const size_t n = watch.seen.size();
            return n > before && n >= 2 && watch.seen[n - 1] - watch.seen[n - 2] == step;
        };
        if (testsupport::waitFor(steppedOnce, 2000))
            return c - watch.seen.back();
    }
    return std::nullopt;
}

// The user's left click at point `at` of `w`.
inline bool click(const QWidget* w, QPoint at)
{
    const std::optional<QPoint> origin = windowOrigin(w);
    if (!origin)
        return false;
    return moveXPointer(*origin + w->mapTo(w->window(), at)) &&
           outerXdotool({QStringLiteral("click"), QStringLiteral("1")});
}

// Clicks until `done` comes true, three times at most: a click that lands
// nowhere (the window was still being placed) does nothing, so it is safe to
// click again.
template <typename Pred>
[[nodiscard]] bool clickUntil(const QWidget* w, QPoint at, Pred done)
{
    for (int attempt = 0; attempt < 3; ++attempt)
        if (click(w, at) && testsupport::waitFor(done, 3000))
            return true;
    return false;
}

// Another Wayland client copies `text`, as the user's copy in another program would.
inline bool copyElsewhere(const QString& text)
{
    return run(QStringLiteral("wl-copy"), {text}).ok;
}

// What another Wayland client finds on the clipboard: each type offered, with
// what it reads under it. Empty when the clipboard could not be read.
inline QMap<QString, QByteArray> offered()
{
    QMap<QString, QByteArray> out;
    const Finished types = run(QStringLiteral("wl-paste"), {QStringLiteral("--list-types")});
    if (!types.ok)
        return out;
    for (const QByteArray& line : types.out.split('\n')) {
        const QString type = QString::fromUtf8(line.trimmed());
        if (type.isEmpty())
            continue;
        const Finished data =
            run(QStringLiteral("wl-paste"), {QStringLiteral("--no-newline"), QStringLiteral("--type"), type});
        out.insert(type, data.ok ? data.out : QByteArray("<unreadable>"));
    }
    return out;
}

// What an X11 program under XWayland finds on the clipboard, in the same way;
// the X selection's own bookkeeping targets are left out.
inline QMap<QString, QByteArray> offeredToX11()
{
    QMap<QString, QByteArray> out;
    const QString xclip = QStringLiteral("xclip");
    const QStringList board{QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                            QStringLiteral("-t")};
    const Finished targets = run(xclip, board + QStringList{QStringLiteral("TARGETS")});
    if (!targets.ok)
        return out;
    static const QStringList bookkeeping{QStringLiteral("TARGETS"), QStringLiteral("MULTIPLE"),
                                         QStringLiteral("TIMESTAMP"), QStringLiteral("SAVE_TARGETS")};
    for (const QByteArray& line : targets.out.split('\n')) {
        const QString type = QString::fromUtf8(line.trimmed());
        if (type.isEmpty() || bookkeeping.contains(type))
            continue;
        const Finished data = run(xclip, board + QStringList{type});
        out.insert(type, data.ok ? data.out : QByteArray("<unreadable>"));
    }
    return out;
}

inline bool isRtfType(const QString& type)
{
    return type.contains(QLatin1String("rtf")) || type.contains(QLatin1String("richtext"));
}

} // namespace waylandtest
