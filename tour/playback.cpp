#include "tour/playback.h"

#include "tour/scripts.h"

#include <limits>

namespace tour {

namespace {

constexpr int kTickMin = std::numeric_limits<qint16>::min();
constexpr int kTickMax = std::numeric_limits<qint16>::max();

// The counter is 16-bit: a change that would leave that range is skipped.
bool fits(long long v) { return v >= kTickMin && v <= kTickMax; }

} // namespace

void Playback::setTourTick(int t)
{
    if (fits(t)) tick_ = t;
}

int Playback::stepOf(int tick)
{
    const QString text = QString::number(tick);
    return text.right(3).toInt();
}

void Playback::beginTopic(int topic, const QString& title)
{
    setTourTick(1000 * topic);
    if (!host_.timerEnabled()) host_.setTimerEnabled(true);
    host_.setCaptionText(title);
}

void Playback::resetCounter()
{
    tick_ = 0;
    host_.setTimerEnabled(false);
    host_.setCaptionItalic(false);
}

void Playback::playScript(int topic)
{
    const Script& s = topic == 2 ? referenceListsScript() : citationsScript();
    if (s.guardStops(tick_)) host_.stopDemonstration();
    // Read afresh: the guard's stop has set the counter to 0.
    const ScriptStep* step = s.stepAt(tick_);
    if (!step) return;
    if (step->hasCaption()) host_.setCaptionText(step->captionText());
    if (step->hasImage()) host_.showScreenImage(step->image);
    if (step->stop) host_.stopDemonstration();
}

void Playback::playTopicReferenceLists() { playScript(2); }
void Playback::playTopicCitations() { playScript(4); }

void Playback::tick()
{
    if (tick_ >= 5000) playTopicSavingCatalogues();
    else if (tick_ >= 4000) playTopicCitations();
    else if (tick_ >= 3000) playTopicReferenceListsInDocuments();
    else if (tick_ >= 2000) playTopicReferenceLists();
    else if (tick_ >= 1000) playTopicMediaScreen();

    // The counter as the script left it: a script that stopped the show set it to 0.
    const int step = stepOf(tick_);
    if (step >= 5 && !host_.captionItalic()) host_.setCaptionItalic(true);
    rewindEnabled_ = !(step < 10 || step >= 900);

    if (!fits(static_cast<long long>(tick_) + 1)) return;
    ++tick_;
    if (stepOf(tick_) > 900) {
        // Back to step 5 of the block the counter has run into from below.
        const long long wrapped = (static_cast<long long>(tick_) / 1000 + 1) * 1000 + 5;
        if (fits(wrapped)) tick_ = int(wrapped);
    }
}

int Playback::intervalFor(const QString& caption) const
{
    // speed × characters × 100 / 5 ms; in tenths this is exact, nothing to round.
    const long long ms = static_cast<long long>(speed_) * caption.size() * 2;
    return ms > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(ms);
}

void Playback::captionChanged(const QString& caption) { host_.setTimerInterval(intervalFor(caption)); }

void Playback::click(int index)
{
    pauseEnabled_ = true;
    if (!host_.timerEnabled()) host_.setTimerEnabled(true);

    switch (index) {
    case kRewindButton:
        setTourTick(tick_ - 10);
        break;
    case kFastForwardButton:
        setTourTick(tick_ + 10);
        break;
    case kPauseButton:
        host_.setTimerEnabled(false);
        pauseEnabled_ = false;
        break;
    case kStopButton:
        host_.stopDemonstration();
        break;
    case kIncreaseSpeedButton:
        if (speed_ > 5) --speed_;
        break;
    case kDecreaseSpeedButton:
        if (speed_ < 15) ++speed_;
        break;
    default: // play: the timer is on already; sound: never enabled
        break;
    }
    refreshSpeedControls();
}

void Playback::refreshSpeedControls()
{
    decreaseEnabled_ = speed_ != 15;
    increaseEnabled_ = speed_ != 5;
    speedBar_ = QStringLiteral("      |") + QString(15 - speed_, QLatin1Char('|'));
}

QString Playback::speedFactorText() const
{
    return QString::number(speed_ / 10.0);
}

} // namespace tour
