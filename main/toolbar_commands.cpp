#include "main/toolbar_commands.h"

#include "main/notice_cycle.h"
#include "main/reference_command.h"

namespace mainwin {

namespace c = catalogue;

CommandNotice addNotice(int missingRequired, const QString& mainTitle, const QString& mediaType)
{
    if (missingRequired == 0)
        return {icon::info, QStringLiteral("information"),
                QStringLiteral("'") + mainTitle + QStringLiteral("', ") + mediaType +
                    QStringLiteral(" added to resource catalogue."),
                false};
    return {icon::attention, QStringLiteral("attention"),
            QStringLiteral("media details added were incomplete, references may not be shown correctly."), true};
}

bool newKeepsNotice(const QString& infoPanelTitle)
{
    return infoPanelTitle == QLatin1String("information ");
}

CommandNotice newItemNotice()
{
    return {icon::info, QStringLiteral("information  "), QStringLiteral("a new media resource has been created.")};
}

CommandNotice deletedItemNotice()
{
    return {icon::info, QStringLiteral("information"),
            QStringLiteral("media resource deleted from media resource catalogue.")};
}

CommandNotice referencingNotice()
{
    return {icon::none, QStringLiteral("referencing..."),
            QStringLiteral("a reference list is being created from checked media items.")};
}

CommandNotice referenceCompleteNotice(const QString& styleName)
{
    return {icon::info, QStringLiteral("complete"),
            styleName + QStringLiteral(" reference list has been created from selected media items.")};
}

CommandNotice printingNotice()
{
    return {icon::info, QStringLiteral("printing..."),
            QStringLiteral("the selected reference list has been sent to the printer.")};
}

CommandNotice printFailedNotice(const QString& reason)
{
    QString text = QStringLiteral("the selected reference list could not be printed");
    if (!reason.isEmpty())
        text += QStringLiteral(": ") + reason;
    return {icon::stop, QStringLiteral("not printed"), text + QLatin1Char('.')};
}

bool appendItem(grid::FlexGridModel& catalogueGrid, const c::CatalogueRecord& record)
{
    if (itemCountOf(catalogueGrid) >= c::kMaxRecords)
        return false;
    if (!catalogueGrid.appendRow(std::vector<QString>(record.fields.begin(), record.fields.end())))
        return false;
    const int row = catalogueGrid.rows() - 1;
    catalogueGrid.setCurrentCell(row, c::mediaType);
    catalogueGrid.setColSel(kReferenceSelectionEndCol);
    catalogueGrid.setTopRow(row);
    return true;
}

int deleteSelectedItem(grid::FlexGridModel& catalogueGrid)
{
    if (itemCountOf(catalogueGrid) >= 2) {
        const int row = catalogueGrid.rowSel() >= catalogueGrid.fixedRows() ? catalogueGrid.rowSel()
                                                                             : catalogueGrid.row();
        if (row >= catalogueGrid.fixedRows()) // the header is never removed
            catalogueGrid.removeRow(row);
    } else {
        catalogueGrid.setRows(catalogueGrid.fixedRows());
    }
    return itemCountOf(catalogueGrid);
}

} // namespace mainwin
