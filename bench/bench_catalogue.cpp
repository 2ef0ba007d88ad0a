// Open and save of a full catalogue (9,999 records, every field filled)
// against the floors of merely reading and splitting, and merely writing, the
// same file.
#include "catalogue/catalogue_file.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <cstring>

using namespace catalogue;

namespace {

struct Fixture {
    QTemporaryDir dir;
    Catalogue records;
    FileStamp stamp{QDateTime(QDate(2006, 3, 7), QTime(21, 5, 33)), 1, 0, 0};
    QString path;
    QByteArray bytes;

    Fixture()
    {
        records.resize(kMaxRecords);
        for (int r = 0; r < kMaxRecords; ++r)
            for (int f = 0; f < kFieldCount; ++f)
                records[r][f] = QStringLiteral("field %1 of record %2, text").arg(f).arg(r);
        path = catalogueFilePath(dir.path(), QStringLiteral("full"));
        bytes = catalogueFileBytes(records, stamp);
        if (!storage::writeDataFile(path, bytes))
            std::abort();
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_CatalogueOpen(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        OpenedCatalogue opened = openCatalogueFile(f.path);
        if (!opened || opened.value.records.size() != static_cast<size_t>(kMaxRecords))
            state.SkipWithError("open failed");
        benchmark::DoNotOptimize(opened);
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

// Read the file and split it into its lines, one buffer per line, as an open
// must at least make one string per cell.
void BM_ReadSplitFloor(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        QFile file(f.path);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("read failed");
        QList<QByteArray> lines = file.readAll().split('\n');
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

// Read the file and find its line ends, making nothing per line.
void BM_ReadScanFloor(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        QFile file(f.path);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("read failed");
        const QByteArray all = file.readAll();
        const char* p = all.constData();
        const char* end = p + all.size();
        size_t lines = 0;
        while (p < end) {
            const void* lf = std::memchr(p, '\n', static_cast<size_t>(end - p));
            const char* e = lf ? static_cast<const char*>(lf) : end;
            QByteArrayView line(p, e - p);
            benchmark::DoNotOptimize(line);
            ++lines;
            p = e + 1;
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

void BM_CatalogueSave(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        const storage::WriteResult r = saveCatalogueFile(f.records, f.dir.path(), QStringLiteral("saved"), f.stamp);
        if (!r)
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

void BM_WriteFloor(benchmark::State& state)
{
    Fixture& f = fixture();
    const QString path = f.dir.filePath(QStringLiteral("floor.quotana"));
    for (auto _ : state) {
        if (!storage::writeDataFile(path, f.bytes))
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

} // namespace

BENCHMARK(BM_CatalogueOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSplitFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadScanFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatalogueSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFloor)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
