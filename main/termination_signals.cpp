#include "main/termination_signals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace mainwin {

namespace {

constexpr std::array<int, 3> kSignals{SIGTERM, SIGINT, SIGHUP};

// The pipe's write end, for the handler; -1 while no one listens.
volatile sig_atomic_t gWriteFd = -1;

extern "C" void onTerminationSignal(int signal)
{
    // Only what is safe inside a signal handler: one write, errno kept.
    const int saved = errno;
    const int fd = gWriteFd;
    if (fd >= 0) {
        const unsigned char b = static_cast<unsigned char>(signal);
        [[maybe_unused]] const ssize_t n = ::write(fd, &b, 1); // a full pipe has enough signals already
    }
    errno = saved;
}

} // namespace

struct TerminationSignals::Saved {
    std::array<struct sigaction, kSignals.size()> before{};
    std::array<bool, kSignals.size()> taken{};
    int writeFd = -1;
};

TerminationSignals::TerminationSignals(std::function<void(int)> onSignal)
    : saved_(std::make_unique<Saved>()), onSignal_(std::move(onSignal))
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // the signals keep their default: the program ends at once
    readFd_ = fds[0];
    saved_->writeFd = fds[1];
    gWriteFd = fds[1];
    notifier_ = new QSocketNotifier(readFd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readSignals);

    struct sigaction action{};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < kSignals.size(); ++i) {
        struct sigaction& before = saved_->before[i];
        if (::sigaction(kSignals[i], nullptr, &before) != 0 || before.sa_handler == SIG_IGN)
            continue;
        saved_->taken[i] = ::sigaction(kSignals[i], &action, nullptr) == 0;
    }
}

TerminationSignals::~TerminationSignals()
{
    for (size_t i = 0; i < kSignals.size(); ++i)
        if (saved_->taken[i])
            ::sigaction(kSignals[i], &saved_->before[i], nullptr);
    gWriteFd = -1;
    delete notifier_;
    if (readFd_ >= 0)
        ::close(readFd_);
    if (saved_->writeFd >= 0)
        ::close(saved_->writeFd);
}

void TerminationSignals::readSignals()
{
    unsigned char buf[16];
    for (;;) {
        const ssize_t n = ::read(readFd_, buf, sizeof buf);
        if (n <= 0)
            return;
        for (ssize_t i = 0; i < n; ++i)
            if (onSignal_)
                onSignal_(buf[i]);
    }
}

} // namespace mainwin
