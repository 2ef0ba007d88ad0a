#pragma once
// What the main window takes from the world, injectable for tests: the clock of
// its timers, the process launcher, printer, clipboard, key sender, the
// keystroke-capability and session tests, the mounted volumes and the final
// exit. Its folders are the two of platform/storage/program_folder.h.

#include "platform/forms/drivelist.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace forms {
class Clock;
}
namespace desktop {
class KeySender;
class Printer;
class ProcessLauncher;
} // namespace desktop

namespace mainwin {

// The clipboard in the program's two formats.
class ClipboardPort {
public:
    virtual ~ClipboardPort() = default;
    virtual void clear() = 0;
    // Replaces the whole content with text, and rtf when it is not empty. False
    // when the clipboard did not take it.
    virtual bool put(const QString& text, const QByteArray& rtf) = 0;
    virtual QString text() const = 0;
    virtual QByteArray rtf() const = 0;
};

// The system clipboard.
class SystemClipboard final : public ClipboardPort {
public:
    void clear() override;
    bool put(const QString& text, const QByteArray& rtf) override;
    QString text() const override;
    QByteArray rtf() const override;
};

// A clipboard of our own, in memory: for windows driven without a desktop
// (the tests, the tour's screen-image maker).
class MemoryClipboard final : public ClipboardPort {
public:
    QString plain;
    QByteArray rich;
    void clear() override { plain.clear(), rich.clear(); }
    bool put(const QString& t, const QByteArray& r) override
    {
        plain = t, rich = r;
        return true;
    }
    QString text() const override { return plain; }
    QByteArray rtf() const override { return rich; }
};

struct Environment {
    forms::Clock* clock = nullptr;                     // nullptr = forms::defaultClock()
    std::shared_ptr<desktop::ProcessLauncher> launcher; // nullptr = desktop::SystemLauncher
    std::shared_ptr<desktop::Printer> printer;         // nullptr = desktop::DefaultPrinter
    std::shared_ptr<ClipboardPort> clipboard;          // nullptr = SystemClipboard
    std::shared_ptr<desktop::KeySender> keySender;     // nullptr = X11 where keys can be sent
    std::function<bool()> canSendKeys;                 // empty = desktop::canSendKeys
    std::function<bool()> waylandSession;              // empty = desktop::inWaylandSession
    forms::DriveList::Source volumes;                  // empty = desktop::mountedVolumes
    std::function<void()> endProgram;                  // empty = leave the event loop
};

// Fills every empty entry with its real default.
Environment completeEnvironment(Environment env);

} // namespace mainwin
