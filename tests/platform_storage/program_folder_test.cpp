// The two folders: user data under $XDG_DATA_HOME, shipped files from the
// installation.
#include "platform/storage/program_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace storage;

namespace {

// Paths below are relative to a fresh temporary root; "" stays "".
struct DataCase {
    const char* label;
    const char* dataHome; // $XDG_DATA_HOME; a leading "/" is the root
    const char* home;
    const char* folder; // expected, "" for none
};
void PrintTo(const DataCase& c, std::ostream* os) { *os << c.label; }

class UserDataFolderRule : public ::testing::TestWithParam<DataCase> {};

QString underRoot(const QTemporaryDir& root, const char* path)
{
    const QString p = QString::fromUtf8(path);
    return p.startsWith(QLatin1Char('/')) ? root.path() + p : p;
}

TEST_P(UserDataFolderRule, IsDataHomeVelmoraCreatedWhenMissing)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("data")));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("home")));
    QFile file(root.filePath(QStringLiteral("a-file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    const DataCase& c = GetParam();
    const QString got = resolveUserDataFolder(underRoot(root, c.dataHome), underRoot(root, c.home));
    const QString want = underRoot(root, c.folder);
    EXPECT_EQ(got, want);
    if (!want.isEmpty()) {
        EXPECT_TRUE(QFileInfo(want).isDir());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UserDataFolderRule,
    ::testing::Values(DataCase{"set", "/data", "/home", "/data/velmora"},
                      DataCase{"set_with_trailing_slash", "/data/", "/home", "/data/velmora"},
                      DataCase{"set_to_a_missing_folder", "/missing/deeper", "/home", "/missing/deeper/velmora"},
                      DataCase{"unset", "", "/home", "/home/.local/share/velmora"},
                      DataCase{"relative_is_ignored", "data", "/home", "/home/.local/share/velmora"},
                      DataCase{"cannot_be_created", "/a-file", "/home", ""},
                      DataCase{"unset_without_a_home", "", "", ""}),
    [](const auto& info) { return std::string(info.param.label); });

struct InstallCase {
    const char* label;
    const char* appDir;   // the executable's folder; "" for none
    const char* made;     // a folder made beforehand, "" for none
    const char* programs; // expected
    const char* files;
};
void PrintTo(const InstallCase& c, std::ostream* os) { *os << c.label; }

class InstallationRule : public ::testing::TestWithParam<InstallCase> {};

TEST_P(InstallationRule, ShippedFilesBesideTheExecutableOrInTheShareFolder)
{
    QTemporaryDir root;
    const InstallCase& c = GetParam();
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("build/bin")));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("prefix/bin")));
    if (*c.made) {
        ASSERT_TRUE(QDir().mkpath(underRoot(root, c.made)));
    }
    const Installation got = resolveInstallation(underRoot(root, c.appDir));
    EXPECT_EQ(got.programs, underRoot(root, c.programs));
    EXPECT_EQ(got.files, underRoot(root, c.files));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InstallationRule,
    ::testing::Values(InstallCase{"build_tree", "/build/bin", "", "/build/bin", "/build/bin"},
                      InstallCase{"installed_prefix", "/prefix/bin", "/prefix/share/velmora", "/prefix/bin",
                                  "/prefix/share/velmora"},
                      InstallCase{"installed_path_not_clean", "/prefix/bin/", "/prefix/share/velmora", "/prefix/bin",
                                  "/prefix/share/velmora"},
                      InstallCase{"share_without_velmora", "/prefix/bin", "/prefix/share/other", "/prefix/bin",
                                  "/prefix/bin"},
                      InstallCase{"no_executable_folder", "", "", "", ""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ProgramFolders, OverridesAndTheFilesInThem)
{
    QTemporaryDir data, installed;
    setUserDataFolderOverride(data.path());
    setInstallationOverride(installed.path());
    EXPECT_EQ(userDataFolder(), data.path());
    EXPECT_EQ(userDataFilePath(QStringLiteral("sett.dll")), data.filePath("sett.dll"));
    EXPECT_EQ(catalogueFolder(), data.filePath("my media resource catalogues"));
    EXPECT_TRUE(QFileInfo(catalogueFolder()).isDir());
    EXPECT_EQ(shippedFilePath(kHelpFileName), installed.filePath("help.dll"));
    EXPECT_EQ(tourProgramPath(), installed.filePath("tour"));

    setUserDataFolderOverride(QString());
    setInstallationOverride(QString());
    EXPECT_NE(userDataFolder(), data.path());
    // No application object here: no executable's folder, so no shipped paths at all.
    EXPECT_EQ(shippedFilePath(kHelpFileName), QString());
    EXPECT_EQ(tourProgramPath(), QString());
}

TEST(ProgramFolders, TheUserDataFolderFollowsXdgDataHome)
{
    QTemporaryDir root;
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    const bool wasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("xdg")).toLocal8Bit());
    EXPECT_EQ(userDataFolder(), root.filePath(QStringLiteral("xdg/velmora")));
    EXPECT_EQ(catalogueFolder(), root.filePath(QStringLiteral("xdg/velmora/my media resource catalogues")));
    EXPECT_TRUE(QFileInfo(catalogueFolder()).isDir());

    // A data home that cannot hold the folder gives no paths, not paths at the root.
    QFile blocker(root.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_DATA_HOME", blocker.fileName().toLocal8Bit());
    EXPECT_EQ(userDataFilePath(QStringLiteral("note.dll")), QString());
    EXPECT_EQ(catalogueFolder(), QString());

    if (wasSet)
        qputenv("XDG_DATA_HOME", saved);
    else
        qunsetenv("XDG_DATA_HOME");
}

} // namespace
