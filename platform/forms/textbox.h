#pragma once
// The text box, single- or multi-line. Its text uses CR LF line breaks, and
// positions count them as two, as the handlers expect. Change runs on every
// change of the text, typed or written by code, nested inside the write.
// A one-line text too long to lay out whole is shown through a window of it
// (long_line.h); text, positions and Change are those of the whole line.

#include "platform/forms/control.h"

#include <QPlainTextEdit>

#include <memory>

namespace forms {

class LongLine;

class TextBox : public ColouredBase<ClickableBase<TextBox, QPlainTextEdit>> {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr, bool multiLine = false);
    ~TextBox() override;

    bool multiLine() const { return multiLine_; }

    QString text() const;
    void setText(const QString& t);

    int selStart() const;
    void setSelStart(int pos);     // clamps; collapses the selection
    int selLength() const;
    void setSelLength(int len);    // clamps to the end of the text
    QString selText() const;
    void setSelText(const QString& t); // replaces the selection; the caret ends after it

    bool locked() const { return isReadOnly(); }
    void setLocked(bool on);

    // 0 none, 1 a single line.
    int borderStyle() const { return border_; }
    void setBorderStyle(int s);
    int alignment() const { return align_; }
    void setAlignment(int a); // 0 left, 1 right, 2 centre

    // Text colour &HFF6600 while focused and &H000000 otherwise, set just
    // before GotFocus and after LostFocus run.
    void setFocusMarking(bool on) { focusMarking_ = on; }
    // Gives the box the focus by code. In a window that is not yet active the
    // focus event comes only with the activation, which is not a got-focus:
    // the box is then marked and raises GotFocus at once.
    void setFocusByCode();

    void setFontName(const QString& name);
    void setFontSize(double points);
    void setFontBold(bool on);

signals:
    void change();
    void gotFocus();
    void lostFocus();
    // The user leaves the box for another control; cancel keeps the focus in it.
    void validate(bool& cancel);
    // keyCode 0 swallows the key.
    void keyDown(int& keyCode, int shift);
    // keyAscii 0 swallows the character; another code types that one instead.
    void keyPress(int& keyAscii);
    void keyUp(int keyCode, int shift);
    // Raised by ClickableBase.
    void click();
    void dblClick();
    void mouseDown(int button, int shift, double x, double y);
    void mouseUp(int button, int shift, double x, double y);
    void mouseMove(int button, int shift, double x, double y);

protected:
    bool viewportEvent(QEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    QMimeData* createMimeDataFromSelection() const override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void onContentsChanged();
    // The window on a long line.
    bool overLong(qsizetype length) const;
    void enterLong(QString text, int anchor, int position);
    void leaveLong();
    void setLineDirection(Qt::LayoutDirection d);
    void takeDocument();
    void queueSettle();
    void settle();
    int focusPoint() const;
    enum class View { Kept, ShowsCaret };
    void showWindow(int start, int end, bool rewrite, View view);
    void showSelection(View view);
    void bringCaretIn();
    bool longKey(QKeyEvent* e);
    bool needsCaret(const QKeyEvent& e) const;
    void replaceLongSelection(const QString& with);
    void selectWholeLine();
    void toSelectionClipboard();
    void keepGlyphs(int from, int removed, int added);
    int toDoc(int pos) const;
    int fromDoc(int pos) const;

    bool multiLine_;
    bool focusMarking_ = false;
    int border_ = 1;
    int align_ = 0;
    QString lastText_; // text as last reported, to raise Change only on a real change
    std::unique_ptr<LongLine> long_; // set while the text is shown through a window
    bool longChanged_ = false;       // the long text changed and Change is yet to run
    bool syncing_ = false;           // the box is writing its own document
    bool settleQueued_ = false;
    qint64 doubleClickedAt_ = -1;    // for the triple click, which Qt tells nobody of
    QPointF doubleClickPoint_;
    int editDepth_ = 0;
};

} // namespace forms
