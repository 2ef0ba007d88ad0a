#pragma once
// The tour's names and texts, where its files lie, and its switch file.

#include "platform/storage/data_file_io.h"

#include <QString>

namespace tour {

// The referencing program's product name, as the tour's texts name it.
inline const QString kProductName = QStringLiteral("velmora");
// The tour program's title: the window's, the message box's and the switch file's.
inline const QString kProgramTitle = QStringLiteral("tour");
inline const QString kWindowTitle = QStringLiteral("ormavelTM tour");

inline const QString kMenuCaption = QStringLiteral("select a topic to view a demonstration");
inline const QString kHelloCaption = QStringLiteral("hello:)");

// The shipped folder that holds the screen images. In a build tree it lies
// beside the executable, so it cannot be called "tour" as the executable is.
inline const QString kImageFolderName = QStringLiteral("tour-images");

// "tour" + four digits + ".dll".
QString screenImageFileName(int number);
// The image folder of the installation.
QString defaultImageFolder();
QString screenImagePath(const QString& folder, int number);

// The greeting of the welcome with extra blanks on each side (0, 1 or 2).
QString welcomeCaption(int blanks);
// The message shown when the launch box is cleared.
QString launchOffMessage();

// The switch file "tour.dll" in the user data folder; "" when there is none.
QString tourSwitchPath();
// Whether the switch file asks for the tour; a missing or unreadable file is
// off. unread, when given, says whether a file was there but not read.
int readLaunchNextTime(bool* unread = nullptr);
// Rewrites the switch file with the box's state; error says why it was not.
// keepOld keeps the file it replaces beside it (keptAs names it).
storage::WriteResult writeLaunchNextTime(bool launch, bool keepOld = false);
// What the tour says of a switch file it kept beside the new one.
QString keptSwitchMessage(const QString& keptAs);

} // namespace tour
