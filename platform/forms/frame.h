#pragma once
// The frame: a container whose children are placed in twips relative to it and
// clipped by it, so a child scrolls by moving its top. Optional caption and border.

#include "platform/forms/control.h"

namespace forms {

class Frame : public ControlBase<QWidget> {
    Q_OBJECT
public:
    // A borderless frame filled with the given back colour.
    static Frame* plain(QWidget* parent, quint32 back);
    explicit Frame(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& c);
    quint32 backColor() const { return back_; }
    void setBackColor(quint32 bgr);
    quint32 foreColor() const { return fore_; }
    void setForeColor(quint32 bgr);
    // 0 none, 1 a single line.
    int borderStyle() const { return border_; }
    void setBorderStyle(int s);

signals:
    void click();
    void dblClick();
    void mouseDown(int button, int shift, double x, double y);
    void mouseUp(int button, int shift, double x, double y);
    void mouseMove(int button, int shift, double x, double y);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QString caption_;
    quint32 back_ = 0xF0F0F0;
    quint32 fore_ = 0x000000;
    int border_ = 1;
    MouseState mouse_;
};

} // namespace forms
