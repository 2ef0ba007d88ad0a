#pragma once
// What every control shares: Tag, ToolTipText, the hand cursor, the index in a
// control array and its geometry in twips. ControlBase<W> sits between a Qt
// widget class and the control so that the twips move(l, t, w, h) can overload
// the widget's own pixel move. The controls that take the mouse raise its
// events through ClickableBase; those with a back and a fore colour keep them
// in ColouredBase.

#include "platform/forms/units.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>
#include <type_traits>

class QFocusEvent;
class QKeyEvent;

namespace forms {

// Mouse buttons and shift state as the handlers receive them.
enum : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum : int { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };
// MousePointer values in use: the default arrow and the custom (hand) pointer.
enum : int { kPointerDefault = 0, kPointerCustom = 99 };

// Pointer positions are reported in twips, as reals.
inline double pxToTwipsF(qreal px) { return double(px) * kTwipsPerPixel; }

int buttonOf(Qt::MouseButton b);      // the one button of a press or release
int buttonsOf(Qt::MouseButtons bs);   // the held buttons, for a move
int shiftOf(Qt::KeyboardModifiers m);
// The key code of a key event (letters 65-90, digits 48-57, Enter 13, Esc 27,
// Space 32, arrows 37-40, F1 112...); 0 when the key has none.
int keyCodeOf(const QKeyEvent& e);
// The character code a key press types (Enter 13, Backspace 8, Esc 27); 0 for none.
int keyAsciiOf(const QKeyEvent& e);

// The control that has the keyboard focus. During a LostFocus handler this is
// already the control that receives the focus.
QWidget* activeControl();

// Whether a focus event is one of the control's own: focus moved by window
// activation, by a pop-up, or inside a ScopedFocusMark is not.
bool isControlFocusEvent(const QFocusEvent& e);

// Marks the focus changes made while it lives as not being got/lost focus of
// the controls (used for pop-ups and for restoring the focus after a cancelled Validate).
class ScopedFocusMark {
public:
    ScopedFocusMark();
    ~ScopedFocusMark();
    ScopedFocusMark(const ScopedFocusMark&) = delete;
    ScopedFocusMark& operator=(const ScopedFocusMark&) = delete;
    static bool active();
};

// Turns Qt's press / release / double-click into the control's events: a double
// click arrives as release, double-click, release. A release belongs to the
// control that got its press: only there it raises MouseUp, and Click when it
// is the left button's, over the control while it is still shown, and not the
// release that ends a double click. A double click is one only on the control
// that got the press before it; elsewhere (the first click closed what lay
// above) it is a single press.
class MouseState {
public:
    enum class Action { None, Down, DblClick };
    Action press(const QMouseEvent& e);
    Action doubleClick(const QMouseEvent& e);
    struct Release {
        bool up = false;    // MouseUp
        bool click = false; // Click as well
    };
    Release release(const QMouseEvent& e, const QWidget& w);

private:
    void pressed(const QMouseEvent& e);

    int held_ = 0;          // buttons that went down here and are not up yet
    bool inDouble_ = false;
    quint64 lastPress_ = 0; // this control's last press among all controls' presses
};

template <class W>
class ControlBase : public W {
public:
    using W::W;
    using W::move;

    // Index in a control array, -1 when the control stands alone.
    int index() const { return index_; }
    void setIndex(int i) { index_ = i; }

    QString tag() const { return tag_; }
    void setTag(const QString& t) { tag_ = t; }

    QString toolTipText() const { return W::toolTip(); }
    void setToolTipText(const QString& t) { W::setToolTip(t); }

    int mousePointer() const { return pointer_; }
    void setMousePointer(int p)
    {
        pointer_ = p;
        if (p == kPointerCustom)
            W::setCursor(Qt::PointingHandCursor);
        else
            W::unsetCursor();
    }
    void setHandCursor(bool on) { setMousePointer(on ? kPointerCustom : kPointerDefault); }
    bool handCursor() const { return pointer_ == kPointerCustom; }

    // "Shown": the control's own visible flag, not whether its window is on screen.
    bool shown() const { return !W::isHidden(); }

    // Geometry in twips. The values written are kept, so reading back what was
    // written gives the same twips although a pixel holds fifteen of them.
    int left() const { return fresh() ? tw_.x() : pxToTwips(W::x()); }
    int top() const { return fresh() ? tw_.y() : pxToTwips(W::y()); }
    int widthTw() const { return fresh() ? tw_.width() : pxToTwips(W::width()); }
    int heightTw() const { return fresh() ? tw_.height() : pxToTwips(W::height()); }
    void setLeft(int v) { move(v, top(), widthTw(), heightTw()); }
    void setTop(int v) { move(left(), v, widthTw(), heightTw()); }
    void setWidth(int v) { move(left(), top(), v, heightTw()); }
    void setHeight(int v) { move(left(), top(), widthTw(), v); }
    void move(int l, int t, int w, int h)
    {
        const int lt = left(), tt = top(), wt = widthTw(), ht = heightTw();
        tw_ = QRect(l, t, w < 0 ? 0 : w, h < 0 ? 0 : h);
        px_ = twipsRect(tw_.x(), tw_.y(), tw_.width(), tw_.height());
        set_ = true;
        W::setGeometry(px_);
        if (lt != l || tt != t || wt != w || ht != h)
            geometryChangedTw();
    }

protected:
    // Called after move() changed the twips geometry (lines use it to repaint).
    virtual void geometryChangedTw() {}

private:
    bool fresh() const { return set_ && W::geometry() == px_; }

    int index_ = -1;
    QString tag_;
    int pointer_ = kPointerDefault;
    QRect tw_;
    QRect px_;
    bool set_ = false;
};

// Raises the mouse events of a clickable control, C, in its own terms: a
// press is MouseDown, a move MouseMove (the held buttons), a release MouseUp
// and then Click as MouseState says, a double click DblClick. Moc allows no
// signals in a template, so C declares them: click(), dblClick() and
// mouseDown/mouseUp/mouseMove(button, shift, x, y), x and y in twips. On a
// text box the Qt class sees each event first, for its caret and selection,
// and a release is a Click over the text area, the viewport.
template <class C, class W>
class ClickableBase : public ControlBase<W> {
public:
    using ControlBase<W>::ControlBase;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if constexpr (kTextArea)
            W::mousePressEvent(e);
        mouse_.press(*e);
        emit self()->mouseDown(buttonOf(e->button()), shiftOf(e->modifiers()), twipsX(*e), twipsY(*e));
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if constexpr (kTextArea)
            W::mouseDoubleClickEvent(e);
        if (mouse_.doubleClick(*e) == MouseState::Action::DblClick)
            emit self()->dblClick();
        else
            emit self()->mouseDown(buttonOf(e->button()), shiftOf(e->modifiers()), twipsX(*e), twipsY(*e));
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if constexpr (kTextArea)
            W::mouseReleaseEvent(e);
        const MouseState::Release r = mouse_.release(*e, clickArea());
        if (!r.up)
            return;
        QPointer<C> alive(self()); // a handler may delete the control
        emit self()->mouseUp(buttonOf(e->button()), shiftOf(e->modifiers()), twipsX(*e), twipsY(*e));
        if (r.click && alive)
            emit self()->click();
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if constexpr (kTextArea)
            W::mouseMoveEvent(e);
        emit self()->mouseMove(buttonsOf(e->buttons()), shiftOf(e->modifiers()), twipsX(*e), twipsY(*e));
    }

private:
    static constexpr bool kTextArea = std::is_base_of_v<QAbstractScrollArea, W>;
    C* self() { return static_cast<C*>(this); }
    const QWidget& clickArea() const
    {
        if constexpr (kTextArea)
            return *W::viewport();
        else
            return *this;
    }
    static double twipsX(const QMouseEvent& e) { return pxToTwipsF(e.position().x()); }
    static double twipsY(const QMouseEvent& e) { return pxToTwipsF(e.position().y()); }

    MouseState mouse_;
};

// A control on a plain widget that takes the mouse: frame, image, label.
class ClickableControl : public ClickableBase<ClickableControl, QWidget> {
    Q_OBJECT
public:
    using ClickableBase::ClickableBase;

signals:
    void click();
    void dblClick();
    void mouseDown(int button, int shift, double x, double y);
    void mouseUp(int button, int shift, double x, double y);
    void mouseMove(int button, int shift, double x, double y);
};

// BackColor and ForeColor (&HBBGGRR) of a control that has both. A control
// that paints itself reads them when it paints and is repainted when one
// changes; one that its Qt class paints names the palette roles that show
// them, with showColoursIn.
template <class W>
class ColouredBase : public W {
public:
    using W::W;

    quint32 backColor() const { return back_; }
    void setBackColor(quint32 bgr)
    {
        back_ = bgr;
        showColours();
    }
    quint32 foreColor() const { return fore_; }
    void setForeColor(quint32 bgr)
    {
        fore_ = bgr;
        showColours();
    }

protected:
    void showColoursIn(QPalette::ColorRole back, QPalette::ColorRole fore)
    {
        roles_ = Roles{back, fore};
        showColours();
    }

private:
    void showColours()
    {
        if (!roles_) {
            W::update();
            return;
        }
        QPalette p = W::palette();
        p.setColor(roles_->fore, fromBgr(fore_));
        p.setColor(roles_->back, fromBgr(back_));
        W::setPalette(p);
    }

    quint32 back_ = 0xF0F0F0;
    quint32 fore_ = 0x000000;
    struct Roles {
        QPalette::ColorRole back;
        QPalette::ColorRole fore;
    };
    std::optional<Roles> roles_;
};

} // namespace forms
