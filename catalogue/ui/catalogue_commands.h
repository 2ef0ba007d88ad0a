#pragma once
// The catalogue's commands and their flows: the save and open requests with
// their questions, save, open, new, delete-all and deleting a saved file.
// The document flags live here (document()); the main window reads them and
// forwards its MainActions to these operations.

#include "catalogue/ui/catalogue_document.h"
#include "catalogue/ui/catalogue_host.h"
#include "catalogue/ui/catalogue_list.h"
#include "catalogue/ui/file_panel.h"

#include <QHash>
#include <QObject>
#include <QString>

namespace catalogue {

// Why a name cannot be a catalogue file in the catalogue folder; "" when it can.
QString catalogueNameProblem(const QString& name);

// The file in folder that a save under name writes: the one of exactly that
// name, else one whose name differs only in letter case (the file that the
// replace question named), else name + extension. Just the file name.
QString saveTargetFileName(const QStringList& files, const QString& name);

class CatalogueCommands : public QObject {
    Q_OBJECT
public:
    // Connects the file panel's icons and keys to the requests.
    CatalogueCommands(CatalogueHost& host, CatalogueList& list, FilePanel& panel, QObject* parent = nullptr);

    CatalogueDocument& document() { return doc_; }
    const CatalogueDocument& document() const { return doc_; }
    const QString& catalogueName() const { return doc_.name; }
    bool catalogueChanged() const { return doc_.changed; }
    void setCatalogueChanged(bool on) { doc_.changed = on; }
    bool exitAfterSave() const { return doc_.exitAfterSave; }
    void setExitAfterSave(bool on) { doc_.exitAfterSave = on; }

    // Save icon, Enter in the name box: saves at once or asks "SAVE".
    void requestSaveCatalogue();
    // Writes the catalogue under name; false (with a notice) when it was not
    // written. A file that has changed since this window read or wrote it (or
    // one it never saw) is not replaced: the window asks "replace file?"
    // first, with name in the name box, and "yes" saves again.
    [[nodiscard]] bool saveCatalogue(const QString& name);
    // Open icon, double click or Enter in the list: opens at once or asks "OPEN".
    void requestOpenCatalogue();
    // Reads the file of the list's current row; false (with a notice, the
    // catalogue unchanged) when it could not be read.
    [[nodiscard]] bool openCatalogue();
    void newCatalogue();
    void deleteAllMediaResources();
    // Delete icon: asks "DELETE" about the file chosen in the list.
    void requestDeleteCatalogueFile();
    // The answer "yes" to "DELETE": deletes the file the question named;
    // false when it is still there.
    [[nodiscard]] bool deleteSelectedCatalogueFile();

private:
    void closeFilePanel();
    bool refuseName(const QString& name);

    CatalogueHost& host_;
    CatalogueList& list_;
    FilePanel& panel_;
    CatalogueDocument doc_;
    QString pendingDeletePath_;
    // Each catalogue file as this window last read or wrote it.
    QHash<QString, storage::FileVersion> known_;
    // The file the open "replace file?" question is about, as it was then.
    struct Replace {
        QString path;
        storage::FileVersion version;
    };
    Replace pendingReplace_;
};

} // namespace catalogue
