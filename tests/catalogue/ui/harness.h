#pragma once
// A stand-in main window for the catalogue's windows: a work area holding the
// catalogue list and the file panel, the real question panel of the main
// window's core, and a record of what the catalogue asked of its host.

#include "catalogue/catalogue_file.h"
#include "catalogue/ui/catalogue_commands.h"
#include "catalogue/ui/catalogue_host.h"
#include "catalogue/ui/catalogue_list.h"
#include "catalogue/ui/file_panel.h"
#include "main/main_actions.h"
#include "main/question_panel.h"
#include "platform/desktop/system.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_program_dir.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QWidget>
#include <memory>
#include <ostream>
#include <vector>

namespace testing_catalogue {

using namespace catalogue;

struct Notice {
    QString icon, title, text;
};

inline CatalogueRecord makeRecord(const QString& media, const QString& title, const QString& author,
                                  const QString& year, bool ticked = true)
{
    CatalogueRecord r;
    r[checkMark] = ticked ? kTick : QString();
    r[mediaType] = media;
    r[shortTitle] = title + QStringLiteral(" ...");
    r[sortKey] = author;
    r[listDate] = year;
    r[authorLastNameField(0)] = author;
    r[mainTitle] = title;
    r[authorRoleField(0)] = QStringLiteral("Editor");
    r[webAddress] = QStringLiteral("http://example.org/") + title;
    return r;
}

class FakeWindow : public CatalogueHost, public mainwin::MainActions {
public:
    FakeWindow()
        : questions(*this)
    {
        desktop::initResources();
        workArea.resize(800, 600);
        grid = new forms::FlexGridView(&workArea);
        grid->setGeometry(forms::twipsRect(1065, 675, 7260, 4000));
        grid->hide();
        panel = new FilePanel(&workArea);
        panel->hide();
        list = std::make_unique<CatalogueList>(*grid, static_cast<CatalogueHost&>(*this));
        commands = std::make_unique<CatalogueCommands>(static_cast<CatalogueHost&>(*this), *list, *panel);
        volumes = {{QStringLiteral("/"), QStringLiteral("/")}, {dir.path(), QStringLiteral("test volume")}};
        panel->setVolumeSource([this] { return volumes; });
        panel->setFolder(folder());
        questions.setChangedHandler([this] { workArea.setEnabled(questions.workAreaEnabled()); });
        workArea.show();
        QApplication::processEvents();
    }

    QString folder() const { return dir.file(QStringLiteral("my media resource catalogues")); }
    QString filePath(const QString& name) const { return QDir(folder()).filePath(name + kCatalogueExtension); }
    // name is a catalogue name, or a file name when it ends in the extension in any letter case.
    void writeCatalogue(const QString& name, const Catalogue& records) { writeCatalogueIn(folder(), name, records); }
    void writeCatalogueIn(const QString& in, const QString& name, const Catalogue& records)
    {
        QDir().mkpath(in);
        const QString file = name.endsWith(kCatalogueExtension, Qt::CaseInsensitive) ? name : name + kCatalogueExtension;
        if (!saveCatalogueFileNamed(records, in, file, fileStamp()))
            std::abort();
    }
    Catalogue readCatalogue(const QString& name) const { return openCatalogueFile(filePath(name)).value.records; }
    const Notice& lastNotice() const { return notices.back(); }
    // Opens the panel with row `row` chosen, as the user leaves it.
    void chooseSaved(int row)
    {
        panel->FormMain_DirMEDIA_Change();
        panel->selectRow(row);
    }

    // --- CatalogueHost ---
    void showNotice(const QString& icon, const QString& title, const QString& text) override
    {
        notices.push_back({icon, title, text});
    }
    void askConfirmation(const QString& code, const QString& title, const QString& text) override
    {
        questions.askConfirmation(code, title, text);
    }
    QString openQuestion() const override { return questions.shown() ? questions.pendingAction() : QString(); }
    void setWorkAreaEnabled(bool on) override { questions.setWorkAreaEnabled(on); }
    bool workAreaEnabled() const override { return questions.workAreaEnabled(); }
    void loadRecord(const CatalogueRecord& record) override { loaded.push_back(record); }
    void clearEntryForm() override { ++entryCleared; }
    void resetAuthorScroll() override { ++authorResets; }
    void setCopyPasteEnabled(bool on) override { copyPasteEnabled = on; }
    void updateCatalogueStatus() override
    {
        ++statusUpdates;
        if (list->itemCount() > 0)
            grid->show();
    }
    void filePanelClosed() override { ++panelClosings; }
    void saveNotes() override { ++notesSaved; }
    void endProgram() override { ++programEnds; }
    FileStamp fileStamp() const override { return {QDateTime(QDate(2006, 3, 7), QTime(21, 5, 33)), 1, 2, 3}; }

    // --- MainActions, as the main window forwards them ---
    void clearInfoPanel() override { notices.push_back({}); }
    void beep() override {}
    bool saveCatalogue(const QString& name) override { return commands->saveCatalogue(name); }
    void openCatalogue() override { (void)commands->openCatalogue(); } // as the main window does
    void newCatalogue() override { commands->newCatalogue(); }
    void deleteAllMediaResources() override { commands->deleteAllMediaResources(); }
    bool deleteSelectedCatalogueFile() override { return commands->deleteSelectedCatalogueFile(); }
    void refreshSavedCatalogueList() override { panel->FormMain_DirMEDIA_Change(); }
    void showFilePanelForName() override { panel->showForName(); }
    void printReferenceList() override {}
    void unloadCiteToolbar() override {}
    void unloadHelpWindow() override {}
    QString catalogueName() const override { return commands->catalogueName(); }
    bool catalogueChanged() const override { return commands->catalogueChanged(); }
    QString nameBoxText() const override { return panel->nameText(); }
    bool exitAfterSave() const override { return commands->exitAfterSave(); }
    void setExitAfterSave(bool on) override { commands->setExitAfterSave(on); }

    TempProgramDir dir;
    QList<forms::Drive> volumes; // what the drive list is given
    QWidget workArea;
    forms::FlexGridView* grid = nullptr;
    FilePanel* panel = nullptr;
    std::unique_ptr<CatalogueList> list;
    std::unique_ptr<CatalogueCommands> commands;
    mainwin::QuestionPanel questions;

    std::vector<Notice> notices;
    std::vector<CatalogueRecord> loaded;
    int entryCleared = 0;
    int authorResets = 0;
    bool copyPasteEnabled = true;
    int statusUpdates = 0;
    int panelClosings = 0;
    int notesSaved = 0;
    int programEnds = 0;
};

// Raw mouse events on a grid view, as the platform sends them.
inline void sendMouse(forms::FlexGridView& view, QEvent::Type type, Qt::MouseButton button, QPoint widgetPos,
                      Qt::MouseButtons held)
{
    const QPoint p = widgetPos - view.viewport()->pos();
    QMouseEvent ev(type, QPointF(p), QPointF(view.viewport()->mapToGlobal(p)), button, held, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &ev);
}

inline QPoint cellCentre(const forms::FlexGridView& view, int row, int col) { return view.cellRect(row, col).center(); }

inline void click(forms::FlexGridView& view, int row, int col, Qt::MouseButton b = Qt::LeftButton)
{
    const QPoint p = cellCentre(view, row, col);
    sendMouse(view, QEvent::MouseButtonPress, b, p, b);
    sendMouse(view, QEvent::MouseButtonRelease, b, p, Qt::NoButton);
}

inline void doubleClick(forms::FlexGridView& view, int row, int col)
{
    const QPoint p = cellCentre(view, row, col);
    sendMouse(view, QEvent::MouseButtonPress, Qt::LeftButton, p, Qt::LeftButton);
    sendMouse(view, QEvent::MouseButtonRelease, Qt::LeftButton, p, Qt::NoButton);
    sendMouse(view, QEvent::MouseButtonDblClick, Qt::LeftButton, p, Qt::LeftButton);
    sendMouse(view, QEvent::MouseButtonRelease, Qt::LeftButton, p, Qt::NoButton);
}

} // namespace testing_catalogue
