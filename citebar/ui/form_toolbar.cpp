#include "citebar/ui/form_toolbar.h"

#include "main/ui/form_main.h"
#include "platform/forms/glyphs.h"
#include "platform/forms/label.h"
#include "platform/forms/shape.h"

namespace citebar {

FormTOOLBAR::FormTOOLBAR(mainwin::FormMain& main) : main_(main)
{
    setObjectName(QStringLiteral("FormTOOLBAR"));
    setBorderless(true);
    setBackColor(0x000000);

    LabelCITESEND = new forms::Label(this);
    LabelCITESEND->setBackStyle(0);
    LabelCITESEND->setForeColor(0xFFFFFF);
    LabelCITESEND->setFontName(QString::fromLatin1(forms::kMarlett));
    LabelCITESEND->setFontSize(9.75);
    LabelCITESEND->move(60, 60, 240, 240);

    for (int i = 1; i <= 6; ++i) {
        auto* b = LabelBUTTON.add(i, this);
        b->setBackStyle(0);
        b->setForeColor(0xFFFFFF);
        b->move(30, 360 + (i - 1) * 495, 1140, 450);
    }
    LabelBUTTON(4)->setTag(QStringLiteral("0"));
    LabelBUTTON(5)->setEnabled(false);

    LineDIVIDE0 = new forms::Line(this);
    LineDIVIDE0->setBorderColor(0x404040);
    LineDIVIDE5 = new forms::Line(this);
    LineDIVIDE5->setBorderColor(0x404040);
    ShapeSELECTED2 = new forms::Shape(this);
    ShapeSELECTED2->setBackStyle(1);
    ShapeSELECTED2->setBackColor(0x808080);
    ShapeSELECTED2->setBorderColor(0x808080);
    ShapeSELECTED2->hide();
    hide();
}

void FormTOOLBAR::Form_Load()
{
    setTopmost(true);
    LabelBUTTON(4)->setTag(QStringLiteral("0"));
    moveTw(left(), top(), kCollapsedWidth, kCollapsedHeight);
    (void)main_;
}

QString FormTOOLBAR::copyToMemory() const { return LabelCITESEND->caption(); }

void FormTOOLBAR::setCopyToMemory(const QString& mode) { LabelCITESEND->setCaption(mode); }

void FormTOOLBAR::collapseCiteToolbar()
{
    LineDIVIDE0->hide();
    LineDIVIDE5->hide();
    ShapeSELECTED2->hide();
    LabelBUTTON(4)->setTag(QStringLiteral("0"));
    moveTw(left(), top(), kCollapsedWidth, kCollapsedHeight);
}

QString FormTOOLBAR::citeListOpen() const { return LabelBUTTON(4)->tag(); }

} // namespace citebar
