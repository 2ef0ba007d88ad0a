#include "platform/forms/frame.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace forms {

Frame::Frame(QWidget* parent)
    : ControlBase<QWidget>(parent)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    setFont(f);
    setMouseTracking(true);
}

void Frame::setCaption(const QString& c)
{
    caption_ = c;
    update();
}

void Frame::setBackColor(quint32 bgr)
{
    back_ = bgr;
    update();
}

void Frame::setForeColor(quint32 bgr)
{
    fore_ = bgr;
    update();
}

void Frame::setBorderStyle(int s)
{
    border_ = s;
    update();
}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), fromBgr(back_));
    const QFontMetrics fm(font());
    const int captionMid = caption_.isEmpty() ? 0 : fm.height() / 2;
    if (border_) {
        p.setPen(fromBgr(0x808080));
        p.drawRect(rect().adjusted(0, captionMid, -1, -1));
    }
    if (!caption_.isEmpty()) {
        const QRect cr(6, 0, fm.horizontalAdvance(caption_) + 4, fm.height());
        p.fillRect(cr, fromBgr(back_));
        p.setPen(isEnabled() ? fromBgr(fore_) : fromBgr(0x808080));
        p.drawText(cr, Qt::AlignCenter, caption_);
    }
}

void Frame::mousePressEvent(QMouseEvent* e)
{
    mouse_.press(*e);
    const QPointF pos = e->position();
    emit mouseDown(buttonOf(e->button()), shiftOf(e->modifiers()), pxToTwipsF(pos.x()), pxToTwipsF(pos.y()));
}

void Frame::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QPointF pos = e->position();
    if (mouse_.doubleClick(*e) == MouseState::Action::DblClick)
        emit dblClick();
    else
        emit mouseDown(buttonOf(e->button()), shiftOf(e->modifiers()), pxToTwipsF(pos.x()), pxToTwipsF(pos.y()));
}

void Frame::mouseReleaseEvent(QMouseEvent* e)
{
    const bool isClick = mouse_.release(*e, *this);
    const QPointF pos = e->position();
    QPointer<Frame> self(this);
    emit mouseUp(buttonOf(e->button()), shiftOf(e->modifiers()), pxToTwipsF(pos.x()), pxToTwipsF(pos.y()));
    if (isClick && self) emit click();
}

void Frame::mouseMoveEvent(QMouseEvent* e)
{
    const QPointF pos = e->position();
    emit mouseMove(buttonsOf(e->buttons()), shiftOf(e->modifiers()), pxToTwipsF(pos.x()), pxToTwipsF(pos.y()));
}

} // namespace forms
