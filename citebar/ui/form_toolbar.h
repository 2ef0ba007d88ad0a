#pragma once
// The cite toolbar: a small always-on-top window that types citations into the
// user's document or copies them. Only what the main window touches is here yet.

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"

namespace forms {
class Label;
class Line;
class Shape;
} // namespace forms
namespace mainwin {
class FormMain;
}

namespace citebar {

// The collapsed toolbar's size in twips.
constexpr int kCollapsedWidth = 1410;
constexpr int kCollapsedHeight = 3360;

class FormTOOLBAR : public forms::Form {
    Q_OBJECT
public:
    explicit FormTOOLBAR(mainwin::FormMain& main);

    // copyToMemory: the caption of LabelCITESEND; "a" copies to the clipboard,
    // "" sends keystrokes.
    QString copyToMemory() const;
    void setCopyToMemory(const QString& mode);

    // Closes the media list and brings the toolbar back to its collapsed size.
    void collapseCiteToolbar();
    // citeListOpen, the tag of LabelBUTTON(4): "1" while the media list is open.
    QString citeListOpen() const;

    forms::Label* LabelCITESEND = nullptr;
    forms::ControlArray<forms::Label> LabelBUTTON; // 1..6
    forms::Line* LineDIVIDE0 = nullptr;
    forms::Line* LineDIVIDE5 = nullptr;
    forms::Shape* ShapeSELECTED2 = nullptr;

protected:
    void Form_Load() override;

private:
    mainwin::FormMain& main_;
};

} // namespace citebar
