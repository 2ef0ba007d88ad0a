// Draws the program's bitmaps into the folder given as the only argument.
// The build makes it as the target draw_bitmaps:
//   QT_QPA_PLATFORM=offscreen build/tools/draw_bitmaps resources
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

QString outDir;

bool save(const QString& name, int w, int h, const std::function<void(QPainter&)>& draw)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
    }
    const QString path = QDir(outDir).filePath(name + ".png");
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

void info(QPainter& p)
{
    p.setPen(QPen(QColor(0x1d, 0x4f, 0x91), 1));
    p.setBrush(QColor(0x2f, 0x6f, 0xb7));
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(6.75, 2.75, 2.5, 2.5));
    p.drawRoundedRect(QRectF(6.9, 6.5, 2.2, 6.8), 0.8, 0.8);
}

void stop(QPainter& p)
{
    QPolygonF oct;
    const double c = 8, r = 7.6;
    for (int i = 0; i < 8; ++i) {
        const double a = (22.5 + 45.0 * i) * M_PI / 180.0;
        oct << QPointF(c + r * std::cos(a), c + r * std::sin(a));
    }
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(QColor(0xc8, 0x1e, 0x1e));
    p.drawPolygon(oct);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 6.8, 9, 2.4));
}

void attention(QPainter& p)
{
    QPolygonF tri;
    tri << QPointF(8, 1) << QPointF(15.3, 14.5) << QPointF(0.7, 14.5);
    p.setPen(QPen(QColor(0x5a, 0x46, 0x00), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xf5, 0xc4, 0x18));
    p.drawPolygon(tri);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(7.05, 5, 1.9, 5.4), 0.7, 0.7);
    p.drawEllipse(QRectF(7, 11.2, 2, 2));
}

// A hand waving: it swings to and fro and fades on the last frames.
void hello(QPainter& p, int frame)
{
    static const double angle[9] = {0, 18, 0, -18, 0, 18, 0, -18, 0};
    static const double alpha[9] = {1, 1, 1, 1, 1, 0.85, 0.65, 0.4, 0.15};
    p.setOpacity(alpha[frame - 1]);
    p.translate(8, 14.5); // the wrist
    p.rotate(angle[frame - 1]);
    const QColor skin(0xf2, 0xc1, 0x8d), line(0x8a, 0x5a, 0x2b);
    p.setPen(QPen(line, 0.6));
    p.setBrush(skin);
    QPainterPath hand;
    hand.addRoundedRect(QRectF(-4, -7.5, 8, 6.5), 2, 2);       // palm
    const double fx[4] = {-4, -2, 0, 2};
    const double fl[4] = {3.8, 5.0, 5.2, 4.4};
    for (int i = 0; i < 4; ++i)
        hand.addRoundedRect(QRectF(fx[i] + 0.1, -7.0 - fl[i], 1.8, fl[i] + 1.5), 0.9, 0.9);
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-1, -1, 1.7, 4.2), 0.8, 0.8);
    QTransform t;
    t.translate(3.2, -5.2);
    t.rotate(-40);
    hand.addPath(t.map(thumb));
    p.drawPath(hand.simplified());
    p.setPen(QPen(line, 0.6));
    p.setBrush(QColor(0x2f, 0x6f, 0xb7));
    p.drawRect(QRectF(-3, -1.2, 6, 2.4)); // sleeve
}

void floppy(QPainter& p, const QColor& c)
{
    p.setPen(QPen(c, 1));
    p.setBrush(Qt::NoBrush);
    QPainterPath body;
    body.moveTo(1.5, 1.5);
    body.lineTo(12, 1.5);
    body.lineTo(14.5, 4);
    body.lineTo(14.5, 13.5);
    body.lineTo(1.5, 13.5);
    body.closeSubpath();
    p.drawPath(body);
    p.drawRect(QRectF(4.5, 1.5, 6, 3.5));    // shutter
    p.setBrush(c);
    p.drawRect(QRectF(8, 2.2, 1.5, 2));      // shutter slot
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3.5, 8, 9, 5.5));      // label
}

void folder(QPainter& p, const QColor& c)
{
    p.setPen(QPen(c, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath back;
    back.moveTo(1.5, 13.5);
    back.lineTo(1.5, 2.5);
    back.lineTo(5.5, 2.5);
    back.lineTo(7, 4.5);
    back.lineTo(12.5, 4.5);
    back.lineTo(12.5, 6.5);
    p.drawPath(back);
    QPainterPath front;             // the open flap
    front.moveTo(1.5, 13.5);
    front.lineTo(4, 6.5);
    front.lineTo(15, 6.5);
    front.lineTo(12.5, 13.5);
    front.closeSubpath();
    p.drawPath(front);
}

void bin(QPainter& p, const QColor& c)
{
    p.setPen(QPen(c, 1));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(2, 3.5), QPointF(14, 3.5));  // lid
    p.drawRect(QRectF(6, 1.5, 4, 2));               // handle
    QPainterPath can;
    can.moveTo(3.5, 3.5);
    can.lineTo(4.5, 13.5);
    can.lineTo(11.5, 13.5);
    can.lineTo(12.5, 3.5);
    p.drawPath(can);
    for (double x : {6.5, 8.0, 9.5})
        p.drawLine(QPointF(x, 5.5), QPointF(x, 11.5));
}

// A saved catalogue in the list: a small page with ruled lines.
void savedRef(QPainter& p)
{
    const QColor ink(0x40, 0x40, 0x40);
    p.setPen(QPen(ink, 1));
    p.setBrush(Qt::white);
    QPainterPath page;
    page.moveTo(3.5, 1.5);
    page.lineTo(10, 1.5);
    page.lineTo(12.5, 4);
    page.lineTo(12.5, 14.5);
    page.lineTo(3.5, 14.5);
    page.closeSubpath();
    p.drawPath(page);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF() << QPointF(10, 1.5) << QPointF(10, 4) << QPointF(12.5, 4));
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    for (double y : {6.5, 8.5, 10.5, 12.5})
        p.drawLine(QPointF(5, y), QPointF(11, y));
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_bitmaps <folder>\n");
        return 2;
    }
    outDir = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    ok &= save("INFO", 16, 16, info);
    ok &= save("STOP", 16, 16, stop);
    ok &= save("ATTE", 16, 16, attention);
    for (int f = 1; f <= 9; ++f)
        ok &= save(QString("HELLO%1").arg(f), 16, 16, [f](QPainter& p) { hello(p, f); });
    const QColor white(0xff, 0xff, 0xff), grey(0x80, 0x80, 0x80);
    ok &= save("SAVEWHITE", 16, 15, [&](QPainter& p) { floppy(p, white); });
    ok &= save("SAVEGREY", 16, 15, [&](QPainter& p) { floppy(p, grey); });
    ok &= save("OPENWHITE", 16, 15, [&](QPainter& p) { folder(p, white); });
    ok &= save("OPENGREY", 16, 15, [&](QPainter& p) { folder(p, grey); });
    ok &= save("DELETEWHITE", 16, 15, [&](QPainter& p) { bin(p, white); });
    ok &= save("DELETEGREY", 16, 15, [&](QPainter& p) { bin(p, grey); });
    ok &= save("SAVEREF", 16, 16, savedRef);
    // The desktop menu's icon: the saved catalogue's page, drawn larger.
    for (int size : {48, 128})
        ok &= save(QString("velmora-%1").arg(size), size, size, [size](QPainter& p) {
            p.scale(size / 16.0, size / 16.0);
            savedRef(p);
        });
    return ok ? 0 : 1;
}
