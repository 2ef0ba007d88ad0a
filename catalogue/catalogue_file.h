#pragma once
// The catalogue file: a keyed record file holding every field of every record,
// one cell record each, keyed by four row digits and two field digits.

#include "catalogue/catalogue_record.h"
#include "platform/storage/keyed_record.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace catalogue {

inline const QString kCatalogueExtension = QStringLiteral(".quotana");

// What a save stamps into the header: the program's version and the time.
struct FileStamp {
    QDateTime time;
    int major = 0;
    int minor = 0;
    int revision = 0;
};

// The stamp of this program (version from QCoreApplication) at the current time.
FileStamp currentFileStamp();

// folder, "/", name as given, ".quotana".
QString catalogueFilePath(const QString& folder, const QString& name);
// The catalogue name of a file: its name less the extension.
QString catalogueNameOf(const QString& path);

// The exact bytes of the file for a catalogue.
QByteArray catalogueFileBytes(const Catalogue& records, const FileStamp& stamp);

// Writes the catalogue under folder/name.quotana. On failure nothing on disk
// changes and the caller must treat the catalogue as still unsaved.
storage::WriteResult saveCatalogueFile(const Catalogue& records, const QString& folder, const QString& name,
                              const FileStamp& stamp);
// The same into folder/fileName, a file name with its extension as the folder
// spells it ("Upper.QUOTANA" stays that file).
storage::WriteResult saveCatalogueFileNamed(const Catalogue& records, const QString& folder, const QString& fileName,
                                   const FileStamp& stamp, const storage::WriteOptions& options = {});

// Reads a catalogue from a file's bytes, as far as they are sound: cell
// records outside rows 1..9999 or fields 0..54 are passed over. recordsRead,
// when given, counts the records that read as a catalogue's: cells and end
// records.
Catalogue parseCatalogue(QByteArray bytes, qsizetype* recordsRead = nullptr);

// What a catalogue file gives.
struct CatalogueFile {
    Catalogue records;
    QString name; // the file name less its extension
};
using OpenedCatalogue = storage::ReadResult<CatalogueFile>;

// Reads the file at path into a new catalogue; the caller replaces its own
// only when it was read. The file was asked for, so one that has gone is
// refused; so is one that holds something, none of it a catalogue's record:
// it is not a catalogue.
OpenedCatalogue openCatalogueFile(const QString& path);

} // namespace catalogue
