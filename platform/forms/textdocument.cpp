#include "platform/forms/textdocument.h"

#include "platform/forms/units.h"

#include <QList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace forms {

QFont toFont(const text::CharFormat& f)
{
    QFont font(f.font);
    if (f.size > 0) font.setPointSizeF(f.size);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    return font;
}

QTextCharFormat toCharFormat(const text::CharFormat& f)
{
    QTextCharFormat c;
    c.setFontFamilies(QStringList{f.font});
    if (f.size > 0) c.setFontPointSize(f.size);
    c.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    c.setFontItalic(f.italic);
    c.setFontUnderline(f.underline);
    c.setForeground(fromBgr(f.color));
    return c;
}

QTextBlockFormat toBlockFormat(const text::ParaFormat& p)
{
    QTextBlockFormat b;
    b.setAlignment(p.align == text::Align::Center ? Qt::AlignHCenter
                   : p.align == text::Align::Right ? Qt::AlignRight
                                                   : Qt::AlignLeft);
    // Twips to the document's pixels; the first line is indented relative to the others.
    b.setLeftMargin(p.leftIndent / double(kTwipsPerPixel));
    b.setTextIndent(p.firstIndent / double(kTwipsPerPixel));
    if (p.firstTab > 0) b.setTabPositions(QList<QTextOption::Tab>{QTextOption::Tab(p.firstTab / double(kTwipsPerPixel), QTextOption::LeftTab)});
    return b;
}

void toTextDocument(const text::RichText& rt, QTextDocument& doc)
{
    doc.clear();
    doc.setDefaultFont(toFont(rt.defaultFormat()));
    QTextCursor c(&doc);
    c.beginEditBlock();
    const QVector<text::Paragraph> paras = rt.paragraphs();
    for (qsizetype i = 0; i < paras.size(); ++i) {
        const text::Paragraph& p = paras.at(i);
        if (i == 0) {
            c.setBlockFormat(toBlockFormat(p.format));
            // An empty buffer types in the format its caret holds.
            c.setBlockCharFormat(toCharFormat(p.runs.isEmpty() ? p.mark : p.runs.first().format));
        } else {
            // The separator Qt inserts is the previous paragraph's CR LF.
            c.insertBlock(toBlockFormat(p.format), toCharFormat(paras.at(i - 1).mark));
        }
        for (const text::Run& r : p.runs) {
            if (r.text.isEmpty()) continue;
            QString t = r.text;
            // A break inside a run would add a block and shift every position after it.
            if (t.contains(QLatin1Char('\r')) || t.contains(QLatin1Char('\n')) || t.contains(QChar(QChar::ParagraphSeparator))) {
                t.replace(QLatin1Char('\r'), QLatin1Char(' '));
                t.replace(QLatin1Char('\n'), QLatin1Char(' '));
                t.replace(QChar(QChar::ParagraphSeparator), QLatin1Char(' '));
            }
            c.insertText(t, toCharFormat(r.format));
        }
    }
    c.endEditBlock();
}

} // namespace forms
