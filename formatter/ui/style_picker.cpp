#include "formatter/ui/style_picker.h"

#include "formatter/style_table.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/frame.h"
#include "platform/forms/key_codes.h"
#include "platform/forms/label.h"
#include "platform/forms/palette.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/textbox.h"

namespace formatter {

namespace {

constexpr int kStyleRowHeight = 255;
constexpr int kDropDownLeft = 15;
constexpr int kDropDownTop = 780;
constexpr int kGridWidth = 7320;
constexpr int kGridHeight = 2490;
constexpr int kSampleHeight = 1005;
constexpr int kScrollWidth = 300;
constexpr int kScrollHeight = 3120;
constexpr int kSampleInset = 30; // from the list's left edge
constexpr int kSampleWidth = 7260;
// Description, name, discipline: each holds its longest text.
constexpr int kColumnWidths[] = {4815, 1410, 1050};
// The scroll frame stands against the list's right edge, outside it, so that
// the columns show whole and the sample's lines wrap in sight.
constexpr int kScrollLeft = kDropDownLeft + kGridWidth;
static_assert(kColumnWidths[0] + kColumnWidths[1] + kColumnWidths[2] <= kGridWidth
              && kSampleInset + kSampleWidth <= kGridWidth);
constexpr quint32 kLeftCellColour = palette::kFaintCaption;
constexpr quint32 kSampleColour = palette::kDarkCaption;
const QString kStyleTooltip = QStringLiteral("click to view reference citation formats");
const QString kLineBreak = QStringLiteral("\r\n");

forms::Label* glyph(QWidget* parent, const QString& letter, int left, int top)
{
    auto* l = forms::Label::glyph(parent, letter, palette::kGlyph);
    l->move(left, top, 225, 210);
    return l;
}

} // namespace

StylePicker::StylePicker(StyleHost& host, QWidget* workArea) : QObject(workArea), host_(host)
{
    FrameOPTIONS = new forms::Frame(workArea);
    FrameOPTIONS->setObjectName(QStringLiteral("FrameOPTIONS"));
    FrameOPTIONS->setBorderStyle(0);
    FrameOPTIONS->setBackColor(0xFFFFFF);
    FrameOPTIONS->move(4875, 0, 3300, 780);

    LabelSELECTREF = new forms::Label(FrameOPTIONS);
    LabelSELECTREF->setObjectName(QStringLiteral("LabelSELECTREF"));
    LabelSELECTREF->setBackStyle(0);
    LabelSELECTREF->setFontBold(true);
    LabelSELECTREF->setForeColor(palette::kDarkCaption);
    LabelSELECTREF->setCaption(QStringLiteral("what reference format do you use?"));
    LabelSELECTREF->move(0, 45, 3300, 195);

    Label10 = new forms::Label(FrameOPTIONS);
    Label10->setObjectName(QStringLiteral("Label10"));
    Label10->setBackStyle(0);
    Label10->setForeColor(palette::kCaption);
    Label10->setCaption(QStringLiteral("select a reference citation format"));
    Label10->move(0, 255, 3300, 195);

    TextFORMAT = new forms::TextBox(FrameOPTIONS);
    TextFORMAT->setObjectName(QStringLiteral("TextFORMAT"));
    TextFORMAT->setLocked(true);
    TextFORMAT->setFocusMarking(true); // &HFF6600 while focused, black otherwise
    TextFORMAT->setToolTipText(kStyleTooltip);
    // Every button's release toggles the drop-down, the right one too.
    TextFORMAT->setContextMenuPolicy(Qt::PreventContextMenu);
    TextFORMAT->move(0, 480, 2145, 285);

    LabelFORMATDOWN = glyph(FrameOPTIONS, QStringLiteral("u"), 2160, 510);
    LabelFORMATDOWN->setObjectName(QStringLiteral("LabelFORMATDOWN"));
    LabelFORMATDOWN->setForeColor(palette::kDarkCaption);
    LabelFORMATDOWN->setToolTipText(kStyleTooltip);

    GridFORMAT = new forms::FlexGridView(workArea);
    GridFORMAT->setObjectName(QStringLiteral("GridFORMAT"));
    grid::FlexGridModel& m = GridFORMAT->model();
    m.setFixedRows(0);
    m.setFixedCols(0);
    m.setRows(0);
    m.setCols(3);
    m.setDefaultRowHeight(kStyleRowHeight);
    GridFORMAT->setGeometry(forms::twipsRect(kDropDownLeft, kDropDownTop, kGridWidth, kGridHeight));
    GridFORMAT->hide();

    RTFSAMPLE = new forms::RichTextBox(workArea);
    RTFSAMPLE->setObjectName(QStringLiteral("RTFSAMPLE"));
    RTFSAMPLE->setLocked(true);
    RTFSAMPLE->move(kDropDownLeft + kSampleInset, kDropDownTop + kGridHeight - kSampleHeight - 45, kSampleWidth,
                    kSampleHeight);
    RTFSAMPLE->hide();

    FrameSCROLL4 = new forms::Frame(workArea);
    FrameSCROLL4->setObjectName(QStringLiteral("FrameSCROLL4"));
    FrameSCROLL4->setBorderStyle(0);
    FrameSCROLL4->setBackColor(palette::kPanel);
    FrameSCROLL4->move(kScrollLeft, kDropDownTop, kScrollWidth, kScrollHeight);
    glyph(FrameSCROLL4, QStringLiteral("t"), 45, 45);
    glyph(FrameSCROLL4, QStringLiteral("u"), 45, kGridHeight - 255);
    FrameSCROLL4->hide();

    connect(TextFORMAT, &forms::TextBox::change, this, [this] { FormMain_TextFORMAT_Change(); });
    connect(TextFORMAT, &forms::TextBox::gotFocus, this, [this] { FormMain_TextFORMAT_GotFocus(); });
    connect(TextFORMAT, &forms::TextBox::keyDown, this,
            [this](int& keyCode, int shift) { FormMain_TextFORMAT_KeyDown(keyCode, shift); });
    connect(TextFORMAT, &forms::TextBox::mouseUp, this,
            [this](int b, int s, double x, double y) { FormMain_TextFORMAT_MouseUp(b, s, x, y); });
    connect(LabelFORMATDOWN, &forms::Label::mouseUp, this,
            [this](int b, int s, double x, double y) { FormMain_LabelFORMATDOWN_MouseUp(b, s, x, y); });
    connect(GridFORMAT, &forms::FlexGridView::mouseMove, this,
            [this](int b, int s, double x, double y) { FormMain_GridFORMAT_MouseMove(b, s, x, y); });
    connect(GridFORMAT, &forms::FlexGridView::selChange, this, [this] { FormMain_GridFORMAT_SelChange(); });
    connect(GridFORMAT, &forms::FlexGridView::leaveCell, this, [this] { FormMain_GridFORMAT_LeaveCell(); });
    connect(GridFORMAT, &forms::FlexGridView::keyDown, this,
            [this](int keyCode, int shift) { FormMain_GridFORMAT_KeyDown(keyCode, shift); });
    connect(GridFORMAT, &forms::FlexGridView::mouseUp, this,
            [this](int b, int s, double x, double y) { FormMain_GridFORMAT_MouseUp(b, s, x, y); });
    connect(GridFORMAT, &forms::FlexGridView::lostFocus, this, [this] { FormMain_GridFORMAT_LostFocus(); });
}

void StylePicker::setColumnWidths()
{
    grid::FlexGridModel& m = GridFORMAT->model();
    for (int col = 0; col < 3; ++col)
        m.setColWidth(col, kColumnWidths[col]);
}

void StylePicker::fillStyleList()
{
    // Row by row through the current cell, so that each cell it leaves takes
    // its column's colour from the list's own handlers: the descriptions and
    // disciplines grey, the names black.
    grid::FlexGridModel& m = GridFORMAT->model();
    for (const ReferenceStyle& s : styleTable()) {
        m.appendRow({s.description});
        const int row = m.rows() - 1;
        m.setCellFontItalic(row, 0, true); // only the description is italic
        m.setRow(row);
        m.setCol(1);
        m.setText(s.name);
        m.setCol(2);
        m.setText(s.discipline);
        m.setRowHeight(row, kStyleRowHeight);
        m.setCol(0);
    }
}

void StylePicker::selectRow(int row)
{
    grid::FlexGridModel& m = GridFORMAT->model();
    if (row >= 0 && row < m.rows())
        m.setRow(row);
    m.setColSel(2);
}

void StylePicker::loadSettings(const std::vector<storage::SettingsEntry>& entries)
{
    for (const storage::SettingsEntry& e : entries) {
        if (e.kind == storage::SettingsEntry::Kind::Style)
            TextFORMAT->setText(e.style);
        else
            selectRow(e.row.value_or(-1));
    }
}

QString StylePicker::styleName() const { return TextFORMAT->text(); }
int StylePicker::currentRow() const { return GridFORMAT->model().row(); }
bool StylePicker::dropDownOpen() const { return !GridFORMAT->isHidden(); }

void StylePicker::openDropDown()
{
    GridFORMAT->show();
    FrameSCROLL4->show();
    RTFSAMPLE->show();
    GridFORMAT->raise();
    RTFSAMPLE->raise();
    FrameSCROLL4->raise();
    GridFORMAT->setFocus(Qt::OtherFocusReason);
}

void StylePicker::closeDropDown()
{
    GridFORMAT->hide();
    FrameSCROLL4->hide();
    RTFSAMPLE->hide();
}

void StylePicker::toggleDropDown()
{
    if (GridFORMAT->isHidden())
        openDropDown();
    else
        closeDropDown();
}

void StylePicker::highlightRow()
{
    grid::FlexGridModel& m = GridFORMAT->model();
    m.setCol(0);
    m.setColSel(2);
}

void StylePicker::chooseCurrentRow()
{
    grid::FlexGridModel& m = GridFORMAT->model();
    if (m.rows() == 0)
        return;
    m.setCol(1);
    TextFORMAT->setText(m.text());
}

void StylePicker::showStyleSample()
{
    grid::FlexGridModel& m = GridFORMAT->model();
    // The column moves below change the selection, which would bring us back here.
    if (inSample_ || m.rows() == 0)
        return;
    inSample_ = true;
    sampleRow_ = m.row();

    m.setCol(1);
    const QString name = m.text();
    RTFSAMPLE->setText(QString());
    RTFSAMPLE->appendText(kSampleHeading + kLineBreak);
    RTFSAMPLE->setSelStart(0);
    RTFSAMPLE->setSelLength(int(kSampleHeading.size()));
    RTFSAMPLE->setSelBold(true);
    RTFSAMPLE->setSelStart(RTFSAMPLE->richText().length());
    if (const ReferenceStyle* s = findStyle(name)) {
        const int base = RTFSAMPLE->richText().length();
        RTFSAMPLE->appendText(s->sampleReference + kLineBreak + kLineBreak + s->sampleCitation);
        for (const SampleSpan& span : s->sampleSpans) {
            RTFSAMPLE->setSelStart(base + span.start);
            RTFSAMPLE->setSelLength(span.length);
            switch (span.style) {
            case text::Style::Bold: RTFSAMPLE->setSelBold(true); break;
            case text::Style::Italic: RTFSAMPLE->setSelItalic(true); break;
            case text::Style::Underline: RTFSAMPLE->setSelUnderline(true); break;
            }
        }
    }
    RTFSAMPLE->selectAll();
    RTFSAMPLE->setSelColor(kSampleColour);
    RTFSAMPLE->setSelStart(RTFSAMPLE->richText().length());
    highlightRow();
    inSample_ = false;
}

void StylePicker::sampleForRowChange()
{
    // Once per row: moves of the column within the row show nothing new.
    if (!inSample_ && GridFORMAT->model().row() != sampleRow_)
        showStyleSample();
}

// --- handlers ---

void StylePicker::FormMain_TextFORMAT_Change()
{
    applyStyle(TextFORMAT->text(), host_.activeStyleOptions());
}

void StylePicker::FormMain_TextFORMAT_GotFocus()
{
    host_.resetAuthorScroll();
}

void StylePicker::FormMain_TextFORMAT_KeyDown(int& keyCode, int /*shift*/)
{
    if (keyCode == forms::keys::kDown)
        openDropDown();
}

void StylePicker::FormMain_TextFORMAT_MouseUp(int, int, double, double)
{
    toggleDropDown();
}

void StylePicker::FormMain_LabelFORMATDOWN_MouseUp(int, int, double, double)
{
    toggleDropDown();
}

void StylePicker::FormMain_GridFORMAT_MouseMove(int, int, double, double)
{
    grid::FlexGridModel& m = GridFORMAT->model();
    const int r = GridFORMAT->mouseRow();
    if (r < 0 || r >= m.rows() || r == m.row())
        return;
    m.setRow(r);
    sampleForRowChange();
}

void StylePicker::FormMain_GridFORMAT_SelChange()
{
    sampleForRowChange();
}

void StylePicker::FormMain_GridFORMAT_LeaveCell()
{
    grid::FlexGridModel& m = GridFORMAT->model();
    if (m.col() == 0 || m.col() == 2)
        m.setCellForeColor(m.row(), m.col(), kLeftCellColour);
}

void StylePicker::FormMain_GridFORMAT_KeyDown(int keyCode, int /*shift*/)
{
    if (keyCode != forms::keys::kEnter)
        return;
    // Not saved: the next start brings back the style saved last.
    chooseCurrentRow();
    closeDropDown();
    highlightRow();
}

void StylePicker::FormMain_GridFORMAT_MouseUp(int, int, double, double)
{
    chooseCurrentRow();
    highlightRow();
    closeDropDown();
    host_.saveStyleChoice(TextFORMAT->text(), GridFORMAT->model().row());
}

void StylePicker::FormMain_GridFORMAT_LostFocus()
{
    if (forms::activeControl() != TextFORMAT)
        closeDropDown();
}

} // namespace formatter
