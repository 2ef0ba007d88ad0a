#include "catalogue/catalogue_file.h"

#include "platform/text/characters.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QVersionNumber>
#include <algorithm>

namespace catalogue {
namespace {

const QString kHeaderKey = QStringLiteral("99999990");
const QString kListingTitle = QStringLiteral("velmora media resource listing");

void appendDigits(QString& out, int value, int width)
{
    const QString digits = QString::number(std::clamp(value, 0, 9999));
    out += digits.rightJustified(width, QLatin1Char('0'));
}

QString headerValue(const FileStamp& s)
{
    QString v;
    appendDigits(v, s.major, 4);
    appendDigits(v, s.minor, 4);
    appendDigits(v, s.revision, 4);
    v += QLatin1String("00");
    v += s.time.toString(QStringLiteral("yyyyMMddHHmmss"));
    return v;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

FileStamp currentFileStamp()
{
    FileStamp s;
    s.time = QDateTime::currentDateTime();
    const QVersionNumber v = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    s.major = v.majorVersion();
    s.minor = v.minorVersion();
    s.revision = v.microVersion();
    return s;
}

QString catalogueFilePath(const QString& folder, const QString& name)
{
    return folder + QLatin1Char('/') + name + kCatalogueExtension;
}

QString catalogueNameOf(const QString& path)
{
    const QString file = QFileInfo(path).fileName();
    if (file.endsWith(kCatalogueExtension, Qt::CaseInsensitive))
        return file.chopped(kCatalogueExtension.size());
    return file;
}

QByteArray catalogueFileBytes(const Catalogue& records, const FileStamp& stamp)
{
    storage::KeyedRecordWriter w;
    qsizetype chars = 256;
    for (const CatalogueRecord& r : records)
        for (const QString& f : r.fields)
            chars += f.size() + 12;
    w.reserve(chars);

    w.add(kHeaderKey, headerValue(stamp));
    char16_t key[6];
    for (size_t row = 0; row < records.size(); ++row) {
        int r = static_cast<int>(row) + 1;
        for (int i = 3; i >= 0; --i, r /= 10)
            key[i] = static_cast<char16_t>(u'0' + r % 10);
        for (int field = 0; field < kFieldCount; ++field) {
            key[4] = static_cast<char16_t>(u'0' + field / 10);
            key[5] = static_cast<char16_t>(u'0' + field % 10);
            w.add(QStringView(key, 6), records[row][field]);
        }
    }
    w.add(storage::kEndKey, QString());
    w.add(storage::kEndKey, kListingTitle);
    w.addTrailer(stamp.time);
    return w.bytes();
}

storage::WriteResult saveCatalogueFile(const Catalogue& records, const QString& folder, const QString& name,
                              const FileStamp& stamp)
{
    return saveCatalogueFileNamed(records, folder, name + kCatalogueExtension, stamp);
}

storage::WriteResult saveCatalogueFileNamed(const Catalogue& records, const QString& folder, const QString& fileName,
                                   const FileStamp& stamp, const storage::WriteOptions& options)
{
    // The row key has four digits.
    if (records.size() > static_cast<size_t>(kMaxRecords))
        return {false, QStringLiteral("a catalogue holds at most 9999 media resources.")};
    if (fileName.contains(QLatin1Char('/')) || fileName.contains(QChar(0)))
        return {false, QStringLiteral("the name holds a character that a file name cannot hold.")};
    return storage::writeDataFile(folder + QLatin1Char('/') + fileName, catalogueFileBytes(records, stamp), options);
}

Catalogue parseCatalogue(QByteArray bytes, qsizetype* recordsRead)
{
    Catalogue out;
    qsizetype read = 0;
    storage::KeyedRecordReader reader(std::move(bytes));
    QByteArrayView rec;
    while (reader.next(rec)) {
        // A cell key is six digits and a colon; this passes over the header,
        // end, title and trailer records and every other key.
        if (rec.startsWith(QByteArrayView("99999999:")))
            ++read;
        if (rec.size() < 7 || rec[6] != ':')
            continue;
        if (!std::all_of(rec.begin(), rec.begin() + 6, isDigit))
            continue;
        const int row = (rec[0] - '0') * 1000 + (rec[1] - '0') * 100 + (rec[2] - '0') * 10 + (rec[3] - '0');
        const int field = (rec[4] - '0') * 10 + (rec[5] - '0');
        if (row < 1 || field >= kFieldCount)
            continue;
        ++read;
        // Rows may come in any order; the catalogue only ever grows.
        if (out.size() < static_cast<size_t>(row))
            out.resize(static_cast<size_t>(row));
        QString& cell = out[static_cast<size_t>(row - 1)][field];
        if (rec.size() <= 8) {
            cell.clear();
        } else if (static_cast<unsigned char>(rec[7]) < 0x80) {
            cell = reader.decode(rec.sliced(8));
        }
        else {
            // Character 8 is not ASCII: drop it whole, a surrogate pair included.
            cell = reader.decode(rec.sliced(7));
            cell.remove(0, text::charLengthAt(cell, 0));
        }
    }
    if (recordsRead)
        *recordsRead = read;
    return out;
}

OpenedCatalogue openCatalogueFile(const QString& path)
{
    storage::ReadResult<QByteArray> file = storage::readDataFile(path, storage::kMaxCatalogueFileBytes);
    if (file.noFile())
        return OpenedCatalogue::refusal(QStringLiteral("the file no longer exists."));
    if (!file)
        return file.withValue(CatalogueFile());
    const bool empty = file.value.isEmpty();
    qsizetype read = 0;
    Catalogue records = parseCatalogue(std::move(file.value), &read);
    if (!empty && read == 0)
        return OpenedCatalogue::refusal(QStringLiteral("nothing in it reads as a media resource catalogue."));
    return file.withValue(CatalogueFile{std::move(records), catalogueNameOf(path)});
}

} // namespace catalogue
