#include "tour/scripts.h"
#include "tour/tour_files.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <set>

using namespace tour;

namespace {

struct Counts {
    int rows, captionOnly, imageOnly, both, distinctImages;
};

Counts countsOf(const Script& s)
{
    Counts c{0, 0, 0, 0, 0};
    std::set<int> images;
    for (const ScriptStep& step : s.steps) {
        ++c.rows;
        if (step.hasCaption() && step.hasImage()) ++c.both;
        else if (step.hasCaption()) ++c.captionOnly;
        else if (step.hasImage()) ++c.imageOnly;
        if (step.hasImage()) images.insert(step.image);
    }
    c.distinctImages = int(images.size());
    return c;
}

const QString kImages = QStringLiteral(VELMORA_SOURCE_DIR "/tour/images");

} // namespace

TEST(Scripts, RowCountsMatchTheirTables)
{
    const Counts r = countsOf(referenceListsScript());
    EXPECT_EQ(r.rows, 85);
    EXPECT_EQ(r.captionOnly, 16);
    EXPECT_EQ(r.imageOnly, 45);
    EXPECT_EQ(r.both, 23);
    EXPECT_EQ(r.distinctImages, 67);

    const Counts c = countsOf(citationsScript());
    EXPECT_EQ(c.rows, 67);
    EXPECT_EQ(c.captionOnly, 24);
    EXPECT_EQ(c.imageOnly, 27);
    EXPECT_EQ(c.both, 15);
    EXPECT_EQ(c.distinctImages, 41);
}

TEST(Scripts, RowsAreOrderedInTheirBlockWithCaptionsOnFifthTicksAndOneStopAtTheEnd)
{
    for (const Script* s : {&referenceListsScript(), &citationsScript()}) {
        const int block = s->topic * 1000;
        int last = block;
        int stops = 0;
        for (const ScriptStep& step : s->steps) {
            EXPECT_GT(step.tick, last);
            last = step.tick;
            EXPECT_LT(step.tick, block + 1000);
            if (step.hasCaption()) {
                EXPECT_FALSE(step.captionText().isEmpty()) << step.tick;
                EXPECT_EQ(step.captionText().trimmed(), step.captionText()) << step.tick;
                EXPECT_EQ(step.tick % 5, 0) << step.tick;
            }
            if (step.stop) {
                ++stops;
                EXPECT_EQ(step.tick, block + 220);
                EXPECT_FALSE(step.hasCaption() || step.hasImage());
            }
        }
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(s->steps.back().tick, block + 220);
        EXPECT_EQ(s->stepAt(block + 200)->captionText(), QStringLiteral("\u2014 demonstration complete \u2014"));
        EXPECT_EQ(s->stepAt(block + 4), nullptr);
        EXPECT_EQ(s->stepAt(block + 195), nullptr);
    }
}

TEST(Scripts, EveryImageTheTourLoadsIsShipped)
{
    const std::vector<int> numbers = shippedImageNumbers();
    EXPECT_EQ(numbers.size(), 1u + 67u + 41u);
    for (int n : numbers) {
        QFile f(screenImagePath(kImages, n));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        EXPECT_TRUE(f.read(8).startsWith("\x89PNG")) << n; // a picture despite the name
        EXPECT_LT(f.size(), 100 * 1024) << n;
    }
    // And nothing is shipped that the tour never shows.
    const QStringList files = QDir(kImages).entryList({QStringLiteral("tour*.dll")}, QDir::Files);
    EXPECT_EQ(files.size(), qsizetype(numbers.size()));
}
