#include "platform/forms/richtextbox.h"

#include "platform/forms/positions.h"
#include "platform/forms/textdocument.h"

#include <QAbstractTextDocumentLayout>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <vector>

namespace forms {

namespace {

const char* const kRtfTypes[] = {"text/rtf", "text/richtext", "application/rtf"};

QByteArray rtfOf(const QMimeData* m)
{
    for (const char* t : kRtfTypes) {
        const QString type = QString::fromLatin1(t);
        if (m->hasFormat(type)) return m->data(type);
    }
    return {};
}

// The buffer's position of a position in the raw document text (one character per break;
// the breaks added inside long words, at the positions in added, stand for none).
int rtPosOf(const QString& raw, const QList<int>& added, int docPos)
{
    int breaks = 0;
    for (int i = 0; i < docPos && i < raw.size(); ++i)
        if (raw.at(i) == QChar(QChar::ParagraphSeparator)) ++breaks;
    for (int at : added)
        if (at < docPos) breaks -= 2;
    return docPos + breaks;
}

bool laidOutToEnd(const QTextDocument& doc)
{
    const QTextBlock last = doc.lastBlock();
    return last.isValid() && last.layout() && last.layout()->lineCount() > 0;
}

// Whether rt cannot fit into height pixels however its lines wrap: every
// paragraph takes at least one line of the smallest font it holds.
bool surelyTallerThan(const text::RichText& rt, double height)
{
    std::vector<std::pair<text::CharFormat, double>> spacing; // a text holds few formats
    auto lineOf = [&](const text::CharFormat& f) {
        for (const auto& [format, px] : spacing)
            if (format == f) return px;
        spacing.emplace_back(f, QFontMetricsF(toFont(f)).lineSpacing());
        return spacing.back().second;
    };
    double sum = 0;
    for (const text::Paragraph& p : rt.paragraphs()) {
        double line = lineOf(p.mark);
        for (const text::Run& r : p.runs) line = qMin(line, lineOf(r.format));
        sum += line;
        if (sum > height) return true;
    }
    return false;
}

} // namespace

RichTextBox::RichTextBox(QWidget* parent)
    : ClickableBase(parent)
{
    setUndoRedoEnabled(false); // an undo would change the document behind the buffer's back
    setAcceptRichText(true);
    setTabChangesFocus(true);
    document()->setDocumentMargin(2);
    setBackColor(back_);
    connect(document(), &QTextDocument::contentsChange, this, [this](int, int, int) {
        if (!syncing_) docChanged_ = true;
    });
    connect(document(), &QTextDocument::contentsChanged, this, &RichTextBox::onDocumentEdited);
    connect(this, &QTextEdit::cursorPositionChanged, this, &RichTextBox::onCursorMoved);
    connect(this, &QTextEdit::selectionChanged, this, &RichTextBox::onCursorMoved);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this, [this] {
        // Not while the document is emptied and rebuilt: its one empty block is laid out at once.
        if (syncing_ || !laidOutToEnd(*document())) return;
        if (pinned_) releaseScrollBar();
        if (wholeSelectedAhead_ && !dirty_ && !selDirty_) syncSelection();
    });
    syncNow();
}

// --- code edits of the buffer ---

void RichTextBox::afterEdit(bool textChanged)
{
    markDirty();
    if (textChanged) emit change();
}

void RichTextBox::markDirty()
{
    dirty_ = true;
    selDirty_ = false;
    if (!isVisible() && !document()->isEmpty()) {
        // A hidden box is built again when it is shown: the document it showed need not be
        // held meanwhile (a long one holds its text once more, and its layout).
        syncing_ = true;
        document()->clear();
        shadowBreaks_.clear();
        setContinuationBreaks(*document(), shadowBreaks_);
        syncing_ = false;
    }
    queueSync();
}

// The text stands; only the caret or the selection moved.
void RichTextBox::markSelectionDirty()
{
    if (!dirty_) selDirty_ = true;
    queueSync();
}

void RichTextBox::queueSync()
{
    // A hidden box (the formatter's buffer) is brought up to date only when shown.
    if (!queued_ && isVisible()) {
        queued_ = true;
        QMetaObject::invokeMethod(this, [this] {
            queued_ = false;
            syncIfBehind();
        }, Qt::QueuedConnection);
    }
}

void RichTextBox::syncIfBehind()
{
    if (dirty_)
        syncNow();
    else if (selDirty_)
        syncSelection();
}

void RichTextBox::setText(const QString& t)
{
    const bool changed = rt_.text() != t;
    rt_.setText(t);
    fromTop_ = true; // before the change handlers, which may bring the document up to date
    afterEdit(changed);
}

void RichTextBox::setRichText(const text::RichText& rt)
{
    fromTop_ = true;
    edit([&](text::RichText& r) { r = rt; });
}

void RichTextBox::setTextRtf(const QByteArray& rtf)
{
    fromTop_ = true;
    edit([&](text::RichText& r) { r.setRtf(rtf); });
}

void RichTextBox::setContent(const QByteArray& bytes)
{
    edit([&](text::RichText& r) { r.setContent(bytes); });
}

void RichTextBox::setDefaultFormat(const text::CharFormat& f)
{
    rt_.setDefaultFormat(f);
    markDirty();
}

void RichTextBox::setSelStart(int pos)
{
    rt_.setSelStart(pos);
    markSelectionDirty();
    emit selChange();
}

void RichTextBox::setSelLength(int len)
{
    rt_.setSelLength(len);
    markSelectionDirty();
    emit selChange();
}

void RichTextBox::selectAll()
{
    rt_.selectAll();
    markSelectionDirty();
    emit selChange();
}

void RichTextBox::setSelText(const QString& t)
{
    const bool changed = rt_.selLength() > 0 || !t.isEmpty();
    rt_.replaceSelection(t);
    afterEdit(changed);
}

void RichTextBox::setSelRtf(const QByteArray& rtf)
{
    edit([&](text::RichText& r) { r.replaceSelectionRtf(rtf); });
}

void RichTextBox::setSelBold(bool on)
{
    rt_.setSelBold(on);
    markDirty();
}
void RichTextBox::setSelItalic(bool on)
{
    rt_.setSelItalic(on);
    markDirty();
}
void RichTextBox::setSelUnderline(bool on)
{
    rt_.setSelUnderline(on);
    markDirty();
}
void RichTextBox::setSelFontSize(double points)
{
    rt_.setSelFontSize(points);
    markDirty();
}
void RichTextBox::setSelFontName(const QString& font)
{
    rt_.setSelFontName(font);
    markDirty();
}
void RichTextBox::setSelColor(quint32 bgr)
{
    rt_.setSelColor(bgr);
    markDirty();
}
void RichTextBox::setSelAlignment(text::Align a)
{
    rt_.setSelAlignment(a);
    markDirty();
}
void RichTextBox::setSelIndent(int twips)
{
    rt_.setSelIndent(twips);
    markDirty();
}
void RichTextBox::setSelHangingIndent(int twips)
{
    rt_.setSelHangingIndent(twips);
    markDirty();
}

void RichTextBox::appendText(const QString& plain)
{
    rt_.appendText(plain);
    afterEdit(!plain.isEmpty());
}

void RichTextBox::restyleTail(int count, text::Style s, bool on)
{
    rt_.restyleTail(count, s, on);
    markDirty();
}

void RichTextBox::insertBeforeTail(int closingLength, const QString& plain)
{
    rt_.insertBeforeTail(closingLength, plain);
    afterEdit(!plain.isEmpty());
}

void RichTextBox::setLocked(bool on)
{
    setReadOnly(on);
    if (on) setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void RichTextBox::setBackColor(quint32 bgr)
{
    back_ = bgr;
    QPalette p = palette();
    p.setColor(QPalette::Base, fromBgr(bgr));
    setPalette(p);
}

QTextDocument* RichTextBox::syncedDocument()
{
    syncIfBehind();
    return document();
}

// --- buffer to document ---

void RichTextBox::syncNow()
{
    syncing_ = true;
    QScrollBar* bar = verticalScrollBar();
    const int scroll = fromTop_ ? 0 : bar->value();
    fromTop_ = false;
    QTextDocument& doc = *document();
    // A text that needs the scroll bar gets it before anything is laid out and keeps it until
    // it is laid out to the end: emptying the document would drop the bar, widen the page and
    // lay everything out again at the other width.
    pinScrollBarFor(viewport()->height());
    const QSizeF page = doc.pageSize();
    // The document is built and the caret placed with layout off (placing the caret would
    // lay out everything up to it); giving the page back lays out what is seen and the rest
    // in the background. Scrolled too: painting the view where it was lays out up to there.
    // Laid out as it was built instead, a document some eight million pixels tall took Qt
    // minutes.
    const bool lazy = !page.isNull();
    if (lazy) doc.setPageSize(QSizeF(0, 0)); // a null page: the layout waits
    toTextDocument(rt_, doc);
    shadowBreaks_ = continuationBreaks(doc);
    selectionToDocument();
    if (lazy) doc.setPageSize(page);
    bar->setValue(scroll);
    if (pinned_ && laidOutToEnd(doc)) releaseScrollBar();
    dirty_ = false;
    selDirty_ = false;
    docChanged_ = false;
    syncing_ = false;
}

// The caret or selection alone: the document stands as it is laid out.
void RichTextBox::syncSelection()
{
    syncing_ = true;
    QScrollBar* bar = verticalScrollBar();
    const int scroll = bar->value();
    selectionToDocument();
    bar->setValue(scroll); // code moving the caret leaves the view where it is
    selDirty_ = false;
    syncing_ = false;
}

void RichTextBox::pinScrollBarFor(int viewportHeight)
{
    // A box not on screen has no height to measure against; it is laid out when shown.
    if (pinned_ || !isVisible() || verticalScrollBarPolicy() != Qt::ScrollBarAsNeeded) return;
    if (!surelyTallerThan(rt_, viewportHeight - 2 * document()->documentMargin())) return;
    pinned_ = true;
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void RichTextBox::releaseScrollBar()
{
    pinned_ = false;
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void RichTextBox::selectionToDocument()
{
    const QTextDocument& doc = *document();
    // The whole text while the rest of it is still being laid out in slices: Qt lays out
    // everything up to the end at once to place, repaint or blink a cursor there, and to
    // repaint a selection over several paragraphs, as the focus moving does. The document
    // selects it once it is laid out; until then the box draws what is in view selected.
    const bool ahead = rt_.selStart() == 0 && rt_.selLength() > 0 && rt_.selLength() == rt_.length()
                       && !laidOutToEnd(doc);
    if (ahead != wholeSelectedAhead_) viewport()->update();
    wholeSelectedAhead_ = ahead;
    if (ahead) {
        QTextCursor c = textCursor();
        if (c.hasSelection()) {
            c.setPosition(c.selectionStart());
            setTextCursor(c);
        }
        return;
    }
    QTextCursor c(document());
    c.setPosition(toDocumentPos(doc, rt_.selStart()));
    c.setPosition(toDocumentPos(doc, rt_.selStart() + rt_.selLength()), QTextCursor::KeepAnchor);
    setTextCursor(c);
    if (rt_.selLength() == 0) {
        // Typing shows the caret's format at once; the buffer's own format follows on each edit.
        text::CharFormat f = rt_.formatAt(qMax(0, rt_.selStart() - 1));
        f.bold = rt_.selStyle(text::Style::Bold).value_or(f.bold);
        f.italic = rt_.selStyle(text::Style::Italic).value_or(f.italic);
        f.underline = rt_.selStyle(text::Style::Underline).value_or(f.underline);
        f.size = rt_.selFontSize().value_or(f.size);
        f.font = rt_.selFontName().value_or(f.font);
        setCurrentCharFormat(toCharFormat(f));
    }
}

// --- document to buffer: the user's edits ---

void RichTextBox::onDocumentEdited()
{
    if (syncing_ || !docChanged_) return;
    docChanged_ = false;
    QTextDocument& doc = *document();
    const QString now = doc.toRawText();
    // What the document held before Qt's edit, made again from the buffer rather than kept:
    // a long text would be held once more.
    const QString old = shownRawText(rt_, shadowBreaks_);
    const int oldLen = int(old.size()), newLen = int(now.size());
    int pre = 0;
    const int maxPre = qMin(oldLen, newLen);
    while (pre < maxPre && old.at(pre) == now.at(pre)) ++pre;
    int suf = 0;
    const int maxSuf = maxPre - pre;
    while (suf < maxSuf && old.at(oldLen - 1 - suf) == now.at(newLen - 1 - suf)) ++suf;

    if (pre < oldLen || pre < newLen) {
        const int rtStart = rtPosOf(old, shadowBreaks_, pre);
        const int rtEnd = rtPosOf(old, shadowBreaks_, oldLen - suf);
        QString inserted = now.mid(pre, newLen - suf - pre);
        const QChar paragraph(QChar::ParagraphSeparator);
        // The document is built again, in pieces, when a soft break would split the one-to-one
        // blocks, when blocks came or went among the breaks shown inside long words (Qt keeps
        // no account of them), or when the edit made a word too long to lay out whole; within
        // a block, the breaks after the edit only move.
        const int context = 2 * kLongestShownWord;
        const int windowStart = qMax(0, pre - context - 1);
        const bool afresh = inserted.contains(QChar(QChar::LineSeparator))
                            || (!shadowBreaks_.isEmpty()
                                && (inserted.contains(paragraph)
                                    || QStringView(old).mid(pre, oldLen - suf - pre).contains(paragraph)))
                            || holdsLongWord(QStringView(now).mid(windowStart, newLen - suf + context + 1 - windowStart),
                                             context);
        inserted.replace(paragraph, QLatin1String("\r\n"));
        inserted.replace(QChar(QChar::LineSeparator), QLatin1String("\r\n"));

        // Keep a pending caret format: move the buffer's selection only when it differs.
        if (rt_.selStart() != rtStart || rt_.selLength() != rtEnd - rtStart) {
            rt_.setSelStart(rtStart);
            rt_.setSelLength(rtEnd - rtStart);
        }
        rt_.replaceSelection(inserted);

        syncing_ = true;
        if (afresh) {
            // Laid out from the start up to the caret, which the view then shows (see syncNow).
            const QSizeF page = doc.pageSize();
            if (!page.isNull()) doc.setPageSize(QSizeF(0, 0));
            toTextDocument(rt_, doc);
            if (!page.isNull()) doc.setPageSize(page);
            selectionToDocument();
        } else {
            if (!inserted.isEmpty()) {
                // The document shows the inserted text in the buffer's format.
                QTextCursor c(&doc);
                c.setPosition(pre);
                c.setPosition(newLen - suf, QTextCursor::KeepAnchor);
                c.setCharFormat(toCharFormat(rt_.formatAt(rtStart)));
            }
            if (!shadowBreaks_.isEmpty()) {
                for (int& at : shadowBreaks_)
                    if (at >= oldLen - suf) at += newLen - oldLen;
                setContinuationBreaks(doc, shadowBreaks_);
            }
        }
        shadowBreaks_ = continuationBreaks(doc);
        syncing_ = false;
        onCursorMoved();
        emit change();
        return;
    }
    onCursorMoved(); // formats only: the buffer keeps its own
}

void RichTextBox::onCursorMoved()
{
    if (syncing_ || docChanged_ || dirty_ || selDirty_) return;
    if (wholeSelectedAhead_) {
        wholeSelectedAhead_ = false; // the user's own selection
        viewport()->update();
    }
    const QTextCursor c = textCursor();
    const int start = fromDocumentPos(*document(), c.selectionStart());
    const int end = fromDocumentPos(*document(), c.selectionEnd());
    if (start == rt_.selStart() && end - start == rt_.selLength()) return;
    rt_.setSelStart(start);
    rt_.setSelLength(end - start);
    emit selChange();
}

// --- events ---

bool RichTextBox::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::ShortcutOverride:
    case QEvent::FocusIn:
        syncIfBehind();
        break;
    default: break;
    }
    return ControlBase<QTextEdit>::event(e);
}

bool RichTextBox::viewportEvent(QEvent* e)
{
    switch (e->type()) {
    case QEvent::Paint:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::DragEnter:
    case QEvent::Drop:
        syncIfBehind();
        break;
    default: break;
    }
    return ControlBase<QTextEdit>::viewportEvent(e);
}

// The whole text selected while the document is not laid out to its end (see
// selectionToDocument): what is in view is drawn selected, as Qt draws a selection.
void RichTextBox::paintEvent(QPaintEvent* e)
{
    ControlBase<QTextEdit>::paintEvent(e);
    if (!wholeSelectedAhead_) return;
    const QTextDocument& doc = *document();
    const QAbstractTextDocumentLayout& layout = *doc.documentLayout();
    const QRect clip = e->rect();
    const QPointF origin(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    // The first block in view, found among the blocks laid out, which come first: asking
    // for a block's place beyond them would lay out everything up to it.
    const auto laidOut = [&](int n) {
        const QTextLayout* l = doc.findBlockByNumber(n).layout();
        return l && l->lineCount() > 0;
    };
    int lo = 0, hi = doc.blockCount() - 1;
    while (lo < hi) {
        const int mid = lo + (hi - lo + 1) / 2;
        if (laidOut(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    const int lastLaidOut = lo;
    lo = 0;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (layout.blockBoundingRect(doc.findBlockByNumber(mid)).translated(origin).bottom() < clip.top())
            lo = mid + 1;
        else
            hi = mid;
    }
    QPainter painter(viewport());
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    QTextLayout::FormatRange whole;
    whole.format.setBackground(palette().brush(group, QPalette::Highlight));
    whole.format.setForeground(palette().brush(group, QPalette::HighlightedText));
    for (QTextBlock b = doc.findBlockByNumber(lo); b.isValid() && b.blockNumber() <= lastLaidOut; b = b.next()) {
        if (layout.blockBoundingRect(b).translated(origin).top() > clip.bottom()) break;
        whole.start = 0;
        whole.length = b.length();
        b.layout()->draw(&painter, origin, {whole}, clip);
    }
}

void RichTextBox::showEvent(QShowEvent* e)
{
    syncIfBehind();
    ControlBase<QTextEdit>::showEvent(e);
}

void RichTextBox::focusInEvent(QFocusEvent* e)
{
    ControlBase<QTextEdit>::focusInEvent(e);
    if (isControlFocusEvent(*e)) emit gotFocus();
}

void RichTextBox::focusOutEvent(QFocusEvent* e)
{
    ControlBase<QTextEdit>::focusOutEvent(e);
    if (isControlFocusEvent(*e)) emit lostFocus();
}

void RichTextBox::keyPressEvent(QKeyEvent* e)
{
    QPointer<RichTextBox> self(this);
    const int code = keyCodeOf(*e);
    if (code && e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab) {
        int c = code;
        emit keyDown(c, shiftOf(e->modifiers()));
        if (!self) return;
        if (c == 0) {
            e->accept();
            return;
        }
    }
    const int ascii = keyAsciiOf(*e);
    if (ascii) {
        int a = ascii;
        emit keyPress(a);
        if (!self) return;
        if (a == 0) {
            e->accept();
            return;
        }
        if (a != ascii) {
            e->accept();
            if (!isReadOnly() && a >= 32) textCursor().insertText(QString(QChar(char16_t(a))));
            return;
        }
    }
    if ((e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete) && !isReadOnly() && !textCursor().hasSelection()) {
        // A break shown inside a long word is no character: delete the one beyond it.
        const QList<int> added = continuationBreaks(*document());
        QTextCursor c = textCursor();
        const int at = e->key() == Qt::Key_Backspace ? c.position() - 1 : c.position();
        if (std::binary_search(added.cbegin(), added.cend(), at)) {
            c.setPosition(e->key() == Qt::Key_Backspace ? at : at + 1);
            setTextCursor(c);
        }
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && (e->modifiers() & Qt::ShiftModifier)) {
        // A line break is always a paragraph break here, never a soft one.
        QKeyEvent plain(e->type(), e->key(), e->modifiers() & ~Qt::ShiftModifier, e->text());
        ControlBase<QTextEdit>::keyPressEvent(&plain);
        return;
    }
    ControlBase<QTextEdit>::keyPressEvent(e);
}

bool RichTextBox::canInsertFromMimeData(const QMimeData* source) const
{
    return !rtfOf(source).isEmpty() || source->hasText();
}

QMimeData* RichTextBox::createMimeDataFromSelection() const
{
    auto* m = new QMimeData;
    m->setText(rt_.selectedText());
    const QByteArray rtf = rt_.selectedRtf();
    for (const char* t : kRtfTypes) m->setData(QString::fromLatin1(t), rtf);
    return m;
}

void RichTextBox::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly()) return;
    onCursorMoved(); // the buffer's selection is the document's
    const QByteArray rtf = rtfOf(source);
    if (!rtf.isEmpty()) {
        edit([&](text::RichText& r) { r.replaceSelectionRtf(rtf); });
        syncNow();
        return;
    }
    if (!source->hasText()) return;
    // A long text goes into the buffer, which the document then shows in pieces: Qt would
    // lay out a long word in it whole, in time that grows with its length squared.
    if (source->text().size() > kLongestShownWord) {
        insertPlainIntoBuffer(source->text());
        syncNow();
        return;
    }
    textCursor().insertText(toDocumentText(source->text())); // carried into the buffer as typed text
}

void RichTextBox::insertPlainIntoBuffer(QString plain)
{
    // As Qt would take it: every break a paragraph break.
    plain.replace(QChar(QChar::ParagraphSeparator), QLatin1String("\r\n"));
    plain.replace(QChar(QChar::LineSeparator), QLatin1String("\r\n"));
    edit([&](text::RichText& r) { r.replaceSelection(plain); });
}

void RichTextBox::inputMethodEvent(QInputMethodEvent* e)
{
    if (!isReadOnly() && e->commitString().size() > kLongestShownWord && e->preeditString().isEmpty()
        && e->replacementLength() == 0) {
        onCursorMoved();
        insertPlainIntoBuffer(e->commitString());
        syncNow();
        ensureCursorVisible();
        e->accept();
        return;
    }
    ControlBase<QTextEdit>::inputMethodEvent(e);
}

} // namespace forms
