#pragma once
// The check box: Value 0 or 1, and Click on every change of the value, by the
// user or by code.

#include "platform/forms/control.h"

#include <QCheckBox>

namespace forms {

class CheckBox : public ColouredBase<ControlBase<QCheckBox>> {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr);

    int value() const { return isChecked() ? 1 : 0; }
    void setValue(int v); // anything but 0 ticks
    QString caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }

signals:
    void click();
    void gotFocus();
    void lostFocus();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

} // namespace forms
