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

// Characters a QTextCursor turns into a block of their own; the shown text has a blank there.
bool isBreak(QChar ch)
{
    return ch == QLatin1Char('\r') || ch == QLatin1Char('\n') || ch == QChar(QChar::ParagraphSeparator)
           || ch == QChar(0xFDD0) || ch == QChar(0xFDD1); // Qt's frame marks
}

// A run's text as the document holds it: a break inside a run would add a block and
// shift every position after it.
QString shownRun(const QString& t)
{
    if (std::none_of(t.cbegin(), t.cend(), isBreak)) return t;
    QString s = t;
    std::replace_if(s.begin(), s.end(), isBreak, QChar(QLatin1Char(' ')));
    return s;
}

const char* const kContinuationBreaks = "velmoraContinuationBreaks";

bool isAsciiLetterOrDigit(QChar ch)
{
    const char16_t u = ch.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

// A line never breaks between two ASCII letters or digits (they are all of the line break
// classes AL and NU), so the line breaking analysis reads only the first kKeptOfStretch
// characters and the last one of a longer stretch of them: a text made of one such word
// then costs a scan, and no analysis of its length.
constexpr qsizetype kKeptOfStretch = 64;

// A paragraph's text, given as its consecutive parts, with its long stretches of ASCII
// letters and digits shortened, and where each shortening left characters out.
struct Analysed {
    struct Gap {
        qsizetype at;      // position in text before which the skipped characters stood
        qsizetype skipped;
    };
    QString text;
    std::vector<Gap> gaps;

    explicit Analysed(const QStringList& parts)
    {
        std::vector<std::pair<qsizetype, qsizetype>> skip; // [from, to) of the whole text
        qsizetype pos = 0, stretch = 0;
        auto endStretch = [&] {
            if (stretch > kKeptOfStretch + 1) skip.emplace_back(pos - stretch + kKeptOfStretch, pos - 1);
            stretch = 0;
        };
        for (const QString& part : parts) {
            for (QChar ch : part) {
                if (isAsciiLetterOrDigit(ch))
                    ++stretch;
                else
                    endStretch();
                ++pos;
            }
        }
        endStretch();
        if (skip.empty() && parts.size() == 1) {
            text = parts.front();
            return;
        }
        qsizetype kept = pos;
        for (const auto& [from, to] : skip) kept -= to - from;
        text.reserve(kept);
        // The text in slices, the parts read one after another.
        qsizetype partStart = 0;
        qsizetype k = 0;
        auto copy = [&](qsizetype from, qsizetype to) {
            while (from < to) {
                while (from >= partStart + parts.at(k).size()) partStart += parts.at(k++).size();
                const qsizetype end = qMin(to, partStart + parts.at(k).size());
                text += QStringView(parts.at(k)).mid(from - partStart, end - from);
                from = end;
            }
        };
        qsizetype from = 0;
        for (const auto& [skipFrom, skipTo] : skip) {
            copy(from, skipFrom);
            gaps.push_back({text.size(), skipTo - skipFrom});
            from = skipTo;
        }
        copy(from, pos);
    }
};

// Where a paragraph's text (its parts one after another) is cut into pieces: inside each
// stretch longer than kLongestShownWord without a line break opportunity, every
// kLongestShownWord characters, never inside a surrogate pair or before a combining mark.
QList<int> cutsInLongWords(const QStringList& parts, int longest = kLongestShownWord)
{
    QList<int> cuts;
    qsizetype total = 0;
    for (const QString& part : parts) total += part.size();
    if (total <= longest) return cuts;

    std::vector<qsizetype> starts; // of the parts, to read a character by its position
    starts.reserve(size_t(parts.size()));
    for (qsizetype from = 0; const QString& part : parts) {
        starts.push_back(from);
        from += part.size();
    }
    auto at = [&](qsizetype i) {
        const size_t k = size_t(std::upper_bound(starts.cbegin(), starts.cend(), i) - starts.cbegin()) - 1;
        return parts.at(qsizetype(k)).at(i - starts[k]);
    };

    const Analysed analysed(parts);
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, analysed.text);
    size_t gap = 0;
    qsizetype skipped = 0;
    int from = 0;
    for (qsizetype next = lines.toNextBoundary(); next != -1; next = lines.toNextBoundary()) {
        for (; gap < analysed.gaps.size() && analysed.gaps[gap].at < next; ++gap) skipped += analysed.gaps[gap].skipped;
        const int to = int(next + skipped);
        for (int cut = from + longest; cut < to; cut += longest) {
            int pos = cut;
            while (pos > from + 1 && (at(pos).isLowSurrogate() || at(pos).isMark())) --pos;
            cuts.append(pos);
            cut = pos;
        }
        from = to;
    }
    return cuts;
}

} // namespace

QList<int> continuationBreaks(const QTextDocument& doc)
{
    return doc.property(kContinuationBreaks).value<QList<int>>();
}

void setContinuationBreaks(QTextDocument& doc, const QList<int>& breaks)
{
    doc.setProperty(kContinuationBreaks, breaks.isEmpty() ? QVariant() : QVariant::fromValue(breaks));
}

bool holdsLongWord(QStringView text, int longest)
{
    // Block by block: the line breaking analysis does not always break after a block's end.
    for (QStringView block : text.tokenize(QChar(QChar::ParagraphSeparator)))
        if (block.size() > longest && !cutsInLongWords(QStringList{block.toString()}, longest).isEmpty()) return true;
    return false;
}

QString shownRawText(const text::RichText& rt, const QList<int>& breaks)
{
    QString raw;
    raw.reserve(rt.length() + breaks.size());
    qsizetype next = 0;
    // Appends a run's text with the breaks inside it; one at a run's end comes before the next run.
    auto append = [&](QStringView t) {
        for (; next < breaks.size(); ++next) {
            const qsizetype piece = breaks.at(next) - raw.size();
            if (piece < 0 || piece >= t.size()) break;
            raw += t.first(piece);
            raw += QChar(QChar::ParagraphSeparator);
            t = t.sliced(piece);
        }
        raw += t;
    };
    const QVector<text::Paragraph> paras = rt.paragraphs();
    for (qsizetype i = 0; i < paras.size(); ++i) {
        if (i > 0) raw += QChar(QChar::ParagraphSeparator);
        for (const text::Run& r : paras.at(i).runs) append(shownRun(r.text));
    }
    return raw;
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
        QStringList shown;
        shown.reserve(p.runs.size());
        for (const text::Run& r : p.runs) shown.append(shownRun(r.text));
        const QList<int> cuts = cutsInLongWords(shown);
        QTextBlockFormat continued;
        if (!cuts.isEmpty()) {
            continued = blockFormat(p.format);
            continued.setTextIndent(0); // the paragraph's later lines
        }
        int at = 0, nextCut = 0;
        for (qsizetype k = 0; k < p.runs.size(); ++k) {
            const QString& t = shown.at(k);
            if (t.isEmpty()) continue;
            const QTextCharFormat& f = charFormat(p.runs.at(k).format);
            if (nextCut == cuts.size() || cuts.at(nextCut) >= at + t.size()) {
                c.insertText(t, f);
                at += int(t.size());
                continue;
            }
            int done = 0;
            for (; nextCut < cuts.size() && cuts.at(nextCut) < at + t.size(); ++nextCut) {
                const int piece = cuts.at(nextCut) - at;
                c.insertText(t.mid(done, piece - done), f);
                breaks.append(c.position());
                c.insertBlock(continued, f);
                done = piece;
            }
            c.insertText(t.mid(done), f);
            at += int(t.size());
        }
    }
    c.endEditBlock();
    setContinuationBreaks(doc, breaks);
}

} // namespace forms
