// A full reference list: 9,999 records over all media types, with authors,
// formatted into one buffer in one style and written as RTF.

#include "formatter/reference_formatter.h"
#include "formatter/style_table.h"

#include <benchmark/benchmark.h>

namespace {

namespace c = catalogue;

c::Catalogue makeCatalogue()
{
    const QStringList& types = formatter::dispatchedMediaTypes();
    c::Catalogue cat;
    cat.reserve(c::kMaxRecords);
    for (int i = 0; i < c::kMaxRecords; ++i) {
        c::CatalogueRecord r;
        r[c::checkMark] = c::kTick;
        r[c::mediaType] = types[i % types.size()];
        const int authors = 1 + i % 8; // some lists reach "et al."
        for (int k = 0; k < authors; ++k) {
            r[c::authorLastNameField(k)] = QStringLiteral("Vendrel%1").arg(k);
            r[c::authorFirstNameField(k)] = QStringLiteral("Gale");
            r[c::authorOtherNamesField(k)] = k % 3 == 0 ? QStringLiteral("Dale Mary") : QString();
        }
        r[c::authorRoleField(0)] = i % 5 == 0 ? QStringLiteral("Editor") : QStringLiteral("Director");
        r[c::mainTitle] = QStringLiteral("Reading habits of the coastal towns %1").arg(i);
        r[c::secondaryTitle] = i % 7 == 0 ? QStringLiteral("Why read?") : QStringLiteral("The good food guide");
        r[c::itemDate] = QStringLiteral("2004");
        r[c::editionOrVolume] = QString::number(1 + i % 23);
        r[c::issueOrVolume] = QString::number(1 + i % 12);
        r[c::publisher] = QStringLiteral("Harbour Press");
        r[c::place] = QStringLiteral("London");
        r[c::startLocator] = i % 4 == 0 ? QStringLiteral("1:20") : QString::number(100 + i % 50);
        r[c::endLocator] = QString::number(150 + i % 50);
        r[c::webAddress] = QStringLiteral("http://www.example.org/%1").arg(i);
        cat.push_back(std::move(r));
    }
    return cat;
}

void BM_ReferenceList(benchmark::State& st)
{
    const formatter::ReferenceStyle& style = formatter::styleTable()[static_cast<size_t>(st.range(0))];
    st.SetLabel(style.name.toStdString());
    const c::Catalogue cat = makeCatalogue();
    const QString breaks = QStringLiteral("\r\n\r\n");
    for (auto _ : st) {
        text::RichText list;
        formatter::ReferenceState state;
        for (const c::CatalogueRecord& r : cat) {
            formatter::appendReference(r, style.options, list, state);
            list.appendText(breaks);
        }
        const QByteArray rtf = list.toRtf();
        benchmark::DoNotOptimize(rtf.data());
    }
    st.SetItemsProcessed(st.iterations() * static_cast<int64_t>(cat.size()));
}

BENCHMARK(BM_ReferenceList)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
