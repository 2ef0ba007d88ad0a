#include "citebar/ui/form_toolbar.h"

#include "citebar/citation.h"
#include "citebar/ui/cite_host.h"
#include "citebar/ui/cite_delivery.h"
#include "platform/desktop/keysender.h"
#include "platform/desktop/window_manager.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/frame.h"
#include "platform/forms/glyphs.h"
#include "platform/forms/key_codes.h"
#include "platform/forms/label.h"
#include "platform/forms/palette.h"
#include "platform/forms/shape.h"
#include "platform/forms/timer.h"
#include "platform/grid/flexgrid_model.h"
#include "platform/text/richtext.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QShowEvent>
#include <QWindow>

namespace citebar {

namespace {

const QString kCaption1 = QStringLiteral("cite         (author, date)");
const QString kCaption2 = QStringLiteral("cite           author (date)");
const QString kCaption3 = QStringLiteral("reference selected item");
const QString kCaption4 = QStringLiteral("media resource view");
const QString kCaption5 = QStringLiteral("back to quotana");
const QString kCaption6 = QStringLiteral("help");
const QString kTitle = QStringLiteral("c  i  t  e");

const QString kTipViewList = QStringLiteral("click to view available media resources");
const QString kTipHideList = QStringLiteral("click to hide available media resources");

constexpr int kListLeft = 1410;
constexpr int kListTop = 360;
constexpr int kListHeight = 2460;
constexpr int kListWidth = 7260;
constexpr int kListWidthScrolled = 7545;
constexpr int kRowHeightMin = 270;
constexpr int kThumbHeight = 390;
constexpr int kCiteListColumns = 55;
constexpr int kButtonTops[] = {0, 390, 885, 1380, 1875, 2370, 2865};

forms::Line* line(QWidget* parent, int x1, int y1, int x2, int y2, quint32 color)
{
    auto* l = new forms::Line(parent);
    l->setPoints(x1, y1, x2, y2);
    l->setBorderColor(color);
    return l;
}

forms::Shape* box(QWidget* parent, quint32 fill, quint32 border)
{
    auto* s = new forms::Shape(parent);
    s->setFillStyle(0);
    s->setFillColor(fill);
    s->setBorderColor(border);
    return s;
}

} // namespace

FormTOOLBAR::FormTOOLBAR(CiteHost& host, std::shared_ptr<desktop::KeySender> keySender,
                         std::function<bool()> capsLock, forms::Clock* clock)
    : host_(host), capsLock_(std::move(capsLock)),
      delivery_(std::make_unique<CiteDelivery>(host, std::move(keySender),
                                               [this](const QString& m) { showCiteInfo(m); }))
{
    if (!capsLock_)
        capsLock_ = [] { return desktop::capsLockOn(); };
    setObjectName(QStringLiteral("FormTOOLBAR"));
    setCaption(QStringLiteral("cite"));
    setBorderless(true);
    setMinimizeCloses(true);
    setBackColor(0x000000);
    buildControls(clock);
    resetToDesign();
    typingBlackout_ = std::make_unique<desktop::InputBlackout>(*this);
    hide();
}

FormTOOLBAR::~FormTOOLBAR() = default;

void FormTOOLBAR::deliver(const DeliveryPlan& plan)
{
    if (plan.keys.empty()) {
        delivery_->deliver(plan);
        return;
    }
    // A click on the toolbar while keys go to the document must not move the focus
    // here, or the window manager would hand the rest of the keys to the toolbar.
    QWindow* window = windowHandle();
    const bool focusable = window && !window->flags().testFlag(Qt::WindowDoesNotAcceptFocus);
    if (focusable) {
        window->setFlag(Qt::WindowDoesNotAcceptFocus, true);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); // out to the window manager now
    }
    // What the user presses on the toolbar meanwhile waits for the typing, and is
    // dropped then: by that time it would not do what the user saw when pressing
    // (a second citation after one cut short, or the notice about it hidden unread).
    typingBlackout_->begin(releasedAt_); // from the press of the button that cites
    delivery_->deliver(plan);
    typingBlackout_->end();
    if (focusable && windowHandle() == window)
        window->setFlag(Qt::WindowDoesNotAcceptFocus, false);
}

void FormTOOLBAR::showEvent(QShowEvent* e)
{
    Form::showEvent(e);
    desktop::showOnEveryDesktop(*this);
    everyDesktopOnScreen_ = true;
    if (QWindow* w = windowHandle())
        w->installEventFilter(this); // a window made anew gets it too
}

bool FormTOOLBAR::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != windowHandle())
        return Form::eventFilter(watched, e);
    switch (e->type()) {
    case QEvent::Expose:
        if (everyDesktopOnScreen_ && windowHandle()->isExposed()) {
            everyDesktopOnScreen_ = false;
            desktop::showOnEveryDesktop(*this);
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel: {
        // Input Qt had taken in before the typing began, made while the press that
        // cites was being handled: it goes as what came during the typing goes.
        const quint64 stamp = static_cast<QInputEvent*>(e)->timestamp();
        if (typingBlackout_->covers(stamp))
            return true;
        if (e->type() == QEvent::MouseButtonRelease)
            releasedAt_ = stamp;
        break;
    }
    default:
        break;
    }
    return Form::eventFilter(watched, e);
}

void FormTOOLBAR::buildControls(forms::Clock* clock)
{
    // Marks first, so that the buttons lie over them.
    ShapeSELECTION = box(this, palette::kHighlightResting, palette::kHighlightResting);
    ShapeSELECTION->move(60, 0, 1290, 480);
    ShapeSELECTED2 = box(this, palette::kSelectedMark, palette::kSelectedMark);
    ShapeSELECTED2->move(60, 0, 1290, 480);

    LabelTITLE = forms::Label::plain(this, 0xFFFFFF);
    LabelTITLE->setObjectName(QStringLiteral("LabelTITLE"));
    LabelTITLE->move(90, 75, 1230, 240);
    connect(LabelTITLE, &forms::Label::mouseDown, this, &FormTOOLBAR::LabelTITLE_MouseDown);
    connect(LabelTITLE, &forms::Label::mouseMove, this, &FormTOOLBAR::LabelTITLE_MouseMove);

    LabelCLOSE = forms::Label::glyph(this, QStringLiteral("r"), 0xFFFFFF);
    LabelCLOSE->setObjectName(QStringLiteral("LabelCLOSE"));
    LabelCLOSE->move(1110, 90, 255, 240);
    connect(LabelCLOSE, &forms::Label::click, this, &FormTOOLBAR::LabelCLOSE_Click);

    const QString captions[] = {{}, kCaption1, kCaption2, kCaption3, kCaption4, kCaption5, kCaption6};
    for (int i = 1; i <= 6; ++i) {
        auto* b = LabelBUTTON.add(i, this);
        b->setObjectName(QStringLiteral("LabelBUTTON%1").arg(i));
        b->setBackColor(palette::kButton);
        b->setForeColor(0xFFFFFF);
        b->setCaption(captions[i]);
        b->move(90, kButtonTops[i], 1140, 450);
    }
    LabelBUTTON.on(&forms::Label::mouseUp, [this](int i, int b, int s, double x, double y) {
        LabelBUTTON_MouseUp(i, b, s, x, y);
    });
    LabelBUTTON.on(&forms::Label::mouseMove, [this](int i, int b, int s, double x, double y) {
        LabelBUTTON_MouseMove(i, b, s, x, y);
    });

    const int ruleY[] = {1830, 2325, 2820};
    for (int i = 0; i < 3; ++i)
        LineDIVIDE.insert(i, line(this, 60, ruleY[i], 1260, ruleY[i], palette::kFrame));
    LineDIVIDE0 = line(this, 1335, 360, 1335, 3315, palette::kFrame);
    LineDIVIDE5 = line(this, 1395, 360, 1395, 3315, 0xFFFFFF);

    LabelCITEINFO = new forms::Label(this);
    LabelCITEINFO->setObjectName(QStringLiteral("LabelCITEINFO"));
    LabelCITEINFO->setBackColor(0x000000);
    LabelCITEINFO->setForeColor(palette::kFaintCaption);
    LabelCITEINFO->move(90, 390, 1260, 1440);

    list_ = std::make_shared<grid::FlexGridModel>(1, kCiteListColumns + 1, 1, 1);
    list_->setRowHeightMin(kRowHeightMin);
    list_->setBackColor(kUnmarkedColor);
    list_->setForeColor(0x000000);
    list_->setBackColorFixed(palette::kHeaderRow);
    list_->setForeColorFixed(palette::kHeaderText);
    list_->setGridColor(palette::kGridLine);
    list_->setBackColorSel(kMarkedColor);
    list_->setForeColorSel(0x000000);
    Grid = new forms::FlexGridView(list_, this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setGeometry(forms::twipsRect(kListLeft, kListTop, kListWidth, kListHeight));
    connect(Grid, &forms::FlexGridView::mouseDown, this, &FormTOOLBAR::Grid_MouseDown);
    connect(Grid, &forms::FlexGridView::mouseUp, this, &FormTOOLBAR::Grid_MouseUp);
    connect(Grid, &forms::FlexGridView::mouseMove, this, &FormTOOLBAR::Grid_MouseMove);
    connect(Grid, &forms::FlexGridView::keyDown, this, &FormTOOLBAR::Grid_KeyDown);
    connect(Grid, &forms::FlexGridView::enterCell, this, &FormTOOLBAR::Grid_EnterCell);
    connect(Grid, &forms::FlexGridView::leaveCell, this, &FormTOOLBAR::Grid_LeaveCell);

    FrameCORNER = forms::Frame::plain(this, palette::kPanel);
    FrameCORNER->move(1410, 360, 585, 255);
    Frame1 = forms::Frame::plain(this, palette::kPanel);
    Frame1->move(8370, 360, 600, 2460);
    Frame1->lower();

    FrameSCROLL2 = forms::Frame::plain(this, palette::kPanel);
    FrameSCROLL2->move(8670, 360, 300, 2460);
    ShapeSCROLL.insert(5, box(FrameSCROLL2, palette::kScrollBox, palette::kScrollBox))->move(30, 0, 255, 255);
    ShapeSCROLL.insert(6, box(FrameSCROLL2, palette::kScrollBox, palette::kScrollBox))->move(30, 255, 255, 255);
    const int arrowTops[] = {30, 285};
    const char* arrows[] = {"t", "u"};
    for (int i = 0; i < 2; ++i) {
        auto* a = LabelSCROLL.insert(21 + i, forms::Label::glyph(FrameSCROLL2, QString::fromLatin1(arrows[i]), 0x000000));
        a->move(45, arrowTops[i], 225, 210);
    }
    LabelSCROLL.on(&forms::Label::click, [this](int i) { LabelSCROLL_Click(i); });
    ShapeSCROLLBOX2 = box(FrameSCROLL2, palette::kScrollBox, palette::kScrollBoxBorder);
    ShapeSCROLLBOX2->move(30, 510, 255, kThumbHeight);

    FrameSORT = forms::Frame::plain(this, palette::kHeaderRow);
    FrameSORT->move(0, kListTop, 240, 255);
    LabelSORT = forms::Label::plain(FrameSORT, palette::kGlyph);
    LabelSORT->setFontName(QString::fromLatin1(forms::kMarlett));
    LabelSORT->setFontSize(14.25);
    LabelSORT->move(0, 0, 240, 255);

    Frame2 = forms::Frame::plain(this, 0xFFFFFF);
    Frame2->move(1410, 2820, 7560, 495);
    LabelINFO = forms::Label::plain(Frame2, palette::kDarkCaption);
    LabelINFO->setObjectName(QStringLiteral("LabelINFO"));
    LabelINFO->move(660, 30, 6900, 195);
    LabelCITESEND = new forms::Label(Frame2);
    LabelCITESEND->setObjectName(QStringLiteral("LabelCITESEND"));
    LabelCITESEND->setBackColor(palette::kPanel);
    LabelCITESEND->setForeColor(palette::kGlyph);
    LabelCITESEND->setFontName(QString::fromLatin1(forms::kMarlett));
    LabelCITESEND->setFontSize(12);
    LabelCITESEND->setAlignment(forms::Label::Center);
    LabelCITESEND->setToolTipText(QStringLiteral(
        "check this option to copy citations to memory instead of sending them to a document"));
    LabelCITESEND->move(0, 225, 585, 255);
    connect(LabelCITESEND, &forms::Label::click, this, &FormTOOLBAR::LabelCITESEND_Click);
    Label2 = forms::Label::plain(Frame2, palette::kCaption);
    Label2->setCaption(QStringLiteral("copy selected citations and references to memory"));
    Label2->move(660, 240, 6900, 195);

    TimerMONITOR = new forms::Timer(this, clock);
    TimerMONITOR->setInterval(1500);
    TimerMONITOR->setEnabled(true);
    connect(TimerMONITOR, &forms::Timer::timer, this, &FormTOOLBAR::TimerMONITOR_Timer);
}

// What a fresh load starts from.
void FormTOOLBAR::resetToDesign()
{
    for (int i = 1; i <= 3; ++i)
        LabelBUTTON(i)->setEnabled(false);
    LabelBUTTON(4)->setTag(QString());
    ShapeSELECTION->hide();
    ShapeSELECTED2->hide();
    LineDIVIDE0->hide();
    LineDIVIDE5->hide();
    LabelCITEINFO->hide();
    LabelCITEINFO->setCaption(QString());
    FrameSORT->hide();
    FrameSCROLL2->hide();
    LabelINFO->setCaption(QString());
    LabelCITESEND->setCaption(QString());
    list_->setRows(1);
    list_->setTag(QStringLiteral("0"));
    copiedColumns_ = kCiteListColumns;
    markedRowCount_ = 0;
    lastClickShift_ = 0;
    lastClickedRow_ = 0;
    referenceState_ = {};
}

void FormTOOLBAR::Form_Load()
{
    // The toolbar stays above every window, the word processor's too.
    setTopmost(true);
    resetToDesign();
    moveTw(forms::pxToTwips(32), forms::pxToTwips(120), kCollapsedWidth, kToolbarHeight);
    for (int i = 1; i <= 6; ++i)
        LabelBUTTON(i)->setHandCursor(true);
    LabelSCROLL(21)->setHandCursor(true);
    LabelSCROLL(22)->setHandCursor(true);
    LabelCITESEND->setHandCursor(true);
    // Constructed hidden; a load caused by showing the toolbar must not hide it again.
}

QString FormTOOLBAR::copyToMemory() const { return LabelCITESEND->caption(); }

void FormTOOLBAR::setCopyToMemory(const QString& mode) { LabelCITESEND->setCaption(mode); }

QString FormTOOLBAR::citeListOpen() const { return LabelBUTTON(4)->tag(); }

grid::FlexGridModel& FormTOOLBAR::listModel() const { return *list_; }

bool FormTOOLBAR::CapsLockOn() const { return capsLock_ && capsLock_(); }

bool FormTOOLBAR::isItemRow(int row) const { return row >= 1 && row < list_->rows(); }

ListItem FormTOOLBAR::itemAt(int row) const
{
    ListItem item;
    item.row = row;
    const std::vector<QString>& cells = list_->rowCells(row);
    for (int f = 0; f < catalogue::kFieldCount && f < copiedColumns_ && f < int(cells.size()); ++f)
        item.record[f] = cells[size_t(f)];
    return item;
}

void FormTOOLBAR::setCiteButtonsEnabled(bool b1, bool b2, bool b3)
{
    LabelBUTTON(1)->setEnabled(b1);
    LabelBUTTON(2)->setEnabled(b2);
    LabelBUTTON(3)->setEnabled(b3);
}

// ---------------------------------------------------------------- window

void FormTOOLBAR::Form_Activate()
{
    LabelTITLE->setForeColor(0xFFFFFF);
    grid::FlexGridModel& catalogue = host_.catalogueGrid();
    {
        grid::UpdateGuard hold(*list_);
        // Each row carries its catalogue row number in a column of its own beyond the
        // copied ones, so that a sort of the list cannot lose which item it is.
        copiedColumns_ = catalogue.cols();
        list_->setRows(1);
        list_->setCols(copiedColumns_ + 1);
        markedRowCount_ = 0;
        list_->setFormatString(QStringLiteral("<et al|<media|<title|<authors|<year"));
        const int widths[] = {600, 1500, 3200, 1500, 480};
        for (int c = 0; c < 5; ++c)
            list_->setColWidth(c, widths[c]);
        list_->setColWidth(copiedColumns_, 0);
        std::vector<std::vector<QString>> rows;
        rows.reserve(size_t(qMax(0, catalogue.rows() - 1)));
        for (int r = 1; r < catalogue.rows(); ++r) {
            std::vector<QString> cells = catalogue.rowCells(r);
            cells.resize(size_t(copiedColumns_));
            if (!cells.empty())
                cells[0].clear(); // the tick is the catalogue's; the list's column 0 is its et-al. mark
            cells.push_back(QString::number(r));
            rows.push_back(std::move(cells));
        }
        list_->appendRows(std::move(rows));
        if (catalogue.rows() > 1) {
            catalogue.setCurrentCell(catalogue.rows() - 1, catalogue.cols() - 1);
            list_->setCurrentCell(list_->rows() - 1, copiedColumns_ - 1);
        }
    }
    // The chosen row is gone with the old copy, so there is nothing to reference yet.
    LabelBUTTON(3)->setEnabled(false);
    Grid_EnterCell();
    updateButtonTooltips();
}

void FormTOOLBAR::Form_Deactivate() { LabelTITLE->setForeColor(palette::kInactiveTitle); }

void FormTOOLBAR::Form_Resize()
{
    const int w = widthTw();
    LabelTITLE->move(90, LabelTITLE->top(), w - 180, LabelTITLE->heightTw());
    LabelCLOSE->setLeft(w - 300);
    LabelTITLE->setCaption(QString());
    if (w == kCollapsedWidth)
        LabelTITLE->setCaption(kTitle);
}

void FormTOOLBAR::Form_MouseMove(int, int, double, double) { ShapeSELECTION->hide(); }

void FormTOOLBAR::LabelTITLE_MouseDown(int, int, double x, double y)
{
    dragOriginX_ = x;
    dragOriginY_ = y;
}

void FormTOOLBAR::LabelTITLE_MouseMove(int button, int, double x, double y)
{
    if (button != forms::kLeftButton)
        return;
    const int l = int(left() + LabelTITLE->left() + x - dragOriginX_ - 90);
    const int t = int(top() + LabelTITLE->top() + y - dragOriginY_ - 75);
    moveTw(l, t, widthTw(), heightTw());
}

void FormTOOLBAR::LabelCLOSE_Click()
{
    host_.showMainWindow();
    hide();
}

void FormTOOLBAR::Form_QueryUnload(int& cancel, int unloadMode)
{
    // Closed from outside, it only hides, as its close glyph does: the program ends
    // from the main window alone, and is never left without a window to show.
    if (unloadMode != forms::kUnloadFromControlMenu)
        return;
    cancel = 1;
    LabelCLOSE_Click();
}

// ---------------------------------------------------------------- cite list

void FormTOOLBAR::Grid_MouseDown(int button, int, double, double)
{
    // The view moves the current cell only for presses on the item columns.
    const int r = list_->mouseRow();
    if (button == forms::kLeftButton && isItemRow(r) && list_->row() != r)
        list_->setRow(r);
}

void FormTOOLBAR::clearMarks()
{
    markedRowCount_ = 0;
    grid::UpdateGuard hold(*list_);
    for (int r = 1; r < list_->rows(); ++r)
        for (int c = 1; c <= 4; ++c)
            list_->setCellBackColor(r, c, kUnmarkedColor);
}

void FormTOOLBAR::Grid_MouseUp(int, int shift, double, double)
{
    const int mouseRow = list_->mouseRow();
    const int mouseCol = list_->mouseCol();
    // Whichever button was released, the clicked row is the one marked and painted.
    if (isItemRow(mouseRow) && list_->row() != mouseRow)
        list_->setRow(mouseRow);

    // Only a click on an item's own mark cell toggles it, never one beside the rows.
    if (mouseCol == 0 && isItemRow(mouseRow)) {
        const int r = list_->row();
        list_->setCurrentCell(r, 0);
        list_->setText(list_->text().isEmpty() ? kEtAl : QString());
    }
    list_->setBackColorSel(kMarkedColor);
    lastClickedRow_ = mouseRow;
    lastClickShift_ = shift & 7;

    if (lastClickShift_ == forms::kCtrlMask && isItemRow(mouseRow)) {
        const bool marked = list_->cellBackColor(mouseRow, 1) == kMarkedColor;
        markedRowCount_ += marked ? -1 : 1;
        for (int c = 1; c <= 4; ++c)
            list_->setCellBackColor(mouseRow, c, marked ? kUnmarkedColor : kMarkedColor);
        if (marked)
            list_->setBackColorSel(kUnmarkedColor);
    } else {
        clearMarks();
    }

    if (list_->rows() <= 1)
        return;

    if (mouseRow == 0) {
        if (mouseCol < 0 || mouseCol >= copiedColumns_)
            return;
        list_->setCol(mouseCol);
        bool ok = false;
        const double ascendingBefore = list_->tag().toDouble(&ok);
        const bool ascending = !ok || ascendingBefore == 0;
        list_->sortByColumn(mouseCol, ascending ? grid::SortOrder::Ascending : grid::SortOrder::Descending);
        list_->setTag(ascending ? QStringLiteral("1") : QStringLiteral("0"));
        list_->setRow(1);
        list_->setColSel(mouseCol);
        list_->setRowSel(list_->rows() - 1);
        FrameSORT->setLeft(kListLeft + list_->colPos(mouseCol) + list_->colWidth(mouseCol) -
                           FrameSORT->widthTw() - 30);
        FrameSORT->setTop(kListTop);
        LabelSORT->setCaption(ascending ? QStringLiteral("5") : QStringLiteral("6"));
        FrameSORT->show();
        FrameSORT->raise();
        setCiteButtonsEnabled(false, false, false);
        return;
    }
    if (!isItemRow(mouseRow)) {
        // Below the last row: nothing is chosen.
        setCiteButtonsEnabled(false, false, false);
        return;
    }
    list_->setCurrentCell(mouseRow, 1);
    list_->setColSel(4);
    // A reference can be taken of the chosen row: each row knows its catalogue item.
    setCiteButtonsEnabled(true, markedRowCount_ < 2, true);
}

void FormTOOLBAR::Grid_EnterCell()
{
    const int rows = list_->rows();
    const int r = list_->row();
    if (kListHeight < rows * kRowHeightMin) {
        int thumbTop = kListHeight / 2;
        if (r == 1)
            thumbTop = 510;
        else if (r == rows - 1)
            thumbTop = kListHeight - kThumbHeight;
        ShapeSCROLLBOX2->setTop(thumbTop);
        FrameSCROLL2->show();
        FrameSCROLL2->raise();
        Grid->setGeometry(forms::twipsRect(kListLeft, kListTop, kListWidthScrolled, kListHeight));
    } else {
        Grid->setGeometry(forms::twipsRect(kListLeft, kListTop, kListWidth, kListHeight));
        FrameSCROLL2->hide();
    }
    LabelSCROLL(22)->setEnabled(r != rows - 1);
    LabelSCROLL(21)->setEnabled(r != 1);
}

void FormTOOLBAR::Grid_LeaveCell()
{
    if (list_->row() > 0 && FrameSORT->shown())
        FrameSORT->hide();
}

void FormTOOLBAR::Grid_KeyDown(int keyCode, int)
{
    if (keyCode != forms::keys::kSpace || !isItemRow(list_->row()))
        return;
    const int r = list_->row();
    list_->setCurrentCell(r, 0);
    list_->setText(list_->text() == kEtAl ? QString() : kEtAl);
    list_->setCol(1);
    list_->setColSel(4);
}

void FormTOOLBAR::Grid_MouseMove(int button, int, double, double)
{
    const int r = list_->mouseRow();
    const int c = list_->mouseCol();
    if (button == forms::kLeftButton && isItemRow(r) && r != list_->row())
        list_->setRow(r);
    QString tip;
    if (r == 0) {
        static const char* words[] = {"", "media type", "title", "author", "year"};
        tip = QStringLiteral("click to sort all media resources by ");
        if (c >= 1 && c <= 4)
            tip += QString::fromLatin1(words[c]);
    } else if (r > 0 && c == 0) {
        tip = QStringLiteral("check a media resource to add or remove 'et al.' in citations");
    } else if (r > 0) {
        tip = QStringLiteral("press [ctrl] to select and cite multiple media resources");
    }
    Grid->setToolTip(tip);
}

void FormTOOLBAR::LabelSCROLL_Click(int index)
{
    Grid->setFocus();
    const QString key = index == 21 ? QStringLiteral("{UP}") : QStringLiteral("{DOWN}");
    (void)desktop::postKeys(Grid, key.repeated(5)); // a fixed notation to our own grid; a failure is logged
    list_->setCol(1);
    list_->setColSel(4);
}

// ---------------------------------------------------------------- buttons

void FormTOOLBAR::LabelBUTTON_MouseMove(int index, int, int, double x, double y)
{
    forms::Label* b = LabelBUTTON(index);
    if (!b || b->caption().isEmpty())
        return;
    if (x >= 1110 || y >= 300) {
        ShapeSELECTION->hide();
        return;
    }
    ShapeSELECTION->setTop(b->top() - 30);
    ShapeSELECTION->show();
}

void FormTOOLBAR::collapseCiteToolbar()
{
    ShapeSELECTED2->hide();
    LineDIVIDE0->hide();
    LineDIVIDE5->hide();
    LabelBUTTON(4)->setTag(QStringLiteral("0"));
    moveTw(left(), top(), kCollapsedWidth, kToolbarHeight);
}

void FormTOOLBAR::LabelBUTTON_MouseUp(int index, int, int, double, double)
{
    forms::Label* pressed = LabelBUTTON(index);
    if (!pressed)
        return;
    host_.hideHelpWindow();
    host_.hideMainWindow();
    host_.hideModeMarker();
    LabelCITEINFO->hide();
    ShapeSELECTED2->hide();
    LineDIVIDE0->hide();
    LineDIVIDE5->hide();
    if (index != 4)
        LabelBUTTON(4)->setTag(QStringLiteral("0")); // button 4 reads it next
    LabelBUTTON(4)->setToolTipText(kTipViewList);
    moveTw(left(), top(), kCollapsedWidth, kToolbarHeight);
    Form_Resize();

    const QString caption = pressed->caption();
    if (caption == kCaption1)
        citeMarkedItems();
    else if (caption == kCaption2)
        citeCurrentItem();
    else if (caption == kCaption3)
        referenceSelectedItem();
    else if (caption == kCaption4)
        toggleMediaList();
    else if (caption == kCaption5)
        host_.showMainWindow();
    else if (caption == kCaption6)
        showHelp();
}

void FormTOOLBAR::toggleMediaList()
{
    forms::Label* b4 = LabelBUTTON(4);
    if (b4->tag() == QLatin1String("1")) {
        b4->setTag(QStringLiteral("0"));
        ShapeSELECTED2->hide();
        LineDIVIDE5->hide();
        moveTw(left(), top(), kCollapsedWidth, kToolbarHeight);
        b4->setToolTipText(kTipViewList);
        return;
    }
    b4->setTag(QStringLiteral("1"));
    ShapeSELECTED2->setTop(b4->top() - 30);
    ShapeSELECTED2->show();
    LineDIVIDE0->show();
    moveTw(left(), top(), kOpenWidth, kToolbarHeight);
    LineDIVIDE5->show();
    b4->setToolTipText(kTipHideList);
}

void FormTOOLBAR::showHelp()
{
    host_.hideFilePanel();
    host_.markHelpMode();
    host_.showMainWindow();
    host_.showHelpDocked(QStringLiteral("cite toolbar"));
}

void FormTOOLBAR::LabelCITESEND_Click()
{
    setCopyToMemory(copyToMemory().isEmpty() ? kCopyMode : QString());
    TimerMONITOR_Timer();
    updateButtonTooltips();
}

void FormTOOLBAR::updateButtonTooltips()
{
    const bool send = copyToMemory().isEmpty();
    const QString opening = send ? QStringLiteral("click to send an auto ") : QStringLiteral("click to copy an auto ");
    const QString style = host_.styleName();
    const QString target = send ? QStringLiteral("to your document") : QStringLiteral("to memory");
    LabelBUTTON(1)->setToolTipText(opening + style + QStringLiteral(" formatted citation of selected items ") +
                                   target + QStringLiteral(" in the format of '(author, date)'"));
    LabelBUTTON(2)->setToolTipText(opening + style + QStringLiteral(" formatted citation ") + target +
                                   QStringLiteral(" in the format of 'author (date)'"));
    LabelBUTTON(3)->setToolTipText(opening + style + QStringLiteral(" formatted reference ") + target);
    LabelBUTTON(4)->setToolTipText(kTipViewList);
    LabelBUTTON(5)->setToolTipText(QStringLiteral("click to view quotana main screen"));
    LabelBUTTON(6)->setToolTipText(QStringLiteral("click to view help information"));
}

void FormTOOLBAR::TimerMONITOR_Timer() { LabelINFO->setCaption(capsLockStatus(copyToMemory(), CapsLockOn())); }

// ---------------------------------------------------------------- citing

void FormTOOLBAR::markEtAl(const std::vector<int>& rows)
{
    for (int r : rows)
        if (isItemRow(r))
            list_->setTextMatrix(r, 0, kEtAl);
}

void FormTOOLBAR::citeMarkedItems()
{
    std::vector<ListItem> marked;
    for (int r = 1; r < list_->rows(); ++r)
        if (list_->cellBackColor(r, 1) == kMarkedColor)
            marked.push_back(itemAt(r));
    ListItem clicked;
    const bool hasClicked = isItemRow(lastClickedRow_);
    if (hasClicked)
        clicked = itemAt(lastClickedRow_);
    const Citation c = citebar::citeMarkedItems(marked, hasClicked ? &clicked : nullptr, host_.styleOptions());
    markEtAl(c.cited);
    if (hasClicked)
        list_->setCurrentCell(lastClickedRow_, 0);
    if (c.deliver)
        deliver(planCitation(deliveryMode(copyToMemory()), c.text));
}

void FormTOOLBAR::citeCurrentItem()
{
    const int r = list_->row();
    if (!isItemRow(r))
        return;
    const Citation c = citebar::citeCurrentItem(itemAt(r), host_.styleOptions());
    if (!c.deliver)
        return;
    deliver(planCitation(deliveryMode(copyToMemory()), c.text));
    markEtAl(c.cited);
    list_->setCol(0);
}

void FormTOOLBAR::referenceSelectedItem()
{
    const int r = list_->row();
    if (!isItemRow(r))
        return;
    ListItem item = itemAt(r);
    item.record[catalogue::checkMark].clear();

    // The catalogue list follows to the same item, as the formatter's reader would.
    grid::FlexGridModel& catalogue = host_.catalogueGrid();
    bool ok = false;
    const int source = list_->textMatrix(r, copiedColumns_).toInt(&ok);
    const bool inCatalogue = ok && source >= 1 && source < catalogue.rows();
    if (inCatalogue)
        catalogue.setCurrentCell(source, catalogue::mediaType);

    text::RichText buffer;
    formatter::appendReference(item.record, host_.styleOptions(), buffer, referenceState_);
    if (inCatalogue)
        catalogue.setCol(referenceState_.lastFieldRead);
    buffer.selectAll();
    deliver(planReference(deliveryMode(copyToMemory()), buffer.selectedText(), buffer.selectedRtf()));
}

// ---------------------------------------------------------------- messages

void FormTOOLBAR::showCiteInfo(const QString& message)
{
    LabelCITEINFO->setCaption(message);
    ShapeSELECTION->hide();
    LabelCITEINFO->show();
    LabelCITEINFO->raise();
}

} // namespace citebar
