#include "tour/ui/symbol_label.h"

#include "platform/forms/glyphs.h"
#include "platform/forms/palette.h"
#include "platform/forms/units.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRawFont>

namespace tour {

namespace {

// One right-pointing triangle in box, or left-pointing when mirrored.
QPolygonF arrow(const QRectF& box, bool left)
{
    QPolygonF t;
    if (left)
        t << QPointF(box.right(), box.top()) << QPointF(box.right(), box.bottom()) << QPointF(box.left(), box.center().y());
    else
        t << QPointF(box.left(), box.top()) << QPointF(box.left(), box.bottom()) << QPointF(box.right(), box.center().y());
    return t;
}
} // namespace

SymbolLabel::SymbolLabel(QWidget* parent)
    : forms::Label(parent)
{
    setFontName(QString::fromLatin1(forms::kWebdings));
}

bool SymbolLabel::faceHasSymbol() const
{
    if (caption().size() != 1) return true;
    // A missing face resolves to another family, whose digits are no symbols.
    if (QFontInfo(font()).family().compare(QLatin1String(forms::kWebdings), Qt::CaseInsensitive) != 0) return false;
    const QList<quint32> glyphs = QRawFont::fromFont(font()).glyphIndexesForString(caption());
    return !glyphs.isEmpty() && glyphs.front() != 0;
}

std::optional<QRectF> SymbolLabel::faceSymbolBox() const
{
    if (QFontInfo(font()).family().compare(QLatin1String(forms::kWebdings), Qt::CaseInsensitive) != 0) return std::nullopt;
    const QRawFont raw = QRawFont::fromFont(font());
    const QFontMetricsF fm(font());
    // The transport symbols the free face has, as the label draws its caption:
    // centred, on the baseline of a line at the top.
    for (const QChar ch : QStringLiteral(";<87")) {
        const QList<quint32> glyph = raw.glyphIndexesForString(QString(ch));
        if (glyph.isEmpty() || glyph.front() == 0) continue;
        QPainterPath outline;
        outline.addText(QPointF(0, 0), font(), QString(ch));
        const QRectF box = outline.boundingRect();
        if (box.isEmpty()) continue;
        return box.translated((width() - fm.horizontalAdvance(ch)) / 2, fm.ascent());
    }
    return std::nullopt;
}

void SymbolLabel::paintEvent(QPaintEvent* e)
{
    // The face's play glyph is smaller than its other transport symbols and
    // sits above their baseline: play is always drawn, to their measure.
    const bool play = caption() == QLatin1String("4");
    if (faceHasSymbol() && !play) {
        forms::Label::paintEvent(e);
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor c = isEnabled() ? forms::fromBgr(foreColor()) : forms::fromBgr(palette::kDisabledCaption);
    QRectF sq;
    if (const std::optional<QRectF> beside = faceSymbolBox()) {
        // Of the size of the face's own symbols and on their baseline, so a drawn
        // button sits in the row like the others.
        const qreal side = beside->height();
        sq = QRectF(width() / 2.0 - side / 2, beside->bottom() - side, side, side);
    } else {
        const qreal side = qMin<qreal>(height(), width()) * 0.5;
        sq = QRectF(width() / 2.0 - side / 2, height() / 2.0 - side / 2, side, side);
    }
    const qreal side = sq.width();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    switch (caption().at(0).unicode()) {
    case '4': // play
        p.drawPolygon(arrow(sq, false));
        break;
    case ';': // pause
        p.drawRect(QRectF(sq.left() + side * 0.1, sq.top(), side * 0.3, side));
        p.drawRect(QRectF(sq.left() + side * 0.6, sq.top(), side * 0.3, side));
        break;
    case '<': // stop
        p.drawRect(sq.adjusted(side * 0.1, side * 0.1, -side * 0.1, -side * 0.1));
        break;
    case '7': // rewind
        p.drawPolygon(arrow(QRectF(sq.left(), sq.top(), side / 2, side), true));
        p.drawPolygon(arrow(QRectF(sq.center().x(), sq.top(), side / 2, side), true));
        break;
    case '8': // fast forward
        p.drawPolygon(arrow(QRectF(sq.left(), sq.top(), side / 2, side), false));
        p.drawPolygon(arrow(QRectF(sq.center().x(), sq.top(), side / 2, side), false));
        break;
    case '5': // up
    case '6': { // down
        const bool up = caption().at(0) == QLatin1Char('5');
        QPolygonF t;
        if (up)
            t << QPointF(sq.left(), sq.bottom()) << QPointF(sq.right(), sq.bottom()) << QPointF(sq.center().x(), sq.top());
        else
            t << QPointF(sq.left(), sq.top()) << QPointF(sq.right(), sq.top()) << QPointF(sq.center().x(), sq.bottom());
        p.drawPolygon(t);
        break;
    }
    case 'V': { // sound off: a speaker
        QPolygonF s;
        s << QPointF(sq.left(), sq.top() + side * 0.35) << QPointF(sq.left() + side * 0.3, sq.top() + side * 0.35)
          << QPointF(sq.left() + side * 0.65, sq.top()) << QPointF(sq.left() + side * 0.65, sq.bottom())
          << QPointF(sq.left() + side * 0.3, sq.top() + side * 0.65) << QPointF(sq.left(), sq.top() + side * 0.65);
        p.drawPolygon(s);
        p.setPen(QPen(c, qMax<qreal>(1, side / 10)));
        p.drawLine(QPointF(sq.left() + side * 0.78, sq.top() + side * 0.3), QPointF(sq.right(), sq.top() + side * 0.7));
        p.drawLine(QPointF(sq.left() + side * 0.78, sq.top() + side * 0.7), QPointF(sq.right(), sq.top() + side * 0.3));
        break;
    }
    default:
        break;
    }
}

} // namespace tour
