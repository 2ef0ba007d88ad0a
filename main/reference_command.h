#pragma once
// The reference list without a display: the formatter called on a catalogue
// row, the "reference" build into the hidden buffer, the font-size step over
// both lists, and the choice of what a paste takes from the clipboard.

#include "catalogue/catalogue_record.h"
#include "formatter/reference_formatter.h"
#include "formatter/style_table.h"
#include "platform/grid/flexgrid_model.h"
#include "platform/text/richtext.h"

#include <QString>
#include <functional>
#include <optional>

namespace mainwin {

inline const QString kReferencesHeading = QStringLiteral("References");
inline const QString kReferenceSeparator = QStringLiteral("\r\n\r\n");
constexpr int kReferenceHangingIndent = 567; // twips
constexpr int kReferenceSelectionEndCol = 4; // the list columns 1 to 4 are selected afterwards

// The record held by one row of the catalogue grid; cells the grid lacks are "".
catalogue::CatalogueRecord recordOfRow(const grid::FlexGridModel& catalogueGrid, int row);

// REFERENCE_LIST: makes row the current row with column 1 (mediaType), reads
// the record from it and appends its reference at the end of list. The current
// row stays; the current column is left on the last field the formatter read.
// A row outside the grid appends nothing and moves nothing.
void REFERENCE_LIST(grid::FlexGridModel& catalogueGrid, int row, const formatter::StyleOptions& options,
                    text::RichText& list, formatter::ReferenceState& state);

// The progress of the build: the row being visited and the rows in all,
// header included (the fill is row / rows x 1155 twips).
using ReferenceProgress = std::function<void(int row, int rows)>;

// The "reference" command's build of LIST: heading, then every ticked row in
// sortKey order followed by two line breaks, the hanging indent over the whole
// list, the caret back at 0. The catalogue is sorted for good (it is the
// catalogue's order from now on); nothing else in it changes. Afterwards the
// grid's current cell is (last row, 1) with the selection to column 4.
// Answers the number of ticked rows.
int buildReferenceList(grid::FlexGridModel& catalogueGrid, const formatter::StyleOptions& options,
                       text::RichText& list, formatter::ReferenceState& state,
                       const ReferenceProgress& progress = {});

// The font-size button pressed with this caption: both lists wholly to the
// next size of the cycle 8, 10, 11, 12, 14, 8. Answers the new caption of the
// button, or nullopt when the caption is no step (nothing resized). In both
// cases both carets end at 0 with nothing selected.
std::optional<QString> applySizeStep(const QString& sizeButtonCaption, text::RichText& list2,
                                     text::RichText& list);

// What a paste ("paste" or "paste ") takes from the clipboard.
enum class PasteFormat { PlainText, Rtf };
// Rich text only into the notes pad after a copy from the reference list, and
// only when the clipboard really holds RTF now (someone else may have copied
// since); everything else is plain text.
PasteFormat pasteFormatFor(bool targetIsNotesPad, const QString& copiedFromReferenceList, bool clipboardHasRtf);

// Pastes into a rich-text target. RTF from the clipboard may come from any
// program, so it goes through the reader that skips what it does not know.
void pasteInto(text::RichText& target, PasteFormat format, const QByteArray& clipboardRtf,
               const QString& clipboardText);

} // namespace mainwin
