#pragma once
// The trace a bug report can quote: failures the program drops on purpose or
// answers only through its own panels are logged here once each, as warnings,
// never shown to the user. QT_LOGGING_RULES switches a category off, e.g.
// "velmora.files.warning=false".

#include <QLoggingCategory>

namespace logs {

Q_DECLARE_LOGGING_CATEGORY(files)  // "velmora.files": saves, reads, folders
Q_DECLARE_LOGGING_CATEGORY(keys)   // "velmora.keys": keys that were not sent
Q_DECLARE_LOGGING_CATEGORY(print)  // "velmora.print": printing that failed
Q_DECLARE_LOGGING_CATEGORY(launch) // "velmora.launch": programs and links that did not open

} // namespace logs
