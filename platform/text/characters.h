#pragma once
// Whole characters out of UTF-16 text. Positions and lengths stay UTF-16 units;
// these only never split a surrogate pair, so a letter beyond the Basic
// Multilingual Plane is taken or left whole.

#include <QString>
#include <QStringView>

namespace text {

// The units of the character that starts at `at`: 2 for a surrogate pair, 1
// otherwise, 0 past the end.
inline qsizetype charLengthAt(QStringView s, qsizetype at)
{
    if (at < 0 || at >= s.size())
        return 0;
    if (at + 1 < s.size() && s[at].isHighSurrogate() && s[at + 1].isLowSurrogate())
        return 2;
    return 1;
}

// The whole character that starts at `at` ("" past the end).
inline QString charAt(QStringView s, qsizetype at) { return s.mid(at, charLengthAt(s, at)).toString(); }

// At most n units from the start, one fewer where the nth would cut a pair in half.
inline QString leftWhole(QStringView s, qsizetype n)
{
    if (n >= s.size())
        return s.toString();
    if (n <= 0)
        return {};
    if (s[n - 1].isHighSurrogate() && s[n].isLowSurrogate())
        --n;
    return s.left(n).toString();
}

} // namespace text
