#include "platform/forms/textbox.h"

#include "platform/forms/key_codes.h"
#include "platform/forms/palette.h"
#include "platform/forms/positions.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

namespace forms {

namespace {

// A field value holds no line break: in a one-line box each break (CR LF, a lone
// CR or LF, a paragraph or line separator) becomes one blank, so the box shows
// all of what it holds.
QString asOneLine(const QString& t)
{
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
        if (editDepth_ == 0) onContentsChanged();
    });
}

QString TextBox::text() const { return crlfText(*document()); }

void TextBox::setText(const QString& text)
{
    const QString t = multiLine_ ? text : asOneLine(text);
    {
        Depth d(editDepth_);
        if (crlfText(*document()) != t) setPlainText(toDocumentText(t));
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
    const QString t = text();
    if (t == lastText_) return;
    lastText_ = t;
    emit change();
}

int TextBox::toDoc(int pos) const { return toDocumentPos(*document(), pos); }
int TextBox::fromDoc(int pos) const { return fromDocumentPos(*document(), pos); }

int TextBox::selStart() const { return fromDoc(textCursor().selectionStart()); }

int TextBox::selLength() const
{
    const QTextCursor c = textCursor();
    return fromDoc(c.selectionEnd()) - fromDoc(c.selectionStart());
}

void TextBox::setSelStart(int pos)
{
    QTextCursor c = textCursor();
    c.setPosition(toDoc(qMax(0, pos)));
    setTextCursor(c);
}

void TextBox::setSelLength(int len)
{
    const int start = selStart();
    const int total = int(text().size());
    const int end = qBound(start, start + qMax(0, len), total);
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
        QTextCursor c = textCursor();
        c.insertText(toDocumentText(multiLine_ ? t : asOneLine(t)));
        setTextCursor(c);
    }
    onContentsChanged();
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
    {
        Depth d(editDepth_);
        ControlBase<QPlainTextEdit>::keyPressEvent(e);
    }
    if (self) onContentsChanged();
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
            QMimeData flat;
            flat.setText(asOneLine(source->text()));
            ControlBase<QPlainTextEdit>::insertFromMimeData(&flat);
        } else {
            ControlBase<QPlainTextEdit>::insertFromMimeData(source);
        }
    }
    onContentsChanged();
}

} // namespace forms
