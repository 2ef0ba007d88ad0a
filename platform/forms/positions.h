#pragma once
// Caret positions between a text with CR LF line breaks (two characters each,
// as the handlers count) and a QTextDocument, where a block break is one.
// The document's blocks must be the text's lines.

#include <QString>

class QTextDocument;

namespace forms {

// A position in the CR LF text to one in the document; between CR and LF
// counts as after the break, as the rich-text buffer has it. Clamped to the document.
int toDocumentPos(const QTextDocument& doc, int crlfPos);
// A position in the document to one in the CR LF text.
int fromDocumentPos(const QTextDocument& doc, int docPos);

// The document's text with CR LF line breaks, characters kept as they are.
QString crlfText(const QTextDocument& doc);
// Text for a document: CR LF, lone CR and lone LF all become one break.
QString toDocumentText(const QString& crlf);

} // namespace forms
