#include "entry/ui/entry_panel.h"

#include "entry/field_rules.h"
#include "platform/desktop/keys.h"

namespace entry {

using namespace widgets;

namespace {

const QString kFiveUp = QStringLiteral("{UP}{UP}{UP}{UP}{UP}");
const QString kFiveDown = QStringLiteral("{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}");

} // namespace

EntryPanel::EntryPanel(QWidget* workArea, EntryHost& host)
    : QObject(workArea)
    , FrameMAIN(workArea)
    , host_(host)
{
    // Built in this order, which is the order the controls stack in.
    itemSlots_ = new ItemSlots(FrameMAIN, *this, *this, this);
    authors_ = new AuthorPanelView(FrameMAIN, *this, *this, this);
    buildCatalogueArrows();
    chooser_ = new MediaTypeChooser(FrameMAIN, *this, *this, host_, this);
    // The drop-down lists lie over the form.
    GridAUTHORTYPE->raise();
    GridMEDIATYPE->raise();
    FrameSCROLL->raise();

    connect(chooser_, &MediaTypeChooser::mediaTypeChanged, this, [this] { applyMediaTypeToEntryForm(); });
    connect(chooser_, &MediaTypeChooser::faceFocused, authors_, &AuthorPanelView::resetAuthorScroll);
    connect(itemSlots_, &ItemSlots::boxFocused, authors_, &AuthorPanelView::resetAuthorScroll);
    LabelSCROLL.on(&forms::Label::mouseUp, [this](int i, int b, int s, double x, double y) {
        FormMain_LabelSCROLL_MouseUp(i, b, s, x, y);
    });
}

EntryPanel::~EntryPanel() = default;

void EntryPanel::buildCatalogueArrows()
{
    LabelSCROLL.insert(21, glyph(FrameMAIN, kUp, 45, 30));
    LabelSCROLL.insert(22, glyph(FrameMAIN, kDown, 45, 285));
    for (int i : {21, 22}) {
        LabelSCROLL(i)->hide();
        LabelSCROLL(i)->setTag(QStringLiteral("0"));
    }
}

// ---- the media type layout -------------------------------------------------

void EntryPanel::applyMediaTypeToEntryForm()
{
    const QString type = chooser_->mediaType();
    const EntryLayout lay = layoutFor(type);
    if (host_.startupDone())
        chooser_->toggleMediaListForLayout();
    LabelDETAILS->setCaption(lay.detailsCaption);
    host_.setAddButton(lay.addCaption, lay.addTooltip);
    authors_->applyLayout(lay);
    itemSlots_->applyLayout(lay);
    authors_->layoutApplied(lay.authorPanelShown);
    itemSlots_->FormMain_TextFIRSTPAGE_Change();
    authors_->fillAuthorRoleList(type);
}

void EntryPanel::fillAuthorRoleList() { authors_->fillAuthorRoleList(chooser_->mediaType()); }

// ---- start-up operations ---------------------------------------------------

QList<QWidget*> EntryPanel::tabOrder() const
{
    return QList<QWidget*>{ComboMEDIA, GridMEDIATYPE} + tabOrderAfterStyleList();
}

QList<QWidget*> EntryPanel::tabOrderAfterStyleList() const
{
    return authors_->tabOrder() + itemSlots_->tabOrder();
}

QList<QWidget*> EntryPanel::handCursorControls() const
{
    QList<QWidget*> list = authors_->handCursorControls() + chooser_->handCursorControls() +
                           itemSlots_->handCursorControls();
    for (int i : {0, 1, 11, 12, 21, 22})
        if (forms::Label* l = LabelSCROLL(i))
            list << l;
    return list;
}

void EntryPanel::setHandCursors()
{
    for (QWidget* w : handCursorControls()) {
        if (auto* l = qobject_cast<forms::Label*>(w))
            l->setHandCursor(true);
        else if (auto* b = qobject_cast<forms::TextBox*>(w))
            b->setHandCursor(true);
    }
    // A text box shows the pointer of its viewport.
    ComboMEDIA->viewport()->setCursor(Qt::PointingHandCursor);
}

void EntryPanel::attachCatalogueArrows(QWidget* frameScroll2)
{
    if (!frameScroll2)
        return;
    for (int i : {21, 22}) {
        forms::Label* l = LabelSCROLL(i);
        l->setParent(frameScroll2);
        l->move(45, i == 21 ? 30 : 285, 225, 210);
        l->show();
    }
}

// ---- records -----------------------------------------------------------------

catalogue::CatalogueRecord EntryPanel::buildRecord() const
{
    using namespace catalogue;
    CatalogueRecord r;
    const bool authors = authorsShown();
    r[checkMark] = kTick;
    r[catalogue::mediaType] = ComboMEDIA->text();
    r[catalogue::shortTitle] = entry::shortTitle(TextARTICLETITLE->text());
    r[catalogue::sortKey] =
        entry::sortKey(authors, TextLASTNAME(0)->text(), TextFIRSTNAME(0)->text(), TextARTICLETITLE->text());
    r[listDate] = TextPUBDATE->text();
    authors_->writeRecord(r);
    itemSlots_->writeRecord(r);
    return r;
}

int EntryPanel::missingRequiredCount() const
{
    return itemSlots_->missingRequiredCount(authorsShown() && TextLASTNAME(0)->shown(), TextLASTNAME(0)->text());
}

void EntryPanel::clearEntryForm()
{
    authors_->clear();
    itemSlots_->clear();
}

void EntryPanel::clearForNewItem()
{
    clearEntryForm();
    focusIfPossible(authorsShown() ? static_cast<QWidget*>(TextLASTNAME(0)) : TextARTICLETITLE);
    resetAuthorScroll();
}

void EntryPanel::loadRecord(const catalogue::CatalogueRecord& record)
{
    // The type first, so that every later write is judged by the item's own layout.
    setMediaType(record[catalogue::mediaType]);
    closeMediaList();
    authors_->loadNames(record);
    itemSlots_->loadRecord(record);
    authors_->loadRoles(record);
}

// ---- scroll arrows ----------------------------------------------------------------------

void EntryPanel::FormMain_LabelSCROLL_MouseUp(int index, int, int, double, double)
{
    switch (index) {
    case 11:
    case 12:
        GridMEDIATYPE->setFocus(Qt::OtherFocusReason);
        // A fixed notation to our own grid; a failure is logged.
        (void)desktop::postKeys(GridMEDIATYPE, index == 11 ? kFiveUp : kFiveDown);
        return;
    case 21:
    case 22:
        if (forms::FlexGridView* g = host_.catalogueGrid()) {
            g->setFocus(Qt::OtherFocusReason);
            (void)desktop::postKeys(g, index == 21 ? kFiveUp : kFiveDown);
            g->model().setCol(1);
            g->model().setColSel(4);
        }
        return;
    default:
        authors_->authorArrowReleased(index);
        return;
    }
}

} // namespace entry
