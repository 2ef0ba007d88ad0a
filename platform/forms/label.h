#pragma once
// The label: a caption drawn in its font and colours, clickable. Glyph captions
// in the Marlett face are drawn by hand where the face is missing.

#include "platform/forms/control.h"

namespace forms {

class Label : public ControlBase<QWidget> {
    Q_OBJECT
public:
    // A transparent label in the given caption colour, as most of the forms use.
    static Label* plain(QWidget* parent, quint32 fore);
    enum Alignment { LeftJustify = 0, RightJustify = 1, Center = 2 };
    // A transparent glyph caption in Marlett at 9.75 points: the arrows and
    // window buttons. The letter stays the caption, drawn face or not.
    static Label* glyph(QWidget* parent, const QString& letter, quint32 fore, int alignment = LeftJustify);

    explicit Label(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    // Raises change() only when the caption really changes.
    void setCaption(const QString& c);

    int alignment() const { return align_; }
    void setAlignment(int a);
    quint32 backColor() const { return back_; }
    void setBackColor(quint32 bgr);
    quint32 foreColor() const { return fore_; }
    void setForeColor(quint32 bgr);
    // 0 transparent, 1 opaque.
    int backStyle() const { return opaque_ ? 1 : 0; }
    void setBackStyle(int s);
    // 0 none, 1 a single line.
    int borderStyle() const { return border_; }
    void setBorderStyle(int s);

    void setFontName(const QString& name);
    void setFontSize(double points);
    void setFontBold(bool on);
    void setFontItalic(bool on);
    void setFontUnderline(bool on);

signals:
    void change();
    void click();
    void dblClick();
    void mouseDown(int button, int shift, double x, double y);
    void mouseUp(int button, int shift, double x, double y);
    void mouseMove(int button, int shift, double x, double y);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QColor disabledColour() const;

    QString caption_;
    int align_ = LeftJustify;
    quint32 back_ = 0xF0F0F0;
    quint32 fore_ = 0x000000;
    bool opaque_ = true;
    int border_ = 0;
    MouseState mouse_;
};

} // namespace forms
