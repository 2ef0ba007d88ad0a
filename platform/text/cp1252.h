#pragma once
// Windows-1252, the code page of the data files, with the rule that keeps text
// 1252 cannot hold: such text is written as UTF-8, and a file that is valid
// UTF-8 with non-ASCII bytes is read as UTF-8.

#include <QByteArray>
#include <QChar>
#include <QString>
#include <optional>

namespace text {

// The character a 1252 byte stands for (the five unassigned bytes map to U+0081 etc.).
QChar fromCp1252(unsigned char byte);
// The 1252 byte of a UTF-16 unit, if it has one.
std::optional<unsigned char> toCp1252(QChar c);
bool fitsCp1252(const QString& s);

// Strict decoding of bytes known to be 1252.
QString decodeCp1252(const QByteArray& bytes);
// Encodes s as 1252; false (and out untouched) when a character has no 1252 byte.
bool encodeCp1252(const QString& s, QByteArray& out);

// True when bytes are valid UTF-8 and hold at least one non-ASCII byte.
bool looksLikeUtf8(const QByteArray& bytes);
// Reads a data file's bytes: UTF-8 when they look like it, otherwise 1252.
QString decodeDataFile(const QByteArray& bytes);
// Writes a data file's text: 1252 when every character fits, otherwise UTF-8 as a whole.
QByteArray encodeDataFile(const QString& s);

} // namespace text
