#pragma once
// What the main window's core asks the rest of the program to do. The window
// implements it over the catalogue commands, the file panel, the notes pad,
// the printer and its own info panel; tests use a mock.

#include <QString>

namespace mainwin {

class MainActions {
public:
    virtual ~MainActions() = default;

    // Info panel.
    virtual void showNotice(const QString& icon, const QString& title, const QString& text) = 0;
    virtual void clearInfoPanel() = 0;
    virtual void beep() = 0;

    // Catalogue file and commands. saveCatalogue answers whether the file was written.
    [[nodiscard]] virtual bool saveCatalogue(const QString& name) = 0;
    virtual void openCatalogue() = 0;
    virtual void newCatalogue() = 0;
    virtual void deleteAllMediaResources() = 0;
    // Deletes the file of the saved-catalogue list's current row and refreshes the
    // file list; answers whether the file is gone.
    [[nodiscard]] virtual bool deleteSelectedCatalogueFile() = 0;
    // FormMain_DirMEDIA_Change.
    virtual void refreshSavedCatalogueList() = 0;
    // Marker beside "save | open", LineDIVIDE5 hidden, file panel shown, focus in
    // the name box with the caret at its end.
    virtual void showFilePanelForName() = 0;

    virtual void printReferenceList() = 0;
    virtual void saveNotes() = 0; // FormMain_TextNOTES_LostFocus
    virtual void unloadCiteToolbar() = 0;
    virtual void unloadHelpWindow() = 0;
    // Ends the program at once without any unload guard; saves nothing.
    virtual void endProgram() = 0;

    // Document flags kept by the catalogue side.
    virtual QString catalogueName() const = 0;
    virtual bool catalogueChanged() const = 0; // the flag's text read as a number is 1
    virtual QString nameBoxText() const = 0;   // TextFILEMEDIA
    virtual bool exitAfterSave() const = 0;
    virtual void setExitAfterSave(bool on) = 0;
};

// A flag held as text, read as a number and compared with 1 ("1", " 1", "1.0").
bool textFlagIsOne(const QString& flag);

} // namespace mainwin
