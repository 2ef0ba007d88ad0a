#include "harness.h"
#include "tests/support/failing_files.h"
#include "tests/support/file_permissions.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <optional>

#include <sys/wait.h>
#include <unistd.h>

using namespace testing_catalogue;
using testing_files::strayFiles;

namespace {

const Catalogue kOld = {makeRecord("book - author", "old", "Old, O. ...", "1900")};
const Catalogue kNew = {makeRecord("book - author", "new one", "New, N. ...", "2020"),
                        makeRecord("report - author", "new two", "Two, T. ...", "2021", false)};

QStringList folderFiles(const FakeWindow& w) { return QDir(w.folder()).entryList(QDir::Files, QDir::Name); }

// What the last notice must show; a part left out is not compared, and
// `contains` need only occur in the text.
struct Shown {
    std::optional<QString> icon = {}, title = {}, text = {}, contains = {};
};

testing::AssertionResult shows(const FakeWindow& w, const Shown& s)
{
    if (w.notices.empty())
        return testing::AssertionFailure() << "no notice was posted";
    const Notice& n = w.lastNotice();
    if ((!s.icon || n.icon == *s.icon) && (!s.title || n.title == *s.title) && (!s.text || n.text == *s.text)
        && (!s.contains || n.text.contains(*s.contains)))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the last notice shows \"" << n.icon.toStdString() << "\", \""
                                       << n.title.toStdString() << "\", \"" << n.text.toStdString() << "\"";
}

// --- the save request: save at once, ask, or refuse ------------------------

enum class Outcome { Saved, Asked, Refused };

struct SaveCase {
    const char* label;
    QString catalogueName;
    QString typed;
    QStringList existing;
    Outcome outcome;
    QString writtenFile; // the file that ends up holding the catalogue
    QStringList appearing = {}; // written after the panel listed the folder
    friend void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.label; }
};

class SaveRequest : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveRequest, SavesAsksOrRefuses)
{
    const SaveCase& c = GetParam();
    FakeWindow w;
    for (const QString& f : c.existing)
        w.writeCatalogue(f, kOld);
    w.panel->FormMain_DirMEDIA_Change();
    // A catalogue with a file of its name was opened from it.
    const int own = w.panel->FileMEDIA.indexOf(QRegularExpression(
        "^" + QRegularExpression::escape(c.catalogueName + kCatalogueExtension) + "$",
        QRegularExpression::CaseInsensitiveOption));
    if (own >= 0) {
        ASSERT_TRUE(w.panel->selectRow(own));
        ASSERT_TRUE(w.commands->openCatalogue());
        w.panelClosings = 0;
    }
    w.commands->document().name = c.catalogueName;
    w.commands->setCatalogueChanged(true);
    w.list->loadCatalogue(kNew);
    w.panel->setNameText(c.typed);
    for (const QString& f : c.appearing)
        w.writeCatalogue(f, kOld);
    const QStringList before = folderFiles(w);

    w.commands->requestSaveCatalogue();

    switch (c.outcome) {
    case Outcome::Saved:
        EXPECT_FALSE(w.questions.shown());
        break;
    case Outcome::Asked:
        ASSERT_TRUE(w.questions.shown());
        EXPECT_EQ(w.questions.pendingAction(), "SAVE");
        EXPECT_FALSE(w.questions.workAreaEnabled());
        EXPECT_TRUE(shows(w, {.icon = "STOP", .title = "replace file?",
                              .text = "the file " + c.typed.toLower() +
                                      " already exists. do you want to replace the existing file?"}));
        EXPECT_EQ(openCatalogueFile(QDir(w.folder()).filePath(c.writtenFile)).value.records, kOld);
        w.questions.answer(mainwin::kAnswerYes);
        break;
    case Outcome::Refused:
        EXPECT_FALSE(w.questions.shown());
        EXPECT_TRUE(w.questions.workAreaEnabled());
        EXPECT_TRUE(shows(w, {.icon = "ATTE", .title = "attention"}));
        EXPECT_EQ(folderFiles(w), before);
        EXPECT_EQ(w.commands->catalogueName(), c.catalogueName);
        EXPECT_TRUE(w.commands->catalogueChanged());
        return;
    }

    EXPECT_TRUE(shows(w, {.title = "save done", .text = "your media resource catalogue has been saved."}));
    EXPECT_EQ(openCatalogueFile(QDir(w.folder()).filePath(c.writtenFile)).value.records, kNew);
    // The file the question named is replaced; no second file appears.
    QStringList expected = before;
    if (!expected.contains(c.writtenFile))
        expected << c.writtenFile;
    expected.sort();
    EXPECT_EQ(folderFiles(w), expected);
    EXPECT_EQ(w.commands->catalogueName(), c.typed);
    EXPECT_FALSE(w.commands->catalogueChanged());
    w.panel->FormMain_DirMEDIA_Change(); // the list names each file once
    QStringList listed = w.panel->FileMEDIA;
    listed.sort();
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(w.panelClosings, 1);
    EXPECT_TRUE(w.questions.workAreaEnabled());
    EXPECT_EQ(w.programEnds, 0);
}

const SaveCase kSaveCases[] = {
    {"OwnNameAgain", "Thesis", "Thesis", {"Thesis"}, Outcome::Saved, "Thesis.quotana"},
    {"OwnNameInOtherCase", "Thesis", "thesis", {"Thesis"}, Outcome::Asked, "Thesis.quotana"},
    {"UnsavedTypedAsUnsaved", "unsaved", "unsaved", {"unsaved"}, Outcome::Asked, "unsaved.quotana"},
    {"NewName", "unsaved", "My Thesis", {"Thesis"}, Outcome::Saved, "My Thesis.quotana"},
    {"ExistingNameInAnyCase", "unsaved", "THESIS", {"Thesis"}, Outcome::Asked, "Thesis.quotana"},
    {"OtherCatalogueOverAnother", "Essay", "Thesis", {"Essay", "Thesis"}, Outcome::Asked, "Thesis.quotana"},
    {"UpperCaseExtension", "unsaved", "Upper", {"Upper.QUOTANA"}, Outcome::Asked, "Upper.QUOTANA"},
    {"OwnNameUpperCaseExtension", "Upper", "Upper", {"Upper.QUOTANA"}, Outcome::Saved, "Upper.QUOTANA"},
    // The request lists the folder again: a file that came since is one that exists.
    {"FileThatCameAfterTheListing", "unsaved", "Late", {}, Outcome::Asked, "Late.quotana", {"Late"}},
    {"Empty", "unsaved", "", {}, Outcome::Refused, ""},
    {"Blanks", "unsaved", "   ", {}, Outcome::Refused, ""},
    {"NoBreakBlanks", "unsaved", QStringLiteral("\u00A0 \u3000"), {}, Outcome::Refused, ""},
    {"Slash", "unsaved", "../escape", {}, Outcome::Refused, ""},
    {"Backslash", "unsaved", "a\\b", {}, Outcome::Refused, ""},
    {"Dot", "unsaved", ".", {}, Outcome::Refused, ""},
    {"DotDot", "unsaved", "..", {}, Outcome::Refused, ""},
    {"LeadingDot", "unsaved", ".hidden", {}, Outcome::Refused, ""},
    {"ControlCharacter", "unsaved", "tab\there", {}, Outcome::Refused, ""},
    {"TooLong", "unsaved", QString(250, QLatin1Char('x')), {}, Outcome::Refused, ""},
};

INSTANTIATE_TEST_SUITE_P(Table, SaveRequest, ::testing::ValuesIn(kSaveCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(SaveCatalogue, RefusesABadNameFromAnyCaller)
{
    FakeWindow w;
    w.list->loadCatalogue(kNew);
    w.setWorkAreaEnabled(false);
    EXPECT_FALSE(w.commands->saveCatalogue(QStringLiteral("sub/dir")));
    EXPECT_TRUE(w.questions.workAreaEnabled());
    EXPECT_TRUE(folderFiles(w).isEmpty());
    EXPECT_FALSE(QDir(w.folder()).exists(QStringLiteral("sub")));
}

TEST(SaveCatalogue, AFailedSaveSaysSoAndKeepsTheCatalogueUnsaved)
{
    FakeWindow w;
    QDir().mkpath(QDir(w.folder()).filePath(QStringLiteral("Busy.quotana"))); // a folder in the way
    w.list->loadCatalogue(kNew);
    w.commands->setCatalogueChanged(true);
    w.commands->setExitAfterSave(true);
    w.panel->FrameFILE->show();
    w.setWorkAreaEnabled(false);

    EXPECT_FALSE(w.commands->saveCatalogue(QStringLiteral("Busy")));
    EXPECT_TRUE(shows(w, {.icon = "STOP", .title = "save failed"}));
    for (const Notice& n : w.notices)
        EXPECT_NE(n.title, "save done");
    EXPECT_TRUE(w.commands->catalogueChanged());
    EXPECT_EQ(w.commands->catalogueName(), "unsaved");
    EXPECT_TRUE(w.panel->shown());
    EXPECT_TRUE(w.questions.workAreaEnabled());
    EXPECT_EQ(w.programEnds, 0);
    EXPECT_TRUE(w.grid->isVisibleTo(&w.workArea)); // the list comes back
    EXPECT_EQ(w.list->takeCatalogue(), kNew);
}

// A save that fails anywhere on its way to the disk: the user is told why, and
// the old file, the catalogue, its name and its changed flag all stay.
TEST(SaveCatalogue, AFullOrFailingDiskSaysWhyAndLosesNothing)
{
    enum class Fault { FlushFails, CommitFails, RealFullDisk };
    struct Case {
        const char* label;
        Fault fault;
        QString reason;
    };
    const Case cases[] = {
        {"flush", Fault::FlushFails, "the disk is full."},
        {"commit", Fault::CommitFails, "the disk is read-only."},
        {"real full disk", Fault::RealFullDisk, "the disk is full."},
    };
    for (const Case& c : cases) {
        FakeWindow w;
        testing_files::SmallTmpfs disk;
        if (c.fault == Fault::RealFullDisk) {
            if (!disk.ok()) {
                std::cout << "[  SKIPPED ] the full disk case: " << disk.skipReason().toStdString() << "\n";
                continue;
            }
            w.panel->setFolder(disk.path());
        }
        w.list->loadCatalogue(kOld);
        ASSERT_TRUE(w.commands->saveCatalogue(QStringLiteral("Thesis"))) << c.label;
        const QString file = catalogueFilePath(w.panel->folder(), QStringLiteral("Thesis"));
        const QByteArray before = testing_files::fileBytes(file);
        ASSERT_FALSE(before.isEmpty());

        w.list->loadCatalogue(kNew);
        w.commands->setCatalogueChanged(true);
        w.commands->setExitAfterSave(true);
        w.panel->setNameText(QStringLiteral("Thesis"));
        w.notices.clear();
        std::optional<testing_files::FailingLayer> failing;
        if (c.fault == Fault::FlushFails)
            failing.emplace(testing_files::Step::Sync, ENOSPC);
        else if (c.fault == Fault::CommitFails)
            failing.emplace(testing_files::Step::Rename, EROFS);
        else
            disk.fill();
        w.commands->requestSaveCatalogue();
        failing.reset();

        ASSERT_FALSE(w.notices.empty()) << c.label;
        EXPECT_TRUE(shows(w, {.icon = "STOP", .title = "save failed",
                              .text = "your media resource catalogue could not be saved: " + c.reason})) << c.label;
        for (const Notice& n : w.notices)
            EXPECT_NE(n.title, "save done") << c.label;
        EXPECT_EQ(testing_files::fileBytes(file), before) << c.label;
        EXPECT_TRUE(w.commands->catalogueChanged()) << c.label;
        EXPECT_EQ(w.commands->catalogueName(), "Thesis") << c.label;
        EXPECT_EQ(w.list->takeCatalogue(), kNew) << c.label;
        EXPECT_EQ(w.programEnds, 0) << c.label;
    }
}

TEST(SaveCatalogue, ANameWhoseFileIsALinkIsRefusedAndNothingIsWritten)
{
    QTemporaryDir outside;
    const QString precious = outside.filePath(QStringLiteral("precious.txt"));
    testing_files::putFile(precious, "not a catalogue");
    FakeWindow w;
    QDir().mkpath(w.folder());
    ASSERT_TRUE(QFile::link(precious, w.filePath(QStringLiteral("link"))));
    w.list->loadCatalogue(kNew);
    w.commands->setCatalogueChanged(true);

    // Typed in the name box: no question about replacing it, just the refusal.
    w.panel->setNameText(QStringLiteral("link"));
    w.commands->requestSaveCatalogue();
    EXPECT_FALSE(w.questions.shown());
    EXPECT_TRUE(shows(w, {.icon = "ATTE", .title = "attention",
                          .text = "\"link.quotana\" is a link to somewhere else. nothing has been saved."}));
    // Any other caller, in any letter case.
    EXPECT_FALSE(w.commands->saveCatalogue(QStringLiteral("LINK")));
    EXPECT_TRUE(shows(w, {.icon = "ATTE"}));

    EXPECT_EQ(testing_files::fileBytes(precious), "not a catalogue");
    EXPECT_TRUE(QFileInfo(w.filePath(QStringLiteral("link"))).isSymLink());
    EXPECT_EQ(folderFiles(w), QStringList{"link.quotana"});
    EXPECT_TRUE(w.commands->catalogueChanged());
    EXPECT_TRUE(w.questions.workAreaEnabled());
}

TEST(SaveCatalogue, ASaveAskedForOnTheWayOutSavesTheNotesAndEnds)
{
    FakeWindow w;
    w.list->loadCatalogue(kNew);
    w.commands->setExitAfterSave(true);
    EXPECT_TRUE(w.commands->saveCatalogue(QStringLiteral("Last")));
    EXPECT_EQ(w.notesSaved, 1);
    EXPECT_EQ(w.programEnds, 1);
}

TEST(SaveCatalogue, CreatesTheCatalogueFolderWhenItIsMissing)
{
    FakeWindow w;
    QDir(w.folder()).removeRecursively();
    w.list->loadCatalogue(kNew);
    EXPECT_TRUE(w.commands->saveCatalogue(QStringLiteral("First")));
    EXPECT_EQ(w.readCatalogue(QStringLiteral("First")), kNew);
}

// --- another folder than the catalogue folder -------------------------------

class OtherFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        course = QDir(w.folder()).filePath(QStringLiteral("course"));
        w.writeCatalogueIn(course, QStringLiteral("Essay"), kOld);
        w.writeCatalogue(QStringLiteral("Essay"), kOld); // same name, in the catalogue folder
        w.panel->FrameFILE->show();
        ASSERT_TRUE(w.panel->DirMEDIA->setPath(course));
        w.list->loadCatalogue(kNew);
        w.commands->setCatalogueChanged(true);
    }
    QStringList courseFiles() const { return QDir(course).entryList(QDir::Files, QDir::Name); }
    void expectCatalogueFolderUntouched()
    {
        EXPECT_EQ(folderFiles(w), QStringList{"Essay.quotana"});
        EXPECT_EQ(w.readCatalogue(QStringLiteral("Essay")), kOld);
    }
    FakeWindow w;
    QString course;
};

TEST_F(OtherFolder, SaveReplaceOpenAndDeleteWorkInTheChosenFolder)
{
    ASSERT_EQ(w.panel->folder(), course);
    ASSERT_EQ(w.panel->FileMEDIA, QStringList{"Essay.quotana"});

    w.panel->setNameText(QStringLiteral("Report"));
    w.commands->requestSaveCatalogue();
    EXPECT_TRUE(shows(w, {.title = "save done"}));
    EXPECT_EQ(courseFiles(), (QStringList{"Essay.quotana", "Report.quotana"}));

    w.commands->setCatalogueChanged(true);
    w.panel->setNameText(QStringLiteral("essay"));
    w.commands->requestSaveCatalogue();
    ASSERT_EQ(w.questions.pendingAction(), "SAVE");
    w.questions.answer(mainwin::kAnswerYes);
    EXPECT_EQ(openCatalogueFile(QDir(course).filePath(QStringLiteral("Essay.quotana"))).value.records, kNew);

    w.writeCatalogueIn(course, QStringLiteral("Older"), kOld);
    w.panel->FrameFILE->show();
    w.chooseSaved(1); // Essay, Older, Report
    ASSERT_EQ(w.panel->nameText(), "Older");
    w.commands->requestOpenCatalogue();
    EXPECT_TRUE(shows(w, {.title = "media open"}));
    EXPECT_EQ(w.list->takeCatalogue(), kOld);
    EXPECT_EQ(w.commands->catalogueName(), "Older");

    w.panel->FrameFILE->show();
    w.chooseSaved(2);
    w.commands->requestDeleteCatalogueFile();
    w.questions.answer(mainwin::kAnswerYes);
    EXPECT_TRUE(shows(w, {.title = "deleted"}));
    EXPECT_EQ(courseFiles(), (QStringList{"Essay.quotana", "Older.quotana"}));
    EXPECT_EQ(w.panel->FileMEDIA, (QStringList{"Essay.quotana", "Older.quotana"}));
    expectCatalogueFolderUntouched();
}

TEST_F(OtherFolder, AFolderThatCannotBeWrittenSaysSaveFailedAndLosesNothing)
{
    PermissionsApply permissions;
    if (!permissions.active())
        GTEST_SKIP() << "file permissions do not apply here";
    ASSERT_TRUE(setFolderAccess(course, true, false));
    const struct Case {
        const char* typed;
    } cases[] = {{"New One"}, {"Essay"}}; // a new file, and the replaced one
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        w.commands->setCatalogueChanged(true);
        w.panel->FrameFILE->show();
        w.panel->setNameText(QString::fromLatin1(c.typed));
        w.commands->requestSaveCatalogue();
        if (w.questions.shown())
            w.questions.answer(mainwin::kAnswerYes);
        EXPECT_TRUE(shows(w, {.icon = "STOP", .title = "save failed", .contains = "the folder is read-only"}));
        EXPECT_TRUE(w.commands->catalogueChanged());
        EXPECT_EQ(w.commands->catalogueName(), "unsaved");
        EXPECT_TRUE(w.panel->shown());
        EXPECT_EQ(w.list->takeCatalogue(), kNew);
    }
    EXPECT_EQ(courseFiles(), QStringList{"Essay.quotana"});
    EXPECT_EQ(openCatalogueFile(QDir(course).filePath(QStringLiteral("Essay.quotana"))).value.records, kOld);
    setFolderAccess(course, true, true);
    expectCatalogueFolderUntouched();
}

TEST_F(OtherFolder, AFolderThatHasGoneIsNotMadeAgain)
{
    ASSERT_TRUE(QDir(course).removeRecursively());
    w.panel->setNameText(QStringLiteral("Report"));
    w.commands->requestSaveCatalogue();
    EXPECT_TRUE(shows(w, {.title = "save failed", .contains = "cannot be found"}));
    EXPECT_FALSE(QDir(course).exists());
    EXPECT_TRUE(w.commands->catalogueChanged());
}

// --- open ---------------------------------------------------------------

class OpenFlow : public ::testing::Test {
protected:
    void SetUp() override
    {
        w.writeCatalogue(QStringLiteral("Alpha"), kOld);
        w.writeCatalogue(QStringLiteral("Thesis"), kNew);
        w.list->loadCatalogue({makeRecord("monograph", "in memory", "Mem, M. ...", "2000")});
        w.commands->setCatalogueChanged(true);
        w.panel->FrameFILE->show();
        w.chooseSaved(1); // Thesis
    }
    void expectOpenedThesis()
    {
        EXPECT_EQ(w.list->takeCatalogue(), kNew);
        EXPECT_EQ(w.commands->catalogueName(), "Thesis");
        EXPECT_EQ(w.panel->nameText(), "Thesis");
        EXPECT_FALSE(w.commands->catalogueChanged());
        EXPECT_FALSE(w.commands->exitAfterSave());
        EXPECT_FALSE(w.panel->shown());
        EXPECT_TRUE(w.questions.workAreaEnabled());
        EXPECT_TRUE(shows(w, {.title = "media open", .text = "'Thesis' media resource catalogue has been opened."}));
    }
    FakeWindow w;
};

TEST_F(OpenFlow, ChoosingARowPutsItsNameInTheNameBox) { EXPECT_EQ(w.panel->nameText(), "Thesis"); }

TEST_F(OpenFlow, AnUnchangedCatalogueOpensAtOnce)
{
    w.commands->setCatalogueChanged(false);
    w.commands->setExitAfterSave(true);
    w.commands->requestOpenCatalogue();
    EXPECT_FALSE(w.questions.shown());
    expectOpenedThesis();
}

TEST_F(OpenFlow, AChangedCatalogueAsksAndNoDropsTheChanges)
{
    w.commands->requestOpenCatalogue();
    ASSERT_TRUE(w.questions.shown());
    EXPECT_EQ(w.questions.pendingAction(), "OPEN");
    EXPECT_TRUE(shows(w, {.title = "save change?",
                          .text = "the current catalogue has changed. do you want to save the changes?"}));
    w.questions.answer(mainwin::kAnswerNo);
    expectOpenedThesis();
    EXPECT_EQ(folderFiles(w), (QStringList{"Alpha.quotana", "Thesis.quotana"}));
}

TEST_F(OpenFlow, YesSavesTheNamedCatalogueFirst)
{
    w.commands->document().name = QStringLiteral("Mine");
    w.commands->requestOpenCatalogue();
    w.questions.answer(mainwin::kAnswerYes);
    EXPECT_EQ(w.readCatalogue(QStringLiteral("Mine")).at(0)[mainTitle], "in memory");
    expectOpenedThesis();
}

TEST_F(OpenFlow, YesOnANeverSavedCatalogueAsksForANameAndKeepsTheChanges)
{
    w.commands->requestOpenCatalogue();
    w.questions.answer(mainwin::kAnswerYes);
    EXPECT_FALSE(QFile::exists(w.filePath(QStringLiteral("unsaved"))));
    EXPECT_EQ(folderFiles(w), (QStringList{"Alpha.quotana", "Thesis.quotana"}));
    EXPECT_EQ(w.list->takeCatalogue().at(0)[mainTitle], "in memory");
    EXPECT_TRUE(w.commands->catalogueChanged());
    EXPECT_TRUE(w.panel->shown());
    EXPECT_TRUE(w.questions.workAreaEnabled());
}

TEST_F(OpenFlow, AFileThatCannotBeReadKeepsTheOldCatalogue)
{
    QFile::remove(w.filePath(QStringLiteral("Thesis"))); // gone since the panel listed it
    w.commands->setCatalogueChanged(false);
    w.commands->requestOpenCatalogue();
    EXPECT_TRUE(shows(w, {.icon = "STOP", .title = "open failed"}));
    EXPECT_EQ(w.list->takeCatalogue().at(0)[mainTitle], "in memory");
    EXPECT_EQ(w.commands->catalogueName(), "unsaved");
    EXPECT_TRUE(w.panel->shown());
    EXPECT_TRUE(w.questions.workAreaEnabled());
}

TEST_F(OpenFlow, TheRowOpensTheFileItNamedWhenTheListWasShown)
{
    // A save between listing and opening adds a file ahead of the chosen one.
    w.commands->document().name = QStringLiteral("Aardvark");
    w.commands->requestOpenCatalogue();
    w.questions.answer(mainwin::kAnswerYes);
    ASSERT_TRUE(QFile::exists(w.filePath(QStringLiteral("Aardvark"))));
    expectOpenedThesis();
}

// --- new and delete all ---------------------------------------------------

TEST(NewCatalogue, EmptiesTheCatalogueAndNamesItUnsaved)
{
    FakeWindow w;
    w.list->loadCatalogue(kNew);
    w.grid->show();
    w.commands->document() = {QStringLiteral("Thesis"), true, true};
    w.panel->setNameText(QStringLiteral("Thesis"));

    w.commands->newCatalogue();
    EXPECT_EQ(w.list->itemCount(), 0);
    EXPECT_FALSE(w.grid->isVisibleTo(&w.workArea));
    EXPECT_EQ(w.commands->catalogueName(), "unsaved");
    EXPECT_FALSE(w.commands->catalogueChanged());
    EXPECT_FALSE(w.commands->exitAfterSave());
    EXPECT_EQ(w.panel->nameText(), "");
    EXPECT_EQ(w.entryCleared, 1);
    ASSERT_GE(w.notices.size(), 2u);
    EXPECT_EQ(w.notices[w.notices.size() - 2].title, "deleted");
    EXPECT_TRUE(shows(w, {.icon = "INFO", .title = "information ",
                          .text = "a new media resource catalogue has been created."}));
}

TEST(NewCatalogue, YesToSaveChangesOnANeverSavedCatalogueWritesNothing)
{
    FakeWindow w;
    w.list->loadCatalogue(kNew);
    w.commands->setCatalogueChanged(true);
    w.questions.askConfirmation(mainwin::saveChangeQuestion(mainwin::pending::newNew));
    w.questions.answer(mainwin::kAnswerYes);
    EXPECT_TRUE(folderFiles(w).isEmpty());
    EXPECT_EQ(w.list->takeCatalogue(), kNew);
    EXPECT_TRUE(w.commands->catalogueChanged());
    EXPECT_TRUE(w.panel->shown());
}

TEST(DeleteAll, EmptiesTheListAndLeavesTheFlags)
{
    FakeWindow w;
    w.list->loadCatalogue(kNew);
    w.grid->show();
    w.commands->document().name = QStringLiteral("Thesis");
    w.commands->setCatalogueChanged(true);
    w.questions.askConfirmation(mainwin::deleteAllQuestion());
    w.questions.answer(mainwin::kAnswerYes);
    EXPECT_EQ(w.list->itemCount(), 0);
    EXPECT_FALSE(w.grid->isVisibleTo(&w.workArea));
    EXPECT_EQ(w.commands->catalogueName(), "Thesis");
    EXPECT_TRUE(w.commands->catalogueChanged());
    EXPECT_EQ(w.entryCleared, 1);
    EXPECT_GE(w.statusUpdates, 1);
    EXPECT_TRUE(shows(w, {.title = "deleted",
                          .text = "all media resources have been deleted from your media resource catalogue."}));
}

// --- deleting a saved catalogue -------------------------------------------

class DeleteFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* n : {"Alpha", "Beta", "Gamma"})
            w.writeCatalogue(QString::fromLatin1(n), kOld);
        w.panel->FrameFILE->show();
        w.chooseSaved(1);
        w.panel->setNameText(QStringLiteral("Alp")); // typed over after choosing
    }
    FakeWindow w;
};

TEST_F(DeleteFile, AsksAboutDeletesAndReportsTheChosenFile)
{
    w.commands->requestDeleteCatalogueFile();
    ASSERT_TRUE(w.questions.shown());
    EXPECT_EQ(w.questions.pendingAction(), "DELETE");
    EXPECT_TRUE(shows(w, {.title = "delete?",
                          .text = "are you sure you want to delete the 'Beta' media resource catalogue?"}));

    w.questions.answer(mainwin::kAnswerYes);
    EXPECT_EQ(folderFiles(w), (QStringList{"Alpha.quotana", "Gamma.quotana"}));
    EXPECT_TRUE(shows(w, {.icon = "INFO", .title = "deleted",
                          .text = "the 'Beta' media resource catalogue has been deleted."}));
    EXPECT_EQ(w.panel->FileMEDIA, (QStringList{"Alpha.quotana", "Gamma.quotana"}));
    EXPECT_EQ(w.panel->LabelREFLIST->caption(), "2 saved media resource catalogues");
}

TEST_F(DeleteFile, AFailedDeletionSaysSo)
{
    w.commands->requestDeleteCatalogueFile();
    QFile::remove(w.filePath(QStringLiteral("Beta")));
    w.questions.answer(mainwin::kAnswerYes);
    EXPECT_TRUE(shows(w, {.icon = "STOP"}));
    EXPECT_NE(w.lastNotice().title, "deleted");
    EXPECT_EQ(folderFiles(w), (QStringList{"Alpha.quotana", "Gamma.quotana"}));
}

TEST_F(DeleteFile, NoDeletesNothing)
{
    w.commands->requestDeleteCatalogueFile();
    w.questions.answer(mainwin::kAnswerNo);
    EXPECT_EQ(folderFiles(w).size(), 3);
}

} // namespace

// --- the file on disk is not what this window had -------------------------

namespace {

const Catalogue kFirst = {makeRecord("book - author", "first window's", "One, O. ...", "2001")};
const Catalogue kSecond = {makeRecord("book - author", "second window's", "Two, T. ...", "2002")};

// Two windows on one catalogue folder, both having opened "Shared".
struct TwoWindows : ::testing::Test {
    void SetUp() override
    {
        first.writeCatalogue(QStringLiteral("Shared"), kOld);
        ASSERT_TRUE(second.panel->setFolder(first.folder()));
        for (FakeWindow* w : {&first, &second}) {
            w->chooseSaved(0);
            ASSERT_TRUE(w->commands->openCatalogue());
        }
    }
    static void saveOwn(FakeWindow& w, const Catalogue& records)
    {
        w.list->loadCatalogue(records);
        w.commands->setCatalogueChanged(true);
        w.panel->setNameText(QStringLiteral("Shared"));
        w.commands->requestSaveCatalogue();
    }
    Catalogue onDisk() const { return first.readCatalogue(QStringLiteral("Shared")); }

    FakeWindow first;
    FakeWindow second;
};

} // namespace

TEST_F(TwoWindows, TheSecondSaveAsksBeforeReplacingTheFirstOnes)
{
    saveOwn(first, kFirst);
    EXPECT_TRUE(shows(first, {.title = "save done"}));
    saveOwn(second, kSecond);

    ASSERT_TRUE(second.questions.shown());
    EXPECT_EQ(second.questions.pendingAction(), "SAVE");
    EXPECT_TRUE(shows(second, {.title = "replace file?",
                               .text = "the file shared has been changed since you opened or saved it. "
                                       "do you want to replace the existing file?"}));
    EXPECT_EQ(onDisk(), kFirst);
    EXPECT_TRUE(second.commands->catalogueChanged());

    second.questions.answer(mainwin::kAnswerNo);
    EXPECT_EQ(onDisk(), kFirst);
    EXPECT_TRUE(second.commands->catalogueChanged());

    // Asked again, "yes" replaces it; the first window now is the one to be asked.
    saveOwn(second, kSecond);
    ASSERT_TRUE(second.questions.shown());
    second.questions.answer(mainwin::kAnswerYes);
    EXPECT_TRUE(shows(second, {.title = "save done"}));
    EXPECT_EQ(onDisk(), kSecond);
    EXPECT_FALSE(second.commands->catalogueChanged());
    saveOwn(first, kFirst);
    EXPECT_TRUE(first.questions.shown());
    EXPECT_EQ(onDisk(), kSecond);
}

TEST_F(TwoWindows, AChangeAfterTheQuestionIsAskedAboutAgain)
{
    saveOwn(first, kFirst);
    saveOwn(second, kSecond);
    ASSERT_TRUE(second.questions.shown());
    // While the second window asks, the first saves once more.
    first.list->loadCatalogue(kNew);
    first.commands->setCatalogueChanged(true);
    first.commands->requestSaveCatalogue();
    ASSERT_EQ(onDisk(), kNew);
    second.questions.answer(mainwin::kAnswerYes);
    EXPECT_TRUE(second.questions.shown());
    EXPECT_TRUE(shows(second, {.title = "replace file?"}));
    EXPECT_EQ(onDisk(), kNew);
}

// The save before another action meets a changed file: the question stays open
// and the other action waits for its answer.
TEST_F(TwoWindows, SavingBeforeAnOpenAsksAndOpensAfterTheAnswer)
{
    saveOwn(first, kFirst);
    first.writeCatalogue(QStringLiteral("Other"), kNew); // in the folder both windows show
    second.list->loadCatalogue(kSecond);
    second.commands->setCatalogueChanged(true);
    second.chooseSaved(0); // Other
    second.commands->requestOpenCatalogue();
    ASSERT_EQ(second.questions.pendingAction(), "OPEN");
    second.questions.answer(mainwin::kAnswerYes);

    ASSERT_TRUE(second.questions.shown());
    EXPECT_EQ(second.questions.pendingAction(), "SAVE");
    EXPECT_TRUE(shows(second, {.title = "replace file?"}));
    EXPECT_EQ(second.panel->nameText(), "Shared");
    EXPECT_EQ(second.list->takeCatalogue(), kSecond);
    EXPECT_EQ(onDisk(), kFirst);
    second.questions.answer(mainwin::kAnswerYes);
    EXPECT_TRUE(shows(second, {.title = "media open"}));
    EXPECT_EQ(onDisk(), kSecond);
    EXPECT_EQ(second.commands->catalogueName(), "Other");
    EXPECT_EQ(second.list->takeCatalogue(), kNew);
}

TEST(SaveCatalogue, AFileItsOwnerMadeReadOnlyIsNotReplaced)
{
    for (const QFile::Permissions mode : {QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther, QFile::Permissions()}) {
        FakeWindow w;
        w.writeCatalogue(QStringLiteral("Thesis"), kOld);
        w.chooseSaved(0);
        ASSERT_TRUE(w.commands->openCatalogue());
        ASSERT_TRUE(QFile::setPermissions(w.filePath(QStringLiteral("Thesis")), mode));
        w.list->loadCatalogue(kNew);
        w.commands->setCatalogueChanged(true);
        w.commands->requestSaveCatalogue();
        EXPECT_TRUE(shows(w, {.title = "save failed",
                              .text = "your media resource catalogue could not be saved: "
                                      "\"Thesis.quotana\" is read-only."}));
        EXPECT_TRUE(w.commands->catalogueChanged());
        const QFile::Permissions userBits = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
        EXPECT_EQ(QFile::permissions(w.filePath(QStringLiteral("Thesis"))) & ~userBits, mode);
        QFile::setPermissions(w.filePath(QStringLiteral("Thesis")), QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_EQ(w.readCatalogue(QStringLiteral("Thesis")), kOld);
        EXPECT_EQ(strayFiles(w.folder(), {"Thesis.quotana"}), QStringList());
    }
}

TEST_F(OpenFlow, AFileThatIsNoCatalogueSaysSoAndKeepsTheOldCatalogue)
{
    testing_files::putFile(w.filePath(QStringLiteral("Thesis")), "\"99999990: 0001\"\r\"000100: a\"\r");
    w.commands->setCatalogueChanged(false);
    w.commands->requestOpenCatalogue();
    EXPECT_TRUE(shows(w, {.title = "open failed",
                          .text = "the 'Thesis' media resource catalogue could not be opened. "
                                  "nothing in it reads as a media resource catalogue."}));
    EXPECT_EQ(w.list->takeCatalogue().at(0)[mainTitle], "in memory");
    EXPECT_EQ(w.commands->catalogueName(), "unsaved");
}

TEST(FilePanelListing, ClearsWhatKilledSavesLeftInTheFolder)
{
    FakeWindow w;
    w.writeCatalogue(QStringLiteral("big"), kOld);
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const QString leftOver = QStringLiteral(".big.quotana.velmora-%1-a1b2").arg(child);
    testing_files::putFile(QDir(w.folder()).filePath(leftOver), "half a catalogue");
    testing_files::putFile(QDir(w.folder()).filePath(".big.quotana.mine"), "the user's");
    w.panel->FormMain_DirMEDIA_Change();
    EXPECT_EQ(strayFiles(w.folder(), {"big.quotana"}), QStringList{".big.quotana.mine"});
}
