#pragma once
// The text box, single- or multi-line. Its text uses CR LF line breaks, and
// positions count them as two, as the handlers expect. Change runs on every
// change of the text, typed or written by code, nested inside the write.

#include "platform/forms/control.h"

#include <QPlainTextEdit>

namespace forms {

class TextBox : public ColouredBase<ClickableBase<TextBox, QPlainTextEdit>> {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr, bool multiLine = false);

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
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void onContentsChanged();
    void keepGlyphs(int from, int removed, int added);
    int toDoc(int pos) const;
    int fromDoc(int pos) const;

    bool multiLine_;
    bool focusMarking_ = false;
    int border_ = 1;
    int align_ = 0;
    QString lastText_; // text as last reported, to raise Change only on a real change
    int editDepth_ = 0;
};

} // namespace forms
