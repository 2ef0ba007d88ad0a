// The toolbar column's views and the commands behind its buttons, chosen by the
// button's caption; the reference list's own commands and focus handlers.

#include "main/ui/form_main.h"

#include "catalogue/ui/catalogue_list.h"
#include "catalogue/ui/file_panel.h"
#include "citebar/ui/form_toolbar.h"
#include "entry/ui/entry_panel.h"
#include "help/ui/form_help.h"
#include "main/reference_command.h"
#include "main/toolbar_commands.h"
#include "main/ui/info_panel.h"
#include "platform/desktop/printer.h"
#include "platform/desktop/system.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"
#include "platform/forms/textdocument.h"
#include "platform/grid/flexgrid_model.h"

#include <QTextDocument>

namespace mainwin {

namespace {


} // namespace

// ---------------------------------------------------------------- views

QString FormMain::toolbarView() const { return column_.LabelTOOLBARSWAP->caption(); }

void FormMain::renderToolbar()
{
    const ToolbarState& s = core_->toolbar();
    column_.LabelTOOLBARSWAP->setCaption(s.switchCaption);
    column_.LabelTOOLBARSWAP->setToolTipText(s.switchTooltip);
    for (int i = 1; i <= kToolbarButtons; ++i) {
        forms::Label* b = column_.LabelBUTTON(i);
        b->setCaption(s.button(i).caption);
        b->setToolTipText(s.button(i).tooltip);
        b->setEnabled(s.button(i).enabled);
    }
    work_.LabelLIST->setCaption(s.statusLine);
}

void FormMain::swapView()
{
    // The list takes the focus while the switch still reads "media", so its
    // focus handler leaves "paste " and "print" to the enabling below.
    const bool toReference = core_->toolbar().view() == ToolbarView::Media;
    if (toReference) {
        // A size the button has no step for is reset before the list is shown: reset after,
        // a long list would be laid out twice.
        const std::optional<double> points = work_.LIST2->selFontSize();
        if (!points || sizeCaption(*points).isEmpty()) {
            work_.LIST2->selectAll();
            work_.LIST2->setSelFontSize(8);
            work_.LIST2->setSelStart(0);
        }
        work_.LIST2->show();
        work_.LIST2->raise();
        work_.LIST2->setFocus(Qt::OtherFocusReason);
    }
    SwapContext ctx;
    ctx.mediaType = work_.entryPanel->ComboMEDIA->text();
    ctx.list2CaretPoints = work_.LIST2->selFontSize();
    ctx.itemCount = itemCount();
    ctx.catalogueName = data_.catalogueName;
    const SwapEffects fx = mainwin::swapView(core_->toolbar(), ctx);
    if (fx.resetList2Size) {
        work_.LIST2->selectAll();
        work_.LIST2->setSelFontSize(8);
        work_.LIST2->setSelStart(0);
    }
    if (fx.hideList2)
        work_.LIST2->hide();
    renderToolbar();
    updateCatalogueStatus();
}

void FormMain::updateCatalogueStatus()
{
    work_.Grid->viewport()->update();
    const StatusEffects fx = mainwin::updateCatalogueStatus(core_->toolbar(), itemCount(), data_.catalogueName);
    if (fx.showGrid)
        work_.Grid->show();
    renderToolbar();
}

void FormMain::updateGridScroll()
{
    WindowLayout& l = core_->layout();
    GridScrollInput in;
    in.gridHeight = l.Grid.height;
    in.rows = data_.gridModel->rows();
    in.rowHeight = data_.gridModel->rowHeight(qMin(1, data_.gridModel->rows() - 1));
    in.currentRow = data_.gridModel->row();
    in.thumbHeight = l.ShapeSCROLLBOX2.height;
    const GridScroll s = mainwin::updateGridScroll(core_->toolbar(), in);
    l.Grid.width = s.gridWidth;
    l.FrameSCROLL2.visible = s.barVisible;
    if (s.thumbTop && *s.thumbTop >= 0)
        l.ShapeSCROLLBOX2.top = *s.thumbTop;
    work_.Grid->setGeometry(forms::twipsRect(l.Grid.left, l.Grid.top, l.Grid.width, l.Grid.height));
    work_.FrameSCROLL2->setVisible(s.barVisible);
    work_.ShapeSCROLLBOX2->move(l.ShapeSCROLLBOX2.left, l.ShapeSCROLLBOX2.top, l.ShapeSCROLLBOX2.width,
                          l.ShapeSCROLLBOX2.height);
    renderToolbar();
}

void FormMain::FormMain_LabelTOOLBARSWAP_MouseDown(int, int, double, double)
{
    work_.entryPanel->resetAuthorScroll();
    column_.ShapeSELECTION->setBackColor(kHighlightPressed);
    column_.ShapeSELECTION->setBorderColor(kHighlightPressed);
}

void FormMain::FormMain_LabelTOOLBARSWAP_MouseUp(int, int, double, double)
{
    column_.ShapeSELECTION->setBackColor(kHighlightResting);
    column_.ShapeSELECTION->setBorderColor(kHighlightResting);
    swapView();
    hideHelpWindow();
    work_.filePanel->FrameFILE->hide();
    column_.ShapeSELECTED2->hide();
    if (work_.filePanel->FrameFILE->isHidden())
        column_.LineDIVIDE5->show();
}

void FormMain::FormMain_LabelTOOLBARSWAP_MouseMove(int, int, double x, double y)
{
    const HoverAt h = helpOrSwitchHover(column_.LabelTOOLBARSWAP->top(), int(x), int(y));
    if (h.kind == HoverAt::Hide) {
        column_.ShapeSELECTION->hide();
    } else if (h.kind == HoverAt::Show) {
        column_.ShapeSELECTION->setTop(h.top);
        column_.ShapeSELECTION->show();
    }
}

// ---------------------------------------------------------------- reference list focus

void FormMain::FormMain_LIST2_GotFocus()
{
    list2GotFocus(core_->toolbar(), work_.LIST2->richText().length() > 0);
    renderToolbar();
}

void FormMain::FormMain_LIST2_LostFocus()
{
    list2LostFocus(core_->toolbar());
    renderToolbar();
}

// ---------------------------------------------------------------- dispatch

void FormMain::FormMain_LabelBUTTON_MouseUp(int index, int, int, double, double)
{
    forms::Label* b = column_.LabelBUTTON(index);
    if (!b || !b->isEnabled())
        return;
    column_.ShapeSELECTION->setBackColor(kHighlightResting);
    column_.ShapeSELECTION->setBorderColor(kHighlightResting);
    // While a question waits, a release must not act on what it asks about:
    // the trailing release of a double click would delete a second item, or
    // replace the question's notice.
    if (core_->questions().shown())
        return;
    data_.exitAfterSave = false;
    for (size_t c = 0; c < kCatalogueColumnWidths.size(); ++c)
        data_.gridModel->setColWidth(int(c), kCatalogueColumnWidths[c]);
    hideHelpWindow();
    const QString caption = b->caption();
    const ToolbarCommand command = commandForCaption(caption);
    if (command != ToolbarCommand::SaveOpen)
        work_.filePanel->FrameFILE->hide();
    column_.ShapeSELECTED2->hide();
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

    if (work_.filePanel->FrameFILE->isHidden())
        column_.LineDIVIDE5->show();
}

void FormMain::FormMain_LabelBUTTON_DblClick(int index)
{
    forms::Label* b = column_.LabelBUTTON(index);
    if (!b)
        return;
    switch (doubleClickFor(b->caption(), data_.catalogueChanged)) {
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

// ---------------------------------------------------------------- "reference"

void FormMain::commandReference()
{
    const CommandNotice start = referencingNotice();
    showNotice(start.icon, start.title, start.text);
    core_->notices().startProgress();
    repaintNow();

    // The old list, hidden in the media view, lets go of its text before the new one is
    // built: a long list would otherwise be held twice meanwhile.
    work_.LIST2->setRichText(text::RichText());

    const bool gridShown = !work_.Grid->isHidden();
    work_.Grid->hide();
    // The event loop does not run during the build: the fill is repainted by
    // hand, once per pixel it grows rather than once per row.
    int lastFillPx = -1;
    walkingRows_ = true;
    cellMovedInWalk_ = false;
    buildReferenceList(*data_.gridModel, data_.styleOptions, data_.LIST, data_.referenceState, [&](int row, int rows) {
        core_->notices().setProgressRow(row, rows);
        const int px = infoPanel_->ShapePROGRESSBAR->width();
        if (px != lastFillPx) {
            lastFillPx = px;
            if (infoPanel_->ShapePROGRESSBAR->isVisible())
                infoPanel_->ShapePROGRESSBAR->repaint();
        }
    });
    walkingRows_ = false;
    if (cellMovedInWalk_)
        FormMain_Grid_EnterCell(); // the handler depends only on where the cell ended
    if (gridShown)
        work_.Grid->show();

    work_.LIST2->setRichText(data_.LIST);
    column_.ShapeSELECTION->hide();
    swapView();
    core_->notices().fillProgress();
    repaintNow();
    const CommandNotice done = referenceCompleteNotice(work_.TextFORMAT->text());
    showNotice(done.icon, done.title, done.text);
}

void FormMain::REFERENCE_LIST()
{
    SharedData& d = data_;
    mainwin::REFERENCE_LIST(*d.gridModel, d.gridModel->row(), d.styleOptions, d.LIST, d.referenceState);
}

// ---------------------------------------------------------------- media view commands

// "new" and "delete": refresh the list, write the status line, and hide an
// emptied list with its "delete" button.
void FormMain::refreshCatalogueAfterChange()
{
    work_.Grid->viewport()->update();
    core_->toolbar().statusLine = catalogueStatusLine(itemCount(), data_.catalogueName);
    if (itemCount() == 0) {
        work_.Grid->hide();
        core_->toolbar().button(4).enabled = false;
    }
    renderToolbar();
    updateGridScroll();
}

void FormMain::commandNew()
{
    if (!newKeepsNotice(core_->notices().view().title)) {
        const CommandNotice n = newItemNotice();
        showNotice(n.icon, n.title, n.text);
    }
    refreshCatalogueAfterChange();
    work_.entryPanel->clearForNewItem();
}

void FormMain::commandAdd()
{
    const int missing = work_.entryPanel->missingRequiredCount();
    const CommandNotice n =
        addNotice(missing, work_.entryPanel->TextARTICLETITLE->text(), work_.entryPanel->ComboMEDIA->text());
    showNotice(n.icon, n.title, n.text);
    if (n.beep)
        desktop::beep();

    if (appendItem(*data_.gridModel, work_.entryPanel->buildRecord())) {
        catalogueList().formatTick(data_.gridModel->rows() - 1);
        data_.catalogueChanged = true;
    }
    updateCatalogueStatus();
    updateGridScroll();
}

void FormMain::commandDelete()
{
    const CommandNotice n = deletedItemNotice();
    showNotice(n.icon, n.title, n.text);
    const bool severalBefore = itemCount() >= 2;
    deleteSelectedItem(*data_.gridModel);
    core_->toolbar().button(5).enabled = severalBefore;
    core_->toolbar().button(6).enabled = severalBefore;
    refreshCatalogueAfterChange();
    data_.catalogueChanged = true;
}

void FormMain::commandSaveOpen()
{
    if (work_.filePanel->FrameFILE->isHidden()) {
        showFilePanelForName();
    } else {
        work_.filePanel->FrameFILE->hide();
        column_.ShapeSELECTED2->hide();
        column_.LineDIVIDE5->show();
    }
}

void FormMain::commandCite()
{
    if (!toolbar_)
        return;
    toolbar_->show();
    hide();
}

// ---------------------------------------------------------------- clipboard

void FormMain::commandCopy(bool fromReferenceList)
{
    QWidget* focus = forms::activeControl();
    // One put replaces all that was there: emptying first would race other owners.
    if (fromReferenceList) {
        env_.clipboard->put(work_.LIST2->selText(), work_.LIST2->selRtf());
        work_.LIST2->setSelStart(0);
    } else if (auto* rich = qobject_cast<forms::RichTextBox*>(focus)) {
        env_.clipboard->put(rich->selText(), rich->selRtf());
    } else if (auto* box = qobject_cast<forms::TextBox*>(focus)) {
        env_.clipboard->put(box->selText(), QByteArray());
    } else {
        env_.clipboard->clear(); // a list holds no text
    }
    data_.copiedFromReferenceList = focus == work_.LIST2;
}

void FormMain::commandPaste(bool)
{
    QWidget* focus = forms::activeControl();
    const QByteArray rtf = env_.clipboard->rtf();
    if (auto* rich = qobject_cast<forms::RichTextBox*>(focus)) {
        if (rich->locked())
            return;
        const QString fromList = data_.copiedFromReferenceList ? QStringLiteral("1") : QStringLiteral("0");
        const PasteFormat format = pasteFormatFor(rich == work_.TextNOTES, fromList, !rtf.isEmpty());
        if (format == PasteFormat::Rtf)
            rich->setSelRtf(rtf); // the reader skips what it does not know and never fails
        else
            rich->setSelText(env_.clipboard->text());
    } else if (auto* box = qobject_cast<forms::TextBox*>(focus)) {
        // A read-only box (the media type face, the style box) takes nothing.
        if (!box->locked())
            box->setSelText(env_.clipboard->text());
    }
}

// ---------------------------------------------------------------- reference view commands

void FormMain::commandSelectAll()
{
    work_.LIST2->setFocus(Qt::OtherFocusReason);
    work_.LIST2->selectAll();
}

void FormMain::commandPrint()
{
    const Question q = printQuestion();
    askConfirmation(q.code, q.title, q.text);
}

void FormMain::printReferenceList()
{
    // The selection with its formatting, or the whole list when nothing is selected.
    text::RichText printed;
    if (work_.LIST2->selLength() > 0)
        printed.setRtf(work_.LIST2->selRtf());
    else
        printed = work_.LIST2->richText();
    QTextDocument doc;
    forms::toTextDocument(printed, doc);
    const desktop::PrintResult r = env_.printer->print(doc);
    const CommandNotice n = r.ok ? printingNotice() : printFailedNotice(r.reason);
    showNotice(n.icon, n.title, n.text);
}

void FormMain::commandSize()
{
    const QString caption = column_.LabelBUTTON(5)->caption();
    std::optional<QString> next;
    work_.LIST2->edit([&](text::RichText& list2) { next = applySizeStep(caption, list2, data_.LIST); });
    if (!next)
        return;
    core_->toolbar().button(5).caption = *next;
    renderToolbar();
}

// ---------------------------------------------------------------- style picker host

void FormMain::resetAuthorScroll() { work_.entryPanel->resetAuthorScroll(); }

void FormMain::saveStyleChoice(const QString&, int) { saveSettings(); }

} // namespace mainwin
