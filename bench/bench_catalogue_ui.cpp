// Open and save of a full catalogue (9,999 records, every field filled)
// through the file panel's flow with the catalogue list on screen, and a
// header sort of that list. Compare with bench_catalogue's BM_CatalogueOpen
// and BM_CatalogueSave, the file work alone.
#include "catalogue/catalogue_file.h"
#include "catalogue/ui/catalogue_commands.h"
#include "catalogue/ui/catalogue_host.h"
#include "catalogue/ui/catalogue_list.h"
#include "catalogue/ui/file_panel.h"
#include "platform/desktop/system.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

using namespace catalogue;

namespace {

// A main window that only keeps the work area's state and shows the list.
class BenchWindow : public CatalogueHost {
public:
    BenchWindow()
    {
        workArea.resize(1100, 700);
        grid = new forms::FlexGridView(&workArea);
        grid->setGeometry(forms::twipsRect(1065, 675, 7260, 6000));
        panel = new FilePanel(&workArea);
        list = std::make_unique<CatalogueList>(*grid, *this);
        commands = std::make_unique<CatalogueCommands>(*this, *list, *panel);
        panel->setFolder(dir.path());

        Catalogue records(kMaxRecords);
        for (int r = 0; r < kMaxRecords; ++r)
            for (int f = 0; f < kFieldCount; ++f)
                records[size_t(r)][f] = QStringLiteral("field %1 of record %2, text").arg(f).arg((r * 7919) % kMaxRecords);
        if (!saveCatalogueFile(records, dir.path(), QStringLiteral("full"), fileStamp()))
            std::abort();
        list->loadCatalogue(records);
        workArea.show();
        QApplication::processEvents();
    }

    void showNotice(const QString&, const QString&, const QString&) override {}
    void askConfirmation(const QString&, const QString&, const QString&) override { std::abort(); }
    QString openQuestion() const override { return {}; }
    void setWorkAreaEnabled(bool on) override { enabled = on; }
    bool workAreaEnabled() const override { return enabled; }
    void loadRecord(const CatalogueRecord&) override {}
    void clearEntryForm() override {}
    void resetAuthorScroll() override {}
    void setCopyPasteEnabled(bool) override {}
    void updateCatalogueStatus() override
    {
        grid->model().refresh();
        if (list->itemCount() > 0)
            grid->show();
    }
    void filePanelClosed() override {}
    void saveNotes() override {}
    void endProgram() override {}
    FileStamp fileStamp() const override { return {QDateTime(QDate(2006, 3, 7), QTime(21, 5, 33)), 1, 0, 0}; }

    QTemporaryDir dir;
    QWidget workArea;
    forms::FlexGridView* grid = nullptr;
    FilePanel* panel = nullptr;
    std::unique_ptr<CatalogueList> list;
    std::unique_ptr<CatalogueCommands> commands;
    bool enabled = true;
};

// Made at first use, gone before the application object.
std::unique_ptr<BenchWindow> g_window;

BenchWindow& window()
{
    if (!g_window)
        g_window = std::make_unique<BenchWindow>();
    return *g_window;
}

void BM_PanelOpen(benchmark::State& state)
{
    BenchWindow& w = window();
    for (auto _ : state) {
        w.panel->FrameFILE->show();
        w.panel->FormMain_DirMEDIA_Change();
        w.panel->selectRow(0);
        w.commands->requestOpenCatalogue();
        QApplication::processEvents(); // the list repaints
        if (w.list->itemCount() != kMaxRecords || w.commands->catalogueName() != QLatin1String("full"))
            state.SkipWithError("open failed");
    }
}

void BM_PanelSave(benchmark::State& state)
{
    BenchWindow& w = window();
    w.panel->setNameText(QStringLiteral("saved"));
    for (auto _ : state) {
        w.panel->FrameFILE->show();
        w.commands->document().name = QStringLiteral("saved");
        w.commands->requestSaveCatalogue();
        QApplication::processEvents();
        if (w.commands->catalogueChanged() || w.panel->shown())
            state.SkipWithError("save failed");
    }
}

void BM_SortColumn(benchmark::State& state)
{
    BenchWindow& w = window();
    auto& m = w.list->model();
    for (auto _ : state) {
        m.setMouseCell(0, shortTitle); // a release over the "title" header
        w.list->Grid_MouseUp(1, 0, 0, 0);
        QApplication::processEvents();
    }
}

// The same sorts on the model alone: the floor for BM_SortColumn.
void BM_SortColumnModelFloor(benchmark::State& state)
{
    BenchWindow& w = window();
    auto& m = w.list->model();
    for (auto _ : state) {
        // The direction the header click would take, so each sort reverses the order.
        const bool ascending = m.tag() == QLatin1String("0");
        m.sortByColumn(shortTitle, ascending ? grid::SortOrder::Ascending : grid::SortOrder::Descending);
        m.setTag(ascending ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

} // namespace

BENCHMARK(BM_PanelOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanelSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortColumn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortColumnModelFloor)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    desktop::initResources();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_window.reset();
    return 0;
}
