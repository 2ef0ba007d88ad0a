#pragma once
// A main window over a temporary user data folder and installation, a
// hand-driven clock and recording fakes for the launcher, printer, clipboard
// and the program's end.

#include "catalogue/catalogue_record.h"
#include "platform/storage/program_folder.h"
#include "main/ui/form_main.h"
#include "platform/forms/timer.h"
#include "tests/support/desktop_fakes.h"
#include "tests/support/temp_program_dir.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace mainwin::test {

using RecordingClipboard = MemoryClipboard;

// A ticked book by one author, as "add" would store it.
inline catalogue::CatalogueRecord book(const QString& surname, const QString& title, const QString& year)
{
    catalogue::CatalogueRecord r;
    r[catalogue::checkMark] = catalogue::kTick;
    r[catalogue::mediaType] = QStringLiteral("book - author");
    r[catalogue::shortTitle] = title;
    r[catalogue::sortKey] = surname + title;
    r[catalogue::listDate] = year;
    r[catalogue::authorLastNameField(0)] = surname;
    r[catalogue::mainTitle] = title;
    r[catalogue::itemDate] = year;
    r[catalogue::publisher] = QStringLiteral("Penguin");
    r[catalogue::place] = QStringLiteral("London");
    return r;
}

class MainWindowTest : public ::testing::Test {
protected:
    TempProgramDir dir;       // user data
    TempProgramDir installed; // what ships with the program
    forms::TestClock clock;
    // A start fails where the program file is missing, as it would for real.
    std::shared_ptr<fakes::Launcher> launcher =
        std::make_shared<fakes::Launcher>(fakes::Launcher::Answer::StartedIfTheFileExists);
    std::shared_ptr<fakes::Printer> printer = std::make_shared<fakes::Printer>();
    std::shared_ptr<RecordingClipboard> clipboard = std::make_shared<RecordingClipboard>();
    bool keysCanBeSent = false;
    bool inWaylandSession = false;
    // The machine's volumes as the drive list sees them: the root and the program folder's.
    QList<forms::Drive> volumes{{QStringLiteral("/"), QStringLiteral("/")}, {dir.path(), QStringLiteral("test volume")}};
    int endCalls = 0;
    std::unique_ptr<FormMain> form;

    void SetUp() override
    {
        storage::setUserDataFolderOverride(dir.path());
        storage::setInstallationOverride(installed.path());
    }
    void TearDown() override
    {
        form.reset();
        storage::setUserDataFolderOverride(QString());
        storage::setInstallationOverride(QString());
    }

    Environment environment()
    {
        Environment env;
        env.clock = &clock;
        env.launcher = launcher;
        env.printer = printer;
        env.clipboard = clipboard;
        env.canSendKeys = [this] { return keysCanBeSent; };
        env.waylandSession = [this] { return inWaylandSession; };
        env.volumes = [this] { return volumes; };
        env.endProgram = [this] { ++endCalls; };
        return env;
    }

    FormMain& start()
    {
        form = std::make_unique<FormMain>(environment());
        return *form;
    }

    void writeFile(const QString& name, const QByteArray& bytes) { writeInto(dir, name, bytes); }
    void writeShippedFile(const QString& name, const QByteArray& bytes) { writeInto(installed, name, bytes); }
    void writeInto(const TempProgramDir& folder, const QString& name, const QByteArray& bytes)
    {
        QFile f(folder.file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readFile(const QString& name)
    {
        QFile f(dir.file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace mainwin::test
