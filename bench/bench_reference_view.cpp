// The reference view's commands as the user waits for them: through the shown
// main window with its catalogue grid, the old list laid out and scrolled to
// its middle, each command followed by the event loop until it is idle (the
// list's layout included).
#include "platform/storage/program_folder.h"
#include "main/ui/form_main.h"
#include "platform/forms/glyphs.h"
#include "platform/forms/label.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/timer.h"
#include "reference_items.h"
#include "window_watch.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

namespace c = catalogue;

bool laidOut(const QTextDocument& doc)
{
    const QTextBlock last = doc.lastBlock();
    return last.isValid() && last.layout() && last.layout()->lineCount() > 0;
}

// Runs the event loop until nothing is left to do: posted events handled and
// the list's document laid out to its end. False when that takes implausibly long.
bool runUntilIdle(forms::RichTextBox& list)
{
    bool late = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] { late = true; });
    watchdog.start(10000);
    QApplication::processEvents();
    while (!laidOut(*list.document()) && !late)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
    return !late;
}

class Window {
public:
    explicit Window(int items) : Window(bench_items::shuffledRecords(items)) {}
    explicit Window(const c::Catalogue& records)
    {
        storage::setUserDataFolderOverride(dir_.path());
        mainwin::Environment env;
        env.clock = &clock_;
        env.canSendKeys = [] { return false; };
        env.endProgram = [] {};
        form_ = std::make_unique<mainwin::FormMain>(env);
        form_->setCatalogueRecords(records);
        form_->updateCatalogueStatus();
        form_->show();
        QApplication::processEvents();
    }
    ~Window()
    {
        form_.reset();
        storage::setUserDataFolderOverride(QString());
    }
    mainwin::FormMain& form() { return *form_; }
    forms::RichTextBox& list() { return *form_->workArea().LIST2; }

    bool press(const QString& caption)
    {
        for (int i = 1; i <= 8; ++i) {
            forms::Label* b = form_->toolbarColumn().LabelBUTTON(i);
            if (b && b->caption() == caption) {
                form_->FormMain_LabelBUTTON_MouseUp(i, 1, 0, 100, 100);
                return true;
            }
        }
        return false;
    }
    bool inReferenceView() const { return form_->toolbarView() == QStringLiteral("swap view\r\nreference"); }
    void swapView() { form_->FormMain_LabelTOOLBARSWAP_MouseUp(1, 0, 100, 100); }

    // The shown list laid out to its end and scrolled to its middle.
    bool scrollListToMiddle()
    {
        if (!runUntilIdle(list()))
            return false;
        list().document()->documentLayout()->documentSize();
        QApplication::processEvents();
        QScrollBar* bar = list().verticalScrollBar();
        bar->setValue(bar->maximum() / 2);
        QApplication::processEvents();
        return bar->value() > 0;
    }

private:
    QTemporaryDir dir_;
    forms::TestClock clock_;
    std::unique_ptr<mainwin::FormMain> form_;
};

void label(benchmark::State& state, Window& w)
{
    state.SetLabel(std::to_string(w.list().richText().length()) + " chars");
}

void BM_ReferenceToIdle(benchmark::State& state)
{
    Window w(int(state.range(0)));
    if (!w.press(QStringLiteral("reference")) || !runUntilIdle(w.list())) {
        state.SkipWithError("no reference list");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        bool ready = w.inReferenceView() && w.scrollListToMiddle();
        w.swapView(); // "reference" is given from the media view; the old list keeps its place
        QApplication::processEvents();
        ready = ready && !w.inReferenceView();
        state.ResumeTiming();
        if (!ready || !w.press(QStringLiteral("reference")) || !runUntilIdle(w.list())) {
            state.SkipWithError("the reference view did not come back");
            return;
        }
    }
    label(state, w);
}

void BM_SelectAllToIdle(benchmark::State& state)
{
    Window w(int(state.range(0)));
    if (!w.press(QStringLiteral("reference"))) {
        state.SkipWithError("no reference list");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        w.list().setSelStart(0);
        const bool ready = w.scrollListToMiddle();
        state.ResumeTiming();
        if (!ready || !w.press(QStringLiteral("select all")) || !runUntilIdle(w.list())) {
            state.SkipWithError("select all failed");
            return;
        }
    }
    if (w.list().selLength() != w.list().richText().length())
        state.SkipWithError("select all did not select the whole list");
    label(state, w);
}

void BM_CopyToIdle(benchmark::State& state)
{
    Window w(int(state.range(0)));
    if (!w.press(QStringLiteral("reference"))) {
        state.SkipWithError("no reference list");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        bool ready = w.scrollListToMiddle() && w.press(QStringLiteral("select all")) && runUntilIdle(w.list());
        state.ResumeTiming();
        if (!ready || !w.press(QStringLiteral("copy ")) || !runUntilIdle(w.list())) {
            state.SkipWithError("copy failed");
            return;
        }
    }
    label(state, w);
}

c::Catalogue withUnbrokenTitle(qsizetype length)
{
    c::Catalogue records = bench_items::shuffledRecords(6);
    records[2][c::mainTitle] = QString(length, QLatin1Char('X'));
    return records;
}

// A few items, one of them with a title of N characters and not one blank: a
// word far longer than any line; "reference" replaces the list of the same items.
// answer_ms is how long the window took to answer again after the click (the list
// shown, the rest laid out in the background), stall_ms the longest it went
// without an event loop turn after that, and peak_MB the memory the lists took at
// the peak of the build and the layout, over what the window held with its catalogue.
void BM_UnbrokenTitleToIdle(benchmark::State& state)
{
    const c::Catalogue records = withUnbrokenTitle(state.range(0));
    qint64 answer = 0, stall = 0;
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<Window>(records);
        const double before = bench_watch::residentMB(); // the window and its catalogue
        if (!w->press(QStringLiteral("reference")) || !runUntilIdle(w->list())) {
            state.SkipWithError("no reference list");
            return;
        }
        w->swapView();
        QApplication::processEvents();
        bench_watch::resetPeak();
        state.ResumeTiming();
        QElapsedTimer clicked;
        clicked.start();
        if (!w->press(QStringLiteral("reference"))) {
            state.SkipWithError("no reference list");
            return;
        }
        answer = qMax(answer, clicked.elapsed());
        bench_watch::StallMeter after;
        if (!runUntilIdle(w->list())) {
            state.SkipWithError("no reference list");
            return;
        }
        state.PauseTiming();
        stall = qMax(stall, after.longest());
        peak = qMax(peak, bench_watch::peakMB() - before);
        if (w->list().richText().length() < state.range(0))
            state.SkipWithError("the title is not whole in the list");
        label(state, *w);
        w.reset();
        state.ResumeTiming();
    }
    state.counters["answer_ms"] = double(answer);
    state.counters["stall_ms"] = double(stall);
    state.counters["peak_MB"] = peak;
}

// "select all" given at once after "reference" on such a list, while the rest of it is
// still being laid out in the background: answer_ms is how long the press held the
// window, stall_ms the longest it then went without an event loop turn until idle.
void BM_UnbrokenTitleSelectAllWhileLaidOut(benchmark::State& state)
{
    const c::Catalogue records = withUnbrokenTitle(state.range(0));
    qint64 answer = 0, stall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<Window>(records);
        if (!w->press(QStringLiteral("reference"))) {
            state.SkipWithError("no reference list");
            return;
        }
        QApplication::processEvents(); // the list shown, its first page laid out
        if (laidOut(*w->list().document())) {
            state.SkipWithError("the list was laid out before select all");
            return;
        }
        state.ResumeTiming();
        QElapsedTimer clicked;
        clicked.start();
        if (!w->press(QStringLiteral("select all"))) {
            state.SkipWithError("no select all");
            return;
        }
        answer = qMax(answer, clicked.elapsed());
        bench_watch::StallMeter after;
        if (!runUntilIdle(w->list())) {
            state.SkipWithError("the list was not laid out");
            return;
        }
        state.PauseTiming();
        stall = qMax(stall, after.longest());
        const QTextCursor shown = w->list().textCursor();
        if (w->list().selLength() != w->list().richText().length() || shown.selectionStart() != 0
            || shown.selectionEnd() != w->list().document()->characterCount() - 1)
            state.SkipWithError("select all did not select the whole list");
        label(state, *w);
        w.reset();
        state.ResumeTiming();
    }
    state.counters["answer_ms"] = double(answer);
    state.counters["stall_ms"] = double(stall);
}

// The size button on such a list, laid out and scrolled to its middle: the list is
// built again at the new size. stall_ms is the longest the window went without an
// event loop turn from the click until idle.
void BM_UnbrokenTitleSizeStep(benchmark::State& state)
{
    Window w(withUnbrokenTitle(state.range(0)));
    if (!w.press(QStringLiteral("reference"))) {
        state.SkipWithError("no reference list");
        return;
    }
    qint64 stall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool ready = w.scrollListToMiddle();
        forms::Label* size = w.form().toolbarColumn().LabelBUTTON(5);
        const QString caption = size->caption();
        bench_watch::StallMeter meter;
        state.ResumeTiming();
        if (!ready || !w.press(caption)) {
            state.SkipWithError("no size button");
            return;
        }
        meter.lap();
        if (!runUntilIdle(w.list()) || size->caption() == caption) {
            state.SkipWithError("the size did not change");
            return;
        }
        stall = qMax(stall, meter.longest());
    }
    state.counters["stall_ms"] = double(stall);
    label(state, w);
}

} // namespace

BENCHMARK(BM_UnbrokenTitleToIdle)
    ->Arg(100000)
    ->Arg(1000000)
    ->Arg(10000000)
    ->Arg(50000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_UnbrokenTitleSelectAllWhileLaidOut)
    ->Arg(10000000)
    ->Arg(50000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_UnbrokenTitleSizeStep)->Arg(10000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReferenceToIdle)->Arg(5000)->Arg(9999)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SelectAllToIdle)->Arg(5000)->Arg(9999)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CopyToIdle)->Arg(5000)->Arg(9999)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    forms::loadGlyphFonts(); // the list's Tahoma, as the program has it
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
