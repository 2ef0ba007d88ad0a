#pragma once
// What the style picker needs of the window it lives in. The main window
// implements it; tests use a small fake.

#include "formatter/style_table.h"

#include <QString>

namespace formatter {

class StyleHost {
public:
    virtual ~StyleHost() = default;

    // The option set (OPTtitle ... OPTcite) that a write of the style box fills in.
    virtual StyleOptions& activeStyleOptions() = 0;
    // The style box took the focus: the author panel goes back to its first line.
    virtual void resetAuthorScroll() = 0;
    // A choice made with the mouse: keep the style name and the list row for the
    // next start ("sett.dll", written through the catalogue core).
    virtual void saveStyleChoice(const QString& styleName, int styleRow) = 0;
};

} // namespace formatter
