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

// Input beyond this many bytes is not read; groups nested deeper than kMaxDepth are
// read as if their braces were not there.
inline constexpr qsizetype kMaxInput = 64 * 1024 * 1024;
inline constexpr int kMaxDepth = 512;

// \fs counts half-points, so 8.25 points (the boxes' base size) has no exact value:
// it is written as \fs17 and \fs17 is read back as 8.25.
int halfPoints(double points);
double pointsFromHalfPoints(int halfPoints);

} // namespace text::rtf
