#include "tour/tour_files.h"

#include "platform/storage/data_files.h"
#include "platform/storage/program_folder.h"

#include <QDateTime>
#include <QFileInfo>

namespace tour {

QString screenImageFileName(int number)
{
    return QStringLiteral("tour%1.dll").arg(number, 4, 10, QLatin1Char('0'));
}

QString defaultImageFolder()
{
    return storage::shippedFilePath(kImageFolderName);
}

QString screenImagePath(const QString& folder, int number)
{
    return folder + QLatin1Char('/') + screenImageFileName(number);
}

QString welcomeCaption(int blanks)
{
    const QString pad(blanks, QLatin1Char(' '));
    return pad + QStringLiteral("welcome to ormavel\u2122 ") + kProductName + QStringLiteral(" tour") + pad;
}

QString launchOffMessage()
{
    return QStringLiteral("you have selected not to launch ormavel\u2122 tour next time ") + kProductName
        + QStringLiteral(" starts.\r\n\r\nyou can start ormavel\u2122 tour at any other time by selecting the\r\n"
                         "| ormavel\u2122 product tour |  topic in ")
        + kProductName + QStringLiteral(" help.");
}

QString tourSwitchPath()
{
    return storage::userDataFilePath(storage::kTourSwitchFileName);
}

int readLaunchNextTime(bool* unread)
{
    const QString path = tourSwitchPath();
    const storage::ReadResult<bool> on = path.isEmpty() ? storage::ReadResult<bool>() : storage::readTourSwitch(path);
    if (unread)
        *unread = on.refused();
    return on.value ? 1 : 0;
}

storage::WriteResult writeLaunchNextTime(bool launch, bool keepOld)
{
    const QString path = tourSwitchPath();
    if (path.isEmpty())
        return {false, QStringLiteral("there is no folder to keep it in.")};
    storage::WriteOptions options;
    options.keepOld = keepOld;
    return storage::writeTourSwitch(path, launch, kProgramTitle, QDateTime::currentDateTime(), options);
}

QString keptSwitchMessage(const QString& keptAs)
{
    return QStringLiteral("\"") + storage::kTourSwitchFileName
        + QStringLiteral("\" could not be read when the tour started, so it is kept as \"")
        + QFileInfo(keptAs).fileName() + QStringLiteral("\" beside the new one.");
}

} // namespace tour
