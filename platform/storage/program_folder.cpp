#include "platform/storage/program_folder.h"

#include "platform/log/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

// VELMORA_INSTALLED_FILES_FROM_PROGRAMS comes from the install rules: the shipped
// files' folder relative to the executables' (normally "../share/velmora").

namespace storage {
namespace {

QString& userDataOverride()
{
    static QString path;
    return path;
}

QString& installationOverride()
{
    static QString path;
    return path;
}

QString inFolder(const QString& folder, const QString& name)
{
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + name;
}

// Makes folder when missing. The folders are asked for at every file, so a
// folder that cannot be made is logged the first time only.
bool makeFolder(const QString& folder)
{
    if (QDir().mkpath(folder))
        return true;
    static QMutex mutex;
    static QSet<QString> logged;
    const QMutexLocker lock(&mutex);
    if (!logged.contains(folder)) {
        logged.insert(folder);
        qCWarning(logs::files).noquote() << "folder cannot be made:" << folder;
    }
    return false;
}

} // namespace

// --- user data ------------------------------------------------------------

QString resolveUserDataFolder(const QString& dataHome, const QString& home)
{
    // A relative $XDG_DATA_HOME is invalid and ignored, as the base directory rules say.
    QString base = dataHome;
    if (base.isEmpty() || QDir::isRelativePath(base)) {
        if (home.isEmpty() || QDir::isRelativePath(home))
            return {};
        base = home + QStringLiteral("/.local/share");
    }
    const QString folder = QDir::cleanPath(base + QStringLiteral("/velmora"));
    if (!makeFolder(folder))
        return {};
    return folder;
}

QString userDataFolder()
{
    if (!userDataOverride().isEmpty())
        return userDataOverride();
    return resolveUserDataFolder(qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath());
}

void setUserDataFolderOverride(const QString& path)
{
    userDataOverride() = path;
}

QString userDataFilePath(const QString& name)
{
    return inFolder(userDataFolder(), name);
}

QString catalogueFolder()
{
    const QString folder = userDataFilePath(kCatalogueFolderName);
    // Made or not, the path is the answer: the caller's own use of it reports the trouble.
    if (!folder.isEmpty())
        (void)makeFolder(folder);
    return folder;
}

// --- what ships with the program -----------------------------------------

Installation resolveInstallation(const QString& appDir)
{
    if (appDir.isEmpty())
        return {};
    const QString programs = QDir::cleanPath(appDir);
    const QString installed =
        QDir::cleanPath(programs + QLatin1Char('/') + QStringLiteral(VELMORA_INSTALLED_FILES_FROM_PROGRAMS));
    if (QFileInfo(installed).isDir())
        return {programs, installed};
    return {programs, programs};
}

Installation installation()
{
    if (!installationOverride().isEmpty())
        return {installationOverride(), installationOverride()};
    // Without an application object there is no executable's folder to ask.
    return resolveInstallation(QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString());
}

void setInstallationOverride(const QString& folder)
{
    installationOverride() = folder;
}

QString shippedFilePath(const QString& name)
{
    return inFolder(installation().files, name);
}

QString tourProgramPath()
{
    return inFolder(installation().programs, kTourProgramName);
}

} // namespace storage
