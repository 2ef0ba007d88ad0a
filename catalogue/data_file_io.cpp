#include "catalogue/data_file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace catalogue {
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
// short enough for any target name that fits the file system.
QByteArray temporaryPath(const QString& path)
{
    const QFileInfo info(path);
    const QString suffix = QString::number(QRandomGenerator::global()->generate(), 36);
    return QFile::encodeName(info.path() + QStringLiteral("/.") + info.fileName().left(40) + QLatin1Char('.') + suffix);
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

QString linkRefusal(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode))
        return writeReason(ELOOP, QFileInfo(path).fileName());
    return {};
}

WriteResult writeDataFile(const QString& path, const QByteArray& bytes)
{
    const QString name = QFileInfo(path).fileName();
    const QByteArray target = QFile::encodeName(path);
    auto fail = [&name](int err) { return WriteResult{false, writeReason(err, name)}; };

    // The old file, if any: never a link, never a pipe or device; its
    // permissions carry over to the new one.
    struct stat old;
    bool replacing = false;
    if (::lstat(target.constData(), &old) == 0) {
        if (S_ISLNK(old.st_mode))
            return fail(ELOOP);
        if (S_ISDIR(old.st_mode))
            return fail(EISDIR);
        if (!S_ISREG(old.st_mode))
            return {false, quoted(name) + QStringLiteral(" is not a plain file.")};
        replacing = true;
    } else if (errno != ENOENT) {
        return fail(errno);
    }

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
    auto abandon = [&](int why, bool open) {
        if (open)
            io.close(fd);
        ::unlink(temp.constData());
        return fail(why);
    };
    if (replacing)
        (void)::fchmod(fd, old.st_mode & 07777); // failing, the new file keeps the default mode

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
    err = io.close(fd);
    if (err)
        return abandon(err, false);
    err = io.rename(temp, target);
    if (err)
        return abandon(err, false);
    syncFolderOf(target);
    return {true, {}};
}

std::optional<QByteArray> readDataFile(const QString& path, qint64 maxBytes, QString* refused)
{
    const QString name = quoted(QFileInfo(path).fileName());
    auto fail = [refused](const QString& why) -> std::optional<QByteArray> {
        if (refused)
            *refused = why;
        return std::nullopt;
    };
    auto tooLarge = [&] {
        return fail(name + QStringLiteral(" is over ") + sizeWords(maxBytes) + QStringLiteral(", too large to read."));
    };
    auto unreadable = [&](int err) {
        return fail(name + QStringLiteral(" could not be read: ") + QString::fromLocal8Bit(std::strerror(err)).toLower()
                    + QLatin1Char('.'));
    };
    if (refused)
        refused->clear();
    // Opened without waiting, so a pipe cannot hold the program up; it is
    // told apart at once below.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR)
            return std::nullopt;
        if (err == EACCES || err == EPERM)
            return fail(name + QStringLiteral(" may not be read."));
        return unreadable(err);
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return fail(name + QStringLiteral(" is not a plain file."));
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
    return bytes;
}

} // namespace catalogue
