#include "catalogue/catalogue_file.h"
#include "catalogue/data_file_io.h"
#include "catalogue/data_files.h"
#include "tests/support/failing_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <sys/stat.h>

using namespace catalogue;
using namespace testing_files;

namespace {

const QDateTime kNow(QDate(2006, 3, 7), QTime(21, 5, 33));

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
        {"settings", kSettingsFileName, kMaxSmallFileBytes,
         [](const QString& p) {
             QString why;
             readSettingsFile(p, &why);
             return why;
         }},
        {"notes", kNotesFileName, kMaxNotesFileBytes,
         [](const QString& p) {
             QString why;
             readNotesFile(p, &why);
             return why;
         }},
        {"tour switch", kTourSwitchFileName, kMaxSmallFileBytes,
         [](const QString& p) {
             QString why;
             readTourSwitch(p, &why);
             return why;
         }},
        {"help", QStringLiteral("help.dll"), kMaxHelpFileBytes,
         [](const QString& p) {
             QString why;
             readDataFile(p, kMaxHelpFileBytes, &why);
             return why;
         }},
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
            EXPECT_EQ(r.refusal(path), QString()) << r.name;
        }
    }
    EXPECT_EQ(readers()[2].refusal(QStringLiteral("/dev/zero")), "\"zero\" is not a plain file.");
}

TEST(DataFileRead, AMissingFileIsNoRefusal)
{
    QTemporaryDir dir;
    QString why = QStringLiteral("stale");
    EXPECT_EQ(readDataFile(dir.filePath("missing.dll"), kMaxSmallFileBytes, &why), std::nullopt);
    EXPECT_EQ(why, QString());
    EXPECT_EQ(openCatalogueFile(dir.filePath("gone.quotana")).error, "the file no longer exists.");
    EXPECT_EQ(readDataFile(dir.path(), kMaxSmallFileBytes, &why), std::nullopt);
    EXPECT_FALSE(why.isEmpty()); // a folder is there, and is no file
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
