#include "tour/layout.h"

namespace tour {

bool belowMinimumSize(const WindowSize& s)
{
    return !(s.outerWidth >= kMinWindowWidth && s.outerHeight >= kMinWindowHeight);
}

TourLayout computeLayout(const WindowSize& s, bool demoPlaying, double (*heldFontSize)(double))
{
    const double H = s.outerHeight, SW = s.innerWidth, SH = s.innerHeight;
    TourLayout l;

    const double picH = 0.65 * H;
    const double picW = picH * 800 / 600;
    l.screen = QRectF((SW - picW) / 2, (SH - picH) / 4, picW, picH);

    l.captionFontSize = H / 500;
    if (heldFontSize) l.captionFontSize = heldFontSize(l.captionFontSize);

    const double panelTop = demoPlaying ? l.screen.bottom() + 60 : 0.89 * SH;
    l.infoPanel = QRectF(0, panelTop, SW, (SH - panelTop) + 0.05 * SH);
    l.caption = QRectF(0, panelTop, SW, 52 * l.captionFontSize);

    const double rowTop = SH - kButtonHeight - 60;
    for (int i = 0; i < 5; ++i)
        l.transport[i] = QRectF((SW - 3000) / 2 + i * 600, rowTop, kButtonWidth, kButtonHeight);

    for (int i = 0; i < 5; ++i)
        l.topics[i] = QRectF(l.screen.left() + i * picW / 5 + 90, l.screen.bottom() + 60, picW / 5 - 180, kTopicHeight);

    l.increaseSpeed = QRectF(120, rowTop, kButtonWidth, kButtonHeight);
    l.decreaseSpeed = QRectF(120 + kButtonWidth, rowTop, kButtonWidth, kButtonHeight);
    l.speedBar = QRectF(120, rowTop - kTempoHeight - 15, kSpeedWidth, kSpeedHeight);
    l.tempo = QRectF(120, rowTop - 2 * kTempoHeight - 15, kTempoWidth, kTempoHeight);

    l.soundButton = QRectF(SW - kButtonWidth - 420, SH - kButtonHeight - 60, kButtonWidth, kButtonHeight);
    l.soundLabel = QRectF(SW - kSoundWidth - 120, rowTop - 2 * kSoundHeight - 15, kSoundWidth, kSoundHeight);
    return l;
}

} // namespace tour
