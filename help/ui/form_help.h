#pragma once
// The help window: topic list, topic text and search over the help document.
// Only what the main window touches is here yet.

#include "platform/forms/form.h"

#include <QStringList>

namespace forms {
class FlexGridView;
class RichTextBox;
class TextBox;
} // namespace forms
namespace mainwin {
class FormMain;
}

namespace help {

class FormHELP : public forms::Form {
    Q_OBJECT
public:
    explicit FormHELP(mainwin::FormMain& main);

    QStringList ListHELPTOPICS;                    // every topic title in document order
    forms::FlexGridView* HELPLIST = nullptr;       // the topic list, sorted
    forms::RichTextBox* TextHELPTEXT2b = nullptr;  // the formatted document, hidden
    forms::RichTextBox* TextHELPVIEW = nullptr;    // the topic shown
    forms::TextBox* TextTOPICINPUT = nullptr;      // the topic search box

protected:
    void Form_Activate() override;
    void Form_Resize() override;

private:
    mainwin::FormMain& main_;
};

} // namespace help
