#include "platform/forms/control.h"

#include "platform/forms/key_codes.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace forms {

int buttonOf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return kLeftButton;
    case Qt::RightButton: return kRightButton;
    case Qt::MiddleButton: return kMiddleButton;
    default: return 0;
    }
}

int buttonsOf(Qt::MouseButtons bs)
{
    int r = 0;
    if (bs & Qt::LeftButton) r |= kLeftButton;
    if (bs & Qt::RightButton) r |= kRightButton;
    if (bs & Qt::MiddleButton) r |= kMiddleButton;
    return r;
}

int shiftOf(Qt::KeyboardModifiers m)
{
    int r = 0;
    if (m & Qt::ShiftModifier) r |= kShiftMask;
    if (m & Qt::ControlModifier) r |= kCtrlMask;
    if (m & Qt::AltModifier) r |= kAltMask;
    return r;
}

int keyCodeOf(const QKeyEvent& e)
{
    const int k = e.key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 65 + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9) {
        if (e.modifiers() & Qt::KeypadModifier) return 96 + (k - Qt::Key_0);
        return 48 + (k - Qt::Key_0);
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return keys::kBackspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return keys::kTab;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter: return keys::kEnter;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return keys::kEscape;
    case Qt::Key_Space: return keys::kSpace;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return keys::kLeft;
    case Qt::Key_Up: return keys::kUp;
    case Qt::Key_Right: return keys::kRight;
    case Qt::Key_Down: return keys::kDown;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    case Qt::Key_Slash: return 111;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 190;
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    default: return 0;
    }
}

int keyAsciiOf(const QKeyEvent& e)
{
    switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return keys::kEnter;
    case Qt::Key_Backspace: return keys::kBackspace;
    case Qt::Key_Escape: return keys::kEscape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return 0;
    default: break;
    }
    const QString t = e.text();
    if (t.isEmpty()) return 0;
    const char16_t c = t.at(0).unicode();
    if (c == 0x7F) return 0;
    return int(c);
}

QWidget* activeControl() { return QApplication::focusWidget(); }

namespace {
int g_focusMarks = 0;
}

ScopedFocusMark::ScopedFocusMark() { ++g_focusMarks; }
ScopedFocusMark::~ScopedFocusMark() { --g_focusMarks; }
bool ScopedFocusMark::active() { return g_focusMarks > 0; }

bool isControlFocusEvent(const QFocusEvent& e)
{
    if (ScopedFocusMark::active()) return false;
    const Qt::FocusReason r = e.reason();
    return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason;
}

namespace {

// Presses on every control, counted, so that a control can tell whether the
// last press of all was its own.
quint64 g_presses = 0;

// Shown in its window: the control and every frame it lies in.
bool shownInWindow(const QWidget& w)
{
    for (const QWidget* p = &w; p && !p->isWindow(); p = p->parentWidget())
        if (p->isHidden())
            return false;
    return true;
}

} // namespace

void MouseState::pressed(const QMouseEvent& e)
{
    held_ |= int(e.button());
    lastPress_ = ++g_presses;
}

MouseState::Action MouseState::press(const QMouseEvent& e)
{
    inDouble_ = false;
    pressed(e);
    return Action::Down;
}

MouseState::Action MouseState::doubleClick(const QMouseEvent& e)
{
    const bool firstPressHere = lastPress_ != 0 && lastPress_ == g_presses;
    pressed(e);
    inDouble_ = e.button() == Qt::LeftButton && firstPressHere;
    return inDouble_ ? Action::DblClick : Action::Down;
}

MouseState::Release MouseState::release(const QMouseEvent& e, const QWidget& w)
{
    Release r;
    r.up = (held_ & int(e.button())) != 0;
    held_ &= ~int(e.button());
    if (e.button() != Qt::LeftButton)
        return r;
    const bool wasDouble = inDouble_;
    inDouble_ = false;
    r.click = r.up && !wasDouble && shownInWindow(w) && w.rect().contains(e.position().toPoint());
    return r;
}

} // namespace forms
