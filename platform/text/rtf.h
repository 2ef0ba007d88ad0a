#pragma once
// The RTF writer and reader behind RichText::toRtf/setRtf and the selection's rich text.

#include "platform/text/richtext.h"

#include <QByteArray>
#include <vector>

namespace text::rtf {

// A complete document. The last paragraph's mark is written as the format in force at
// the end, so that an empty document keeps the format at its caret.
QByteArray write(const std::vector<Paragraph>& doc);

// Never fails: bad input yields what could be read. Properties the document does not
// set come from base. The result holds at least one paragraph.
std::vector<Paragraph> read(const QByteArray& rtf, const CharFormat& base);

// Whether read() takes in everything the document holds: false when it passes
// over content (pictures, fields, tables, destinations it does not know),
// when the document is cut short, or lies beyond the limits below. What
// write() makes always reads whole.
bool readsWhole(const QByteArray& rtf);

// Input beyond this many bytes is not read; groups nested deeper than kMaxDepth are
// read as if their braces were not there.
inline constexpr qsizetype kMaxInput = 64 * 1024 * 1024;
inline constexpr int kMaxDepth = 512;
// Reading stops once the text holds this many characters or paragraphs, so that a small
// hostile file cannot make a huge buffer.
inline constexpr qsizetype kMaxText = 16 * 1024 * 1024;
inline constexpr int kMaxParagraphs = 1000000;

// \fs counts half-points, so the boxes' base sizes 8.25 and 9.75 points have no exact
// value: they are written as \fs17 and \fs19, which are read back as 8.25 and 9.75.
// Other sizes go to the nearest half-point.
int halfPoints(double points);
double pointsFromHalfPoints(int halfPoints);

} // namespace text::rtf
