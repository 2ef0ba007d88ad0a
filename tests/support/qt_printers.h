#pragma once
// Qt's strings in test failures as quoted text rather than as lists of characters.
#include <QByteArray>
#include <QString>
#include <ostream>

// In the types' own namespace, where the test framework looks for them.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QByteArray& b, std::ostream* os) { *os << '"' << b.toStdString() << '"'; }
QT_END_NAMESPACE
