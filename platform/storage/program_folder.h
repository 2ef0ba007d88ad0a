#pragma once
// Where files live. Two folders, as Linux programs keep them:
// - user data (catalogues, "sett.dll", "note.dll", "tour.dll") in
//   $XDG_DATA_HOME/velmora, by default ~/.local/share/velmora, created when
//   missing; never inside a build or install tree;
// - what ships with the program ("help.dll", the tour's images, the tour
//   program), read from the installation: beside the executable in a build
//   tree, <prefix>/share/velmora and <prefix>/bin once installed.
// Both programs ask these functions; nothing else builds such paths.

#include <QString>

namespace storage {

inline const QString kCatalogueFolderName = QStringLiteral("my media resource catalogues");
inline const QString kHelpFileName = QStringLiteral("help.dll");
inline const QString kTourProgramName = QStringLiteral("tour");

// --- user data ------------------------------------------------------------

// The rule for a given $XDG_DATA_HOME and home folder: dataHome/velmora, or
// home/.local/share/velmora when dataHome is empty or relative. The folder is
// created when missing; "" when it cannot be.
QString resolveUserDataFolder(const QString& dataHome, const QString& home);
// The user data folder of this process, or the override when one is set.
QString userDataFolder();
// Points userDataFolder() at path (tests); an empty path restores the rule.
void setUserDataFolderOverride(const QString& path);
// userDataFolder() and a file name; "" when there is no user data folder.
QString userDataFilePath(const QString& name);
// The catalogue folder in the user data folder, created when missing.
QString catalogueFolder();

// --- what ships with the program -----------------------------------------

struct Installation {
    QString programs; // the executables
    QString files;    // "help.dll", the tour's images
    bool operator==(const Installation&) const = default;
};

// The rule for the executable's folder: installed when the shipped files'
// folder lies where `cmake --install` puts it relative to the executables,
// otherwise a build tree with everything beside the executable.
Installation resolveInstallation(const QString& appDir);
// The installation of this process, or the override when one is set.
Installation installation();
// Makes installation() one folder holding everything, as a build tree does
// (tests); an empty path restores the rule.
void setInstallationOverride(const QString& folder);
// A shipped file or folder by name; "" when there is no executable's folder.
QString shippedFilePath(const QString& name);
// The tour program ("tour.exe" of old).
QString tourProgramPath();

} // namespace storage
