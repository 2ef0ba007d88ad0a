#pragma once
// Test doubles for the main window core: a hand-driven clock, a timer driver that
// fires the panel's ticks as the widget's timers would, and a recording actions fake.

#include "main/main_actions.h"
#include "main/notice_cycle.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace mainwin::test {

class FakeClock final : public MonotonicClock {
public:
    explicit FakeClock(qint64 start = 0) : now_(start) {}
    qint64 nowMs() const override { return now_; }
    void set(qint64 ms) { now_ = ms; }

private:
    qint64 now_;
};

// Fires countTick on a free-running one-second timer of the given phase whenever
// the cycle wants it on, and fadeTick every 80 ms from the moment the fade starts.
class TimerDriver {
public:
    TimerDriver(FakeClock& clock, NoticeCycle& cycle, qint64 countPhaseMs = 0)
        : clock_(clock), cycle_(cycle), phase_(countPhaseMs)
    {
    }

    // Runs every tick due up to and including t; the clock ends at t.
    void runUntil(qint64 t)
    {
        for (;;) {
            sync();
            std::optional<qint64> next;
            bool fade = false;
            if (nextCount_ && *nextCount_ <= t)
                next = nextCount_;
            if (nextFade_ && *nextFade_ <= t && (!next || *nextFade_ < *next)) {
                next = nextFade_;
                fade = true;
            }
            if (!next)
                break;
            clock_.set(*next);
            if (fade) {
                nextFade_ = *next + kFadeIntervalMs;
                cycle_.fadeTick();
            } else {
                nextCount_ = *next + kCountIntervalMs;
                cycle_.countTick();
            }
        }
        clock_.set(t);
        sync();
    }

private:
    void sync()
    {
        const qint64 now = clock_.nowMs();
        if (!cycle_.countTimerOn())
            nextCount_.reset();
        else if (!nextCount_) {
            qint64 n = now - ((now - phase_) % kCountIntervalMs + kCountIntervalMs) % kCountIntervalMs;
            while (n <= now)
                n += kCountIntervalMs;
            nextCount_ = n;
        }
        if (!cycle_.fadeTimerOn())
            nextFade_.reset();
        else if (!nextFade_)
            nextFade_ = now + kFadeIntervalMs;
    }

    FakeClock& clock_;
    NoticeCycle& cycle_;
    qint64 phase_;
    std::optional<qint64> nextCount_;
    std::optional<qint64> nextFade_;
};

// Records every call as one line; answers from its fields.
class RecordingActions : public MainActions {
public:
    QStringList log;
    bool saveOk = true;
    bool deleteOk = true;
    QString name = QStringLiteral("Thesis");
    bool changed = false;
    QString nameBox = QStringLiteral("Other");
    bool exitAfter = false;
    NoticeCycle* notices = nullptr; // when set, notices go to the panel as well

    void showNotice(const QString& icon, const QString& title, const QString& text) override
    {
        log << QStringLiteral("notice %1|%2|%3").arg(icon, title, text);
        if (notices)
            notices->showNotice(icon, title, text);
    }
    void clearInfoPanel() override
    {
        log << QStringLiteral("clearInfoPanel");
        if (notices)
            notices->clearInfoPanel();
    }
    void beep() override { log << QStringLiteral("beep"); }
    bool saveCatalogue(const QString& n) override
    {
        log << QStringLiteral("saveCatalogue ") + n;
        return saveOk;
    }
    void openCatalogue() override { log << QStringLiteral("openCatalogue"); }
    void newCatalogue() override { log << QStringLiteral("newCatalogue"); }
    void deleteAllMediaResources() override { log << QStringLiteral("deleteAllMediaResources"); }
    bool deleteSelectedCatalogueFile() override
    {
        log << QStringLiteral("deleteSelectedCatalogueFile");
        return deleteOk;
    }
    void refreshSavedCatalogueList() override { log << QStringLiteral("refreshSavedCatalogueList"); }
    void showFilePanelForName() override { log << QStringLiteral("showFilePanelForName"); }
    void printReferenceList() override { log << QStringLiteral("printReferenceList"); }
    void saveNotes() override { log << QStringLiteral("saveNotes"); }
    void unloadCiteToolbar() override { log << QStringLiteral("unloadCiteToolbar"); }
    void unloadHelpWindow() override { log << QStringLiteral("unloadHelpWindow"); }
    void endProgram() override { log << QStringLiteral("endProgram"); }
    QString catalogueName() const override { return name; }
    bool catalogueChanged() const override { return changed; }
    QString nameBoxText() const override { return nameBox; }
    bool exitAfterSave() const override { return exitAfter; }
    void setExitAfterSave(bool on) override
    {
        exitAfter = on;
        log << QStringLiteral("setExitAfterSave %1").arg(on ? 1 : 0);
    }
};

} // namespace mainwin::test
