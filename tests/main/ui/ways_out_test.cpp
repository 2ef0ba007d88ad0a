// The ways out of the program and what each saves first.
#include "tests/main/ui/main_window_fixture.h"

#include "catalogue/catalogue_file.h"
#include "platform/storage/data_files.h"
#include "citebar/ui/form_toolbar.h"
#include "help/ui/form_help.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/textbox.h"
#include "platform/grid/flexgrid_model.h"

#include <QTest>

namespace mainwin::test {

class WaysOut : public MainWindowTest {
protected:
    void clickClose(FormMain& f) { QTest::mouseClick(f.titleBar().LabelCLOSE, Qt::LeftButton); }
    bool notesSaved() const { return QFile::exists(dir.file(storage::kNotesFileName)); }
};

TEST_F(WaysOut, CloseWithoutChangesSavesTheNotesAndEnds)
{
    FormMain& f = start();
    f.workArea().TextNOTES->setText(QStringLiteral("remember the index"));
    clickClose(f);
    EXPECT_EQ(endCalls, 1);
    EXPECT_TRUE(f.programEnded());
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(readFile(storage::kNotesFileName).contains("remember the index"));
    EXPECT_TRUE(QDir(dir.file(storage::kCatalogueFolderName)).entryList(QDir::Files).isEmpty());
}

TEST_F(WaysOut, CloseWithChangesKeepsTheWindowAndAsks)
{
    FormMain& f = start();
    f.FormHELP()->show();
    f.FormTOOLBAR()->show();
    f.shared().catalogueChanged = true;
    clickClose(f);
    EXPECT_EQ(endCalls, 0);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.pendingAction(), QStringLiteral("EXIT"));
    EXPECT_EQ(f.infoPanel().LabelPOSINFOTITLE->caption(), QStringLiteral("save change?"));
    EXPECT_TRUE(f.questionBox().FrameTOOLBARINFO->shown());
    EXPECT_FALSE(f.workArea().FrameMAIN->isEnabled());
    EXPECT_FALSE(notesSaved());
    // The other windows are hidden, not gone, and come back usable.
    ASSERT_NE(f.FormTOOLBAR(), nullptr);
    ASSERT_NE(f.FormHELP(), nullptr);
    EXPECT_FALSE(f.FormTOOLBAR()->isVisible());
    EXPECT_FALSE(f.FormHELP()->isVisible());
    f.FormTOOLBAR()->show();
    EXPECT_TRUE(f.FormTOOLBAR()->isLoaded());
    EXPECT_EQ(f.FormTOOLBAR()->copyToMemory(), QStringLiteral("a")); // still copy mode here
}

TEST_F(WaysOut, ClosingAgainWhileAskingAsksExitAgain)
{
    FormMain& f = start();
    f.shared().catalogueChanged = true;
    f.askConfirmation(QStringLiteral("PRINT"), QStringLiteral("print?"), QStringLiteral("print it?"));
    clickClose(f);
    EXPECT_EQ(f.pendingAction(), QStringLiteral("EXIT"));
    EXPECT_EQ(endCalls, 0);
}

TEST_F(WaysOut, TheWindowManagersCloseRunsTheSameGuard)
{
    FormMain& f = start();
    f.workArea().TextNOTES->setText(QStringLiteral("a note"));
    f.shared().catalogueChanged = true;
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.pendingAction(), QStringLiteral("EXIT"));
    f.shared().catalogueChanged = false;
    f.close();
    EXPECT_EQ(endCalls, 1);
    EXPECT_TRUE(notesSaved());
}

// Ended by a signal, the program saves the notes as on every way out, and ends
// without asking about the catalogue: no one may be there to answer.
TEST_F(WaysOut, ASignalSavesTheNotesAndEndsWithoutAsking)
{
    FormMain& f = start();
    f.FormTOOLBAR()->show();
    f.workArea().TextNOTES->setText(QStringLiteral("remember the index"));
    f.shared().catalogueChanged = true;
    f.endOnSignal();
    EXPECT_EQ(endCalls, 1);
    EXPECT_TRUE(readFile(storage::kNotesFileName).contains("remember the index"));
    EXPECT_TRUE(f.pendingAction().isEmpty());
    EXPECT_FALSE(f.FormTOOLBAR()->isVisible());
    EXPECT_TRUE(QDir(dir.file(storage::kCatalogueFolderName)).entryList(QDir::Files).isEmpty());
}

TEST_F(WaysOut, EndProgramRunsOnce)
{
    FormMain& f = start();
    f.endProgram();
    f.endProgram();
    clickClose(f);
    EXPECT_EQ(endCalls, 1);
}

} // namespace mainwin::test
