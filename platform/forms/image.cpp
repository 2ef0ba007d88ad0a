#include "platform/forms/image.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>

namespace forms {

namespace {
QImage readImage(const QString& path)
{
    QImageReader r(path);
    r.setDecideFormatFromContent(true);
    QImage img = r.read();
    return img;
}
} // namespace

QPixmap resourcePicture(const QString& name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return {};
    const QString key = QStringLiteral("velmora-resource:") + name;
    QPixmap pm;
    if (QPixmapCache::find(key, &pm))
        return pm;
    static const char* const suffixes[] = {"", ".bmp", ".png"};
    for (const char* s : suffixes) {
        const QString path = QStringLiteral(":/") + name + QString::fromLatin1(s);
        if (!QFile::exists(path))
            continue;
        const QImage img = readImage(path);
        if (img.isNull())
            continue;
        pm = QPixmap::fromImage(img);
        QPixmapCache::insert(key, pm);
        return pm;
    }
    return {};
}

Image::Image(QWidget* parent)
    : ClickableControl(parent)
{
    setMouseTracking(true);
}

bool Image::setPictureResource(const QString& name)
{
    const QPixmap pm = resourcePicture(name);
    setPicture(pm, name);
    return !pm.isNull();
}

bool Image::loadPicture(const QString& path)
{
    const QImage img = path.isEmpty() ? QImage() : readImage(path);
    if (img.isNull()) {
        setPicture(QPixmap());
        return false;
    }
    setPicture(QPixmap::fromImage(img), path);
    return true;
}

void Image::setPicture(const QPixmap& pm, const QString& name)
{
    pixmap_ = pm;
    name_ = pm.isNull() ? QString() : name;
    update();
}

void Image::setStretch(bool on)
{
    stretch_ = on;
    update();
}

void Image::paintEvent(QPaintEvent*)
{
    if (pixmap_.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (stretch_)
        p.drawPixmap(rect(), pixmap_);
    else
        p.drawPixmap(0, 0, pixmap_);
}

} // namespace forms
