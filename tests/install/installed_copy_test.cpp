// The installed programs: `cmake --install --strip` of this build tree into a
// temporary prefix made read-only, started offscreen with their own data folder.
// Opens of the shipped files are watched with inotify, the tour is found by its
// executable in /proc.
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <QStandardPaths>

#include <csignal>
#include <cstring>
#include <elf.h>
#include <functional>
#include <optional>
#include <sys/inotify.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Every path under root with its size and modification time.
QMap<QString, QString> snapshot(const QString& root)
{
    QMap<QString, QString> out;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        out.insert(QDir(root).relativeFilePath(info.filePath()),
                   QString::number(info.size()) + QLatin1Char(' ') + info.lastModified().toString(Qt::ISODateWithMs));
    }
    return out;
}

void setWritable(const QString& root, bool writable)
{
    const QFileDevice::Permissions w = QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup
        | QFileDevice::WriteOther;
    QStringList paths{root};
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    for (const QString& p : paths) {
        QFile f(p);
        f.setPermissions(writable ? f.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser
                                  : f.permissions() & ~w);
    }
}

// The processes whose executable is `program`.
QList<pid_t> processesOf(const QString& program)
{
    QList<pid_t> out;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& e : entries) {
        bool number = false;
        const pid_t pid = e.toInt(&number);
        if (number && QFileInfo(QStringLiteral("/proc/") + e + QStringLiteral("/exe")).symLinkTarget() == program)
            out << pid;
    }
    return out;
}

// Names of the files opened in the watched folders, as "folder/name".
class OpenWatch {
public:
    OpenWatch() : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~OpenWatch()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool watch(const QString& folder)
    {
        const int wd = inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN);
        if (wd < 0)
            return false;
        folders_.insert(wd, folder);
        return true;
    }
    const QSet<QString>& opened()
    {
        alignas(inotify_event) char buf[8192];
        for (;;) {
            const ssize_t n = ::read(fd_, buf, sizeof buf);
            if (n <= 0)
                break;
            for (ssize_t at = 0; at < n;) {
                const auto* ev = reinterpret_cast<const inotify_event*>(buf + at);
                if (ev->len > 0)
                    opened_.insert(folders_.value(ev->wd) + QLatin1Char('/') + QFile::decodeName(ev->name));
                at += ssize_t(sizeof(inotify_event) + ev->len);
            }
        }
        return opened_;
    }

private:
    int fd_;
    QMap<int, QString> folders_;
    QSet<QString> opened_;
};

// The names of an ELF file's sections; empty when it is not a 64-bit ELF file.
QStringList sectionNames(const QString& path)
{
    QFile f(path);
    const auto readAt = [&](quint64 at, void* to, qint64 size) {
        return f.seek(qint64(at)) && f.read(static_cast<char*>(to), size) == size;
    };
    Elf64_Ehdr eh;
    if (!f.open(QIODevice::ReadOnly) || !readAt(0, &eh, sizeof eh) || std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0
        || eh.e_ident[EI_CLASS] != ELFCLASS64 || eh.e_shentsize < sizeof(Elf64_Shdr))
        return {};
    const auto header = [&](int i, Elf64_Shdr& sh) {
        return readAt(eh.e_shoff + quint64(i) * eh.e_shentsize, &sh, sizeof sh);
    };
    Elf64_Shdr names;
    if (!header(eh.e_shstrndx, names) || !f.seek(qint64(names.sh_offset)))
        return {};
    const QByteArray table = f.read(qint64(names.sh_size));
    QStringList out;
    for (int i = 0; i < eh.e_shnum; ++i) {
        Elf64_Shdr sh;
        if (header(i, sh) && sh.sh_name < quint64(table.size()))
            out << QString::fromLatin1(table.constData() + sh.sh_name);
    }
    return out;
}

// What `cmake --install` of the build tree did. It leaves its list of files in
// the build tree, where the README's uninstall line reads it; the list that was
// there before is put back, so a real install can still be removed.
struct InstallRun {
    bool ok = false;
    QByteArray output;
    QStringList manifest;
};

InstallRun installBuildTree(const QStringList& args, const QProcessEnvironment& env)
{
    const QString manifestPath = QStringLiteral(VELMORA_BUILD_DIR "/install_manifest.txt");
    QFile manifest(manifestPath);
    std::optional<QByteArray> before;
    if (manifest.open(QIODevice::ReadOnly))
        before = manifest.readAll();
    manifest.close();
    QFile::remove(manifestPath);

    InstallRun run;
    QProcess install;
    install.setProcessEnvironment(env);
    install.start(QStringLiteral(VELMORA_CMAKE), QStringList{QStringLiteral("--install"),
                                                             QStringLiteral(VELMORA_BUILD_DIR)} + args);
    install.waitForFinished(120000);
    run.output = install.readAllStandardOutput() + install.readAllStandardError();
    run.ok = install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0;
    if (manifest.open(QIODevice::ReadOnly))
        run.manifest = QString::fromUtf8(manifest.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    manifest.close();

    QFile::remove(manifestPath);
    if (before && manifest.open(QIODevice::WriteOnly))
        manifest.write(*before);
    return run;
}

// A program that starts from a fresh install may be slow to come up.
bool waitFor(const std::function<bool()>& done, int ms = 60000)
{
    return testsupport::waitFor(done, ms);
}

class InstalledCopy : public ::testing::Test {
protected:
    static inline QTemporaryDir* root = nullptr;
    static inline QString prefix;
    static inline QMap<QString, QString> installed;

    static void SetUpTestSuite()
    {
        root = new QTemporaryDir;
        prefix = root->filePath(QStringLiteral("prefix"));
        // As the README installs, with a data folder that is not under the prefix.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), root->filePath(QStringLiteral("data")));
        install = installBuildTree({QStringLiteral("--prefix"), prefix, QStringLiteral("--strip")}, env);
        installed = snapshot(prefix);
        setWritable(prefix, false);
    }
    static void TearDownTestSuite()
    {
        setWritable(prefix, true);
        delete root;
        root = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(install.ok) << install.output.toStdString(); }
    void TearDown() override
    {
        if (velmora.state() != QProcess::NotRunning) {
            velmora.kill();
            velmora.waitForFinished(10000);
        }
        for (pid_t pid : processesOf(prefix + QStringLiteral("/bin/tour")))
            ::kill(pid, SIGKILL);
    }

    QString share(const QString& name) const { return prefix + QStringLiteral("/share/") + name; }

    // Starts the installed velmora with a home and data folder of its own under `run`.
    void startVelmora(const QString& run)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), run + QStringLiteral("/home"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), run + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), run + QStringLiteral("/home/.config"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), run + QStringLiteral("/home/.cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), run + QStringLiteral("/runtime"));
        env.remove(QStringLiteral("DISPLAY"));
        QDir().mkpath(run + QStringLiteral("/home"));
        QDir().mkpath(run + QStringLiteral("/runtime"));
        QFile::setPermissions(run + QStringLiteral("/runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                    | QFileDevice::ExeOwner);
        QDir().mkpath(run + QStringLiteral("/cwd"));
        velmora.setProcessEnvironment(env);
        velmora.setWorkingDirectory(run + QStringLiteral("/cwd"));
        velmora.setProcessChannelMode(QProcess::ForwardedChannels);
        velmora.start(prefix + QStringLiteral("/bin/velmora"), {});
        ASSERT_TRUE(velmora.waitForStarted(30000));
    }
    void stopVelmora()
    {
        EXPECT_EQ(velmora.state(), QProcess::Running) << "velmora ended by itself";
        velmora.kill();
        velmora.waitForFinished(10000);
    }

    static inline InstallRun install;
    QProcess velmora;
};

TEST_F(InstalledCopy, LaysOutTheProgramsTheShippedFilesAndTheMenuEntry)
{
    for (const char* program : {"bin/velmora", "bin/tour"})
        EXPECT_TRUE(QFileInfo(prefix + QLatin1Char('/') + QLatin1String(program)).isExecutable()) << program;

    QFile built(QStringLiteral(VELMORA_BUILD_DIR "/bin/help.dll")), shipped(share(QStringLiteral("velmora/help.dll")));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    EXPECT_EQ(shipped.readAll(), built.readAll());

    // Whatever the build put in the tour's image folder is installed.
    const QStringList images = QDir(QStringLiteral(VELMORA_BUILD_DIR "/bin/tour-images")).entryList(QDir::Files);
    EXPECT_FALSE(images.isEmpty());
    EXPECT_EQ(QDir(share(QStringLiteral("velmora/tour-images"))).entryList(QDir::Files), images);

    QFile entry(share(QStringLiteral("applications/velmora.desktop")));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(0), QStringLiteral("[Desktop Entry]"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Exec=\"") + prefix + QStringLiteral("/bin/velmora\"")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Icon=velmora")));
    for (const char* size : {"16x16", "48x48", "128x128"}) {
        QFile icon(share(QStringLiteral("icons/hicolor/%1/apps/velmora.png").arg(QLatin1String(size))));
        ASSERT_TRUE(icon.open(QIODevice::ReadOnly)) << size;
        EXPECT_TRUE(icon.read(8).startsWith("\x89PNG")) << size;
    }
}

TEST_F(InstalledCopy, InstallsStrippedProgramsAndListsEveryFileForTheUninstall)
{
    for (const char* program : {"bin/velmora", "bin/tour"}) {
        const QStringList sections = sectionNames(prefix + QLatin1Char('/') + QLatin1String(program));
        ASSERT_FALSE(sections.isEmpty()) << program;
        EXPECT_FALSE(sections.contains(QStringLiteral(".symtab"))) << program;
        for (const QString& name : sections)
            EXPECT_FALSE(name.startsWith(QStringLiteral(".debug"))) << program << " " << name.toStdString();
    }

    // Removing what the manifest lists leaves no installed file behind.
    QStringList files;
    for (auto it = installed.cbegin(); it != installed.cend(); ++it)
        if (QFileInfo(prefix + QLatin1Char('/') + it.key()).isFile())
            files << prefix + QLatin1Char('/') + it.key();
    QStringList manifest = install.manifest;
    files.sort();
    manifest.sort();
    EXPECT_EQ(manifest, files);
}

TEST_F(InstalledCopy, TheMenuEntryValidates)
{
    const QString validate = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validate.isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed";
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(validate, {share(QStringLiteral("applications/velmora.desktop"))});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    // Hints too: two main categories would list the program twice in a menu.
    EXPECT_EQ(p.readAll().toStdString(), "");
}

// A prefix whose shared folder is the user's data folder is refused before
// anything is written, whether the data folder comes from $XDG_DATA_HOME or
// $HOME, also where a link leads from one to the other and neither exists yet.
TEST_F(InstalledCopy, RefusesAPrefixThatWouldShareTheUsersDataFolder)
{
    struct Case {
        const char* name;
        const char* dataHome; // $XDG_DATA_HOME; nullptr leaves it unset
        const char* prefix;
        std::vector<std::pair<const char*, const char*>> links; // link, target
        bool relativeLinks = false; // each target written relative to its link's folder
    };
    const Case cases[] = {
        {"home", nullptr, "home/.local", {}},
        {"xdg", "home/.local/share", "home/.local", {}},
        {"prefix through a link", "data/share", "link", {{"link", "data"}}},
        {"data folder through a link", "share", "prefix", {{"share", "prefix/share"}}},
        {"home's .local through a link", nullptr, "prefix", {{"home/.local", "prefix"}}},
        {"data folder through a relative link", "share", "prefix", {{"share", "prefix/share"}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QDir at(root->filePath(QStringLiteral("refused-%1").arg(&c - cases)));
        const QString home = at.filePath(QStringLiteral("home"));
        for (const char* folder : {"home", "data", "prefix"})
            ASSERT_TRUE(at.mkpath(QLatin1String(folder)));
        for (const auto& [link, target] : c.links) {
            const QString linkPath = at.filePath(QLatin1String(link));
            const QString to = at.filePath(QLatin1String(target));
            const QString written = c.relativeLinks ? QFileInfo(linkPath).dir().relativeFilePath(to) : to;
            ASSERT_EQ(::symlink(QFile::encodeName(written).constData(), QFile::encodeName(linkPath).constData()), 0);
        }
        const QMap<QString, QString> before = snapshot(at.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        if (c.dataHome)
            env.insert(QStringLiteral("XDG_DATA_HOME"), at.filePath(QLatin1String(c.dataHome)));
        else
            env.remove(QStringLiteral("XDG_DATA_HOME"));
        const InstallRun run = installBuildTree(
            {QStringLiteral("--prefix"), at.filePath(QLatin1String(c.prefix)), QStringLiteral("--strip")}, env);
        EXPECT_FALSE(run.ok);
        // CMake wraps its messages at any width.
        EXPECT_TRUE(QString::fromUtf8(run.output).simplified().contains(QStringLiteral("is velmora's data folder")))
            << run.output.toStdString();
        EXPECT_EQ(snapshot(at.path()), before);
    }
}

TEST_F(InstalledCopy, RunsFromAReadOnlyPrefixWithItsOwnDataFolder)
{
    const QString run = root->filePath(QStringLiteral("run"));
    const QString data = run + QStringLiteral("/data/velmora");
    const QString tour = prefix + QStringLiteral("/bin/tour");
    OpenWatch watch;
    ASSERT_TRUE(watch.watch(share(QStringLiteral("velmora"))));
    ASSERT_TRUE(watch.watch(share(QStringLiteral("velmora/tour-images"))));
    const QString help = share(QStringLiteral("velmora/help.dll"));

    // A first start: the data folder is made, the help document read from the prefix, no tour.
    startVelmora(run);
    EXPECT_TRUE(waitFor([&] { return QFileInfo(data + QStringLiteral("/my media resource catalogues")).isDir(); }));
    EXPECT_TRUE(waitFor([&] { return watch.opened().contains(help); }));
    EXPECT_TRUE(processesOf(tour).isEmpty());
    stopVelmora();
    EXPECT_FALSE(QFile::exists(data + QStringLiteral("/help.dll")));

    // The switch file in the data folder asks for the tour: the installed tour
    // starts and shows its first image from the prefix.
    QFile tourSwitch(data + QStringLiteral("/tour.dll"));
    ASSERT_TRUE(tourSwitch.open(QIODevice::WriteOnly));
    tourSwitch.write("\"TOUR0001: 1\"\r\n");
    tourSwitch.close();
    startVelmora(run);
    EXPECT_TRUE(waitFor([&] { return !processesOf(tour).isEmpty(); }));
    EXPECT_TRUE(waitFor([&] {
        for (const QString& f : watch.opened())
            if (f.startsWith(share(QStringLiteral("velmora/tour-images/tour"))))
                return true;
        return false;
    }));
    stopVelmora();
    for (pid_t pid : processesOf(tour))
        ::kill(pid, SIGTERM);

    EXPECT_EQ(snapshot(prefix), installed) << "something was written into the prefix";
    EXPECT_TRUE(QDir(run + QStringLiteral("/cwd")).isEmpty()) << "something was written into the working folder";
    EXPECT_FALSE(QFile::exists(data + QStringLiteral("/tour-images")));
}

} // namespace
