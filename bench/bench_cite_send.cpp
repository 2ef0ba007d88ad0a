// Send mode as the user waits for it: from the press of a cite button in the
// toolbar's window until the whole citation has arrived in a separate X client.
// The item's title is 48 distinct Greek letters (a 58-character citation), more
// than the keymap's spare keycodes hold at once. Needs an X server with a window
// manager: without a DISPLAY the benchmark runs itself under tests/support/run-x11.
#include "citebar/ui/cite_host.h"
#include "citebar/ui/form_toolbar.h"
#include "catalogue/catalogue_record.h"
#include "platform/desktop/keysender.h"
#include "platform/forms/activation.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/label.h"
#include "platform/grid/flexgrid_model.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <unistd.h>

#include "tests/support/x11_desktop.h" // Xlib last: its macros clash with Qt names

namespace {

class BenchHost : public citebar::CiteHost {
public:
    BenchHost() : grid(1, catalogue::kFieldCount, 1, 0) { formatter::applyStyle(QStringLiteral("apa"), options); }
    grid::FlexGridModel& catalogueGrid() override { return grid; }
    formatter::StyleOptions styleOptions() const override { return options; }
    QString styleName() const override { return QStringLiteral("apa"); }
    void showMainWindow() override {}
    void hideMainWindow() override {}
    void hideHelpWindow() override {}
    void hideModeMarker() override {}
    void markHelpMode() override {}
    void hideFilePanel() override {}
    void showHelpDocked(const QString&) override {}
    bool putOnClipboard(const QString&, const QByteArray&) override { return true; }

    grid::FlexGridModel grid;
    formatter::StyleOptions options = formatter::initialStyleOptions();
};

QString greekTitle()
{
    QString s;
    for (char16_t c = 0x03B1; c <= 0x03C9; ++c)
        if (c != 0x03C2)
            s += QChar(c);
    for (char16_t c = 0x0391; c <= 0x03A9; ++c)
        if (c != 0x03A2)
            s += QChar(c);
    return s;
}

void BM_CiteForeignTitleIntoAnotherWindow(benchmark::State& state)
{
    x11test::Desktop x;
    if (!x.dpy || !desktop::canSendKeys()) {
        state.SkipWithError("needs an X11 session with XTest");
        return;
    }
    BenchHost host;
    catalogue::CatalogueRecord r;
    r[catalogue::mediaType] = QStringLiteral("book - author");
    r[catalogue::shortTitle] = r[catalogue::mainTitle] = greekTitle();
    r[catalogue::itemDate] = r[catalogue::listDate] = QStringLiteral("2001");
    host.grid.appendRow(std::vector<QString>(r.fields.begin(), r.fields.end()));
    auto sender = std::make_shared<desktop::X11KeySender>();
    citebar::FormTOOLBAR toolbar(host, sender, [] { return false; });
    toolbar.load();
    if (!x11test::showAndWait(toolbar)) { // the window manager is up
        state.SkipWithError("the toolbar did not come up");
        return;
    }
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("typed.txt"));
    QProcess target;
    QStringList args{out};
    if (state.range(0))
        args << QStringLiteral("--ping");
    const Window doc = x11test::startTarget(target, QStringLiteral(VELMORA_X11_TARGET), args);
    if (!doc || !x.activate(doc) || !x11test::waitFor([&] { return sender->previousWindow() == doc; })
        || !x.activate(toolbar.winId())) {
        state.SkipWithError("the target window did not come up");
        return;
    }

    forms::ActivationTracker::instance().activate(&toolbar);
    QTest::mouseClick(toolbar.LabelBUTTON(4), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QWidget* vp = toolbar.Grid->viewport();
    QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, toolbar.Grid->cellRect(1, 2).center() - vp->pos());

    const qint64 citation = QStringLiteral("(\"%1\", 2001)").arg(greekTitle()).toUtf8().size();
    qint64 expected = 0;
    // The longest stretch our event loop went without running a timer, over all sends.
    qint64 longestBlocked = 0;
    QElapsedTimer sinceTick;
    sinceTick.start();
    QTimer ticker;
    ticker.setInterval(2);
    QObject::connect(&ticker, &QTimer::timeout, [&] { longestBlocked = std::max(longestBlocked, sinceTick.restart()); });
    ticker.start();
    for (auto _ : state) {
        state.PauseTiming();
        x.activate(toolbar.winId()); // the user clicks the toolbar
        QApplication::processEvents();
        expected += citation;
        state.ResumeTiming();
        QTest::mouseClick(toolbar.LabelBUTTON(1), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QDeadlineTimer deadline(10000);
        while (QFileInfo(out).size() < expected && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 1);
        QApplication::processEvents();
        if (QFileInfo(out).size() != expected) {
            QFile f(out);
            f.open(QIODevice::ReadOnly);
            const std::string msg = "the citation did not arrive whole: " + f.readAll().toStdString();
            state.SkipWithError(msg.c_str());
            break;
        }
    }
    state.counters["longest_blocked_ms"] = double(longestBlocked);
    target.kill();
    target.waitForFinished(2000);
}
// Argument 1: the target answers pings, so the sender knows when it has read its keys.
BENCHMARK(BM_CiteForeignTitleIntoAnotherWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY") && !std::getenv("VELMORA_BENCH_IN_X11")) {
        setenv("VELMORA_BENCH_IN_X11", "1", 1);
        std::vector<char*> args{const_cast<char*>(VELMORA_RUN_X11), argv[0]};
        for (int i = 1; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        execv(VELMORA_RUN_X11, args.data());
        return 1;
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
