#pragma once
// The notice pictures and the questions that the catalogue's commands hand to
// their host; the main window's question panel asks them and carries out the answers.

#include <QString>

namespace catalogue {

// Picture names of the info panel.
namespace icon {
inline const QString none;
inline const QString info = QStringLiteral("INFO");
inline const QString stop = QStringLiteral("STOP");
inline const QString attention = QStringLiteral("ATTE");
} // namespace icon

// Codes of the questions asked here.
namespace pending {
inline const QString save = QStringLiteral("SAVE");
inline const QString open = QStringLiteral("OPEN");
inline const QString del = QStringLiteral("DELETE");
} // namespace pending

struct Question {
    QString code;
    QString title;
    QString text;
};
Question saveChangeQuestion(const QString& code); // "EXIT", "OPEN", "NEWNEW"
Question replaceFileQuestion(const QString& nameBoxText);
// "replace file?" about a file that has changed since this window read or wrote it.
Question replaceChangedFileQuestion(const QString& name);
Question deleteFileQuestion(const QString& nameBoxText);

} // namespace catalogue
