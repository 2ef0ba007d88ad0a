#pragma once
// A one-line text too long for Qt to lay out whole: Qt shapes and lays a line out in one
// piece, in time and memory in proportion to its length, and past a few million characters
// its pixel positions overflow and the line draws as a bar. The box then shows a window of
// the text in its document, a few thousand characters around the caret or the view; the
// text, the selection and every position the handlers see stay those of the whole line.
//
// This is the bookkeeping: the whole text and selection, where the window lies, and Qt's
// edits and cursor moves inside the window carried into the whole line. The selection may
// reach beyond the window; the document then shows it up to the window's edge.

#include <QString>
#include <QTextCursor>

#include <utility>

namespace forms {

class LongLine {
public:
    // A one-line text longer than kFrom goes through a window, and back to whole once it is
    // no longer than kBackTo.
    static constexpr int kFrom = 1 << 17;
    static constexpr int kBackTo = kFrom / 2;
    // The window's length, and how near the caret or the view may come to an edge of the
    // window that cuts the text before the window moves: far more than a box shows.
    static constexpr int kWindow = 1 << 14;
    static constexpr int kMargin = 1 << 12;

    LongLine(QString text, int anchor, int position);

    const QString& text() const { return text_; }
    int length() const { return int(text_.size()); }
    int anchor() const { return anchor_; }
    int position() const { return pos_; }
    int selStart() const { return qMin(anchor_, pos_); }
    int selEnd() const { return qMax(anchor_, pos_); }
    void select(int anchor, int position); // clamped to the text
    // The selection replaced; the caret ends after the new text.
    void replaceSelection(const QString& with);

    // The window: text().mid(windowStart(), windowLength()).
    int windowStart() const { return ws_; }
    int windowEnd() const { return we_; }
    int windowLength() const { return we_ - ws_; }
    QString windowText() const { return text_.mid(ws_, we_ - ws_); }
    // Whether the window leaves text out before it or after it.
    bool cutBefore() const { return ws_ > 0; }
    bool cutAfter() const { return we_ < length(); }
    // A whole-line position in the window, held at its edges.
    int inWindow(int at) const { return qBound(0, at - ws_, we_ - ws_); }
    int windowAnchor() const { return inWindow(anchor_); }
    int windowPosition() const { return inWindow(pos_); }

    // Whether the window should move to lie around at: it is outside the window, or nearer
    // than kMargin to an edge that cuts the text.
    bool wantsWindowAround(int at) const;
    // The window kWindow long (the whole text when shorter) centred on at as far as the text
    // allows; a surrogate pair stays whole.
    std::pair<int, int> windowAround(int at) const;
    void setWindow(int start, int end);

    // Qt edited the window: the document's text is now after, its selection ends anchor and
    // position. An edit that replaced a selection reaching beyond the window replaces the
    // whole selection. Returns whether the text changed.
    bool takeEdit(const QString& after, int docAnchor, int docPosition);
    // Qt moved the document's cursor; the text stands. An end left at a cut edge of the
    // window keeps the place beyond it that the edge stood for.
    void takeCursor(int docAnchor, int docPosition);

    // Where Qt's cursor move op (a word move) from at ends over the whole line, and the word
    // a double click at at selects (start, end), in a line of direction dir.
    int wordMove(QTextCursor::MoveOperation op, int at, Qt::LayoutDirection dir) const;
    std::pair<int, int> wordAt(int at, Qt::LayoutDirection dir) const;

private:
    enum class Side { Before, Inside, After };
    Side sideOf(int at) const;
    int resolve(int docValue, int own, Side ownSide, int other, Side otherSide, int shift) const;

    QString text_;
    int anchor_ = 0;
    int pos_ = 0;
    int ws_ = 0;
    int we_ = 0;
};

} // namespace forms
