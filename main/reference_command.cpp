#include "main/reference_command.h"

#include "main/main_actions.h"
#include "main/toolbar_views.h"

#include <algorithm>

namespace mainwin {

namespace c = catalogue;

c::CatalogueRecord recordOfRow(const grid::FlexGridModel& catalogueGrid, int row)
{
    c::CatalogueRecord rec;
    const std::vector<QString>& cells = catalogueGrid.rowCells(row);
    const size_t n = std::min(cells.size(), rec.fields.size());
    for (size_t i = 0; i < n; ++i)
        rec.fields[i] = cells[i];
    return rec;
}

void REFERENCE_LIST(grid::FlexGridModel& catalogueGrid, int row, const formatter::StyleOptions& options,
                    text::RichText& list, formatter::ReferenceState& state)
{
    if (row < 0 || row >= catalogueGrid.rows())
        return;
    catalogueGrid.setCurrentCell(row, c::mediaType);
    const c::CatalogueRecord rec = recordOfRow(catalogueGrid, row);
    state.lastFieldRead = c::mediaType;
    list.setSelStart(list.length());
    formatter::appendReference(rec, options, list, state);
    catalogueGrid.setCol(state.lastFieldRead);
}

namespace {

void writeHeading(text::RichText& list)
{
    list.clear();
    text::CharFormat base = list.defaultFormat();
    base.italic = false;
    list.setDefaultFormat(base);

    list.setSelAlignment(text::Align::Center);
    list.replaceSelection(kReferencesHeading);
    list.setSelStart(0);
    list.setSelLength(int(kReferencesHeading.size()));
    list.setSelBold(true);
    list.setSelStart(list.length());
    list.setSelBold(false); // the caret's format: the breaks and what follows are not bold
    list.replaceSelection(kReferenceSeparator);
    list.setSelAlignment(text::Align::Left);
}

} // namespace

int buildReferenceList(grid::FlexGridModel& catalogueGrid, const formatter::StyleOptions& options,
                       text::RichText& list, formatter::ReferenceState& state, const ReferenceProgress& progress)
{
    writeHeading(list);

    int ticked = 0;
    {
        // One repaint at the end rather than one per moved cell.
        grid::UpdateGuard hold(catalogueGrid);
        catalogueGrid.sortByColumn(c::sortKey, grid::SortOrder::Ascending);

        const int rows = catalogueGrid.rows();
        for (int r = 0; r < rows; ++r) {
            catalogueGrid.setCurrentCell(r, c::checkMark);
            if (progress)
                progress(r, rows);
            // The header is never an item, whatever its first cell says.
            if (r < catalogueGrid.fixedRows() || catalogueGrid.textMatrix(r, c::checkMark) != c::kTick)
                continue;
            ++ticked;
            REFERENCE_LIST(catalogueGrid, r, options, list, state);
            catalogueGrid.setCol(c::checkMark);
            // Also after an item the formatter left empty.
            list.appendText(kReferenceSeparator);
        }
    }

    list.selectAll();
    list.setSelHangingIndent(kReferenceHangingIndent);
    list.setSelStart(0);

    catalogueGrid.setCol(c::mediaType);
    catalogueGrid.setColSel(kReferenceSelectionEndCol);
    return ticked;
}

std::optional<QString> applySizeStep(const QString& sizeButtonCaption, text::RichText& list2, text::RichText& list)
{
    list2.selectAll();
    list.selectAll();
    const std::optional<SizeStep> step = nextSizeStep(sizeButtonCaption);
    if (step) {
        list2.setSelFontSize(step->points);
        list.setSelFontSize(step->points);
    }
    list2.setSelStart(0);
    list.setSelStart(0);
    if (!step)
        return std::nullopt;
    return step->caption;
}

PasteFormat pasteFormatFor(bool targetIsNotesPad, const QString& copiedFromReferenceList, bool clipboardHasRtf)
{
    if (targetIsNotesPad && textFlagIsOne(copiedFromReferenceList) && clipboardHasRtf)
        return PasteFormat::Rtf;
    return PasteFormat::PlainText;
}

void pasteInto(text::RichText& target, PasteFormat format, const QByteArray& clipboardRtf,
               const QString& clipboardText)
{
    if (format == PasteFormat::Rtf)
        target.replaceSelectionRtf(clipboardRtf);
    else
        target.replaceSelection(clipboardText);
}

} // namespace mainwin
