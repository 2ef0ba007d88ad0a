#include "platform/forms/glyphs.h"
#include "platform/forms/label.h"

#include <QFontDatabase>
#include <QImage>
#include <gtest/gtest.h>

using namespace forms;

namespace {

int inkPixels(Label& l)
{
    QImage img(l.size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    l.render(&img);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) ++n;
    return n;
}

class Glyphs : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        loadGlyphFonts();
        if (GetParam()) {
            if (!QFontDatabase::hasFamily("Marlett")) GTEST_SKIP() << "fonts-wine is not installed";
        } else {
            setMarlettAvailableForTesting(false);
        }
    }
    void TearDown() override { resetGlyphFontsForTesting(); }
};

} // namespace

TEST_P(Glyphs, EveryGlyphLetterDrawsAndTheCaptionStays)
{
    for (const char* letter : {"a", "r", "t", "u", "5", "6", "0", "1", "2"}) {
        Label l;
        l.move(0, 0, 300, 300);
        l.setBackColor(0xFFFFFF);
        l.setForeColor(0x000000);
        l.setFontName("Marlett");
        l.setFontSize(12);
        l.setCaption(letter);
        EXPECT_GT(inkPixels(l), 3) << letter;
        EXPECT_EQ(l.caption(), letter);
    }
}

INSTANTIATE_TEST_SUITE_P(FaceAndFallback, Glyphs, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "MarlettFace" : "DrawnFallback"; });

TEST(Glyphs, DrawnFallbackDiffersFromTheFace)
{
    loadGlyphFonts();
    if (!QFontDatabase::hasFamily("Marlett")) GTEST_SKIP();
    Label l;
    l.move(0, 0, 300, 300);
    l.setFontName("Marlett");
    l.setFontSize(12);
    l.setCaption("r");
    QImage face(l.size(), QImage::Format_RGB32), drawn(l.size(), QImage::Format_RGB32);
    l.render(&face);
    setMarlettAvailableForTesting(false);
    l.render(&drawn);
    resetGlyphFontsForTesting();
    EXPECT_NE(face, drawn); // the fallback is really used when the face is missing
}
