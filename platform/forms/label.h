#pragma once
// The label: a caption drawn in its font and colours, clickable. Glyph captions
// in the Marlett face are drawn by hand where the face is missing.

#include "platform/forms/control.h"

namespace forms {

class Label : public ColouredBase<ClickableControl> {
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

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor disabledColour() const;

    QString caption_;
    int align_ = LeftJustify;
    bool opaque_ = true;
    int border_ = 0;
};

} // namespace forms
