#pragma once
// Stand-ins for the desktop services that do nothing but keep what they were asked.
#include "platform/desktop/launcher.h"
#include "platform/desktop/printer.h"

#include <QFile>
#include <QStringList>
#include <QTextDocument>
#include <QUrl>
#include <vector>

namespace fakes {

// Starts nothing. Whether a start counts as started is the test's choice; the
// real launcher fails when the program file is missing.
class Launcher : public desktop::ProcessLauncher {
public:
    enum class Answer { Started, NotStarted, StartedIfTheFileExists };
    explicit Launcher(Answer answer = Answer::Started) : answer_(answer) {}

    struct Start {
        QString program;
        QStringList arguments;
    };
    std::vector<Start> starts;

    // Each start as "program [argument,argument]".
    QStringList started() const
    {
        QStringList out;
        for (const Start& s : starts)
            out << s.program + QStringLiteral(" [") + s.arguments.join(QLatin1Char(',')) + QStringLiteral("]");
        return out;
    }

    bool start(const QString& program, const QStringList& arguments) override
    {
        starts.push_back({program, arguments});
        switch (answer_) {
        case Answer::Started: return true;
        case Answer::NotStarted: return false;
        case Answer::StartedIfTheFileExists: return QFile::exists(program);
        }
        return false;
    }

private:
    Answer answer_;
};

// Prints nothing; keeps the text of each document and answers `result`.
class Printer : public desktop::Printer {
public:
    QStringList printed;
    desktop::PrintResult result{true, {}};
    desktop::PrintResult print(const QTextDocument& document) override
    {
        printed << document.toPlainText();
        return result;
    }
};

// Opens nothing; keeps each link and says it was opened.
class LinkOpener : public desktop::LinkOpener {
public:
    std::vector<QUrl> opened;
    bool open(const QUrl& url) override
    {
        opened.push_back(url);
        return true;
    }
};

} // namespace fakes
