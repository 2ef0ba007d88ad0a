#include "catalogue/catalogue_file.h"
#include "platform/storage/data_file_io.h"
#include "platform/storage/data_files.h"
#include "tests/support/failing_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <ctime>
#include <unistd.h>

using namespace catalogue;
using namespace storage;
using namespace testing_files;

namespace {

const QDateTime kNow(QDate(2006, 3, 7), QTime(21, 5, 33));

// File times come from the kernel's coarse clock: until it moves on, a write
// may carry the very time of the one before.
void waitForTheClockPast(qint64 sec, qint64 nsec)
{
    for (;;) {
        struct timespec now;
        ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
        if (now.tv_sec > sec || (now.tv_sec == sec && now.tv_nsec > nsec))
            return;
        ::usleep(1000);
    }
}

// Each kind of file both programs write, through its own writer.
struct Kind {
    const char* name;
    QString file;
    std::function<WriteResult(const QString& folder)> save;
};

std::vector<Kind> kinds()
{
    Catalogue cat(10);
    for (auto& r : cat)
        r[mainTitle] = QStringLiteral("a title long enough to need a few blocks of the disk");
    return {
        {"catalogue", QStringLiteral("thesis.quotana"),
         [cat](const QString& folder) {
             return saveCatalogueFile(cat, folder, QStringLiteral("thesis"), FileStamp{kNow, 1, 0, 0});
         }},
        {"settings", kSettingsFileName,
         [](const QString& folder) {
             return saveSettingsFile(QDir(folder).filePath(kSettingsFileName), QStringLiteral("harvard"), 2, kNow);
         }},
        {"notes", kNotesFileName,
         [](const QString& folder) {
             return saveNotesFile(QDir(folder).filePath(kNotesFileName), QStringLiteral("{\\rtf1 notes}"));
         }},
        {"tour switch", kTourSwitchFileName,
         [](const QString& folder) {
             return writeTourSwitch(QDir(folder).filePath(kTourSwitchFileName), true, QStringLiteral("tour"), kNow);
         }},
    };
}

TEST(DataFileWrite, ReplacesTheWholeFileKeepsItsModeAndLeavesNoTemporary)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("x.dll");
    ASSERT_TRUE(writeDataFile(path, "first, longer content"));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_TRUE(writeDataFile(path, "second"));
    EXPECT_EQ(fileBytes(path), "second");
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(strayFiles(dir.path(), {"x.dll"}), QStringList());

    // The longest name a file may have still has room beside it for the temporary file.
    const QString longest = QString(255 - 8, QLatin1Char('l')) + QStringLiteral(".quotana");
    EXPECT_TRUE(writeDataFile(dir.filePath(longest), "long"));
    EXPECT_EQ(fileBytes(dir.filePath(longest)), "long");
}

// Every step of every writer can fail; none replaces the old file, and each
// says why in words.
TEST(DataFileWrite, AFailedStepLeavesTheOldFileWholeForEveryKind)
{
    struct Case {
        Step step;
        int err;
        const char* reason;
    };
    const Case cases[] = {
        {Step::Create, EACCES, "the folder is read-only."},
        {Step::Create, EROFS, "the disk is read-only."},
        {Step::Write, ENOSPC, "the disk is full."},
        {Step::Sync, ENOSPC, "the disk is full."}, // the buffered bytes reach the disk only here
        {Step::Sync, EIO, "the disk could not be written."},
        {Step::Close, EDQUOT, "the disk is full."},
        {Step::Rename, EROFS, "the disk is read-only."},
    };
    for (const Kind& k : kinds()) {
        for (const Case& c : cases) {
            QTemporaryDir dir;
            const QString path = dir.filePath(k.file);
            putFile(path, "the old bytes");
            WriteResult r;
            {
                FailingLayer failing(c.step, c.err);
                r = k.save(dir.path());
            }
            const std::string what = std::string(k.name) + ", " + stepName(c.step);
            EXPECT_FALSE(r) << what;
            EXPECT_EQ(r.error, QString::fromLatin1(c.reason)) << what;
            EXPECT_EQ(fileBytes(path), "the old bytes") << what;
            EXPECT_EQ(strayFiles(dir.path(), {k.file}), QStringList()) << what;
        }
    }
}

TEST(DataFileWrite, AReallyFullDiskFailsEveryKindAndKeepsTheOldFile)
{
    SmallTmpfs disk;
    if (!disk.ok())
        GTEST_SKIP() << disk.skipReason().toStdString();
    for (const Kind& k : kinds())
        putFile(disk.file(k.file), QByteArray(953, 'o'));
    disk.fill();
    for (const Kind& k : kinds()) {
        const WriteResult r = k.save(disk.path());
        EXPECT_FALSE(r) << k.name;
        EXPECT_EQ(r.error, "the disk is full.") << k.name;
        EXPECT_EQ(fileBytes(disk.file(k.file)), QByteArray(953, 'o')) << k.name;
    }
    QStringList expected{"filler"};
    for (const Kind& k : kinds())
        expected << k.file;
    EXPECT_EQ(strayFiles(disk.path(), expected), QStringList());
}

TEST(DataFileWrite, NeverWritesThroughALinkOrIntoAPipe)
{
    QTemporaryDir dir, outside;
    const QString target = outside.filePath("precious.txt");
    putFile(target, "precious");
    const QString link = dir.filePath("link.quotana");
    ASSERT_TRUE(QFile::link(target, link));
    const QString dangling = dir.filePath("dangling.dll");
    ASSERT_TRUE(QFile::link(outside.filePath("not-yet.txt"), dangling));

    EXPECT_EQ(linkRefusal(link), "\"link.quotana\" is a link to somewhere else.");
    EXPECT_EQ(linkRefusal(target), QString());
    EXPECT_EQ(linkRefusal(dir.filePath("missing.dll")), QString());

    const WriteResult r = writeDataFile(link, "overwritten");
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error, linkRefusal(link));
    EXPECT_EQ(fileBytes(target), "precious");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_FALSE(writeDataFile(dangling, "x"));
    EXPECT_FALSE(QFile::exists(outside.filePath("not-yet.txt")));

    const QString pipe = dir.filePath("sett.dll");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(writeDataFile(pipe, "x").error, "\"sett.dll\" is not a plain file.");
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.dll"));
    EXPECT_EQ(writeDataFile(dir.filePath("taken.dll"), "x").error, "\"taken.dll\" is a folder.");
    EXPECT_EQ(writeDataFile(dir.filePath("no/such/folder/x.dll"), "x").error, "the folder does not exist.");
}

// Each reader, with the cap that fits its file.
struct Reader {
    const char* name;
    QString file;
    qint64 cap;
    std::function<QString(const QString& path)> refusal; // what the reader says of the file
};

std::vector<Reader> readers()
{
    return {
        {"catalogue", QStringLiteral("big.quotana"), kMaxCatalogueFileBytes,
         [](const QString& p) { return openCatalogueFile(p).error; }},
        {"settings", kSettingsFileName, kMaxSmallFileBytes, [](const QString& p) { return readSettingsFile(p).error; }},
        {"notes", kNotesFileName, kMaxNotesFileBytes, [](const QString& p) { return readNotesFile(p).error; }},
        {"tour switch", kTourSwitchFileName, kMaxSmallFileBytes,
         [](const QString& p) { return readTourSwitch(p).error; }},
        {"help", QStringLiteral("help.dll"), kMaxHelpFileBytes,
         [](const QString& p) { return readDataFile(p, kMaxHelpFileBytes).error; }},
    };
}

TEST(DataFileRead, APipeIsRefusedAtOnceByEveryReader)
{
    for (const Reader& r : readers()) {
        QTemporaryDir dir;
        const QString path = dir.filePath(r.file);
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // Opening a pipe nobody writes would wait for ever.
        EXPECT_EQ(r.refusal(path), "\"" + r.file + "\" is not a plain file.") << r.name;
    }
}

TEST(DataFileRead, AFileOverItsCapIsRefusedUnreadAndOneAtTheCapIsRead)
{
    for (const Reader& r : readers()) {
        QTemporaryDir dir;
        const QString path = dir.filePath(r.file);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Sparse: the size is there, the disk blocks are not.
        ASSERT_TRUE(f.resize(r.cap + 1));
        f.close();
        EXPECT_TRUE(r.refusal(path).startsWith("\"" + r.file + "\" is over ")) << r.name << r.refusal(path).toStdString();
        if (r.cap <= kMaxNotesFileBytes) {
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.resize(r.cap));
            f.close();
            // Read, so its content is judged: zeros are no settings file.
            const QString refusal = r.refusal(path);
            if (r.file == kSettingsFileName)
                EXPECT_EQ(refusal, "\"sett.dll\" is not a settings file.");
            else
                EXPECT_EQ(refusal, QString()) << r.name;
        }
    }
    EXPECT_EQ(readers()[2].refusal(QStringLiteral("/dev/zero")), "\"zero\" is not a plain file.");
}

TEST(DataFileRead, AMissingFileIsNoRefusal)
{
    QTemporaryDir dir;
    const ReadResult<QByteArray> missing = readDataFile(dir.filePath("missing.dll"), kMaxSmallFileBytes);
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.noFile());
    EXPECT_EQ(missing.error, QString());
    EXPECT_EQ(openCatalogueFile(dir.filePath("gone.quotana")).error, "the file no longer exists.");
    const ReadResult<QByteArray> folder = readDataFile(dir.path(), kMaxSmallFileBytes);
    EXPECT_FALSE(folder);
    EXPECT_TRUE(folder.refused());
    EXPECT_FALSE(folder.error.isEmpty()); // a folder is there, and is no file
}

TEST(NotesFile, NotesBeyondWhatTheReaderTakesAreNotWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(kNotesFileName);
    putFile(path, "old notes");
    const WriteResult r = saveNotesFile(path, QString(kMaxNotesFileBytes, QLatin1Char('n')));
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error, "the notes are longer than 8 mb, more than the notes pad keeps.");
    EXPECT_EQ(fileBytes(path), "old notes");
}

} // namespace

namespace {

// A process that has ended: its number names no running save.
pid_t endedProcess()
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

QString temporaryName(const QString& target, pid_t pid)
{
    return QStringLiteral(".") + target + QStringLiteral(".velmora-") + QString::number(pid) + QStringLiteral("-k3j2h");
}

// Dies by SIGKILL in the middle of writing, as a killed program does.
class DyingLayer final : public FileLayer {
public:
    int write(int fd, const char* data, qsizetype size, qsizetype& written) override
    {
        FileLayer::write(fd, data, size / 2, written);
        ::kill(::getpid(), SIGKILL);
        return EIO;
    }
};

// Another program saves over the file the moment this writer's rename put it there.
class OvertakenLayer final : public FileLayer {
public:
    int rename(const QByteArray& from, const QByteArray& to) override
    {
        const int err = FileLayer::rename(from, to);
        if (err == 0) {
            const QByteArray theirs = to + ".theirs";
            QFile f(QFile::decodeName(theirs));
            if (f.open(QIODevice::WriteOnly) && f.write("them") == 4) {
                f.close();
                ::rename(theirs.constData(), to.constData());
            }
        }
        return err;
    }
};

} // namespace

// Its owner made it read-only: not even root replaces it, nor keeps its mode 000.
TEST(DataFileWrite, AFileItsOwnerMayNotWriteIsNotReplaced)
{
    for (const mode_t mode : {0444u, 0000u, 0400u, 0555u}) {
        QTemporaryDir dir;
        const QString path = dir.filePath("big.quotana");
        putFile(path, "the old bytes");
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        const WriteResult r = writeDataFile(path, "new");
        EXPECT_FALSE(r) << std::oct << mode;
        EXPECT_EQ(r.error, "\"big.quotana\" is read-only.") << std::oct << mode;
        EXPECT_EQ(fileBytes(path), "the old bytes") << std::oct << mode;
        EXPECT_EQ(strayFiles(dir.path(), {"big.quotana"}), QStringList()) << std::oct << mode;
    }
}

TEST(DataFileWrite, ReplacesOnlyTheVersionTheCallerKnew)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("x.quotana");
    const WriteResult mine = writeDataFile(path, "mine");
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine.version, fileVersionOf(path));

    // Another window saves over it; a save that expects this window's version stops.
    ASSERT_TRUE(writeDataFile(path, "theirs"));
    WriteOptions expectMine;
    expectMine.expected = mine.version;
    const WriteResult late = writeDataFile(path, "mine again", expectMine);
    EXPECT_FALSE(late);
    EXPECT_TRUE(late.changedOnDisk);
    EXPECT_EQ(fileBytes(path), "theirs");
    // An edit in place of the same size, within the same second, is a change too.
    const FileVersion theirs = fileVersionOf(path);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.write("THEIRS");
    }
    WriteOptions expectTheirs;
    expectTheirs.expected = theirs;
    EXPECT_TRUE(writeDataFile(path, "x", expectTheirs).changedOnDisk);
    EXPECT_EQ(fileBytes(path), "THEIRS");
    // So is one that sets the modification time back as well.
    const FileVersion edited = fileVersionOf(path);
    waitForTheClockPast(edited.ctimeSec, edited.ctimeNsec);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.write("theirs");
    }
    const struct timespec times[2] = {{0, UTIME_OMIT}, {edited.mtimeSec, edited.mtimeNsec}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    ASSERT_EQ(fileVersionOf(path).mtimeNsec, edited.mtimeNsec);
    WriteOptions expectEdited;
    expectEdited.expected = edited;
    EXPECT_TRUE(writeDataFile(path, "x", expectEdited).changedOnDisk);
    EXPECT_EQ(fileBytes(path), "theirs");

    // A file that appeared where the caller knew none, likewise; one that has gone is no loss.
    WriteOptions expectNone;
    expectNone.expected = FileVersion{};
    EXPECT_TRUE(writeDataFile(path, "x", expectNone).changedOnDisk);
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_TRUE(writeDataFile(path, "back", expectMine));
    EXPECT_EQ(fileBytes(path), "back");
    EXPECT_EQ(strayFiles(dir.path(), {"x.quotana"}), QStringList());
}

// The version a save reports is the file it wrote: one of the same size that
// another program put there right after it is not taken for its own, so the next
// save does not replace it unseen.
TEST(DataFileWrite, AFileThatReplacedTheSavedOneAtOnceIsNotTakenForIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("x.quotana");
    OvertakenLayer layer;
    setFileLayer(&layer);
    const WriteResult mine = writeDataFile(path, "mine");
    setFileLayer(nullptr);
    ASSERT_TRUE(mine);
    ASSERT_EQ(fileBytes(path), "them");
    WriteOptions expectMine;
    expectMine.expected = mine.version;
    EXPECT_TRUE(writeDataFile(path, "mine again", expectMine).changedOnDisk);
    EXPECT_EQ(fileBytes(path), "them");
}

TEST(DataFileWrite, KeepsTheReplacedFileBesideUnderAFreeName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("note.dll");
    WriteOptions keep;
    keep.keepOld = true;
    // No file yet: nothing to keep.
    WriteResult r = writeDataFile(path, "first", keep);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r.keptAs.isEmpty());
    r = writeDataFile(path, "second", keep);
    ASSERT_TRUE(r);
    EXPECT_EQ(r.keptAs, dir.filePath("note.dll.kept"));
    r = writeDataFile(path, "third", keep);
    ASSERT_TRUE(r);
    EXPECT_EQ(r.keptAs, dir.filePath("note.dll.kept2"));
    EXPECT_EQ(fileBytes(path), "third");
    EXPECT_EQ(fileBytes(dir.filePath("note.dll.kept")), "first");
    EXPECT_EQ(fileBytes(dir.filePath("note.dll.kept2")), "second");

    // A write that fails keeps no second name: all stays as it was.
    {
        FailingLayer failing(Step::Rename, EIO);
        EXPECT_FALSE(writeDataFile(path, "fourth", keep));
    }
    EXPECT_EQ(fileBytes(path), "third");
    EXPECT_EQ(strayFiles(dir.path(), {"note.dll", "note.dll.kept", "note.dll.kept2"}), QStringList());
}

// A save killed while writing leaves its temporary file; the next save or
// cleaning in that folder removes it, and nothing that is not such a left-over.
TEST(DataFileWrite, LeftOversOfKilledSavesAreClearedAndNothingElse)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("big.quotana");
    putFile(path, "the old bytes");
    // Each killed save leaves one; the next save clears the one before.
    QStringList left;
    for (int i = 0; i < 2; ++i) {
        const pid_t child = ::fork();
        if (child == 0) {
            DyingLayer dying;
            setFileLayer(&dying);
            (void)writeDataFile(path, QByteArray(1 << 20, 'n'));
            ::_exit(3);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        const QStringList now = strayFiles(dir.path(), {"big.quotana"});
        ASSERT_EQ(now.size(), 1);
        EXPECT_TRUE(isWriterTemporaryName(now.front())) << now.front().toStdString();
        EXPECT_NE(now, left);
        left = now;
    }
    EXPECT_EQ(fileBytes(path), "the old bytes");

    // What must stay: the user's own files, a save under way in a running
    // process, and one that holds its lock (another machine's).
    const QString running = temporaryName("big.quotana", 1);
    const QString locked = temporaryName("other.quotana", endedProcess());
    const QStringList users = {".big.quotana.bak", ".big.quotana.velmora-12-", "big.quotana.velmora-1-abc",
                               ".big.quotana.velmora-x-abc"};
    for (const QString& name : QStringList{running, locked} + users)
        putFile(dir.filePath(name), "x");
    const int fd = ::open(QFile::encodeName(dir.filePath(locked)).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);

    EXPECT_EQ(clearLeftovers(dir.path()), 1);
    QStringList expected = QStringList{running, locked} + users;
    expected.sort();
    QStringList now = strayFiles(dir.path(), {"big.quotana"});
    now.sort();
    EXPECT_EQ(now, expected);
    ::close(fd);

    // The next save in the folder clears what is free by then.
    putFile(dir.filePath(temporaryName("big.quotana", endedProcess())), "x");
    ASSERT_TRUE(writeDataFile(path, "new"));
    expected.removeAll(locked);
    now = strayFiles(dir.path(), {"big.quotana"});
    now.sort();
    EXPECT_EQ(now, expected);
}
