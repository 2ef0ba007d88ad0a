// The screen images the build makes are pictures of our own windows: the main
// window with its black title bar and toolbar column, or the user's document
// with the cite toolbar standing at its lower right.
#include "tour/scripts.h"
#include "tour/tour_files.h"

#include <QImage>
#include <QPoint>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <set>
#include <vector>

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

namespace {

QImage load(int n)
{
    QImage img(screenImagePath(kImages, n));
    return img.convertToFormat(QImage::Format_RGB32);
}

// The colour most pixels of r hold.
QRgb commonColour(const QImage& img, const QRect& r)
{
    std::map<QRgb, int> count;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++count[img.pixel(x, y) & RGB_MASK];
    QRgb best = 0;
    int most = -1;
    for (auto [c, k] : count)
        if (k > most)
            best = c, most = k;
    return best;
}

int brightestGrey(const QImage& img, const QRect& r)
{
    int most = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            most = std::max(most, qGray(img.pixel(x, y)));
    return most;
}

// The open cite list's item rows in the desk pictures: 18 pixels apart, the
// first one's cells starting at y 286, the cells reaching from x 120 to 603.
QRect citeListRow(int row) { return QRect(120, 286 + 18 * (row - 1), 484, 17); }

// The cite toolbar's six buttons, in the open toolbar and in the collapsed one.
QRect toolbarButton(bool open, int i) { return QRect(open ? 32 : 540, 270 + 33 * (i - 1), 76, 30); }

constexpr QRgb kMarked = 0xC0C0C0, kUnmarked = 0xE0E0E0, kButtonGrey = 0x808080;

} // namespace

// The marks of the cite list lie two grey steps apart; the pictures keep both.
TEST(ScreenImages, CiteListRowsShowTheirMarks)
{
    // Rows in list order: Brown, Kaur, Ng, Ortiz.
    const std::pair<int, std::set<int>> cases[] = {
        {4007, {}},     {4008, {1}},    {4020, {3}},       {4021, {3}},
        {4022, {2, 3}}, {4023, {2, 3}}, {4024, {1, 2, 3}},
    };
    for (const auto& [n, marked] : cases) {
        const QImage img = load(n);
        for (int row = 1; row <= 4; ++row) {
            SCOPED_TRACE(testing::Message() << "image " << n << ", row " << row);
            EXPECT_EQ(commonColour(img, citeListRow(row)), marked.count(row) ? kMarked : kUnmarked);
        }
    }
}

// A disabled button's caption is dimmed halfway to white over the button's grey,
// and nothing on it is brighter; an enabled one is written in white.
TEST(ScreenImages, ToolbarButtonsKeepTheirGreys)
{
    struct Case {
        int image;
        bool open;
        std::set<int> disabled;
    };
    const Case cases[] = {{4004, false, {1, 2, 3}}, {4024, true, {2}}, {4030, false, {2}}};
    for (const Case& c : cases) {
        const QImage img = load(c.image);
        for (int i = 1; i <= 6; ++i) {
            SCOPED_TRACE(testing::Message() << "image " << c.image << ", button " << i);
            const QRect r = toolbarButton(c.open, i);
            EXPECT_EQ(commonColour(img, r), kButtonGrey);
            EXPECT_EQ(brightestGrey(img, r), c.disabled.count(i) ? 0xC0 : 0xFF);
        }
    }
}

// Image 2157 shows twice, before the click on Ortiz's box (2158) and after the
// click that ticks it again: its current row is the one 2158 shows clicked.
TEST(ScreenImages, ReusedCatalogueImageKeepsTheClickedRow)
{
    const auto highlighted = [](const QImage& img) {
        std::set<int> ys;
        for (int y = 370; y < kH; ++y)
            if ((img.pixel(300, y) & RGB_MASK) == 0x000080)
                ys.insert(y);
        return ys;
    };
    const std::set<int> clicked = highlighted(load(2158));
    ASSERT_FALSE(clicked.empty());
    EXPECT_EQ(highlighted(load(2157)), clicked);
}

namespace {

// A text box's caret: a column one pixel wide of 12 or more dark pixels, the
// box's white on either side and above and below it.
std::vector<QPoint> caretsIn(const QImage& img)
{
    const auto white = [&](int x, int y) { return qGray(img.pixel(x, y)) > 240; };
    std::vector<QPoint> found;
    for (int x = 1; x + 1 < img.width(); ++x) {
        int run = 0;
        for (int y = 0; y <= img.height(); ++y) {
            if (y < img.height() && qGray(img.pixel(x, y)) < 60 && white(x - 1, y) && white(x + 1, y)) {
                ++run;
                continue;
            }
            const int top = y - run;
            if (run >= 12 && top > 0 && y < img.height() && white(x, top - 1) && white(x, y))
                found.emplace_back(x, top);
            run = 0;
        }
    }
    return found;
}

// The text of the box with the focus is drawn in &HFF6600, a strong blue.
bool focusInk(QRgb p) { return qBlue(p) - qRed(p) >= 100 && qGreen(p) >= 60; }

} // namespace

// Only the box with the focus shows a caret, as in the live window: right after
// its blue text, or, where no box shows blue text (the focus box is empty), as
// the one caret of the picture.
TEST(ScreenImages, OnlyTheBoxWithTheFocusShowsACaret)
{
    constexpr int kWorkAreaLeft = 90; // right of the toolbar column and its blue info icon
    for (int n : shippedImageNumbers()) {
        if (expected(n) != Shows::MainWindow)
            continue;
        SCOPED_TRACE(n);
        const QImage img = load(n);
        bool focusText = false;
        for (int y = 0; y < img.height() && !focusText; ++y)
            for (int x = kWorkAreaLeft; x < img.width() && !focusText; ++x)
                focusText = focusInk(img.pixel(x, y));
        int alone = 0;
        for (const QPoint& c : caretsIn(img)) {
            bool afterFocusText = false;
            for (int y = c.y(); y < c.y() + 12; ++y)
                for (int x = std::max(0, c.x() - 8); x < c.x(); ++x)
                    afterFocusText = afterFocusText || focusInk(img.pixel(x, y));
            if (!afterFocusText) {
                ++alone;
                EXPECT_FALSE(focusText) << "a caret at " << c.x() << "," << c.y() << " in a box without the focus";
            }
        }
        EXPECT_LE(alone, 1) << "carets in boxes without the focus";
    }
}

