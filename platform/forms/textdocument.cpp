#include "platform/forms/textdocument.h"

#include "platform/forms/units.h"

#include <QList>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <utility>
#include <vector>

namespace forms {

namespace {

// Converted formats of one pass. A document holds only a handful of distinct formats,
// so a short list with the last hit tried first beats hashing each run's format.
template <class From, class To, To (*convert)(const From&)>
class FormatCache {
public:
    const To& operator()(const From& f)
    {
        if (last_ < cache_.size() && cache_[last_].first == f) return cache_[last_].second;
        for (size_t i = 0; i < cache_.size(); ++i) {
            if (cache_[i].first == f) {
                last_ = i;
                return cache_[i].second;
            }
        }
        cache_.emplace_back(f, convert(f));
        last_ = cache_.size() - 1;
        return cache_.back().second;
    }

private:
    std::vector<std::pair<From, To>> cache_;
    size_t last_ = 0;
};

bool isBreak(QChar ch)
{
    return ch == QLatin1Char('\r') || ch == QLatin1Char('\n') || ch == QChar(QChar::ParagraphSeparator);
}

const char* const kContinuationBreaks = "velmoraContinuationBreaks";

// Where a paragraph's text is cut into pieces: inside each stretch longer than
// kLongestShownWord without a line break opportunity, every kLongestShownWord
// characters, never inside a surrogate pair or before a combining mark.
QList<int> cutsInLongWords(const QString& t)
{
    QList<int> cuts;
    if (t.size() <= kLongestShownWord) return cuts;
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, t);
    int from = 0;
    for (qsizetype next = lines.toNextBoundary(); next != -1; next = lines.toNextBoundary()) {
        for (int cut = from + kLongestShownWord; cut < next; cut += kLongestShownWord) {
            int at = cut;
            while (at > from + 1 && (t.at(at).isLowSurrogate() || t.at(at).isMark())) --at;
            cuts.append(at);
            cut = at;
        }
        from = int(next);
    }
    return cuts;
}

} // namespace

QList<int> continuationBreaks(const QTextDocument& doc)
{
    return doc.property(kContinuationBreaks).value<QList<int>>();
}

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
    c.setFontStyleStrategy(QFont::PreferNoShaping);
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
    FormatCache<text::CharFormat, QTextCharFormat, toCharFormat> charFormat;
    FormatCache<text::ParaFormat, QTextBlockFormat, toBlockFormat> blockFormat;
    doc.clear();
    doc.setDefaultFont(toFont(rt.defaultFormat()));
    QTextCursor c(&doc);
    c.beginEditBlock();
    QList<int> breaks;
    const QVector<text::Paragraph> paras = rt.paragraphs();
    for (qsizetype i = 0; i < paras.size(); ++i) {
        const text::Paragraph& p = paras.at(i);
        if (i == 0) {
            c.setBlockFormat(blockFormat(p.format));
            // An empty buffer types in the format its caret holds.
            c.setBlockCharFormat(charFormat(p.runs.isEmpty() ? p.mark : p.runs.first().format));
        } else {
            // The separator Qt inserts is the previous paragraph's CR LF.
            c.insertBlock(blockFormat(p.format), charFormat(paras.at(i - 1).mark));
        }
        // The paragraph as the document holds it: a break inside a run would add a
        // block and shift every position after it.
        QString shown;
        for (const text::Run& r : p.runs) shown += r.text;
        std::replace_if(shown.begin(), shown.end(), isBreak, QChar(QLatin1Char(' ')));
        const QList<int> cuts = cutsInLongWords(shown);
        QTextBlockFormat continued;
        if (!cuts.isEmpty()) {
            continued = blockFormat(p.format);
            continued.setTextIndent(0); // the paragraph's later lines
        }
        int at = 0, nextCut = 0;
        for (const text::Run& r : p.runs) {
            if (r.text.isEmpty()) continue;
            const QStringView t = QStringView(shown).mid(at, r.text.size());
            const QTextCharFormat& f = charFormat(r.format);
            int done = 0;
            for (; nextCut < cuts.size() && cuts.at(nextCut) < at + t.size(); ++nextCut) {
                const int piece = cuts.at(nextCut) - at;
                c.insertText(t.mid(done, piece - done).toString(), f);
                breaks.append(c.position());
                c.insertBlock(continued, f);
                done = piece;
            }
            c.insertText(t.mid(done).toString(), f);
            at += int(r.text.size());
        }
    }
    c.endEditBlock();
    doc.setProperty(kContinuationBreaks, breaks.isEmpty() ? QVariant() : QVariant::fromValue(breaks));
}

} // namespace forms
