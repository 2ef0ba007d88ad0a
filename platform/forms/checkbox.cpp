#include "platform/forms/checkbox.h"

#include <QFocusEvent>

namespace forms {

CheckBox::CheckBox(QWidget* parent)
    : ColouredBase(parent)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    setFont(f);
    setAutoFillBackground(true);
    // A check box fills with the Button role; the control's back colour is Window.
    setBackgroundRole(QPalette::Window);
    showColoursIn(QPalette::Window, QPalette::WindowText);
    connect(this, &QCheckBox::toggled, this, [this] { emit click(); });
}

void CheckBox::setValue(int v) { setChecked(v != 0); }

void CheckBox::focusInEvent(QFocusEvent* e)
{
    ControlBase<QCheckBox>::focusInEvent(e);
    if (isControlFocusEvent(*e)) emit gotFocus();
}

void CheckBox::focusOutEvent(QFocusEvent* e)
{
    ControlBase<QCheckBox>::focusOutEvent(e);
    if (isControlFocusEvent(*e)) emit lostFocus();
}

} // namespace forms
