#include "platform/forms/label.h"

#include "platform/forms/glyphs.h"
#include "platform/forms/palette.h"

#include <QFontInfo>
#include <QPainter>

namespace forms {

Label* Label::plain(QWidget* parent, quint32 fore)
{
    auto* l = new Label(parent);
    l->setBackStyle(0);
    l->setForeColor(fore);
    return l;
}

Label* Label::glyph(QWidget* parent, const QString& letter, quint32 fore, int alignment)
{
    auto* l = plain(parent, fore);
    l->setFontName(QString::fromLatin1(kMarlett));
    l->setFontSize(9.75);
    l->setAlignment(alignment);
    l->setCaption(letter);
    return l;
}

Label::Label(QWidget* parent)
    : ColouredBase<ClickableControl>(parent)
{
    QFont f(QString::fromLatin1(kTahoma));
    f.setPointSizeF(8.25);
    setFont(f);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void Label::setCaption(const QString& c)
{
    if (c == caption_) return;
    caption_ = c;
    update();
    emit change();
}

void Label::setAlignment(int a)
{
    align_ = a;
    update();
}

void Label::setBackStyle(int s)
{
    opaque_ = s != 0;
    update();
}

void Label::setBorderStyle(int s)
{
    border_ = s;
    update();
}

void Label::setFontName(const QString& name)
{
    QFont f = font();
    f.setFamily(name);
    setFont(f);
    update();
}

void Label::setFontSize(double points)
{
    if (points <= 0) return;
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
    update();
}

void Label::setFontBold(bool on)
{
    QFont f = font();
    f.setBold(on);
    setFont(f);
}

void Label::setFontItalic(bool on)
{
    QFont f = font();
    f.setItalic(on);
    setFont(f);
}

void Label::setFontUnderline(bool on)
{
    QFont f = font();
    f.setUnderline(on);
    setFont(f);
}

QColor Label::disabledColour() const
{
    // Grey reads on whatever lies behind a transparent label; on its own back
    // colour grey may vanish (grey buttons), so the caption colour is dimmed
    // halfway to the back instead.
    if (!opaque_) return fromBgr(palette::kDisabledCaption);
    const QColor f = fromBgr(foreColor()), b = fromBgr(backColor());
    return QColor((f.red() + b.red() + 1) / 2, (f.green() + b.green() + 1) / 2, (f.blue() + b.blue() + 1) / 2);
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    if (opaque_) p.fillRect(r, fromBgr(backColor()));
    QRect inner = r;
    if (border_) {
        p.setPen(fromBgr(0x000000));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        inner = r.adjusted(1, 1, -1, -1);
    }
    const QColor fg = isEnabled() ? fromBgr(foreColor()) : disabledColour();
    const int h = align_ == RightJustify ? Qt::AlignRight : align_ == Center ? Qt::AlignHCenter : Qt::AlignLeft;

    if (isMarlettFamily(font().family()) && !marlettAvailable()) {
        // Each letter in a square cell of the font's height, laid out by the alignment.
        const int side = qMax(4, qMin(QFontInfo(font()).pixelSize(), inner.height()));
        const int n = int(caption_.size());
        const int total = side * n;
        int x = inner.left();
        if (h == Qt::AlignRight) x = inner.right() + 1 - total;
        else if (h == Qt::AlignHCenter) x = inner.left() + (inner.width() - total) / 2;
        for (int i = 0; i < n; ++i)
            paintGlyph(p, QRectF(x + i * side, inner.top(), side, side), caption_.at(i), fg);
        return;
    }
    QString shown = caption_;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    p.setFont(font());
    p.setPen(fg);
    p.drawText(inner, h | Qt::AlignTop | Qt::TextWordWrap, shown);
}

} // namespace forms
