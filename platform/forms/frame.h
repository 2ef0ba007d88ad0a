#pragma once
// The frame: a container whose children are placed in twips relative to it and
// clipped by it, so a child scrolls by moving its top. Optional caption and border.

#include "platform/forms/control.h"

namespace forms {

class Frame : public ColouredBase<ClickableControl> {
    Q_OBJECT
public:
    // A borderless frame filled with the given back colour.
    static Frame* plain(QWidget* parent, quint32 back);
    explicit Frame(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& c);
    // 0 none, 1 a single line.
    int borderStyle() const { return border_; }
    void setBorderStyle(int s);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString caption_;
    int border_ = 1;
};

} // namespace forms
