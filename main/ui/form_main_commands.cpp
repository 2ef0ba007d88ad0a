// The toolbar column's views and the commands behind its buttons, chosen by the
// button's caption.

#include "main/ui/form_main.h"

#include "catalogue/ui/file_panel.h"
#include "citebar/ui/form_toolbar.h"
#include "entry/ui/entry_panel.h"
#include "help/ui/form_help.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"
#include "platform/grid/flexgrid_model.h"

namespace mainwin {

// ---------------------------------------------------------------- views

QString FormMain::toolbarView() const { return LabelTOOLBARSWAP->caption(); }

void FormMain::renderToolbar()
{
    const ToolbarState& s = core_->toolbar();
    LabelTOOLBARSWAP->setCaption(s.switchCaption);
    LabelTOOLBARSWAP->setToolTipText(s.switchTooltip);
    for (int i = 1; i <= kToolbarButtons; ++i) {
        forms::Label* b = LabelBUTTON(i);
        b->setCaption(s.button(i).caption);
        b->setToolTipText(s.button(i).tooltip);
        b->setEnabled(s.button(i).enabled);
    }
    LabelLIST->setCaption(s.statusLine);
}

void FormMain::swapView()
{
    SwapContext ctx;
    ctx.mediaType = entryPanel->ComboMEDIA->text();
    ctx.list2CaretPoints = LIST2->selFontSize();
    ctx.itemCount = itemCount();
    ctx.catalogueName = catalogueName;
    const SwapEffects fx = mainwin::swapView(core_->toolbar(), ctx);
    if (fx.resetList2Size) {
        LIST2->selectAll();
        LIST2->setSelFontSize(8);
        LIST2->setSelStart(0);
    }
    if (fx.showList2) {
        LIST2->show();
        LIST2->raise();
        LIST2->setFocus();
    }
    if (fx.hideList2)
        LIST2->hide();
    hideHelpWindow();
    renderToolbar();
}

void FormMain::updateCatalogueStatus()
{
    const StatusEffects fx = mainwin::updateCatalogueStatus(core_->toolbar(), itemCount(), catalogueName);
    if (fx.showGrid)
        Grid->show();
    renderToolbar();
}

void FormMain::updateGridScroll()
{
    WindowLayout& l = core_->layout();
    GridScrollInput in;
    in.gridHeight = l.Grid.height;
    in.rows = gridModel->rows();
    in.rowHeight = gridModel->rowHeight(qMin(1, gridModel->rows() - 1));
    in.currentRow = gridModel->row();
    in.thumbHeight = l.ShapeSCROLLBOX2.height;
    const GridScroll s = mainwin::updateGridScroll(core_->toolbar(), in);
    l.Grid.width = s.gridWidth;
    l.FrameSCROLL2.visible = s.barVisible;
    if (s.thumbTop && *s.thumbTop >= 0)
        l.ShapeSCROLLBOX2.top = *s.thumbTop;
    Grid->setGeometry(forms::twipsRect(l.Grid.left, l.Grid.top, l.Grid.width, l.Grid.height));
    FrameSCROLL2->setVisible(s.barVisible);
    ShapeSCROLLBOX2->move(l.ShapeSCROLLBOX2.left, l.ShapeSCROLLBOX2.top, l.ShapeSCROLLBOX2.width,
                          l.ShapeSCROLLBOX2.height);
    renderToolbar();
}

void FormMain::FormMain_LabelTOOLBARSWAP_MouseDown(int, int, double, double)
{
    entryPanel->resetAuthorScroll();
    ShapeSELECTION->setBackColor(kHighlightPressed);
    ShapeSELECTION->setBorderColor(kHighlightPressed);
}

void FormMain::FormMain_LabelTOOLBARSWAP_MouseUp(int, int, double, double)
{
    ShapeSELECTION->setBackColor(kHighlightResting);
    ShapeSELECTION->setBorderColor(kHighlightResting);
    swapView();
}

void FormMain::FormMain_LabelTOOLBARSWAP_MouseMove(int, int, double x, double y)
{
    const HoverAt h = helpOrSwitchHover(LabelTOOLBARSWAP->top(), int(x), int(y));
    if (h.kind == HoverAt::Hide) {
        ShapeSELECTION->hide();
    } else if (h.kind == HoverAt::Show) {
        ShapeSELECTION->setTop(h.top);
        ShapeSELECTION->show();
    }
}

// ---------------------------------------------------------------- dispatch

void FormMain::FormMain_LabelBUTTON_MouseUp(int index, int, int, double, double)
{
    forms::Label* b = LabelBUTTON(index);
    if (!b || !b->isEnabled())
        return;
    ShapeSELECTION->setBackColor(kHighlightResting);
    ShapeSELECTION->setBorderColor(kHighlightResting);
    exitAfterSave = false;
    for (size_t c = 0; c < kCatalogueColumnWidths.size(); ++c)
        gridModel->setColWidth(int(c), kCatalogueColumnWidths[c]);
    hideHelpWindow();
    const QString caption = b->caption();
    const ToolbarCommand command = commandForCaption(caption);
    if (command != ToolbarCommand::SaveOpen)
        filePanel->FrameFILE->hide();
    ShapeSELECTED2->hide();
    switch (command) {
    case ToolbarCommand::Reference: commandReference(); break;
    case ToolbarCommand::New: commandNew(); break;
    case ToolbarCommand::Add: commandAdd(); break;
    case ToolbarCommand::Delete: commandDelete(); break;
    case ToolbarCommand::SelectAll: commandSelectAll(); break;
    case ToolbarCommand::CopyReference: commandCopy(true); break;
    case ToolbarCommand::Copy: commandCopy(false); break;
    case ToolbarCommand::PasteReference: commandPaste(true); break;
    case ToolbarCommand::Paste: commandPaste(false); break;
    case ToolbarCommand::Print: commandPrint(); break;
    case ToolbarCommand::SaveOpen: commandSaveOpen(); break;
    case ToolbarCommand::Cite: commandCite(); break;
    case ToolbarCommand::Size: commandSize(); break;
    case ToolbarCommand::None: break;
    }
    if (filePanel->FrameFILE->isHidden())
        LineDIVIDE5->show();
}

void FormMain::FormMain_LabelBUTTON_DblClick(int index)
{
    forms::Label* b = LabelBUTTON(index);
    if (!b)
        return;
    switch (doubleClickFor(b->caption(), catalogueChanged)) {
    case DoubleClickAction::AskNewNew: {
        const Question q = saveChangeQuestion(pending::newNew);
        askConfirmation(q.code, q.title, q.text);
        break;
    }
    case DoubleClickAction::NewCatalogue: newCatalogue(); break;
    case DoubleClickAction::AskDelDel: {
        const Question q = deleteAllQuestion();
        askConfirmation(q.code, q.title, q.text);
        break;
    }
    case DoubleClickAction::DeleteAll: deleteAllMediaResources(); break;
    case DoubleClickAction::None: break;
    }
}

// ---------------------------------------------------------------- commands
// The bodies do the least that is sound; the commands' own work comes later.

void FormMain::commandReference()
{
    LIST.clear();
    referenceState = {};
    gridModel->sortByColumn(catalogue::sortKey, grid::SortOrder::Ascending);
    for (int r = 1; r < gridModel->rows(); ++r) {
        if (gridModel->textMatrix(r, catalogue::checkMark) != QLatin1String("a"))
            continue;
        gridModel->setRow(r);
        gridModel->setCol(1);
        LIST.setSelStart(LIST.text().size());
        REFERENCE_LIST();
        LIST.appendText(QStringLiteral("\r\n\r\n"));
    }
    LIST2->setTextRtf(LIST.toRtf());
    if (core_->toolbar().view() != ToolbarView::Reference)
        swapView();
}

void FormMain::REFERENCE_LIST()
{
    const int r = gridModel->row();
    if (r < 1)
        return;
    catalogue::CatalogueRecord rec;
    for (int c = 0; c < catalogue::kFieldCount; ++c)
        rec.fields[size_t(c)] = gridModel->textMatrix(r, c);
    formatter::appendReference(rec, styleOptions, LIST, referenceState);
}

void FormMain::commandNew() {}

void FormMain::commandAdd() {}

void FormMain::commandDelete() {}

void FormMain::commandSaveOpen()
{
    if (filePanel->FrameFILE->isHidden()) {
        showFilePanelForName();
    } else {
        filePanel->FrameFILE->hide();
        ShapeSELECTED2->hide();
        LineDIVIDE5->show();
    }
}

void FormMain::commandCite()
{
    if (!toolbar_)
        return;
    toolbar_->show();
    hide();
}

void FormMain::commandCopy(bool fromReferenceList)
{
    copiedFromReferenceList = fromReferenceList;
    if (fromReferenceList)
        env_.clipboard->put(LIST2->selText(), LIST2->selRtf());
}

void FormMain::commandPaste(bool intoReferenceList)
{
    if (intoReferenceList) {
        const QByteArray rtf = env_.clipboard->rtf();
        if (!rtf.isEmpty())
            LIST2->setSelRtf(rtf);
        else
            LIST2->setSelText(env_.clipboard->text());
    }
}

void FormMain::commandSelectAll()
{
    LIST2->setFocus();
    LIST2->selectAll();
}

void FormMain::commandPrint()
{
    const Question q = printQuestion();
    askConfirmation(q.code, q.title, q.text);
}

void FormMain::commandSize()
{
    forms::Label* b = LabelBUTTON(5);
    const auto step = nextSizeStep(b->caption());
    if (!step)
        return;
    LIST2->selectAll();
    LIST2->setSelFontSize(step->points);
    LIST2->setSelStart(0);
    core_->toolbar().button(5).caption = step->caption;
    renderToolbar();
}

} // namespace mainwin
