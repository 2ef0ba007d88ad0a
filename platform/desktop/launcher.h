#pragma once
// Starting other programs and opening links. Both are interfaces so that tests and
// callers can put a recording fake in their place.

#include <QString>
#include <QStringList>
#include <QUrl>

namespace desktop {

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // Starts `program` (an absolute path) with `arguments` as an argument vector, never
    // through a shell, and does not wait. False when it did not start (missing file included).
    [[nodiscard]] virtual bool start(const QString& program, const QStringList& arguments) = 0;
};

class SystemLauncher : public ProcessLauncher {
public:
    [[nodiscard]] bool start(const QString& program, const QStringList& arguments) override;
};

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Opens a web or mail link; anything but http, https and mailto is refused (false).
    [[nodiscard]] virtual bool open(const QUrl& url) = 0;
};

// Whether `url` is a link we hand to the desktop: http or https with a host, or mailto
// with an address.
bool isOpenableLink(const QUrl& url);

class DesktopLinkOpener : public LinkOpener {
public:
    [[nodiscard]] bool open(const QUrl& url) override; // through QDesktopServices
};

// A link word of the help text as a URL: "mailto:" + word for a mail address, the word
// itself when it already names http(s), otherwise "http://" + word.
QUrl mailLink(const QString& address);
QUrl webLink(const QString& word);

} // namespace desktop
