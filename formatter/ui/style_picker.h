#pragma once
// The style picker of the main window's work area: the five styles as a
// drop-down list with a sample for the row under the pointer. A choice writes
// the style's name into the main window's style box TextFORMAT, which applies it.

#include <QObject>

namespace forms {
class FlexGridView;
class Frame;
class Label;
class RichTextBox;
} // namespace forms
namespace mainwin {
class FormMain;
}

namespace formatter {

class StylePicker : public QObject {
    Q_OBJECT
public:
    StylePicker(mainwin::FormMain& form, forms::Frame* workArea);

    // Column widths of GridFORMAT: description 4815, name 1410, discipline 1050.
    void setColumnWidths();
    // The five rows of the style table, row 0 "apa" to row 4 "standard".
    void fillStyleList();
    // Makes row the current style row with the selection over the whole row.
    void selectRow(int row);
    // Rebuilds RTFSAMPLE for the style of the list's current row.
    void showStyleSample();

    forms::Frame* FrameOPTIONS = nullptr;
    forms::Label* LabelSELECTREF = nullptr;
    forms::Label* Label10 = nullptr;
    forms::Label* LabelFORMATDOWN = nullptr;
    forms::FlexGridView* GridFORMAT = nullptr;
    forms::RichTextBox* RTFSAMPLE = nullptr;
    forms::Frame* FrameSCROLL4 = nullptr;

private:
    [[maybe_unused]] mainwin::FormMain& form_; // the shared data
};

} // namespace formatter
