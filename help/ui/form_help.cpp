#include "help/ui/form_help.h"

#include "main/ui/form_main.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/label.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/textbox.h"

namespace help {

FormHELP::FormHELP(mainwin::FormMain& main) : main_(main)
{
    setObjectName(QStringLiteral("FormHELP"));
    setBorderless(true);
    setBackColor(0xFFFFFF);

    TextTOPICINPUT = new forms::TextBox(this);
    TextTOPICINPUT->setObjectName(QStringLiteral("TextTOPICINPUT"));
    TextTOPICINPUT->setText(QStringLiteral("type a help topic name"));
    TextTOPICINPUT->move(60, 60, 2400, 285);

    HELPLIST = new forms::FlexGridView(this);
    HELPLIST->model().setFixedRows(0);
    HELPLIST->model().setFixedCols(0);
    HELPLIST->model().setRows(0);
    HELPLIST->model().setCols(1);
    HELPLIST->model().setColWidth(0, 2400);

    TextHELPTEXT2b = new forms::RichTextBox(this);
    TextHELPTEXT2b->hide();

    TextHELPVIEW = new forms::RichTextBox(this);
    TextHELPVIEW->setLocked(true);
    hide();
}

void FormHELP::Form_Activate() { main_.LabelTITLE->setForeColor(0xFFFFFF); }

void FormHELP::Form_Resize()
{
    const int w = scaleWidth();
    const int h = scaleHeight();
    if (w <= 2600 || h <= 500)
        return;
    HELPLIST->setGeometry(forms::twipsRect(60, 405, 2400, h - 465));
    TextHELPVIEW->move(2520, 60, w - 2580, h - 120);
}

} // namespace help
