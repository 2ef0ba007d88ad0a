#pragma once
// What the catalogue's windows need of the main window. The main window
// implements it; tests use a fake.

#include "catalogue/catalogue_file.h"
#include "catalogue/catalogue_record.h"

#include <QString>

namespace catalogue {

class CatalogueHost {
public:
    virtual ~CatalogueHost() = default;

    // Info panel: icon "INFO", "STOP", "ATTE" or "".
    virtual void showNotice(const QString& icon, const QString& title, const QString& text) = 0;
    // askConfirmation: work area off, beep, pending code, "STOP" notice, yes/no panel.
    virtual void askConfirmation(const QString& code, const QString& title, const QString& text) = 0;

    // The code of the question open in the confirmation panel; "" when none is.
    virtual QString openQuestion() const = 0;

    // The work area FrameMAIN.
    virtual void setWorkAreaEnabled(bool on) = 0;
    virtual bool workAreaEnabled() const = 0;

    // The entry form. loadRecord writes the media type first (re-laying the
    // form and closing the media type list), then the ten author lines, the
    // ten item slots and the ten roles, each through its box.
    virtual void loadRecord(const CatalogueRecord& record) = 0;
    // Every author line and item slot emptied, the media type kept, then
    // resetAuthorScroll.
    virtual void clearEntryForm() = 0;
    virtual void resetAuthorScroll() = 0;

    // Toolbar buttons 7 and 8 of the media view ("copy", "paste").
    virtual void setCopyPasteEnabled(bool on) = 0;
    // updateCatalogueStatus and updateGridScroll: status line, button
    // enabling by item count, the list shown once it holds an item.
    virtual void updateCatalogueStatus() = 0;
    // The file panel has been hidden: the mode marker ShapeSELECTED2 hidden,
    // the divider LineDIVIDE5 shown.
    virtual void filePanelClosed() = 0;

    // FormMain_TextNOTES_LostFocus, then endProgram: the end of a save that
    // was asked for on the way out.
    virtual void saveNotes() = 0;
    virtual void endProgram() = 0;
    // The last step of a save that got past the name check. With
    // exitAfterSave on, a written file ends the program; a failed one leaves
    // it open. The main window routes this through its shut-down.
    virtual void catalogueSaveFinished(bool saved, bool exitAfterSave)
    {
        if (saved && exitAfterSave) {
            saveNotes();
            endProgram();
        }
    }

    // What a save stamps into the file's header: version and time.
    virtual FileStamp fileStamp() const = 0;
};

} // namespace catalogue
