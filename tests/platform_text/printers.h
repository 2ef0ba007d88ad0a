#pragma once
// Readable failure messages for Qt strings.

#include <QByteArray>
#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QByteArray& b, std::ostream* os) { *os << '"' << b.toStdString() << '"'; }

#include "platform/text/richtext.h"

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
