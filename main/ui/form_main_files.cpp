// The catalogue file operations the main window's answers call, and the small
// files beside the program: settings and notes. The catalogue commands' full
// flows are completed with the catalogue's own windows; these do the least that
// is sound, through the catalogue core.

#include "main/ui/form_main.h"

#include "catalogue/catalogue_file.h"
#include "catalogue/data_files.h"
#include "catalogue/ui/file_panel.h"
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
#include <QTextDocument>

namespace mainwin {

// ---------------------------------------------------------------- catalogue list

catalogue::Catalogue FormMain::catalogueRecords() const
{
    catalogue::Catalogue out;
    for (int r = 1; r < gridModel->rows(); ++r) {
        catalogue::CatalogueRecord rec;
        const std::vector<QString>& cells = gridModel->rowCells(r);
        for (size_t c = 0; c < rec.fields.size() && c < cells.size(); ++c)
            rec.fields[c] = cells[c];
        out.push_back(std::move(rec));
    }
    return out;
}

void FormMain::setCatalogueRecords(const catalogue::Catalogue& records)
{
    std::vector<std::vector<QString>> rows;
    rows.reserve(records.size());
    for (const catalogue::CatalogueRecord& rec : records)
        rows.emplace_back(rec.fields.begin(), rec.fields.end());
    grid::UpdateGuard hold(*gridModel);
    gridModel->setRows(1);
    gridModel->appendRows(std::move(rows));
    // The tick column shows its "a" as the tick glyph.
    for (int r = 1; r < gridModel->rows(); ++r) {
        gridModel->setCellFontName(r, catalogue::checkMark, QStringLiteral("Marlett"));
        gridModel->setCellFontSize(r, catalogue::checkMark, 12);
        gridModel->setCellForeColor(r, catalogue::checkMark, 0x404040);
    }
}

// ---------------------------------------------------------------- catalogue files

bool FormMain::saveCatalogue(const QString& name)
{
    Grid->hide();
    const catalogue::WriteResult written =
        catalogue::saveCatalogueFile(catalogueRecords(), filePanel->folder(), name, catalogue::currentFileStamp());
    if (itemCount() > 0)
        Grid->show();
    if (!written) {
        // The catalogue stays unsaved; the program stays open.
        showNotice(icon::stop, QStringLiteral("save failed"),
                   QStringLiteral("your media resource catalogue could not be saved."));
        core_->shutdown().catalogueSaveFinished(false);
        return false;
    }
    catalogueChanged = false;
    catalogueName = name;
    updateCatalogueStatus();
    showNotice(icon::info, QStringLiteral("save done"), QStringLiteral("your media resource catalogue has been saved."));
    filePanel->FrameFILE->hide();
    ShapeSELECTED2->hide();
    LineDIVIDE5->show();
    core_->questions().setWorkAreaEnabled(true);
    core_->shutdown().catalogueSaveFinished(true);
    return true;
}

void FormMain::openCatalogue()
{
    const QString file = filePanel->selectedFileName();
    if (file.isEmpty())
        return;
    const catalogue::OpenedCatalogue opened = catalogue::openCatalogueFile(QDir(filePanel->folder()).filePath(file));
    if (!opened) {
        showNotice(icon::stop, QStringLiteral("open failed"),
                   QStringLiteral("the media resource catalogue could not be opened."));
        return;
    }
    Grid->hide();
    setCatalogueRecords(opened.records);
    for (size_t c = 0; c < kCatalogueColumnWidths.size(); ++c)
        gridModel->setColWidth(int(c), kCatalogueColumnWidths[c]);
    catalogueName = opened.name;
    filePanel->TextFILEMEDIA->setText(opened.name);
    catalogueChanged = false;
    updateCatalogueStatus();
    updateGridScroll();
}

void FormMain::newCatalogue()
{
    catalogueName = QStringLiteral("unsaved");
    filePanel->TextFILEMEDIA->setText(QString());
    exitAfterSave = false;
    catalogueChanged = false;
    deleteAllMediaResources();
    showNotice(icon::info, QStringLiteral("information "),
               QStringLiteral("a new media resource catalogue has been created."));
}

void FormMain::deleteAllMediaResources()
{
    gridModel->setRows(1);
    Grid->hide();
    core_->toolbar().button(4).enabled = false;
    updateCatalogueStatus();
    updateGridScroll();
    entryPanel->resetAuthorScroll();
}

bool FormMain::deleteSelectedCatalogueFile()
{
    const QString file = filePanel->selectedFileName();
    const bool gone = !file.isEmpty() && QFile::remove(QDir(filePanel->folder()).filePath(file));
    filePanel->FormMain_DirMEDIA_Change();
    return gone;
}

void FormMain::FormMain_DirMEDIA_Change() { filePanel->FormMain_DirMEDIA_Change(); }

void FormMain::showFilePanelForName()
{
    ShapeSELECTED2->move(0, LabelBUTTON(2)->top() - 30, ShapeSELECTED2->widthTw(), ShapeSELECTED2->heightTw());
    ShapeSELECTED2->show();
    FormMain_DirMEDIA_Change();
    LineDIVIDE5->hide();
    filePanel->FrameFILE->show();
    filePanel->FrameFILE->raise();
    filePanel->TextFILEMEDIA->setFocus();
    filePanel->TextFILEMEDIA->setSelStart(int(filePanel->TextFILEMEDIA->text().size()));
}

void FormMain::printReferenceList()
{
    QTextDocument* doc = LIST2->syncedDocument();
    if (!doc)
        return;
    const desktop::PrintResult r = env_.printer->print(*doc);
    if (!r.ok)
        showNotice(icon::stop, QStringLiteral("not printed"), QStringLiteral("the reference list could not be printed."));
}

// ---------------------------------------------------------------- settings and notes

void FormMain::loadSettings()
{
    for (const catalogue::SettingsEntry& e : catalogue::readSettingsFile(programFile(catalogue::kSettingsFileName))) {
        if (e.kind == catalogue::SettingsEntry::Kind::Style) {
            TextFORMAT->setText(e.style);
        } else {
            auto& m = stylePicker->GridFORMAT->model();
            if (e.row && *e.row >= 0 && *e.row < m.rows())
                m.setRow(*e.row);
            m.setColSel(2);
        }
    }
    const QString notes = catalogue::readNotesFile(programFile(catalogue::kNotesFileName));
    QByteArray rtf;
    if (!text::encodeCp1252(notes, rtf))
        rtf = notes.toUtf8();
    TextNOTES->setTextRtf(rtf);
}

void FormMain::saveSettings()
{
    catalogue::saveSettingsFile(programFile(catalogue::kSettingsFileName), TextFORMAT->text(),
                                stylePicker->GridFORMAT->model().row(), QDateTime::currentDateTime());
}

void FormMain::FormMain_TextNOTES_LostFocus()
{
    catalogue::saveNotesFile(programFile(catalogue::kNotesFileName), QString::fromLatin1(TextNOTES->textRtf()));
}

} // namespace mainwin
