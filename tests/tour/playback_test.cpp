#include "fake_host.h"
#include "tour/scripts.h"

#include <gtest/gtest.h>

using namespace tour;

namespace {

const QString kTopic2 = QStringLiteral("creating reference lists");
const QString kTopic4 = QStringLiteral("adding citations to documents");

// The counter, ticked by hand, up to (not including) the tick that reads `tick`.
void tickUntil(FakeHost& h, int tick)
{
    for (int guard = 0; h.engine.tourTick() != tick && guard < 10000; ++guard) h.tickNow();
}

} // namespace

TEST(PlaybackStep, LastThreeDigits)
{
    EXPECT_EQ(Playback::stepOf(2005), 5);
    EXPECT_EQ(Playback::stepOf(1995), 995);
    EXPECT_EQ(Playback::stepOf(4220), 220);
    EXPECT_EQ(Playback::stepOf(1), 1);
    EXPECT_EQ(Playback::stepOf(0), 0);
}

TEST(Playback, TopicStartShowsTheUprightTitleAndTimesTheFirstTicksFromIt)
{
    FakeHost h;
    h.startTopic(2, kTopic2);
    EXPECT_EQ(h.engine.tourTick(), 2000);
    EXPECT_TRUE(h.enabled);
    EXPECT_EQ(h.caption, kTopic2);
    EXPECT_EQ(h.interval, 24 * 20);

    // Five ticks of 480 ms (2000..2004) change nothing; the sixth plays 2005.
    h.advance(5 * 480);
    EXPECT_EQ(h.engine.tourTick(), 2005);
    EXPECT_EQ(h.caption, kTopic2);
    EXPECT_FALSE(h.italic);
    EXPECT_TRUE(h.images.empty());

    h.advance(480);
    EXPECT_EQ(h.caption, QStringLiteral("quotana makes creating reference lists"));
    EXPECT_EQ(h.images, std::vector<int>{2143});
    EXPECT_TRUE(h.italic);
    EXPECT_EQ(h.interval, 38 * 20);
}

// Played through without a touch, each demonstration shows exactly its rows
// and ends in the menu with the timer off and the counter at 1.
TEST(Playback, EachDemonstrationPlaysItsWholeScriptAndEnds)
{
    struct Case {
        int topic;
        const Script* script;
        QString title;
    };
    for (const Case& c : {Case{2, &referenceListsScript(), kTopic2}, Case{4, &citationsScript(), kTopic4}}) {
        FakeHost h;
        h.startTopic(c.topic, c.title);
        h.advance(10LL * 60 * 1000);

        std::vector<int> images;
        std::vector<QString> captions{c.title};
        for (const ScriptStep& s : c.script->steps) {
            if (s.hasImage()) images.push_back(s.image);
            if (s.hasCaption()) captions.push_back(s.captionText());
        }
        captions.push_back(kMenuCaption);
        EXPECT_EQ(h.images, images) << c.topic;
        EXPECT_EQ(h.captions, captions) << c.topic;
        EXPECT_EQ(h.stops, 1);
        EXPECT_FALSE(h.enabled);
        EXPECT_EQ(h.engine.tourTick(), 1);
        EXPECT_FALSE(h.italic); // the menu caption stays upright after the last tick
    }
}

TEST(Playback, GapTicksAndFastForwardOntoAnImageOnlyRow)
{
    FakeHost h;
    h.startTopic(2, kTopic2);
    tickUntil(h, 2016); // 2015 "to begin," was the last tick played
    EXPECT_EQ(h.caption, QStringLiteral("to begin,"));
    EXPECT_EQ(h.image, 2143);

    h.engine.click(kFastForwardButton);
    EXPECT_EQ(h.engine.tourTick(), 2026);
    h.tickNow();
    EXPECT_EQ(h.image, 2004);
    EXPECT_EQ(h.caption, QStringLiteral("to begin,"));
}

TEST(Playback, RewindIsUnavailableForTheFirstTenStepsAndWrapsBackIntoItsTopic)
{
    FakeHost h;
    h.startTopic(2, kTopic2);
    tickUntil(h, 2010);
    EXPECT_FALSE(h.engine.rewindEnabled()); // steps 0..9
    h.tickNow();                            // processes step 10
    EXPECT_TRUE(h.engine.rewindEnabled());

    tickUntil(h, 2015);
    h.engine.click(kRewindButton);
    h.engine.click(kRewindButton);
    EXPECT_EQ(h.engine.tourTick(), 1995);
    h.tickNow(); // topic 1's empty script once, then 1996 wraps
    EXPECT_EQ(h.engine.tourTick(), 2005);
    EXPECT_FALSE(h.engine.rewindEnabled());
    h.tickNow();
    EXPECT_EQ(h.caption, QStringLiteral("quotana makes creating reference lists"));
}

// The wrap is taken once the step is above 900: step 900 itself is still played.
TEST(Playback, BlockWrapsToStepFiveOfTheNextBlockOnlyAboveStep900)
{
    const struct { int from, to; } cases[] = {{1899, 1900}, {1900, 2005}, {3999, 4000}, {5900, 6005}};
    for (const auto& c : cases) {
        FakeHost h;
        h.startTopic(2, kTopic2);
        h.engine.setTourTick(c.from);
        h.tickNow();
        EXPECT_EQ(h.engine.tourTick(), c.to) << c.from;
    }
}

TEST(Playback, RewindShowsNothingOfThePassedTicksUntilTheNextRow)
{
    FakeHost h;
    h.startTopic(2, kTopic2);
    tickUntil(h, 2034);
    ASSERT_EQ(h.image, 2014);
    h.engine.click(kRewindButton);
    h.tickNow(); // 2024
    EXPECT_EQ(h.image, 2014);
    EXPECT_EQ(h.caption, QStringLiteral("for example a journal, report or video,"));
    h.tickNow(); // 2025
    EXPECT_EQ(h.image, 2003);
    EXPECT_EQ(h.caption, QStringLiteral("next, select the type of media resource,"));
}

// A counter carried past the last step without landing on it is ended by the
// script's guard, whose bounds are exclusive.
TEST(Playback, GuardEndsAShowCarriedPastItsLastStep)
{
    struct Case {
        int tick;
        bool stops;
    };
    for (int topic : {2, 4}) {
        const int b = topic * 1000;
        for (const Case& c : {Case{b + 221, false}, Case{b + 225, false}, Case{b + 226, true},
                              Case{b + 899, true}, Case{b + 900, false}, Case{b + 950, false}}) {
            FakeHost h;
            h.startTopic(topic, QStringLiteral("t"));
            h.engine.setTourTick(c.tick);
            h.tickNow();
            EXPECT_EQ(h.stops, c.stops ? 1 : 0) << c.tick;
            EXPECT_EQ(h.enabled, !c.stops) << c.tick;
        }
    }

    // Fast forward from 2213 skips 2220: three idle ticks, then the guard.
    FakeHost h;
    h.startTopic(2, kTopic2);
    tickUntil(h, 2213);
    h.engine.click(kFastForwardButton);
    for (int i = 0; i < 3; ++i) h.tickNow();
    EXPECT_EQ(h.stops, 0);
    EXPECT_EQ(h.engine.tourTick(), 2226);
    h.tickNow();
    EXPECT_EQ(h.stops, 1);
}

TEST(Playback, PauseStopsTheTicksAndAnyOtherButtonResumes)
{
    FakeHost h;
    h.startTopic(4, kTopic4);
    h.advance(3 * 29 * 20);
    const int at = h.engine.tourTick();

    h.engine.click(kPauseButton);
    EXPECT_FALSE(h.enabled);
    EXPECT_FALSE(h.engine.pauseEnabled());
    h.advance(60 * 1000);
    EXPECT_EQ(h.engine.tourTick(), at);

    h.engine.click(kDecreaseSpeedButton);
    EXPECT_TRUE(h.enabled);
    EXPECT_TRUE(h.engine.pauseEnabled());
    h.advance(29 * 20);
    EXPECT_EQ(h.engine.tourTick(), at + 1);
}

TEST(Playback, StopDuringPauseReturnsToTheMenuWithTheTimerOff)
{
    FakeHost h;
    h.startTopic(2, kTopic2);
    h.engine.click(kPauseButton);
    h.engine.click(kStopButton);
    EXPECT_EQ(h.stops, 1);
    EXPECT_FALSE(h.enabled);
    EXPECT_TRUE(h.engine.pauseEnabled());
    EXPECT_EQ(h.engine.tourTick(), 0);
}

TEST(PlaybackSpeed, BarLimitsAndFactorText)
{
    FakeHost h;
    h.startTopic(2, kTopic2);
    const QString blanks(6, QLatin1Char(' '));
    EXPECT_EQ(h.engine.speedBar(), blanks + QString(6, QLatin1Char('|')));

    // Slower: 1.1 .. 1.5, one bar fewer each.
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(h.engine.decreaseSpeedEnabled());
        h.engine.click(kDecreaseSpeedButton);
        EXPECT_EQ(h.engine.speedBar(), blanks + QString(6 - i, QLatin1Char('|')));
    }
    EXPECT_EQ(h.engine.speedFactorText(), QStringLiteral("1.5"));
    EXPECT_FALSE(h.engine.decreaseSpeedEnabled());
    h.engine.click(kDecreaseSpeedButton); // stays at the limit
    EXPECT_EQ(h.engine.speedTenths(), 15);

    h.engine.click(kIncreaseSpeedButton);
    EXPECT_TRUE(h.engine.decreaseSpeedEnabled());
    EXPECT_EQ(h.engine.speedFactorText(), QStringLiteral("1.4"));

    for (int i = 0; i < 9; ++i) h.engine.click(kIncreaseSpeedButton);
    EXPECT_EQ(h.engine.speedFactorText(), QStringLiteral("0.5"));
    EXPECT_EQ(h.engine.speedBar(), blanks + QString(11, QLatin1Char('|')));
    EXPECT_FALSE(h.engine.increaseSpeedEnabled());
}

TEST(PlaybackSpeed, TickLengthFollowsTheNextCaptionNotTheClick)
{
    FakeHost h;
    const QString caption24(24, QLatin1Char('x'));
    h.setCaptionText(caption24);
    EXPECT_EQ(h.interval, 480);

    for (int i = 0; i < 5; ++i) h.engine.click(kDecreaseSpeedButton);
    EXPECT_EQ(h.interval, 480); // unchanged until the caption changes
    EXPECT_EQ(h.engine.intervalFor(caption24), 720);
    for (int i = 0; i < 10; ++i) h.engine.click(kIncreaseSpeedButton);
    EXPECT_EQ(h.engine.intervalFor(caption24), 240);
    h.setCaptionText(QStringLiteral("\u2014 demonstration complete \u2014"));
    EXPECT_EQ(h.interval, 26 * 10); // the em dashes count one each
}

TEST(Playback, CounterNeverOverflows)
{
    FakeHost h;
    h.startTopic(4, kTopic4);
    h.engine.setTourTick(32767);
    h.engine.click(kFastForwardButton);
    EXPECT_EQ(h.engine.tourTick(), 32767);
    h.tickNow();
    EXPECT_EQ(h.engine.tourTick(), 32767);

    h.engine.setTourTick(-32768);
    h.engine.click(kRewindButton);
    EXPECT_EQ(h.engine.tourTick(), -32768);
    h.tickNow();
    EXPECT_EQ(h.engine.tourTick(), -32767);
}
