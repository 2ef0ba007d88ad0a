#include "platform/desktop/clipboard.h"

#include "platform/desktop/system.h"

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

namespace desktop {
namespace {

// How long a put waits for a Wayland compositor's answer. It comes within a round
// trip; the whole wait is spent only when the compositor ignores the put.
constexpr int kCompositorAnswerMs = 1000;

QClipboard* board()
{
    return QGuiApplication::instance() ? QGuiApplication::clipboard() : nullptr;
}

// A Wayland compositor tells the client that has the keyboard of every new
// selection, its own included; one it refuses it drops silently or cancels. So
// the put stands once a change arrives while the data is still ours.
bool compositorAnswered(QClipboard* cb)
{
    QEventLoop loop;
    bool changed = false;
    QObject::connect(cb, &QClipboard::dataChanged, &loop, [&] {
        changed = true;
        loop.quit();
    });
    QTimer::singleShot(kCompositorAnswerMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return changed;
}

} // namespace

const QStringList& rtfMimeTypes()
{
    static const QStringList names{QStringLiteral("text/rtf"), QStringLiteral("text/richtext"),
                                   QStringLiteral("application/rtf")};
    return names;
}

void Clipboard::clear()
{
    if (QClipboard* cb = board())
        cb->clear();
}

bool Clipboard::put(const QString& text, const QByteArray& rtf)
{
    QClipboard* cb = board();
    if (!cb)
        return false;
    auto* data = new QMimeData;
    data->setText(text);
    if (!rtf.isEmpty())
        for (const QString& name : rtfMimeTypes())
            data->setData(name, rtf);
    const QPointer<QMimeData> mine(data);
    cb->setMimeData(data);
    if (qtOnWayland() && !compositorAnswered(cb))
        return false;
    // Read back from our own data, never from another program's offer. On X11 Qt
    // hands out its own data only while the server names it the owner: a put
    // stamped older than the current owner's time is refused there.
    const QMimeData* now = cb->mimeData();
    if (!mine || now != mine || now->text() != text)
        return false;
    if (qtOnX11() || qtOnWayland())
        return cb->ownsClipboard();
    return true; // a clipboard inside the process (offscreen): no one else can take it
}

QString Clipboard::text()
{
    QClipboard* cb = board();
    return cb ? cb->text() : QString();
}

bool Clipboard::hasRtf()
{
    QClipboard* cb = board();
    const QMimeData* data = cb ? cb->mimeData() : nullptr;
    if (!data)
        return false;
    for (const QString& name : rtfMimeTypes())
        if (data->hasFormat(name))
            return true;
    return false;
}

QByteArray Clipboard::rtf()
{
    QClipboard* cb = board();
    const QMimeData* data = cb ? cb->mimeData() : nullptr;
    if (!data)
        return {};
    for (const QString& name : rtfMimeTypes())
        if (data->hasFormat(name))
            return data->data(name);
    return {};
}

} // namespace desktop
