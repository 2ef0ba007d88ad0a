// A long text without a blank entering the boxes of the shown main window, the
// way a user or the program brings it in, timed until the window is idle: the
// event loop has nothing left to do and the box is laid out to its end.
// stall_ms is the longest the window went without handling an event meanwhile,
// idle_stall_ms the longest afterwards, while the box's caret blinks. A title as
// long as a catalogue file holds, opened by the list's double click, is timed
// through what the user then does with it.
#include "catalogue/ui/notes_pad.h"
#include "entry/ui/entry_panel.h"
#include "main/ui/form_main.h"
#include "main/window_layout.h"
#include "platform/forms/glyphs.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"
#include "platform/storage/data_files.h"
#include "platform/storage/program_folder.h"
#include "platform/forms/flexgrid_view.h"
#include "reference_items.h"
#include "tests/support/drop.h"
#include "window_watch.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

QString unbroken(qsizetype n) { return QString(n, QLatin1Char('x')); }

bool laidOut(QAbstractScrollArea& box)
{
    const QTextDocument* doc = nullptr;
    if (auto* rich = qobject_cast<forms::RichTextBox*>(&box))
        doc = rich->document();
    else if (auto* line = qobject_cast<forms::TextBox*>(&box))
        doc = line->document();
    const QTextBlock last = doc->lastBlock();
    return last.isValid() && last.layout() && last.layout()->lineCount() > 0;
}

// The longest stall over the next second and a half, with nothing to do but blink the
// caret of the box that has the focus.
qint64 stallWhileIdle()
{
    bench_watch::StallMeter meter;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 1500)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return meter.longest();
}

bool runUntilIdle(QAbstractScrollArea& box)
{
    QElapsedTimer t;
    t.start();
    QApplication::processEvents();
    while (!laidOut(box) && t.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
    return laidOut(box);
}

class Window {
public:
    explicit Window(const QByteArray& notesFile = {}, const catalogue::Catalogue& records = {})
    {
        storage::setUserDataFolderOverride(dir_.path());
        if (!notesFile.isEmpty()) {
            QFile f(storage::userDataFilePath(storage::kNotesFileName));
            if (!f.open(QIODevice::WriteOnly) || f.write(notesFile) != notesFile.size())
                std::abort();
        }
        mainwin::Environment env;
        env.clock = &clock_;
        env.canSendKeys = [] { return false; };
        env.endProgram = [] {};
        form_ = std::make_unique<mainwin::FormMain>(env);
        if (!records.empty()) {
            form_->setCatalogueRecords(records);
            form_->updateCatalogueStatus();
        }
        form_->resize(1400, 900); // large enough to show the notes pad
        form_->show();
        QApplication::processEvents();
        if (notes().isHidden())
            std::abort();
    }
    ~Window()
    {
        form_.reset();
        storage::setUserDataFolderOverride(QString());
    }
    mainwin::FormMain& form() { return *form_; }
    catalogue::NotesPad& notes() { return *form_->workArea().TextNOTES; }
    forms::TextBox& title() { return *form_->workArea().entryPanel->TextARTICLETITLE; }

private:
    QTemporaryDir dir_;
    forms::TestClock clock_;
    std::unique_ptr<mainwin::FormMain> form_;
};

void focus(QWidget& w)
{
    w.setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
}

enum class Way { Paste, Drop, Typing, SetText };

void enter(Way way, QAbstractScrollArea& box, const QString& word)
{
    switch (way) {
    case Way::Paste: // Ctrl+V with the text on the clipboard
        QApplication::clipboard()->setText(word);
        {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
            QApplication::sendEvent(&box, &press);
        }
        break;
    case Way::Drop: {
        QMimeData data;
        data.setText(word);
        testsupport::dropOn(box.viewport(), data, QPoint(box.viewport()->width() / 2, 5));
        break;
    }
    case Way::Typing: { // two halves joined by deleting the blank between them
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(&box, &press);
        break;
    }
    case Way::SetText: break;
    }
}

template <class Box>
void prepare(Way way, Box& box, qsizetype n)
{
    if (way == Way::Typing) {
        box.setText(unbroken(n / 2) + QLatin1Char(' ') + unbroken(n - n / 2));
        box.setSelStart(int(n / 2));
    } else {
        box.setText(QString());
    }
}

template <class Box>
void run(benchmark::State& state, Way way, Box& (Window::*which)())
{
    const qsizetype n = state.range(0);
    const QString word = unbroken(n);
    qint64 stall = 0, idleStall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Window w;
        Box& box = (w.*which)();
        focus(box);
        prepare(way, box, n);
        if (!runUntilIdle(box)) {
            state.SkipWithError("not laid out");
            return;
        }
        bench_watch::StallMeter meter;
        state.ResumeTiming();
        if (way == Way::SetText)
            box.setText(word);
        else
            enter(way, box, word);
        meter.lap();
        const bool idle = runUntilIdle(box);
        state.PauseTiming();
        stall = qMax(stall, meter.longest());
        idleStall = qMax(idleStall, stallWhileIdle());
        if (!idle || box.text().size() != n) {
            state.SkipWithError("the text did not arrive whole");
            return;
        }
        state.ResumeTiming();
    }
    state.counters["stall_ms"] = double(stall);
    state.counters["idle_stall_ms"] = double(idleStall);
}

void BM_NotesPad(benchmark::State& state, Way way) { run(state, way, &Window::notes); }
void BM_TitleBox(benchmark::State& state, Way way) { run(state, way, &Window::title); }

// The notes file read at start-up: the window shown to idle.
void BM_NotesFileAtStartUp(benchmark::State& state)
{
    const qsizetype n = state.range(0);
    const QByteArray rtf = "{\\rtf1\\ansi " + QByteArray(n, 'x') + "}\r\n";
    for (auto _ : state) {
        auto w = std::make_unique<Window>(rtf);
        if (!runUntilIdle(w->notes()) || w->notes().text().size() != n) {
            state.SkipWithError("the notes did not arrive whole");
            return;
        }
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}

void key(QWidget& w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&w, &release);
}

void doubleClick(forms::FlexGridView& view, int row, int col)
{
    QWidget* vp = view.viewport();
    const QPoint p = view.cellRect(row, col).center() - vp->pos();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                    QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, QPointF(p), QPointF(vp->mapToGlobal(p)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &e);
    }
}

double msSince(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// A catalogue item with a title of N characters and not one blank, double clicked in the
// shown main window's list: open_ms until the entry form holds it and the window is idle,
// peak_MB the memory that took over what the window held with its catalogue; then a
// repaint of the title box, a key typed at its end, and select all with copy, each to idle.
void BM_HugeTitleOpened(benchmark::State& state)
{
    const qsizetype n = state.range(0);
    catalogue::Catalogue records = bench_items::shuffledRecords(6);
    records[2][catalogue::mainTitle] = unbroken(n);
    double open = 0, repaint = 0, typed = 0, copied = 0, peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<Window>(QByteArray(), records);
        forms::FlexGridView& grid = *w->form().workArea().Grid;
        int row = 1;
        while (row < grid.model().rows() && grid.model().textMatrix(row, catalogue::mainTitle).size() != n) ++row;
        forms::TextBox& title = w->title();
        const double before = bench_watch::residentMB();
        bench_watch::resetPeak();
        state.ResumeTiming();

        QElapsedTimer t;
        t.start();
        doubleClick(grid, row, 2);
        bool idle = runUntilIdle(title);
        open = qMax(open, msSince(t));
        peak = qMax(peak, bench_watch::peakMB() - before);
        if (!idle || title.text().size() != n) {
            state.SkipWithError("the title did not arrive whole");
            return;
        }
        t.restart();
        title.viewport()->repaint();
        repaint = qMax(repaint, msSince(t));

        focus(title);
        t.restart();
        key(title, Qt::Key_End);
        key(title, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
        idle = runUntilIdle(title);
        typed = qMax(typed, msSince(t));
        if (!idle || title.text().size() != n + 1 || title.selStart() != n + 1) {
            state.SkipWithError("the key did not land at the end");
            return;
        }
        t.restart();
        key(title, Qt::Key_A, Qt::ControlModifier);
        key(title, Qt::Key_C, Qt::ControlModifier);
        idle = runUntilIdle(title);
        copied = qMax(copied, msSince(t));
        if (!idle || QApplication::clipboard()->text().size() != n + 1) {
            state.SkipWithError("the copy does not hold the whole title");
            return;
        }
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
    state.counters["open_ms"] = open;
    state.counters["repaint_ms"] = repaint;
    state.counters["key_ms"] = typed;
    state.counters["copy_ms"] = copied;
    state.counters["peak_MB"] = peak;
}

} // namespace

#define LONG_TEXT_CASES(bench, way)                                                                                    \
    BENCHMARK_CAPTURE(bench, way, Way::way)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1)

LONG_TEXT_CASES(BM_NotesPad, Paste);
LONG_TEXT_CASES(BM_NotesPad, Drop);
LONG_TEXT_CASES(BM_NotesPad, Typing);
LONG_TEXT_CASES(BM_NotesPad, SetText);
LONG_TEXT_CASES(BM_TitleBox, Paste)->Arg(50000000);
LONG_TEXT_CASES(BM_TitleBox, Drop)->Arg(50000000);
LONG_TEXT_CASES(BM_TitleBox, Typing)->Arg(50000000);
LONG_TEXT_CASES(BM_TitleBox, SetText)->Arg(50000000);
BENCHMARK(BM_HugeTitleOpened)->Arg(1000000)->Arg(10000000)->Arg(50000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_NotesFileAtStartUp)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    forms::loadGlyphFonts(); // the boxes' Tahoma, as the program has it
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
