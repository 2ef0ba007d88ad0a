#include "main/notice_cycle.h"

namespace mainwin {

namespace {

const QString kHelloTitle = QStringLiteral("hello");

Bgr darker(Bgr c) { return c >= kFadeStep ? c - kFadeStep : 0; }

} // namespace

QString helloFrameIcon(int frame) { return QStringLiteral("HELLO") + QString::number(frame); }

NoticeCycle::NoticeCycle(const MonotonicClock& clock) : clock_(clock) {}

void NoticeCycle::showNotice(const QString& icon, const QString& title, const QString& text)
{
    view_.icon = icon;
    view_.title = title;
    view_.text = text;
    // Counted as a change even when the text repeats: a repeated question must
    // not inherit the old notice's age.
    textChanged(false);
    notify();
}

void NoticeCycle::showGreeting(const QString& productName)
{
    helloFrame_ = 1;
    showNotice(helloFrameIcon(1), kHelloTitle, QStringLiteral("welcome to ormavel\u2122 ") + productName);
}

void NoticeCycle::clearInfoPanel()
{
    view_.icon.clear();
    view_.title.clear();
    setText(QString(), false);
    notify();
}

void NoticeCycle::setText(const QString& text, bool fromFade)
{
    if (view_.text == text)
        return;
    view_.text = text;
    textChanged(fromFade);
}

void NoticeCycle::textChanged(bool fromFade)
{
    shownAtMs_ = clock_.nowMs();
    countOn_ = true;
    if (!fromFade && fadeOn_) {
        // A new notice gets its own eight seconds, in the resting colours.
        fadeOn_ = false;
        view_.titleColour = kNoticeRestColour;
        view_.textColour = kNoticeRestColour;
    }
    if (view_.progressFillWidth == kProgressFullWidth)
        view_.progressVisible = false;
    if (view_.title != kHelloTitle)
        helloFrame_ = kLastHelloFrame;
}

void NoticeCycle::countTick()
{
    if (!countOn_)
        return;
    if (clock_.nowMs() - shownAtMs_ > kNoticeLifeMs) {
        fadeOn_ = true;
        countOn_ = false;
        notify();
    }
}

void NoticeCycle::fadeTick()
{
    if (!fadeOn_)
        return;
    if (helloFrame_ < kLastHelloFrame) {
        helloFrame_ += 1;
        view_.icon = helloFrameIcon(static_cast<int>(helloFrame_));
    }
    view_.titleColour = darker(view_.titleColour);
    view_.textColour = darker(view_.textColour);
    if (view_.textColour != 0) {
        notify();
        return;
    }
    // Cleared: the text first, so its change still sees the old title.
    setText(QString(), true);
    view_.title.clear();
    view_.titleColour = kNoticeRestColour;
    view_.textColour = kNoticeRestColour;
    view_.icon.clear();
    fadeOn_ = false;
    notify();
    if (fadedOut_)
        fadedOut_();
}

void NoticeCycle::startProgress()
{
    view_.progressFillWidth = 0;
    view_.progressVisible = true;
    notify();
}

void NoticeCycle::setProgressRow(int row, int rows)
{
    if (rows <= 0)
        return;
    view_.progressFillWidth = double(row) / double(rows) * kProgressTrackWidth;
    notify();
}

void NoticeCycle::fillProgress()
{
    view_.progressFillWidth = kProgressFullWidth;
    notify();
}

void NoticeCycle::notify()
{
    if (changed_)
        changed_();
}

} // namespace mainwin
