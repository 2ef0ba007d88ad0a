#include "platform/desktop/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace desktop {
namespace {

QClipboard* board()
{
    return QGuiApplication::instance() ? QGuiApplication::clipboard() : nullptr;
}

// A fresh copy of what the clipboard holds now, to which one format is then added.
QMimeData* currentCopy(QClipboard* cb)
{
    auto* copy = new QMimeData;
    if (const QMimeData* now = cb->mimeData()) {
        for (const QString& f : now->formats())
            copy->setData(f, now->data(f));
    }
    return copy;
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

void Clipboard::putText(const QString& text)
{
    QClipboard* cb = board();
    if (!cb)
        return;
    QMimeData* data = currentCopy(cb);
    data->setText(text);
    cb->setMimeData(data);
}

void Clipboard::putRtf(const QByteArray& rtf)
{
    QClipboard* cb = board();
    if (!cb)
        return;
    QMimeData* data = currentCopy(cb);
    for (const QString& name : rtfMimeTypes())
        data->setData(name, rtf);
    cb->setMimeData(data);
}

void Clipboard::put(const QString& text, const QByteArray& rtf)
{
    QClipboard* cb = board();
    if (!cb)
        return;
    auto* data = new QMimeData;
    for (const QString& name : rtfMimeTypes())
        data->setData(name, rtf);
    data->setText(text);
    cb->setMimeData(data);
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
