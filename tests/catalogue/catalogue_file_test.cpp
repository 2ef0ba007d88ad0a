#include "catalogue/catalogue_file.h"

#include "tests/support/failing_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace catalogue;
using testing_files::putFile;

namespace {

const FileStamp kStamp{QDateTime(QDate(2006, 3, 7), QTime(21, 5, 33)), 1, 2, 345};

QByteArray cell(int row, int field, const QByteArray& value)
{
    return "\"" + QByteArray::number(row).rightJustified(4, '0') + QByteArray::number(field).rightJustified(2, '0')
        + ": " + value + "\"\r\n";
}

std::vector<QByteArray> lines(const QByteArray& file)
{
    std::vector<QByteArray> out;
    for (const QByteArray& l : file.split('\n'))
        if (!l.isEmpty())
            out.push_back(l);
    return out;
}

CatalogueRecord recordOf(std::initializer_list<std::pair<int, QString>> fields)
{
    CatalogueRecord r;
    for (const auto& [f, v] : fields)
        r[f] = v;
    return r;
}

TEST(CatalogueFile, EmptyCatalogueExactBytes)
{
    const QByteArray bytes = catalogueFileBytes({}, kStamp);
    const auto ls = lines(bytes);
    ASSERT_EQ(ls.size(), 5u);
    EXPECT_EQ(ls[0], "\"99999990: 0001000203450020060307210533\"\r");
    EXPECT_EQ(ls[1], "\"99999999: \"\r");
    EXPECT_EQ(ls[2], "\"99999999: velmora media resource listing\"\r");
    EXPECT_EQ(ls[3], "\"99999999: 2006 03 07 09:05:33p\"\r");
    EXPECT_TRUE(ls[4].startsWith("\"99999999: ") && ls[4].endsWith("\"\r"));
    EXPECT_TRUE(bytes.endsWith("\"\r\n"));
    EXPECT_TRUE(parseCatalogue(bytes).empty());
}

TEST(CatalogueFile, CellRecordsInRowAndFieldOrder)
{
    Catalogue cat(12);
    cat[0][checkMark] = kTick;
    cat[11][sortKey] = QStringLiteral("Smith, J. ...");
    const QByteArray bytes = catalogueFileBytes(cat, kStamp);
    const auto ls = lines(bytes);
    ASSERT_EQ(ls.size(), 55u * 12 + 5);
    EXPECT_EQ(ls[1], "\"000100: a\"\r");
    EXPECT_EQ(ls[2], "\"000101: \"\r");
    EXPECT_EQ(ls[55], "\"000154: \"\r");
    EXPECT_EQ(ls[1 + 11 * 55 + 3], "\"001203: Smith, J. ...\"\r");
    EXPECT_EQ(ls[12 * 55], "\"001254: \"\r");
    EXPECT_EQ(ls[12 * 55 + 1], "\"99999999: \"\r");
}

TEST(CatalogueFile, RoundTripKeepsEveryField)
{
    Catalogue cat;
    cat.push_back(recordOf({{checkMark, "a"},
                            {mediaType, "book - author"},
                            {shortTitle, "Models, maps and \"quotes\" ..."},
                            {sortKey, "M\u00fcller, \u0141. ..."},
                            {listDate, "  2004  "},
                            {authorLastNameField(0), "M\u00fcller"},
                            {authorFirstNameField(0), "\u0141ukasz"},
                            {mainTitle, "\"Quoted\" title, with: colons, commas"},
                            {publisher, "\u4E2D\u534E\u4E66\u5C40"},
                            {authorRoleField(9), "Editor/Writer"},
                            {webAddress, "\""}}));
    cat.push_back(CatalogueRecord{});                   // all empty
    cat.push_back(recordOf({{endLocator, " , "}}));     // only blanks and a comma
    const QByteArray bytes = catalogueFileBytes(cat, kStamp);
    EXPECT_EQ(parseCatalogue(bytes), cat);
}

TEST(CatalogueFile, LineBreakInAValueReadsBackAsBlank)
{
    Catalogue cat{recordOf({{mainTitle, "two\r\nlines"}})};
    const Catalogue back = parseCatalogue(catalogueFileBytes(cat, kStamp));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0][mainTitle], QStringLiteral("two lines"));
}

TEST(CatalogueFile, ReaderTakesOnlySoundCellRecords)
{
    struct Case { const char* what; QByteArray file; size_t size; int row; int field; const char* value; };
    const Case cases[] = {
        {"plain cell", cell(1, 2, "x"), 1, 1, 2, "x"},
        {"last field", cell(3, 54, "x"), 3, 3, 54, "x"},
        {"last row", cell(9999, 0, "a"), 9999, 9999, 0, "a"},
        {"row 0", cell(0, 2, "x"), 0, 0, 0, ""},
        {"field 55", cell(1, 55, "x"), 0, 0, 0, ""},
        {"field 99", cell(1, 99, "x"), 0, 0, 0, ""},
        {"five digits", "\"00012: x\"\r\n", 0, 0, 0, ""},
        {"letters in the key", "\"0001a2: x\"\r\n", 0, 0, 0, ""},
        {"sign in the key", "\"-00102: x\"\r\n", 0, 0, 0, ""},
        {"eight-digit key", "\"00010203: x\"\r\n", 0, 0, 0, ""},
        {"settings title", "\"99990000: velmora general settings\"\r\n", 0, 0, 0, ""},
        {"header and trailer", "\"99999990: 1\"\r\n\"99999999: \"\r\n", 0, 0, 0, ""},
        {"key alone", "\"000102:\"\r\n", 1, 1, 2, ""},
        {"no blank after the colon", "\"000102:xy\"\r\n", 1, 1, 2, "y"},
        {"letter in place of the blank", "\"000102:\xC3\xA9xy\"\r\n", 1, 1, 2, "xy"},
        {"value with a quote", cell(1, 35, "a \"b\" c"), 1, 1, 35, "a \"b\" c"},
        {"unquoted cell", "000102: x, y\r\n", 1, 1, 2, "x"},
        {"truncated at the end", "\"000102: Smi", 1, 1, 2, "Smi"},
    };
    for (const Case& c : cases) {
        const Catalogue cat = parseCatalogue(c.file);
        ASSERT_EQ(cat.size(), c.size) << c.what;
        if (c.row > 0) {
            EXPECT_EQ(cat[c.row - 1][c.field], QString::fromUtf8(c.value)) << c.what;
        }
    }
    // A letter beyond the 16-bit range in place of the blank goes whole.
    const Catalogue astral = parseCatalogue("\"000102:\xF0\x9F\x98\x80xy\"\r\n");
    ASSERT_EQ(astral.size(), 1u);
    EXPECT_EQ(astral[0][shortTitle], QStringLiteral("xy"));
}

TEST(CatalogueFile, RowsOutOfOrderNeverShrink)
{
    const Catalogue cat = parseCatalogue(cell(3, 1, "three") + cell(1, 1, "one") + cell(2, 1, "two")
                                         + cell(1, 1, "again"));
    ASSERT_EQ(cat.size(), 3u);
    EXPECT_EQ(cat[0][mediaType], QStringLiteral("again"));
    EXPECT_EQ(cat[1][mediaType], QStringLiteral("two"));
    EXPECT_EQ(cat[2][mediaType], QStringLiteral("three"));
}

TEST(CatalogueFile, ReadsA1252FileFromOutside)
{
    const QString path = QStringLiteral(VELMORA_FIXTURES "/catalogue/Thesis.quotana");
    const OpenedCatalogue opened = openCatalogueFile(path);
    ASSERT_TRUE(opened) << opened.error.toStdString();
    EXPECT_EQ(opened.value.name, QStringLiteral("Thesis"));
    ASSERT_EQ(opened.value.records.size(), 2u);
    EXPECT_EQ(opened.value.records[0][checkMark], kTick);
    EXPECT_EQ(opened.value.records[0][sortKey], QStringLiteral("M\u00fcller, J. ..."));
    EXPECT_EQ(opened.value.records[0][mainTitle], QStringLiteral("Caf\u00e9s, bars \u2013 and \u20ac"));
    // The second record holds only some of its fields; the others stay empty.
    EXPECT_EQ(opened.value.records[1][mediaType], QStringLiteral("web page"));
    EXPECT_EQ(opened.value.records[1][webAddress], QString());
}

TEST(CatalogueFile, MalformedFilesReadAsFarAsSound)
{
    struct Case { const char* what; QByteArray file; };
    QByteArray huge(4 << 20, 'x');
    const Case cases[] = {
        {"empty", ""},
        {"NUL bytes", QByteArray("\"000101: a\0b\"\r\n\0\0\0", 17)},
        {"binary", QByteArray::fromHex("00ff10fe22c3283a0d0a9999")},
        {"invalid UTF-8 with quotes", "\"000101: \xC3\x28\xFF\"\r\n"},
        {"huge line", "\"000101: " + huge + "\"\r\n"},
        {"huge unquoted line", huge},
        {"only quotes", QByteArray(1000, '"')},
        {"only line ends", QByteArray(1000, '\n')},
    };
    for (const Case& c : cases) {
        const Catalogue cat = parseCatalogue(c.file);
        EXPECT_LE(cat.size(), 1u) << c.what;
    }
    const Catalogue nul = parseCatalogue(QByteArray("\"000101: a\0b\"\r\n", 15));
    ASSERT_EQ(nul.size(), 1u);
    EXPECT_EQ(nul[0][mediaType], QString::fromUtf16(u"a\0b", 3));
    EXPECT_EQ(parseCatalogue("\"000101: " + huge + "\"\r\n")[0][mediaType].size(), huge.size());
}

TEST(CatalogueFile, SaveWritesUnderTheNameAsGiven)
{
    QTemporaryDir dir;
    Catalogue cat{recordOf({{checkMark, "a"}, {mainTitle, "x"}})};
    ASSERT_TRUE(saveCatalogueFile(cat, dir.path(), QStringLiteral("My Thesis"), kStamp));
    const QString path = dir.filePath("My Thesis.quotana");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), catalogueFileBytes(cat, kStamp));
    const OpenedCatalogue opened = openCatalogueFile(path);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened.value.name, QStringLiteral("My Thesis"));
    EXPECT_EQ(opened.value.records, cat);
}

TEST(CatalogueFile, FailedSaveLeavesTheOldFileAndSaysWhy)
{
    QTemporaryDir dir;
    Catalogue cat{recordOf({{mainTitle, "old"}})};
    ASSERT_TRUE(saveCatalogueFile(cat, dir.path(), QStringLiteral("a"), kStamp));
    const Catalogue tooMany(kMaxRecords + 1);
    // Names that would reach a real file without the name check.
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    const QString withNul = QStringLiteral("c") + QChar(0) + QStringLiteral("d");

    struct Case { const char* what; const Catalogue* records; QString folder; QString name; };
    const Case cases[] = {
        {"missing folder", &cat, dir.filePath("gone"), QStringLiteral("a")},
        {"slash in the name", &cat, dir.path(), QStringLiteral("x/../a")},
        {"slash into a folder that is there", &cat, dir.path(), QStringLiteral("sub/c")},
        {"NUL in the name", &cat, dir.path(), withNul},
        {"too many records", &tooMany, dir.path(), QStringLiteral("a")},
    };
    for (const Case& c : cases) {
        const storage::WriteResult r = saveCatalogueFile(*c.records, c.folder, c.name, kStamp);
        EXPECT_FALSE(r) << c.what;
        EXPECT_FALSE(r.error.isEmpty()) << c.what;
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("b.quotana"));
    EXPECT_FALSE(saveCatalogueFile(cat, dir.path(), QStringLiteral("b"), kStamp));

    EXPECT_EQ(openCatalogueFile(dir.filePath("a.quotana")).value.records, cat);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.quotana"});
    EXPECT_TRUE(QDir(dir.filePath("sub")).isEmpty());
}

TEST(CatalogueFile, FailedOpenSaysWhy)
{
    QTemporaryDir dir;
    for (const QString& path : {dir.filePath("missing.quotana"), dir.path()}) {
        const OpenedCatalogue opened = openCatalogueFile(path);
        EXPECT_FALSE(opened);
        EXPECT_FALSE(opened.error.isEmpty());
        EXPECT_TRUE(opened.value.records.empty());
    }
    // An empty file is a sound, empty catalogue.
    QFile empty(dir.filePath("empty.quotana"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    const OpenedCatalogue opened = openCatalogueFile(empty.fileName());
    EXPECT_TRUE(opened);
    EXPECT_TRUE(opened.value.records.empty());
}

// Something that is there, none of it a catalogue's record, is not an empty catalogue.
TEST(CatalogueFile, AFileThatIsNoCatalogueIsNotOpened)
{
    QTemporaryDir dir;
    const Catalogue cat{recordOf({{mainTitle, "kept"}})};
    QByteArray crOnly = catalogueFileBytes(cat, kStamp);
    crOnly.replace("\r\n", "\r");
    QByteArray noise(1024 * 1024, Qt::Uninitialized);
    quint32 x = 2463534242u; // xorshift: the same bytes every run
    for (char& b : noise) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        b = char(x);
    }
    const struct {
        const char* what;
        QByteArray bytes;
    } refused[] = {{"cr line ends", crOnly}, {"random bytes", noise}, {"prose", "just some words\r\n"},
                   {"only a header", "\"99999990: 0001000000000000200603072105\"\r\n"}};
    for (const auto& c : refused) {
        const QString path = dir.filePath("x.quotana");
        putFile(path, c.bytes);
        const OpenedCatalogue opened = openCatalogueFile(path);
        EXPECT_FALSE(opened) << c.what;
        EXPECT_EQ(opened.error, "nothing in it reads as a media resource catalogue.") << c.what;
    }
    // An empty catalogue as written is one, and so is a file of a single cell.
    putFile(dir.filePath("e.quotana"), catalogueFileBytes({}, kStamp));
    EXPECT_TRUE(openCatalogueFile(dir.filePath("e.quotana")));
    putFile(dir.filePath("c.quotana"), "\"000102: kept\"\r\n");
    const OpenedCatalogue one = openCatalogueFile(dir.filePath("c.quotana"));
    ASSERT_TRUE(one);
    EXPECT_EQ(one.value.records.size(), 1u);
}

TEST(CatalogueFile, Names)
{
    EXPECT_EQ(catalogueFilePath(QStringLiteral("/f"), QStringLiteral("Thesis")), QStringLiteral("/f/Thesis.quotana"));
    EXPECT_EQ(catalogueNameOf(QStringLiteral("/f/Thesis.quotana")), QStringLiteral("Thesis"));
    EXPECT_EQ(catalogueNameOf(QStringLiteral("/f/my.thesis.QUOTANA")), QStringLiteral("my.thesis"));
}

} // namespace
