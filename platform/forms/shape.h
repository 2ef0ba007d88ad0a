#pragma once
// Shapes and lines: drawn marks that take no mouse events.

#include "platform/forms/control.h"

namespace forms {

class Shape : public ControlBase<QWidget> {
    Q_OBJECT
public:
    enum Kind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };

    explicit Shape(QWidget* parent = nullptr);

    int shape() const { return kind_; }
    void setShape(int k);
    quint32 borderColor() const { return border_; }
    void setBorderColor(quint32 bgr);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int px);
    // 0 transparent, 1 solid.
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int s);
    quint32 fillColor() const { return fill_; }
    void setFillColor(quint32 bgr);
    // 0 solid, 1 transparent.
    int fillStyle() const { return fillStyle_; }
    void setFillStyle(int s);
    quint32 backColor() const { return back_; }
    void setBackColor(quint32 bgr);
    // 0 transparent, 1 opaque.
    int backStyle() const { return backStyle_; }
    void setBackStyle(int s);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int kind_ = Rectangle;
    quint32 border_ = 0x000000;
    int borderWidth_ = 1;
    int borderStyle_ = 1;
    quint32 fill_ = 0x000000;
    int fillStyle_ = 1;
    quint32 back_ = 0xFFFFFF;
    int backStyle_ = 0;
};

// A line from (x1, y1) to (x2, y2), in twips of its container.
class Line : public ControlBase<QWidget> {
    Q_OBJECT
public:
    explicit Line(QWidget* parent = nullptr);

    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }
    void setX1(int v) { setPoints(v, y1_, x2_, y2_); }
    void setY1(int v) { setPoints(x1_, v, x2_, y2_); }
    void setX2(int v) { setPoints(x1_, y1_, v, y2_); }
    void setY2(int v) { setPoints(x1_, y1_, x2_, v); }
    void setPoints(int x1, int y1, int x2, int y2);

    quint32 borderColor() const { return color_; }
    void setBorderColor(quint32 bgr);
    int borderWidth() const { return width_; }
    void setBorderWidth(int px);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void place();

    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    quint32 color_ = 0x000000;
    int width_ = 1;
};

} // namespace forms
