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
void toTextDocument(const text::RichText& rt, QTextDocument& doc);

QFont toFont(const text::CharFormat& f);
QTextCharFormat toCharFormat(const text::CharFormat& f);
QTextBlockFormat toBlockFormat(const text::ParaFormat& p);

} // namespace forms
