#pragma once
// The symbol faces of the glyph buttons and marks, and the symbols drawn by hand
// where those faces are missing.

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace forms {

inline constexpr const char* kMarlett = "Marlett";
inline constexpr const char* kWebdings = "Webdings";
inline constexpr const char* kTahoma = "Tahoma";

// Loads Marlett, Tahoma (regular and bold) and Webdings from fontsDir. Returns
// how many faces were added; missing files are skipped.
int loadGlyphFonts(const QString& fontsDir = QStringLiteral("/usr/share/wine/fonts"));

// Whether Marlett can be drawn. Tests may force the drawn fallback.
bool marlettAvailable();
void setMarlettAvailableForTesting(bool available);
void resetGlyphFontsForTesting();

// Whether the font family is the Marlett glyph face.
bool isMarlettFamily(const QString& family);

// Draws the Marlett symbol of letter c ("a" tick, "r" close, "t"/"u" up/down,
// "5"/"6" sort arrows, "0"/"1"/"2" minimise/maximise/restore) into r.
// Returns false for a letter it has no drawing for.
bool paintGlyph(QPainter& p, const QRectF& r, QChar c, const QColor& color);

} // namespace forms
