// The help window over the real main window: what it writes there.
#include "catalogue/program_folder.h"
#include "help/ui/form_help.h"
#include "main/ui/form_main.h"
#include "platform/forms/label.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"
#include "tests/support/desktop_fakes.h"
#include "tests/support/temp_program_dir.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

TEST(MainWindowHost, TheHelpWindowReportsAndHidesThroughTheMainWindow)
{
    TempProgramDir dir;
    TempProgramDir installed;
    catalogue::setUserDataFolderOverride(dir.path());
    catalogue::setInstallationOverride(installed.path());
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(VELMORA_SOURCE_DIR "/help/doc/help.rtf"), installed.file("help.dll")));
    forms::TestClock clock;
    auto launcher = std::make_shared<fakes::Launcher>(fakes::Launcher::Answer::NotStarted);
    mainwin::Environment env;
    env.clock = &clock;
    env.launcher = launcher;
    env.canSendKeys = [] { return false; };
    env.endProgram = [] {};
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

        h->TextTOPICINPUT->setText(QStringLiteral("cite"));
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
    catalogue::setUserDataFolderOverride(QString());
    catalogue::setInstallationOverride(QString());
}
