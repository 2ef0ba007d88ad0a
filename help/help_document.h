#pragma once
// Finding a topic's body in the help document. Positions are 0-based offsets into the
// document's plain text, where a line break is CR LF and counts as two.

#include <QString>

namespace help {

struct TextRange {
    int start = 0;
    int length = 0;
    friend bool operator==(const TextRange&, const TextRange&) = default;
};

// The body of the topic titled `title`: it begins three characters after the first
// place where the title is directly followed by "}" (past the "}" and the line break
// that ends the marker) and ends two characters before the next "{" (the character
// just before that "{" is not taken). An unknown title, or a body with no "{" after
// it, gives an empty range.
TextRange topicBody(const QString& plain, const QString& title);

// The line the view adds after the topic "version information":
// "version- 02 01 0007" for version 2.1, revision 7.
inline const QString kVersionTopic = QStringLiteral("version information");
QString versionLine(int major, int minor, int revision);

// Where the font size starts to apply: just after the first line feed, so the first
// line keeps the document's size; 0 when there is none.
int sizedTextStart(const QString& plain);

} // namespace help
