#include "catalogue/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace catalogue {
namespace {

QString& overridePath()
{
    static QString path;
    return path;
}

bool usableFolder(const QString& dir)
{
    const QFileInfo info(dir);
    return !dir.isEmpty() && info.isDir() && info.isWritable();
}

} // namespace

QString resolveProgramFolder(const QString& appDir, const QString& dataHome)
{
    if (usableFolder(appDir))
        return QDir::cleanPath(appDir);
    QString home = dataHome;
    if (home.isEmpty() || QDir::isRelativePath(home))
        home = QDir::homePath() + QStringLiteral("/.local/share");
    const QString folder = QDir::cleanPath(home + QStringLiteral("/velmora"));
    if (!QDir().mkpath(folder))
        return {};
    return folder;
}

QString programFolder()
{
    if (!overridePath().isEmpty())
        return overridePath();
    // Without an application object there is no executable folder to ask.
    const QString appDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    return resolveProgramFolder(appDir, qEnvironmentVariable("XDG_DATA_HOME"));
}

void setProgramFolderOverride(const QString& path)
{
    overridePath() = path;
}

QString programFilePath(const QString& name)
{
    return programFolder() + QLatin1Char('/') + name;
}

QString catalogueFolder()
{
    const QString folder = programFilePath(kCatalogueFolderName);
    QDir().mkpath(folder);
    return folder;
}

} // namespace catalogue
