#include "platform/storage/data_files.h"

#include "platform/text/cp1252.h"

#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <array>

namespace storage {
namespace {

const QString kSettingsTitle = QStringLiteral("velmora general settings");
const QString kTourNotice = QStringLiteral(" shows what velmora does, step by step");

const std::array<QString, 5> kStyleNames = {
    QStringLiteral("apa"), QStringLiteral("author-date"), QStringLiteral("harvard"),
    QStringLiteral("harvard original"), QStringLiteral("standard"),
};
constexpr int kStyleRows = 5;

// A value read as a number; blanks around it are allowed, nothing else.
std::optional<double> numberOf(QStringView v)
{
    bool ok = false;
    const double d = QLocale::c().toDouble(v.trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return d;
}

} // namespace

bool isStyleName(const QString& name)
{
    return std::find(kStyleNames.begin(), kStyleNames.end(), name) != kStyleNames.end();
}

QByteArray settingsFileBytes(const QString& style, int styleRow, const QDateTime& now)
{
    KeyedRecordWriter w;
    w.add(u"99990000", kSettingsTitle);
    w.add(u"SETT0000", QString());
    w.add(u"SETT0001", style);
    w.add(u"SETT0002", QString::number(styleRow));
    w.addTrailer(now);
    return w.bytes();
}

WriteResult saveSettingsFile(const QString& path, const QString& style, int styleRow, const QDateTime& now,
                             const WriteOptions& options)
{
    return writeDataFile(path, settingsFileBytes(style, styleRow, now), options);
}

std::vector<SettingsEntry> parseSettings(QByteArray bytes, bool* isSettings)
{
    std::vector<SettingsEntry> out;
    // Every settings file this program wrote holds these keys; a file of blanks
    // holds nothing to lose.
    bool known = bytes.trimmed().isEmpty();
    KeyedRecordReader reader(std::move(bytes));
    QByteArrayView raw;
    while (reader.next(raw)) {
        if (!known) {
            for (const char* key : {"99990000:", "SETT0000:", "SETT0001:", "SETT0002:", "99999999:"})
                known = known || raw.startsWith(QByteArrayView(key));
        }
        const QString rec = reader.decode(raw);
        if (hasKey(rec, u"SETT0001")) {
            SettingsEntry e;
            e.kind = SettingsEntry::Kind::Style;
            const QString name = keyedValue(rec).toString();
            // A name the style table does not know would leave the options unset.
            if (isStyleName(name))
                e.style = name;
            out.push_back(std::move(e));
        } else if (hasKey(rec, u"SETT0002")) {
            SettingsEntry e;
            e.kind = SettingsEntry::Kind::Row;
            const auto n = numberOf(keyedValue(rec));
            if (n && *n >= 0 && *n < kStyleRows && *n == static_cast<int>(*n))
                e.row = static_cast<int>(*n);
            out.push_back(std::move(e));
        }
    }
    if (isSettings)
        *isSettings = known;
    return out;
}

ReadResult<std::vector<SettingsEntry>> readSettingsFile(const QString& path)
{
    using Result = ReadResult<std::vector<SettingsEntry>>;
    ReadResult<QByteArray> file = readDataFile(path, kMaxSmallFileBytes);
    if (!file)
        return file.withValue(std::vector<SettingsEntry>());
    bool isSettings = false;
    std::vector<SettingsEntry> entries = parseSettings(std::move(file.value), &isSettings);
    if (!isSettings)
        return Result::refusal(QLatin1Char('"') + QFileInfo(path).fileName()
                               + QStringLiteral("\" is not a settings file."));
    return file.withValue(std::move(entries));
}

QByteArray notesFileBytes(const QString& rtf)
{
    return text::encodeDataFile(rtf + QLatin1String("\r\n"));
}

WriteResult saveNotesFile(const QString& path, const QString& rtf, const WriteOptions& options)
{
    const QByteArray bytes = notesFileBytes(rtf);
    if (bytes.size() > kMaxNotesFileBytes)
        return {false, QStringLiteral("the notes are longer than %1 mb, more than the notes pad keeps.")
                           .arg(kMaxNotesFileBytes / (1024 * 1024))};
    return writeDataFile(path, bytes, options);
}

ReadResult<QByteArray> readNotesFile(const QString& path)
{
    ReadResult<QByteArray> file = readDataFile(path, kMaxNotesFileBytes);
    if (file.value.endsWith("\r\n"))
        file.value.chop(2);
    return file;
}

QByteArray tourSwitchBytes(bool launch, const QString& title, const QDateTime& now)
{
    KeyedRecordWriter w;
    w.add(u"99990000", title + QLatin1String(" general settings"));
    w.add(u"TOUR0000", QString());
    w.add(u"TOUR0001", launch ? QStringLiteral("1") : QStringLiteral("0"));
    w.add(u"99990001", trailerTime(now));
    w.add(u"99990002", title + kTourNotice);
    return w.bytes();
}

WriteResult writeTourSwitch(const QString& path, bool launch, const QString& title, const QDateTime& now,
                            const WriteOptions& options)
{
    return writeDataFile(path, tourSwitchBytes(launch, title, now), options);
}

bool parseTourSwitch(QByteArray bytes)
{
    bool on = false;
    KeyedRecordReader reader(std::move(bytes));
    QByteArrayView raw;
    while (reader.next(raw)) {
        const QString rec = reader.decode(raw);
        if (hasKey(rec, u"TOUR0001")) {
            const auto n = numberOf(keyedValue(rec));
            on = n && *n == 1.0;
        }
    }
    return on;
}

ReadResult<bool> readTourSwitch(const QString& path)
{
    ReadResult<QByteArray> file = readDataFile(path, kMaxSmallFileBytes);
    const bool on = file && parseTourSwitch(std::move(file.value));
    return file.withValue(on);
}

} // namespace storage
