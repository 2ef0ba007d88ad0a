#include "platform/text/cp1252.h"

#include <array>

namespace text {
namespace {

// 0x80..0x9F; the unassigned bytes keep their C1 code points, as most decoders do.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QChar fromCp1252(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(kHigh[byte - 0x80]);
    return QChar(byte);
}

std::optional<unsigned char> toCp1252(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<unsigned char>(u);
    for (size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == u)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

bool fitsCp1252(const QString& s)
{
    for (QChar c : s)
        if (!toCp1252(c))
            return false;
    return true;
}

QString decodeCp1252(const QByteArray& bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* p = out.data();
    for (char b : bytes)
        *p++ = fromCp1252(static_cast<unsigned char>(b));
    return out;
}

bool encodeCp1252(const QString& s, QByteArray& out)
{
    QByteArray bytes(s.size(), Qt::Uninitialized);
    char* p = bytes.data();
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            *p++ = static_cast<char>(u);
            continue;
        }
        const auto b = toCp1252(c);
        if (!b)
            return false;
        *p++ = static_cast<char>(*b);
    }
    out = std::move(bytes);
    return true;
}

bool looksLikeUtf8(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto* end = p + bytes.size();
    bool nonAscii = false;
    while (p < end) {
        const unsigned char b = *p;
        if (b < 0x80) {
            ++p;
            continue;
        }
        nonAscii = true;
        int n;
        char32_t cp;
        if (b >= 0xC2 && b <= 0xDF) { n = 1; cp = b & 0x1F; }
        else if (b >= 0xE0 && b <= 0xEF) { n = 2; cp = b & 0x0F; }
        else if (b >= 0xF0 && b <= 0xF4) { n = 3; cp = b & 0x07; }
        else return false;
        if (end - p <= n)
            return false;
        for (int i = 1; i <= n; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
        if ((n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10FFFF
            || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        p += n + 1;
    }
    return nonAscii;
}

QString decodeDataFile(const QByteArray& bytes)
{
    if (looksLikeUtf8(bytes))
        return QString::fromUtf8(bytes);
    return decodeCp1252(bytes);
}

QByteArray encodeDataFile(const QString& s)
{
    QByteArray out;
    // 1252 bytes that happen to form UTF-8 (such as "Ã©") would read back as
    // other letters; UTF-8 reads back as written.
    if (encodeCp1252(s, out) && !looksLikeUtf8(out))
        return out;
    return s.toUtf8();
}

} // namespace text
