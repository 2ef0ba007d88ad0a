// SIGTERM, SIGINT and SIGHUP reach the event loop instead of ending the process.
#include "main/termination_signals.h"

#include "tests/support/wait.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <csignal>
#include <vector>

namespace mainwin::test {

namespace {

QCoreApplication& app()
{
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication a(argc, argv);
    return a;
}

volatile std::sig_atomic_t gBefore = 0;
extern "C" void recordBefore(int signal) { gBefore = signal; }

} // namespace

TEST(TerminationSignals, EachSignalComesToTheEventLoopAndTheHandlersBeforeComeBack)
{
    app();
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        gBefore = 0;
        std::signal(sig, recordBefore);
        {
            std::vector<int> came;
            TerminationSignals taken([&](int s) { came.push_back(s); });
            ASSERT_EQ(std::raise(sig), 0); // the test is still here
            EXPECT_TRUE(testsupport::waitFor([&] { return !came.empty(); }, 2000));
            EXPECT_EQ(came, std::vector<int>{sig});
            EXPECT_EQ(gBefore, 0);
        }
        ASSERT_EQ(std::raise(sig), 0);
        EXPECT_EQ(gBefore, sig);
        std::signal(sig, SIG_DFL);
    }
}

TEST(TerminationSignals, ASignalTheProgramWasStartedIgnoringStaysIgnored)
{
    app();
    std::signal(SIGHUP, SIG_IGN); // as under nohup
    bool came = false;
    {
        TerminationSignals taken([&](int) { came = true; });
        ASSERT_EQ(std::raise(SIGHUP), 0);
        EXPECT_FALSE(testsupport::waitFor([&] { return came; }, 200));
    }
    struct sigaction now{};
    ::sigaction(SIGHUP, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
    std::signal(SIGHUP, SIG_DFL);
}

} // namespace mainwin::test
