// The screen images the build makes are pictures of our own windows: the main
// window with its black title bar and toolbar column, or the user's document
// with the cite toolbar standing at its lower right.
#include "tour/scripts.h"
#include "tour/tour_files.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace tour;

namespace {

const QString kImages = QStringLiteral(VELMORA_TOUR_IMAGES);
constexpr int kW = 640, kH = 480;
// The cite toolbar's height in pixels; it stands 12 pixels in from the lower right.
constexpr int kToolbarHeightPx = 224;

// The share of the pixels of r that are near black.
double darkShare(const QImage& img, const QRect& r)
{
    int dark = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            dark += qGray(img.pixel(x, y)) < 60;
    return double(dark) / (r.width() * r.height());
}

bool showsMainWindow(const QImage& img)
{
    const QRect titleBar(80, 2, 520, 14), toolbarColumn(4, 24, 60, 440);
    return darkShare(img, titleBar) > 0.85 && darkShare(img, toolbarColumn) > 0.8;
}

bool showsCiteToolbar(const QImage& img)
{
    const int top = kH - 12 - kToolbarHeightPx;
    const QRect titleStrip(kW - 100, top + 2, 80, 10);
    return darkShare(img, titleStrip) > 0.7;
}

enum class Shows { StartPicture, MainWindow, Document, DocumentAndToolbar };

// What each image shows, as the demonstrations tell it.
Shows expected(int n)
{
    if (n == kStartImage) return Shows::StartPicture;
    if (n < 4000 || n == 4002 || n == 4003) return Shows::MainWindow;
    if (n == 4001) return Shows::Document;
    return Shows::DocumentAndToolbar;
}

} // namespace

TEST(ScreenImages, EachShowsTheWindowItsStepShows)
{
    for (int n : shippedImageNumbers()) {
        SCOPED_TRACE(n);
        QImage img(screenImagePath(kImages, n));
        ASSERT_FALSE(img.isNull()) << "image missing or unreadable";
        EXPECT_EQ(img.size(), QSize(kW, kH)); // 4:3, as the tour fits it
        img = img.convertToFormat(QImage::Format_RGB32);
        switch (expected(n)) {
        case Shows::StartPicture:
            break;
        case Shows::MainWindow:
            EXPECT_TRUE(showsMainWindow(img));
            EXPECT_FALSE(showsCiteToolbar(img));
            break;
        case Shows::Document:
            EXPECT_FALSE(showsMainWindow(img));
            EXPECT_FALSE(showsCiteToolbar(img));
            break;
        case Shows::DocumentAndToolbar:
            EXPECT_FALSE(showsMainWindow(img));
            EXPECT_TRUE(showsCiteToolbar(img));
            break;
        }
    }
}

// Neighbouring steps of a sequence differ: each image moves the story on.
TEST(ScreenImages, NoImageRepeatsTheOneBeforeIt)
{
    for (const Script* s : {&referenceListsScript(), &citationsScript()}) {
        QImage before;
        for (const ScriptStep& step : s->steps) {
            if (!step.hasImage())
                continue;
            const QImage img(screenImagePath(kImages, step.image));
            EXPECT_FALSE(img == before) << "image " << step.image << " at tick " << step.tick;
            before = img;
        }
    }
}
