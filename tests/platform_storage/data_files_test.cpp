#include "platform/storage/data_files.h"
#include "platform/storage/program_folder.h"
#include "platform/text/cp1252.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace storage;

namespace {

const QDateTime kNow(QDate(2006, 3, 7), QTime(0, 5, 9));

QByteArray fileText(std::initializer_list<const char*> lines)
{
    QByteArray out;
    for (const char* l : lines)
        out += QByteArray(l) + "\r\n";
    return out;
}

TEST(SettingsFile, ExactBytes)
{
    const QByteArray bytes = settingsFileBytes(QStringLiteral("harvard"), 2, kNow);
    EXPECT_TRUE(bytes.startsWith("\"99990000: velmora general settings\"\r\n"
                                 "\"SETT0000: \"\r\n"
                                 "\"SETT0001: harvard\"\r\n"
                                 "\"SETT0002: 2\"\r\n"
                                 "\"99999999: 2006 03 07 12:05:09a\"\r\n"
                                 "\"99999999: "));
    EXPECT_EQ(bytes.count('\n'), 6);
    EXPECT_TRUE(bytes.endsWith("\"\r\n"));
}

TEST(SettingsFile, SavedStyleReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(kSettingsFileName);
    ASSERT_TRUE(saveSettingsFile(path, QStringLiteral("harvard original"), 3, kNow));
    const auto entries = readSettingsFile(path).value;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].kind, SettingsEntry::Kind::Style);
    EXPECT_EQ(entries[0].style, QStringLiteral("harvard original"));
    EXPECT_EQ(entries[1].kind, SettingsEntry::Kind::Row);
    EXPECT_EQ(entries[1].row, 3);
}

TEST(SettingsFile, EntriesInFileOrderEachTimeMet)
{
    const auto entries = parseSettings(fileText({"\"SETT0002: 4\"", "\"SOMETHING: x\"", "\"SETT0001: standard\"",
                                                 "\"sett0001: apa\"", "\"SETT0001: apa\""}));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].kind, SettingsEntry::Kind::Row);
    EXPECT_EQ(entries[0].row, 4);
    EXPECT_EQ(entries[1].style, QStringLiteral("standard"));
    EXPECT_EQ(entries[2].style, QStringLiteral("apa"));
}

TEST(SettingsFile, ValuesThatNameNoStyleOrRow)
{
    struct Case { const char* record; const char* style; };
    const Case styles[] = {
        {"\"SETT0001: apa\"", "apa"},
        {"\"SETT0001: author-date\"", "author-date"},
        {"\"SETT0001: APA\"", ""},
        {"\"SETT0001: apa \"", ""},
        {"\"SETT0001: chicago\"", ""},
        {"\"SETT0001: \"", ""},
    };
    for (const Case& c : styles) {
        const auto e = parseSettings(fileText({c.record}));
        ASSERT_EQ(e.size(), 1u) << c.record;
        EXPECT_EQ(e[0].style, QString::fromLatin1(c.style)) << c.record;
    }
    struct RowCase { const char* record; std::optional<int> row; };
    const RowCase rows[] = {
        {"\"SETT0002: 0\"", 0}, {"\"SETT0002: 4\"", 4}, {"\"SETT0002:  2 \"", 2},
        {"\"SETT0002: 5\"", std::nullopt}, {"\"SETT0002: -1\"", std::nullopt},
        {"\"SETT0002: 1.5\"", std::nullopt}, {"\"SETT0002: two\"", std::nullopt},
        {"\"SETT0002: \"", std::nullopt},
    };
    for (const RowCase& c : rows) {
        const auto e = parseSettings(fileText({c.record}));
        ASSERT_EQ(e.size(), 1u) << c.record;
        EXPECT_EQ(e[0].kind, SettingsEntry::Kind::Row);
        EXPECT_EQ(e[0].row, c.row) << c.record;
    }
}

TEST(SettingsFile, MissingFileSetsNothing)
{
    QTemporaryDir dir;
    EXPECT_TRUE(readSettingsFile(dir.filePath(kSettingsFileName)).value.empty());
}

// What is not a settings file is refused, so that it is kept, not replaced;
// every file the program writes, and an empty one, is read.
TEST(SettingsFile, OnlySettingsFilesAreRead)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        bool read;
    };
    const Case cases[] = {
        {"as written", settingsFileBytes(QStringLiteral("harvard"), 2, kNow), true},
        {"empty", "", true},
        {"one record", fileText({"\"SETT0001: standard\""}), true},
        {"unquoted, no line end", "SETT0002: 3", true},
        {"title and trailer only", fileText({"\"99990000: x\"", "\"99999999: y\""}), true},
        {"random bytes", QByteArray::fromHex("8f3a00c2ff17e9d40a5b22ee"), false},
        {"text", "dear diary,\r\nSETT0001 is not here\r\n", false},
        {"another program's keys", fileText({"\"OPTS0001: harvard\""}), false},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(kSettingsFileName);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        const auto settings = readSettingsFile(path);
        EXPECT_EQ(settings.error.isEmpty(), c.read) << c.what;
        if (!c.read) {
            EXPECT_EQ(settings.error, "\"sett.dll\" is not a settings file.") << c.what;
            EXPECT_TRUE(settings.value.empty()) << c.what;
        }
    }
}

TEST(NotesFile, TextPlusLineEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(kNotesFileName);
    const QString rtf = QStringLiteral("{\\rtf1\\ansi caf\\'e9}");
    ASSERT_TRUE(saveNotesFile(path, rtf));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("{\\rtf1\\ansi caf\\'e9}\r\n"));
    const ReadResult<QByteArray> notes = readNotesFile(path);
    EXPECT_TRUE(notes);
    EXPECT_EQ(notes.value, QByteArray("{\\rtf1\\ansi caf\\'e9}"));

    // Text outside 1252 is kept, as UTF-8.
    const QString wide = QStringLiteral("{\\rtf1 \u4E2D}");
    ASSERT_TRUE(saveNotesFile(path, wide));
    EXPECT_EQ(text::decodeDataFile(readNotesFile(path).value), wide);

    const ReadResult<QByteArray> missing = readNotesFile(dir.filePath("missing.dll"));
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error, QString()); // no file yet is no refusal
}

TEST(TourSwitch, WriterExactRecords)
{
    const QByteArray bytes = tourSwitchBytes(false, QStringLiteral("velmora tour"), kNow);
    const QList<QByteArray> ls = bytes.split('\n');
    ASSERT_EQ(ls.size(), 6); // five lines and nothing after the last line end
    EXPECT_EQ(ls[0], "\"99990000: velmora tour general settings\"\r");
    EXPECT_EQ(ls[1], "\"TOUR0000: \"\r");
    EXPECT_EQ(ls[2], "\"TOUR0001: 0\"\r");
    EXPECT_EQ(ls[3], "\"99990001: 2006 03 07 12:05:09a\"\r");
    EXPECT_TRUE(ls[4].startsWith("\"99990002: velmora tour"));
    EXPECT_EQ(ls[5], "");
    EXPECT_FALSE(parseTourSwitch(bytes));
    EXPECT_TRUE(parseTourSwitch(tourSwitchBytes(true, QStringLiteral("velmora tour"), kNow)));
}

TEST(TourSwitch, ReaderCases)
{
    struct Case { const char* what; QByteArray file; bool on; };
    const Case cases[] = {
        {"on", fileText({"\"TOUR0001: 1\""}), true},
        {"off", fileText({"\"TOUR0001: 0\""}), false},
        {"empty value", fileText({"\"TOUR0001: \""}), false},
        {"not a number", fileText({"\"TOUR0001: yes\""}), false},
        {"another number", fileText({"\"TOUR0001: 2\""}), false},
        {"blanks around the number", fileText({"\"TOUR0001:  1 \""}), true},
        {"unquoted", fileText({"TOUR0001: 1"}), true},
        {"unquoted without the blank", fileText({"TOUR0001:1"}), false},
        {"lower-case key", fileText({"tour0001: 1"}), false},
        {"other keys only", fileText({"\"TOUR0000: 1\"", "\"99990001: 1\""}), false},
        {"last record decides: off", fileText({"\"TOUR0001: 1\"", "\"TOUR0001: 0\""}), false},
        {"last record decides: on", fileText({"\"TOUR0001: 0\"", "\"TOUR0001: 1\""}), true},
        {"no final line end", "\"TOUR0001: 1\"", true},
        {"1252 file", "\"99990000: ormavel\x99 tour\"\r\n\"TOUR0001: 1\"\r\n", true},
        {"binary", QByteArray::fromHex("00ff0d0a22544f5552"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseTourSwitch(c.file), c.on) << c.what;
}

TEST(TourSwitch, FileOnDisk)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(kTourSwitchFileName);
    EXPECT_FALSE(readTourSwitch(path).value);
    ASSERT_TRUE(writeTourSwitch(path, true, QStringLiteral("ormavel\u2122 velmora tour"), kNow));
    EXPECT_TRUE(readTourSwitch(path).value);
    ASSERT_TRUE(writeTourSwitch(path, false, QStringLiteral("ormavel\u2122 velmora tour"), kNow));
    EXPECT_FALSE(readTourSwitch(path).value);
    EXPECT_TRUE(readTourSwitch(QStringLiteral(VELMORA_FIXTURES "/catalogue/tour_unquoted.dll")).value);
}

} // namespace
