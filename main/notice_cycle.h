#pragma once
// The info panel's notice cycle: a notice stays eight seconds, fades to black in
// eight steps and vanishes. No display here: the panel widget renders view() and
// runs its two timers as countTimerOn() and fadeTimerOn() say.

#include "catalogue/catalogue_questions.h"
#include "platform/forms/palette.h"

#include <QElapsedTimer>
#include <QString>
#include <QtGlobal>
#include <functional>

namespace mainwin {

using Bgr = quint32; // &HBBGGRR

namespace icon = catalogue::icon;

constexpr int kCountIntervalMs = 1000;
constexpr int kFadeIntervalMs = 80;
constexpr qint64 kNoticeLifeMs = 8000;      // strictly more than this before the fade
constexpr Bgr kNoticeRestColour = palette::kNoticeRest;
constexpr Bgr kFadeStep = 0x101010;
constexpr double kProgressTrackWidth = 1155; // fill width per row fraction
constexpr double kProgressFullWidth = 1170;  // "done"; the next notice hides the bar
constexpr double kProgressStartupWidth = kProgressTrackWidth * 0.05;
constexpr int kLastHelloFrame = 9;

// Milliseconds that only ever go forward; the program uses SteadyClock, tests a fake.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual qint64 nowMs() const = 0;
};

class SteadyClock final : public MonotonicClock {
public:
    SteadyClock() { timer_.start(); }
    qint64 nowMs() const override { return timer_.elapsed(); }

private:
    QElapsedTimer timer_;
};

// What the panel shows right now.
struct InfoPanelView {
    QString icon;  // bitmap resource name; empty = no picture
    QString title; // LabelPOSINFOTITLE
    QString text;  // LabelPOSINFO
    Bgr titleColour = kNoticeRestColour;
    Bgr textColour = kNoticeRestColour;
    bool progressVisible = false; // ShapePROGRESS and ShapePROGRESSBAR together
    double progressFillWidth = kProgressStartupWidth;
};

class NoticeCycle {
public:
    explicit NoticeCycle(const MonotonicClock& clock);

    // Icon, then title, then text; every call starts a full cycle of its own,
    // also while a fade runs and also when the text is the same as before.
    void showNotice(const QString& icon, const QString& title, const QString& text);
    // The start-up greeting: "HELLO1" and the animation that runs during its fade.
    void showGreeting(const QString& productName);
    // Icon removed, title and text emptied (the emptied text starts a count).
    void clearInfoPanel();

    // TimerCOUNT, every 1000 ms while countTimerOn().
    void countTick();
    // TimerFADE, every 80 ms while fadeTimerOn().
    void fadeTick();

    // Progress bar of the reference build.
    void startProgress();
    void setProgressRow(int row, int rows);
    void fillProgress();

    const InfoPanelView& view() const { return view_; }
    double helloFrame() const { return helloFrame_; }
    bool countTimerOn() const { return countOn_; }
    bool fadeTimerOn() const { return fadeOn_; }
    qint64 noticeShownAtMs() const { return shownAtMs_; }

    // Runs when a fade has cleared the panel: an open question is dropped then.
    void setFadedOutHandler(std::function<void()> handler) { fadedOut_ = std::move(handler); }
    // Runs after every change of view() or of the timers' state.
    void setChangedHandler(std::function<void()> handler) { changed_ = std::move(handler); }

private:
    void setText(const QString& text, bool fromFade);
    void textChanged(bool fromFade);
    void notify();

    const MonotonicClock& clock_;
    InfoPanelView view_;
    double helloFrame_ = kLastHelloFrame;
    qint64 shownAtMs_ = 0;
    bool countOn_ = false;
    bool fadeOn_ = false;
    std::function<void()> fadedOut_;
    std::function<void()> changed_;
};

// The greeting frame's bitmap name, "HELLO1" to "HELLO9".
QString helloFrameIcon(int frame);

} // namespace mainwin
