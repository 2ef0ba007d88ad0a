// The catalogue list at its limit: 9,999 items of 55 fields.
#include "platform/grid/flexgrid_model.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

std::vector<std::vector<QString>> catalogueRows()
{
    std::mt19937 rng(42);
    std::vector<std::vector<QString>> rows(9999, std::vector<QString>(55));
    for (auto& row : rows) {
        row[0] = (rng() % 2) ? QStringLiteral("a") : QString();
        row[1] = QStringLiteral("book - author");
        row[2] = QStringLiteral("A title of some length number %1 ...").arg(rng() % 100000);
        row[3] = QStringLiteral("Lastname%1, F. ...").arg(rng() % 5000);
        row[4] = QString::number(1950 + rng() % 70);
        row[5] = QStringLiteral("Lastname");
        row[35] = QStringLiteral("A title of some length");
    }
    return rows;
}

void BM_BulkLoad(benchmark::State& state)
{
    const auto source = catalogueRows();
    for (auto _ : state) {
        grid::FlexGridModel m(1, 55, 1, 1);
        grid::UpdateGuard guard(m);
        m.appendRows(source);
        benchmark::DoNotOptimize(m.rows());
    }
}
BENCHMARK(BM_BulkLoad)->Unit(benchmark::kMillisecond);

// Cell by cell, as a file reader or the cite toolbar's copy does it.
void BM_CellByCellWithMoves(benchmark::State& state)
{
    const auto source = catalogueRows();
    for (auto _ : state) {
        grid::FlexGridModel m(1, 55, 1, 1);
        int events = 0;
        m.enterCell.connect([&] { ++events; });
        grid::UpdateGuard guard(m);
        m.setRows(10000);
        for (int r = 1; r < 10000; ++r)
            for (int c = 0; c < 55; ++c) {
                m.setCurrentCell(r, c);
                m.setText(source[std::size_t(r - 1)][std::size_t(c)]);
            }
        benchmark::DoNotOptimize(events);
    }
}
BENCHMARK(BM_CellByCellWithMoves)->Unit(benchmark::kMillisecond);

void BM_SortByColumn(benchmark::State& state)
{
    grid::FlexGridModel m(1, 55, 1, 1);
    m.appendRows(catalogueRows());
    bool ascending = true;
    for (auto _ : state) {
        m.sortByColumn(int(state.range(0)), ascending ? grid::SortOrder::Ascending : grid::SortOrder::Descending);
        ascending = !ascending;
    }
}
BENCHMARK(BM_SortByColumn)->Arg(2)->Arg(3)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
