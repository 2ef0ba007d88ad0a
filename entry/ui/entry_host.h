#pragma once
// What the entry form needs of the window that holds it. The main window
// implements it; tests use a small fake.

#include <QString>

namespace forms {
class FlexGridView;
}

namespace entry {

class EntryHost {
public:
    virtual ~EntryHost() = default;

    // Set on the window's first activation. Until then a change of media
    // type does not open the list and entering a list row skips nothing.
    virtual bool startupDone() const = 0;

    // The catalogue list `Grid`, which the arrows 21 and 22 focus and move;
    // nullptr while there is none.
    virtual forms::FlexGridView* catalogueGrid() = 0;

    // The toolbar button LabelBUTTON(3), which the layout captions "add".
    virtual void setAddButton(const QString& caption, const QString& toolTip) = 0;

};

} // namespace entry
