#include "platform/forms/control_array.h"
#include "platform/forms/checkbox.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace forms;

TEST(Label, ChangeOnlyWhenTheCaptionReallyChanges)
{
    Label l;
    int changes = 0;
    QObject::connect(&l, &Label::change, [&] { ++changes; });
    l.setCaption("copy ");
    l.setCaption("copy ");
    EXPECT_EQ(changes, 1);
    l.setCaption("copy"); // a trailing blank makes another caption
    EXPECT_EQ(changes, 2);
    l.setCaption("copy");
    EXPECT_EQ(changes, 2);
}

// The caption's ink: the pixel farthest from the colour behind it. A large
// bold caption has strokes wider than the antialiased rim.
namespace {
QColor captionInk(const QImage& img, const QColor& behind)
{
    QColor ink = behind;
    int best = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            const int d = std::abs(c.red() - behind.red()) + std::abs(c.green() - behind.green()) +
                          std::abs(c.blue() - behind.blue());
            if (d > best) best = d, ink = c;
        }
    return ink;
}
} // namespace

TEST(Label, DisabledCaptionStaysReadableOnItsBackColour)
{
    struct Case {
        const char* what;
        bool opaque;
        quint32 back; // the label's, or the frame's behind a transparent one
        quint32 fore;
        bool enabled;
        quint32 ink;
    };
    const Case cases[] = {
        {"grey button", true, 0x808080, 0xFFFFFF, false, 0xC0C0C0},
        {"grey button enabled", true, 0x808080, 0xFFFFFF, true, 0xFFFFFF},
        {"white on black", true, 0x000000, 0xFFFFFF, false, 0x808080},
        {"transparent on light grey", false, 0xE0E0E0, 0x000000, false, 0x808080},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frame f;
        f.setBorderStyle(0);
        f.setBackColor(c.back);
        f.move(0, 0, 1500, 600);
        auto* l = new Label(&f);
        l->setBackStyle(c.opaque ? 1 : 0);
        l->setBackColor(c.back);
        l->setForeColor(c.fore);
        l->setFontSize(24);
        l->setFontBold(true);
        l->setCaption("IH");
        l->move(0, 0, 1500, 600);
        f.setEnabled(c.enabled);
        const QImage img = f.grab().toImage();
        EXPECT_EQ(captionInk(img, fromBgr(c.back)), fromBgr(c.ink));
    }
}

TEST(Label, DoubleClickArrivesAsReleaseDoubleClickRelease)
{
    Label l;
    l.move(0, 0, 1500, 300);
    QStringList log;
    QObject::connect(&l, &Label::mouseDown, [&](int b, int, double, double) { log << QString("down%1").arg(b); });
    QObject::connect(&l, &Label::mouseUp, [&](int b, int, double x, double y) {
        log << QString("up%1@%2,%3").arg(b).arg(x).arg(y);
    });
    QObject::connect(&l, &Label::click, [&] { log << "click"; });
    QObject::connect(&l, &Label::dblClick, [&] { log << "dbl"; });
    // What the system delivers for a double click: press, release, double click, release.
    const QPoint at(4, 2);
    QTest::mousePress(&l, Qt::LeftButton, {}, at);
    QTest::mouseRelease(&l, Qt::LeftButton, {}, at);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, l.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(&l, &dbl);
    QTest::mouseRelease(&l, Qt::LeftButton, {}, at);
    EXPECT_EQ(log, QStringList({"down1", "up1@60,30", "click", "dbl", "up1@60,30"}));

    log.clear();
    QTest::mouseClick(&l, Qt::RightButton, {}, QPoint(4, 2)); // any button is a release, only the left a click
    EXPECT_EQ(log, QStringList({"down2", "up2@60,30"}));
}

// In a text box its Qt class has placed the caret or selected the word by the
// time the handlers run; a release is a click only over the text area.
template <class Box>
QStringList textBoxMouseLog(Box& box)
{
    box.setText(QStringLiteral("alpha beta"));
    box.resize(200, 40);
    box.show();
    QStringList log;
    QObject::connect(&box, &Box::mouseDown, [&](int b, int, double, double) {
        log << QString("down%1 at %2").arg(b).arg(box.selStart());
    });
    QObject::connect(&box, &Box::mouseUp, [&](int b, int, double, double) { log << QString("up%1").arg(b); });
    QObject::connect(&box, &Box::click, [&] { log << "click"; });
    QObject::connect(&box, &Box::dblClick, [&] { log << "dbl " + box.selText(); });
    QWidget* area = box.viewport();
    auto pointAt = [&box](int pos) {
        QTextCursor c(box.document());
        c.setPosition(pos);
        return box.cursorRect(c).center();
    };
    const QPoint at = pointAt(8); // "be|ta"

    QTest::mousePress(area, Qt::LeftButton, {}, at);
    QTest::mouseRelease(area, Qt::LeftButton, {}, at);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, area->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(area, &dbl);
    QTest::mouseRelease(area, Qt::LeftButton, {}, at);
    // Elsewhere, so that it is no triple click; let go over the box's border, past the text area.
    const QPoint other = pointAt(2); // "al|pha"
    QTest::mousePress(area, Qt::LeftButton, {}, other);
    QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(area->width(), other.y()));
    return log;
}

TEST(TextBoxes, TheBoxHandlesTheMouseFirstAndClicksOnlyOverItsText)
{
    const std::string expected = "down1 at 8, up1, click, dbl beta, up1, down1 at 2, up1";
    TextBox box;
    EXPECT_EQ(textBoxMouseLog(box).join(", ").toStdString(), expected);
    RichTextBox rich;
    EXPECT_EQ(textBoxMouseLog(rich).join(", ").toStdString(), expected);
}

// A release belongs to the control that got the press, and clicks only while
// that control is shown; a double click is one only where its first press went.
TEST(Label, ReleasesAndDoubleClicksCountOnlyWhereThePressWent)
{
    QWidget window;
    auto* panel = new Frame(&window);
    panel->move(0, 0, 3000, 3000);
    auto* a = new Label(panel);
    auto* b = new Label(panel);
    a->move(0, 0, 1500, 300);
    b->move(0, 0, 1500, 300); // beneath a, where it was
    QStringList log;
    for (auto [l, name] : {std::pair{a, "a"}, std::pair{b, "b"}}) {
        const QString n = QString::fromLatin1(name);
        QObject::connect(l, &Label::mouseDown, [&log, n](int, int, double, double) { log << n + " down"; });
        QObject::connect(l, &Label::mouseUp, [&log, n](int, int, double, double) { log << n + " up"; });
        QObject::connect(l, &Label::click, [&log, n] { log << n + " click"; });
        QObject::connect(l, &Label::dblClick, [&log, n] { log << n + " dbl"; });
    }
    const QPoint at(4, 2);
    const auto dbl = [&](Label* l) {
        QMouseEvent e(QEvent::MouseButtonDblClick, at, l->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(l, &e);
    };

    // Pressed, then its panel hidden: the release is no click.
    QTest::mousePress(a, Qt::LeftButton, {}, at);
    panel->hide();
    QTest::mouseRelease(a, Qt::LeftButton, {}, at);
    EXPECT_EQ(log, QStringList({"a down", "a up"}));
    panel->show();

    // A release without its press, of any button, is nothing; also on a control
    // whose own press was released already.
    log.clear();
    QTest::mouseRelease(b, Qt::LeftButton, {}, at);
    QTest::mouseRelease(b, Qt::RightButton, {}, at);
    QTest::mouseRelease(a, Qt::LeftButton, {}, at);
    EXPECT_TRUE(log.isEmpty());

    // The first click on a hides it; the second one reaches b as a press of its own.
    log.clear();
    QTest::mousePress(a, Qt::LeftButton, {}, at);
    QTest::mouseRelease(a, Qt::LeftButton, {}, at);
    a->hide();
    dbl(b);
    QTest::mouseRelease(b, Qt::LeftButton, {}, at);
    EXPECT_EQ(log, QStringList({"a down", "a up", "a click", "b down", "b up", "b click"}));

    // A double click whose first press went elsewhere, long after b's own press, likewise.
    log.clear();
    QTest::mouseClick(b, Qt::LeftButton, {}, at);
    a->show();
    QTest::mouseClick(a, Qt::LeftButton, {}, at);
    dbl(b);
    QTest::mouseRelease(b, Qt::LeftButton, {}, at);
    EXPECT_EQ(log, QStringList({"b down", "b up", "b click", "a down", "a up", "a click", "b down", "b up",
                                "b click"}));
}

TEST(Controls, TwipsGeometryReadsBackWhatWasWritten)
{
    Frame f;
    f.move(0, 0, 3000, 3000);
    Label* child = new Label(&f);
    child->move(100, 195, 2400, 300);
    EXPECT_EQ(child->left(), 100);
    EXPECT_EQ(child->geometry(), QRect(7, 13, 160, 20));
    // Scrolling a child by its top, step by step, does not drift.
    for (int i = 0; i < 5; ++i) child->setTop(child->top() - 555);
    EXPECT_EQ(child->top(), 195 - 5 * 555);
    EXPECT_EQ(child->y(), twipsToPx(195 - 5 * 555));
    // A move by pixels elsewhere is read back in twips.
    child->QWidget::move(10, 10);
    EXPECT_EQ(child->left(), 150);
}

TEST(ControlArray, HandlersReceiveTheIndexAlsoForLaterElements)
{
    QWidget parent;
    ControlArray<Label> buttons;
    for (int i = 1; i <= 3; ++i) buttons.add(i, &parent);
    std::vector<std::pair<int, int>> ups;
    buttons.on(&Label::mouseUp, [&](int index, int button, int, double, double) { ups.push_back({index, button}); });
    buttons.add(8, &parent);
    QTest::mouseClick(buttons(2), Qt::LeftButton);
    QTest::mouseClick(buttons(8), Qt::RightButton);
    EXPECT_EQ(ups, (std::vector<std::pair<int, int>>{{2, 1}, {8, 2}}));
    EXPECT_EQ(buttons(8)->index(), 8);
    EXPECT_EQ(buttons(5), nullptr);
    EXPECT_EQ(buttons.count(), 4);
    EXPECT_EQ(buttons.ubound(), 8);
}

TEST(Timer, TicksOnTheInjectedClock)
{
    TestClock clock;
    Timer t(nullptr, &clock);
    std::vector<qint64> ticks;
    QObject::connect(&t, &Timer::timer, [&] {
        ticks.push_back(clock.now());
        if (ticks.size() == 2) t.setInterval(500); // restarts the count from this tick
    });
    t.setInterval(1000);
    clock.advance(999);
    EXPECT_TRUE(ticks.empty());
    clock.advance(2501);
    EXPECT_EQ(ticks, (std::vector<qint64>{1000, 2000, 2500, 3000, 3500}));

    t.setEnabled(false);
    clock.advance(5000);
    EXPECT_EQ(ticks.size(), 5u);
    t.setEnabled(true); // enabling restarts the count
    clock.advance(499);
    EXPECT_EQ(ticks.size(), 5u);
    clock.advance(1);
    EXPECT_EQ(ticks.back(), 9000);

    t.setInterval(0); // no ticks at interval 0
    clock.advance(10000);
    EXPECT_EQ(ticks.size(), 6u);
}

TEST(Image, PicturesByResourceNameOrFileContent)
{
    Image img;
    img.move(0, 0, 240, 240);
    EXPECT_FALSE(img.setPictureResource("NO SUCH BITMAP"));
    EXPECT_FALSE(img.hasPicture());

    // A screen image named like a library file is read by its content, and stretched.
    QTemporaryDir dir;
    const QString path = dir.filePath("tour0001.dll");
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(path, "PNG"));
    ASSERT_TRUE(img.loadPicture(path));
    EXPECT_EQ(img.pictureName(), path);
    QImage shot(img.size(), QImage::Format_RGB32);
    img.render(&shot);
    EXPECT_EQ(shot.pixelColor(15, 15), QColor(Qt::red));
    EXPECT_FALSE(img.loadPicture(dir.filePath("missing.dll")));
    EXPECT_FALSE(img.hasPicture());
}

TEST(CheckBox, ClickOnEveryChangeOfTheValueAlsoByCode)
{
    CheckBox box;
    box.setCaption("start the tour next time");
    box.move(0, 0, 3000, 300);
    int clicks = 0;
    QObject::connect(&box, &CheckBox::click, [&] { ++clicks; });
    box.setValue(1);
    box.setValue(1);
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_EQ(box.value(), 0);
    EXPECT_EQ(clicks, 2);
}

TEST(TextBox, PaintsItsBackAndForeColours)
{
    TextBox box;
    box.setBackColor(0x00FFFF); // yellow
    box.setForeColor(0xFF0000); // blue
    box.setFontSize(20);
    box.setFontBold(true);
    box.setText(QStringLiteral("WW"));
    box.resize(200, 50);
    const QImage img = box.grab().toImage();
    EXPECT_EQ(img.pixelColor(img.width() - 4, img.height() / 2), QColor(255, 255, 0));
    bool inked = false;
    for (int y = 0; y < img.height() && !inked; ++y)
        for (int x = 0; x < img.width() / 2 && !inked; ++x)
            inked = img.pixelColor(x, y) == QColor(0, 0, 255);
    EXPECT_TRUE(inked);
}

TEST(CheckBox, PaintsItsBackColour)
{
    CheckBox box;
    box.setBackColor(0x0000FF); // red
    box.resize(60, 20);
    const QImage img = box.grab().toImage();
    EXPECT_EQ(img.pixelColor(img.width() - 2, img.height() / 2), QColor(255, 0, 0));
}
