// Feeds arbitrary bytes to the keyed record readers: the catalogue, settings
// and tour switch readers, and the notes decoding. What a reader makes of a
// file must also survive being written and read again.
#include "catalogue/catalogue_file.h"
#include "platform/storage/data_files.h"
#include "platform/text/cp1252.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    catalogue::Catalogue cat = catalogue::parseCatalogue(bytes);
    if (cat.size() > static_cast<size_t>(catalogue::kMaxRecords))
        std::abort();

    // A key with a high row number makes thousands of empty records; writing
    // those back only slows the search down.
    if (cat.size() <= 100) {
        // A lone CR can stand inside a read value; the writer turns it to a blank.
        for (auto& r : cat)
            for (QString& f : r.fields)
                f.replace(QLatin1Char('\r'), QLatin1Char(' '));
        const catalogue::FileStamp stamp{QDateTime(QDate(2006, 3, 7), QTime(21, 5, 33)), 1, 0, 0};
        if (catalogue::parseCatalogue(catalogue::catalogueFileBytes(cat, stamp)) != cat)
            std::abort();
    }

    for (const auto& e : storage::parseSettings(bytes)) {
        if (!e.style.isEmpty() && !storage::isStyleName(e.style))
            std::abort();
        if (e.row && (*e.row < 0 || *e.row > 4))
            std::abort();
    }
    (void)storage::parseTourSwitch(bytes);

    const QString notes = text::decodeDataFile(bytes);
    if (text::decodeDataFile(text::encodeDataFile(notes)) != notes)
        std::abort();
    return 0;
}
