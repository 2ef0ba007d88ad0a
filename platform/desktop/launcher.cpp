#include "platform/desktop/launcher.h"

#include "platform/log/log.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

namespace desktop {

bool SystemLauncher::start(const QString& program, const QStringList& arguments)
{
    const QFileInfo info(program);
    if (program.isEmpty() || !info.isAbsolute() || !info.isFile() || !info.isExecutable()) {
        qCWarning(logs::launch).noquote() << "not started, no such program:" << program;
        return false;
    }
    if (!QProcess::startDetached(info.absoluteFilePath(), arguments, info.absolutePath())) {
        qCWarning(logs::launch).noquote() << "not started:" << program;
        return false;
    }
    return true;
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
    if (!isOpenableLink(url)) {
        qCWarning(logs::launch).noquote() << "link refused:" << url.toDisplayString();
        return false;
    }
    if (!QDesktopServices::openUrl(url)) {
        qCWarning(logs::launch).noquote() << "link not opened:" << url.toDisplayString();
        return false;
    }
    return true;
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
