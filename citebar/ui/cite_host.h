#pragma once
// What the cite toolbar needs of the main window. The main window implements it;
// tests give a fake.

#include "formatter/style_table.h"

#include <QByteArray>
#include <QString>

namespace grid {
class FlexGridModel;
}

namespace citebar {

class CiteHost {
public:
    virtual ~CiteHost() = default;

    // The catalogue list: header row 0, one catalogue record per item row.
    // The toolbar reads it and moves its current cell, never writes a cell.
    virtual grid::FlexGridModel& catalogueGrid() = 0;
    // The option boxes of the active style, as they read now.
    virtual formatter::StyleOptions styleOptions() const = 0;
    // The active style's name (TextFORMAT), for the button tooltips.
    virtual QString styleName() const = 0;

    virtual void showMainWindow() = 0;
    virtual void hideMainWindow() = 0;
    virtual void hideHelpWindow() = 0;
    // The main window's mode marker ShapeSELECTED2.
    virtual void hideModeMarker() = 0;
    // Moves the mode marker beside the help label (Left 0, LabelHELP's Top - 30) and shows it.
    virtual void markHelpMode() = 0;
    // The catalogue file panel FrameFILE.
    virtual void hideFilePanel() = 0;
    // Docks the help window over the main window, shows the topic and brings the
    // help window up, repainted.
    virtual void showHelpDocked(const QString& topic) = 0;

    // Replaces the clipboard's content with text, and rtf under the RTF formats when
    // rtf is not empty (a citation goes as plain text only). False when the
    // clipboard did not take it.
    [[nodiscard]] virtual bool putOnClipboard(const QString& text, const QByteArray& rtf) = 0;
};

} // namespace citebar
