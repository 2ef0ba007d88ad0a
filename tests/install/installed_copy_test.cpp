// The installed programs: `cmake --install` of this build tree into a temporary
// prefix made read-only, started offscreen with their own data folder. Opens of
// the shipped files are watched with inotify, the tour is found by its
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

#include <csignal>
#include <functional>
#include <sys/inotify.h>
#include <unistd.h>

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

// A program that starts from a fresh install may be slow to come up.
bool waitFor(const std::function<bool()>& done)
{
    return testsupport::waitFor(done, 60000);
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
        QProcess install;
        install.start(QStringLiteral(VELMORA_CMAKE), {QStringLiteral("--install"), QStringLiteral(VELMORA_BUILD_DIR),
                                                      QStringLiteral("--prefix"), prefix});
        install.waitForFinished(120000);
        installOutput = install.readAllStandardOutput() + install.readAllStandardError();
        installOk = install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0;
        installed = snapshot(prefix);
        setWritable(prefix, false);
    }
    static void TearDownTestSuite()
    {
        setWritable(prefix, true);
        delete root;
        root = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(installOk) << installOutput.toStdString(); }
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

    static inline bool installOk = false;
    static inline QByteArray installOutput;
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
