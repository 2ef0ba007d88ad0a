// Start-up: the style chosen, the tour switch, the delivery mode, what is
// loaded and shown when the window first appears.
#include "tests/main/ui/main_window_fixture.h"

#include "platform/storage/data_files.h"
#include "citebar/ui/form_toolbar.h"
#include "entry/ui/entry_panel.h"
#include "formatter/style_table.h"
#include "formatter/ui/style_picker.h"
#include "help/ui/form_help.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/label.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/textbox.h"
#include "platform/grid/flexgrid_model.h"

#include <QDateTime>
#include <QDir>

namespace mainwin::test {

TEST_F(MainWindowTest, WithoutSettingsStartsWithApaAndItsRow)
{
    FormMain& f = start();
    EXPECT_EQ(f.workArea().TextFORMAT->text(), QStringLiteral("apa"));
    formatter::StyleOptions apa = formatter::initialStyleOptions();
    ASSERT_TRUE(formatter::applyStyle(QStringLiteral("apa"), apa));
    EXPECT_EQ(f.shared().styleOptions, apa);
    EXPECT_EQ(f.workArea().stylePicker->GridFORMAT->model().row(), 0);
    EXPECT_EQ(f.workArea().stylePicker->GridFORMAT->model().colSel(), 2);
    EXPECT_TRUE(f.workArea().stylePicker->RTFSAMPLE->text().startsWith(QStringLiteral("reference list and citation sample\r\n")));
    EXPECT_TRUE(f.workArea().stylePicker->RTFSAMPLE->text().endsWith(QStringLiteral("(Vendrel, Ostrey, & Pellam, 2006)")));
}

TEST_F(MainWindowTest, ASavedStyleAndTheNotesAreKept)
{
    ASSERT_TRUE(storage::saveSettingsFile(dir.file(storage::kSettingsFileName), QStringLiteral("harvard"), 2,
                                            QDateTime::currentDateTime()));
    ASSERT_TRUE(storage::saveNotesFile(dir.file(storage::kNotesFileName),
                                         QStringLiteral("{\\rtf1\\ansi my own notes\\par}")));
    FormMain& f = start();
    EXPECT_EQ(f.workArea().TextFORMAT->text(), QStringLiteral("harvard"));
    EXPECT_EQ(f.shared().styleOptions, formatter::findStyle(QStringLiteral("harvard"))->options);
    EXPECT_EQ(f.workArea().stylePicker->GridFORMAT->model().row(), 2);
    EXPECT_TRUE(f.workArea().stylePicker->RTFSAMPLE->text().contains(QStringLiteral("VENDREL")));
    EXPECT_TRUE(f.workArea().TextNOTES->text().contains(QStringLiteral("my own notes")));
}

// The fill moves the list's current cell row by row, and each cell it leaves
// takes its column's colour: after start-up every description and discipline
// is light grey before the pointer ever passes over the list.
TEST_F(MainWindowTest, TheStyleListIsFilledGreyedAndSizedAtStartUp)
{
    for (int savedRow : {-1, 4}) {
        SCOPED_TRACE(savedRow);
        if (savedRow >= 0) {
            ASSERT_TRUE(storage::saveSettingsFile(dir.file(storage::kSettingsFileName), QStringLiteral("standard"),
                                                  savedRow, QDateTime::currentDateTime()));
        }
        FormMain& f = start();
        const grid::FlexGridModel& m = f.workArea().stylePicker->GridFORMAT->model();
        EXPECT_EQ(m.row(), qMax(0, savedRow));
        EXPECT_EQ(m.colWidth(0), 4815);
        EXPECT_EQ(m.colWidth(1), 1410);
        EXPECT_EQ(m.colWidth(2), 1050);
        ASSERT_EQ(m.rows(), 5);
        for (int r = 0; r < 5; ++r) {
            SCOPED_TRACE(r);
            const formatter::ReferenceStyle& s = formatter::styleTable()[size_t(r)];
            EXPECT_EQ(m.textMatrix(r, 0), s.description);
            EXPECT_EQ(m.textMatrix(r, 1), s.name);
            EXPECT_EQ(m.textMatrix(r, 2), s.discipline);
            EXPECT_EQ(m.cellForeColor(r, 0), 0xC0C0C0u);
            EXPECT_EQ(m.cellForeColor(r, 1), 0x000000u);
            EXPECT_EQ(m.cellForeColor(r, 2), 0xC0C0C0u);
            EXPECT_TRUE(m.cellFontItalic(r, 0));
            EXPECT_FALSE(m.cellFontItalic(r, 1));
            EXPECT_FALSE(m.cellFontItalic(r, 2));
            EXPECT_EQ(m.rowHeight(r), 255);
        }
        form.reset();
    }
}

struct TourCase {
    const char* label;
    const char* switchFile; // nullptr: no file
    bool starts;
};
void PrintTo(const TourCase& c, std::ostream* os) { *os << c.label; }

class TourAtStartup : public MainWindowTest, public ::testing::WithParamInterface<TourCase> {};

TEST_P(TourAtStartup, StartsExactlyWhenTheSwitchSaysOne)
{
    if (GetParam().switchFile)
        writeFile(storage::kTourSwitchFileName, GetParam().switchFile);
    start();
    if (GetParam().starts)
        EXPECT_EQ(launcher->started(), QStringList{installed.file(QStringLiteral("tour")) + " []"});
    else
        EXPECT_TRUE(launcher->started().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Switch, TourAtStartup,
    ::testing::Values(TourCase{"one", "\"99990000: tour general settings\"\r\n\"TOUR0000: \"\r\n\"TOUR0001: 1\"\r\n", true},
                      TourCase{"zero", "\"TOUR0001: 0\"\r\n", false},
                      TourCase{"not_a_number", "\"TOUR0001: yes\"\r\n", false},
                      TourCase{"missing_file", nullptr, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(MainWindowTest, AMissingTourProgramIsNoError)
{
    writeFile(storage::kTourSwitchFileName, "\"TOUR0001: 1\"\r\n");
    FormMain& f = start();
    ASSERT_EQ(launcher->started().size(), 1);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.infoPanel().LabelPOSINFOTITLE->caption(), QStringLiteral("hello"));
}

TEST_F(MainWindowTest, CopyModeWhereKeysCannotBeSentAndInAWaylandSession)
{
    struct Case {
        bool keys, wayland;
        const char* mode;
    };
    for (const Case c : {Case{false, false, "a"}, Case{true, false, ""}, Case{true, true, "a"}}) {
        keysCanBeSent = c.keys;
        inWaylandSession = c.wayland;
        EXPECT_EQ(start().FormTOOLBAR()->copyToMemory(), QString::fromLatin1(c.mode))
            << "keys " << c.keys << ", wayland " << c.wayland;
        form.reset();
    }
}

TEST_F(MainWindowTest, ShowsTheGreetingTheMediaViewAndTheEntryFormForABook)
{
    FormMain& f = start();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.borderless());
    EXPECT_EQ(f.infoPanel().LabelPOSINFOTITLE->caption(), QStringLiteral("hello"));
    EXPECT_EQ(f.infoPanel().LabelPOSINFO->caption(), QStringLiteral("welcome to ormavel\u2122 velmora"));
    EXPECT_EQ(f.helloFrame(), 1.0);
    EXPECT_EQ(f.toolbarView(), QStringLiteral("swap view\r\nmedia"));
    EXPECT_EQ(f.toolbarColumn().LabelBUTTON(1)->caption(), QStringLiteral("new"));
    EXPECT_EQ(f.workArea().LabelLIST->caption(), QStringLiteral("0 media items in 'unsaved' media resource catalogue"));
    EXPECT_EQ(f.workArea().entryPanel->ComboMEDIA->text(), QStringLiteral("book - author"));
    EXPECT_EQ(f.workArea().entryPanel->GridMEDIATYPE->model().row(), 1);
    EXPECT_EQ(f.shared().gridModel->cols(), 55);
    EXPECT_EQ(f.shared().gridModel->textMatrix(0, 2), QStringLiteral("title"));
    EXPECT_TRUE(f.toolbarColumn().LabelHELP->shown());
    EXPECT_TRUE(QDir(dir.file(QStringLiteral("my media resource catalogues"))).exists());
    EXPECT_FALSE(f.FormTOOLBAR()->isVisible());
    EXPECT_FALSE(f.FormHELP()->isVisible());
    EXPECT_EQ(f.shared().catalogueName, QStringLiteral("unsaved"));
    EXPECT_FALSE(f.shared().catalogueChanged);
}

TEST_F(MainWindowTest, DamagedDataFilesAndHelpDocumentLeaveTheDefaults)
{
    QByteArray junk;
    for (int i = 0; i < 4096; ++i)
        junk += char((i * 131 + 7) % 256);
    for (const QString& name : {storage::kSettingsFileName, storage::kNotesFileName,
                                storage::kTourSwitchFileName})
        writeFile(name, "{\\rtf1{{{{\\bin9999 " + junk);
    writeShippedFile(QStringLiteral("help.dll"), "{\\rtf1{{{{\\bin9999 " + junk);
    FormMain& f = start();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.workArea().TextFORMAT->text(), QStringLiteral("apa"));
    EXPECT_TRUE(launcher->started().isEmpty());
}

TEST_F(MainWindowTest, ListsTheHelpTopicsOfTheHelpDocument)
{
    writeShippedFile(QStringLiteral("help.dll"),
                     "{\\rtf1\\ansi {\\b\\{0000001zebra\\}} body\\par \\{0000002apple\\} body\\par"
                     " \\{0000003actions####&\\}\\par}");
    FormMain& f = start();
    EXPECT_EQ(f.FormHELP()->ListHELPTOPICS,
              QStringList({QStringLiteral("zebra"), QStringLiteral("apple"), QStringLiteral("actions####&")}));
    const auto& list = f.FormHELP()->HELPLIST->model();
    ASSERT_EQ(list.rows(), 3);
    EXPECT_EQ(list.textMatrix(0, 0), QStringLiteral("what do you want to do?"));
    EXPECT_TRUE(list.cellFontBold(0, 0));
    EXPECT_EQ(list.textMatrix(1, 0), QStringLiteral("apple"));
    // The hidden box keeps the formatted document.
    EXPECT_TRUE(f.FormHELP()->TextHELPTEXT2b->text().contains(QStringLiteral("zebra")));
}

} // namespace mainwin::test
