#pragma once
// The system clipboard in the two formats the program exchanges: plain text and RTF.
// Each put adds its format to what the clipboard already holds, so "empty, put RTF,
// put text" leaves both on it, as the copy commands expect.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace desktop {

// The MIME names RTF is offered and accepted under.
const QStringList& rtfMimeTypes();

class Clipboard {
public:
    static void clear();
    static void putText(const QString& text);
    static void putRtf(const QByteArray& rtf);
    // Both formats in one go.
    static void put(const QString& text, const QByteArray& rtf);

    static QString text();
    static bool hasRtf();
    // The RTF on the clipboard, from whichever of the names it came; empty when none.
    static QByteArray rtf();
};

} // namespace desktop
