#include "entry/ui/entry_panel.h"

#include "entry/media_types.h"
#include "entry/roles.h"
#include "platform/desktop/keys.h"
#include "platform/forms/glyphs.h"

#include <QApplication>
#include <QPointer>
#include <algorithm>

namespace entry {

namespace {

constexpr Bgr kFocusColour = 0xFF6600;
constexpr Bgr kTextColour = 0x000000;
constexpr Bgr kWhite = 0xFFFFFF;
constexpr Bgr kLightGrey = 0xE0E0E0;
constexpr Bgr kGrey = 0xC0C0C0;
constexpr Bgr kCaptionGrey = 0x808080;
constexpr Bgr kDarkGrey = 0x404040;

const QString kDown = QStringLiteral("u");
const QString kUp = QStringLiteral("t");
const QString kFiveUp = QStringLiteral("{UP}{UP}{UP}{UP}{UP}");
const QString kFiveDown = QStringLiteral("{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}");

constexpr int kKeyEnter = 13;
constexpr int kKeySpace = 32;
constexpr int kKeyDown = 40;

void placeWidget(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(forms::twipsRect(left, top, width, height));
}

forms::Label* caption(QWidget* parent, const QString& text, int l, int t, int w, int h)
{
    auto* lab = new forms::Label(parent);
    lab->move(l, t, w, h);
    lab->setBackStyle(0);
    lab->setForeColor(kCaptionGrey);
    lab->setCaption(text);
    return lab;
}

forms::Label* glyph(QWidget* parent, const QString& letter, int l, int t)
{
    auto* lab = new forms::Label(parent);
    lab->move(l, t, 225, 210);
    lab->setBackStyle(0);
    lab->setFontName(QString::fromLatin1(forms::kMarlett));
    lab->setFontSize(9.75);
    lab->setAlignment(forms::Label::Center);
    lab->setCaption(letter);
    return lab;
}

forms::TextBox* box(QWidget* parent, int l, int t, int w, int h)
{
    auto* b = new forms::TextBox(parent);
    b->move(l, t, w, h);
    b->setBorderStyle(0);
    b->setBackColor(kWhite);
    b->setForeColor(kTextColour);
    b->setFontName(QString::fromLatin1(forms::kTahoma));
    b->setFontSize(9.75);
    return b;
}

forms::Frame* frame(QWidget* parent, int l, int t, int w, int h, Bgr back)
{
    auto* f = new forms::Frame(parent);
    f->move(l, t, w, h);
    f->setBorderStyle(0);
    f->setBackColor(back);
    return f;
}

void setShown(QWidget* w, bool on)
{
    if (w && w->isHidden() == on)
        w->setVisible(on);
}

void caretToEnd(forms::TextBox* b) { b->setSelStart(int(b->text().size())); }

} // namespace

EntryPanel::EntryPanel(QWidget* workArea, EntryHost& host)
    : QObject(workArea)
    , FrameMAIN(workArea)
    , host_(host)
{
    build();
    connectHandlers();
}

EntryPanel::~EntryPanel() = default;

// ---- construction ----------------------------------------------------------

void EntryPanel::build()
{
    buildSlots();
    buildAuthorPanel();
    buildArrows();
    buildChooser();
    applyAuthorPanel();
}

void EntryPanel::buildSlots()
{
    LabelDETAILS = new forms::Label(FrameMAIN);
    LabelDETAILS->move(15, 990, 7260, 195);
    LabelDETAILS->setBackStyle(0);
    LabelDETAILS->setFontBold(true);
    LabelDETAILS->setForeColor(kDarkGrey);

    for (const SlotInfo& info : slotInfos()) {
        const size_t i = size_t(slotIndex(info.slot));
        slotLabels_[i] = caption(FrameMAIN, info.designCaption, info.labelLeft, info.labelTop, info.labelWidth,
                                 kSlotLabelHeight);
        slotLabels_[i]->setObjectName(info.captionLabel);
        slotBoxes_[i] = box(FrameMAIN, info.boxLeft, info.boxTop, info.boxWidth, kSlotBoxHeight);
        slotBoxes_[i]->setObjectName(info.textBox);
    }
    auto at = [this](Slot s) { return slotBoxes_[size_t(slotIndex(s))]; };
    auto cap = [this](Slot s) { return slotLabels_[size_t(slotIndex(s))]; };
    TextARTICLETITLE = at(Slot::mainTitle);
    TextJOURNALTITLE = at(Slot::secondaryTitle);
    TextPUBDATE = at(Slot::itemDate);
    TextEDITION = at(Slot::editionOrVolume);
    TextISSUE = at(Slot::issueOrVolume);
    TextPUBLISHER = at(Slot::publisher);
    TextPUBPLACE = at(Slot::place);
    TextFIRSTPAGE = at(Slot::startLocator);
    TextLASTPAGE = at(Slot::endLocator);
    TextURL = at(Slot::webAddress);
    LabelARTICLETITLE = cap(Slot::mainTitle);
    LabelJOURNALTITLE = cap(Slot::secondaryTitle);
    LabelPUBDATE = cap(Slot::itemDate);
    LabelEDITION = cap(Slot::editionOrVolume);
    LabelISSUE = cap(Slot::issueOrVolume);
    LabelPUBLISHER = cap(Slot::publisher);
    LabelPUBPLACE = cap(Slot::place);
    LabelFIRSTPAGE = cap(Slot::startLocator);
    LabelLASTPAGE = cap(Slot::endLocator);
    LabelURL = cap(Slot::webAddress);
}

void EntryPanel::buildAuthorPanel()
{
    FrameAUTHORLIST = frame(FrameMAIN, 15, 1275, 7260, 495, kWhite);
    FrameAUTHORS = frame(FrameAUTHORLIST, 0, 0, 7260, kAuthorLineCount * kAuthorLineSpacing + 45, kWhite);
    for (int k = 0; k < kAuthorLineCount; ++k) {
        const int y = kAuthorLineSpacing * k;
        LabelLASTNAME.insert(k, caption(FrameAUTHORS, lastNameCaption(k), 0, y, 2400, 195));
        TextLASTNAME.insert(k, box(FrameAUTHORS, 0, 195 + y, 2400, 300));
        LabelFIRSTNAME.insert(k, caption(FrameAUTHORS, kFirstNameCaption, 2430, y, 2400, 195));
        TextFIRSTNAME.insert(k, box(FrameAUTHORS, 2430, 195 + y, 2400, 300));
        LabelOTHERNAME.insert(k, caption(FrameAUTHORS, kOtherNamesCaption, 4860, y, 2400, 195));
        TextOTHERNAME.insert(k, box(FrameAUTHORS, 4860, 195 + y, 2400, 300));
    }
    // The role column lies over the right end of the other-names column.
    FrameEDITOR = frame(FrameAUTHORS, kRoleColumnClosed.frameLeft, 0, kRoleColumnClosed.frameWidth, 5445, kWhite);
    FrameEDITOR->hide();
    for (int k = 0; k < kAuthorLineCount; ++k) {
        const int y = kAuthorLineSpacing * k;
        LabelEDITOR.insert(k, caption(FrameEDITOR, kRoleCaption, 0, y, 585, 195));
        LabelEDITORCHECK.insert(
            k, box(FrameEDITOR, kRoleColumnClosed.boxLeft, 195 + y, kRoleColumnClosed.boxWidth, 300));
        // Every button's release opens or closes the chooser, the right one too.
        LabelEDITORCHECK(k)->setContextMenuPolicy(Qt::PreventContextMenu);
        auto* sq = new forms::Shape(FrameEDITOR);
        sq->move(kRoleColumnClosed.shapeLeft, 195 + y, 255, 255);
        sq->setFillStyle(0);
        sq->setFillColor(kWhite);
        sq->setBorderColor(kLightGrey);
        ShapeFUNCTION.insert(k, sq);
        auto* arrow = glyph(FrameEDITOR, kDown, kRoleColumnClosed.arrowLeft, 225 + y);
        LabelAUTHORDOWN.insert(k, arrow);
    }

    // The role chooser drops down over the lower edge of the open role box.
    GridAUTHORTYPE = new forms::FlexGridView(FrameMAIN);
    auto& g = GridAUTHORTYPE->model();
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
    placeWidget(GridAUTHORTYPE, RoleChooserDesign::kLeft, RoleChooserDesign::kTop, RoleChooserDesign::kWidth,
                RoleChooserDesign::kRowHeight);
    GridAUTHORTYPE->hide();
}

void EntryPanel::buildArrows()
{
    auto frameShape = [](QWidget* parent, int l, int t, Bgr border) {
        auto* s = new forms::Shape(parent);
        s->move(l, t, 255, 255);
        s->setBorderColor(border);
        s->setFillStyle(1);
        return s;
    };
    ShapeSCROLL.insert(0, frameShape(FrameMAIN, 7305, 1215, kLightGrey));
    ShapeSCROLL.insert(1, frameShape(FrameMAIN, 7305, 1470, kLightGrey));
    LabelSCROLL.insert(0, glyph(FrameMAIN, kUp, 7320, 1245));
    LabelSCROLL.insert(1, glyph(FrameMAIN, kDown, 7320, 1500));
    ShapeSCROLLAUTH = new forms::Shape(FrameMAIN);
    ShapeSCROLLAUTH->move(7290, kAuthorMarkerBase, 30, 105);
    ShapeSCROLLAUTH->setFillStyle(0);
    ShapeSCROLLAUTH->setFillColor(kGrey);
    ShapeSCROLLAUTH->setBorderColor(kGrey);
    for (int i : {0, 1}) {
        ShapeSCROLL(i)->hide();
        LabelSCROLL(i)->hide();
        LabelSCROLL(i)->setEnabled(false);
    }
    ShapeSCROLLAUTH->hide();

    LabelSCROLL.insert(21, glyph(FrameMAIN, kUp, 45, 30));
    LabelSCROLL.insert(22, glyph(FrameMAIN, kDown, 45, 285));
    LabelSCROLL(21)->hide();
    LabelSCROLL(22)->hide();
    for (int i : {0, 1, 11, 12, 21, 22})
        if (LabelSCROLL(i))
            LabelSCROLL(i)->setTag(QStringLiteral("0"));
}

void EntryPanel::buildChooser()
{
    ComboMEDIA = box(FrameMAIN, 15, 480, 2145, 255);
    ComboMEDIA->setFontSize(8.25);
    ComboMEDIA->setToolTipText(MediaTypeTable::kChooserTooltip);
    // The face shows the list's choice; names are never typed in.
    ComboMEDIA->setLocked(true);
    // Every button's release toggles the list, the right one too.
    ComboMEDIA->setContextMenuPolicy(Qt::PreventContextMenu);
    LabelMEDIADOWN = glyph(FrameMAIN, kDown, 2175, 510);
    LabelMEDIADOWN->setToolTipText(MediaTypeTable::kChooserTooltip);

    GridMEDIATYPE = new forms::FlexGridView(FrameMAIN);
    auto& g = GridMEDIATYPE->model();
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
    placeWidget(GridMEDIATYPE, 15, 750, 6000, 3120);
    GridMEDIATYPE->hide();

    FrameSCROLL = frame(FrameMAIN, 5715, 750, 300, 3120, kLightGrey);
    auto arrowBox = [this](int t) {
        auto* s = new forms::Shape(FrameSCROLL);
        s->move(30, t, 255, 255);
        s->setBorderColor(kGrey);
        return s;
    };
    ShapeSCROLL.insert(11, arrowBox(0));
    ShapeSCROLL.insert(12, arrowBox(255));
    LabelSCROLL.insert(11, glyph(FrameSCROLL, kUp, 45, 30));
    LabelSCROLL.insert(12, glyph(FrameSCROLL, kDown, 45, 285));
    ShapeSCROLLBOX = new forms::Shape(FrameSCROLL);
    ShapeSCROLLBOX->move(30, 510, 255, 390);
    ShapeSCROLLBOX->setFillStyle(0);
    ShapeSCROLLBOX->setFillColor(kGrey);
    ShapeSCROLLBOX->setBorderColor(kCaptionGrey);
    FrameSCROLL->hide();

    // The drop-down lists lie over the form.
    GridAUTHORTYPE->raise();
    GridMEDIATYPE->raise();
    FrameSCROLL->raise();
}

void EntryPanel::connectHandlers()
{
    using forms::FlexGridView;
    using forms::Label;
    using forms::TextBox;

    connect(ComboMEDIA, &TextBox::change, this, [this] { FormMain_ComboMEDIA_Change(); });
    connect(ComboMEDIA, &TextBox::gotFocus, this, [this] { FormMain_ComboMEDIA_GotFocus(); });
    connect(ComboMEDIA, &TextBox::lostFocus, this, [this] { FormMain_ComboMEDIA_LostFocus(); });
    connect(ComboMEDIA, &TextBox::keyDown, this, [this](int& k, int s) { FormMain_ComboMEDIA_KeyDown(k, s); });
    connect(ComboMEDIA, &TextBox::mouseUp, this, &EntryPanel::FormMain_ComboMEDIA_MouseUp);
    connect(LabelMEDIADOWN, &Label::mouseUp, this, &EntryPanel::FormMain_LabelMEDIADOWN_MouseUp);
    connect(GridMEDIATYPE, &FlexGridView::mouseMove, this, &EntryPanel::FormMain_GridMEDIATYPE_MouseMove);
    connect(GridMEDIATYPE, &FlexGridView::leaveCell, this, &EntryPanel::FormMain_GridMEDIATYPE_LeaveCell);
    connect(GridMEDIATYPE, &FlexGridView::enterCell, this, &EntryPanel::FormMain_GridMEDIATYPE_EnterCell);
    connect(GridMEDIATYPE, &FlexGridView::keyDown, this, &EntryPanel::FormMain_GridMEDIATYPE_KeyDown);
    connect(GridMEDIATYPE, &FlexGridView::mouseUp, this, &EntryPanel::FormMain_GridMEDIATYPE_MouseUp);
    connect(GridMEDIATYPE, &FlexGridView::lostFocus, this, &EntryPanel::FormMain_GridMEDIATYPE_LostFocus);
    connect(GridMEDIATYPE, &FlexGridView::scrolled, this, &EntryPanel::FormMain_GridMEDIATYPE_Scroll);

    TextLASTNAME.on(&TextBox::change, [this](int i) { FormMain_TextLASTNAME_Change(i); });
    TextLASTNAME.on(&TextBox::gotFocus, [this](int i) { FormMain_TextLASTNAME_GotFocus(i); });
    TextLASTNAME.on(&TextBox::lostFocus, [this](int i) { FormMain_TextLASTNAME_LostFocus(i); });
    TextFIRSTNAME.on(&TextBox::gotFocus, [this](int i) { FormMain_TextFIRSTNAME_GotFocus(i); });
    TextFIRSTNAME.on(&TextBox::lostFocus, [this](int i) { FormMain_TextFIRSTNAME_LostFocus(i); });
    TextOTHERNAME.on(&TextBox::gotFocus, [this](int i) { FormMain_TextOTHERNAME_GotFocus(i); });
    TextOTHERNAME.on(&TextBox::lostFocus, [this](int i) { FormMain_TextOTHERNAME_LostFocus(i); });
    LabelLASTNAME.on(&Label::click, [this](int i) { FormMain_LabelLASTNAME_Click(i); });
    LabelFIRSTNAME.on(&Label::click, [this](int i) { FormMain_LabelFIRSTNAME_Click(i); });
    LabelOTHERNAME.on(&Label::click, [this](int i) { FormMain_LabelOTHERNAME_Click(i); });

    LabelEDITORCHECK.on(&TextBox::gotFocus, [this](int i) { FormMain_LabelEDITORCHECK_GotFocus(i); });
    LabelEDITORCHECK.on(&TextBox::lostFocus, [this](int i) { FormMain_LabelEDITORCHECK_LostFocus(i); });
    LabelEDITORCHECK.on(&TextBox::keyDown,
                        [this](int i, int& k, int s) { FormMain_LabelEDITORCHECK_KeyDown(i, k, s); });
    LabelEDITORCHECK.on(&TextBox::mouseUp, [this](int i, int b, int s, double x, double y) {
        FormMain_LabelEDITORCHECK_MouseUp(i, b, s, x, y);
    });
    LabelAUTHORDOWN.on(&Label::mouseUp, [this](int i, int b, int s, double x, double y) {
        FormMain_LabelAUTHORDOWN_MouseUp(i, b, s, x, y);
    });
    LabelEDITOR.on(&Label::click, [this](int i) { FormMain_LabelEDITOR_Click(i); });
    connect(GridAUTHORTYPE, &FlexGridView::gotFocus, this, &EntryPanel::FormMain_GridAUTHORTYPE_GotFocus);
    connect(GridAUTHORTYPE, &FlexGridView::keyDown, this, &EntryPanel::FormMain_GridAUTHORTYPE_KeyDown);
    connect(GridAUTHORTYPE, &FlexGridView::leaveCell, this, &EntryPanel::FormMain_GridAUTHORTYPE_LeaveCell);
    connect(GridAUTHORTYPE, &FlexGridView::mouseMove, this, &EntryPanel::FormMain_GridAUTHORTYPE_MouseMove);
    connect(GridAUTHORTYPE, &FlexGridView::mouseUp, this, &EntryPanel::FormMain_GridAUTHORTYPE_MouseUp);
    connect(GridAUTHORTYPE, &FlexGridView::lostFocus, this, &EntryPanel::FormMain_GridAUTHORTYPE_LostFocus);

    connect(TextEDITION, &TextBox::change, this, [this] { FormMain_TextEDITION_Change(); });
    connect(TextEDITION, &TextBox::validate, this, [this](bool& c) { FormMain_TextEDITION_Validate(c); });
    connect(TextISSUE, &TextBox::change, this, [this] { FormMain_TextISSUE_Change(); });
    connect(TextFIRSTPAGE, &TextBox::change, this, [this] { FormMain_TextFIRSTPAGE_Change(); });
    connect(TextPUBDATE, &TextBox::validate, this, [this](bool& c) { FormMain_TextPUBDATE_Validate(c); });
    connect(TextFIRSTPAGE, &TextBox::validate, this, [this](bool& c) { FormMain_TextFIRSTPAGE_Validate(c); });
    connect(TextPUBLISHER, &TextBox::validate, this, [this](bool& c) { FormMain_TextPUBLISHER_Validate(c); });
    for (const SlotInfo& info : slotInfos()) {
        const Slot s = info.slot;
        connect(slotBox(s), &TextBox::gotFocus, this, [this, s] { FormMain_SlotBox_GotFocus(s); });
        connect(slotBox(s), &TextBox::lostFocus, this, [this, s] { FormMain_SlotBox_LostFocus(s); });
        connect(slotCaption(s), &Label::click, this, [this, s] { FormMain_SlotCaption_Click(s); });
    }

    LabelSCROLL.on(&Label::mouseUp, [this](int i, int b, int s, double x, double y) {
        FormMain_LabelSCROLL_MouseUp(i, b, s, x, y);
    });
}

// ---- helpers -----------------------------------------------------------------

LastNames EntryPanel::lastNames() const
{
    LastNames names;
    for (int k = 0; k < kAuthorLineCount; ++k)
        names[size_t(k)] = TextLASTNAME(k)->text();
    return names;
}

void EntryPanel::applyAuthorPanel()
{
    for (int k = 0; k < kAuthorLineCount; ++k) {
        const AuthorLineShown& line = panel_.lines[size_t(k)];
        setShown(LabelLASTNAME(k), line.lastName);
        setShown(TextLASTNAME(k), line.lastName);
        setShown(LabelFIRSTNAME(k), line.firstName);
        setShown(TextFIRSTNAME(k), line.firstName);
        setShown(LabelOTHERNAME(k), line.otherNames);
        setShown(TextOTHERNAME(k), line.otherNames);
        setShown(LabelEDITOR(k), line.role);
        setShown(LabelEDITORCHECK(k), line.role);
        setShown(LabelAUTHORDOWN(k), line.role);
        setShown(ShapeFUNCTION(k), line.role);
    }
    FrameAUTHORS->setTop(panel_.authorsFrameTop());
    LabelSCROLL(0)->setTag(QString::number(panel_.shownLine));
    LabelSCROLL(0)->setEnabled(panel_.upEnabled);
    LabelSCROLL(1)->setEnabled(panel_.downEnabled);
    ShapeSCROLLAUTH->setTop(panel_.markerTop());
    // The marker belongs to the panel: it never shows for a type without authors.
    setShown(ShapeSCROLLAUTH, panel_.markerShown && authorsShown());
}

void EntryPanel::closedRoleLayout(int line)
{
    const int k = std::clamp(line, 0, kLastAuthorLine);
    FrameEDITOR->setLeft(kRoleColumnClosed.frameLeft);
    FrameEDITOR->setWidth(kRoleColumnClosed.frameWidth);
    LabelEDITORCHECK(k)->setLeft(kRoleColumnClosed.boxLeft);
    LabelEDITORCHECK(k)->setWidth(kRoleColumnClosed.boxWidth);
    ShapeFUNCTION(k)->setLeft(kRoleColumnClosed.shapeLeft);
    LabelAUTHORDOWN(k)->setLeft(kRoleColumnClosed.arrowLeft);
}

void EntryPanel::focusIfPossible(QWidget* w)
{
    if (w && w->isVisible() && w->isEnabled())
        w->setFocus(Qt::OtherFocusReason);
}

// ---- start-up operations ---------------------------------------------------

void EntryPanel::fillMediaTypeList()
{
    auto& g = GridMEDIATYPE->model();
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

void EntryPanel::markStartupMediaType()
{
    auto& g = GridMEDIATYPE->model();
    if (g.rows() <= MediaTypeTable::kDefaultRow)
        return;
    g.setRow(MediaTypeTable::kDefaultRow);
    g.setCellBackColor(MediaTypeTable::kSelectionColour);
    g.setCol(0);
    g.setColSel(1);
}

void EntryPanel::setMediaType(const QString& name) { ComboMEDIA->setText(name); }

void EntryPanel::fillAuthorRoleList()
{
    auto& g = GridAUTHORTYPE->model();
    g.setRows(0);
    g.setColWidth(0, RoleChooserDesign::kTickColumnWidth);
    g.setColWidth(1, RoleChooserDesign::kWordColumnWidth);
    LabelEDITORCHECK(panel_.shownLine)->setText(QString());
    roleWords_ = RoleChoiceTable::wordsFor(ComboMEDIA->text());
    for (const QString& w : roleWords_)
        g.appendRow({QString(), w});
    g.setRowHeight(-1, RoleChooserDesign::kRowHeight);
    GridAUTHORTYPE->setGeometry(forms::twipsRect(RoleChooserDesign::kLeft, RoleChooserDesign::kTop,
                                                 RoleChooserDesign::kWidth,
                                                 RoleChooserDesign::height(g.rows())));
}

QList<QWidget*> EntryPanel::tabOrder() const
{
    return QList<QWidget*>{ComboMEDIA, GridMEDIATYPE} + tabOrderAfterStyleList();
}

QList<QWidget*> EntryPanel::tabOrderAfterStyleList() const
{
    QList<QWidget*> order;
    for (int k = 0; k < kAuthorLineCount; ++k)
        order << TextLASTNAME(k) << TextFIRSTNAME(k) << TextOTHERNAME(k) << LabelEDITORCHECK(k);
    for (forms::TextBox* b : slotBoxes_)
        order << b;
    return order;
}

QList<QWidget*> EntryPanel::handCursorControls() const
{
    QList<QWidget*> list;
    for (int k = 0; k < kAuthorLineCount; ++k)
        list << LabelLASTNAME(k) << LabelFIRSTNAME(k) << LabelOTHERNAME(k) << LabelEDITOR(k) << LabelAUTHORDOWN(k);
    list << ComboMEDIA << LabelMEDIADOWN;
    for (forms::Label* l : slotLabels_)
        if (l != LabelURL)
            list << l;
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
    auto shownText = [authors](const forms::TextBox* b) { return authors && b->shown() ? b->text() : QString(); };
    for (int k = 0; k < kAuthorLineCount; ++k) {
        r[authorLastNameField(k)] = shownText(TextLASTNAME(k));
        r[authorFirstNameField(k)] = shownText(TextFIRSTNAME(k));
        r[authorOtherNamesField(k)] = shownText(TextOTHERNAME(k));
        r[authorRoleField(k)] = LabelEDITORCHECK(k)->text();
    }
    for (const SlotInfo& info : slotInfos()) {
        const forms::TextBox* b = slotBox(info.slot);
        r[info.field] = b->shown() ? b->text() : QString();
    }
    return r;
}

int EntryPanel::missingRequiredCount() const
{
    std::array<bool, kSlotCount> shown{};
    std::array<QString, kSlotCount> text;
    for (int i = 0; i < kSlotCount; ++i) {
        shown[size_t(i)] = slotBoxes_[size_t(i)]->shown();
        text[size_t(i)] = slotBoxes_[size_t(i)]->text();
    }
    return countMissingRequired(authorsShown() && TextLASTNAME(0)->shown(), TextLASTNAME(0)->text(), shown, text);
}

void EntryPanel::clearEntryForm()
{
    for (int k = 0; k < kAuthorLineCount; ++k) {
        TextLASTNAME(k)->setText(QString());
        TextFIRSTNAME(k)->setText(QString());
        TextOTHERNAME(k)->setText(QString());
        LabelEDITORCHECK(k)->setText(QString());
    }
    panel_.lastNamesWritten(lastNames());
    applyAuthorPanel();
    for (forms::TextBox* b : slotBoxes_)
        b->setText(QString());
}

void EntryPanel::clearForNewItem()
{
    clearEntryForm();
    focusIfPossible(authorsShown() ? static_cast<QWidget*>(TextLASTNAME(0)) : TextARTICLETITLE);
    resetAuthorScroll();
}

void EntryPanel::loadRecord(const catalogue::CatalogueRecord& record)
{
    using namespace catalogue;
    // The type first, so that every later write is judged by the item's own layout.
    ComboMEDIA->setText(record[catalogue::mediaType]);
    closeMediaList();
    for (int k = 0; k < kAuthorLineCount; ++k) {
        TextLASTNAME(k)->setText(record[authorLastNameField(k)]);
        TextFIRSTNAME(k)->setText(record[authorFirstNameField(k)]);
        TextOTHERNAME(k)->setText(record[authorOtherNamesField(k)]);
    }
    // Unchanged last names raised no change: every line is judged again.
    panel_.lastNamesWritten(lastNames());
    applyAuthorPanel();
    for (const SlotInfo& info : slotInfos())
        slotBox(info.slot)->setText(record[info.field]);
    for (int k = 0; k < kAuthorLineCount; ++k)
        LabelEDITORCHECK(k)->setText(record[authorRoleField(k)]);
}

// ---- author panel --------------------------------------------------------------

void EntryPanel::showAuthorLine(int line)
{
    panel_.showLine(line, lastNames());
    applyAuthorPanel();
}

void EntryPanel::resetAuthorScroll() { showAuthorLine(0); }

void EntryPanel::updateAuthorArrows()
{
    panel_.updateArrows(lastNames());
    applyAuthorPanel();
}

void EntryPanel::FormMain_TextLASTNAME_Change(int index)
{
    panel_.lastNameChanged(index, lastNames());
    applyAuthorPanel();
}

void EntryPanel::FormMain_TextLASTNAME_GotFocus(int index)
{
    if (forms::TextBox* b = TextLASTNAME(index))
        b->setForeColor(kFocusColour);
    showAuthorLine(index);
}

void EntryPanel::FormMain_TextLASTNAME_LostFocus(int index)
{
    if (forms::TextBox* b = TextLASTNAME(index))
        b->setForeColor(kTextColour);
}

void EntryPanel::FormMain_TextFIRSTNAME_GotFocus(int index)
{
    if (forms::TextBox* b = TextFIRSTNAME(index))
        b->setForeColor(kFocusColour);
}

void EntryPanel::FormMain_TextFIRSTNAME_LostFocus(int index)
{
    if (forms::TextBox* b = TextFIRSTNAME(index))
        b->setForeColor(kTextColour);
}

void EntryPanel::FormMain_TextOTHERNAME_GotFocus(int index)
{
    if (forms::TextBox* b = TextOTHERNAME(index))
        b->setForeColor(kFocusColour);
}

void EntryPanel::FormMain_TextOTHERNAME_LostFocus(int index)
{
    if (forms::TextBox* b = TextOTHERNAME(index))
        b->setForeColor(kTextColour);
}

void EntryPanel::FormMain_LabelLASTNAME_Click(int index) { focusIfPossible(TextLASTNAME(index)); }
void EntryPanel::FormMain_LabelFIRSTNAME_Click(int index) { focusIfPossible(TextFIRSTNAME(index)); }
void EntryPanel::FormMain_LabelOTHERNAME_Click(int index) { focusIfPossible(TextOTHERNAME(index)); }

// ---- role chooser ----------------------------------------------------------------

void EntryPanel::FormMain_LabelEDITORCHECK_GotFocus(int index)
{
    if (forms::TextBox* b = LabelEDITORCHECK(index)) {
        b->setSelStart(0);
        b->setForeColor(kFocusColour);
    }
}

void EntryPanel::FormMain_LabelEDITORCHECK_LostFocus(int index)
{
    if (forms::TextBox* b = LabelEDITORCHECK(index))
        b->setForeColor(kTextColour);
}

void EntryPanel::FormMain_LabelEDITORCHECK_KeyDown(int /*index*/, int& keyCode, int /*shift*/)
{
    if (keyCode == kKeyDown)
        toggleAuthorRoleList();
}

void EntryPanel::FormMain_LabelEDITORCHECK_MouseUp(int index, int, int, double, double)
{
    if (roleListOpen())
        collapseAuthorRoleList();
    else
        expandAuthorRoleList(index);
}

void EntryPanel::FormMain_LabelAUTHORDOWN_MouseUp(int, int, int, double, double) { toggleAuthorRoleList(); }

void EntryPanel::FormMain_LabelEDITOR_Click(int index) { focusIfPossible(LabelEDITORCHECK(index)); }

void EntryPanel::FormMain_GridAUTHORTYPE_GotFocus()
{
    auto& g = GridAUTHORTYPE->model();
    const std::vector<bool> ticks = roleTicks(roleWords_, LabelEDITORCHECK(panel_.shownLine)->text());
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

void EntryPanel::FormMain_GridAUTHORTYPE_KeyDown(int keyCode, int)
{
    auto& g = GridAUTHORTYPE->model();
    if (keyCode == kKeySpace) {
        if (g.row() < 0)
            return;
        g.setCol(0);
        const bool on = g.text() == RoleChooserDesign::kTick;
        g.setText(on ? QString() : RoleChooserDesign::kTick);
        g.setColSel(1);
    } else if (keyCode == kKeyEnter) {
        commitAuthorRoles();
    }
}

void EntryPanel::FormMain_GridAUTHORTYPE_LeaveCell()
{
    auto& g = GridAUTHORTYPE->model();
    if (g.col() == 0)
        g.setCellBackColor(RoleChooserDesign::kLeftTickCellColour);
}

void EntryPanel::FormMain_GridAUTHORTYPE_MouseMove(int, int, double, double)
{
    auto& g = GridAUTHORTYPE->model();
    const int r = GridAUTHORTYPE->mouseRow();
    if (r < 0 || r >= g.rows())
        return;
    g.setRow(r);
    g.setColSel(1);
}

void EntryPanel::FormMain_GridAUTHORTYPE_MouseUp(int, int, double, double)
{
    auto& g = GridAUTHORTYPE->model();
    const int r = GridAUTHORTYPE->mouseRow();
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

void EntryPanel::FormMain_GridAUTHORTYPE_LostFocus()
{
    QWidget* now = forms::activeControl();
    for (int k = 0; k < kAuthorLineCount; ++k)
        if (now && now == LabelEDITORCHECK(k))
            return;
    collapseAuthorRoleList();
}

void EntryPanel::toggleAuthorRoleList()
{
    const int k = panel_.shownLine;
    if (!roleListOpen()) {
        LabelEDITORCHECK(k)->setSelStart(0);
        expandAuthorRoleList(k);
    } else {
        focusIfPossible(LabelEDITORCHECK(k));
        collapseAuthorRoleList();
    }
}

void EntryPanel::expandAuthorRoleList(int line)
{
    const int k = panel_.shownLine;
    GridAUTHORTYPE->show();
    GridAUTHORTYPE->raise();
    GridAUTHORTYPE->setFocus(Qt::OtherFocusReason);
    // Without the focus (the window not active) the ticks are shown all the same.
    if (!GridAUTHORTYPE->hasFocus())
        FormMain_GridAUTHORTYPE_GotFocus();
    roleEditLine_ = std::clamp(line, 0, kLastAuthorLine);
    FrameEDITOR->setLeft(kRoleColumnOpen.frameLeft);
    FrameEDITOR->setWidth(kRoleColumnOpen.frameWidth);
    LabelEDITORCHECK(k)->setLeft(kRoleColumnOpen.boxLeft);
    LabelEDITORCHECK(k)->setWidth(kRoleColumnOpen.boxWidth);
    ShapeFUNCTION(k)->setLeft(kRoleColumnOpen.shapeLeft);
    LabelAUTHORDOWN(k)->setLeft(kRoleColumnOpen.arrowLeft);
}

void EntryPanel::collapseAuthorRoleList()
{
    closedRoleLayout(panel_.shownLine);
    GridAUTHORTYPE->hide();
}

void EntryPanel::commitAuthorRoles()
{
    auto& g = GridAUTHORTYPE->model();
    std::vector<bool> ticks;
    for (int r = 0; r < g.rows(); ++r)
        ticks.push_back(g.textMatrix(r, 0) == RoleChooserDesign::kTick);
    forms::TextBox* b = LabelEDITORCHECK(roleEditLine_);
    b->setText(joinRoleWords(roleWords_, ticks));
    caretToEnd(b);
    const int k = panel_.shownLine;
    closedRoleLayout(k);
    focusIfPossible(LabelEDITORCHECK(k));
    // The box's focus handler puts the caret at 0; after a commit it stands
    // after the words written.
    caretToEnd(b);
    GridAUTHORTYPE->hide();
}

// ---- media type chooser ------------------------------------------------------------

void EntryPanel::openMediaList()
{
    GridMEDIATYPE->show();
    FrameSCROLL->show();
    GridMEDIATYPE->raise();
    FrameSCROLL->raise();
    GridMEDIATYPE->setFocus(Qt::OtherFocusReason);
}

void EntryPanel::closeMediaList()
{
    GridMEDIATYPE->hide();
    FrameSCROLL->hide();
}

void EntryPanel::FormMain_ComboMEDIA_Change() { applyMediaTypeToEntryForm(); }

void EntryPanel::FormMain_ComboMEDIA_GotFocus()
{
    resetAuthorScroll();
    ComboMEDIA->setForeColor(MediaTypeTable::kFaceFocusColour);
}

void EntryPanel::FormMain_ComboMEDIA_LostFocus() { ComboMEDIA->setForeColor(kTextColour); }

void EntryPanel::FormMain_ComboMEDIA_KeyDown(int& keyCode, int)
{
    if (keyCode == kKeyDown)
        openMediaList();
}

void EntryPanel::FormMain_ComboMEDIA_MouseUp(int, int, double, double)
{
    if (mediaListOpen())
        closeMediaList();
    else
        openMediaList();
}

void EntryPanel::FormMain_LabelMEDIADOWN_MouseUp(int button, int shift, double x, double y)
{
    FormMain_ComboMEDIA_MouseUp(button, shift, x, y);
}

void EntryPanel::FormMain_GridMEDIATYPE_MouseMove(int, int, double, double)
{
    auto& g = GridMEDIATYPE->model();
    const int r = GridMEDIATYPE->mouseRow();
    if (r >= 0 && r < g.rows() && g.row() != r) {
        g.setRow(r);
        g.setCol(0);
        g.setColSel(1);
    }
    if (g.row() >= 0 && g.cellBackColor() != MediaTypeTable::kSelectionColour)
        g.setCellBackColor(MediaTypeTable::kSelectionColour);
}

void EntryPanel::FormMain_GridMEDIATYPE_LeaveCell()
{
    auto& g = GridMEDIATYPE->model();
    if (g.row() < 0 || g.col() < 0)
        return;
    g.setCellBackColor(g.rowHeight(g.row()) == MediaTypeTable::kSeparatorHeight ? MediaTypeTable::kSeparatorColour
                                                                                 : MediaTypeTable::kBackColour);
    if (g.col() == 1)
        g.setCellForeColor(MediaTypeTable::kDescriptionColour);
    mediaListTravel_ = QString::number(g.row());
}

void EntryPanel::FormMain_GridMEDIATYPE_EnterCell()
{
    auto& g = GridMEDIATYPE->model();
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

void EntryPanel::FormMain_GridMEDIATYPE_KeyDown(int keyCode, int)
{
    if (keyCode == kKeyEnter)
        commitMediaTypeChoice();
}

void EntryPanel::FormMain_GridMEDIATYPE_MouseUp(int, int, double, double) { commitMediaTypeChoice(); }

void EntryPanel::FormMain_GridMEDIATYPE_LostFocus()
{
    if (forms::activeControl() != ComboMEDIA)
        closeMediaList();
}

void EntryPanel::FormMain_GridMEDIATYPE_Scroll()
{
    const auto& g = GridMEDIATYPE->model();
    ShapeSCROLLBOX->setTop(int(MediaTypeTable::thumbTop(g.row(), g.rows()) + 0.5));
}

void EntryPanel::commitMediaTypeChoice()
{
    auto& g = GridMEDIATYPE->model();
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
    if (GridMEDIATYPE->hasFocus())
        ComboMEDIA->setFocus(Qt::OtherFocusReason);
    ComboMEDIA->setText(c.name);
    closeMediaList();
}

void EntryPanel::applyMediaTypeToEntryForm()
{
    const EntryLayout lay = layoutFor(ComboMEDIA->text());
    // The layout's own toggle shows the list without taking the focus, so an
    // item opened from the catalogue leaves the focus where it was.
    if (host_.startupDone()) {
        if (GridMEDIATYPE->isHidden()) {
            GridMEDIATYPE->show();
            FrameSCROLL->show();
            GridMEDIATYPE->raise();
            FrameSCROLL->raise();
        } else {
            closeMediaList();
        }
    }
    LabelDETAILS->setCaption(lay.detailsCaption);
    LabelSCROLL(0)->setToolTipText(lay.authorArrowTooltip);
    LabelSCROLL(1)->setToolTipText(lay.authorArrowTooltip);
    host_.setAddButton(lay.addCaption, lay.addTooltip);
    resetAuthorScroll();
    FrameEDITOR->hide();
    FrameAUTHORLIST->show();
    LabelSCROLL(0)->show();
    LabelSCROLL(1)->show();
    ShapeSCROLL(0)->show();
    ShapeSCROLL(1)->show();
    if (lay.known) {
        setShown(FrameEDITOR, lay.roleColumnShown);
        for (int i = 0; i < kSlotCount; ++i)
            slotLabels_[size_t(i)]->setCaption(lay.entries[size_t(i)].caption);
        if (!lay.authorPanelShown) {
            FrameAUTHORLIST->hide();
            LabelSCROLL(0)->hide();
            LabelSCROLL(1)->hide();
            ShapeSCROLL(0)->hide();
            ShapeSCROLL(1)->hide();
        }
        for (int i = 0; i < kSlotCount; ++i) {
            const bool on = lay.entries[size_t(i)].visible();
            setShown(slotLabels_[size_t(i)], on);
            setShown(slotBoxes_[size_t(i)], on);
        }
    }
    panel_.layoutApplied(lay.authorPanelShown, lastNames());
    applyAuthorPanel();
    FormMain_TextFIRSTPAGE_Change();
    fillAuthorRoleList();
}

// ---- field rules ---------------------------------------------------------------------

void EntryPanel::shorthandChange(ShorthandBox which, forms::TextBox* b)
{
    const QString type = ComboMEDIA->text();
    const QString start = b->text();
    int rule = 1;
    QPointer<forms::TextBox> guard(b);
    // Each write runs this handler again, nested, on the written text.
    while (auto w = nextShorthandWrite(which, type, start, b->text(), rule)) {
        rule = w->rule + 1;
        b->setText(w->text);
        if (!guard)
            return;
        caretToEnd(b);
    }
}

void EntryPanel::FormMain_TextEDITION_Change() { shorthandChange(ShorthandBox::Edition, TextEDITION); }

void EntryPanel::FormMain_TextISSUE_Change() { shorthandChange(ShorthandBox::Issue, TextISSUE); }

void EntryPanel::FormMain_TextFIRSTPAGE_Change()
{
    if (const auto shown = endLocatorShown(ComboMEDIA->text(), TextFIRSTPAGE->text())) {
        setShown(LabelLASTPAGE, *shown);
        setShown(TextLASTPAGE, *shown);
    }
}

void EntryPanel::rewriteOnLeave(forms::TextBox* b, const QString& text)
{
    if (text != b->text())
        b->setText(text);
}

void EntryPanel::FormMain_TextEDITION_Validate(bool&)
{
    rewriteOnLeave(TextEDITION, editionValidate(ComboMEDIA->text(), TextEDITION->text()));
}

void EntryPanel::FormMain_TextPUBDATE_Validate(bool&)
{
    rewriteOnLeave(TextPUBDATE, pubDateValidate(TextPUBDATE->text()));
}

void EntryPanel::FormMain_TextFIRSTPAGE_Validate(bool&)
{
    rewriteOnLeave(TextFIRSTPAGE, firstPageValidate(ComboMEDIA->text(), TextFIRSTPAGE->text()));
}

void EntryPanel::FormMain_TextPUBLISHER_Validate(bool&)
{
    rewriteOnLeave(TextPUBLISHER, publisherValidate(ComboMEDIA->text(), TextPUBLISHER->text()));
}

void EntryPanel::FormMain_SlotBox_GotFocus(Slot s)
{
    resetAuthorScroll();
    slotBox(s)->setForeColor(kFocusColour);
}

void EntryPanel::FormMain_SlotBox_LostFocus(Slot s) { slotBox(s)->setForeColor(kTextColour); }

void EntryPanel::FormMain_SlotCaption_Click(Slot s) { focusIfPossible(slotBox(s)); }

// ---- scroll arrows ----------------------------------------------------------------------

void EntryPanel::FormMain_LabelSCROLL_MouseUp(int index, int, int, double, double)
{
    switch (index) {
    case 11:
    case 12:
        GridMEDIATYPE->setFocus(Qt::OtherFocusReason);
        desktop::postKeys(GridMEDIATYPE, index == 11 ? kFiveUp : kFiveDown);
        return;
    case 21:
    case 22:
        if (forms::FlexGridView* g = host_.catalogueGrid()) {
            g->setFocus(Qt::OtherFocusReason);
            desktop::postKeys(g, index == 21 ? kFiveUp : kFiveDown);
            g->model().setCol(1);
            g->model().setColSel(4);
        }
        return;
    default:
        break;
    }
    const std::optional<int> before = panel_.arrowReleased(index, lastNames());
    applyAuthorPanel();
    if (before) {
        // Hiding the focused chooser would hand the focus to the next control
        // in tab order, and an item slot taking it would scroll back to line 0.
        if (GridAUTHORTYPE->hasFocus())
            focusIfPossible(TextLASTNAME(panel_.shownLine));
        GridAUTHORTYPE->hide();
        closedRoleLayout(*before);
    }
}

} // namespace entry
