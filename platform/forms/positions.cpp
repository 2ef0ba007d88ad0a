#include "platform/forms/positions.h"

#include <QTextBlock>
#include <QTextDocument>

namespace forms {

int toDocumentPos(const QTextDocument& doc, int crlfPos)
{
    if (crlfPos <= 0) return 0;
    // Block k starts at position() + k in the CR LF text: find the last block starting at
    // or before crlfPos by halving, so a long document costs no walk over its blocks.
    int lo = 0, hi = doc.blockCount() - 1;
    while (lo < hi) {
        const int mid = lo + (hi - lo + 1) / 2;
        if (doc.findBlockByNumber(mid).position() + mid <= crlfPos)
            lo = mid;
        else
            hi = mid - 1;
    }
    const QTextBlock b = doc.findBlockByNumber(lo);
    if (!b.isValid()) return 0;
    const int start = b.position() + lo;
    const int len = b.length() - 1;
    if (crlfPos <= start + len) return b.position() + (crlfPos - start);
    // Inside the break after it counts as after the break; past the last block, its end.
    return b.next().isValid() ? b.position() + len + 1 : b.position() + len;
}

int fromDocumentPos(const QTextDocument& doc, int docPos)
{
    const int end = doc.characterCount() - 1;
    if (docPos <= 0) return 0;
    if (docPos > end) docPos = end;
    const QTextBlock b = doc.findBlock(docPos);
    return docPos + (b.isValid() ? b.blockNumber() : 0);
}

QString crlfText(const QTextDocument& doc)
{
    QString t = doc.toRawText();
    t.replace(QChar(QChar::ParagraphSeparator), QLatin1String("\r\n"));
    return t;
}

QString toDocumentText(const QString& crlf)
{
    QString t = crlf;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

} // namespace forms
