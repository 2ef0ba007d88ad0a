#pragma once
// The entry form of the main window's work area: the media type chooser, the
// author panel and the ten item slots. Its controls lie directly in the work
// area, in the work area's twips; the panel object only holds and wires them.

#include "platform/forms/control_array.h"

#include <QList>
#include <QObject>

class QWidget;

namespace forms {
class FlexGridView;
class Frame;
class Label;
class TextBox;
} // namespace forms
namespace mainwin {
class FormMain;
}

namespace entry {

class EntryPanel : public QObject {
    Q_OBJECT
public:
    EntryPanel(mainwin::FormMain& form, forms::Frame* workArea);

    // Rebuilds the role chooser for the media type in ComboMEDIA.
    void fillAuthorRoleList();
    // Fills GridMEDIATYPE with the media type table.
    void fillMediaTypeList();
    // Lays the entry form out for the media type in ComboMEDIA; every write of
    // ComboMEDIA runs it.
    void applyMediaTypeToEntryForm();
    // Back to the first author line.
    void resetAuthorScroll();
    // Start-up: row 1 of the list marked as the current type.
    void markStartupMediaType();

    // The entry form's controls in tab order after the style list (author
    // lines, then the item slots).
    QList<QWidget*> tabOrderAfterStyleList() const;
    // Controls that take the pointing-hand cursor at start-up.
    QList<QWidget*> handCursorControls() const;

    forms::Label* LabelDETAILS = nullptr;
    forms::TextBox* ComboMEDIA = nullptr;
    forms::Label* LabelMEDIADOWN = nullptr;
    forms::FlexGridView* GridMEDIATYPE = nullptr;
    forms::Frame* FrameSCROLL = nullptr;
    forms::FlexGridView* GridAUTHORTYPE = nullptr;
    forms::ControlArray<forms::Label> LabelEDITORCHECK; // role box of author line k
    int currentAuthorLine = 0;

private:
    mainwin::FormMain& form_;
    forms::Frame* workArea_;
};

} // namespace entry
