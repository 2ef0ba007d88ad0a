#pragma once
// SIGTERM, SIGINT and SIGHUP end the program the way closing its main window
// does, not on the spot: the handler only writes the signal's number into a pipe,
// and the event loop reads it and runs what the program gives for it. So the notes
// are saved and the key sender gives its keycode bindings back on the way out.

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace mainwin {

class TerminationSignals : public QObject {
public:
    // Takes the three signals over; a signal this process was started ignoring stays
    // ignored (nohup). onSignal runs in the event loop, once for each signal that came.
    explicit TerminationSignals(std::function<void(int signal)> onSignal);
    // Puts the handlers back that were there before.
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    void readSignals();

    struct Saved;
    std::unique_ptr<Saved> saved_;
    std::function<void(int)> onSignal_;
    int readFd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace mainwin
