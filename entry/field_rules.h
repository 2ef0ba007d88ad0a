#pragma once
// Typing and leaving rules of the entry form's item slots, as pure
// functions of the box text and the media type (the exact text of
// ComboMEDIA): the medium, edition and issue shorthands, the edition
// check, the finishing-time slot and the date rewrites.

#include <QString>
#include <optional>
#include <vector>

namespace entry {

// ---- Shorthands (change handlers of TextEDITION and TextISSUE) ----------

enum class ShorthandBox { Edition, Issue };

// One write a run of the change handler makes. `rule` is the 1-based row of
// the box's rule table. The write is a change of the box's text, so the
// handler runs again on `text`, nested, before the outer run goes on.
struct ShorthandWrite {
    int rule;
    QString text;
};

// The step: the first rule, from 1-based row `fromRule` on, that fires in a
// run whose starting text is `startingText` while the box now holds
// `currentText`. Expansions test the starting text, erasures the current
// text. A form drives its handler with it:
//   start = text(); rule = 1;
//   while (w = nextShorthandWrite(box, type, start, text(), rule)) {
//       rule = w->rule + 1; setText(w->text); caret to end of text(); }
std::optional<ShorthandWrite> nextShorthandWrite(ShorthandBox box, const QString& mediaType,
                                                 const QString& startingText, const QString& currentText,
                                                 int fromRule);

struct [[nodiscard]] ShorthandResult {
    QString text;             // the box's text once every nested run has returned
    int caret = -1;           // caret position afterwards; -1 when nothing was written
    std::vector<int> rules;   // the rule of every write, in the order made
    bool changed() const { return !rules.empty(); }
};

// A change of the box to `text`, with all nested re-runs. The result is a
// text no rule matches, so a form may write it back and let its handler run
// once more on it: nothing further changes.
ShorthandResult shorthandChange(ShorthandBox box, const QString& mediaType, const QString& text);
inline ShorthandResult editionChange(const QString& mediaType, const QString& text)
{
    return shorthandChange(ShorthandBox::Edition, mediaType, text);
}
inline ShorthandResult issueChange(const QString& mediaType, const QString& text)
{
    return shorthandChange(ShorthandBox::Issue, mediaType, text);
}

// ---- Edition or volume on leaving the box (TextEDITION validate) --------

// The media types whose edition box holds a medium, report number or version.
bool editionKeptAsTyped(const QString& mediaType);
// "rev." in any case at the start gives "Rev."; otherwise the leading
// number, "1" when it is below 1. Empty stays empty.
QString editionValidate(const QString& mediaType, const QString& text);

// ---- Finishing-time slot (TextFIRSTPAGE change) -------------------------

// For the three recording types: whether LabelLASTPAGE and TextLASTPAGE are
// shown (the start text holds ":"). For any other type: nullopt, the slot
// keeps what the layout gave it.
std::optional<bool> endLocatorShown(const QString& mediaType, const QString& startText);

// ---- Dates (validate handlers of TextPUBDATE, TextFIRSTPAGE, TextPUBLISHER)

struct DateRead {
    int year;
    int month;
    int day; // 0 when the text names no day
};

// Reads a calendar date: a four-digit year with a month (one or two digits,
// or an English month name) and optionally a day, year first
// ("2004 03 15", "2004/3", "2004, March 15") or, with a month name, year last
// ("March 15, 2004", "15 March 2004", "March, 2004"). Parts are split by
// blanks, "/" and "-"; a part may end in a comma. nullopt when unreadable.
std::optional<DateRead> readDate(const QString& text);

// Blanks, "/" and "-" anywhere in the text, each counted once.
int dateSeparatorCount(const QString& text);

QString monthName(int month); // "January" .. "December"

// Item date, every media type: "nd"/"n.d."/"n.d" in any case give "n.d.";
// one separator "yyyy, mmmm"; two or more "yyyy, mmmm d"; unreadable or no
// separator: as typed.
QString pubDateValidate(const QString& text);
// Retrieval date of "computer software" and "data file" (TextFIRSTPAGE).
QString firstPageValidate(const QString& mediaType, const QString& text);
// Retrieval date of the five online types (TextPUBLISHER).
QString publisherValidate(const QString& mediaType, const QString& text);

// ---- Derived list fields of a new catalogue record ----------------------

// First 40 characters of the main title, then " ...".
QString shortTitle(const QString& mainTitle);
// Without a shown first author: the whole main title; else last name, ", ",
// first character of the first name, ". ...".
QString sortKey(bool authorsShown, const QString& lastName0, const QString& firstName0,
                const QString& mainTitle);

} // namespace entry
