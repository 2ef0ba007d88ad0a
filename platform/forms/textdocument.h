#pragma once
// A RichText as a QTextDocument: one block per paragraph, one fragment per run.
// Used by the rich-text box to show its buffer and by printing.

#include "platform/text/richtext.h"

#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>

class QTextDocument;

namespace forms {

// Replaces the content of doc with rt; the document's positions are then those of
// rt with every CR LF counted as one (see positions.h).
//
// A word longer than kLongestShownWord characters (no line break opportunity in it)
// is shown in pieces of that length, each piece after the first in a block of its
// own that continues the paragraph: Qt's line breaking looks for the end of the word
// on every line, which makes one huge word cost its length squared. The breaks so
// added stand for no character of rt; continuationBreaks() lists them.
void toTextDocument(const text::RichText& rt, QTextDocument& doc);

constexpr int kLongestShownWord = 2000;

// The document positions of the breaks toTextDocument added inside long words, in order.
QList<int> continuationBreaks(const QTextDocument& doc);
// After an edit of the document that kept its breaks, where they now are.
void setContinuationBreaks(QTextDocument& doc, const QList<int>& breaks);

// Whether text (raw document text: blocks end in U+2029) holds a stretch longer than
// longest without a line break opportunity.
bool holdsLongWord(QStringView text, int longest = kLongestShownWord);

// The raw text (QTextDocument::toRawText) of the document toTextDocument makes of rt,
// given where that put its breaks: the document's text before an edit, made again.
QString shownRawText(const text::RichText& rt, const QList<int>& breaks);

QFont toFont(const text::CharFormat& f);
QTextCharFormat toCharFormat(const text::CharFormat& f);
QTextBlockFormat toBlockFormat(const text::ParaFormat& p);

} // namespace forms
