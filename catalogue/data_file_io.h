#pragma once
// The one way both programs write and read their files. A write goes to a
// temporary file beside the target, every step checked, and replaces the old
// file only once the new one is whole on disk; it never writes through a
// symbolic link. A read takes plain files only, up to a size that fits the
// file's purpose, so a pipe cannot hang it and a huge file cannot drown it.

#include <QByteArray>
#include <QString>
#include <optional>

namespace catalogue {

// Outcome of writing a file. On failure the old file is left whole and
// error says why, in words the info panel can show.
struct [[nodiscard]] WriteResult {
    bool ok = false;
    QString error;
    explicit operator bool() const { return ok; }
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

// Writes bytes as the whole new content of path.
WriteResult writeDataFile(const QString& path, const QByteArray& bytes);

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

// Reads a file whole. nullopt when it cannot be had; then refused says why,
// unless the file simply does not exist (refused stays empty), which every
// reader takes as "no file yet".
std::optional<QByteArray> readDataFile(const QString& path, qint64 maxBytes, QString* refused = nullptr);

} // namespace catalogue
