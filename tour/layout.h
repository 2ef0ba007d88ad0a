#pragma once
// Where the tour window's controls go for a given window size, in twips. The
// picture takes a fixed share of the height at 4:3, the caption font grows
// with the window, and the buttons keep to the lower corners.

#include <QRectF>
#include <array>

namespace tour {

inline constexpr double kMinWindowWidth = 9600;
inline constexpr double kMinWindowHeight = 7200;

// Sizes the layout keeps as designed.
inline constexpr double kButtonWidth = 600;
inline constexpr double kButtonHeight = 450;
inline constexpr double kTempoWidth = 1200, kTempoHeight = 195;
inline constexpr double kSpeedWidth = 1200, kSpeedHeight = 255;
inline constexpr double kSoundWidth = 1200, kSoundHeight = 195;

struct WindowSize {
    double outerWidth = 0, outerHeight = 0; // W, H: frame and title bar included
    double innerWidth = 0, innerHeight = 0; // SW, SH
};

// Whether the window must be set back to the minimum size first (both sides at once).
bool belowMinimumSize(const WindowSize& s);

struct TourLayout {
    QRectF screen;         // ImageSCREEN
    double captionFontSize = 0; // LabelCAPTIONS, points
    QRectF infoPanel;      // ShapeINFO
    QRectF caption;        // LabelCAPTIONS
    std::array<QRectF, 5> transport; // LabelCONTROL(1..5)
    std::array<QRectF, 5> topics;    // LabelINFO(1..5), topic label height as designed
    QRectF increaseSpeed;  // LabelCONTROL(11)
    QRectF decreaseSpeed;  // LabelCONTROL(12)
    QRectF speedBar;       // LabelSPEED
    QRectF tempo;          // LabelTEMPO
    QRectF soundButton;    // LabelCONTROL(0)
    QRectF soundLabel;     // LabelSOUND
};

inline constexpr double kTopicHeight = 615;

// heldFontSize maps the computed caption size to the size the label holds; the
// caption's height follows the held size.
TourLayout computeLayout(const WindowSize& s, bool demoPlaying, double (*heldFontSize)(double) = nullptr);

} // namespace tour
