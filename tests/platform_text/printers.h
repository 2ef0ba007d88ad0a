#pragma once
// Readable failure messages for rich text.

#include "platform/text/richtext.h"
#include "tests/support/qt_printers.h"

#include <ostream>

namespace text {
inline void PrintTo(const CharFormat& f, std::ostream* os)
{
    *os << f.font.toStdString() << ' ' << f.size << (f.bold ? " b" : "") << (f.italic ? " i" : "")
        << (f.underline ? " u" : "") << " #" << std::hex << f.color << std::dec;
}
inline void PrintTo(const Paragraph& p, std::ostream* os)
{
    *os << "\n  [align " << int(p.format.align) << " li " << p.format.leftIndent << " fi " << p.format.firstIndent
        << " tab " << p.format.firstTab << " mark ";
    PrintTo(p.mark, os);
    *os << ']';
    for (const Run& r : p.runs) {
        *os << " {";
        PrintTo(r.format, os);
        *os << ": " << r.text.toStdString() << '}';
    }
}
} // namespace text
