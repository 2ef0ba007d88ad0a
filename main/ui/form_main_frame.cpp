// The borderless frame: the own title bar with its window-state glyphs, the
// toolbar column's hover and press looks, the "help" label and the layout of
// every control for the window's size.

#include "main/ui/form_main.h"

#include "catalogue/ui/file_panel.h"
#include "entry/ui/entry_panel.h"
#include "help/ui/form_help.h"
#include "main/ui/info_panel.h"
#include "main/ui/question_box.h"
#include "main/ui/title_bar.h"
#include "main/ui/window_controls.h"
#include "platform/forms/activation.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"
#include "platform/grid/flexgrid_model.h"

#include <QEvent>
#include <QMoveEvent>
#include <QWindowStateChangeEvent>

namespace mainwin {

namespace {

void placeView(QWidget* w, const Box& b)
{
    if (w)
        w->setGeometry(forms::twipsRect(b.left, b.top, b.width, b.height));
}

void placeLine(forms::Line* l, const Line& p)
{
    if (l)
        l->setPoints(p.x1, p.y1, p.x2, p.y2);
}

} // namespace

// ---------------------------------------------------------------- layout

void FormMain::FormMain_Form_Resize()
{
    if (!core_ || !work_.FrameMAIN)
        return;
    LayoutInput in;
    in.window = QRect(left(), top(), widthTw(), heightTw());
    in.helpVisible = help_ && help_->shown();
    in.gridRows = data_.gridModel->rows();
    in.gridRowHeight = data_.gridModel->rowHeight(qMin(1, data_.gridModel->rows() - 1));
    in.gridCurrentRow = data_.gridModel->row();
    const WindowLayout l = layoutWindow(core_->layout(), in);
    core_->layout() = l;
    applyLayout(l);
    updateGridScroll(); // the "add" button follows the row count
    if (l.helpWindow)
        help_->moveTw(l.helpWindow->left(), l.helpWindow->top(), l.helpWindow->width(), l.helpWindow->height());
}

void FormMain::applyLayout(const WindowLayout& l)
{
    place(work_.FrameMAIN, l.FrameMAIN);
    placeView(work_.Grid, l.Grid);
    place(work_.FrameSCROLL2, l.FrameSCROLL2);
    work_.FrameSCROLL2->setVisible(l.FrameSCROLL2.visible);
    place(work_.ShapeSCROLLBOX2, l.ShapeSCROLLBOX2);
    place(work_.LabelMEDIALIST, l.LabelMEDIALIST);
    // The status line sits on the band, just above the grid.
    work_.LabelLIST->move(l.LabelMEDIALIST.left + 15, l.Grid.top - 240, l.LabelMEDIALIST.width - 30, 210);
    place(work_.LIST2, l.LIST2);
    work_.LIST2->update();
    place(work_.TextNOTES, l.TextNOTES);
    if (l.TextNOTES.visible)
        work_.TextNOTES->show();
    place(work_.filePanel->FrameFILE, l.FrameFILE);
    placeView(work_.filePanel->GridSAVE, l.GridSAVE);

    place(column_.FrameTOOLBAR, l.FrameTOOLBAR);
    questionBox_->place(l);
    for (int i = 1; i <= kToolbarButtons; ++i)
        place(column_.LabelBUTTON(i), l.LabelBUTTON[size_t(i - 1)]);
    place(column_.LabelTOOLBARSWAP, l.LabelTOOLBARSWAP);
    place(column_.LabelHELP, l.LabelHELP);
    // The marker belongs to whichever panel put it last (file panel, cite toolbar,
    // help); the layout moves it only along with a visible help window.
    if (help_ && help_->shown())
        place(column_.ShapeSELECTED2, l.ShapeSELECTED2);
    column_.ShapeSELECTION->move(l.ShapeSELECTION.left, column_.ShapeSELECTION->top(), l.ShapeSELECTION.width,
                         l.ShapeSELECTION.height);
    infoPanel_->place(l);

    titleBar_->place(l);
    place(ShapeBORDER_, l.ShapeBORDER);
    ShapeBORDER_->raise();

    placeLine(column_.LineDIVIDE0, l.LineDIVIDE0);
    placeLine(column_.LineDIVIDE1, l.LineDIVIDE1);
    placeLine(column_.LineDIVIDE2, l.LineDIVIDE2);
    placeLine(column_.LineDIVIDE3, l.LineDIVIDE3);
    placeLine(work_.filePanel->LineDIVIDE4, l.LineDIVIDE4);
    placeLine(column_.LineDIVIDE5, l.LineDIVIDE5);
}

void FormMain::dockHelpWindow()
{
    if (!help_)
        return;
    if (const auto r = mainwin::dockHelpWindow(QRect(left(), top(), widthTw(), heightTw())))
        help_->moveTw(r->left(), r->top(), r->width(), r->height());
}

// ---------------------------------------------------------------- window state

WindowState FormMain::windowStateNow() const
{
    const Qt::WindowStates s = windowState();
    if (s & Qt::WindowMinimized)
        return WindowState::Minimised;
    if (s & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return WindowState::Maximised;
    return WindowState::Normal;
}

void FormMain::FormMain_MAXIMISE_Click()
{
    const StateChange c = maximiseClicked(windowStateNow(), titleBar_->MAXIMISE->caption());
    titleBar_->MAXIMISE->setCaption(c.maximiseCaption);
    titleBar_->MAXIMISE->setToolTipText(c.state == WindowState::Maximised ? QStringLiteral("restore")
                                                                : QStringLiteral("maximise"));
    if (c.state == WindowState::Maximised)
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    else
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
}

void FormMain::FormMain_MINIMISE_Click()
{
    const StateChange c = minimiseClicked(titleBar_->MAXIMISE->caption());
    titleBar_->MAXIMISE->setCaption(c.maximiseCaption);
    setWindowState(windowState() | Qt::WindowMinimized);
}

void FormMain::changeEvent(QEvent* e)
{
    forms::Form::changeEvent(e);
    // Every change of the window state lays the window out again.
    if (e->type() == QEvent::WindowStateChange)
        FormMain_Form_Resize();
}

void FormMain::moveEvent(QMoveEvent* e)
{
    forms::Form::moveEvent(e);
    // The window manager places a maximised or restored window after the state
    // change and the resize; the help window follows it there.
    if (help_ && help_->shown() && windowStateNow() != WindowState::Minimised)
        dockHelpWindow();
}

// ---------------------------------------------------------------- title bar

void FormMain::FormMain_LabelTITLE_MouseDown(int, int, double x, double y) { grab_ = QPointF(x, y); }

void FormMain::FormMain_LabelTITLE_MouseMove(int button, int, double x, double y)
{
    const auto to = titleDragTarget(QPoint(left(), top()), windowStateNow(), button, QPointF(x, y), grab_);
    if (!to)
        return;
    moveTw(to->x(), to->y(), widthTw(), heightTw());
    // Another of our windows that is active follows to its docked place.
    forms::Form* active = forms::ActivationTracker::instance().current();
    if (active && active != this && active->shown()) {
        const QPoint p = followingWindowTopLeft(*to);
        active->moveTw(p.x(), p.y(), active->widthTw(), active->heightTw());
    }
}

void FormMain::FormMain_LabelTITLE_DblClick() { FormMain_MAXIMISE_Click(); }

// ---------------------------------------------------------------- toolbar column looks

void FormMain::FormMain_LabelBUTTON_MouseDown(int, int, int, double, double)
{
    work_.entryPanel->resetAuthorScroll();
    column_.ShapeSELECTION->setBackColor(kHighlightPressed);
    column_.ShapeSELECTION->setBorderColor(kHighlightPressed);
}

void FormMain::FormMain_LabelBUTTON_MouseMove(int index, int, int, double x, double y)
{
    forms::Label* b = column_.LabelBUTTON(index);
    if (!b)
        return;
    const HoverAt h = buttonHover(b->caption(), b->top(), int(x), int(y));
    if (h.kind == HoverAt::Hide) {
        column_.ShapeSELECTION->hide();
    } else if (h.kind == HoverAt::Show) {
        column_.ShapeSELECTION->setTop(h.top);
        column_.ShapeSELECTION->show();
    }
}

void FormMain::hideModeMarker()
{
    if (column_.ShapeSELECTED2)
        column_.ShapeSELECTED2->hide();
}

void FormMain::setHelpLabelToolTip(const QString& tip)
{
    if (column_.LabelHELP)
        column_.LabelHELP->setToolTipText(tip);
}

void FormMain::FormMain_LabelHELP_MouseDown(int, int, double, double)
{
    work_.entryPanel->resetAuthorScroll();
    column_.ShapeSELECTION->setBackColor(kHighlightPressed);
    column_.ShapeSELECTION->setBorderColor(kHighlightPressed);
}

void FormMain::FormMain_LabelHELP_MouseUp(int, int, double, double)
{
    column_.ShapeSELECTION->setBackColor(kHighlightResting);
    column_.ShapeSELECTION->setBorderColor(kHighlightResting);
}

void FormMain::FormMain_LabelHELP_MouseMove(int, int, double x, double y)
{
    const HoverAt h = helpOrSwitchHover(column_.LabelHELP->top(), int(x), int(y));
    if (h.kind == HoverAt::Hide) {
        column_.ShapeSELECTION->hide();
    } else if (h.kind == HoverAt::Show) {
        column_.ShapeSELECTION->setTop(h.top);
        column_.ShapeSELECTION->show();
    }
}

void FormMain::FormMain_FrameTOOLBAR_MouseMove(int, int, double, double) { column_.ShapeSELECTION->hide(); }

void FormMain::Form_MouseMove(int, int, double, double) { column_.ShapeSELECTION->hide(); }

// ---------------------------------------------------------------- help label

void FormMain::hideHelpWindow()
{
    if (!help_ || help_->isHidden())
        return;
    column_.ShapeSELECTED2->hide();
    help_->hide();
    column_.LabelHELP->setToolTipText(QStringLiteral("click to view help information"));
}

void FormMain::FormMain_LabelHELP_Click()
{
    if (!help_)
        return;
    if (!work_.FrameMAIN->isEnabled())
        core_->questions().setWorkAreaEnabled(true);
    if (help_->isHidden()) {
        forms::Shape* marker = column_.ShapeSELECTED2;
        marker->move(0, column_.LabelHELP->top() - 30, marker->widthTw(), marker->heightTw());
        marker->show();
        work_.filePanel->FrameFILE->hide();
        core_->helpOpened(); // an open question is dropped unanswered
        clearInfoPanel();
        dockHelpWindow();
        help_->show();
        help_->raise();
        help_->activateWindow();
        forms::ActivationTracker::instance().activate(help_.get());
        help_->TextTOPICINPUT->setFocusByCode();
        column_.LabelHELP->setToolTipText(QStringLiteral("click to hide help information"));
    } else {
        hideHelpWindow(); // either shown or hidden by one click, never both in turn
    }
    if (work_.filePanel->FrameFILE->isHidden())
        column_.LineDIVIDE5->show();
}

} // namespace mainwin
