#include "help/ui/form_help.h"

#include "platform/storage/program_folder.h"
#include "platform/storage/data_file_io.h"
#include "help/help_document.h"
#include "help/help_view.h"
#include "help/link_words.h"
#include "help/topic_history.h"
#include "help/topic_search.h"
#include "help/ui/help_host.h"
#include "platform/desktop/clipboard.h"
#include "platform/log/log.h"
#include "platform/desktop/launcher.h"
#include "platform/desktop/system.h"
#include "platform/forms/activation.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/frame.h"
#include "platform/forms/glyphs.h"
#include "platform/forms/image.h"
#include "platform/forms/key_codes.h"
#include "platform/forms/label.h"
#include "platform/forms/palette.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"

#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

namespace help {
namespace {

constexpr quint32 kBack = palette::kPanel;
constexpr int kHistoryWidth = 2925;
const QString kViewHelpTip = QStringLiteral("click to view help information");

// The four button pictures, 23 x 23 pixels, drawn here rather than shipped.
QPixmap buttonPicture(int index)
{
    QPixmap pm(23, 23);
    pm.fill(forms::fromBgr(kBack));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = forms::fromBgr(palette::kDarkCaption);
    p.setPen(QPen(ink, 1.6));
    switch (index) {
    case 0: // clear: a cross
        p.drawLine(QPointF(6, 6), QPointF(17, 17));
        p.drawLine(QPointF(17, 6), QPointF(6, 17));
        break;
    case 1: // list: lines of a list
        for (int y : {6, 11, 16}) {
            p.drawPoint(QPointF(5, y));
            p.drawLine(QPointF(8, y), QPointF(18, y));
        }
        break;
    case 2: { // font size: a letter
        QFont f(QString::fromLatin1(forms::kTahoma));
        f.setPixelSize(13);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(0, 0, 23, 16), Qt::AlignCenter, QStringLiteral("A"));
        break;
    }
    default: // copy: two sheets
        p.setBrush(forms::fromBgr(0xFFFFFF));
        p.drawRect(QRectF(4.5, 3.5, 9, 11));
        p.drawRect(QRectF(9.5, 8.5, 9, 11));
        break;
    }
    return pm;
}

forms::FlexGridView* listGrid(QWidget* parent)
{
    auto* g = new forms::FlexGridView(parent);
    auto& m = g->model();
    m.setFixedRows(0);
    m.setFixedCols(0);
    m.setRows(0);
    m.setCols(1);
    m.setRowHeightMin(kListRowHeight);
    m.setFontName(QString::fromLatin1(forms::kTahoma));
    m.setFontSize(8.25);
    m.setGridLines(false);
    return g;
}

void place(QWidget* w, int l, int t, int width, int height) { w->setGeometry(forms::twipsRect(l, t, width, height)); }

} // namespace

FormHELP::FormHELP(HelpHost& host, std::shared_ptr<desktop::ProcessLauncher> launcher,
                   std::shared_ptr<desktop::LinkOpener> opener, QWidget* parent)
    : forms::Form(parent), host_(host), launcher_(std::move(launcher)), opener_(std::move(opener))
{
    if (!launcher_)
        launcher_ = std::make_shared<desktop::SystemLauncher>();
    if (!opener_)
        opener_ = std::make_shared<desktop::DesktopLinkOpener>();
    setObjectName(QStringLiteral("FormHELP"));
    setBorderless(true);
    setBackColor(kBack);
    setKeyPreview(true);
    buildControls();
    connectHandlers();
    load();
}

FormHELP::~FormHELP() = default;

void FormHELP::buildControls()
{
    const QString tahoma = QString::fromLatin1(forms::kTahoma);
    const QString marlett = QString::fromLatin1(forms::kMarlett);

    // Drawn marks first, so that the buttons and lists lie above them.
    ShapePIN = new forms::Shape(this);
    ShapePIN->move(0, 495, 570, 480);
    ShapePIN->setFillStyle(0);
    ShapePIN->setFillColor(palette::kPin);
    ShapePIN->setBorderColor(palette::kBoxOutline);
    ShapePIN->hide();

    ShapeSELECTION = new forms::Shape(this);
    ShapeSELECTION->move(0, 0, 570, 480);
    ShapeSELECTION->setBorderColor(palette::kButtonOutline);
    ShapeSELECTION->hide();

    TextTOPICINPUT = new forms::TextBox(this);
    TextTOPICINPUT->setObjectName(QStringLiteral("TextTOPICINPUT"));
    TextTOPICINPUT->move(630, 0, 2655, 255);
    TextTOPICINPUT->setBackColor(0xFFFFFF);
    TextTOPICINPUT->setForeColor(0x000000);
    TextTOPICINPUT->setFocusMarking(true);
    TextTOPICINPUT->setText(kSearchDesignText);

    auto* box4 = ShapeSCROLL.insert(4, new forms::Shape(this));
    box4->move(3285, 0, 255, 255);
    box4->setFillStyle(0);
    box4->setFillColor(kBack);
    box4->setBorderColor(0xFFFFFF);

    LabelTOPICDOWN = new forms::Label(this);
    LabelTOPICDOWN->move(3300, 30, 225, 210);
    LabelTOPICDOWN->setFontName(marlett);
    LabelTOPICDOWN->setFontSize(9.75);
    LabelTOPICDOWN->setBackColor(kBack);
    LabelTOPICDOWN->setCaption(QStringLiteral("u"));
    LabelTOPICDOWN->setToolTipText(QStringLiteral("click to view help topic history"));

    LabelHELPSUPPORT = new forms::Label(this);
    LabelHELPSUPPORT->move(630, 300, 4260, 195);
    LabelHELPSUPPORT->setBackStyle(0);
    LabelHELPSUPPORT->setForeColor(palette::kDarkCaption);
    LabelHELPSUPPORT->setCaption(QStringLiteral("type or select a help topic"));
    LabelHELPSUPPORT->setTag(QStringLiteral("1"));

    HELPLIST = listGrid(this);
    HELPLIST->setObjectName(QStringLiteral("HELPLIST"));
    place(HELPLIST, 630, 495, 3255, 6300);
    HELPLIST->setToolTip(QStringLiteral("click to view the selected help topic"));

    FrameSCROLL2 = new forms::Frame(this);
    FrameSCROLL2->move(3585, 495, 300, 4500);
    FrameSCROLL2->setBackColor(kBack);
    FrameSCROLL2->setBorderStyle(0);
    for (int i : {0, 1}) {
        auto* s = ShapeSCROLL.insert(i, new forms::Shape(FrameSCROLL2));
        s->move(30, i * 255, 255, 255);
        s->setBorderColor(palette::kScrollBox);
        auto* arrow = LabelSCROLL.insert(i, new forms::Label(FrameSCROLL2));
        arrow->move(45, 30 + i * 255, 225, 210);
        arrow->setFontName(marlett);
        arrow->setFontSize(9.75);
        arrow->setBackColor(kBack);
        arrow->setCaption(i == 0 ? QStringLiteral("t") : QStringLiteral("u"));
    }
    ShapeSCROLLBOX = new forms::Shape(FrameSCROLL2);
    ShapeSCROLLBOX->move(30, kScrollBoxTopPlace, 255, kScrollBoxHeight);
    ShapeSCROLLBOX->setFillStyle(0);
    ShapeSCROLLBOX->setFillColor(palette::kScrollBox);
    ShapeSCROLLBOX->setBorderColor(palette::kScrollBoxBorder);

    TextHELPTEXTb = new forms::RichTextBox(this);
    TextHELPTEXTb->setObjectName(QStringLiteral("TextHELPTEXTb"));
    TextHELPTEXTb->move(3885, 495, 4365, 6300);
    TextHELPTEXTb->setBackColor(kBack);
    TextHELPTEXTb->setLocked(true);
    // Selectable for copying, but a read-only view shows no caret.
    TextHELPTEXTb->setCursorWidth(0);
    TextHELPTEXTb->setFrameShape(QFrame::NoFrame);

    const int tops[] = {0, 495, 1485, 990};
    const char* tips[] = {"click to clear and reset the help topic list", "click to hide the help topic list",
                          "click to change help information font size", "click to copy selected help information"};
    for (int i = 0; i < 4; ++i) {
        auto* b = HELPBUTTONS.insert(i, new forms::Image(this));
        b->move(30, tops[i], 345, 345);
        b->setPicture(buttonPicture(i));
        b->setToolTipText(QString::fromLatin1(tips[i]));
    }

    LabelSIZE = new forms::Label(this);
    LabelSIZE->move(45, 1680, 480, 180);
    LabelSIZE->setBackStyle(0);
    LabelSIZE->setFontSize(6);
    LabelSIZE->setForeColor(palette::kDarkCaption);
    LabelSIZE->setCaption(kFirstGauge);

    GridHELPHISTORY = listGrid(this);
    GridHELPHISTORY->setObjectName(QStringLiteral("GridHELPHISTORY"));
    place(GridHELPHISTORY, 630, 270, 2955, 2550);
    GridHELPHISTORY->hide();

    TextHELPTEXT2b = new forms::RichTextBox(this);
    TextHELPTEXT2b->hide();

    for (QWidget* w : {static_cast<QWidget*>(HELPLIST), static_cast<QWidget*>(TextHELPTEXTb),
                       static_cast<QWidget*>(TextHELPTEXT2b), static_cast<QWidget*>(GridHELPHISTORY)}) {
        QFont f(tahoma);
        f.setPointSizeF(8.25);
        w->setFont(f);
    }
    text::CharFormat base;
    TextHELPTEXTb->setDefaultFormat(base);
    TextHELPTEXT2b->setDefaultFormat(base);
}

void FormHELP::connectHandlers()
{
    connect(TextTOPICINPUT, &forms::TextBox::change, this, [this] { FormHELP_TextTOPICINPUT_Change(); });
    connect(HELPLIST, &forms::FlexGridView::click, this, [this] { FormHELP_HELPLIST_Click(); });
    connect(HELPLIST, &forms::FlexGridView::keyPress, this, [this](int k) { FormHELP_HELPLIST_KeyPress(k); });
    connect(HELPLIST, &forms::FlexGridView::mouseMove, this,
            [this](int b, int s, double x, double y) { FormHELP_HELPLIST_MouseMove(b, s, x, y); });
    connect(HELPLIST, &forms::FlexGridView::scrolled, this, [this] { FormHELP_HELPLIST_Scroll(); });
    connect(LabelTOPICDOWN, &forms::Label::mouseUp, this,
            [this](int b, int s, double x, double y) { FormHELP_LabelTOPICDOWN_MouseUp(b, s, x, y); });
    connect(GridHELPHISTORY, &forms::FlexGridView::mouseMove, this,
            [this](int b, int s, double x, double y) { FormHELP_GridHELPHISTORY_MouseMove(b, s, x, y); });
    connect(GridHELPHISTORY, &forms::FlexGridView::mouseUp, this,
            [this](int b, int s, double x, double y) { FormHELP_GridHELPHISTORY_MouseUp(b, s, x, y); });
    connect(GridHELPHISTORY, &forms::FlexGridView::lostFocus, this, [this] { FormHELP_GridHELPHISTORY_LostFocus(); });
    HELPBUTTONS.on(&forms::Image::mouseMove,
                   [this](int i, int b, int s, double x, double y) { FormHELP_HELPBUTTONS_MouseMove(i, b, s, x, y); });
    HELPBUTTONS.on(&forms::Image::mouseDown,
                   [this](int i, int b, int s, double x, double y) { FormHELP_HELPBUTTONS_MouseDown(i, b, s, x, y); });
    HELPBUTTONS.on(&forms::Image::mouseUp,
                   [this](int i, int b, int s, double x, double y) { FormHELP_HELPBUTTONS_MouseUp(i, b, s, x, y); });
    HELPBUTTONS.on(&forms::Image::click, [this](int i) { FormHELP_HELPBUTTONS_Click(i); });
    LabelSCROLL.on(&forms::Label::click, [this](int i) { FormHELP_LabelSCROLL_Click(i); });
    connect(TextHELPTEXTb, &forms::RichTextBox::gotFocus, this, [this] { FormHELP_TextHELPTEXTb_GotFocus(); });
    connect(TextHELPTEXTb, &forms::RichTextBox::change, this, [this] { FormHELP_TextHELPTEXTb_Change(); });
    connect(TextHELPTEXTb, &forms::RichTextBox::click, this, [this] { FormHELP_TextHELPTEXTb_Click(); });
}

// ---------------------------------------------------------------- document and topic list

void FormHELP::loadHelpDocument()
{
    load();
    ListHELPTOPICS.clear();
    HELPLIST->model().setRows(0);
    TextHELPTEXT2b->setText(QString());
    const QString path = storage::shippedFilePath(storage::kHelpFileName);
    const storage::ReadResult<QByteArray> document = storage::readDataFile(path, storage::kMaxHelpFileBytes);
    if (document)
        TextHELPTEXT2b->setContent(document.value);
    else // the window shows an empty topic list, and says no more
        qCWarning(logs::files).noquote() << "help document not read:" << path << "-"
                                         << (document.noFile() ? QStringLiteral("missing") : document.error);
    ListHELPTOPICS = scanHelpTopics(TextHELPTEXT2b->text());
    fillTopicList(helpListRows(ListHELPTOPICS, host_.productName()));
    markTopicHeadings();
}

void FormHELP::fillTopicList(const QList<HelpListRow>& rows)
{
    auto& m = HELPLIST->model();
    m.beginUpdate();
    m.setRows(0);
    for (const auto& r : rows) {
        m.appendRow({r.text});
        m.setCellFontBold(m.rows() - 1, 0, r.bold);
    }
    m.endUpdate();
}

void FormHELP::markTopicHeadings()
{
    auto& m = HELPLIST->model();
    for (int r = 0; r < m.rows(); ++r) {
        m.setRow(r);
        const QString t = m.text();
        if (t.endsWith(QLatin1String("####&"))) {
            m.setText(QStringLiteral("what do you want to do?"));
            m.setCellFontBold(true);
        } else if (t.endsWith(QLatin1String("####*"))) {
            m.setText(host_.productName() + QStringLiteral(" help topics"));
            m.setCellFontBold(true);
        }
    }
}

// ---------------------------------------------------------------- topic display

void FormHELP::help_additem()
{
    auto& list = HELPLIST->model();
    if (list.row() >= 0 && list.cellFontBold(list.row(), 0))
        return; // a heading shows nothing

    auto& hist = GridHELPHISTORY->model();
    QStringList titles;
    for (int r = 0; r < hist.rows(); ++r)
        titles << hist.textMatrix(r, 0);
    const qsizetype found = titles.indexOf(helpTopic);
    if (found >= 0) {
        hist.setRow(int(found));
    } else if (addToHistory(titles, helpTopic)) {
        hist.insertRow(0, {helpTopic});
        while (hist.rows() > kHistoryRows)
            hist.removeRow(hist.rows() - 1);
    }

    const TextRange body = topicBody(TextHELPTEXT2b->text(), helpTopic);
    TextHELPTEXT2b->setSelStart(body.start);
    TextHELPTEXT2b->setSelLength(body.length);
    if (body.length > 0)
        TextHELPTEXT2b->edit([](text::RichText& rt) { rt.setSelFirstTabStop(284); });
    const QByteArray rtf = TextHELPTEXT2b->selRtf();
    viewChanged_ = false;
    TextHELPTEXTb->setTextRtf(rtf);
    // The same topic again is no change of text, but its sizes came back with it.
    if (!viewChanged_)
        FormHELP_TextHELPTEXTb_Change();

    if (helpTopic == kVersionTopic) {
        const ProgramVersion v = host_.programVersion();
        const QString now = TextHELPTEXTb->text();
        const bool lineStart = now.isEmpty() || now.endsWith(QLatin1Char('\n'));
        TextHELPTEXTb->setSelStart(int(now.size()));
        TextHELPTEXTb->setSelText((lineStart ? QString() : QStringLiteral("\r\n"))
                                  + versionLine(v.major, v.minor, v.revision));
    }
}

void FormHELP::FormHELP_Form_Activate()
{
    host_.setTitleColor(0xFFFFFF);
    if (TextHELPTEXTb->text().size() >= 10)
        return;
    auto& list = HELPLIST->model();
    if (list.rows() == 0)
        return; // no document: nothing to show, and no empty title for the history
    if (list.rows() > 71)
        list.setRow(71);
    helpTopic = list.text();
    help_additem();
    list.setRow(list.rows() - 1);
}

void FormHELP::FormHELP_HELPLIST_Click()
{
    helpTopic = HELPLIST->model().text();
    help_additem();
}

void FormHELP::FormHELP_HELPLIST_KeyPress(int keyAscii)
{
    if (keyAscii == forms::keys::kEnter)
        FormHELP_HELPLIST_Click();
}

void FormHELP::FormHELP_HELPLIST_MouseMove(int, int, double, double)
{
    auto& m = HELPLIST->model();
    if (m.rows() == 0)
        return;
    if (m.mouseRow() >= 0)
        m.setRow(m.mouseRow());
    GridHELPHISTORY->hide();
}

void FormHELP::FormHELP_LabelTOPICDOWN_MouseUp(int, int, double, double)
{
    if (!GridHELPHISTORY->isHidden()) {
        GridHELPHISTORY->hide();
        return;
    }
    const int rows = GridHELPHISTORY->model().rows();
    place(GridHELPHISTORY, 630, 270, 2955, rows * kListRowHeight);
    GridHELPHISTORY->show();
    GridHELPHISTORY->raise();
    GridHELPHISTORY->setFocus();
}

void FormHELP::FormHELP_GridHELPHISTORY_MouseMove(int, int, double, double)
{
    auto& m = GridHELPHISTORY->model();
    if (m.mouseRow() >= 0 && m.mouseRow() != m.row())
        m.setRow(m.mouseRow());
}

void FormHELP::FormHELP_GridHELPHISTORY_MouseUp(int, int, double, double)
{
    GridHELPHISTORY->hide();
    helpTopic = GridHELPHISTORY->model().text();
    help_additem();
}

void FormHELP::FormHELP_GridHELPHISTORY_LostFocus() { GridHELPHISTORY->hide(); }

// ---------------------------------------------------------------- search

void FormHELP::FormHELP_TextTOPICINPUT_Change()
{
    if (showsDesignText_) {
        // The design text is no search: what the user's first edit added takes
        // its place, wherever the caret stood in it.
        showsDesignText_ = false;
        const QString typed = typedOverDesignText(TextTOPICINPUT->text(), TextTOPICINPUT->selStart());
        if (typed != TextTOPICINPUT->text()) {
            TextTOPICINPUT->setText(typed); // searches, nested, for what was typed
            TextTOPICINPUT->setSelStart(int(typed.size()));
            return;
        }
    }
    if (HELPLIST->isHidden() && topicListShown().toInt() == 0) {
        LabelHELPSUPPORT->setTag(QStringLiteral("1"));
        FormHELP_Form_Resize();
        LabelHELPSUPPORT->setTag(QStringLiteral("0"));
    }
    const QString typed = TextTOPICINPUT->text();
    HELPLIST->hide();
    const SearchResult found = searchTopics(ListHELPTOPICS, typed, host_.productName());
    const bool scrolls = listHeight_ < int(found.rows.size()) * kListRowHeight;
    LabelSCROLL(0)->setEnabled(scrolls);
    LabelSCROLL(1)->setEnabled(scrolls);
    if (!scrolls)
        ShapeSCROLLBOX->setTop(kScrollBoxTopPlace);
    fillTopicList(found.rows);
    markTopicHeadings();
    HELPLIST->show();
    host_.showNotice(found.notice.icon, found.notice.title, found.notice.text);
    if (found.notice.beep)
        desktop::beep();
}

// ---------------------------------------------------------------- layout and buttons

QString FormHELP::topicListShown() const { return LabelHELPSUPPORT->tag(); }

void FormHELP::dockHelpWindow()
{
    const QRect r = dockedRect(host_.mainWindowRect());
    moveTw(r.left(), r.top(), r.width(), r.height());
}

void FormHELP::FormHELP_Form_Load()
{
    for (int i : LabelSCROLL.indices())
        LabelSCROLL(i)->setHandCursor(true);
    for (int i : HELPBUTTONS.indices())
        HELPBUTTONS(i)->setHandCursor(true);
    LabelTOPICDOWN->setHandCursor(true);
    HELPLIST->viewport()->setCursor(Qt::PointingHandCursor);
    GridHELPHISTORY->viewport()->setCursor(Qt::PointingHandCursor);
    GridHELPHISTORY->model().setColWidth(0, kHistoryWidth);
    HELPLIST->model().setColWidth(0, kHistoryWidth);
    FormHELP_Form_Resize();
}

void FormHELP::FormHELP_Form_Resize()
{
    if (!HELPLIST)
        return;
    if (host_.mainWindowMinimised()) {
        FormHELP_HELPLIST_Scroll();
        return;
    }
    const int w = scaleWidth();
    const int h = scaleHeight();
    listHeight_ = qMax(0, h - 495);
    if (topicListShown().toInt() != 0) {
        TextHELPTEXTb->move(3885, 495, w - 3885, h - 495);
        HELPLIST->show();
        FrameSCROLL2->show();
    } else {
        TextHELPTEXTb->move(630, 495, w - 630, h - 495);
        HELPLIST->hide();
        FrameSCROLL2->hide();
    }
    place(HELPLIST, 630, 495, 3255, listHeight_);
    FrameSCROLL2->setHeight(listHeight_);
    FrameSCROLL2->raise();
    FormHELP_HELPLIST_Scroll();
}

void FormHELP::FormHELP_HELPLIST_Scroll()
{
    const auto& m = HELPLIST->model();
    ShapeSCROLLBOX->setTop(scrollBoxTop(m.topRow(), m.rows(), listHeight_));
}

void FormHELP::FormHELP_LabelSCROLL_Click(int index)
{
    auto& m = HELPLIST->model();
    m.setTopRow(arrowTopRow(index, m.topRow())); // refused past the last row
}

void FormHELP::FormHELP_Form_KeyDown(int& keyCode, int)
{
    if (keyCode != forms::keys::kEscape)
        return;
    hideHelp();
}

void FormHELP::hideHelp()
{
    host_.hideModeMarker();
    hide();
    host_.setHelpLabelToolTip(kViewHelpTip);
}

void FormHELP::Form_QueryUnload(int& cancel, int unloadMode)
{
    // Closed from outside, it hides as Esc hides it, keeping its content, and
    // the main window no longer marks it as open.
    if (unloadMode != forms::kUnloadFromControlMenu)
        return;
    cancel = 1;
    hideHelp();
}

void FormHELP::FormHELP_Form_Deactivate()
{
    if (!shown())
        return;
    // Back in front once the other window's own activation has run.
    QTimer::singleShot(0, this, [this] {
        if (!shown())
            return;
        raise();
        activateWindow();
        forms::ActivationTracker::instance().activate(this);
    });
}

void FormHELP::FormHELP_Form_MouseMove(int, int, double, double) { ShapeSELECTION->hide(); }

void FormHELP::FormHELP_HELPBUTTONS_MouseMove(int index, int, int, double x, double y)
{
    if (x >= 345 || y >= 345) {
        ShapeSELECTION->hide();
        return;
    }
    ShapeSELECTION->setTop(HELPBUTTONS(index)->top());
    ShapeSELECTION->show();
}

void FormHELP::FormHELP_HELPBUTTONS_MouseDown(int, int, int, double, double)
{
    ShapeSELECTION->setBorderColor(0xFFFFFF);
}

void FormHELP::FormHELP_HELPBUTTONS_MouseUp(int, int, int, double, double)
{
    ShapeSELECTION->setBorderColor(palette::kButtonOutline);
}

void FormHELP::FormHELP_HELPBUTTONS_Click(int index)
{
    GridHELPHISTORY->hide();
    switch (index) {
    case 0:
        TextTOPICINPUT->setText(QString());
        break;
    case 1:
        toggleTopicList();
        break;
    case 2:
        nextFontSize();
        break;
    case 3:
        copySelection();
        break;
    default:
        break;
    }
}

void FormHELP::toggleTopicList()
{
    auto* button = HELPBUTTONS(1);
    if (topicListShown() == QLatin1String("1")) {
        LabelHELPSUPPORT->setTag(QStringLiteral("0"));
        ShapePIN->show();
        button->setToolTipText(QStringLiteral("click to view the help topic list"));
    } else {
        LabelHELPSUPPORT->setTag(QStringLiteral("1"));
        ShapePIN->hide();
        button->setToolTipText(QStringLiteral("click to hide the help topic list"));
    }
    FormHELP_Form_Resize();
}

void FormHELP::FormHELP_TextHELPTEXTb_GotFocus()
{
    if (topicListShown().toInt() == 0)
        FormHELP_Form_Resize();
}

// ---------------------------------------------------------------- font size, copy, links

void FormHELP::applyViewFontSize(double points)
{
    const int start = sizedTextStart(TextHELPTEXTb->text());
    TextHELPTEXTb->setSelStart(start);
    TextHELPTEXTb->setSelLength(TextHELPTEXTb->text().size() - start);
    TextHELPTEXTb->setSelFontSize(points);
}

void FormHELP::nextFontSize()
{
    const auto next = help::nextGauge(LabelSIZE->caption());
    if (next) {
        LabelSIZE->setCaption(*next);
        applyViewFontSize(*gaugeSize(*next));
    }
    TextHELPTEXTb->setSelStart(0);
}

void FormHELP::FormHELP_TextHELPTEXTb_Change()
{
    viewChanged_ = true;
    // Painted once, when the sizes are all set.
    TextHELPTEXTb->setUpdatesEnabled(false);
    if (const auto size = gaugeSize(LabelSIZE->caption()))
        applyViewFontSize(*size);
    TextHELPTEXTb->setSelStart(0);
    TextHELPTEXTb->setUpdatesEnabled(true);
}

void FormHELP::copySelection() { desktop::Clipboard::put(TextHELPTEXTb->selText(), TextHELPTEXTb->selRtf()); }

void FormHELP::FormHELP_TextHELPTEXTb_Click()
{
    const auto link = linkWordAt(TextHELPTEXTb->richText(), TextHELPTEXTb->selStart());
    if (!link)
        return;
    TextHELPTEXTb->viewport()->setCursor(Qt::PointingHandCursor);
    TextHELPTEXTb->setSelStart(link->range.start);
    TextHELPTEXTb->setSelLength(link->range.length);
    followLink(link->word);
    TextHELPTEXTb->setSelStart(caretAfterLink(*link, TextHELPTEXTb->text().size()));
    TextHELPTEXTb->viewport()->unsetCursor();
}

void FormHELP::followLink(const QString& word)
{
    // The user is told nothing of a missing tour or a refused link; the
    // launcher and opener log why.
    switch (linkKind(word)) {
    case LinkKind::Tour:
        (void)launcher_->start(storage::tourProgramPath(), {});
        break;
    case LinkKind::Mail:
        (void)opener_->open(desktop::mailLink(word));
        break;
    case LinkKind::Web:
        (void)opener_->open(desktop::webLink(word));
        break;
    }
}

} // namespace help
