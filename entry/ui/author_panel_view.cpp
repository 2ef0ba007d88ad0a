#include "entry/ui/author_panel_view.h"

#include "entry/roles.h"
#include "platform/forms/control.h"
#include "platform/forms/glyphs.h"
#include "platform/forms/key_codes.h"

#include <algorithm>

namespace entry {

using namespace widgets;

AuthorPanelView::AuthorPanelView(QWidget* workArea, AuthorPanelControls& c, ScrollArrowControls& arrows,
                                 QObject* parent)
    : QObject(parent)
    , c_(c)
    , arrows_(arrows)
{
    buildLines(workArea);
    buildArrows(workArea);
    applyAuthorPanel();
    connectHandlers();
}

// ---- construction ----------------------------------------------------------

void AuthorPanelView::buildLines(QWidget* workArea)
{
    c_.FrameAUTHORLIST = frame(workArea, 15, 1275, 7260, 495, kWhite);
    c_.FrameAUTHORS = frame(c_.FrameAUTHORLIST, 0, 0, 7260, kAuthorLineCount * kAuthorLineSpacing + 45, kWhite);
    for (int k = 0; k < kAuthorLineCount; ++k) {
        const int y = kAuthorLineSpacing * k;
        c_.LabelLASTNAME.insert(k, caption(c_.FrameAUTHORS, lastNameCaption(k), 0, y, 2400, 195));
        c_.TextLASTNAME.insert(k, box(c_.FrameAUTHORS, 0, 195 + y, 2400, 300));
        c_.LabelFIRSTNAME.insert(k, caption(c_.FrameAUTHORS, kFirstNameCaption, 2430, y, 2400, 195));
        c_.TextFIRSTNAME.insert(k, box(c_.FrameAUTHORS, 2430, 195 + y, 2400, 300));
        c_.LabelOTHERNAME.insert(k, caption(c_.FrameAUTHORS, kOtherNamesCaption, 4860, y, 2400, 195));
        c_.TextOTHERNAME.insert(k, box(c_.FrameAUTHORS, 4860, 195 + y, 2400, 300));
    }
    // The role column lies over the right end of the other-names column.
    c_.FrameEDITOR =
        frame(c_.FrameAUTHORS, kRoleColumnClosed.frameLeft, 0, kRoleColumnClosed.frameWidth, 5445, kWhite);
    c_.FrameEDITOR->hide();
    for (int k = 0; k < kAuthorLineCount; ++k) {
        const int y = kAuthorLineSpacing * k;
        c_.LabelEDITOR.insert(k, caption(c_.FrameEDITOR, kRoleCaption, 0, y, 585, 195));
        c_.LabelEDITORCHECK.insert(
            k, box(c_.FrameEDITOR, kRoleColumnClosed.boxLeft, 195 + y, kRoleColumnClosed.boxWidth, 300));
        // Every button's release opens or closes the chooser, the right one too.
        c_.LabelEDITORCHECK(k)->setContextMenuPolicy(Qt::PreventContextMenu);
        auto* sq = new forms::Shape(c_.FrameEDITOR);
        sq->move(kRoleColumnClosed.shapeLeft, 195 + y, 255, 255);
        sq->setFillStyle(0);
        sq->setFillColor(kWhite);
        sq->setBorderColor(palette::kBoxOutline);
        c_.ShapeFUNCTION.insert(k, sq);
        auto* arrow = glyph(c_.FrameEDITOR, kDown, kRoleColumnClosed.arrowLeft, 225 + y);
        c_.LabelAUTHORDOWN.insert(k, arrow);
    }

    // The role chooser drops down over the lower edge of the open role box.
    c_.GridAUTHORTYPE = new forms::FlexGridView(workArea);
    auto& g = c_.GridAUTHORTYPE->model();
    g.setFixedRows(0);
    g.setFixedCols(0);
    g.setRows(0);
    g.setCols(2);
    g.setRowHeightMin(0);
    g.setFontName(QString::fromLatin1(forms::kTahoma));
    g.setFontSize(8.25);
    g.setBackColor(RoleChooserDesign::kCellColour);
    g.setForeColor(RoleChooserDesign::kTextColour);
    g.setGridColor(RoleChooserDesign::kGridLineColour);
    g.setBackColorSel(RoleChooserDesign::kSelectionColour);
    g.setForeColorSel(0x000000);
    placeWidget(c_.GridAUTHORTYPE, RoleChooserDesign::kLeft, RoleChooserDesign::kTop, RoleChooserDesign::kWidth,
                RoleChooserDesign::kRowHeight);
    c_.GridAUTHORTYPE->hide();
    // The two columns are a pixel wider than the list; a click on a word would
    // scroll the tick column out of view, so the list never scrolls sideways.
    connect(c_.GridAUTHORTYPE, &forms::FlexGridView::scrolled, this, [this] {
        auto& list = c_.GridAUTHORTYPE->model();
        if (list.leftCol() != 0)
            list.setLeftCol(0);
    });
}

void AuthorPanelView::buildArrows(QWidget* workArea)
{
    auto frameShape = [](QWidget* parent, int l, int t, Bgr border) {
        auto* s = new forms::Shape(parent);
        s->move(l, t, 255, 255);
        s->setBorderColor(border);
        s->setFillStyle(1);
        return s;
    };
    auto& a = arrows_;
    a.ShapeSCROLL.insert(0, frameShape(workArea, 7305, 1215, palette::kBoxOutline));
    a.ShapeSCROLL.insert(1, frameShape(workArea, 7305, 1470, palette::kBoxOutline));
    a.LabelSCROLL.insert(0, glyph(workArea, kUp, 7320, 1245));
    a.LabelSCROLL.insert(1, glyph(workArea, kDown, 7320, 1500));
    c_.ShapeSCROLLAUTH = new forms::Shape(workArea);
    c_.ShapeSCROLLAUTH->move(7290, kAuthorMarkerBase, 30, 105);
    c_.ShapeSCROLLAUTH->setFillStyle(0);
    c_.ShapeSCROLLAUTH->setFillColor(palette::kScrollBox);
    c_.ShapeSCROLLAUTH->setBorderColor(palette::kScrollBox);
    for (int i : {0, 1}) {
        a.ShapeSCROLL(i)->hide();
        a.LabelSCROLL(i)->hide();
        a.LabelSCROLL(i)->setEnabled(false);
    }
    c_.ShapeSCROLLAUTH->hide();
    for (int i : {0, 1})
        a.LabelSCROLL(i)->setTag(QStringLiteral("0"));
}

void AuthorPanelView::connectHandlers()
{
    using forms::FlexGridView;
    using forms::Label;
    using forms::TextBox;

    c_.TextLASTNAME.on(&TextBox::change, [this](int i) { FormMain_TextLASTNAME_Change(i); });
    c_.TextLASTNAME.on(&TextBox::gotFocus, [this](int i) { FormMain_TextLASTNAME_GotFocus(i); });
    c_.TextLASTNAME.on(&TextBox::lostFocus, [this](int i) { FormMain_TextLASTNAME_LostFocus(i); });
    c_.TextFIRSTNAME.on(&TextBox::gotFocus, [this](int i) { FormMain_TextFIRSTNAME_GotFocus(i); });
    c_.TextFIRSTNAME.on(&TextBox::lostFocus, [this](int i) { FormMain_TextFIRSTNAME_LostFocus(i); });
    c_.TextOTHERNAME.on(&TextBox::gotFocus, [this](int i) { FormMain_TextOTHERNAME_GotFocus(i); });
    c_.TextOTHERNAME.on(&TextBox::lostFocus, [this](int i) { FormMain_TextOTHERNAME_LostFocus(i); });
    c_.LabelLASTNAME.on(&Label::click, [this](int i) { FormMain_LabelLASTNAME_Click(i); });
    c_.LabelFIRSTNAME.on(&Label::click, [this](int i) { FormMain_LabelFIRSTNAME_Click(i); });
    c_.LabelOTHERNAME.on(&Label::click, [this](int i) { FormMain_LabelOTHERNAME_Click(i); });

    c_.LabelEDITORCHECK.on(&TextBox::gotFocus, [this](int i) { FormMain_LabelEDITORCHECK_GotFocus(i); });
    c_.LabelEDITORCHECK.on(&TextBox::lostFocus, [this](int i) { FormMain_LabelEDITORCHECK_LostFocus(i); });
    c_.LabelEDITORCHECK.on(&TextBox::keyDown,
                           [this](int i, int& k, int s) { FormMain_LabelEDITORCHECK_KeyDown(i, k, s); });
    c_.LabelEDITORCHECK.on(&TextBox::mouseUp, [this](int i, int b, int s, double x, double y) {
        FormMain_LabelEDITORCHECK_MouseUp(i, b, s, x, y);
    });
    c_.LabelAUTHORDOWN.on(&Label::mouseUp, [this](int i, int b, int s, double x, double y) {
        FormMain_LabelAUTHORDOWN_MouseUp(i, b, s, x, y);
    });
    c_.LabelEDITOR.on(&Label::click, [this](int i) { FormMain_LabelEDITOR_Click(i); });
    connect(c_.GridAUTHORTYPE, &FlexGridView::gotFocus, this, &AuthorPanelView::FormMain_GridAUTHORTYPE_GotFocus);
    connect(c_.GridAUTHORTYPE, &FlexGridView::keyDown, this, &AuthorPanelView::FormMain_GridAUTHORTYPE_KeyDown);
    connect(c_.GridAUTHORTYPE, &FlexGridView::leaveCell, this, &AuthorPanelView::FormMain_GridAUTHORTYPE_LeaveCell);
    connect(c_.GridAUTHORTYPE, &FlexGridView::mouseMove, this, &AuthorPanelView::FormMain_GridAUTHORTYPE_MouseMove);
    connect(c_.GridAUTHORTYPE, &FlexGridView::mouseUp, this, &AuthorPanelView::FormMain_GridAUTHORTYPE_MouseUp);
    connect(c_.GridAUTHORTYPE, &FlexGridView::lostFocus, this, &AuthorPanelView::FormMain_GridAUTHORTYPE_LostFocus);
}

// ---- helpers -----------------------------------------------------------------

LastNames AuthorPanelView::lastNames() const
{
    LastNames names;
    for (int k = 0; k < kAuthorLineCount; ++k)
        names[size_t(k)] = c_.TextLASTNAME(k)->text();
    return names;
}

void AuthorPanelView::applyAuthorPanel()
{
    for (int k = 0; k < kAuthorLineCount; ++k) {
        const AuthorLineShown& line = panel_.lines[size_t(k)];
        setShown(c_.LabelLASTNAME(k), line.lastName);
        setShown(c_.TextLASTNAME(k), line.lastName);
        setShown(c_.LabelFIRSTNAME(k), line.firstName);
        setShown(c_.TextFIRSTNAME(k), line.firstName);
        setShown(c_.LabelOTHERNAME(k), line.otherNames);
        setShown(c_.TextOTHERNAME(k), line.otherNames);
        setShown(c_.LabelEDITOR(k), line.role);
        setShown(c_.LabelEDITORCHECK(k), line.role);
        setShown(c_.LabelAUTHORDOWN(k), line.role);
        setShown(c_.ShapeFUNCTION(k), line.role);
    }
    c_.FrameAUTHORS->setTop(panel_.authorsFrameTop());
    arrows_.LabelSCROLL(0)->setTag(QString::number(panel_.shownLine));
    arrows_.LabelSCROLL(0)->setEnabled(panel_.upEnabled);
    arrows_.LabelSCROLL(1)->setEnabled(panel_.downEnabled);
    c_.ShapeSCROLLAUTH->setTop(panel_.markerTop());
    // The marker belongs to the panel: it never shows for a type without authors.
    setShown(c_.ShapeSCROLLAUTH, panel_.markerShown && authorsShown());
}

void AuthorPanelView::closedRoleLayout(int line)
{
    const int k = std::clamp(line, 0, kLastAuthorLine);
    c_.FrameEDITOR->setLeft(kRoleColumnClosed.frameLeft);
    c_.FrameEDITOR->setWidth(kRoleColumnClosed.frameWidth);
    c_.LabelEDITORCHECK(k)->setLeft(kRoleColumnClosed.boxLeft);
    c_.LabelEDITORCHECK(k)->setWidth(kRoleColumnClosed.boxWidth);
    c_.ShapeFUNCTION(k)->setLeft(kRoleColumnClosed.shapeLeft);
    c_.LabelAUTHORDOWN(k)->setLeft(kRoleColumnClosed.arrowLeft);
}

// ---- operations of the entry form ----------------------------------------

void AuthorPanelView::fillAuthorRoleList(const QString& mediaType)
{
    auto& g = c_.GridAUTHORTYPE->model();
    g.setRows(0);
    g.setColWidth(0, RoleChooserDesign::kTickColumnWidth);
    g.setColWidth(1, RoleChooserDesign::kWordColumnWidth);
    c_.LabelEDITORCHECK(panel_.shownLine)->setText(QString());
    roleWords_ = RoleChoiceTable::wordsFor(mediaType);
    for (const QString& w : roleWords_)
        g.appendRow({QString(), w});
    g.setRowHeight(-1, RoleChooserDesign::kRowHeight);
    c_.GridAUTHORTYPE->setGeometry(forms::twipsRect(RoleChooserDesign::kLeft, RoleChooserDesign::kTop,
                                                    RoleChooserDesign::kWidth,
                                                    RoleChooserDesign::height(g.rows())));
}

void AuthorPanelView::applyLayout(const EntryLayout& lay)
{
    auto& a = arrows_;
    a.LabelSCROLL(0)->setToolTipText(lay.authorArrowTooltip);
    a.LabelSCROLL(1)->setToolTipText(lay.authorArrowTooltip);
    resetAuthorScroll();
    c_.FrameEDITOR->hide();
    c_.FrameAUTHORLIST->show();
    a.LabelSCROLL(0)->show();
    a.LabelSCROLL(1)->show();
    a.ShapeSCROLL(0)->show();
    a.ShapeSCROLL(1)->show();
    if (!lay.known)
        return;
    setShown(c_.FrameEDITOR, lay.roleColumnShown);
    if (!lay.authorPanelShown) {
        c_.FrameAUTHORLIST->hide();
        a.LabelSCROLL(0)->hide();
        a.LabelSCROLL(1)->hide();
        a.ShapeSCROLL(0)->hide();
        a.ShapeSCROLL(1)->hide();
    }
}

void AuthorPanelView::layoutApplied(bool authorPanelShown)
{
    panel_.layoutApplied(authorPanelShown, lastNames());
    applyAuthorPanel();
}

QList<QWidget*> AuthorPanelView::tabOrder() const
{
    QList<QWidget*> order;
    for (int k = 0; k < kAuthorLineCount; ++k)
        order << c_.TextLASTNAME(k) << c_.TextFIRSTNAME(k) << c_.TextOTHERNAME(k) << c_.LabelEDITORCHECK(k);
    return order;
}

QList<QWidget*> AuthorPanelView::handCursorControls() const
{
    QList<QWidget*> list;
    for (int k = 0; k < kAuthorLineCount; ++k)
        list << c_.LabelLASTNAME(k) << c_.LabelFIRSTNAME(k) << c_.LabelOTHERNAME(k) << c_.LabelEDITOR(k)
             << c_.LabelAUTHORDOWN(k);
    return list;
}

void AuthorPanelView::writeRecord(catalogue::CatalogueRecord& r) const
{
    using namespace catalogue;
    const bool authors = authorsShown();
    auto shownText = [authors](const forms::TextBox* b) { return authors && b->shown() ? b->text() : QString(); };
    for (int k = 0; k < kAuthorLineCount; ++k) {
        r[authorLastNameField(k)] = shownText(c_.TextLASTNAME(k));
        r[authorFirstNameField(k)] = shownText(c_.TextFIRSTNAME(k));
        r[authorOtherNamesField(k)] = shownText(c_.TextOTHERNAME(k));
        r[authorRoleField(k)] = c_.LabelEDITORCHECK(k)->text();
    }
}

void AuthorPanelView::clear()
{
    for (int k = 0; k < kAuthorLineCount; ++k) {
        c_.TextLASTNAME(k)->setText(QString());
        c_.TextFIRSTNAME(k)->setText(QString());
        c_.TextOTHERNAME(k)->setText(QString());
        c_.LabelEDITORCHECK(k)->setText(QString());
    }
    panel_.lastNamesWritten(lastNames());
    applyAuthorPanel();
}

void AuthorPanelView::loadNames(const catalogue::CatalogueRecord& record)
{
    using namespace catalogue;
    for (int k = 0; k < kAuthorLineCount; ++k) {
        c_.TextLASTNAME(k)->setText(record[authorLastNameField(k)]);
        c_.TextFIRSTNAME(k)->setText(record[authorFirstNameField(k)]);
        c_.TextOTHERNAME(k)->setText(record[authorOtherNamesField(k)]);
    }
    // Unchanged last names raised no change: every line is judged again.
    panel_.lastNamesWritten(lastNames());
    applyAuthorPanel();
}

void AuthorPanelView::loadRoles(const catalogue::CatalogueRecord& record)
{
    for (int k = 0; k < kAuthorLineCount; ++k)
        c_.LabelEDITORCHECK(k)->setText(record[catalogue::authorRoleField(k)]);
}

void AuthorPanelView::authorArrowReleased(int index)
{
    const std::optional<int> before = panel_.arrowReleased(index, lastNames());
    applyAuthorPanel();
    if (before) {
        // Hiding the focused chooser would hand the focus to the next control
        // in tab order, and an item slot taking it would scroll back to line 0.
        if (c_.GridAUTHORTYPE->hasFocus())
            focusIfPossible(c_.TextLASTNAME(panel_.shownLine));
        c_.GridAUTHORTYPE->hide();
        closedRoleLayout(*before);
    }
}

// ---- author lines --------------------------------------------------------------

void AuthorPanelView::showAuthorLine(int line)
{
    panel_.showLine(line, lastNames());
    applyAuthorPanel();
}

void AuthorPanelView::resetAuthorScroll() { showAuthorLine(0); }

void AuthorPanelView::updateAuthorArrows()
{
    panel_.updateArrows(lastNames());
    applyAuthorPanel();
}

void AuthorPanelView::FormMain_TextLASTNAME_Change(int index)
{
    panel_.lastNameChanged(index, lastNames());
    applyAuthorPanel();
}

void AuthorPanelView::FormMain_TextLASTNAME_GotFocus(int index)
{
    if (forms::TextBox* b = c_.TextLASTNAME(index))
        b->setForeColor(palette::kFocusText);
    showAuthorLine(index);
}

void AuthorPanelView::FormMain_TextLASTNAME_LostFocus(int index)
{
    if (forms::TextBox* b = c_.TextLASTNAME(index))
        b->setForeColor(kTextColour);
}

void AuthorPanelView::FormMain_TextFIRSTNAME_GotFocus(int index)
{
    if (forms::TextBox* b = c_.TextFIRSTNAME(index))
        b->setForeColor(palette::kFocusText);
}

void AuthorPanelView::FormMain_TextFIRSTNAME_LostFocus(int index)
{
    if (forms::TextBox* b = c_.TextFIRSTNAME(index))
        b->setForeColor(kTextColour);
}

void AuthorPanelView::FormMain_TextOTHERNAME_GotFocus(int index)
{
    if (forms::TextBox* b = c_.TextOTHERNAME(index))
        b->setForeColor(palette::kFocusText);
}

void AuthorPanelView::FormMain_TextOTHERNAME_LostFocus(int index)
{
    if (forms::TextBox* b = c_.TextOTHERNAME(index))
        b->setForeColor(kTextColour);
}

void AuthorPanelView::FormMain_LabelLASTNAME_Click(int index) { focusIfPossible(c_.TextLASTNAME(index)); }
void AuthorPanelView::FormMain_LabelFIRSTNAME_Click(int index) { focusIfPossible(c_.TextFIRSTNAME(index)); }
void AuthorPanelView::FormMain_LabelOTHERNAME_Click(int index) { focusIfPossible(c_.TextOTHERNAME(index)); }

// ---- role chooser ----------------------------------------------------------------

void AuthorPanelView::FormMain_LabelEDITORCHECK_GotFocus(int index)
{
    if (forms::TextBox* b = c_.LabelEDITORCHECK(index)) {
        b->setSelStart(0);
        b->setForeColor(palette::kFocusText);
    }
}

void AuthorPanelView::FormMain_LabelEDITORCHECK_LostFocus(int index)
{
    if (forms::TextBox* b = c_.LabelEDITORCHECK(index))
        b->setForeColor(kTextColour);
}

void AuthorPanelView::FormMain_LabelEDITORCHECK_KeyDown(int /*index*/, int& keyCode, int /*shift*/)
{
    if (keyCode == forms::keys::kDown)
        toggleAuthorRoleList();
}

void AuthorPanelView::FormMain_LabelEDITORCHECK_MouseUp(int index, int, int, double, double)
{
    if (roleListOpen())
        collapseAuthorRoleList();
    else
        expandAuthorRoleList(index);
}

void AuthorPanelView::FormMain_LabelAUTHORDOWN_MouseUp(int, int, int, double, double) { toggleAuthorRoleList(); }

void AuthorPanelView::FormMain_LabelEDITOR_Click(int index) { focusIfPossible(c_.LabelEDITORCHECK(index)); }

void AuthorPanelView::FormMain_GridAUTHORTYPE_GotFocus()
{
    auto& g = c_.GridAUTHORTYPE->model();
    const std::vector<bool> ticks = roleTicks(roleWords_, c_.LabelEDITORCHECK(panel_.shownLine)->text());
    for (int r = 0; r < g.rows(); ++r) {
        const bool on = size_t(r) < ticks.size() && ticks[size_t(r)];
        g.setTextMatrix(r, 0, on ? RoleChooserDesign::kTick : QString());
        g.setCellFontName(r, 0, QString::fromLatin1(forms::kMarlett));
        g.setCellFontSize(r, 0, 12);
        g.setCellForeColor(r, 0, 0x000000);
        // Every tick cell has been visited, and so left.
        g.setCellBackColor(r, 0, RoleChooserDesign::kLeftTickCellColour);
    }
    if (g.rows() > 0) {
        g.setCurrentCell(0, 0);
        g.setColSel(1);
    }
}

void AuthorPanelView::FormMain_GridAUTHORTYPE_KeyDown(int keyCode, int)
{
    auto& g = c_.GridAUTHORTYPE->model();
    if (keyCode == forms::keys::kSpace) {
        if (g.row() < 0)
            return;
        g.setCol(0);
        const bool on = g.text() == RoleChooserDesign::kTick;
        g.setText(on ? QString() : RoleChooserDesign::kTick);
        g.setColSel(1);
    } else if (keyCode == forms::keys::kEnter) {
        commitAuthorRoles();
    }
}

void AuthorPanelView::FormMain_GridAUTHORTYPE_LeaveCell()
{
    auto& g = c_.GridAUTHORTYPE->model();
    if (g.col() == 0)
        g.setCellBackColor(RoleChooserDesign::kLeftTickCellColour);
}

void AuthorPanelView::FormMain_GridAUTHORTYPE_MouseMove(int, int, double, double)
{
    auto& g = c_.GridAUTHORTYPE->model();
    const int r = c_.GridAUTHORTYPE->mouseRow();
    if (r < 0 || r >= g.rows())
        return;
    g.setRow(r);
    g.setColSel(1);
}

void AuthorPanelView::FormMain_GridAUTHORTYPE_MouseUp(int, int, double, double)
{
    auto& g = c_.GridAUTHORTYPE->model();
    const int r = c_.GridAUTHORTYPE->mouseRow();
    if (r >= 0 && r < g.rows()) {
        g.setCurrentCell(r, 0);
        g.setCellFontName(QString::fromLatin1(forms::kMarlett));
        g.setCellFontSize(12);
        g.setCellForeColor(0x000000);
        g.setText(g.text() == RoleChooserDesign::kTick ? QString() : RoleChooserDesign::kTick);
        g.setCol(1);
        g.refresh();
    }
    commitAuthorRoles();
}

void AuthorPanelView::FormMain_GridAUTHORTYPE_LostFocus()
{
    QWidget* now = forms::activeControl();
    for (int k = 0; k < kAuthorLineCount; ++k)
        if (now && now == c_.LabelEDITORCHECK(k))
            return;
    collapseAuthorRoleList();
}

void AuthorPanelView::toggleAuthorRoleList()
{
    const int k = panel_.shownLine;
    if (!roleListOpen()) {
        c_.LabelEDITORCHECK(k)->setSelStart(0);
        expandAuthorRoleList(k);
    } else {
        focusIfPossible(c_.LabelEDITORCHECK(k));
        collapseAuthorRoleList();
    }
}

void AuthorPanelView::expandAuthorRoleList(int line)
{
    const int k = panel_.shownLine;
    c_.GridAUTHORTYPE->show();
    c_.GridAUTHORTYPE->raise();
    c_.GridAUTHORTYPE->setFocus(Qt::OtherFocusReason);
    // Without the focus (the window not active) the ticks are shown all the same.
    if (!c_.GridAUTHORTYPE->hasFocus())
        FormMain_GridAUTHORTYPE_GotFocus();
    roleEditLine_ = std::clamp(line, 0, kLastAuthorLine);
    c_.FrameEDITOR->setLeft(kRoleColumnOpen.frameLeft);
    c_.FrameEDITOR->setWidth(kRoleColumnOpen.frameWidth);
    c_.LabelEDITORCHECK(k)->setLeft(kRoleColumnOpen.boxLeft);
    c_.LabelEDITORCHECK(k)->setWidth(kRoleColumnOpen.boxWidth);
    c_.ShapeFUNCTION(k)->setLeft(kRoleColumnOpen.shapeLeft);
    c_.LabelAUTHORDOWN(k)->setLeft(kRoleColumnOpen.arrowLeft);
}

void AuthorPanelView::collapseAuthorRoleList()
{
    closedRoleLayout(panel_.shownLine);
    c_.GridAUTHORTYPE->hide();
}

void AuthorPanelView::commitAuthorRoles()
{
    auto& g = c_.GridAUTHORTYPE->model();
    std::vector<bool> ticks;
    for (int r = 0; r < g.rows(); ++r)
        ticks.push_back(g.textMatrix(r, 0) == RoleChooserDesign::kTick);
    forms::TextBox* b = c_.LabelEDITORCHECK(roleEditLine_);
    b->setText(joinRoleWords(roleWords_, ticks));
    caretToEnd(b);
    const int k = panel_.shownLine;
    closedRoleLayout(k);
    focusIfPossible(c_.LabelEDITORCHECK(k));
    // The box's focus handler puts the caret at 0; after a commit it stands
    // after the words written.
    caretToEnd(b);
    c_.GridAUTHORTYPE->hide();
}

} // namespace entry
