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

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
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

// A few items, one of them with a title of N characters and not one blank:
// a word far longer than any line.
void BM_UnbrokenTitleToIdle(benchmark::State& state)
{
    c::Catalogue records = bench_items::shuffledRecords(6);
    records[2][c::mainTitle] = QString(qsizetype(state.range(0)), QLatin1Char('X'));
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<Window>(records);
        state.ResumeTiming();
        if (!w->press(QStringLiteral("reference")) || !runUntilIdle(w->list())) {
            state.SkipWithError("no reference list");
            return;
        }
        state.PauseTiming();
        if (w->list().richText().length() < state.range(0))
            state.SkipWithError("the title is not whole in the list");
        label(state, *w);
        w.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_UnbrokenTitleToIdle)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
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
