#include "platform/forms/glyphs.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <optional>

namespace forms {

namespace {
std::optional<bool> g_marlett; // known availability; empty until asked
std::optional<bool> g_forced;  // test override
} // namespace

int loadGlyphFonts(const QString& fontsDir)
{
    static const char* const files[] = {"marlett.ttf", "tahoma.ttf", "tahomabd.ttf", "webdings.ttf"};
    int added = 0;
    for (const char* f : files) {
        const QString path = QDir(fontsDir).filePath(QString::fromLatin1(f));
        if (!QFile::exists(path)) continue;
        if (QFontDatabase::addApplicationFont(path) >= 0) ++added;
    }
    g_marlett.reset();
    return added;
}

bool marlettAvailable()
{
    if (g_forced) return *g_forced;
    if (!g_marlett) g_marlett = QFontDatabase::hasFamily(QString::fromLatin1(kMarlett));
    return *g_marlett;
}

void setMarlettAvailableForTesting(bool available) { g_forced = available; }
void resetGlyphFontsForTesting() { g_forced.reset(); }

bool isMarlettFamily(const QString& family) { return family.compare(QLatin1String(kMarlett), Qt::CaseInsensitive) == 0; }

namespace {

void triangle(QPainter& p, const QRectF& box, bool up, const QColor& color)
{
    const QPointF c = box.center();
    const qreal h = box.height() / 2, w = box.width() / 2;
    QPolygonF t;
    if (up)
        t << QPointF(c.x() - w, c.y() + h / 2) << QPointF(c.x() + w, c.y() + h / 2) << QPointF(c.x(), c.y() - h / 2);
    else
        t << QPointF(c.x() - w, c.y() - h / 2) << QPointF(c.x() + w, c.y() - h / 2) << QPointF(c.x(), c.y() + h / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(t);
}

} // namespace

bool paintGlyph(QPainter& p, const QRectF& r, QChar c, const QColor& color)
{
    // The symbol fills a centred square like the face's em box.
    const qreal side = qMax<qreal>(4, qMin(r.width(), r.height()));
    const QRectF sq(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    const QRectF in = sq.adjusted(side * 0.2, side * 0.2, -side * 0.2, -side * 0.2);
    const qreal pw = qMax<qreal>(1, side / 9);

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(color, pw, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    bool drawn = true;
    switch (c.unicode()) {
    case 'a': { // tick
        QPen tick(color, pw * 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(tick);
        QPolygonF v;
        v << QPointF(in.left(), in.center().y()) << QPointF(in.left() + in.width() * 0.38, in.bottom())
          << QPointF(in.right(), in.top());
        p.drawPolyline(v);
        break;
    }
    case 'r': // close cross
        p.setPen(QPen(color, pw * 1.4));
        p.drawLine(in.topLeft(), in.bottomRight());
        p.drawLine(in.topRight(), in.bottomLeft());
        break;
    case 't': triangle(p, in, true, color); break;
    case 'u': triangle(p, in, false, color); break;
    case '5': triangle(p, in.adjusted(in.width() * 0.2, in.height() * 0.2, -in.width() * 0.2, -in.height() * 0.2), true, color); break;
    case '6': triangle(p, in.adjusted(in.width() * 0.2, in.height() * 0.2, -in.width() * 0.2, -in.height() * 0.2), false, color); break;
    case '0': // minimise: a bar at the foot
        p.fillRect(QRectF(in.left(), in.bottom() - pw * 2, in.width() * 0.7, pw * 2), color);
        break;
    case '1': // maximise: a window with a thick title
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(in);
        p.fillRect(QRectF(in.left(), in.top(), in.width(), pw * 2), color);
        break;
    case '2': { // restore: two overlapping windows
        const qreal s = in.width() * 0.7;
        const QRectF back(in.right() - s, in.top(), s, s);
        const QRectF front(in.left(), in.bottom() - s, s, s);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(back);
        p.fillRect(QRectF(back.left(), back.top(), back.width(), pw * 1.5), color);
        p.drawRect(front);
        p.fillRect(QRectF(front.left(), front.top(), front.width(), pw * 1.5), color);
        break;
    }
    default: drawn = false; break;
    }
    p.restore();
    return drawn;
}

} // namespace forms
