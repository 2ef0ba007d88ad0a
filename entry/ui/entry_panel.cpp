#include "entry/ui/entry_panel.h"

#include "entry/media_types.h"
#include "entry/roles.h"
#include "main/ui/form_main.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/frame.h"
#include "platform/forms/glyphs.h"
#include "platform/forms/label.h"
#include "platform/forms/textbox.h"

namespace entry {

EntryPanel::EntryPanel(mainwin::FormMain& form, forms::Frame* workArea)
    : QObject(workArea), form_(form), workArea_(workArea)
{
    LabelDETAILS = new forms::Label(workArea);
    LabelDETAILS->setBackStyle(0);
    LabelDETAILS->setFontBold(true);
    LabelDETAILS->setForeColor(0x404040);
    LabelDETAILS->move(15, 990, 7260, 210);

    ComboMEDIA = new forms::TextBox(workArea);
    ComboMEDIA->setObjectName(QStringLiteral("ComboMEDIA"));
    ComboMEDIA->move(15, 480, 2145, 255);
    ComboMEDIA->setLocked(true);
    ComboMEDIA->setToolTipText(MediaTypeTable::kChooserTooltip);

    LabelMEDIADOWN = new forms::Label(workArea);
    LabelMEDIADOWN->setBackStyle(0);
    LabelMEDIADOWN->setFontName(QString::fromLatin1(forms::kMarlett));
    LabelMEDIADOWN->setFontSize(9.75);
    LabelMEDIADOWN->setCaption(QStringLiteral("u"));
    LabelMEDIADOWN->setToolTipText(MediaTypeTable::kChooserTooltip);
    LabelMEDIADOWN->move(2175, 510, 225, 210);

    GridMEDIATYPE = new forms::FlexGridView(workArea);
    GridMEDIATYPE->setObjectName(QStringLiteral("GridMEDIATYPE"));
    GridMEDIATYPE->model().setFixedRows(0);
    GridMEDIATYPE->model().setFixedCols(0);
    GridMEDIATYPE->setGeometry(forms::twipsRect(15, 750, 6000, 3120));
    GridMEDIATYPE->hide();

    FrameSCROLL = new forms::Frame(workArea);
    FrameSCROLL->setBorderStyle(0);
    FrameSCROLL->setBackColor(0xE0E0E0);
    FrameSCROLL->move(5715, 750, 300, 3120);
    FrameSCROLL->hide();

    GridAUTHORTYPE = new forms::FlexGridView(workArea);
    GridAUTHORTYPE->model().setFixedRows(0);
    GridAUTHORTYPE->model().setFixedCols(0);
    GridAUTHORTYPE->setGeometry(forms::twipsRect(RoleChooserDesign::kLeft, RoleChooserDesign::kTop,
                                                 RoleChooserDesign::kWidth, RoleChooserDesign::height(3)));
    GridAUTHORTYPE->hide();

    for (int k = 0; k < 10; ++k) {
        auto* role = LabelEDITORCHECK.add(k, workArea);
        role->hide();
    }

    connect(ComboMEDIA, &forms::TextBox::change, this, [this] { applyMediaTypeToEntryForm(); });
}

void EntryPanel::fillAuthorRoleList()
{
    auto& m = GridAUTHORTYPE->model();
    m.setRows(0);
    m.setCols(2);
    m.setColWidth(0, RoleChooserDesign::kTickColumnWidth);
    m.setColWidth(1, RoleChooserDesign::kWordColumnWidth);
    if (auto* box = LabelEDITORCHECK.at(currentAuthorLine))
        box->setCaption(QString());
    const QStringList words = RoleChoiceTable::wordsFor(ComboMEDIA->text());
    for (const QString& w : words)
        m.appendRow({QString(), w});
    m.setRowHeight(-1, RoleChooserDesign::kRowHeight);
    const QRect g = GridAUTHORTYPE->geometry();
    GridAUTHORTYPE->setGeometry(g.x(), g.y(), g.width(), forms::twipsToPx(RoleChooserDesign::height(int(words.size()))));
}

void EntryPanel::fillMediaTypeList()
{
    auto& m = GridMEDIATYPE->model();
    grid::UpdateGuard hold(m);
    m.setRows(0);
    m.setCols(2);
    m.setColWidth(0, MediaTypeTable::kColumn0Width);
    m.setColWidth(1, MediaTypeTable::kColumn1Width);
    int r = 0;
    for (const MediaListRow& row : MediaTypeTable::rows()) {
        m.appendRow({row.cell0, row.cell1});
        m.setRowHeight(r, row.heightTwips);
        m.setCellFontBold(r, 0, row.bold0);
        m.setCellFontItalic(r, 1, row.italic1);
        m.setCellBackColor(r, 0, row.back0);
        m.setCellBackColor(r, 1, row.back1);
        m.setCellForeColor(r, 0, row.fore0);
        m.setCellForeColor(r, 1, row.fore1);
        ++r;
    }
    m.setCurrentCell(0, 1);
}

void EntryPanel::applyMediaTypeToEntryForm()
{
    resetAuthorScroll();
    const MediaTypeInfo* info = MediaTypeTable::find(ComboMEDIA->text());
    LabelDETAILS->setCaption(info ? info->description : QString());
    fillAuthorRoleList();
}

void EntryPanel::resetAuthorScroll() { currentAuthorLine = 0; }

void EntryPanel::markStartupMediaType()
{
    auto& m = GridMEDIATYPE->model();
    m.setRow(MediaTypeTable::kDefaultRow);
    m.setCellBackColor(MediaTypeTable::kSelectionColour);
    m.setCol(0);
    m.setColSel(1);
}

QList<QWidget*> EntryPanel::tabOrderAfterStyleList() const { return {}; }

QList<QWidget*> EntryPanel::handCursorControls() const { return {ComboMEDIA, LabelMEDIADOWN}; }

} // namespace entry
