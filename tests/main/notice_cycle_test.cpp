#include "main/notice_cycle.h"
#include "main/question_panel.h"
#include "main/window_core.h"
#include "tests/main/fakes.h"

#include <gtest/gtest.h>

#include <vector>

namespace mainwin {
namespace {

using test::FakeClock;
using test::RecordingActions;
using test::TimerDriver;

struct NoticeCycleTest : ::testing::Test {
    FakeClock clock;
    NoticeCycle cycle{clock};
};

// Calls countTick at the given clock time.
void tickAt(FakeClock& clock, NoticeCycle& cycle, qint64 ms)
{
    clock.set(ms);
    cycle.countTick();
}

struct FadeStartCase {
    qint64 shownAt;
    qint64 tickAt;
    bool fades;
};

void PrintTo(const FadeStartCase& c, std::ostream* os) { *os << "shown " << c.shownAt << " tick " << c.tickAt; }

class FadeStart : public ::testing::TestWithParam<FadeStartCase> {};

TEST_P(FadeStart, OnlyAfterMoreThanEightSeconds)
{
    const auto c = GetParam();
    FakeClock clock(c.shownAt);
    NoticeCycle cycle(clock);
    cycle.showNotice(icon::info, QStringLiteral("save done"), QStringLiteral("saved."));
    ASSERT_TRUE(cycle.countTimerOn());
    tickAt(clock, cycle, c.tickAt);
    EXPECT_EQ(cycle.fadeTimerOn(), c.fades);
    EXPECT_EQ(cycle.countTimerOn(), !c.fades);
}

// The last start lies past a day boundary of a seconds-since-midnight clock:
// only the difference of the monotonic clock counts.
INSTANTIATE_TEST_SUITE_P(Ticks, FadeStart,
                         ::testing::Values(FadeStartCase{0, 7000, false}, FadeStartCase{0, 8000, false},
                                           FadeStartCase{0, 8001, true}, FadeStartCase{0, 8999, true},
                                           FadeStartCase{86'399'500, 86'407'500, false},
                                           FadeStartCase{86'399'500, 86'407'501, true}));

TEST_F(NoticeCycleTest, FadeStepsThroughTheGreysAndClearsOnTheEighthTick)
{
    cycle.showNotice(icon::stop, QStringLiteral("print?"), QStringLiteral("do you want to print?"));
    tickAt(clock, cycle, 8500);
    ASSERT_TRUE(cycle.fadeTimerOn());

    const std::vector<Bgr> greys = {0x707070, 0x606060, 0x505050, 0x404040, 0x303030, 0x202020, 0x101010};
    for (size_t i = 0; i < greys.size(); ++i) {
        clock.set(8500 + 80 * qint64(i + 1));
        cycle.fadeTick();
        EXPECT_EQ(cycle.view().titleColour, greys[i]) << "tick " << i + 1;
        EXPECT_EQ(cycle.view().textColour, greys[i]);
        EXPECT_EQ(cycle.view().icon, icon::stop);
        EXPECT_EQ(cycle.view().text, QStringLiteral("do you want to print?"));
    }
    clock.set(8500 + 640);
    cycle.fadeTick();
    const InfoPanelView& v = cycle.view();
    EXPECT_TRUE(v.icon.isEmpty());
    EXPECT_TRUE(v.title.isEmpty());
    EXPECT_TRUE(v.text.isEmpty());
    EXPECT_EQ(v.titleColour, kNoticeRestColour);
    EXPECT_EQ(v.textColour, kNoticeRestColour);
    EXPECT_FALSE(cycle.fadeTimerOn());
    // Emptying the text was a change: a new count runs over the empty panel.
    EXPECT_TRUE(cycle.countTimerOn());
    EXPECT_EQ(cycle.noticeShownAtMs(), 9140);
}

TEST_F(NoticeCycleTest, FadeOverAnEmptyPanelStartsNoFurtherCount)
{
    TimerDriver timers(clock, cycle);
    int fadedOut = 0;
    cycle.setFadedOutHandler([&] { ++fadedOut; });
    cycle.showNotice(icon::info, QStringLiteral("deleted"), QStringLiteral("gone."));
    timers.runUntil(30'000);
    EXPECT_EQ(fadedOut, 2); // the notice, then the empty panel
    EXPECT_FALSE(cycle.countTimerOn());
    EXPECT_FALSE(cycle.fadeTimerOn());
}

// The window's own wiring of panel and cycle; notes when the question closed.
struct QuestionTimeout : ::testing::TestWithParam<qint64> {
    FakeClock clock;
    RecordingActions actions;
    WindowCore core{actions, clock};
    NoticeCycle& cycle = core.notices();
    QuestionPanel& panel = core.questions();
    std::optional<qint64> closedAt;

    void SetUp() override
    {
        actions.notices = &cycle;
        panel.setChangedHandler([this] {
            if (!panel.shown() && !closedAt)
                closedAt = clock.nowMs();
        });
    }
};

TEST_P(QuestionTimeout, ClosesUnansweredBetween8640And9640Ms)
{
    TimerDriver timers(clock, cycle, GetParam());
    panel.askConfirmation(printQuestion());
    timers.runUntil(8640);
    EXPECT_TRUE(panel.shown());
    EXPECT_FALSE(panel.workAreaEnabled());
    timers.runUntil(9640);
    ASSERT_TRUE(closedAt.has_value());
    EXPECT_GT(*closedAt, 8640);
    EXPECT_TRUE(panel.workAreaEnabled());
    EXPECT_EQ(panel.pendingAction(), pending::print); // kept until the next question
    EXPECT_FALSE(actions.log.contains(QStringLiteral("printReferenceList")));
}

INSTANTIATE_TEST_SUITE_P(TickPhases, QuestionTimeout, ::testing::Values(0, 1, 500, 999));

TEST_P(QuestionTimeout, QuestionAskedDuringAFadeGetsItsFullTime)
{
    TimerDriver timers(clock, cycle, GetParam());
    cycle.showNotice(icon::info, QStringLiteral("save done"), QStringLiteral("saved."));
    const qint64 fadeStart = GetParam() == 0 ? 9000 : 8000 + GetParam();
    timers.runUntil(fadeStart + 240); // three fade steps in
    ASSERT_TRUE(cycle.fadeTimerOn());
    const Bgr darkened = cycle.view().textColour;
    ASSERT_LT(darkened, kNoticeRestColour);

    const qint64 askedAt = clock.nowMs();
    panel.askConfirmation(printQuestion());
    EXPECT_FALSE(cycle.fadeTimerOn());
    EXPECT_EQ(cycle.view().textColour, kNoticeRestColour);
    EXPECT_EQ(cycle.view().titleColour, kNoticeRestColour);

    timers.runUntil(askedAt + 8640);
    EXPECT_TRUE(panel.shown());
    EXPECT_EQ(cycle.view().title, QStringLiteral("print?"));
    timers.runUntil(askedAt + 9640);
    ASSERT_TRUE(closedAt.has_value());
    EXPECT_GT(*closedAt, askedAt + 8640);
}

TEST_P(QuestionTimeout, OpeningHelpDropsTheQuestionAndTheFadeThenFindsNone)
{
    TimerDriver timers(clock, cycle, GetParam());
    panel.askConfirmation(deleteAllQuestion());
    timers.runUntil(3000);
    core.helpOpened();
    EXPECT_FALSE(panel.shown());
    EXPECT_TRUE(panel.workAreaEnabled());
    panel.setWorkAreaEnabled(false); // a later request disables it without a question
    timers.runUntil(20'000);
    EXPECT_FALSE(panel.workAreaEnabled()); // the fade closes questions only
    EXPECT_FALSE(actions.log.contains(QStringLiteral("deleteAllMediaResources")));
}

TEST_F(NoticeCycleTest, SameTextAgainRestartsTheCount)
{
    const Question q = saveChangeQuestion(pending::exit);
    cycle.showNotice(icon::stop, q.title, q.text);
    clock.set(5000);
    cycle.showNotice(icon::stop, q.title, q.text);
    tickAt(clock, cycle, 12'000);
    EXPECT_FALSE(cycle.fadeTimerOn());
    tickAt(clock, cycle, 13'001);
    EXPECT_TRUE(cycle.fadeTimerOn());
}

TEST_F(NoticeCycleTest, GreetingAnimatesDuringItsFade)
{
    cycle.showGreeting(QStringLiteral("velmora"));
    EXPECT_EQ(cycle.view().icon, QStringLiteral("HELLO1"));
    EXPECT_EQ(cycle.view().title, QStringLiteral("hello"));
    EXPECT_EQ(cycle.view().text, QStringLiteral("welcome to ormavel\u2122 velmora"));
    EXPECT_EQ(cycle.helloFrame(), 1);

    tickAt(clock, cycle, 9000);
    for (int frame = 2; frame <= 8; ++frame) {
        cycle.fadeTick();
        EXPECT_EQ(cycle.view().icon, QStringLiteral("HELLO%1").arg(frame));
    }
    cycle.fadeTick(); // "HELLO9", then the clearing removes the picture
    EXPECT_EQ(cycle.helloFrame(), 9);
    EXPECT_TRUE(cycle.view().icon.isEmpty());
}

TEST_F(NoticeCycleTest, AnotherNoticeEndsTheGreetingAnimationForGood)
{
    cycle.showGreeting(QStringLiteral("velmora"));
    clock.set(2000);
    cycle.showNotice(icon::attention, QStringLiteral("attention"), QStringLiteral("incomplete."));
    EXPECT_EQ(cycle.helloFrame(), 9);
    tickAt(clock, cycle, 10'001);
    cycle.fadeTick();
    EXPECT_EQ(cycle.view().icon, icon::attention);
}

TEST_F(NoticeCycleTest, FullProgressBarIsHiddenByTheNextNotice)
{
    EXPECT_DOUBLE_EQ(cycle.view().progressFillWidth, 57.75);
    cycle.showNotice(icon::none, QStringLiteral("referencing..."), QStringLiteral("building."));
    EXPECT_FALSE(cycle.view().progressVisible);

    cycle.startProgress();
    EXPECT_TRUE(cycle.view().progressVisible);
    EXPECT_DOUBLE_EQ(cycle.view().progressFillWidth, 0);
    cycle.setProgressRow(1, 4);
    EXPECT_DOUBLE_EQ(cycle.view().progressFillWidth, 288.75);
    cycle.setProgressRow(3, 0); // no rows: ignored, no division
    EXPECT_DOUBLE_EQ(cycle.view().progressFillWidth, 288.75);

    cycle.showNotice(icon::info, QStringLiteral("progress"), QStringLiteral("not full yet"));
    EXPECT_TRUE(cycle.view().progressVisible);
    cycle.fillProgress();
    EXPECT_TRUE(cycle.view().progressVisible);
    cycle.showNotice(icon::info, QStringLiteral("complete"), QStringLiteral("apa reference list has been created."));
    EXPECT_FALSE(cycle.view().progressVisible);
}

TEST_F(NoticeCycleTest, ClearInfoPanelStartsACountOnlyWhenTheTextChanges)
{
    cycle.clearInfoPanel();
    EXPECT_FALSE(cycle.countTimerOn());
    cycle.showNotice(icon::stop, QStringLiteral("print?"), QStringLiteral("print it?"));
    clock.set(3000);
    cycle.clearInfoPanel();
    EXPECT_TRUE(cycle.view().icon.isEmpty());
    EXPECT_TRUE(cycle.view().title.isEmpty());
    EXPECT_EQ(cycle.noticeShownAtMs(), 3000);
}

} // namespace
} // namespace mainwin
