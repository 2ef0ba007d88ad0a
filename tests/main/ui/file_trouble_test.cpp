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

TEST_F(FileTrouble, AStyleChosenOverAnUnreadSettingsFileKeepsItBeside)
{
    makeSparse(storage::kSettingsFileName, 100LL * 1024 * 1024);
    FormMain& f = start();
    f.saveStyleChoice(QStringLiteral("harvard"), 2);
    EXPECT_EQ(f.infoPanel().LabelPOSINFOTITLE->caption(), QStringLiteral("attention"));
    EXPECT_EQ(f.infoPanel().LabelPOSINFO->caption(),
              QStringLiteral("\"sett.dll\" could not be read when the program started, so it is kept as "
                             "\"sett.dll.kept\" beside your new settings."));
    EXPECT_EQ(QFileInfo(dir.file(QStringLiteral("sett.dll.kept"))).size(), 100LL * 1024 * 1024);
    EXPECT_TRUE(readFile(storage::kSettingsFileName).contains("SETT0001: apa"));
}

TEST_F(FileTrouble, NotesTypedOverAnUnreadNotesFileKeepItBesideAndTheEndSaysSo)
{
    makeSparse(storage::kNotesFileName, 100LL * 1024 * 1024);
    FormMain& f = start();
    f.workArea().TextNOTES->setText(QStringLiteral("new notes"));
    QTest::mouseClick(f.titleBar().LabelCLOSE, Qt::LeftButton);
    EXPECT_EQ(f.infoPanel().LabelPOSINFOTITLE->caption(), QStringLiteral("attention"));
    EXPECT_EQ(f.infoPanel().LabelPOSINFO->caption(),
              QStringLiteral("\"note.dll\" could not be read when the program started, so it is kept as "
                             "\"note.dll.kept\" beside your notes."));
    EXPECT_EQ(QFileInfo(dir.file(QStringLiteral("note.dll.kept"))).size(), 100LL * 1024 * 1024);
    EXPECT_TRUE(readFile(storage::kNotesFileName).contains("new notes"));
    // The window stays to be read, then ends.
    EXPECT_EQ(endCalls, 0);
    clock.advance(kEndLingerMs);
    EXPECT_EQ(endCalls, 1);
}

} // namespace mainwin::test
