#pragma once
// Writes that fail: a file layer that fails one chosen step with a chosen
// errno, and a small real tmpfs that can be filled up (needs root; otherwise
// the test says why it is skipped).

#include "platform/storage/data_file_io.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

namespace testing_files {

enum class Step { Create, Write, Sync, Close, Rename };

inline const char* stepName(Step s)
{
    switch (s) {
    case Step::Create: return "create";
    case Step::Write: return "write";
    case Step::Sync: return "sync";
    case Step::Close: return "close";
    case Step::Rename: return "rename";
    }
    return "?";
}

// Fails `step` with `err`; every other step is the real one. Installed for
// its lifetime.
class FailingLayer final : public storage::FileLayer {
public:
    FailingLayer(Step step, int err) : step_(step), err_(err) { storage::setFileLayer(this); }
    ~FailingLayer() override { storage::setFileLayer(nullptr); }
    FailingLayer(const FailingLayer&) = delete;
    FailingLayer& operator=(const FailingLayer&) = delete;

    int create(const QByteArray& path, int& fd) override
    {
        return step_ == Step::Create ? err_ : FileLayer::create(path, fd);
    }
    int write(int fd, const char* data, qsizetype size, qsizetype& written) override
    {
        if (step_ != Step::Write)
            return FileLayer::write(fd, data, size, written);
        // Half of it goes, then the disk gives out: the worst case.
        if (!halfDone_ && size > 1) {
            halfDone_ = true;
            return FileLayer::write(fd, data, size / 2, written);
        }
        written = 0;
        return err_;
    }
    int sync(int fd) override { return step_ == Step::Sync ? err_ : FileLayer::sync(fd); }
    int close(int fd) override
    {
        // The descriptor is closed all the same, as close(2) does.
        const int real = FileLayer::close(fd);
        return step_ == Step::Close ? err_ : real;
    }
    int rename(const QByteArray& from, const QByteArray& to) override
    {
        return step_ == Step::Rename ? err_ : FileLayer::rename(from, to);
    }

private:
    Step step_;
    int err_;
    bool halfDone_ = false;
};

// A tmpfs of `bytes` mounted on a temporary folder, unmounted at the end.
// ok() is false (and skipReason() says why) where it cannot be mounted.
class SmallTmpfs {
public:
    explicit SmallTmpfs(qint64 bytes = 64 * 1024)
    {
        if (!dir_.isValid()) {
            why_ = QStringLiteral("no temporary folder");
            return;
        }
        const QByteArray where = QFile::encodeName(dir_.path());
        const QByteArray opts = "size=" + QByteArray::number(bytes) + ",mode=0755";
        if (::mount("tmpfs", where.constData(), "tmpfs", 0, opts.constData()) != 0) {
            why_ = QStringLiteral("cannot mount a small tmpfs here (") + QString::fromLocal8Bit(std::strerror(errno))
                + QStringLiteral("); run as root to test a really full disk");
            return;
        }
        mounted_ = true;
    }
    ~SmallTmpfs()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool ok() const { return mounted_; }
    QString skipReason() const { return why_; }
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

    // Fills the disk to the last block with a file of its own.
    void fill() const
    {
        QFile f(file(QStringLiteral("filler")));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, 'x');
        while (f.write(block) == block.size()) {
        }
        const QByteArray byte(1, 'x');
        while (f.write(byte) == 1) {
        }
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    QString why_;
};

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void putFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

// Whatever lies in folder besides the given names (left-over temporary files).
inline QStringList strayFiles(const QString& folder, const QStringList& expected)
{
    QStringList all = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& e : expected)
        all.removeAll(e);
    return all;
}

} // namespace testing_files
