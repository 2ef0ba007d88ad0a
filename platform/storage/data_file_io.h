#pragma once
// The one way both programs write and read their files. A write goes to a
// temporary file beside the target, every step checked, and replaces the old
// file only once the new one is whole on disk; it never writes through a
// symbolic link. A read takes plain files only, up to a size that fits the
// file's purpose, so a pipe cannot hang it and a huge file cannot drown it.

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <utility>

namespace storage {

// One state of a file on disk, as a reader or writer left it: a save by
// another program makes a new file (another inode), an edit in place changes
// its size or times. The change time goes with every write and no program can
// set it back, so an edit that keeps size and modification time shows there.
struct FileVersion {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 mtimeSec = 0;
    qint64 mtimeNsec = 0;
    qint64 ctimeSec = 0;
    qint64 ctimeNsec = 0;
    bool operator==(const FileVersion&) const = default;
};

// The file at path as it is now (a link is the link itself).
FileVersion fileVersionOf(const QString& path);

// Outcome of writing a file. On failure the old file is left whole and
// error says why, in words the info panel can show.
struct [[nodiscard]] WriteResult {
    WriteResult() = default;
    WriteResult(bool written, QString why) : ok(written), error(std::move(why)) {}

    bool ok = false;
    QString error;
    // Not written because the file is no longer the version the caller expected.
    bool changedOnDisk = false;
    // Where the replaced file was kept, when the caller asked for that and
    // there was one; the path.
    QString keptAs;
    // The new file as written.
    FileVersion version;
    explicit operator bool() const { return ok; }
};

struct WriteOptions {
    // Replace the file only while it still is this version; one that has
    // appeared or changed since fails with changedOnDisk. One that has gone
    // is no loss and is written.
    std::optional<FileVersion> expected;
    // Keep the file that is replaced under a free name beside it
    // ("note.dll.kept", "note.dll.kept2", ...).
    bool keepOld = false;
};

// The system calls of a write, so tests can make any step fail. Each returns
// 0 or the errno value of the failure.
class FileLayer {
public:
    virtual ~FileLayer() = default;
    // A new file that did not exist, not through a link; fd is set on success.
    virtual int create(const QByteArray& path, int& fd);
    // Writes some of data; written says how much.
    virtual int write(int fd, const char* data, qsizetype size, qsizetype& written);
    virtual int sync(int fd);
    virtual int close(int fd);
    // Replaces to by from in one step.
    virtual int rename(const QByteArray& from, const QByteArray& to);
};

// The layer writes go through; nullptr restores the real one.
void setFileLayer(FileLayer* layer);

// Why nothing may be written at path because it is a symbolic link; "" when it
// is not one. Only the last part of the path is looked at: a folder reached
// through a link is the user's own arrangement.
QString linkRefusal(const QString& path);

// Writes bytes as the whole new content of path. A file its owner may not
// write is never replaced, not even by root.
WriteResult writeDataFile(const QString& path, const QByteArray& bytes, const WriteOptions& options = {});

// Removes what interrupted writes left in folder: only the temporary names
// this writer makes, only the user's own, and only those no running write
// holds. Answers how many went.
int clearLeftovers(const QString& folder);
// Whether a file name is one of this writer's temporary names.
bool isWriterTemporaryName(const QString& fileName);

// What each kind of file may weigh when read.
// Catalogues: 9,999 records of 55 fields leave room for long titles and web
// addresses; the reader has always taken this much.
constexpr qint64 kMaxCatalogueFileBytes = 256LL * 1024 * 1024;
// The notes pad: some thousands of pages of text, far beyond what a pad is for,
// and small enough for the rich-text box to hold and show.
constexpr qint64 kMaxNotesFileBytes = 8LL * 1024 * 1024;
// The help document: two hundred times the one that ships.
constexpr qint64 kMaxHelpFileBytes = 4LL * 1024 * 1024;
// "sett.dll" and "tour.dll": six and five short records.
constexpr qint64 kMaxSmallFileBytes = 64LL * 1024;

// What a read found: no file, which every reader takes as "no file yet"; a
// file that is there but was refused; or the file, read.
enum class ReadState { NoFile, Refused, Read };

// Outcome of reading a file: the bytes, or what a reader made of them. A
// refused file is left alone and error says why, in words the info panel can
// show; error is empty otherwise, and value stays as it starts unless read.
template <class T>
struct [[nodiscard]] ReadResult {
    ReadState state = ReadState::NoFile;
    T value{};
    QString error;
    // The file that was read.
    FileVersion version;

    static ReadResult refusal(QString why)
    {
        ReadResult r;
        r.state = ReadState::Refused;
        r.error = std::move(why);
        return r;
    }
    // The same outcome holding v: a reader's result from the file's.
    template <class U>
    ReadResult<U> withValue(U v) const
    {
        return {state, std::move(v), error, version};
    }

    bool noFile() const { return state == ReadState::NoFile; }
    bool refused() const { return state == ReadState::Refused; }
    explicit operator bool() const { return state == ReadState::Read; }
};

// Reads a file whole.
ReadResult<QByteArray> readDataFile(const QString& path, qint64 maxBytes);

} // namespace storage
