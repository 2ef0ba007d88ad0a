#include "platform/forms/positions.h"

#include "platform/forms/textdocument.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace forms {

namespace {

// With breaks added inside long words: each paragraph break is one position in the
// document and two in the text, each added break one in the document and none in the text.
int fromDocumentPosAcross(const QTextDocument& doc, const QList<int>& added, int docPos)
{
    const QTextBlock b = doc.findBlock(docPos);
    const int before = int(std::lower_bound(added.cbegin(), added.cend(), docPos) - added.cbegin());
    return docPos + (b.isValid() ? b.blockNumber() : 0) - 2 * before;
}

} // namespace

int toDocumentPos(const QTextDocument& doc, int crlfPos)
{
    if (crlfPos <= 0) return 0;
    const QList<int> added = continuationBreaks(doc);
    if (!added.isEmpty()) {
        // The first document position at or after crlfPos: inside a CR LF counts as after
        // it, and an added break's two sides are one place, its end of line.
        int lo = 0, hi = doc.characterCount() - 1;
        if (fromDocumentPosAcross(doc, added, hi) < crlfPos) return hi;
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (fromDocumentPosAcross(doc, added, mid) >= crlfPos)
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    }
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
    const QList<int> added = continuationBreaks(doc);
    if (!added.isEmpty()) return fromDocumentPosAcross(doc, added, docPos);
    const QTextBlock b = doc.findBlock(docPos);
    return docPos + (b.isValid() ? b.blockNumber() : 0);
}

QString crlfText(const QTextDocument& doc)
{
    QString t = doc.toRawText();
    const QList<int> added = continuationBreaks(doc);
    if (!added.isEmpty()) {
        QString kept;
        kept.reserve(t.size());
        qsizetype from = 0;
        for (int at : added) {
            kept += QStringView(t).mid(from, at - from);
            from = at + 1;
        }
        kept += QStringView(t).mid(from);
        t = kept;
    }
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
