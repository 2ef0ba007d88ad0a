#include "platform/desktop/launcher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

namespace desktop {

bool SystemLauncher::start(const QString& program, const QStringList& arguments)
{
    const QFileInfo info(program);
    if (program.isEmpty() || !info.isAbsolute() || !info.isFile() || !info.isExecutable())
        return false;
    return QProcess::startDetached(info.absoluteFilePath(), arguments, info.absolutePath());
}

bool isOpenableLink(const QUrl& url)
{
    if (!url.isValid() || url.isRelative())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http" || scheme == u"https")
        return !url.host().isEmpty();
    if (scheme == u"mailto")
        return !url.path().isEmpty();
    return false;
}

bool DesktopLinkOpener::open(const QUrl& url)
{
    if (!isOpenableLink(url))
        return false;
    return QDesktopServices::openUrl(url);
}

QUrl mailLink(const QString& address)
{
    return QUrl(QStringLiteral("mailto:") + address.trimmed(), QUrl::TolerantMode);
}

QUrl webLink(const QString& word)
{
    const QString w = word.trimmed();
    const QString lower = w.toLower();
    if (lower.startsWith(u"http://") || lower.startsWith(u"https://"))
        return QUrl(w, QUrl::TolerantMode);
    return QUrl(QStringLiteral("http://") + w, QUrl::TolerantMode);
}

} // namespace desktop
