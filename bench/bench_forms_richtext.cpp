// How the rich-text box keeps up with a long reference list: showing the buffer
// as a document, and carrying one typed key into the buffer.
#include "platform/forms/richtextbox.h"
#include "platform/forms/textdocument.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

text::RichText referenceList(int refs)
{
    text::RichText rt;
    for (int i = 0; i < refs; ++i) {
        rt.appendText(QStringLiteral("Author, A. B., & Other, C. (2001). "));
        rt.appendText(QStringLiteral("A reasonably long title of a book number %1").arg(i));
        rt.restyleTail(44, text::Style::Italic, true);
        rt.appendText(QStringLiteral(". Place: Publisher.\r\n\r\n"));
    }
    return rt;
}

void BM_ToTextDocument(benchmark::State& state)
{
    const text::RichText rt = referenceList(int(state.range(0)));
    QTextDocument doc;
    for (auto _ : state) {
        forms::toTextDocument(rt, doc);
        benchmark::DoNotOptimize(doc.characterCount());
    }
    state.SetLabel(std::to_string(rt.length()) + " chars");
}
BENCHMARK(BM_ToTextDocument)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_TypeOneKey(benchmark::State& state)
{
    forms::RichTextBox box;
    box.edit([&](text::RichText& r) { r = referenceList(int(state.range(0))); });
    box.setSelStart(box.richText().length() / 2);
    box.show();
    QApplication::processEvents();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(&box, &press);
    }
    benchmark::DoNotOptimize(box.richText().length());
}
BENCHMARK(BM_TypeOneKey)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
