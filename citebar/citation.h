#pragma once
// In-text citations composed from the cite list's rows and the active style's
// options. A row is a copy of a catalogue record whose field 0 holds its
// "et al." mark instead of the tick.

#include "catalogue/catalogue_record.h"
#include "formatter/style_table.h"

#include <QString>
#include <vector>

namespace citebar {

inline const QString kEtAl = QStringLiteral("et al.");

// The citation form named by OPTcite, compared exactly.
enum class CiteForm { AuthorDate, AuthorDatePages, None };
CiteForm citeForm(const QString& OPTcite);

// The author part of one row: up to six surnames joined by the style's
// punctuation and conjunction, "A et al." for a row already cited with three
// or more authors, or the title in double quotation marks when the first
// surname is empty.
QString composeCitationAuthors(const catalogue::CatalogueRecord& row, const formatter::StyleOptions& options);

// The first four characters of the item date (three where the fourth would be
// half a surrogate pair).
QString citationYear(const catalogue::CatalogueRecord& row);
// ", pp. 147-148", ", p. 147" or "", each page cut to four characters, as the year is.
QString citationPages(const catalogue::CatalogueRecord& row);

// One row's part of a parenthetical citation ("A & B, 2004" or "A & B 2004, pp. 1-2");
// empty when the style has no citation form.
QString composeItemPart(const catalogue::CatalogueRecord& row, const formatter::StyleOptions& options);

// A row of the cite list by its row number (items start at 1).
struct ListItem {
    int row = 0;
    catalogue::CatalogueRecord record;
};

struct Citation {
    bool deliver = false;     // false: nothing goes to the document
    QString text;             // the whole citation, as it is to appear
    std::vector<int> cited;   // rows that now count as cited ("et al.")
};

// Button 1: the marked rows in list order, each followed by "; " but the last,
// inside parentheses. When none adds anything, the last clicked row alone
// (nullptr when it names no item row: then nothing is delivered).
Citation citeMarkedItems(const std::vector<ListItem>& marked, const ListItem* lastClicked,
                         const formatter::StyleOptions& options);

// Button 2: the running-text form "A, B, & C (2004)" of one row.
Citation citeCurrentItem(const ListItem& item, const formatter::StyleOptions& options);

} // namespace citebar
