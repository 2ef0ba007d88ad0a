#include "platform/storage/data_file_io.h"

#include "platform/log/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {
namespace {

FileLayer& realLayer()
{
    static FileLayer layer;
    return layer;
}

FileLayer* g_layer = nullptr;

FileLayer& layer() { return g_layer ? *g_layer : realLayer(); }

QString quoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

// A failed step in words a user understands.
QString writeReason(int err, const QString& name)
{
    switch (err) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("the disk is full.");
    case EROFS:
        return QStringLiteral("the disk is read-only.");
    case EACCES:
    case EPERM:
        return QStringLiteral("the folder is read-only.");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("the folder does not exist.");
    case ENAMETOOLONG:
        return QStringLiteral("the name is too long for a file name.");
    case EISDIR:
        return quoted(name) + QStringLiteral(" is a folder.");
    case ELOOP:
        return quoted(name) + QStringLiteral(" is a link to somewhere else.");
    case EIO:
        return QStringLiteral("the disk could not be written.");
    default:
        return QString::fromLocal8Bit(std::strerror(err)).toLower() + QLatin1Char('.');
    }
}

QString sizeWords(qint64 bytes)
{
    if (bytes >= 1024 * 1024)
        return QString::number(bytes / (1024 * 1024)) + QStringLiteral(" mb");
    return QString::number(bytes / 1024) + QStringLiteral(" kb");
}

// A name beside the target that no listing of "*.quotana" or "*.dll" shows,
// short enough for any target name that fits the file system. It carries the
// writing process, so a left-over can be told from a write under way.
const QLatin1String kTempMark(".velmora-");

QByteArray temporaryPath(const QString& path)
{
    const QFileInfo info(path);
    const QString suffix = QString::number(QRandomGenerator::global()->generate(), 36);
    return QFile::encodeName(info.path() + QStringLiteral("/.") + info.fileName().left(40) + kTempMark
                             + QString::number(::getpid()) + QLatin1Char('-') + suffix);
}

const QRegularExpression& temporaryNamePattern()
{
    static const QRegularExpression re(QStringLiteral("^\\..+\\.velmora-([0-9]{1,10})-[0-9a-z]{1,7}$"));
    return re;
}

FileVersion versionOf(const struct stat& st)
{
    FileVersion v;
    v.exists = true;
    v.device = st.st_dev;
    v.inode = st.st_ino;
    v.size = st.st_size;
    v.mtimeSec = st.st_mtim.tv_sec;
    v.mtimeNsec = st.st_mtim.tv_nsec;
    v.ctimeSec = st.st_ctim.tv_sec;
    v.ctimeNsec = st.st_ctim.tv_nsec;
    return v;
}

bool processRuns(pid_t pid)
{
    return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}

// The old file under a free name beside it: a second link, so the target is
// never missing; where links cannot be made, the file moves there. Answers
// the path, "" when it could not be kept (err says why); moved says which.
QByteArray keepBeside(const QByteArray& target, bool& moved, int& err)
{
    moved = false;
    for (int n = 1; n < 100; ++n) {
        const QByteArray kept = target + ".kept" + (n == 1 ? QByteArray() : QByteArray::number(n));
        if (::link(target.constData(), kept.constData()) == 0)
            return kept;
        err = errno;
        if (err == EEXIST)
            continue;
        if (::renameat2(AT_FDCWD, target.constData(), AT_FDCWD, kept.constData(), RENAME_NOREPLACE) == 0) {
            moved = true;
            return kept;
        }
        err = errno;
        if (err != EEXIST)
            return {};
    }
    err = EEXIST;
    return {};
}

void syncFolderOf(const QByteArray& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(path)).path());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    // The rename is done; a folder that cannot be synced changes nothing for the user.
    (void)::fsync(fd);
    ::close(fd);
}

} // namespace

int FileLayer::create(const QByteArray& path, int& fd)
{
    fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    return fd < 0 ? errno : 0;
}

int FileLayer::write(int fd, const char* data, qsizetype size, qsizetype& written)
{
    const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
    written = n > 0 ? n : 0;
    return n < 0 ? errno : 0;
}

int FileLayer::sync(int fd) { return ::fsync(fd) < 0 ? errno : 0; }

int FileLayer::close(int fd) { return ::close(fd) < 0 ? errno : 0; }

int FileLayer::rename(const QByteArray& from, const QByteArray& to)
{
    return ::rename(from.constData(), to.constData()) < 0 ? errno : 0;
}

void setFileLayer(FileLayer* l) { g_layer = l; }

FileVersion fileVersionOf(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return versionOf(st);
}

bool isWriterTemporaryName(const QString& fileName) { return temporaryNamePattern().match(fileName).hasMatch(); }

int clearLeftovers(const QString& folder)
{
    if (folder.isEmpty())
        return 0;
    int removed = 0;
    const QStringList names = QDir(folder).entryList({QStringLiteral(".*") + kTempMark + QLatin1Char('*')},
                                                     QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QRegularExpressionMatch m = temporaryNamePattern().match(name);
        if (!m.hasMatch())
            continue;
        // This process writes nothing while it clears, so a name of its own is a
        // left-over of an earlier process that had the same number.
        const pid_t pid = static_cast<pid_t>(m.captured(1).toLongLong());
        if (pid != ::getpid() && processRuns(pid))
            continue;
        const QByteArray path = QFile::encodeName(QDir(folder).filePath(name));
        struct stat st;
        if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        // A write holds a lock on its file: one from another machine or
        // process space is left alone.
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd >= 0) {
            struct stat held;
            const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            const bool same = ::fstat(fd, &held) == 0 && held.st_ino == st.st_ino && held.st_dev == st.st_dev;
            if (free && same && ::unlink(path.constData()) == 0)
                ++removed;
            ::close(fd);
        } else if (::unlink(path.constData()) == 0) {
            ++removed;
        }
    }
    return removed;
}

QString linkRefusal(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode))
        return writeReason(ELOOP, QFileInfo(path).fileName());
    return {};
}

static WriteResult writeChecked(const QString& path, const QByteArray& bytes, const WriteOptions& options)
{
    const QString name = QFileInfo(path).fileName();
    const QByteArray target = QFile::encodeName(path);
    auto fail = [&name](int err) { return WriteResult{false, writeReason(err, name)}; };

    // The old file, if any: never a link, never a pipe or device, never one
    // its owner made read-only; its permissions carry over to the new one.
    struct stat old;
    bool replacing = false;
    if (::lstat(target.constData(), &old) == 0) {
        if (S_ISLNK(old.st_mode))
            return fail(ELOOP);
        if (S_ISDIR(old.st_mode))
            return fail(EISDIR);
        if (!S_ISREG(old.st_mode))
            return {false, quoted(name) + QStringLiteral(" is not a plain file.")};
        // The rename would go round the file's own permissions; root's too.
        if (!(old.st_mode & S_IWUSR))
            return {false, quoted(name) + QStringLiteral(" is read-only.")};
        if (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EPERM))
            return {false, quoted(name) + QStringLiteral(" may not be changed by you.")};
        replacing = true;
    } else if (errno != ENOENT) {
        return fail(errno);
    }

    // What interrupted writes left here goes first.
    clearLeftovers(QFileInfo(path).path());

    FileLayer& io = layer();
    QByteArray temp;
    int fd = -1;
    int err = EEXIST;
    for (int attempt = 0; attempt < 16 && err == EEXIST; ++attempt) {
        temp = temporaryPath(path);
        err = io.create(temp, fd);
    }
    if (err)
        return fail(err);
    // Held until the file is renamed or removed: a cleaner leaves it alone.
    (void)::flock(fd, LOCK_EX | LOCK_NB);
    auto abandon = [&](int why, bool open) {
        if (open)
            io.close(fd);
        ::unlink(temp.constData());
        return fail(why);
    };
    // The program must read its file again, whatever the old one allowed.
    if (replacing)
        (void)::fchmod(fd, (old.st_mode & 07777) | S_IRUSR); // failing, the new file keeps the default mode

    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        qsizetype written = 0;
        err = io.write(fd, data, qMin<qsizetype>(left, qsizetype(1) << 30), written);
        if (err == EINTR)
            continue;
        if (err)
            return abandon(err, true);
        if (written <= 0)
            return abandon(EIO, true);
        data += written;
        left -= written;
    }
    // The bytes must be on the disk before the old file goes: a full or
    // failing disk may say so only here.
    err = io.sync(fd);
    if (err && err != EINVAL && err != ENOTSUP)
        return abandon(err, true);
    FileVersion written;
    {
        struct stat st;
        if (::fstat(fd, &st) == 0)
            written = versionOf(st);
    }
    err = io.close(fd);
    if (err)
        return abandon(err, false);

    // Just before the old file goes: is it still the one the caller knew?
    const FileVersion now = fileVersionOf(path);
    if (options.expected && now.exists && now != *options.expected) {
        ::unlink(temp.constData());
        WriteResult r{false, quoted(name) + QStringLiteral(" has been changed by another program meanwhile.")};
        r.changedOnDisk = true;
        return r;
    }
    QByteArray kept;
    bool moved = false;
    if (options.keepOld && now.exists) {
        kept = keepBeside(target, moved, err);
        if (kept.isEmpty()) {
            ::unlink(temp.constData());
            return {false, quoted(name) + QStringLiteral(" could not be kept beside the new file: ")
                               + writeReason(err, name)};
        }
    }
    err = io.rename(temp, target);
    if (err) {
        // The old file goes back where it was.
        if (!kept.isEmpty()) {
            if (moved)
                (void)::renameat2(AT_FDCWD, kept.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE);
            else
                ::unlink(kept.constData());
        }
        return abandon(err, false);
    }
    syncFolderOf(target);
    WriteResult r{true, {}};
    r.keptAs = QFile::decodeName(kept);
    // The rename gave the file a new change time. Should another program
    // have replaced it already, the version written stands, and the next
    // save finds the difference.
    const FileVersion renamed = fileVersionOf(path);
    r.version = renamed.exists && renamed.device == written.device && renamed.inode == written.inode
                    && renamed.size == written.size ? renamed : written;
    return r;
}

WriteResult writeDataFile(const QString& path, const QByteArray& bytes, const WriteOptions& options)
{
    WriteResult r = writeChecked(path, bytes, options);
    if (!r.ok)
        qCWarning(logs::files).noquote() << "not saved:" << path << "-" << r.error;
    return r;
}

ReadResult<QByteArray> readDataFile(const QString& path, qint64 maxBytes)
{
    using Result = ReadResult<QByteArray>;
    const QString name = quoted(QFileInfo(path).fileName());
    auto tooLarge = [&] {
        return Result::refusal(name + QStringLiteral(" is over ") + sizeWords(maxBytes)
                               + QStringLiteral(", too large to read."));
    };
    auto unreadable = [&](int err) {
        return Result::refusal(name + QStringLiteral(" could not be read: ")
                               + QString::fromLocal8Bit(std::strerror(err)).toLower() + QLatin1Char('.'));
    };
    // Opened without waiting, so a pipe cannot hold the program up; it is
    // told apart at once below.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR)
            return {}; // no file yet
        if (err == EACCES || err == EPERM)
            return Result::refusal(name + QStringLiteral(" may not be read."));
        return unreadable(err);
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return Result::refusal(name + QStringLiteral(" is not a plain file."));
    if (st.st_size > maxBytes)
        return tooLarge();

    // Read up to one byte past the cap: a file that grew meanwhile is refused too.
    QByteArray bytes(static_cast<qsizetype>(st.st_size) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got > maxBytes)
                return tooLarge();
            bytes.resize(qMin<qsizetype>(got * 2 + 4096, maxBytes + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return unreadable(errno);
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    Result r;
    r.state = ReadState::Read;
    r.value = std::move(bytes);
    r.version = versionOf(st);
    return r;
}

} // namespace storage
