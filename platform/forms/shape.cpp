#include "platform/forms/shape.h"

#include <QPainter>

namespace forms {

Shape::Shape(QWidget* parent)
    : ControlBase<QWidget>(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setShape(int k)
{
    kind_ = k;
    update();
}
void Shape::setBorderColor(quint32 bgr)
{
    border_ = bgr;
    update();
}
void Shape::setBorderWidth(int px)
{
    borderWidth_ = qMax(0, px);
    update();
}
void Shape::setBorderStyle(int s)
{
    borderStyle_ = s;
    update();
}
void Shape::setFillColor(quint32 bgr)
{
    fill_ = bgr;
    update();
}
void Shape::setFillStyle(int s)
{
    fillStyle_ = s;
    update();
}
void Shape::setBackColor(quint32 bgr)
{
    back_ = bgr;
    update();
}
void Shape::setBackStyle(int s)
{
    backStyle_ = s;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRectF r = rect();
    if (kind_ == Square || kind_ == Circle || kind_ == RoundedSquare) {
        const qreal side = qMin(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    const qreal bw = borderStyle_ ? borderWidth_ : 0;
    // The pen runs half a width inside the bounds: the whole border shows, none of
    // it clipped, and the box the layout gives is the shape's outer edge.
    const QRectF inner = r.adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2);
    QBrush brush(Qt::NoBrush);
    if (fillStyle_ == 0)
        brush = QBrush(fromBgr(fill_));
    else if (backStyle_ == 1)
        brush = QBrush(fromBgr(back_));
    p.setBrush(brush);
    p.setPen(bw > 0 ? QPen(fromBgr(border_), bw, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin) : QPen(Qt::NoPen));
    const bool round = kind_ == Oval || kind_ == Circle;
    const bool rounded = kind_ == RoundedRectangle || kind_ == RoundedSquare;
    if (round) {
        p.setRenderHint(QPainter::Antialiasing);
        p.drawEllipse(inner);
    } else if (rounded) {
        p.setRenderHint(QPainter::Antialiasing);
        const qreal rad = qMin(inner.width(), inner.height()) / 6;
        p.drawRoundedRect(inner, rad, rad);
    } else {
        p.drawRect(inner);
    }
}

Line::Line(QWidget* parent)
    : ControlBase<QWidget>(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::setPoints(int x1, int y1, int x2, int y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    place();
}

void Line::setBorderColor(quint32 bgr)
{
    color_ = bgr;
    update();
}

void Line::setBorderWidth(int px)
{
    width_ = qMax(1, px);
    place();
}

void Line::place()
{
    const int pad = (width_ + 1) / 2 + 1;
    const int ax = twipsToPx(x1_), ay = twipsToPx(y1_), bx = twipsToPx(x2_), by = twipsToPx(y2_);
    setGeometry(QRect(QPoint(qMin(ax, bx) - pad, qMin(ay, by) - pad), QPoint(qMax(ax, bx) + pad, qMax(ay, by) + pad)));
    update();
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(fromBgr(color_), width_));
    const QPoint o = pos();
    p.drawLine(QPoint(twipsToPx(x1_), twipsToPx(y1_)) - o, QPoint(twipsToPx(x2_), twipsToPx(y2_)) - o);
}

} // namespace forms
