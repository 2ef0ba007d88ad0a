// The help window over the real main window: what it writes there.
#include "platform/storage/program_folder.h"
#include "help/ui/form_help.h"
#include "citebar/ui/form_toolbar.h"
#include "main/ui/form_main.h"
#include "platform/forms/activation.h"
#include "platform/forms/label.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"
#include "tests/support/desktop_fakes.h"
#include "tests/support/temp_program_dir.h"
#include "tests/support/wait.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A fresh program: its own data folder, and an installation holding the shipped
// help document.
struct MainWindowHost : ::testing::Test {
    TempProgramDir dir;
    TempProgramDir installed;
    forms::TestClock clock;
    std::shared_ptr<fakes::Launcher> launcher =
        std::make_shared<fakes::Launcher>(fakes::Launcher::Answer::NotStarted);
    mainwin::Environment env;

    void SetUp() override
    {
        storage::setUserDataFolderOverride(dir.path());
        storage::setInstallationOverride(installed.path());
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(VELMORA_SOURCE_DIR "/help/doc/help.rtf"), installed.file("help.dll")));
        env.clock = &clock;
        env.launcher = launcher;
        env.canSendKeys = [] { return false; };
        env.endProgram = [] {};
    }
    void TearDown() override
    {
        storage::setUserDataFolderOverride(QString());
        storage::setInstallationOverride(QString());
    }
};

} // namespace

TEST_F(MainWindowHost, TheHelpWindowReportsAndHidesThroughTheMainWindow)
{
    {
        mainwin::FormMain f(env);
        help::FormHELP* h = f.FormHELP();
        ASSERT_NE(h, nullptr);
        EXPECT_GT(h->ListHELPTOPICS.size(), 71);

        QTest::mouseClick(f.toolbarColumn().LabelHELP, Qt::LeftButton);
        ASSERT_TRUE(h->isVisible());
        h->FormHELP_Form_Activate();
        EXPECT_EQ(f.titleBar().LabelTITLE->foreColor(), 0xFFFFFFu);
        EXPECT_TRUE(h->TextHELPTEXTb->text().startsWith(QStringLiteral("welcome to velmora")));

        // The help label gave the search box the focus: typing at once searches for what was typed.
        ASSERT_TRUE(testsupport::waitFor([&] { return h->TextTOPICINPUT->hasFocus(); }));
        QTest::keyClicks(h->TextTOPICINPUT, QStringLiteral("cite"));
        EXPECT_EQ(h->TextTOPICINPUT->text(), QStringLiteral("cite"));
        EXPECT_TRUE(f.infoPanel().LabelPOSINFO->caption().endsWith(QStringLiteral("similar to 'cite'.")));

        const int at = int(h->TextHELPTEXTb->text().indexOf(QStringLiteral("start")));
        h->TextHELPTEXTb->setSelStart(at + 1);
        h->FormHELP_TextHELPTEXTb_Click();
        EXPECT_EQ(launcher->started(), QStringList{installed.file(QStringLiteral("tour")) + QStringLiteral(" []")});

        QTest::keyClick(h->TextTOPICINPUT, Qt::Key_Escape);
        EXPECT_FALSE(h->isVisible());
        EXPECT_FALSE(f.toolbarColumn().ShapeSELECTED2->shown());
        EXPECT_EQ(f.toolbarColumn().LabelHELP->toolTipText(), QStringLiteral("click to view help information"));
    }
}

// In a fresh program the cite toolbar's help shows its own topic at the first press,
// not the welcome that the help window's first activation would show.
TEST_F(MainWindowHost, TheCiteToolbarsHelpShowsItsTopicFromTheFirstPress)
{
    {
        mainwin::FormMain f(env);
        f.show();
        forms::ActivationTracker::instance().activate(&f);
        citebar::FormTOOLBAR* bar = f.FormTOOLBAR();
        help::FormHELP* h = f.FormHELP();
        ASSERT_TRUE(bar && h);
        for (int press = 1; press <= 2; ++press) {
            SCOPED_TRACE(press);
            bar->show();
            forms::ActivationTracker::instance().activate(bar);
            QTest::mouseClick(bar->LabelBUTTON(6), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
            QApplication::processEvents();
            forms::ActivationTracker::instance().activate(h);
            QApplication::processEvents();
            ASSERT_TRUE(h->isVisible());
            EXPECT_TRUE(h->TextHELPTEXTb->text().startsWith(QStringLiteral("cite toolbar\r\n")))
                << h->TextHELPTEXTb->text().left(40).toStdString();
        }
    }
}
