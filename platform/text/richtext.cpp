#include "platform/text/richtext.h"

#include "platform/text/cp1252.h"
#include "platform/text/rtf.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace text {
namespace {

int paraLength(const Paragraph& p)
{
    int n = 0;
    for (const Run& r : p.runs)
        n += int(r.text.size());
    return n;
}

// Drops empty runs and joins neighbours of equal format.
void normalize(Paragraph& p)
{
    QVector<Run> out;
    out.reserve(p.runs.size());
    for (Run& r : p.runs) {
        if (r.text.isEmpty())
            continue;
        if (!out.isEmpty() && out.last().format == r.format)
            out.last().text += r.text;
        else
            out.append(std::move(r));
    }
    p.runs = std::move(out);
}

// Runs of p before offset (first == true) or from offset on.
QVector<Run> cutRuns(const Paragraph& p, int offset, bool first)
{
    QVector<Run> out;
    int pos = 0;
    for (const Run& r : p.runs) {
        const int len = int(r.text.size());
        const int s = pos, e = pos + len;
        pos = e;
        if (first) {
            if (s >= offset)
                break;
            out.append(e <= offset ? r : Run{r.text.left(offset - s), r.format});
        } else {
            if (e <= offset)
                continue;
            out.append(s >= offset ? r : Run{r.text.mid(offset - s), r.format});
        }
    }
    return out;
}

QString plainOf(const std::vector<Paragraph>& doc)
{
    QString out;
    for (size_t i = 0; i < doc.size(); ++i) {
        if (i)
            out += QLatin1String("\r\n");
        for (const Run& r : doc[i].runs)
            out += r.text;
    }
    return out;
}

} // namespace

struct RichText::Impl {
    // Never empty. The last paragraph's mark is the format at the caret of an empty buffer.
    std::vector<Paragraph> paras;
    QString plain; // always equal to the plain text, so text() and positions are cheap
    int selStart = 0;
    int selLen = 0;
    std::optional<CharFormat> pending;
    CharFormat def;

    struct Loc {
        int para;
        int offset;
    };

    int length() const { return int(plain.size()); }

    // A position between the CR and the LF of a break counts as the position after it.
    int snap(qint64 p) const
    {
        int pos = int(std::clamp<qint64>(p, 0, length()));
        if (pos > 0 && pos < length() && plain.at(pos - 1) == QLatin1Char('\r'))
            ++pos;
        return pos;
    }

    // Paragraph and offset of a snapped position, scanning from the nearer end so that
    // work at the tail does not depend on the buffer's length.
    Loc locate(int pos) const
    {
        const int n = int(paras.size());
        if (pos <= length() / 2) {
            int start = 0;
            for (int i = 0; i < n; ++i) {
                const int len = paraLength(paras[size_t(i)]);
                if (pos <= start + len || i == n - 1)
                    return {i, std::min(pos - start, len)};
                start += len + 2;
            }
        } else {
            int end = length();
            for (int i = n - 1; i >= 0; --i) {
                const int len = paraLength(paras[size_t(i)]);
                const int start = end - len;
                if (pos >= start || i == 0)
                    return {i, std::max(0, pos - start)};
                end = start - 2;
            }
        }
        return {n - 1, 0};
    }

    CharFormat formatAtLoc(Loc l) const
    {
        const Paragraph& p = paras[size_t(l.para)];
        int pos = 0;
        for (const Run& r : p.runs) {
            pos += int(r.text.size());
            if (l.offset < pos)
                return r.format;
        }
        return p.mark; // the break after the paragraph, or the end of the buffer
    }

    CharFormat formatAt(int pos) const
    {
        if (length() == 0)
            return paras.back().mark;
        pos = std::clamp(pos, 0, length() - 1);
        if (plain.at(pos) == QLatin1Char('\n'))
            --pos; // the LF belongs to the same break as its CR
        return formatAtLoc(locate(pos));
    }

    // Keeps the last paragraph's mark equal to the format at the end of the buffer.
    void syncEndMark()
    {
        if (length() > 0)
            paras.back().mark = formatAt(length() - 1);
    }

    // The format new text takes at a position: that of the character before it, or at the
    // start that of the first character.
    CharFormat formatBefore(int pos) const { return formatAt(pos > 0 ? pos - 1 : 0); }

    CharFormat caretFormat() const
    {
        if (selLen == 0 && pending)
            return *pending;
        return formatBefore(selStart);
    }

    // Replaces the characters [a, b) (snapped positions) with doc, whose internal breaks
    // carry the marks of its paragraphs. A paragraph whose text is wholly new takes its
    // format from doc; one that keeps old text keeps its own format.
    void splice(int a, int b, std::vector<Paragraph> doc)
    {
        const Loc la = locate(a);
        const Loc lb = b == a ? la : locate(b);
        const Paragraph& P = paras[size_t(la.para)];
        const Paragraph& Q = paras[size_t(lb.para)];
        QVector<Run> prefix = cutRuns(P, la.offset, true);
        QVector<Run> suffix = cutRuns(Q, lb.offset, false);
        const ParaFormat pFormat = P.format, qFormat = Q.format;
        const CharFormat qMark = Q.mark;
        const QString inserted = plainOf(doc);

        Paragraph& first = doc.front();
        const bool prefixEmpty = prefix.isEmpty();
        first.runs = prefix + first.runs;
        if (doc.size() == 1) {
            if (!(prefixEmpty && suffix.isEmpty()))
                first.format = pFormat;
        } else if (!prefixEmpty) {
            first.format = pFormat;
        }
        Paragraph& last = doc.back();
        if (doc.size() > 1 && !suffix.isEmpty())
            last.format = qFormat;
        last.runs += suffix;
        last.mark = qMark;
        for (Paragraph& p : doc)
            normalize(p);

        const auto from = paras.begin() + la.para;
        const auto to = paras.begin() + lb.para + 1;
        const size_t common = std::min(size_t(to - from), doc.size());
        std::move(doc.begin(), doc.begin() + qsizetype(common), from);
        if (common < size_t(to - from))
            paras.erase(from + qsizetype(common), to);
        else
            paras.insert(to, std::make_move_iterator(doc.begin() + qsizetype(common)),
                         std::make_move_iterator(doc.end()));

        if (a == length()) {
            plain += inserted;
        } else if (b == length()) {
            plain.truncate(a);
            plain += inserted;
        } else {
            plain.replace(a, b - a, inserted);
        }
        syncEndMark();
    }

    // Applies f to every character of [a, b) (snapped positions), breaks included.
    void restyle(int a, int b, const std::function<void(CharFormat&)>& f)
    {
        if (a >= b)
            return;
        const Loc la = locate(a), lb = locate(b);
        for (int i = la.para; i <= lb.para; ++i) {
            Paragraph& p = paras[size_t(i)];
            const int from = i == la.para ? la.offset : 0;
            const int to = i == lb.para ? lb.offset : paraLength(p);
            if (from < to) {
                QVector<Run> runs;
                runs.reserve(p.runs.size() + 2);
                int pos = 0;
                for (Run& r : p.runs) {
                    const int s = pos, e = pos + int(r.text.size());
                    pos = e;
                    if (e <= from || s >= to) {
                        runs.append(std::move(r));
                        continue;
                    }
                    const int cs = std::max(s, from) - s, ce = std::min(e, to) - s;
                    if (cs > 0)
                        runs.append({r.text.left(cs), r.format});
                    Run mid{r.text.mid(cs, ce - cs), r.format};
                    f(mid.format);
                    runs.append(std::move(mid));
                    if (ce < e - s)
                        runs.append({r.text.mid(ce), r.format});
                }
                p.runs = std::move(runs);
                normalize(p);
            }
            if (i < lb.para)
                f(p.mark);
        }
        if (b >= length())
            syncEndMark();
    }

    // An empty selection sets the pending format at the caret; otherwise the characters change.
    void applyChar(const std::function<void(CharFormat&)>& f)
    {
        if (selLen == 0) {
            CharFormat c = caretFormat();
            f(c);
            pending = c;
            if (length() == 0)
                paras.back().mark = c;
            return;
        }
        restyle(selStart, selStart + selLen, f);
    }

    // Applies f to the format of every paragraph the selection touches.
    void restylePara(const std::function<void(ParaFormat&)>& f)
    {
        const auto [first, last] = selParas();
        for (int i = first; i <= last; ++i)
            f(paras[size_t(i)].format);
    }

    std::pair<int, int> selParas() const
    {
        const int a = selStart, b = selStart + selLen;
        const Loc la = locate(a);
        Loc lb = b == a ? la : locate(b);
        // A selection that ends just after a break does not touch the next paragraph,
        // unless it runs to the end of the buffer.
        if (b > a && lb.offset == 0 && lb.para > la.para && b != length())
            --lb.para;
        return {la.para, lb.para};
    }

    // The characters [a, b) as a document of their own.
    std::vector<Paragraph> extract(int a, int b) const
    {
        const Loc la = locate(a), lb = b == a ? la : locate(b);
        std::vector<Paragraph> doc;
        for (int i = la.para; i <= lb.para; ++i) {
            Paragraph p = paras[size_t(i)];
            if (i == lb.para)
                p.runs = cutRuns(p, lb.offset, true);
            if (i == la.para)
                p.runs = cutRuns(p, la.offset, false);
            doc.push_back(std::move(p));
        }
        doc.back().mark = b > a ? formatAt(b - 1) : formatBefore(a);
        return doc;
    }

    void replaceSelection(std::vector<Paragraph> doc)
    {
        const int a = selStart, b = selStart + selLen;
        const bool wasWhole = a == 0 && b == length();
        const CharFormat fmt = caretFormat();
        const int added = int(plainOf(doc).size());
        splice(a, b, std::move(doc));
        if (wasWhole && length() == 0)
            paras.back().mark = fmt; // what is typed next keeps the deleted text's format
        selStart = a + added;
        selLen = 0;
        pending.reset();
    }

    // Literal text as paragraphs of one format; CR LF, a lone CR and a lone LF each make
    // one break.
    static std::vector<Paragraph> fromPlain(const QString& s, const CharFormat& fmt, const ParaFormat& pf)
    {
        std::vector<Paragraph> doc(1);
        doc.back().format = pf;
        doc.back().mark = fmt;
        // Whole lines are taken as slices: a long text costs no append per character.
        qsizetype from = 0;
        auto flush = [&](qsizetype to) {
            if (to > from)
                doc.back().runs.append({from == 0 && to == s.size() ? s : s.mid(from, to - from), fmt});
        };
        for (qsizetype i = 0; i < s.size(); ++i) {
            const QChar c = s.at(i);
            if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
                continue;
            flush(i);
            if (c == QLatin1Char('\r') && i + 1 < s.size() && s.at(i + 1) == QLatin1Char('\n'))
                ++i;
            from = i + 1;
            doc.emplace_back();
            doc.back().format = pf;
            doc.back().mark = fmt;
        }
        flush(s.size());
        return doc;
    }

    void assign(std::vector<Paragraph> doc)
    {
        for (Paragraph& p : doc)
            normalize(p);
        paras = std::move(doc);
        plain = plainOf(paras);
        syncEndMark();
        selStart = 0;
        selLen = 0;
        pending.reset();
    }

    // Uniform value of a character property over the selection, breaks included.
    template <typename T>
    std::optional<T> selCharValue(T (*get)(const CharFormat&)) const
    {
        if (selLen == 0)
            return get(caretFormat());
        std::optional<T> value;
        bool mixed = false;
        const std::vector<Paragraph> doc = extract(selStart, selStart + selLen);
        for (size_t i = 0; i < doc.size() && !mixed; ++i) {
            auto see = [&](const CharFormat& f) {
                const T v = get(f);
                if (value && !(*value == v))
                    mixed = true;
                value = v;
            };
            for (const Run& r : doc[i].runs)
                see(r.format);
            if (i + 1 < doc.size())
                see(doc[i].mark);
        }
        if (mixed)
            return std::nullopt;
        return value;
    }
};

RichText::RichText() : d(std::make_unique<Impl>())
{
    setText(QString());
}

RichText::~RichText() = default;

RichText::RichText(const RichText& o) : d(std::make_unique<Impl>(*o.d)) {}

RichText& RichText::operator=(const RichText& o)
{
    if (this != &o)
        *d = *o.d;
    return *this;
}

QString RichText::text() const { return d->plain; }

int RichText::length() const { return d->length(); }

void RichText::setText(const QString& plain)
{
    d->assign(Impl::fromPlain(plain, d->def, ParaFormat{}));
}

CharFormat RichText::defaultFormat() const { return d->def; }

void RichText::setDefaultFormat(const CharFormat& f)
{
    d->def = f;
    if (d->length() == 0) {
        d->paras.back().mark = f;
        d->pending.reset();
    }
}

QByteArray RichText::toRtf() const { return rtf::write(d->paras); }

void RichText::setRtf(const QByteArray& data) { d->assign(rtf::read(data, d->def)); }

bool isRtfContent(const QByteArray& bytes)
{
    qsizetype i = 0;
    while (i < bytes.size() && QChar::isSpace(uchar(bytes[i])))
        ++i;
    return QByteArrayView(bytes).sliced(i).startsWith("{\\rtf");
}

void RichText::setContent(const QByteArray& bytes)
{
    if (isRtfContent(bytes))
        setRtf(bytes);
    else
        setText(decodeDataFile(bytes));
}

QVector<Paragraph> RichText::paragraphs() const
{
    return QVector<Paragraph>(d->paras.begin(), d->paras.end());
}

int RichText::selStart() const { return d->selStart; }

int RichText::selLength() const { return d->selLen; }

void RichText::setSelStart(int pos)
{
    d->selStart = d->snap(pos);
    d->selLen = 0;
    d->pending.reset();
}

void RichText::setSelLength(int len)
{
    const int end = d->snap(qint64(d->selStart) + std::max(0, len));
    d->selLen = end - d->selStart;
    if (d->selLen > 0)
        d->pending.reset();
}

void RichText::selectAll()
{
    d->selStart = 0;
    d->selLen = d->length();
    d->pending.reset();
}

QString RichText::selectedText() const { return d->plain.mid(d->selStart, d->selLen); }

QByteArray RichText::selectedRtf() const
{
    return rtf::write(d->extract(d->selStart, d->selStart + d->selLen));
}

void RichText::replaceSelection(const QString& plain)
{
    const CharFormat fmt = d->caretFormat();
    const ParaFormat pf = d->paras[size_t(d->locate(d->selStart).para)].format;
    d->replaceSelection(Impl::fromPlain(plain, fmt, pf));
}

void RichText::replaceSelectionRtf(const QByteArray& data)
{
    d->replaceSelection(rtf::read(data, d->caretFormat()));
}

namespace {

void applyStyle(CharFormat& f, Style s, bool on)
{
    switch (s) {
    case Style::Bold: f.bold = on; break;
    case Style::Italic: f.italic = on; break;
    case Style::Underline: f.underline = on; break;
    }
}

} // namespace

void RichText::setSelStyle(Style s, bool on)
{
    d->applyChar([&](CharFormat& f) { applyStyle(f, s, on); });
}

void RichText::setSelFontName(const QString& font)
{
    d->applyChar([&](CharFormat& f) { f.font = font; });
}

void RichText::setSelFontSize(double points)
{
    if (!(points > 0) || points > 1638)
        return;
    d->applyChar([&](CharFormat& f) { f.size = points; });
}

void RichText::setSelColor(quint32 bbggrr)
{
    d->applyChar([&](CharFormat& f) { f.color = bbggrr & 0xFFFFFF; });
}

void RichText::setSelAlignment(Align a)
{
    d->restylePara([&](ParaFormat& p) { p.align = a; });
}

// The first line starts at leftTwips; the lines after it keep their distance from it.
void RichText::setSelIndent(int leftTwips)
{
    d->restylePara([&](ParaFormat& p) { p.leftIndent = leftTwips - p.firstIndent; });
}

// The first line stays where it is; the lines after it start twips further right.
void RichText::setSelHangingIndent(int twips)
{
    d->restylePara([&](ParaFormat& p) {
        const int first = p.leftIndent + p.firstIndent;
        p.leftIndent = first + twips;
        p.firstIndent = -twips;
    });
}

void RichText::setSelFirstTabStop(int twips)
{
    d->restylePara([&](ParaFormat& p) { p.firstTab = std::max(0, twips); });
}

std::optional<bool> RichText::selStyle(Style s) const
{
    switch (s) {
    case Style::Bold: return d->selCharValue<bool>([](const CharFormat& f) { return f.bold; });
    case Style::Italic: return d->selCharValue<bool>([](const CharFormat& f) { return f.italic; });
    case Style::Underline: return d->selCharValue<bool>([](const CharFormat& f) { return f.underline; });
    }
    return std::nullopt;
}

std::optional<double> RichText::selFontSize() const
{
    return d->selCharValue<double>([](const CharFormat& f) { return f.size; });
}

std::optional<QString> RichText::selFontName() const
{
    return d->selCharValue<QString>([](const CharFormat& f) { return f.font; });
}

std::optional<Align> RichText::selAlignment() const
{
    const auto [first, last] = d->selParas();
    const Align a = d->paras[size_t(first)].format.align;
    for (int i = first + 1; i <= last; ++i)
        if (d->paras[size_t(i)].format.align != a)
            return std::nullopt;
    return a;
}

CharFormat RichText::formatAt(int pos) const { return d->formatAt(pos); }

void RichText::appendText(const QString& plain)
{
    if (d->selLen != 0 || d->selStart != d->length())
        setSelStart(d->length());
    replaceSelection(plain);
}

void RichText::restyleTail(int count, Style s, bool on)
{
    if (count <= 0)
        return;
    setSelStart(d->length() - count);
    setSelLength(count);
    setSelStyle(s, on);
    setSelStart(d->length());
}

void RichText::insertBeforeTail(int closingLength, const QString& plain)
{
    setSelStart(d->length() - std::max(0, closingLength));
    replaceSelection(plain);
    setSelStart(d->length());
}

} // namespace text
