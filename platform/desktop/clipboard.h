#pragma once
// The system clipboard in the two formats the program exchanges: plain text and RTF.
// A put replaces the whole content at once with exactly the formats given: nothing
// of what another program left there rides along, and the clipboard is never
// emptied first (under XWayland an empty clipboard set again at once is lost).

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace desktop {

// The MIME names RTF is offered and accepted under.
const QStringList& rtfMimeTypes();

class Clipboard {
public:
    // Offers nothing any more.
    static void clear();
    // Puts text, and rtf under the RTF names unless it is empty (an empty RTF would
    // be preferred by a paste and bring nothing). True only when this program then
    // holds the clipboard with that content: on Wayland it waits, briefly and with
    // the event loop running, for the compositor to take it.
    static bool put(const QString& text, const QByteArray& rtf = {});

    static QString text();
    static bool hasRtf();
    // The RTF on the clipboard, from whichever of the names it came; empty when none.
    static QByteArray rtf();
};

} // namespace desktop
