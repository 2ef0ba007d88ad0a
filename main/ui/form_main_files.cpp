// The catalogue operations the main window's answers call, forwarded to the
// catalogue's own windows, and the small user data files: settings
// and notes.

#include "main/ui/form_main.h"

#include "catalogue/catalogue_file.h"
#include "platform/storage/data_files.h"
#include "platform/storage/program_folder.h"
#include "catalogue/ui/catalogue_commands.h"
#include "catalogue/ui/catalogue_list.h"
#include "catalogue/ui/file_panel.h"
#include "catalogue/ui/notes_pad.h"
#include "entry/ui/entry_panel.h"
#include "formatter/ui/style_picker.h"
#include "platform/desktop/printer.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"
#include "platform/grid/flexgrid_model.h"
#include "platform/text/cp1252.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

namespace mainwin {

// ---------------------------------------------------------------- catalogue list

void FormMain::setCatalogueRecords(const catalogue::Catalogue& records) { catalogueList_->loadCatalogue(records); }

void FormMain::FormMain_Grid_EnterCell()
{
    if (walkingRows_) {
        cellMovedInWalk_ = true;
        return;
    }
    updateGridScroll();
    const CatalogueArrows a = catalogueArrows(data_.gridModel->row(), data_.gridModel->rows());
    if (forms::Label* up = work_.entryPanel->LabelSCROLL.at(21))
        up->setEnabled(a.upEnabled);
    if (forms::Label* down = work_.entryPanel->LabelSCROLL.at(22))
        down->setEnabled(a.downEnabled);
}

// ---------------------------------------------------------------- catalogue files

bool FormMain::saveCatalogue(const QString& name) { return catalogueCommands_->saveCatalogue(name); }

// The commands tell the user how it went.
void FormMain::openCatalogue() { (void)catalogueCommands_->openCatalogue(); }

void FormMain::newCatalogue() { catalogueCommands_->newCatalogue(); }

void FormMain::deleteAllMediaResources() { catalogueCommands_->deleteAllMediaResources(); }

bool FormMain::deleteSelectedCatalogueFile() { return catalogueCommands_->deleteSelectedCatalogueFile(); }

void FormMain::FormMain_DirMEDIA_Change() { work_.filePanel->FormMain_DirMEDIA_Change(); }

void FormMain::showFilePanelForName()
{
    forms::Shape* marker = column_.ShapeSELECTED2;
    marker->move(0, column_.LabelBUTTON(2)->top() - 30, marker->widthTw(), marker->heightTw());
    marker->show();
    column_.LineDIVIDE5->hide();
    work_.filePanel->showForName();
}

// ---------------------------------------------------------------- settings and notes

void FormMain::loadSettings()
{
    const auto settings = storage::readSettingsFile(storage::userDataFilePath(storage::kSettingsFileName));
    for (const storage::SettingsEntry& e : settings.value) {
        if (e.kind == storage::SettingsEntry::Kind::Style) {
            work_.TextFORMAT->setText(e.style);
        } else {
            auto& m = work_.stylePicker->GridFORMAT->model();
            if (e.row && *e.row >= 0 && *e.row < m.rows())
                m.setRow(*e.row);
            m.setColSel(2);
        }
    }
    noteRefusal(settings.error);
    settingsUnread_ = settings.refused();
    noteRefusal(work_.TextNOTES->load());
}

void FormMain::saveSettings()
{
    // A settings file that was not read is the user's all the same: it is kept beside.
    storage::WriteOptions options;
    options.keepOld = settingsUnread_;
    const QString path = storage::userDataFilePath(storage::kSettingsFileName);
    const storage::WriteResult r =
        storage::saveSettingsFile(path, work_.TextFORMAT->text(), work_.stylePicker->GridFORMAT->model().row(),
                                    QDateTime::currentDateTime(), options);
    if (!r) {
        showNotice(icon::stop, QStringLiteral("save failed"),
                   QStringLiteral("your reference style could not be kept for next time: ") + r.error);
        return;
    }
    settingsUnread_ = false;
    if (!r.keptAs.isEmpty())
        showNotice(icon::attention, QStringLiteral("attention"),
                   QStringLiteral("\"") + storage::kSettingsFileName
                       + QStringLiteral("\" could not be read when the program started, so it is kept as \"")
                       + QFileInfo(r.keptAs).fileName() + QStringLiteral("\" beside your new settings."));
}

void FormMain::FormMain_TextNOTES_LostFocus()
{
    // The pad reports a failure or a file it kept aside itself; on the way
    // out the program then lingers with that notice before it ends.
    notesKept_ = false;
    notesSaveFailed_ = !work_.TextNOTES->save();
}

void FormMain::notesKeptAside(const QString& why)
{
    notesKept_ = true;
    showNotice(icon::attention, QStringLiteral("attention"), why);
}

void FormMain::notesSaveFailed(const QString& why)
{
    showNotice(icon::stop, QStringLiteral("save failed"), QStringLiteral("your notes could not be saved: ") + why);
}

void FormMain::noteRefusal(const QString& why)
{
    if (why.isEmpty())
        return;
    // Start-up greets the user near its end; what it could not read is told after that.
    if (holdRefusals_) {
        startupRefusals_ += why;
        return;
    }
    showNotice(icon::attention, QStringLiteral("attention"), why);
}

void FormMain::tellStartupRefusals()
{
    holdRefusals_ = false;
    if (startupRefusals_.size() == 1) {
        noteRefusal(startupRefusals_.front());
    } else if (!startupRefusals_.isEmpty()) {
        // The panel holds a few lines: just the files; each alone would say why.
        QStringList names;
        for (const QString& r : startupRefusals_)
            names << r.section(QLatin1Char('"'), 1, 1);
        noteRefusal(QStringLiteral("these files were not read: ")
                    + names.join(QStringLiteral(", ")) + QLatin1Char('.'));
    }
    startupRefusals_.clear();
}

} // namespace mainwin
