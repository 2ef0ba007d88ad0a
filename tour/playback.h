#pragma once
// The tour's playback engine: the tick counter, the script dispatch of each
// tick, the tick length that follows the caption, and the transport and speed
// buttons. It drives the window only through PlaybackHost, so it runs under
// any timer, a test's fake clock included.

#include <QString>

namespace tour {

// What the engine needs of the tour window.
class PlaybackHost {
public:
    virtual ~PlaybackHost() = default;

    // Sets the caption; the window answers a real change with captionChanged().
    virtual void setCaptionText(const QString& text) = 0;
    virtual bool captionItalic() const = 0;
    virtual void setCaptionItalic(bool on) = 0;
    // Loads screen image NNNN; a missing or unreadable file leaves the picture.
    virtual void showScreenImage(int number) = 0;
    // Ends the demonstration and shows the topic menu; calls resetCounter().
    virtual void stopDemonstration() = 0;

    virtual bool timerEnabled() const = 0;
    virtual void setTimerEnabled(bool on) = 0;
    virtual void setTimerInterval(int ms) = 0;
};

// The transport and speed buttons by their index in the button row.
enum Button : int {
    kSoundButton = 0,
    kRewindButton = 1,
    kFastForwardButton = 2,
    kPlayButton = 3,
    kPauseButton = 4,
    kStopButton = 5,
    kIncreaseSpeedButton = 11,
    kDecreaseSpeedButton = 12,
};

class Playback {
public:
    explicit Playback(PlaybackHost& host)
        : host_(host)
    {
    }

    int tourTick() const { return tick_; }
    void setTourTick(int t);

    // The step within the topic: the number the last three digits make.
    static int stepOf(int tick);

    // The topic start's part: counter to topic × 1000, timer on, title as caption.
    void beginTopic(int topic, const QString& title);
    // stopDemonstration's part: counter 0, timer off, caption upright.
    void resetCounter();

    // One playback tick.
    void tick();
    // The caption-change rule; the interval for a caption of that text.
    void captionChanged(const QString& caption);
    int intervalFor(const QString& caption) const;
    // A click on a transport or speed button.
    void click(int index);

    // Speed in tenths: 5 (fastest) to 15 (slowest), 10 at design.
    int speedTenths() const { return speed_; }
    QString speedFactorText() const; // "1", "1.1", "0.5"
    QString speedBar() const { return speedBar_; }

    bool rewindEnabled() const { return rewindEnabled_; }
    bool pauseEnabled() const { return pauseEnabled_; }
    bool increaseSpeedEnabled() const { return increaseEnabled_; }
    bool decreaseSpeedEnabled() const { return decreaseEnabled_; }

private:
    void playTopicMediaScreen() {}
    void playTopicReferenceLists();
    void playTopicReferenceListsInDocuments() {}
    void playTopicCitations();
    void playTopicSavingCatalogues() {}
    void playScript(int topic);
    void refreshSpeedControls();

    PlaybackHost& host_;
    int tick_ = 0;
    int speed_ = 10;
    QString speedBar_ = QStringLiteral("      ||||||");
    bool rewindEnabled_ = false;
    bool pauseEnabled_ = true;
    bool increaseEnabled_ = true;
    bool decreaseEnabled_ = true;
};

} // namespace tour
