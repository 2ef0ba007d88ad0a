#include "platform/storage/keyed_record.h"
#include "platform/text/cp1252.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryDir>
#include <vector>

using namespace storage;

namespace {

std::vector<QString> records(const QByteArray& file)
{
    KeyedRecordReader r(file);
    std::vector<QString> out;
    QByteArrayView raw;
    while (r.next(raw))
        out.push_back(r.decode(raw));
    return out;
}

QDateTime at(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

TEST(TrailerTime, TwelveHourClockWithLowerCaseMark)
{
    struct Case { QDateTime t; const char* text; };
    const Case cases[] = {
        {at(2006, 3, 7, 21, 5, 33), "2006 03 07 09:05:33p"},
        {at(2006, 3, 7, 0, 5, 9), "2006 03 07 12:05:09a"},
        {at(2006, 3, 7, 13, 0, 0), "2006 03 07 01:00:00p"},
        {at(2006, 3, 7, 12, 0, 0), "2006 03 07 12:00:00p"},
        {at(1999, 12, 31, 11, 59, 59), "1999 12 31 11:59:59a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(trailerTime(c.t), QString::fromLatin1(c.text));
}

TEST(KeyedRecordWriter, ExactBytes)
{
    KeyedRecordWriter w;
    w.add(u"SETT0000", u"");
    w.add(u"000103", u" Smith, J. ... ");
    w.add(u"SETT0001", u"a: b, c");
    EXPECT_EQ(w.bytes(), QByteArray("\"SETT0000: \"\r\n"
                                    "\"000103:  Smith, J. ... \"\r\n"
                                    "\"SETT0001: a: b, c\"\r\n"));
}

TEST(KeyedRecordWriter, LineBreaksBecomeBlanks)
{
    KeyedRecordWriter w;
    w.add(u"000135", u"one\r\ntwo\nthree\rfour");
    EXPECT_EQ(w.bytes(), QByteArray("\"000135: one two three four\"\r\n"));
}

TEST(KeyedRecordWriter, EncodesTheWholeFileOneWay)
{
    struct Case { const char* what; QString second; };
    const Case cases[] = {
        {"ascii", QStringLiteral("plain")},
        {"1252 letters", QStringLiteral("caf\u00e9 \u20ac \u2122")},
        {"a letter outside 1252", QStringLiteral("\u0141\u00f3d\u017a")},
        {"1252 bytes that form UTF-8", QStringLiteral("\u00c3\u00a9")},
    };
    for (const Case& c : cases) {
        KeyedRecordWriter w;
        w.add(u"000101", u"M\u00fcller");
        w.add(u"000102", c.second);
        const QString text = QStringLiteral("\"000101: M\u00fcller\"\r\n\"000102: ") + c.second
            + QStringLiteral("\"\r\n");
        EXPECT_EQ(w.bytes(), text::encodeDataFile(text)) << c.what;
        EXPECT_EQ(text::decodeDataFile(w.bytes()), text) << c.what;
    }
    // Alone, such bytes would pass for UTF-8 and read back as other letters.
    KeyedRecordWriter w;
    w.add(u"000102", u"\u00c3\u00a9");
    EXPECT_EQ(records(w.bytes()), std::vector<QString>{QStringLiteral("000102: \u00c3\u00a9")});
}

TEST(KeyedRecordWriter, TrailerRecords)
{
    KeyedRecordWriter w;
    w.addTrailer(at(2006, 3, 7, 21, 5, 33));
    const auto recs = records(w.bytes());
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(recs[0], QStringLiteral("99999999: 2006 03 07 09:05:33p"));
    EXPECT_TRUE(recs[1].startsWith(QStringLiteral("99999999: ")));
    EXPECT_GT(recs[1].size(), 10);
}

TEST(KeyedRecordReader, RecordTextOfALine)
{
    struct Case { const char* what; QByteArray line; const char* record; };
    const Case cases[] = {
        {"quoted", "\"SETT0001: apa\"", "SETT0001: apa"},
        {"comma inside quotes", "\"000103: Smith, J. ...\"", "000103: Smith, J. ..."},
        {"blanks kept inside quotes", "\"SETT0001:   x  \"", "SETT0001:   x  "},
        {"quote inside the value", "\"000135: the \"best\" title\"", "000135: the \"best\" title"},
        {"value that is a quote", "\"000135: \"\"", "000135: \""},
        {"blanks before and after the quotes", "  \"TOUR0001: 1\"  ", "TOUR0001: 1"},
        {"unclosed quote reads to the line end", "\"000101: Smi", "000101: Smi"},
        {"lone quote", "\"", ""},
        {"unquoted, up to the first comma, trimmed", "  TOUR0001: 1 , rest", "TOUR0001: 1"},
        {"unquoted without comma", "TOUR0001:1", "TOUR0001:1"},
        {"empty line", "", ""},
    };
    for (const Case& c : cases) {
        const auto recs = records(c.line + "\r\n");
        ASSERT_EQ(recs.size(), 1u) << c.what;
        EXPECT_EQ(recs[0], QString::fromLatin1(c.record)) << c.what;
    }
}

TEST(KeyedRecordReader, LineEnds)
{
    EXPECT_EQ(records("\"a: 1\"\r\n\"b: 2\"\r\n"), (std::vector<QString>{"a: 1", "b: 2"}));
    EXPECT_EQ(records("\"a: 1\"\n\"b: 2\""), (std::vector<QString>{"a: 1", "b: 2"}));
    EXPECT_EQ(records("\"a: 1\"\r\n\r\n\"b: 2\"\r\n"), (std::vector<QString>{"a: 1", "", "b: 2"}));
    EXPECT_TRUE(records("").empty());
}

TEST(KeyedRecordReader, EncodingDecidedForTheWholeFile)
{
    // 1252: 0xE9 is é, 0x80 the euro sign.
    EXPECT_EQ(records("\"000101: caf\xE9 \x80\"\r\n"), std::vector<QString>{QStringLiteral("000101: caf\u00e9 \u20ac")});
    // The last byte of the block that differs from Latin-1, with no other one in the file.
    EXPECT_EQ(records("\"000101: \xE9\x9F\"\r\n"), std::vector<QString>{QStringLiteral("000101: \u00e9\u0178")});
    // Valid UTF-8 with non-ASCII bytes is UTF-8.
    EXPECT_EQ(records("\"000101: caf\xC3\xA9\"\r\n\"000102: \xE4\xB8\xAD\"\r\n"),
              (std::vector<QString>{QStringLiteral("000101: caf\u00e9"), QStringLiteral("000102: \u4E2D")}));
}

TEST(KeyedRecordReader, KeyAndValue)
{
    struct Case { const char* record; const char* key; bool match; const char* value; };
    const Case cases[] = {
        {"SETT0001: apa", "SETT0001", true, "apa"},
        {"SETT0001: ", "SETT0001", true, ""},
        {"SETT0001:", "SETT0001", true, ""},
        {"SETT0001:apa", "SETT0001", true, "pa"},
        {"sett0001: apa", "SETT0001", false, "apa"},
        {"SETT00011: apa", "SETT0001", false, " apa"},
        {"SETT000", "SETT0001", false, ""},
    };
    for (const Case& c : cases) {
        const QString rec = QString::fromLatin1(c.record);
        EXPECT_EQ(hasKey(rec, QString::fromLatin1(c.key)), c.match) << c.record;
        EXPECT_EQ(keyedValue(rec).toString(), QString::fromLatin1(c.value)) << c.record;
    }
}

} // namespace
