#include "entry/ui/media_type_chooser.h"

#include "entry/media_types.h"
#include "platform/forms/control.h"
#include "platform/forms/key_codes.h"

namespace entry {

using namespace widgets;

MediaTypeChooser::MediaTypeChooser(QWidget* workArea, MediaTypeChooserControls& c, ScrollArrowControls& arrows,
                                   EntryHost& host, QObject* parent)
    : QObject(parent)
    , c_(c)
    , host_(host)
{
    build(workArea, arrows);
    connectHandlers();
}

void MediaTypeChooser::build(QWidget* workArea, ScrollArrowControls& arrows)
{
    c_.ComboMEDIA = box(workArea, 15, 480, 2145, 255);
    c_.ComboMEDIA->setFontSize(8.25);
    c_.ComboMEDIA->setToolTipText(MediaTypeTable::kChooserTooltip);
    // The face shows the list's choice; names are never typed in.
    c_.ComboMEDIA->setLocked(true);
    // Every button's release toggles the list, the right one too.
    c_.ComboMEDIA->setContextMenuPolicy(Qt::PreventContextMenu);
    c_.LabelMEDIADOWN = glyph(workArea, kDown, 2175, 510);
    c_.LabelMEDIADOWN->setToolTipText(MediaTypeTable::kChooserTooltip);

    c_.GridMEDIATYPE = new forms::FlexGridView(workArea);
    auto& g = c_.GridMEDIATYPE->model();
    g.setFixedRows(0);
    g.setFixedCols(0);
    g.setRows(0);
    g.setCols(2);
    g.setRowHeightMin(0);
    g.setFontName(MediaTypeTable::kFontName);
    g.setFontSize(MediaTypeTable::kFontSize);
    g.setBackColor(MediaTypeTable::kBackColour);
    g.setForeColor(0x000000);
    g.setGridColor(MediaTypeTable::kGridLineColour);
    g.setBackColorSel(MediaTypeTable::kSelectionColour);
    g.setForeColorSel(0x000000);
    placeWidget(c_.GridMEDIATYPE, 15, 750, 6000, 3120);
    c_.GridMEDIATYPE->hide();

    c_.FrameSCROLL = frame(workArea, 5715, 750, 300, 3120, palette::kPanel);
    auto arrowBox = [this](int t) {
        auto* s = new forms::Shape(c_.FrameSCROLL);
        s->move(30, t, 255, 255);
        s->setBorderColor(palette::kScrollBox);
        return s;
    };
    arrows.ShapeSCROLL.insert(11, arrowBox(0));
    arrows.ShapeSCROLL.insert(12, arrowBox(255));
    arrows.LabelSCROLL.insert(11, glyph(c_.FrameSCROLL, kUp, 45, 30));
    arrows.LabelSCROLL.insert(12, glyph(c_.FrameSCROLL, kDown, 45, 285));
    c_.ShapeSCROLLBOX = new forms::Shape(c_.FrameSCROLL);
    c_.ShapeSCROLLBOX->move(30, 510, 255, 390);
    c_.ShapeSCROLLBOX->setFillStyle(0);
    c_.ShapeSCROLLBOX->setFillColor(palette::kScrollBox);
    c_.ShapeSCROLLBOX->setBorderColor(palette::kScrollBoxBorder);
    c_.FrameSCROLL->hide();
}

void MediaTypeChooser::connectHandlers()
{
    using forms::FlexGridView;
    using forms::Label;
    using forms::TextBox;

    connect(c_.ComboMEDIA, &TextBox::change, this, [this] { FormMain_ComboMEDIA_Change(); });
    connect(c_.ComboMEDIA, &TextBox::gotFocus, this, [this] { FormMain_ComboMEDIA_GotFocus(); });
    connect(c_.ComboMEDIA, &TextBox::lostFocus, this, [this] { FormMain_ComboMEDIA_LostFocus(); });
    connect(c_.ComboMEDIA, &TextBox::keyDown, this, [this](int& k, int s) { FormMain_ComboMEDIA_KeyDown(k, s); });
    connect(c_.ComboMEDIA, &TextBox::mouseUp, this, &MediaTypeChooser::FormMain_ComboMEDIA_MouseUp);
    connect(c_.LabelMEDIADOWN, &Label::mouseUp, this, &MediaTypeChooser::FormMain_LabelMEDIADOWN_MouseUp);
    connect(c_.GridMEDIATYPE, &FlexGridView::mouseMove, this, &MediaTypeChooser::FormMain_GridMEDIATYPE_MouseMove);
    connect(c_.GridMEDIATYPE, &FlexGridView::leaveCell, this, &MediaTypeChooser::FormMain_GridMEDIATYPE_LeaveCell);
    connect(c_.GridMEDIATYPE, &FlexGridView::enterCell, this, &MediaTypeChooser::FormMain_GridMEDIATYPE_EnterCell);
    connect(c_.GridMEDIATYPE, &FlexGridView::keyDown, this, &MediaTypeChooser::FormMain_GridMEDIATYPE_KeyDown);
    connect(c_.GridMEDIATYPE, &FlexGridView::mouseUp, this, &MediaTypeChooser::FormMain_GridMEDIATYPE_MouseUp);
    connect(c_.GridMEDIATYPE, &FlexGridView::lostFocus, this, &MediaTypeChooser::FormMain_GridMEDIATYPE_LostFocus);
    connect(c_.GridMEDIATYPE, &FlexGridView::scrolled, this, &MediaTypeChooser::FormMain_GridMEDIATYPE_Scroll);
}

// ---- start-up operations ---------------------------------------------------

void MediaTypeChooser::fillMediaTypeList()
{
    auto& g = c_.GridMEDIATYPE->model();
    g.setColWidth(0, MediaTypeTable::kColumn0Width);
    g.setColWidth(1, MediaTypeTable::kColumn1Width);
    const auto& rows = MediaTypeTable::rows();
    const int first = g.rows();
    {
        grid::UpdateGuard hold(g);
        std::vector<std::vector<QString>> cells;
        cells.reserve(rows.size());
        for (const MediaListRow& r : rows)
            cells.push_back({r.cell0, r.cell1});
        g.appendRows(std::move(cells));
        for (size_t i = 0; i < rows.size(); ++i) {
            const MediaListRow& r = rows[i];
            const int row = first + int(i);
            g.setRowHeight(row, r.heightTwips);
            g.setCellFontBold(row, 0, r.bold0);
            g.setCellFontItalic(row, 1, r.italic1);
            g.setCellBackColor(row, 0, r.back0);
            g.setCellBackColor(row, 1, r.back1);
            g.setCellForeColor(row, 0, r.fore0);
            g.setCellForeColor(row, 1, r.fore1);
        }
    }
    // The fill leaves the current cell on the last row's description.
    g.setCurrentCell(g.rows() - 1, 1);
}

void MediaTypeChooser::markStartupMediaType()
{
    auto& g = c_.GridMEDIATYPE->model();
    if (g.rows() <= MediaTypeTable::kDefaultRow)
        return;
    g.setRow(MediaTypeTable::kDefaultRow);
    g.setCellBackColor(MediaTypeTable::kSelectionColour);
    g.setCol(0);
    g.setColSel(1);
}

QList<QWidget*> MediaTypeChooser::handCursorControls() const { return {c_.ComboMEDIA, c_.LabelMEDIADOWN}; }

// ---- the list ------------------------------------------------------------------

void MediaTypeChooser::openMediaList()
{
    c_.GridMEDIATYPE->show();
    c_.FrameSCROLL->show();
    c_.GridMEDIATYPE->raise();
    c_.FrameSCROLL->raise();
    c_.GridMEDIATYPE->setFocus(Qt::OtherFocusReason);
}

void MediaTypeChooser::closeMediaList()
{
    c_.GridMEDIATYPE->hide();
    c_.FrameSCROLL->hide();
}

void MediaTypeChooser::toggleMediaListForLayout()
{
    if (c_.GridMEDIATYPE->isHidden()) {
        c_.GridMEDIATYPE->show();
        c_.FrameSCROLL->show();
        c_.GridMEDIATYPE->raise();
        c_.FrameSCROLL->raise();
    } else {
        closeMediaList();
    }
}

void MediaTypeChooser::FormMain_ComboMEDIA_Change() { emit mediaTypeChanged(); }

void MediaTypeChooser::FormMain_ComboMEDIA_GotFocus()
{
    emit faceFocused();
    c_.ComboMEDIA->setForeColor(MediaTypeTable::kFaceFocusColour);
}

void MediaTypeChooser::FormMain_ComboMEDIA_LostFocus() { c_.ComboMEDIA->setForeColor(kTextColour); }

void MediaTypeChooser::FormMain_ComboMEDIA_KeyDown(int& keyCode, int)
{
    if (keyCode == forms::keys::kDown)
        openMediaList();
}

void MediaTypeChooser::FormMain_ComboMEDIA_MouseUp(int, int, double, double)
{
    if (mediaListOpen())
        closeMediaList();
    else
        openMediaList();
}

void MediaTypeChooser::FormMain_LabelMEDIADOWN_MouseUp(int button, int shift, double x, double y)
{
    FormMain_ComboMEDIA_MouseUp(button, shift, x, y);
}

void MediaTypeChooser::FormMain_GridMEDIATYPE_MouseMove(int, int, double, double)
{
    auto& g = c_.GridMEDIATYPE->model();
    const int r = c_.GridMEDIATYPE->mouseRow();
    if (r >= 0 && r < g.rows() && g.row() != r) {
        g.setRow(r);
        g.setCol(0);
        g.setColSel(1);
    }
    if (g.row() >= 0 && g.cellBackColor() != MediaTypeTable::kSelectionColour)
        g.setCellBackColor(MediaTypeTable::kSelectionColour);
}

void MediaTypeChooser::FormMain_GridMEDIATYPE_LeaveCell()
{
    auto& g = c_.GridMEDIATYPE->model();
    if (g.row() < 0 || g.col() < 0)
        return;
    g.setCellBackColor(g.rowHeight(g.row()) == MediaTypeTable::kSeparatorHeight ? MediaTypeTable::kSeparatorColour
                                                                                 : MediaTypeTable::kBackColour);
    if (g.col() == 1)
        g.setCellForeColor(MediaTypeTable::kDescriptionColour);
    mediaListTravel_ = QString::number(g.row());
}

void MediaTypeChooser::FormMain_GridMEDIATYPE_EnterCell()
{
    auto& g = c_.GridMEDIATYPE->model();
    if (!host_.startupDone() || g.row() < 0)
        return;
    // Once started, the list keeps its current cell on the type cell, where
    // the skip rule and the commit read the row: a press on a description or
    // the Right key lands there too.
    if (g.col() != 0) {
        g.setCol(0);
        g.setColSel(1);
        return;
    }
    bool ok = false;
    const int left = mediaListTravel_.toInt(&ok);
    mediaListTravel_ = (ok ? left : 0) < g.row() ? kTravelDown : kTravelUp;
    // A separator is never the current row; the list starts and ends on a
    // filled row, so the walk stays inside it.
    for (int guard = 0; g.text().isEmpty() && guard < g.rows(); ++guard) {
        const int next = mediaListTravel_ == kTravelUp ? g.row() - 1 : g.row() + 1;
        if (next < 0 || next >= g.rows())
            break;
        g.setRow(next);
    }
}

void MediaTypeChooser::FormMain_GridMEDIATYPE_KeyDown(int keyCode, int)
{
    if (keyCode == forms::keys::kEnter)
        commitMediaTypeChoice();
}

void MediaTypeChooser::FormMain_GridMEDIATYPE_MouseUp(int, int, double, double) { commitMediaTypeChoice(); }

void MediaTypeChooser::FormMain_GridMEDIATYPE_LostFocus()
{
    if (forms::activeControl() != c_.ComboMEDIA)
        closeMediaList();
}

void MediaTypeChooser::FormMain_GridMEDIATYPE_Scroll()
{
    const auto& g = c_.GridMEDIATYPE->model();
    c_.ShapeSCROLLBOX->setTop(int(MediaTypeTable::thumbTop(g.row(), g.rows()) + 0.5));
}

void MediaTypeChooser::commitMediaTypeChoice()
{
    auto& g = c_.GridMEDIATYPE->model();
    if (g.rows() == 0) {
        closeMediaList();
        return;
    }
    // The type cell of the current row decides, whichever cell is current: a
    // description never begins with four blanks and would take the row below.
    const MediaTypeTable::CommitResult c = MediaTypeTable::commit(g.row());
    if (c.row != g.row() || g.col() != 0) {
        g.setCurrentCell(c.row, 0);
        g.setColSel(1);
    }
    // Hiding the focused list would hand the focus on to the next control in
    // tab order (the style box); the choice returns it to the face instead.
    if (c_.GridMEDIATYPE->hasFocus())
        c_.ComboMEDIA->setFocus(Qt::OtherFocusReason);
    c_.ComboMEDIA->setText(c.name);
    closeMediaList();
}

} // namespace entry
