// Files that cannot be read or written: start-up goes on and says which file
// it refused; a save that fails says why; the program still ends.
#include "tests/main/ui/main_window_fixture.h"

#include "platform/storage/data_files.h"
#include "help/ui/form_help.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/textbox.h"
#include "platform/grid/flexgrid_model.h"
#include "platform/text/richtext.h"
#include "platform/forms/flexgrid_view.h"
#include "tests/support/failing_files.h"

#include <QFileInfo>
#include <QTest>
#include <sys/stat.h>

namespace mainwin::test {

using testing_files::FailingLayer;
using testing_files::Step;

class FileTrouble : public MainWindowTest {
protected:
    void makePipe(const QString& name, const TempProgramDir& where)
    {
        ASSERT_EQ(::mkfifo(QFile::encodeName(where.file(name)).constData(), 0600), 0);
    }
    void makePipe(const QString& name) { makePipe(name, dir); }
    void makeSparse(const QString& name, qint64 size)
    {
        QFile f(dir.file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(size));
    }
};

TEST_F(FileTrouble, PipesAndHugeFilesAreRefusedAtStartUpWhichSaysSo)
{
    makePipe(QStringLiteral("help.dll"), installed); // would hang start-up for ever
    makePipe(storage::kTourSwitchFileName);
    makeSparse(storage::kSettingsFileName, 200LL * 1024 * 1024);
    makeSparse(storage::kNotesFileName, 200LL * 1024 * 1024);
    FormMain& f = start();

    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.workArea().TextFORMAT->text(), QStringLiteral("apa"));
    EXPECT_TRUE(f.workArea().TextNOTES->text().isEmpty());
    EXPECT_EQ(f.FormHELP()->HELPLIST->model().rows(), 0);
    EXPECT_TRUE(launcher->started().isEmpty());
    EXPECT_EQ(f.infoPanel().ImageINFO->pictureName(), QStringLiteral("ATTE"));
    EXPECT_EQ(f.infoPanel().LabelPOSINFOTITLE->caption(), QStringLiteral("attention"));
    EXPECT_EQ(f.infoPanel().LabelPOSINFO->caption(),
              QStringLiteral("these files were not read: "
                             "sett.dll, note.dll, help.dll, tour.dll."));
}

TEST_F(FileTrouble, OneRefusedFileIsToldWithItsReason)
{
    makeSparse(storage::kNotesFileName, 200LL * 1024 * 1024);
    FormMain& f = start();
    EXPECT_EQ(f.infoPanel().LabelPOSINFOTITLE->caption(), QStringLiteral("attention"));
    EXPECT_EQ(f.infoPanel().LabelPOSINFO->caption(), QStringLiteral("\"note.dll\" is over 8 mb, too large to read."));
}

TEST_F(FileTrouble, DeeplyNestedRichTextIsReadAsFarAsItIsSound)
{
    const QByteArray deep = "{\\rtf1 " + QByteArray(1000000, '{') + "{0000001lost}";
    writeFile(QStringLiteral("help.dll"), deep);
    writeFile(storage::kNotesFileName, deep);
    FormMain& f = start();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.infoPanel().LabelPOSINFOTITLE->caption(), QStringLiteral("hello")); // nothing was refused
}

TEST_F(FileTrouble, NotesThatCannotBeSavedAreToldAndTheProgramStillEnds)
{
    writeFile(storage::kNotesFileName, "{\\rtf1 old notes}\r\n");
    FormMain& f = start();
    f.workArea().TextNOTES->setText(QStringLiteral("new notes"));
    {
        FailingLayer full(Step::Sync, ENOSPC);
        QTest::mouseClick(f.titleBar().LabelCLOSE, Qt::LeftButton);
    }
    EXPECT_EQ(f.infoPanel().LabelPOSINFOTITLE->caption(), QStringLiteral("save failed"));
    EXPECT_EQ(f.infoPanel().LabelPOSINFO->caption(), QStringLiteral("your notes could not be saved: the disk is full."));
    EXPECT_EQ(readFile(storage::kNotesFileName), "{\\rtf1 old notes}\r\n");
    // The window stays long enough to be read, then the program ends as it was asked to.
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(endCalls, 0);
    clock.advance(kEndLingerMs - 1);
    EXPECT_EQ(endCalls, 0);
    EXPECT_EQ(f.infoPanel().LabelPOSINFOTITLE->caption(), QStringLiteral("save failed")); // no fade meanwhile
    clock.advance(1);
    EXPECT_EQ(endCalls, 1);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(FileTrouble, ASettingsSaveThatFailsIsTold)
{
    FormMain& f = start();
    {
        FailingLayer readOnly(Step::Rename, EROFS);
        f.saveStyleChoice(QStringLiteral("harvard"), 2);
    }
    EXPECT_EQ(f.infoPanel().ImageINFO->pictureName(), QStringLiteral("STOP"));
    EXPECT_EQ(f.infoPanel().LabelPOSINFOTITLE->caption(), QStringLiteral("save failed"));
    EXPECT_EQ(f.infoPanel().LabelPOSINFO->caption(),
              QStringLiteral("your reference style could not be kept for next time: the disk is read-only."));
    EXPECT_FALSE(QFile::exists(dir.file(storage::kSettingsFileName)));
}

// What start-up could not read is the user's all the same: a run that adds
// nothing leaves it, one that does keeps it beside the new file and says so.
TEST_F(FileTrouble, FilesStartUpCouldNotReadAreNeverReplacedUnseen)
{
    const qint64 huge = 9'000'013;
    makeSparse(storage::kSettingsFileName, huge);
    makeSparse(storage::kNotesFileName, huge);
    FormMain& f = start();
    QTest::mouseClick(f.titleBar().LabelCLOSE, Qt::LeftButton);
    EXPECT_EQ(endCalls, 1);
    EXPECT_EQ(QFileInfo(dir.file(storage::kSettingsFileName)).size(), huge);
    EXPECT_EQ(QFileInfo(dir.file(storage::kNotesFileName)).size(), huge);
    EXPECT_EQ(testing_files::strayFiles(dir.path(), {storage::kSettingsFileName, storage::kNotesFileName}),
              QStringList());
}

// Notes from a word processor: a hyperlink, a table and a group of its own,
// none of which the pad holds.
const QByteArray kForeignNotes =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Tahoma;}}\r\n"
    "{\\*\\generator Writer 1.0;}\\pard\\f0\\fs19 see {\\field{\\*\\fldinst HYPERLINK "
    "\"http://example.org/\"}{\\fldrslt the site}}\\par\r\n"
    "\\trowd\\cellx2000\\cellx4000 left\\cell right\\cell\\row\r\n"
    "\\pard last line\\par\r\n}\r\n";

// What start-up could not read, or read only in part, is the user's all the
// same: the first write over it keeps it beside the new file and says so.
struct KeptCase {
    const char* label;
    const char* file;
    QByteArray bytes;   // empty: a sparse file of 100 mb, too large to read
    const char* refused; // the start-up notice; nullptr: nothing was refused
    const char* kept;    // the notice of the write that kept it
};
void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.label; }

class KeptBeside : public FileTrouble, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(KeptBeside, TheFirstWriteOverAFileNotWhollyReadKeepsIt)
{
    const KeptCase& c = GetParam();
    const QString name = QString::fromLatin1(c.file);
    const qint64 sparseSize = 100LL * 1024 * 1024;
    if (c.bytes.isEmpty())
        makeSparse(name, sparseSize);
    else
        writeFile(name, c.bytes);
    FormMain& f = start();
    if (c.refused) {
        EXPECT_EQ(f.infoPanel().LabelPOSINFOTITLE->caption(), QStringLiteral("attention"));
        EXPECT_EQ(f.infoPanel().LabelPOSINFO->caption(), QString::fromLatin1(c.refused));
    } else {
        EXPECT_EQ(f.infoPanel().LabelPOSINFOTITLE->caption(), QStringLiteral("hello"));
    }

    const bool notes = name == storage::kNotesFileName;
    if (notes) {
        f.workArea().TextNOTES->setText(QStringLiteral("new notes"));
        QTest::mouseClick(f.titleBar().LabelCLOSE, Qt::LeftButton);
    } else {
        f.saveStyleChoice(QStringLiteral("harvard"), 2);
    }
    EXPECT_EQ(f.infoPanel().LabelPOSINFOTITLE->caption(), QStringLiteral("attention"));
    EXPECT_EQ(f.infoPanel().LabelPOSINFO->caption(), QString::fromLatin1(c.kept));
    const QString kept = name + QStringLiteral(".kept");
    if (c.bytes.isEmpty())
        EXPECT_EQ(QFileInfo(dir.file(kept)).size(), sparseSize);
    else
        EXPECT_EQ(readFile(kept), c.bytes);
    EXPECT_TRUE(readFile(name).contains(notes ? "new notes" : "SETT0001: apa"));
    if (notes) {
        // The window stays to be read, then ends.
        EXPECT_EQ(endCalls, 0);
        clock.advance(kEndLingerMs);
        EXPECT_EQ(endCalls, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SettingsAndNotes, KeptBeside,
    ::testing::Values(
        KeptCase{"unread_settings", "sett.dll", {}, "\"sett.dll\" is over 64 kb, too large to read.",
                 "\"sett.dll\" could not be read when the program started, so it is kept as \"sett.dll.kept\" "
                 "beside your new settings."},
        KeptCase{"junk_settings", "sett.dll", QByteArray::fromHex("8f3a00c2ff17e9d40a5b22ee0d0a7f"),
                 "\"sett.dll\" is not a settings file.",
                 "\"sett.dll\" could not be read when the program started, so it is kept as \"sett.dll.kept\" "
                 "beside your new settings."},
        KeptCase{"unread_notes", "note.dll", {}, "\"note.dll\" is over 8 mb, too large to read.",
                 "\"note.dll\" could not be read when the program started, so it is kept as \"note.dll.kept\" "
                 "beside your notes."},
        KeptCase{"partly_read_notes", "note.dll", kForeignNotes, nullptr,
                 "\"note.dll\" was read only in part, so it is kept as \"note.dll.kept\" beside your notes."},
        KeptCase{"cut_short_notes", "note.dll", kForeignNotes.left(130), nullptr,
                 "\"note.dll\" was read only in part, so it is kept as \"note.dll.kept\" beside your notes."}),
    [](const auto& info) { return std::string(info.param.label); });

// Notes the user did not change are not written at all: the file stays as it
// was, to the byte and the time, whatever the pad could show of it.
TEST_F(FileTrouble, UnchangedNotesLeaveTheNotesFileAsItWas)
{
    const QByteArray plainOwn = [] {
        text::RichText t;
        t.appendText(QStringLiteral("notes of my own"));
        return t.toRtf() + "\r\n";
    }();
    for (const QByteArray& bytes : {kForeignNotes, kForeignNotes.left(130), plainOwn}) {
        SCOPED_TRACE(bytes.left(60).toStdString());
        writeFile(storage::kNotesFileName, bytes);
        const QDateTime past(QDate(2020, 5, 6), QTime(7, 8, 9));
        {
            QFile file(dir.file(storage::kNotesFileName));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(past, QFileDevice::FileModificationTime));
        }
        endCalls = 0;
        FormMain& f = start();
        EXPECT_FALSE(f.workArea().TextNOTES->text().isEmpty());
        // In and out of the pad, then the way out.
        f.workArea().TextNOTES->setFocus(Qt::OtherFocusReason);
        f.workArea().TextFORMAT->setFocus(Qt::OtherFocusReason);
        QTest::mouseClick(f.titleBar().LabelCLOSE, Qt::LeftButton);
        EXPECT_EQ(endCalls, 1);
        EXPECT_EQ(readFile(storage::kNotesFileName), bytes);
        EXPECT_EQ(QFileInfo(dir.file(storage::kNotesFileName)).lastModified(), past);
        EXPECT_EQ(testing_files::strayFiles(dir.path(), {storage::kNotesFileName}), QStringList());
        form.reset();
    }
}

} // namespace mainwin::test
