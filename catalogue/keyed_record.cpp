#include "catalogue/keyed_record.h"

#include "platform/text/cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstring>

namespace catalogue {
namespace {

const QString kTrailerNotice = QStringLiteral("velmora, a referencing tool for students and researchers");

QString twoDigits(int n)
{
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

QByteArrayView trimBlanks(QByteArrayView v)
{
    qsizetype b = 0, e = v.size();
    while (b < e && isBlank(v[b]))
        ++b;
    while (e > b && isBlank(v[e - 1]))
        --e;
    return v.sliced(b, e - b);
}

// The record text of one line (line end already removed).
QByteArrayView recordOfLine(QByteArrayView line)
{
    qsizetype b = 0;
    while (b < line.size() && isBlank(line[b]))
        ++b;
    if (b < line.size() && line[b] == '"') {
        const qsizetype open = b;
        qsizetype close = line.size() - 1;
        while (close > open && line[close] != '"')
            --close;
        // An unclosed quote (a truncated file) reads to the end of the line.
        if (close == open)
            return line.sliced(open + 1);
        return line.sliced(open + 1, close - open - 1);
    }
    const qsizetype comma = line.indexOf(',');
    return trimBlanks(comma < 0 ? line : line.first(comma));
}

} // namespace

QString trailerTime(const QDateTime& t)
{
    const QDate d = t.date();
    const QTime tm = t.time();
    const int h12 = tm.hour() % 12 == 0 ? 12 : tm.hour() % 12;
    return QString::number(d.year()).rightJustified(4, QLatin1Char('0')) + QLatin1Char(' ')
        + twoDigits(d.month()) + QLatin1Char(' ') + twoDigits(d.day()) + QLatin1Char(' ')
        + twoDigits(h12) + QLatin1Char(':') + twoDigits(tm.minute()) + QLatin1Char(':')
        + twoDigits(tm.second()) + QLatin1Char(tm.hour() < 12 ? 'a' : 'p');
}

void KeyedRecordWriter::add(QStringView key, QStringView value)
{
    text_ += QLatin1Char('"');
    text_ += key;
    text_ += QLatin1String(": ");
    const qsizetype start = text_.size();
    text_ += value;
    // Only scan the part just written; CR LF counts as one break.
    for (qsizetype i = start; i < text_.size(); ++i) {
        const QChar c = text_.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text_.size() && text_.at(i + 1) == QLatin1Char('\n'))
                text_.remove(i + 1, 1);
            text_[i] = QLatin1Char(' ');
        }
    }
    text_ += QLatin1String("\"\r\n");
}

void KeyedRecordWriter::addTrailer(const QDateTime& now)
{
    add(kEndKey, trailerTime(now));
    add(kEndKey, kTrailerNotice);
}

QByteArray KeyedRecordWriter::bytes() const
{
    return text::encodeDataFile(text_);
}

WriteResult writeDataFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, QStringLiteral("the file could not be created: ") + file.errorString().toLower()};
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString().toLower();
        file.cancelWriting();
        return {false, QStringLiteral("the file could not be written: ") + why};
    }
    if (!file.commit())
        return {false, QStringLiteral("the file could not be saved: ") + file.errorString().toLower()};
    return {true, {}};
}

std::optional<QByteArray> readDataFile(const QString& path, QString* error)
{
    auto fail = [error](const QString& why) -> std::optional<QByteArray> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const QFileInfo info(path);
    if (!info.exists())
        return fail(QStringLiteral("the file does not exist."));
    // A pipe or device would block or never end.
    if (!info.isFile())
        return fail(QStringLiteral("this is not a file."));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("the file could not be opened: ") + file.errorString().toLower());
    if (file.size() > kMaxDataFileBytes)
        return fail(QStringLiteral("the file is too large."));
    QByteArray bytes = file.read(kMaxDataFileBytes + 1);
    if (bytes.size() > kMaxDataFileBytes)
        return fail(QStringLiteral("the file is too large."));
    if (file.error() != QFileDevice::NoError)
        return fail(QStringLiteral("the file could not be read: ") + file.errorString().toLower());
    return bytes;
}

KeyedRecordReader::KeyedRecordReader(QByteArray bytes)
    : bytes_(std::move(bytes)), utf8_(text::looksLikeUtf8(bytes_))
{
}

bool KeyedRecordReader::next(QByteArrayView& record)
{
    const qsizetype size = bytes_.size();
    if (pos_ >= size)
        return false;
    const char* base = bytes_.constData();
    const void* lf = std::memchr(base + pos_, '\n', static_cast<size_t>(size - pos_));
    const qsizetype end = lf ? static_cast<const char*>(lf) - base : size;
    qsizetype lineEnd = end;
    if (lineEnd > pos_ && base[lineEnd - 1] == '\r')
        --lineEnd;
    record = recordOfLine(QByteArrayView(base + pos_, lineEnd - pos_));
    pos_ = lf ? end + 1 : size;
    return true;
}

QString KeyedRecordReader::decode(QByteArrayView raw) const
{
    if (utf8_)
        return QString::fromUtf8(raw);
    QString out(raw.size(), Qt::Uninitialized);
    QChar* p = out.data();
    for (char b : raw)
        *p++ = text::fromCp1252(static_cast<unsigned char>(b));
    return out;
}

bool hasKey(QStringView record, QStringView key)
{
    return record.size() >= key.size() + 1 && record.first(key.size()) == key
        && record[key.size()] == QLatin1Char(':');
}

QStringView keyedValue(QStringView record)
{
    return record.size() > 10 ? record.sliced(10) : QStringView();
}

} // namespace catalogue
