#pragma once
// "Beside the program": the executable's folder when it is writable, otherwise
// $XDG_DATA_HOME/velmora (created on first use). Both programs use this rule.

#include <QString>

namespace catalogue {

inline const QString kCatalogueFolderName = QStringLiteral("my media resource catalogues");

// The rule for given folders. An empty dataHome means $HOME/.local/share.
// Returns "" when neither folder can be used.
QString resolveProgramFolder(const QString& appDir, const QString& dataHome);

// The program folder of this process, or the override when one is set.
QString programFolder();
// Points programFolder() at path (tests); an empty path restores the rule.
void setProgramFolderOverride(const QString& path);

// programFolder() and a file name.
QString programFilePath(const QString& name);
// The default catalogue folder beside the program, created when missing.
QString catalogueFolder();

} // namespace catalogue
