#include "platform/text/cp1252.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QByteArray bytes(std::initializer_list<int> b)
{
    QByteArray out;
    for (int x : b)
        out.append(static_cast<char>(x));
    return out;
}

TEST(Cp1252, MapsTheHighBlockBothWays)
{
    struct Case { int byte; char16_t ch; };
    const Case cases[] = {
        {0x41, u'A'}, {0x80, 0x20AC}, {0x81, 0x0081}, {0x8A, 0x0160}, {0x92, 0x2019},
        {0x99, 0x2122}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text::fromCp1252(static_cast<unsigned char>(c.byte)), QChar(c.ch)) << c.byte;
        EXPECT_EQ(text::toCp1252(QChar(c.ch)), std::optional<unsigned char>(static_cast<unsigned char>(c.byte))) << c.byte;
    }
    for (char16_t ch : {char16_t(0x0080), char16_t(0x0100), char16_t(0x4E2D), char16_t(0xFFFD)})
        EXPECT_FALSE(text::toCp1252(QChar(ch))) << int(ch);
}

TEST(Cp1252, EveryByteSurvivesDecodeAndEncode)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    QByteArray back;
    ASSERT_TRUE(text::encodeCp1252(text::decodeCp1252(all), back));
    EXPECT_EQ(back, all);
}

TEST(Cp1252, EncodeRefusesWithoutTouchingOutput)
{
    QByteArray out = "keep";
    EXPECT_FALSE(text::encodeCp1252(QStringLiteral("a\u4E2Db"), out));
    EXPECT_EQ(out, "keep");
}

TEST(Cp1252, RecognisesUtf8)
{
    struct Case { const char* what; QByteArray in; bool utf8; };
    const Case cases[] = {
        {"ascii only", "plain, text", false},
        {"empty", "", false},
        {"two-byte letter", bytes({0x63, 0xC3, 0xA9}), true},
        {"three-byte letter", bytes({0xE4, 0xB8, 0xAD}), true},
        {"four-byte letter", bytes({0xF0, 0x9F, 0x98, 0x80}), true},
        {"1252 letter", bytes({0x63, 0xE9, 0x20}), false},
        {"lone continuation", bytes({0x80}), false},
        {"overlong two-byte", bytes({0xC0, 0x80}), false},
        {"overlong three-byte", bytes({0xE0, 0x80, 0x80}), false},
        {"overlong four-byte", bytes({0xF0, 0x80, 0x80, 0x80}), false},
        {"surrogate", bytes({0xED, 0xA0, 0x80}), false},
        {"past U+10FFFF", bytes({0xF4, 0x90, 0x80, 0x80}), false},
        {"cut at the end", bytes({0x61, 0xE4, 0xB8}), false},
        {"bad continuation", bytes({0xC3, 0x41}), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text::looksLikeUtf8(c.in), c.utf8) << c.what;
        // Raw bytes have no terminator behind them to stop a read past their end.
        const std::vector<char> exact(c.in.begin(), c.in.end());
        EXPECT_EQ(text::looksLikeUtf8(QByteArray::fromRawData(exact.data(), qsizetype(exact.size()))), c.utf8) << c.what;
    }
}

TEST(Cp1252, DataFileEncodingByContent)
{
    EXPECT_EQ(text::encodeDataFile(QStringLiteral("caf\u00e9 \u20ac")), bytes({'c', 'a', 'f', 0xE9, ' ', 0x80}));
    // One letter outside 1252 turns the whole file to UTF-8.
    EXPECT_EQ(text::encodeDataFile(QStringLiteral("\u00e9\u4E2D")), bytes({0xC3, 0xA9, 0xE4, 0xB8, 0xAD}));
    EXPECT_EQ(text::decodeDataFile(bytes({'c', 0xE9})), QStringLiteral("c\u00e9"));
    EXPECT_EQ(text::decodeDataFile(bytes({'c', 0xC3, 0xA9})), QStringLiteral("c\u00e9"));
}

TEST(Cp1252, DataFileRoundTrips)
{
    const QString cases[] = {
        QString(),
        QStringLiteral("plain ascii, with commas"),
        QStringLiteral("M\u00fcller, \u0160. \u2026 \u20ac5"),
        QStringLiteral("\u0141\u00f3d\u017a \u4E2D\u6587 \U0001F600"),
        // In 1252 these two letters are the bytes of UTF-8 "é".
        QStringLiteral("\u00c3\u00a9"),
        QStringLiteral("caf\u00c3\u00a9 au lait"),
        QStringLiteral("it\u00e2\u20ac\u2122s"),
    };
    for (const QString& s : cases)
        EXPECT_EQ(text::decodeDataFile(text::encodeDataFile(s)), s) << s.toStdString();
}

} // namespace
