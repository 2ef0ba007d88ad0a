#include "platform/storage/keyed_record.h"

#include "platform/text/cp1252.h"

#include <algorithm>
#include <cstring>

namespace storage {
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

void KeyedRecordWriter::reserve(qsizetype chars)
{
    if (isWide_)
        wide_.reserve(chars);
    else
        cp1252_.reserve(chars);
}

void KeyedRecordWriter::appendWide(QStringView s)
{
    if (!isWide_) {
        // Everything so far was 1252 and decodes back unchanged.
        wide_ = text::decodeCp1252(cp1252_);
        cp1252_ = QByteArray();
        isWide_ = true;
    }
    wide_ += s;
}

void KeyedRecordWriter::append(QStringView s)
{
    if (isWide_) {
        wide_ += s;
        return;
    }
    const qsizetype start = cp1252_.size();
    cp1252_.resize(start + s.size());
    char* out = cp1252_.data() + start;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t u = s[i].unicode();
        if (u < 0x80) {
            out[i] = static_cast<char>(u);
            continue;
        }
        const auto b = text::toCp1252(s[i]);
        if (!b) {
            cp1252_.truncate(start + i);
            appendWide(s.sliced(i));
            return;
        }
        out[i] = static_cast<char>(*b);
        high_ = true;
    }
}

void KeyedRecordWriter::add(QStringView key, QStringView value)
{
    append(u"\"");
    append(key);
    append(u": ");
    // CR LF counts as one break.
    qsizetype from = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        append(value.sliced(from, i - from));
        append(u" ");
        if (c == QLatin1Char('\r') && i + 1 < value.size() && value[i + 1] == QLatin1Char('\n'))
            ++i;
        from = i + 1;
    }
    append(value.sliced(from));
    append(u"\"\r\n");
}

void KeyedRecordWriter::addTrailer(const QDateTime& now)
{
    add(kEndKey, trailerTime(now));
    add(kEndKey, kTrailerNotice);
}

QByteArray KeyedRecordWriter::bytes() const
{
    if (isWide_)
        return wide_.toUtf8();
    // 1252 bytes that happen to form UTF-8 would read back as other letters.
    if (high_ && text::looksLikeUtf8(cp1252_))
        return text::decodeCp1252(cp1252_).toUtf8();
    return cp1252_;
}

KeyedRecordReader::KeyedRecordReader(QByteArray bytes)
    : bytes_(std::move(bytes))
{
    // Most files are plain ASCII; scan for high bytes eight at a time first.
    const char* p = bytes_.constData();
    const qsizetype n = bytes_.size();
    qsizetype i = 0;
    bool high = false;
    for (; i + 8 <= n && !high; i += 8) {
        quint64 w;
        std::memcpy(&w, p + i, 8);
        high = (w & 0x8080808080808080ULL) != 0;
    }
    for (; i < n && !high; ++i)
        high = static_cast<unsigned char>(p[i]) >= 0x80;
    if (!high)
        return;
    utf8_ = text::looksLikeUtf8(bytes_);
    if (!utf8_)
        c1_ = std::any_of(bytes_.begin(), bytes_.end(), [](char b) {
            const auto u = static_cast<unsigned char>(b);
            return u >= 0x80 && u <= 0x9F;
        });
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
    // 1252 is Latin-1 but for 0x80..0x9F.
    QString out = QString::fromLatin1(raw);
    if (c1_) {
        QChar* p = out.data();
        for (char b : raw) {
            const auto u = static_cast<unsigned char>(b);
            if (u >= 0x80 && u <= 0x9F)
                *p = text::fromCp1252(u);
            ++p;
        }
    }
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

} // namespace storage
