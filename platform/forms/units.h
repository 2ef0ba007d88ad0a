#pragma once
// Twips and &HBBGGRR colours, the units every form is laid out in.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace forms {

constexpr int kTwipsPerPixel = 15; // at 96 dpi

constexpr int twipsToPx(int twips) { return static_cast<int>(twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15)); }
constexpr int pxToTwips(int px) { return px * kTwipsPerPixel; }
inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
}

// &HBBGGRR: red in the low byte.
inline QColor fromBgr(quint32 bbggrr)
{
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}
inline quint32 toBgr(const QColor& c)
{
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

} // namespace forms
