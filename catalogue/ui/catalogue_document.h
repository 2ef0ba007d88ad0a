#pragma once
// The flags that describe the catalogue as a whole.

#include <QString>

namespace catalogue {

inline const QString kUnsavedName = QStringLiteral("unsaved");

struct CatalogueDocument {
    // Without folder and extension; "unsaved" until first saved or opened.
    QString name = kUnsavedName;
    // Changes not yet saved ("add" and "delete" set it).
    bool changed = false;
    // End the program after the next save (the exit question for a
    // catalogue that had no name yet).
    bool exitAfterSave = false;
};

} // namespace catalogue
