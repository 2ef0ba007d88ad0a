// The "reference" command on a full catalogue: sort, format every ticked item,
// the hanging indent, the copy into the visible list's buffer and the switch to
// the reference view. The second benchmark also shows the list, which lays out
// the whole document in the text widget.
#include "main/reference_command.h"
#include "main/toolbar_views.h"
#include "platform/forms/richtextbox.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <random>

namespace {

namespace c = catalogue;

c::CatalogueRecord item(int i)
{
    c::CatalogueRecord r;
    r[c::checkMark] = c::kTick;
    const QString n = QString::number(i);
    auto author = [&](int k, const QString& last, const QString& first) {
        r[c::authorLastNameField(k)] = last;
        r[c::authorFirstNameField(k)] = first;
    };
    author(0, QStringLiteral("Vendrel") + n, QStringLiteral("G"));
    switch (i % 6) {
    case 0:
        r[c::mediaType] = QStringLiteral("book - author");
        r[c::mainTitle] = QStringLiteral("Guide to citing sources, part ") + n;
        r[c::editionOrVolume] = QStringLiteral("2");
        r[c::place] = QStringLiteral("London");
        r[c::publisher] = QStringLiteral("Harbour Press");
        break;
    case 1:
        r[c::mediaType] = QStringLiteral("journal article");
        author(1, QStringLiteral("Ostrey"), QStringLiteral("J"));
        author(2, QStringLiteral("Pellam"), QStringLiteral("T"));
        r[c::mainTitle] = QStringLiteral("Chocolate tart with orange sorbet ") + n;
        r[c::secondaryTitle] = QStringLiteral("The good food guide");
        r[c::editionOrVolume] = QStringLiteral("3");
        r[c::issueOrVolume] = QStringLiteral("7");
        r[c::startLocator] = QStringLiteral("147");
        r[c::endLocator] = QStringLiteral("148");
        break;
    case 2:
        r[c::mediaType] = QStringLiteral("report - author");
        r[c::mainTitle] = QStringLiteral("Reading habits ") + n;
        r[c::place] = QStringLiteral("London");
        r[c::publisher] = QStringLiteral("Reading Society");
        break;
    case 3:
        r[c::mediaType] = QStringLiteral("motion picture");
        r[c::authorRoleField(0)] = QStringLiteral("Director");
        r[c::mainTitle] = QStringLiteral("Harbour lights ") + n;
        r[c::place] = QStringLiteral("Hollywood");
        r[c::publisher] = QStringLiteral("Harbour Films");
        break;
    case 4:
        r[c::mediaType] = QStringLiteral("internet article");
        r[c::mainTitle] = QStringLiteral("Citing web pages ") + n;
        r[c::secondaryTitle] = QStringLiteral("Reference desk");
        r[c::publisher] = QStringLiteral("2004 05 01");
        r[c::webAddress] = QStringLiteral("http://example.org/") + n;
        break;
    default:
        r[c::mediaType] = QStringLiteral("computer software");
        r[c::mainTitle] = QStringLiteral("Reference maker ") + n;
        r[c::editionOrVolume] = QStringLiteral("2");
        r[c::startLocator] = QStringLiteral("2004 05 01");
        break;
    }
    r[c::itemDate] = QString::number(1950 + i % 60);
    r[c::listDate] = r[c::itemDate];
    r[c::shortTitle] = r[c::mainTitle].left(40) + QStringLiteral(" ...");
    r[c::sortKey] = r[c::authorLastNameField(0)] + QStringLiteral(", G. ...");
    return r;
}

std::vector<std::vector<QString>> shuffledRows(int n)
{
    std::vector<std::vector<QString>> rows;
    rows.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        const c::CatalogueRecord r = item(i);
        rows.emplace_back(r.fields.begin(), r.fields.end());
    }
    std::mt19937 rng(7);
    std::shuffle(rows.begin(), rows.end(), rng);
    return rows;
}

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
