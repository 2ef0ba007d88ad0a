#pragma once
// A tour window without a display: it records what the engine shows, and a
// hand-driven clock fires the engine's ticks at the interval it set.

#include "tour/playback.h"
#include "tour/tour_files.h"

#include <QString>
#include <vector>

struct FakeHost : tour::PlaybackHost {
    tour::Playback engine{*this};

    QString caption;
    bool italic = false;
    int image = -1;
    std::vector<int> images;   // every load, in order
    std::vector<QString> captions;
    int stops = 0;

    bool enabled = false;
    int interval = 500;
    qint64 now = 0;
    qint64 due = 0;

    void setCaptionText(const QString& text) override
    {
        if (text == caption) return;
        caption = text;
        captions.push_back(text);
        engine.captionChanged(text);
    }
    bool captionItalic() const override { return italic; }
    void setCaptionItalic(bool on) override { italic = on; }
    void showScreenImage(int number) override
    {
        image = number;
        images.push_back(number);
    }
    void stopDemonstration() override
    {
        ++stops;
        engine.resetCounter();
        image = 0;
        setCaptionText(tour::kMenuCaption);
    }
    bool timerEnabled() const override { return enabled; }
    void setTimerEnabled(bool on) override
    {
        enabled = on;
        due = now + interval;
    }
    void setTimerInterval(int ms) override
    {
        interval = ms;
        due = now + interval;
    }

    // Runs time forward; each due tick fires at its own time.
    void advance(qint64 ms)
    {
        const qint64 target = now + ms;
        while (enabled && interval > 0 && due <= target) {
            now = due;
            due += interval;
            engine.tick();
        }
        now = target;
    }
    // Fires the next tick at once, whatever the interval.
    void tickNow() { engine.tick(); }
    void startTopic(int topic, const QString& title) { engine.beginTopic(topic, title); }
};
