#include "platform/forms/checkbox.h"

#include <QFocusEvent>

namespace forms {

CheckBox::CheckBox(QWidget* parent)
    : ControlBase<QCheckBox>(parent)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    setFont(f);
    setAutoFillBackground(true);
    // A check box fills with the Button role; the control's back colour is Window.
    setBackgroundRole(QPalette::Window);
    applyPalette();
    connect(this, &QCheckBox::toggled, this, [this] { emit click(); });
}

void CheckBox::setValue(int v) { setChecked(v != 0); }

void CheckBox::applyPalette()
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, fromBgr(fore_));
    p.setColor(QPalette::Window, fromBgr(back_));
    setPalette(p);
}

void CheckBox::setForeColor(quint32 bgr)
{
    fore_ = bgr;
    applyPalette();
}

void CheckBox::setBackColor(quint32 bgr)
{
    back_ = bgr;
    applyPalette();
}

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
