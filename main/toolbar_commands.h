#pragma once
// The toolbar commands' work on the catalogue grid and their notices, without
// a display. The window runs them from its button handler and renders the
// results.

#include "catalogue/catalogue_record.h"
#include "platform/grid/flexgrid_model.h"

#include <QString>

namespace mainwin {

struct CommandNotice {
    QString icon;
    QString title;
    QString text;
    bool beep = false;
};

// "add": "information" when every shown required box is filled, else the
// "attention" notice with a beep.
CommandNotice addNotice(int missingRequired, const QString& mainTitle, const QString& mediaType);
// "new" leaves the notice of a freshly made catalogue ("information " with one
// trailing blank) in place, so that the release after its double click keeps it.
bool newKeepsNotice(const QString& infoPanelTitle);
CommandNotice newItemNotice();
CommandNotice deletedItemNotice();
CommandNotice referencingNotice();
CommandNotice referenceCompleteNotice(const QString& styleName);
CommandNotice printingNotice();
// Printing failed (no printer, or the printer refused): said as it is.
CommandNotice printFailedNotice(const QString& reason);

// Appends the record as the last row, makes it current with columns 1 to 4
// selected and scrolls it to the top. Refused (false, nothing changes) once
// the catalogue holds its 9,999 items.
bool appendItem(grid::FlexGridModel& catalogueGrid, const catalogue::CatalogueRecord& record);

// "delete": with two or more items removes the row at the selection's end
// (RowSel); with one item or none empties the catalogue down to its header.
// Answers the number of items left.
int deleteSelectedItem(grid::FlexGridModel& catalogueGrid);

inline int itemCountOf(const grid::FlexGridModel& catalogueGrid) { return catalogueGrid.rows() - 1; }

} // namespace mainwin
