#include "platform/forms/long_line.h"

#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <vector>

namespace forms {

namespace {

bool isAsciiLetterOrDigit(QChar ch)
{
    const char16_t u = ch.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

// No word starts, ends or is split between two ASCII letters or digits, so Qt's word rules
// read no more than the first and the last kKept characters of a longer run of them.
constexpr qsizetype kKept = 64;

// The text around a position that stands in for the whole line in Qt's word rules: about
// reach characters on either side, each run of ASCII letters and digits longer than
// 2 * kKept cut to its first and last kKept characters.
class Stretch {
public:
    Stretch(const QString& s, qsizetype at, qsizetype reach)
    {
        std::vector<Piece> before; // nearest first
        qsizetype end = at, i = at, taken = 0;
        while (i > 0 && taken + (end - i) < reach) {
            if (!isAsciiLetterOrDigit(s.at(i - 1))) {
                --i;
                continue;
            }
            qsizetype j = i - 1;
            while (j > 0 && isAsciiLetterOrDigit(s.at(j - 1))) --j;
            if (i - j > 2 * kKept) {
                before.push_back({i - kKept, end});
                taken += end - (i - kKept);
                end = j + kKept;
            }
            i = j;
        }
        before.push_back({i, end});
        std::reverse(before.begin(), before.end());
        pieces_ = std::move(before);

        const qsizetype n = s.size();
        qsizetype start = at;
        i = at;
        taken = 0;
        while (i < n && taken + (i - start) < reach) {
            if (!isAsciiLetterOrDigit(s.at(i))) {
                ++i;
                continue;
            }
            qsizetype j = i + 1;
            while (j < n && isAsciiLetterOrDigit(s.at(j))) ++j;
            if (j - i > 2 * kKept) {
                add({start, i + kKept});
                taken += i + kKept - start;
                start = j - kKept;
            }
            i = j;
        }
        add({start, i});
        for (const Piece& p : pieces_) text_ += QStringView(s).mid(p.from, p.to - p.from);
        startsText_ = pieces_.front().from == 0;
        endsText_ = pieces_.back().to == n;
    }

    const QString& text() const { return text_; }
    // Whether a position of the stretch lies at an end of it that cuts the line.
    bool atCutEdge(int at) const { return (at == 0 && !startsText_) || (at == text_.size() && !endsText_); }
    bool wholeLine() const { return startsText_ && endsText_; }

    int toStretch(qsizetype whole) const
    {
        qsizetype offset = 0;
        for (const Piece& p : pieces_) {
            if (whole >= p.from && whole <= p.to) return int(offset + whole - p.from);
            offset += p.to - p.from;
        }
        return int(offset);
    }
    int toWhole(int at) const
    {
        qsizetype offset = 0;
        for (const Piece& p : pieces_) {
            if (at <= offset + (p.to - p.from)) return int(p.from + at - offset);
            offset += p.to - p.from;
        }
        return int(pieces_.back().to);
    }

private:
    struct Piece {
        qsizetype from, to;
    };
    void add(Piece p)
    {
        if (!pieces_.empty() && pieces_.back().to == p.from)
            pieces_.back().to = p.to;
        else
            pieces_.push_back(p);
    }

    std::vector<Piece> pieces_;
    QString text_;
    bool startsText_ = true;
    bool endsText_ = true;
};

// Runs f(cursor) on a document holding the stretch, as Qt's cursor runs it on the box's own.
template <class F>
void onStretch(const Stretch& st, Qt::LayoutDirection dir, F&& f)
{
    QTextDocument doc;
    QTextOption o = doc.defaultTextOption();
    o.setTextDirection(dir);
    o.setWrapMode(QTextOption::NoWrap);
    doc.setDefaultTextOption(o);
    doc.setPlainText(st.text());
    QTextCursor c(&doc);
    f(c);
}

} // namespace

LongLine::LongLine(QString text, int anchor, int position)
    : text_(std::move(text))
{
    select(anchor, position);
    const auto [s, e] = windowAround(pos_);
    setWindow(s, e);
}

void LongLine::select(int anchor, int position)
{
    anchor_ = qBound(0, anchor, length());
    pos_ = qBound(0, position, length());
}

void LongLine::replaceSelection(const QString& with)
{
    const int s = selStart();
    text_.replace(s, selEnd() - s, with);
    anchor_ = pos_ = s + int(with.size());
    const auto [ns, ne] = windowAround(pos_);
    setWindow(ns, ne);
}

bool LongLine::wantsWindowAround(int at) const
{
    return at < ws_ || at > we_ || (cutBefore() && at - ws_ < kMargin) || (cutAfter() && we_ - at < kMargin);
}

std::pair<int, int> LongLine::windowAround(int at) const
{
    const int n = length();
    if (n <= kWindow) return {0, n};
    int s = qBound(0, at - kWindow / 2, n - kWindow);
    int e = s + kWindow;
    if (s > 0 && text_.at(s).isLowSurrogate()) --s;
    if (e < n && text_.at(e).isLowSurrogate()) ++e;
    return {s, e};
}

void LongLine::setWindow(int start, int end)
{
    ws_ = qBound(0, start, length());
    we_ = qBound(ws_, end, length());
}

LongLine::Side LongLine::sideOf(int at) const
{
    if (cutBefore() && at <= ws_) return Side::Before;
    if (cutAfter() && at >= we_) return Side::After;
    return Side::Inside;
}

int LongLine::resolve(int docValue, int own, Side ownSide, int other, Side otherSide, int shift) const
{
    if (cutBefore() && docValue == 0) {
        if (ownSide == Side::Before) return own;
        if (otherSide == Side::Before) return other; // the selection collapsed to its end beyond
    }
    if (cutAfter() && docValue == windowLength()) {
        if (ownSide == Side::After) return own + shift;
        if (otherSide == Side::After) return other + shift;
    }
    return ws_ + docValue;
}

void LongLine::takeCursor(int docAnchor, int docPosition)
{
    const Side a = sideOf(anchor_), p = sideOf(pos_);
    const int anchor = resolve(docAnchor, anchor_, a, pos_, p, 0);
    const int position = resolve(docPosition, pos_, p, anchor_, a, 0);
    select(anchor, position);
}

bool LongLine::takeEdit(const QString& after, int docAnchor, int docPosition)
{
    const QStringView before = QStringView(text_).mid(ws_, we_ - ws_);
    const int len = int(before.size()), lenAfter = int(after.size());
    const QStringView now(after);
    const int s = selStart(), e = selEnd();
    const int sd = inWindow(s), ed = inWindow(e);
    const int kept = len - (ed - sd);
    // The selection reached beyond the window and Qt replaced what the document showed of
    // it: the text around the shown part stands, so the whole selection goes.
    if (e > s && (s < ws_ || e > we_) && lenAfter >= kept && now.left(sd) == before.left(sd)
        && now.right(len - ed) == before.right(len - ed)) {
        const QString inserted = after.mid(sd, lenAfter - kept);
        const int start = s < ws_ ? s : ws_;
        text_.replace(s, e - s, inserted);
        setWindow(start, start + lenAfter);
        select(ws_ + docAnchor, ws_ + docPosition);
        return true;
    }

    int pre = 0;
    const int most = qMin(len, lenAfter);
    while (pre < most && before.at(pre) == now.at(pre)) ++pre;
    int suf = 0;
    while (suf < most - pre && before.at(len - 1 - suf) == now.at(lenAfter - 1 - suf)) ++suf;
    if (pre == len && pre == lenAfter) {
        takeCursor(docAnchor, docPosition);
        return false;
    }
    const Side a = sideOf(anchor_), p = sideOf(pos_);
    const int shift = lenAfter - len;
    text_.replace(ws_ + pre, len - suf - pre, after.mid(pre, lenAfter - suf - pre));
    we_ += shift;
    const int anchor = resolve(docAnchor, anchor_, a, pos_, p, shift);
    const int position = resolve(docPosition, pos_, p, anchor_, a, shift);
    select(anchor, position);
    return true;
}

int LongLine::wordMove(QTextCursor::MoveOperation op, int at, Qt::LayoutDirection dir) const
{
    for (qsizetype reach = 1024;; reach *= 4) {
        const Stretch st(text_, at, reach);
        int reached = 0;
        onStretch(st, dir, [&](QTextCursor& c) {
            c.setPosition(st.toStretch(at));
            c.movePosition(op);
            reached = c.position();
        });
        if (!st.atCutEdge(reached) || st.wholeLine()) return st.toWhole(reached);
    }
}

std::pair<int, int> LongLine::wordAt(int at, Qt::LayoutDirection dir) const
{
    for (qsizetype reach = 1024;; reach *= 4) {
        const Stretch st(text_, at, reach);
        int start = 0, end = 0;
        onStretch(st, dir, [&](QTextCursor& c) {
            c.setPosition(st.toStretch(at));
            c.select(QTextCursor::WordUnderCursor);
            start = c.anchor();
            end = c.position();
        });
        if ((!st.atCutEdge(start) && !st.atCutEdge(end)) || st.wholeLine())
            return {st.toWhole(start), st.toWhole(end)};
    }
}

} // namespace forms
