#include "platform/forms/form.h"

#include "platform/forms/activation.h"
#include "platform/forms/control.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCloseEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <vector>

#include <xcb/xcb.h>

namespace forms {

namespace {

// Gives a form with KeyPreview its keys before the control with the focus. The
// press is then delivered again from here, so that its propagation to parents
// (the form among them) is not previewed a second time.
class KeyPreviewFilter : public QObject {
public:
    const QKeyEvent* redelivering = nullptr;

    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (ev->type() != QEvent::KeyPress || !obj->isWidgetType()) return false;
        auto* ke = static_cast<QKeyEvent*>(ev);
        if (ke == redelivering) return false;
        auto* w = static_cast<QWidget*>(obj);
        auto* f = qobject_cast<Form*>(w->window());
        if (!f || w == f || !f->keyPreview()) return false;
        QPointer<QWidget> target(w);
        if (f->previewKey(ke) || !target) return true;
        const QKeyEvent* outer = redelivering;
        redelivering = ke;
        QCoreApplication::sendEvent(target, ke);
        redelivering = outer;
        return true;
    }
};
KeyPreviewFilter* keyFilter()
{
    static KeyPreviewFilter* filter = [] {
        auto* kf = new KeyPreviewFilter;
        if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(kf);
        return kf;
    }();
    return filter;
}

// Another program may destroy one of our windows outright (xdotool windowclose)
// instead of asking the window manager to close it.
class WindowGoneWatch final : public QAbstractNativeEventFilter {
public:
    std::vector<Form*> forms;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* ev = static_cast<const xcb_generic_event_t*>(message);
        if ((ev->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
            return false;
        const xcb_window_t gone = reinterpret_cast<const xcb_destroy_notify_event_t*>(ev)->window;
        for (Form* f : forms) {
            // Windows Qt destroys itself are no longer the form's by the time their notice comes.
            if (f->internalWinId() && xcb_window_t(f->internalWinId()) == gone)
                QMetaObject::invokeMethod(f, &Form::windowDestroyedFromOutside, Qt::QueuedConnection);
        }
        return false;
    }
};
WindowGoneWatch& windowGoneWatch()
{
    static WindowGoneWatch* watch = [] {
        auto* w = new WindowGoneWatch;
        if (QCoreApplication::instance()) QCoreApplication::instance()->installNativeEventFilter(w);
        return w;
    }();
    return *watch;
}

} // namespace

Form::Form(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    setFont(f);
    setAutoFillBackground(true);
    setBackColor(back_);
    setMouseTracking(true);
    keyFilter();
    windowGoneWatch().forms.push_back(this);
    ActivationTracker::instance().add(this);
}

Form::~Form()
{
    auto& forms = windowGoneWatch().forms;
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    ActivationTracker::instance().remove(this);
}

void Form::load()
{
    if (loaded_ || loading_) return;
    loading_ = true;
    Form_Load();
    loading_ = false;
    loaded_ = true;
}

bool Form::unload(int unloadMode)
{
    if (!loaded_) { // nothing to unload: no handlers run
        hide();
        return true;
    }
    int cancel = 0;
    Form_QueryUnload(cancel, unloadMode);
    if (cancel) return false;
    Form_Unload(cancel);
    if (cancel) return false;
    hide();
    loaded_ = false;
    return true;
}

int Form::left() const { return twSet_ && QRect(pos(), size()) == px_ ? tw_.x() : pxToTwips(x()); }
int Form::top() const { return twSet_ && QRect(pos(), size()) == px_ ? tw_.y() : pxToTwips(y()); }
int Form::widthTw() const { return twSet_ && QRect(pos(), size()) == px_ ? tw_.width() : pxToTwips(width()); }
int Form::heightTw() const { return twSet_ && QRect(pos(), size()) == px_ ? tw_.height() : pxToTwips(height()); }

void Form::moveTw(int l, int t, int w, int h)
{
    tw_ = QRect(l, t, qMax(0, w), qMax(0, h));
    px_ = twipsRect(tw_.x(), tw_.y(), tw_.width(), tw_.height());
    twSet_ = true;
    move(px_.topLeft());
    resize(px_.size());
    reportResize(); // also while hidden, where Qt holds the resize event back
}

void Form::reportResize()
{
    if (size() == reportedSize_) return;
    reportedSize_ = size();
    Form_Resize();
}

void Form::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    reportResize();
}

void Form::applyFlags()
{
    const bool wasVisible = isVisible();
    Qt::WindowFlags fl = Qt::Window;
    if (borderless_) fl |= Qt::FramelessWindowHint;
    if (topmost_) fl |= Qt::WindowStaysOnTopHint;
    reflagging_ = true; // the hide that comes with new flags is no deactivation
    setWindowFlags(fl);
    if (wasVisible) show();
    reflagging_ = false;
}

void Form::setBorderless(bool on)
{
    if (on == borderless_) return;
    borderless_ = on;
    applyFlags();
}

void Form::setTopmost(bool on)
{
    if (on == topmost_) return;
    topmost_ = on;
    applyFlags();
}

void Form::setBackColor(quint32 bgr)
{
    back_ = bgr;
    QPalette p = palette();
    p.setColor(QPalette::Window, fromBgr(bgr));
    setPalette(p);
}

void Form::raiseActivate()
{
    load();
    Form_Activate();
    emit activated();
}

void Form::raiseDeactivate()
{
    Form_Deactivate();
    emit deactivated();
}

bool Form::previewKey(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return false;
    QPointer<Form> self(this);
    int code = keyCodeOf(*e);
    if (code) {
        Form_KeyDown(code, shiftOf(e->modifiers()));
        if (!self) return true;
        if (code == 0) return true;
    }
    int ascii = keyAsciiOf(*e);
    if (ascii) {
        Form_KeyPress(ascii);
        if (!self) return true;
        if (ascii == 0) return true;
    }
    return false;
}

void Form::keyPressEvent(QKeyEvent* e)
{
    // With KeyPreview the form has seen this key already, before its control.
    if (keyPreview_ && keyFilter()->redelivering == e) {
        QWidget::keyPressEvent(e);
        return;
    }
    if (!previewKey(e)) QWidget::keyPressEvent(e);
}

void Form::showEvent(QShowEvent* e)
{
    load();
    QWidget::showEvent(e);
}

void Form::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    if (!e->spontaneous() && !reflagging_) ActivationTracker::instance().formHidden(this);
}

void Form::closeEvent(QCloseEvent* e)
{
    // Closing from the window manager is an unload with its guard.
    if (unload(kUnloadFromControlMenu))
        e->accept();
    else
        e->ignore();
}

void Form::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange || !minimizeCloses_ || !(windowState() & Qt::WindowMinimized))
        return;
    QMetaObject::invokeMethod(this, [this] {
        if (!(windowState() & Qt::WindowMinimized))
            return;
        setWindowState(windowState() & ~Qt::WindowMinimized);
        (void)unload(kUnloadFromControlMenu);
    }, Qt::QueuedConnection);
}

void Form::windowDestroyedFromOutside()
{
    windowGone_ = true;
    if (isHidden())
        return; // a new window comes with the next show
    if (unload(kUnloadFromControlMenu) || isHidden())
        return;
    // The form stays (its guard asks a question): back on screen in a new window.
    hide();
    show();
}

void Form::setVisible(bool visible)
{
    if (visible && windowGone_ && testAttribute(Qt::WA_WState_Created)) {
        windowGone_ = false;
        if (!isHidden())
            QWidget::setVisible(false);
        destroy(); // Qt lets go of the window that is gone; the show creates a new one
    }
    QWidget::setVisible(visible);
}

void Form::mousePressEvent(QMouseEvent* e)
{
    const QPointF p = e->position();
    Form_MouseDown(buttonOf(e->button()), shiftOf(e->modifiers()), pxToTwipsF(p.x()), pxToTwipsF(p.y()));
}

void Form::mouseReleaseEvent(QMouseEvent* e)
{
    const QPointF p = e->position();
    Form_MouseUp(buttonOf(e->button()), shiftOf(e->modifiers()), pxToTwipsF(p.x()), pxToTwipsF(p.y()));
}

void Form::mouseMoveEvent(QMouseEvent* e)
{
    const QPointF p = e->position();
    Form_MouseMove(buttonsOf(e->buttons()), shiftOf(e->modifiers()), pxToTwipsF(p.x()), pxToTwipsF(p.y()));
}

} // namespace forms
