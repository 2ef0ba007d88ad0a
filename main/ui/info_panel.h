#pragma once
// The info panel in the toolbar column: picture, title and text of the current
// notice and the reference build's progress bar. It shows what the notice cycle
// holds and runs the cycle's two timers.

#include "main/notice_cycle.h"
#include "main/window_layout.h"

class QObject;
class QWidget;
namespace forms {
class Clock;
class Image;
class Label;
class Shape;
class Timer;
} // namespace forms

namespace mainwin {

class InfoPanel {
public:
    // The controls go into `column`, the timers belong to `owner` and count on `clock`.
    InfoPanel(QWidget* column, QObject* owner, forms::Clock* clock);

    void place(const WindowLayout& l);
    void render(const InfoPanelView& v, bool countOn, bool fadeOn);
    // True while render() writes the labels: their change is then not a new notice.
    bool rendering() const { return rendering_; }
    void stopTimers();

    forms::Image* ImageINFO = nullptr;
    forms::Label* LabelPOSINFOTITLE = nullptr;
    forms::Label* LabelPOSINFO = nullptr;
    forms::Shape* ShapePROGRESS = nullptr;
    forms::Shape* ShapePROGRESSBAR = nullptr;
    forms::Timer* TimerCOUNT = nullptr;
    forms::Timer* TimerFADE = nullptr;

private:
    bool rendering_ = false;
};

} // namespace mainwin
