// "add" through the real main window, with the list repainted: into an empty
// catalogue, one whose visible rows are full (100 items) and one that already
// holds 9,998 items. The last item must cost what an item into a full view does.
#include "platform/storage/program_folder.h"
#include "entry/ui/entry_panel.h"
#include "main/ui/form_main.h"
#include "platform/forms/label.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

namespace c = catalogue;

c::Catalogue filled(int n)
{
    c::Catalogue records(static_cast<size_t>(n), c::CatalogueRecord{});
    for (int i = 0; i < n; ++i) {
        c::CatalogueRecord& r = records[size_t(i)];
        r[c::checkMark] = c::kTick;
        r[c::mediaType] = QStringLiteral("book - author");
        r[c::authorLastNameField(0)] = QStringLiteral("Vendrel") + QString::number(i);
        r[c::mainTitle] = QStringLiteral("Guide to citing sources");
        r[c::shortTitle] = QStringLiteral("Guide to citing sources ...");
        r[c::sortKey] = r[c::authorLastNameField(0)] + QStringLiteral(", . ...");
    }
    return records;
}

int addButton(mainwin::FormMain& f)
{
    for (int i = 1; i <= 8; ++i)
        if (f.toolbarColumn().LabelBUTTON(i) && f.toolbarColumn().LabelBUTTON(i)->caption() == QStringLiteral("add"))
            return i;
    return 0;
}

void BM_AddCommand(benchmark::State& state)
{
    QTemporaryDir dir;
    storage::setUserDataFolderOverride(dir.path());
    forms::TestClock clock;
    mainwin::Environment env;
    env.clock = &clock;
    env.canSendKeys = [] { return false; };
    env.endProgram = [] {};
    mainwin::FormMain f(env);
    f.setCatalogueRecords(filled(int(state.range(0))));
    f.workArea().entryPanel->TextLASTNAME(0)->setText(QStringLiteral("Okafor"));
    f.workArea().entryPanel->TextARTICLETITLE->setText(QStringLiteral("Rivers of clay"));
    const int add = addButton(f);
    if (add == 0) {
        state.SkipWithError("no add button");
        return;
    }
    QApplication::processEvents();
    for (auto _ : state) {
        f.FormMain_LabelBUTTON_MouseUp(add, 1, 0, 100, 100);
        QApplication::processEvents(); // the list repaints with its new row
        state.PauseTiming();
        f.shared().gridModel->removeRow(f.shared().gridModel->rows() - 1);
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(f.itemCount()) + " items before each add");
    storage::setUserDataFolderOverride(QString());
}

} // namespace

BENCHMARK(BM_AddCommand)->Arg(0)->Arg(100)->Arg(9998)->Unit(benchmark::kMicrosecond);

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
