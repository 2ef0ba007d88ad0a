#pragma once
// The rich-text box: a text::RichText shown through a QTextEdit. The buffer is
// the truth; code edits it through the box, the user's typing is carried into
// it, and positions are those of the buffer (CR LF counts two).

#include "platform/forms/control.h"
#include "platform/text/richtext.h"

#include <QTextEdit>

namespace forms {

class RichTextBox : public ClickableBase<RichTextBox, QTextEdit> {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    const text::RichText& richText() const { return rt_; }
    // Any other edit of the buffer; Change is raised when its text changed.
    template <class F>
    void edit(F&& f)
    {
        const QString before = rt_.text();
        f(rt_);
        afterEdit(rt_.text() != before);
    }

    QString text() const { return rt_.text(); }
    // Replacing the whole text shows it from the top.
    void setText(const QString& t);
    void setRichText(const text::RichText& rt);
    QByteArray textRtf() const { return rt_.toRtf(); }
    void setTextRtf(const QByteArray& rtf);
    // A file's bytes into the box: RTF, or plain text (text::RichText::setContent).
    void setContent(const QByteArray& bytes);
    void setDefaultFormat(const text::CharFormat& f);

    int selStart() const { return rt_.selStart(); }
    void setSelStart(int pos);
    int selLength() const { return rt_.selLength(); }
    void setSelLength(int len);
    void selectAll();
    QString selText() const { return rt_.selectedText(); }
    void setSelText(const QString& t);
    QByteArray selRtf() const { return rt_.selectedRtf(); }
    void setSelRtf(const QByteArray& rtf);

    std::optional<bool> selBold() const { return rt_.selStyle(text::Style::Bold); }
    std::optional<bool> selItalic() const { return rt_.selStyle(text::Style::Italic); }
    std::optional<bool> selUnderline() const { return rt_.selStyle(text::Style::Underline); }
    std::optional<double> selFontSize() const { return rt_.selFontSize(); }
    std::optional<QString> selFontName() const { return rt_.selFontName(); }
    std::optional<text::Align> selAlignment() const { return rt_.selAlignment(); }
    void setSelBold(bool on);
    void setSelItalic(bool on);
    void setSelUnderline(bool on);
    void setSelFontSize(double points);
    void setSelFontName(const QString& font);
    void setSelColor(quint32 bgr);
    void setSelAlignment(text::Align a);
    void setSelIndent(int twips);
    void setSelHangingIndent(int twips);

    // The reference formatter's three steps.
    void appendText(const QString& plain);
    void restyleTail(int count, text::Style s, bool on);
    void insertBeforeTail(int closingLength, const QString& plain);

    bool locked() const { return isReadOnly(); }
    void setLocked(bool on);
    quint32 backColor() const { return back_; }
    void setBackColor(quint32 bgr);

    // The shown document, brought up to date with the buffer first.
    QTextDocument* syncedDocument();

signals:
    void change();
    void selChange();
    void gotFocus();
    void lostFocus();
    void keyDown(int& keyCode, int shift);
    void keyPress(int& keyAscii);
    // Raised by ClickableBase.
    void click();
    void dblClick();
    void mouseDown(int button, int shift, double x, double y);
    void mouseUp(int button, int shift, double x, double y);
    void mouseMove(int button, int shift, double x, double y);

protected:
    bool event(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    QMimeData* createMimeDataFromSelection() const override;

public:
    // Pasting: RTF (text/rtf, text/richtext, application/rtf) with its formats, else plain text.
    void insertFromMimeData(const QMimeData* source) override;

protected:

private:
    void afterEdit(bool textChanged);
    void markDirty();
    void markSelectionDirty();
    void queueSync();
    void syncIfBehind();
    void syncNow();
    void syncSelection();
    void pinScrollBarFor(int viewportHeight);
    void releaseScrollBar();
    void onDocumentEdited();
    // A text too long for Qt to take as typed, into the buffer at its selection.
    void insertPlainIntoBuffer(QString plain);
    void onCursorMoved();
    void selectionToDocument();

    text::RichText rt_;
    QList<int> shadowBreaks_; // the breaks the document shows inside long words
    bool wholeSelectedAhead_ = false; // selected whole while the document is not laid out to its end
    bool dirty_ = true;  // the document lags behind the buffer
    bool selDirty_ = false; // only the document's cursor lags behind
    bool fromTop_ = false;  // the next rebuild shows the text from its top
    bool pinned_ = false;   // the scroll bar is held shown while a long text is laid out
    bool queued_ = false;
    bool syncing_ = false;
    bool docChanged_ = false;
    quint32 back_ = 0xFFFFFF;
};

} // namespace forms
