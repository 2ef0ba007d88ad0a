// The "reference" command on a full catalogue: sort, format every ticked item,
// the hanging indent, the copy into the visible list's buffer and the switch to
// the reference view. The second benchmark also shows the list, which builds its
// document and lays out the first screen; bench_reference_view waits for the rest.
#include "main/reference_command.h"
#include "main/toolbar_views.h"
#include "platform/forms/richtextbox.h"
#include "reference_items.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

namespace c = catalogue;
using bench_items::shuffledRows;

void run(benchmark::State& state, bool show)
{
    const int n = int(state.range(0));
    const std::vector<std::vector<QString>> rows = shuffledRows(n);
    formatter::StyleOptions options = formatter::initialStyleOptions();
    formatter::applyStyle(QStringLiteral("apa"), options);

    forms::RichTextBox list2;
    list2.resize(500, 400);
    qint64 chars = 0;
    for (auto _ : state) {
        state.PauseTiming();
        grid::FlexGridModel catalogueGrid(1, c::kFieldCount, 1, 0);
        catalogueGrid.appendRows(rows);
        list2.hide();
        QApplication::processEvents();
        mainwin::ToolbarState toolbar;
        mainwin::swapView(toolbar, {}); // media view
        text::RichText list;
        formatter::ReferenceState refState;
        double progress = 0;
        state.ResumeTiming();

        mainwin::buildReferenceList(catalogueGrid, options, list, refState,
                                    [&](int r, int all) { progress = double(r) / all; });
        list2.edit([&](text::RichText& r) { r = list; }); // as the command copies it
        const mainwin::SwapEffects fx =
            mainwin::swapView(toolbar, {QString(), list2.selFontSize(), n, QStringLiteral("unsaved")});
        if (show && fx.showList2) {
            list2.show();
            QApplication::processEvents(); // the shown list builds and lays out its document
        }
        benchmark::DoNotOptimize(progress);
        chars = list2.richText().length();
    }
    state.SetLabel(std::to_string(chars) + " chars");
}
void BM_ReferenceCommand(benchmark::State& state) { run(state, false); }
void BM_ReferenceCommandShown(benchmark::State& state) { run(state, true); }
BENCHMARK(BM_ReferenceCommand)->Arg(5000)->Arg(9999)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ReferenceCommandShown)->Arg(5000)->Arg(9999)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
