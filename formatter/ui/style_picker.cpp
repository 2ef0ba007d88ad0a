#include "formatter/ui/style_picker.h"

#include "formatter/style_table.h"
#include "main/ui/form_main.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/frame.h"
#include "platform/forms/glyphs.h"
#include "platform/forms/label.h"
#include "platform/forms/richtextbox.h"

namespace formatter {

namespace {
constexpr int kStyleRowHeight = 255;
const QString kStyleTooltip = QStringLiteral("click to view reference citation formats");
} // namespace

StylePicker::StylePicker(mainwin::FormMain& form, forms::Frame* workArea) : QObject(workArea), form_(form)
{
    FrameOPTIONS = new forms::Frame(workArea);
    FrameOPTIONS->setObjectName(QStringLiteral("FrameOPTIONS"));
    FrameOPTIONS->setBorderStyle(0);
    FrameOPTIONS->setBackColor(0xFFFFFF);
    FrameOPTIONS->move(4875, 0, 3300, 780);

    LabelSELECTREF = new forms::Label(FrameOPTIONS);
    LabelSELECTREF->setBackStyle(0);
    LabelSELECTREF->setFontBold(true);
    LabelSELECTREF->setForeColor(0x404040);
    LabelSELECTREF->setCaption(QStringLiteral("what reference format do you use?"));
    LabelSELECTREF->move(0, 45, 3300, 195);

    Label10 = new forms::Label(FrameOPTIONS);
    Label10->setBackStyle(0);
    Label10->setForeColor(0x808080);
    Label10->setCaption(QStringLiteral("select a reference citation format"));
    Label10->move(0, 255, 3300, 195);

    LabelFORMATDOWN = new forms::Label(FrameOPTIONS);
    LabelFORMATDOWN->setBackStyle(0);
    LabelFORMATDOWN->setFontName(QString::fromLatin1(forms::kMarlett));
    LabelFORMATDOWN->setFontSize(9.75);
    LabelFORMATDOWN->setCaption(QStringLiteral("u"));
    LabelFORMATDOWN->setToolTipText(kStyleTooltip);
    LabelFORMATDOWN->move(2160, 510, 225, 210);

    GridFORMAT = new forms::FlexGridView(workArea);
    GridFORMAT->setObjectName(QStringLiteral("GridFORMAT"));
    auto& m = GridFORMAT->model();
    m.setFixedRows(0);
    m.setFixedCols(0);
    m.setRows(0);
    m.setCols(3);
    GridFORMAT->setGeometry(forms::twipsRect(15, 780, 7320, 2490));
    GridFORMAT->hide();

    RTFSAMPLE = new forms::RichTextBox(workArea);
    RTFSAMPLE->setObjectName(QStringLiteral("RTFSAMPLE"));
    RTFSAMPLE->setLocked(true);
    RTFSAMPLE->move(45, 780 + 1440, 7260, 1005);
    RTFSAMPLE->hide();

    FrameSCROLL4 = new forms::Frame(workArea);
    FrameSCROLL4->setBorderStyle(0);
    FrameSCROLL4->setBackColor(0xE0E0E0);
    FrameSCROLL4->move(15 + 7320 - 300, 780, 300, 2490);
    FrameSCROLL4->hide();

    m.selChange.connect([this] { showStyleSample(); });
}

void StylePicker::setColumnWidths()
{
    auto& m = GridFORMAT->model();
    m.setColWidth(0, 4815);
    m.setColWidth(1, 1410);
    m.setColWidth(2, 1050);
}

void StylePicker::fillStyleList()
{
    auto& m = GridFORMAT->model();
    for (const ReferenceStyle& s : styleTable()) {
        m.appendRow({s.description});
        const int r = m.rows() - 1;
        m.setCellFontItalic(r, 0, true);
        m.setRow(r);
        // By cell address: the sample redrawn on each move leaves the current column at 0.
        m.setTextMatrix(r, 1, s.name);
        m.setCellFontItalic(r, 1, false);
        m.setTextMatrix(r, 2, s.discipline);
        m.setCellFontItalic(r, 2, false);
        m.setRowHeight(r, kStyleRowHeight);
        m.setCol(0);
    }
}

void StylePicker::selectRow(int row)
{
    auto& m = GridFORMAT->model();
    m.setRow(row);
    m.setColSel(2);
}

void StylePicker::showStyleSample()
{
    auto& m = GridFORMAT->model();
    if (m.rows() == 0)
        return;
    m.setCol(1);
    const QString name = m.text();
    RTFSAMPLE->setText(QString());
    RTFSAMPLE->appendText(QStringLiteral("reference list and citation sample\r\n"));
    RTFSAMPLE->setSelStart(0);
    RTFSAMPLE->setSelLength(34);
    RTFSAMPLE->setSelBold(true);
    RTFSAMPLE->setSelStart(RTFSAMPLE->text().size());
    if (const ReferenceStyle* s = findStyle(name)) {
        const int base = int(RTFSAMPLE->text().size());
        RTFSAMPLE->appendText(s->sampleReference + QStringLiteral("\r\n\r\n") + s->sampleCitation);
        for (const SampleSpan& span : s->sampleSpans) {
            RTFSAMPLE->setSelStart(base + span.start);
            RTFSAMPLE->setSelLength(span.length);
            if (span.style == text::Style::Bold)
                RTFSAMPLE->setSelBold(true);
            else if (span.style == text::Style::Italic)
                RTFSAMPLE->setSelItalic(true);
            else
                RTFSAMPLE->setSelUnderline(true);
        }
    }
    RTFSAMPLE->selectAll();
    RTFSAMPLE->setSelColor(0x404040);
    RTFSAMPLE->setSelStart(RTFSAMPLE->text().size());
    m.setCol(0);
    m.setColSel(2);
}

} // namespace formatter
