#include "platform/forms/frame.h"

#include "platform/forms/palette.h"

#include <QFontMetrics>
#include <QPainter>

namespace forms {

Frame* Frame::plain(QWidget* parent, quint32 back)
{
    auto* f = new Frame(parent);
    f->setBorderStyle(0);
    f->setBackColor(back);
    return f;
}

Frame::Frame(QWidget* parent)
    : ColouredBase<ClickableControl>(parent)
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

void Frame::setBorderStyle(int s)
{
    border_ = s;
    update();
}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), fromBgr(backColor()));
    const QFontMetrics fm(font());
    const int captionMid = caption_.isEmpty() ? 0 : fm.height() / 2;
    if (border_) {
        p.setPen(fromBgr(palette::kFrameOutline));
        p.drawRect(rect().adjusted(0, captionMid, -1, -1));
    }
    if (!caption_.isEmpty()) {
        const QRect cr(6, 0, fm.horizontalAdvance(caption_) + 4, fm.height());
        p.fillRect(cr, fromBgr(backColor()));
        p.setPen(isEnabled() ? fromBgr(foreColor()) : fromBgr(palette::kDisabledCaption));
        p.drawText(cr, Qt::AlignCenter, caption_);
    }
}

} // namespace forms
