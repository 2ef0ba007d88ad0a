// Building a reference list the way the formatter does, and writing and reading it as RTF.
#include "platform/text/richtext.h"

#include <benchmark/benchmark.h>

using text::RichText;
using text::Style;

namespace {

// One reference of a dozen pieces, some restyled, one bracket note, then two line breaks.
void appendReference(RichText& t, int i)
{
    t.appendText("Smith, J. A., & Jones, B. ");
    t.appendText("(2001). ");
    const QString title = QStringLiteral("A study of things number %1").arg(i);
    t.appendText(title);
    t.restyleTail(int(title.size()), Style::Italic, true);
    t.appendText(". ");
    t.restyleTail(2, Style::Italic, false);
    t.insertBeforeTail(2, "[Brochure]");
    t.appendText("Publisher City: ");
    t.appendText("Great Publishing House");
    t.appendText(".");
    t.appendText("\r\n\r\n");
}

RichText buildList(int references)
{
    RichText t;
    t.setSelAlignment(text::Align::Center);
    t.replaceSelection("References");
    t.setSelStart(0);
    t.setSelLength(10);
    t.setSelBold(true);
    t.setSelStart(10);
    t.setSelBold(false);
    t.replaceSelection("\r\n\r\n");
    t.setSelAlignment(text::Align::Left);
    for (int i = 0; i < references; ++i)
        appendReference(t, i);
    t.selectAll();
    t.setSelHangingIndent(567);
    t.setSelStart(0);
    return t;
}

// The whole list of range(0) references.
void BM_RichTextBuild(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        RichText t = buildList(n);
        benchmark::DoNotOptimize(t.length());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RichTextBuild)->Arg(10000)->Unit(benchmark::kMillisecond);

// One more reference on a list that already holds range(0): flat when the steps cost
// nothing that grows with the buffer.
void BM_RichTextAppendAt(benchmark::State& state)
{
    RichText t = buildList(int(state.range(0)));
    t.setSelStart(t.length());
    int i = 0;
    for (auto _ : state)
        appendReference(t, i++);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RichTextAppendAt)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000);

void BM_RtfWrite(benchmark::State& state)
{
    const RichText t = buildList(int(state.range(0)));
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray rtf = t.toRtf();
        bytes += rtf.size();
        benchmark::DoNotOptimize(rtf.constData());
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_RtfWrite)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_RtfRead(benchmark::State& state)
{
    const QByteArray rtf = buildList(int(state.range(0))).toRtf();
    for (auto _ : state) {
        RichText t;
        t.setRtf(rtf);
        benchmark::DoNotOptimize(t.length());
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
}
BENCHMARK(BM_RtfRead)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
