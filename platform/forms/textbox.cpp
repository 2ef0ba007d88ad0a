#include "platform/forms/textbox.h"

#include "platform/forms/key_codes.h"
#include "platform/forms/long_line.h"
#include "platform/forms/palette.h"
#include "platform/forms/positions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <utility>

namespace forms {

namespace {

// A field value holds no line break: in a one-line box each break (CR LF, a lone
// CR or LF, a paragraph or line separator) becomes one blank, so the box shows
// all of what it holds.
QString asOneLine(const QString& t)
{
    const auto isLineBreak = [](QChar ch) {
        return ch == QLatin1Char('\r') || ch == QLatin1Char('\n') || ch == QChar::ParagraphSeparator
               || ch == QChar::LineSeparator;
    };
    if (std::none_of(t.cbegin(), t.cend(), isLineBreak)) return t; // a long title is not copied
    QString out;
    out.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar ch = t.at(i);
        if (ch == QLatin1Char('\r') && i + 1 < t.size() && t.at(i + 1) == QLatin1Char('\n'))
            continue; // the LF that follows makes the blank
        const bool lineBreak = ch == QLatin1Char('\r') || ch == QLatin1Char('\n') ||
                               ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator;
        out.append(lineBreak ? QChar(QLatin1Char(' ')) : ch);
    }
    return out;
}

// Counts the edits under way so that Change is raised after the edit, not from
// inside the document's own notification.
struct Depth {
    explicit Depth(int& d) : d_(d) { ++d_; }
    ~Depth() { --d_; }
    int& d_;
};

// What the document of a long line shows of text: Qt's frame marks would make blocks.
QString shownInLine(QStringView text)
{
    QString s = text.toString();
    for (QChar& ch : s)
        if (ch == QChar(0xFDD0) || ch == QChar(0xFDD1)) ch = QLatin1Char(' ');
    return s;
}

struct Syncing {
    explicit Syncing(bool& b) : b_(b), was_(b) { b_ = true; }
    ~Syncing() { b_ = was_; }
    bool& b_;
    bool was_;
};
} // namespace

TextBox::TextBox(QWidget* parent, bool multiLine)
    : ColouredBase(parent)
    , multiLine_(multiLine)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    // A one-line box lays out, shapes and draws its whole line for every paint and every
    // caret move: Latin text goes without complex shaping (scripts that need it keep it),
    // and the line keeps its glyphs (see keepGlyphs).
    f.setStyleStrategy(QFont::PreferNoShaping);
    setFont(f);
    setTabChangesFocus(true);
    setUndoRedoEnabled(false);
    document()->setDocumentMargin(1);
    if (!multiLine_) {
        setLineWrapMode(QPlainTextEdit::NoWrap);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    setBorderStyle(1);
    showColoursIn(QPalette::Base, QPalette::Text);
    setBackColor(0xFFFFFF);
    // Before the document lays out the changed text.
    connect(document(), &QTextDocument::contentsChange, this, &TextBox::keepGlyphs);
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (syncing_) return;
        if (long_) takeDocument();
        if (editDepth_ == 0) onContentsChanged();
    });
    const auto follow = [this] {
        if (long_ && !syncing_) takeDocument();
    };
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, follow);
    connect(this, &QPlainTextEdit::selectionChanged, this, follow);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (long_ && !syncing_) queueSettle();
    });
}

TextBox::~TextBox() = default;

QString TextBox::text() const { return long_ ? long_->text() : crlfText(*document()); }

void TextBox::setText(const QString& text)
{
    const QString t = multiLine_ ? text : asOneLine(text);
    {
        Depth d(editDepth_);
        if (overLong(t.size())) {
            if (!long_ || long_->text() != t) {
                enterLong(t, 0, 0);
                horizontalScrollBar()->setValue(0); // shown from its start, as a new text is
                longChanged_ = true;
            }
        } else if (long_) {
            lastText_ = long_->text(); // what Change compares with
            long_.reset();
            Syncing s(syncing_);
            setLineDirection(Qt::LayoutDirectionAuto);
            setPlainText(toDocumentText(t));
        } else if (crlfText(*document()) != t) {
            setPlainText(toDocumentText(t));
        }
    }
    onContentsChanged();
}

// Qt drops a line's glyphs once it is laid out and shapes the line again for each paint
// and caret position: with a long text in the box, each blink of the caret would cost as
// much as laying it out. Kept, they cost no more memory than shaping it takes anyway.
void TextBox::keepGlyphs(int from, int, int added)
{
    const QTextBlock last = document()->findBlock(from + added);
    for (QTextBlock b = document()->findBlock(from); b.isValid(); b = b.next()) {
        b.layout()->setCacheEnabled(true);
        if (b == last) break;
    }
}

void TextBox::onContentsChanged()
{
    if (long_) {
        if (std::exchange(longChanged_, false)) emit change();
        return;
    }
    const QString t = text();
    if (t == lastText_) return;
    lastText_ = t;
    emit change();
}

int TextBox::toDoc(int pos) const { return toDocumentPos(*document(), pos); }
int TextBox::fromDoc(int pos) const { return fromDocumentPos(*document(), pos); }

int TextBox::selStart() const { return long_ ? long_->selStart() : fromDoc(textCursor().selectionStart()); }

int TextBox::selLength() const
{
    if (long_) return long_->selEnd() - long_->selStart();
    const QTextCursor c = textCursor();
    return fromDoc(c.selectionEnd()) - fromDoc(c.selectionStart());
}

void TextBox::setSelStart(int pos)
{
    if (long_) {
        long_->select(pos, pos);
        showSelection(View::ShowsCaret);
        return;
    }
    QTextCursor c = textCursor();
    c.setPosition(toDoc(qMax(0, pos)));
    setTextCursor(c);
}

void TextBox::setSelLength(int len)
{
    const int start = selStart();
    const int total = int(text().size());
    const int end = qBound(start, start + qMax(0, len), total);
    if (long_) {
        long_->select(start, end);
        showSelection(View::ShowsCaret);
        return;
    }
    QTextCursor c = textCursor();
    c.setPosition(toDoc(start));
    c.setPosition(toDoc(end), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString TextBox::selText() const
{
    const QString t = text();
    return t.mid(selStart(), selLength());
}

void TextBox::setSelText(const QString& t)
{
    {
        Depth d(editDepth_);
        const QString line = multiLine_ ? t : asOneLine(t);
        if (long_ || overLong(text().size() - selLength() + line.size())) {
            replaceLongSelection(line);
        } else {
            QTextCursor c = textCursor();
            c.insertText(toDocumentText(line));
            setTextCursor(c);
        }
    }
    onContentsChanged();
}

// --- a line too long to lay out whole, shown through a window of it ---

bool TextBox::overLong(qsizetype length) const { return !multiLine_ && length > LongLine::kFrom; }

void TextBox::enterLong(QString text, int anchor, int position)
{
    long_ = std::make_unique<LongLine>(std::move(text), anchor, position);
    lastText_.clear(); // the long text is reported from the line itself
    // The direction of the whole line, not the one the window's own text would suggest.
    setLineDirection(long_->text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    showWindow(long_->windowStart(), long_->windowEnd(), true, View::ShowsCaret);
}

void TextBox::leaveLong()
{
    const int anchor = long_->anchor(), position = long_->position();
    lastText_ = long_->text(); // reported already
    long_.reset();
    Syncing sync(syncing_);
    QScrollBar* bar = horizontalScrollBar();
    const int x = cursorRect().left();
    QTextCursor c(document());
    c.select(QTextCursor::Document);
    c.insertText(toDocumentText(lastText_));
    setLineDirection(Qt::LayoutDirectionAuto);
    c.setPosition(toDoc(anchor));
    c.setPosition(toDoc(position), QTextCursor::KeepAnchor);
    setTextCursor(c);
    bar->setValue(bar->value() + cursorRect().left() - x);
}

void TextBox::setLineDirection(Qt::LayoutDirection d)
{
    QTextOption o = document()->defaultTextOption();
    if (o.textDirection() == d) return;
    o.setTextDirection(d);
    document()->setDefaultTextOption(o);
}

// Qt edited the window or moved its cursor: the whole line follows.
void TextBox::takeDocument()
{
    const QString now = document()->toRawText();
    const QTextCursor c = textCursor();
    if (now != shownInLine(QStringView(long_->text()).mid(long_->windowStart(), long_->windowLength()))) {
        if (long_->takeEdit(now, c.anchor(), c.position())) longChanged_ = true;
    } else {
        long_->takeCursor(c.anchor(), c.position());
    }
    queueSettle();
}

void TextBox::queueSettle()
{
    if (settleQueued_) return;
    settleQueued_ = true;
    QMetaObject::invokeMethod(this, [this] { settle(); }, Qt::QueuedConnection);
}

// After Qt has handled an event: the window follows the caret, or the view where the caret
// is not in sight, and a line that has become short enough is shown whole again. Not while
// an input method composes: its text lives in the window's layout.
void TextBox::settle()
{
    settleQueued_ = false;
    if (!long_) {
        if (overLong(document()->characterCount() - 1)) {
            const QTextCursor c = textCursor();
            enterLong(text(), fromDoc(c.anchor()), fromDoc(c.position()));
        }
        return;
    }
    if (!document()->firstBlock().layout()->preeditAreaText().isEmpty()) return;
    if (long_->length() <= LongLine::kBackTo) {
        leaveLong();
        return;
    }
    const int at = focusPoint();
    if (long_->wantsWindowAround(at)) {
        const auto [s, e] = long_->windowAround(at);
        showWindow(s, e, false, View::Kept);
    }
}

int TextBox::focusPoint() const
{
    const LongLine& l = *long_;
    const bool caretIn = l.position() >= l.windowStart() && l.position() <= l.windowEnd();
    if (caretIn && cursorRect().intersects(viewport()->rect())) return l.position();
    return l.windowStart() + cursorForPosition(viewport()->rect().center()).position();
}

// Shows text [start, end) of the line in the document and its selection there. The text
// at the left of the view stays in its place; with ShowsCaret the view then moves to the
// caret as far as it must, as Qt's own cursor moves do.
void TextBox::showWindow(int start, int end, bool rewrite, View view)
{
    Syncing sync(syncing_);
    LongLine& l = *long_;
    QScrollBar* bar = horizontalScrollBar();
    const QTextCursor left = cursorForPosition(QPoint(0, viewport()->height() / 2));
    const int leftAt = l.windowStart() + left.position();
    const int leftX = cursorRect(left).left();
    const int os = l.windowStart(), oe = l.windowEnd();
    QTextCursor c(document());
    if (rewrite || end <= os || start >= oe) {
        c.select(QTextCursor::Document);
        c.insertText(shownInLine(QStringView(l.text()).mid(start, end - start)));
    } else {
        // The end first, so that positions from the start stay as they were.
        if (end < oe) {
            c.setPosition(end - os);
            c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            c.removeSelectedText();
        } else if (end > oe) {
            c.movePosition(QTextCursor::End);
            c.insertText(shownInLine(QStringView(l.text()).mid(oe, end - oe)));
        }
        c.setPosition(0);
        if (start > os) {
            c.setPosition(start - os, QTextCursor::KeepAnchor);
            c.removeSelectedText();
        } else if (start < os) {
            c.insertText(shownInLine(QStringView(l.text()).mid(start, os - start)));
        }
    }
    l.setWindow(start, end);
    const auto keepLeft = [&] {
        if (leftAt < l.windowStart() || leftAt > l.windowEnd()) return;
        QTextCursor at(document());
        at.setPosition(leftAt - l.windowStart());
        bar->setValue(bar->value() + cursorRect(at).left() - leftX);
    };
    if (view == View::ShowsCaret) keepLeft();
    QTextCursor sel(document());
    sel.setPosition(l.windowAnchor());
    sel.setPosition(l.windowPosition(), QTextCursor::KeepAnchor);
    setTextCursor(sel);
    if (view == View::Kept) keepLeft();
}

// The line's selection into the document, the window moved first where it must.
void TextBox::showSelection(View view)
{
    const LongLine& l = *long_;
    const bool move = view == View::ShowsCaret && l.wantsWindowAround(l.position());
    const auto [s, e] = move ? l.windowAround(l.position()) : std::pair(l.windowStart(), l.windowEnd());
    showWindow(s, e, false, view);
}

// Before a key that moves or types from the caret: the caret is in the window.
void TextBox::bringCaretIn()
{
    if (long_->wantsWindowAround(long_->position())) showSelection(View::ShowsCaret);
}

bool TextBox::needsCaret(const QKeyEvent& e) const
{
    if (e.matches(QKeySequence::Copy)) return false;
    switch (e.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return true;
    default:
        break;
    }
    return (!e.text().isEmpty() && e.text().at(0).isPrint()) || e.matches(QKeySequence::Cut)
           || e.matches(QKeySequence::Paste);
}

// The keys whose reach in Qt's cursor is the document: on a window they would stop at its
// edges. They are done on the whole line instead, as Qt does them.
bool TextBox::longKey(QKeyEvent* e)
{
    using K = QKeySequence;
    LongLine& l = *long_;
    const int n = l.length();
    const Qt::LayoutDirection dir = document()->defaultTextOption().textDirection();
    const auto moveTo = [&](int to, bool keepAnchor) {
        l.select(keepAnchor ? l.anchor() : to, to);
        showSelection(View::ShowsCaret);
        toSelectionClipboard();
        return true;
    };
    const auto remove = [&](int to) {
        if (isReadOnly()) return true;
        if (l.selEnd() == l.selStart()) l.select(l.position(), to);
        replaceLongSelection(QString());
        return true;
    };
    if (e->matches(K::SelectAll)) {
        selectWholeLine();
        return true;
    }
    if (e->matches(K::MoveToStartOfLine) || e->matches(K::MoveToStartOfBlock) || e->matches(K::MoveToStartOfDocument))
        return moveTo(0, false);
    if (e->matches(K::MoveToEndOfLine) || e->matches(K::MoveToEndOfBlock) || e->matches(K::MoveToEndOfDocument))
        return moveTo(n, false);
    // Up and Down on the only line select to its ends.
    if (e->matches(K::SelectStartOfLine) || e->matches(K::SelectStartOfBlock) || e->matches(K::SelectStartOfDocument)
        || e->matches(K::SelectPreviousLine))
        return moveTo(0, true);
    if (e->matches(K::SelectEndOfLine) || e->matches(K::SelectEndOfBlock) || e->matches(K::SelectEndOfDocument)
        || e->matches(K::SelectNextLine))
        return moveTo(n, true);
    if (e->matches(K::MoveToNextWord)) return moveTo(l.wordMove(QTextCursor::WordRight, l.position(), dir), false);
    if (e->matches(K::MoveToPreviousWord)) return moveTo(l.wordMove(QTextCursor::WordLeft, l.position(), dir), false);
    if (e->matches(K::SelectNextWord)) return moveTo(l.wordMove(QTextCursor::WordRight, l.position(), dir), true);
    if (e->matches(K::SelectPreviousWord)) return moveTo(l.wordMove(QTextCursor::WordLeft, l.position(), dir), true);
    if (e->matches(K::DeleteEndOfWord)) return remove(l.wordMove(QTextCursor::NextWord, l.position(), dir));
    if (e->matches(K::DeleteStartOfWord)) return remove(l.wordMove(QTextCursor::PreviousWord, l.position(), dir));
    if (e->matches(K::DeleteEndOfLine)) {
        if (!isReadOnly()) {
            l.select(l.anchor(), n); // Qt extends the selection to the end, then removes it
            replaceLongSelection(QString());
        }
        return true;
    }
    return false;
}

// A code or model edit of the selection: the line as a whole, the window shown afresh.
void TextBox::replaceLongSelection(const QString& with)
{
    if (!long_) {
        // Too long for the document: the line goes through a window from here.
        QString whole = text();
        const int s = selStart();
        whole.replace(s, selLength(), with);
        const int caret = s + int(with.size());
        enterLong(std::move(whole), caret, caret);
        longChanged_ = true;
        return;
    }
    LongLine& l = *long_;
    const int s = l.selStart(), e = l.selEnd();
    const bool changed = QStringView(l.text()).mid(s, e - s) != with;
    l.replaceSelection(with);
    longChanged_ = longChanged_ || changed;
    showWindow(l.windowStart(), l.windowEnd(), true, View::ShowsCaret);
}

void TextBox::selectWholeLine()
{
    long_->select(0, long_->length());
    showSelection(View::Kept); // Qt's select all leaves the view where it is
    toSelectionClipboard();
}

// As Qt's own selecting does on X11: the selection is the primary selection too.
void TextBox::toSelectionClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (selLength() > 0 && clipboard->supportsSelection())
        clipboard->setMimeData(createMimeDataFromSelection(), QClipboard::Selection);
}

QMimeData* TextBox::createMimeDataFromSelection() const
{
    if (!long_) return ControlBase<QPlainTextEdit>::createMimeDataFromSelection();
    auto* m = new QMimeData;
    m->setText(selText());
    return m;
}

bool TextBox::viewportEvent(QEvent* e)
{
    if (!long_) return ControlBase<QPlainTextEdit>::viewportEvent(e);
    const QEvent::Type type = e->type();
    bool triple = false;
    if (type == QEvent::MouseButtonPress) {
        const auto* m = static_cast<QMouseEvent*>(e);
        triple = m->button() == Qt::LeftButton && doubleClickedAt_ >= 0
                 && QDateTime::currentMSecsSinceEpoch() - doubleClickedAt_ < QApplication::doubleClickInterval()
                 && (m->position() - doubleClickPoint_).manhattanLength() < QApplication::startDragDistance();
    }
    QPointer<TextBox> self(this);
    const bool done = ControlBase<QPlainTextEdit>::viewportEvent(e);
    if (!self || !long_) return done;
    switch (type) {
    case QEvent::MouseButtonPress:
        if (triple) {
            // Qt selects the block, which is the window, and shows its end: the whole line.
            doubleClickedAt_ = -1;
            const QTextCursor c = textCursor();
            if (c.selectionStart() == 0 && c.selectionEnd() == long_->windowLength()) {
                long_->select(0, long_->length());
                showSelection(View::ShowsCaret);
            }
        }
        settle();
        break;
    case QEvent::MouseButtonDblClick: {
        const auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton) break;
        doubleClickedAt_ = QDateTime::currentMSecsSinceEpoch();
        doubleClickPoint_ = m->position();
        // The word Qt selected may go on beyond the window.
        const QTextCursor c = textCursor();
        if (c.hasSelection()
            && ((long_->cutBefore() && c.selectionStart() == 0)
                || (long_->cutAfter() && c.selectionEnd() == long_->windowLength()))) {
            const int at = long_->windowStart() + cursorForPosition(m->position().toPoint()).position();
            const auto [start, end] = long_->wordAt(at, document()->defaultTextOption().textDirection());
            long_->select(start, end);
            showSelection(View::Kept);
            toSelectionClipboard();
        }
        settle();
        break;
    }
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
        settle();
        break;
    default:
        break;
    }
    return done;
}

void TextBox::inputMethodEvent(QInputMethodEvent* e)
{
    if (multiLine_) {
        ControlBase<QPlainTextEdit>::inputMethodEvent(e);
        return;
    }
    if (!isReadOnly() && e->preeditString().isEmpty() && e->replacementLength() == 0 && !e->commitString().isEmpty()) {
        // A long text composed at once goes into the line as a paste does.
        const QString line = asOneLine(e->commitString());
        if (long_ ? line.size() > LongLine::kMargin : overLong(text().size() - selLength() + line.size())) {
            {
                Depth d(editDepth_);
                if (long_) takeDocument();
                replaceLongSelection(line);
            }
            e->accept();
            onContentsChanged();
            return;
        }
    }
    if (long_) bringCaretIn();
    QPointer<TextBox> self(this);
    {
        Depth d(editDepth_);
        ControlBase<QPlainTextEdit>::inputMethodEvent(e);
    }
    if (!self) return;
    onContentsChanged();
    if (self) settle();
}

void TextBox::dropEvent(QDropEvent* e)
{
    const QMimeData* data = e->mimeData();
    if (multiLine_ || isReadOnly() || !data || !data->hasText()) {
        ControlBase<QPlainTextEdit>::dropEvent(e);
        return;
    }
    const QString line = asOneLine(data->text());
    const bool moving = e->dropAction() == Qt::MoveAction && e->source() == viewport();
    if (!long_ && !overLong(text().size() - (moving ? selLength() : 0) + line.size())) {
        ControlBase<QPlainTextEdit>::dropEvent(e);
        return;
    }
    // Done on the line as Qt does it in a document: a move takes the selection away first,
    // and the caret ends after the dropped text.
    QDragLeaveEvent leave; // ends the drop's marker and its scrolling
    ControlBase<QPlainTextEdit>::dragLeaveEvent(&leave);
    {
        Depth d(editDepth_);
        const QTextCursor c = cursorForPosition(e->position().toPoint());
        if (!long_) {
            const QTextCursor now = textCursor();
            enterLong(text(), fromDoc(now.anchor()), fromDoc(now.position()));
        }
        int at = long_->windowStart() + c.position();
        if (moving) {
            const int s = selStart(), len = selLength();
            at = at >= s + len ? at - len : qMin(at, s);
            replaceLongSelection(QString());
        }
        long_->select(at, at);
        replaceLongSelection(line);
    }
    e->acceptProposedAction();
    onContentsChanged();
}

void TextBox::contextMenuEvent(QContextMenuEvent* e)
{
    if (!long_) {
        ControlBase<QPlainTextEdit>::contextMenuEvent(e);
        return;
    }
    QMenu* menu = createStandardContextMenu(e->pos());
    // Qt's select all would select the window.
    if (auto* all = menu->findChild<QAction*>(QStringLiteral("select-all"))) {
        disconnect(all, &QAction::triggered, nullptr, nullptr);
        connect(all, &QAction::triggered, this, [this] {
            if (long_) selectWholeLine();
        });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

void TextBox::setLocked(bool on)
{
    setReadOnly(on);
    if (on) setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TextBox::setBorderStyle(int s)
{
    border_ = s;
    setFrameShape(s ? QFrame::Box : QFrame::NoFrame);
    setLineWidth(s ? 1 : 0);
}

void TextBox::setAlignment(int a)
{
    align_ = a;
    QTextOption o = document()->defaultTextOption();
    o.setAlignment(a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
    document()->setDefaultTextOption(o);
}

void TextBox::setFontName(const QString& name)
{
    QFont f = font();
    f.setFamily(name);
    setFont(f);
}

void TextBox::setFontSize(double points)
{
    if (points <= 0) return;
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

void TextBox::setFontBold(bool on)
{
    QFont f = font();
    f.setBold(on);
    setFont(f);
}

void TextBox::focusInEvent(QFocusEvent* e)
{
    ControlBase<QPlainTextEdit>::focusInEvent(e);
    if (!isControlFocusEvent(*e)) return;
    if (focusMarking_) setForeColor(palette::kFocusText);
    emit gotFocus();
}

void TextBox::setFocusByCode()
{
    setFocus(Qt::OtherFocusReason);
    if (hasFocus() || !isVisible() || !isEnabled() || window()->focusWidget() != this) return;
    if (focusMarking_) setForeColor(palette::kFocusText);
    emit gotFocus();
}

void TextBox::focusOutEvent(QFocusEvent* e)
{
    ControlBase<QPlainTextEdit>::focusOutEvent(e);
    if (!isControlFocusEvent(*e)) return;
    QWidget* next = QApplication::focusWidget();
    if (next && next != this && next->window() == window()) {
        bool cancel = false;
        QPointer<TextBox> self(this);
        emit validate(cancel);
        if (!self) return;
        if (cancel && isVisible() && isEnabled()) {
            ScopedFocusMark mark;
            setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    emit lostFocus();
    if (focusMarking_) setForeColor(0x000000);
}

void TextBox::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        ControlBase<QPlainTextEdit>::keyPressEvent(e);
        return;
    }
    QPointer<TextBox> self(this);
    const bool hadFocus = hasFocus();
    const int code = keyCodeOf(*e);
    if (code) {
        int c = code;
        emit keyDown(c, shiftOf(e->modifiers()));
        if (!self) return;
        if (c == 0 || (hadFocus && !hasFocus())) {
            e->accept();
            return;
        }
    }
    const int ascii = keyAsciiOf(*e);
    if (ascii) {
        int a = ascii;
        emit keyPress(a);
        if (!self) return;
        if (a == 0 || (hadFocus && !hasFocus())) {
            e->accept();
            return;
        }
        if (a != ascii) {
            e->accept();
            if (isReadOnly()) return;
            if (a == keys::kEnter) {
                if (multiLine_) setSelText(QStringLiteral("\r\n"));
            } else if (a >= 32) {
                setSelText(QString(QChar(char16_t(a))));
            }
            return;
        }
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        e->accept();
        if (multiLine_ && !isReadOnly()) setSelText(QStringLiteral("\r\n")); // never a soft line break
        return;
    }
    if (long_) {
        bool done = false;
        {
            Depth d(editDepth_);
            done = longKey(e);
        }
        if (done) {
            e->accept();
            onContentsChanged();
            return;
        }
    }
    const bool fromCaret = long_ && needsCaret(*e);
    if (fromCaret) bringCaretIn();
    {
        Depth d(editDepth_);
        ControlBase<QPlainTextEdit>::keyPressEvent(e);
    }
    if (!self) return;
    onContentsChanged();
    if (!self || multiLine_) return;
    // Qt's key brought the caret into sight; it may have gone to an end of the selection
    // beyond the window.
    if (fromCaret && long_ && long_->wantsWindowAround(long_->position()))
        showSelection(View::ShowsCaret);
    else
        settle();
}

void TextBox::keyReleaseEvent(QKeyEvent* e)
{
    ControlBase<QPlainTextEdit>::keyReleaseEvent(e);
    const int code = keyCodeOf(*e);
    if (code && e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab) emit keyUp(code, shiftOf(e->modifiers()));
}

void TextBox::insertFromMimeData(const QMimeData* source)
{
    {
        Depth d(editDepth_);
        if (!multiLine_ && source && source->hasText()) {
            const QString line = asOneLine(source->text());
            if (long_ || overLong(text().size() - selLength() + line.size())) {
                if (long_) takeDocument(); // a middle click has just put the caret
                replaceLongSelection(line);
            } else {
                QMimeData flat;
                flat.setText(line);
                ControlBase<QPlainTextEdit>::insertFromMimeData(&flat);
            }
        } else {
            ControlBase<QPlainTextEdit>::insertFromMimeData(source);
        }
    }
    onContentsChanged();
}

} // namespace forms
