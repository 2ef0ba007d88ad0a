#include "platform/forms/positions.h"

#include <QTextBlock>
#include <QTextDocument>

namespace forms {

int toDocumentPos(const QTextDocument& doc, int crlfPos)
{
    if (crlfPos <= 0) return 0;
    int acc = 0; // start of the block in the CR LF text
    QTextBlock last;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        last = b;
        const int len = b.length() - 1;
        if (crlfPos <= acc + len) return b.position() + (crlfPos - acc);
        acc += len + 2;
        if (crlfPos < acc) return b.position() + len + 1; // inside a break: after it
    }
    return last.isValid() ? last.position() + last.length() - 1 : 0;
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
