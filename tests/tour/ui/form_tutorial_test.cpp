#include "platform/storage/program_folder.h"
#include "tests/support/temp_program_dir.h"
#include "tour/tour_files.h"
#include "tour/ui/form_tutorial.h"
#include "platform/forms/glyphs.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace tour;

namespace {

const QString kImages = QStringLiteral(VELMORA_TOUR_IMAGES);

struct TourWindow : ::testing::Test {
    TempProgramDir program;
    forms::TestClock clock;
    std::unique_ptr<FormTUTORIAL> w;
    QStringList messages;

    void SetUp() override { storage::setUserDataFolderOverride(program.path()); }
    void TearDown() override
    {
        w.reset();
        storage::setUserDataFolderOverride(QString());
    }
    void open(const QString& images = kImages)
    {
        w = std::make_unique<FormTUTORIAL>(&clock, images);
        w->setMessageBox([this](QWidget*, const QString&, const QString& text) { messages << text; });
        w->show();
    }
    // Plays the welcome to the menu (five places, the greeting's three widths, the end).
    void toMenu()
    {
        for (int i = 0; i < 20 && !w->welcomeDone(); ++i) clock.advance(2000);
    }
    QString switchFile() const { return program.file(QStringLiteral("tour.dll")); }
    void writeSwitch(const QByteArray& bytes)
    {
        QFile f(switchFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray switchRecord() const
    {
        QFile f(switchFile());
        if (!f.open(QIODevice::ReadOnly)) return {};
        const QList<QByteArray> lines = f.readAll().split('\n');
        return lines.size() > 2 ? lines[2].trimmed() : QByteArray();
    }
};

} // namespace

TEST_F(TourWindow, WelcomeShowsThePlacesInOrderThenGreetsAndSettlesInTheMenu)
{
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ormavelTM tour"));
    EXPECT_EQ(w->ImageSCREEN->pictureName(), screenImagePath(kImages, 0));
    EXPECT_TRUE(w->ImageSCREEN->hasPicture());
    EXPECT_EQ(w->LabelCAPTIONS->caption(), QStringLiteral("hello:)"));

    for (int i = 1; i <= 5; ++i) {
        clock.advance(500);
        for (int j = 1; j <= 5; ++j) EXPECT_EQ(w->LabelINFO(j)->shown(), j <= i) << i << " " << j;
        // Nothing can start during the welcome.
        EXPECT_FALSE(w->LabelINFO(2)->isEnabled());
        EXPECT_FALSE(w->CheckSTART->shown());
    }
    clock.advance(500);
    EXPECT_EQ(w->LabelCAPTIONS->caption(), welcomeCaption(0));
    const int greeting = int(welcomeCaption(0).size()) * 20;
    clock.advance(greeting);
    EXPECT_EQ(w->LabelCAPTIONS->caption(), welcomeCaption(1));
    clock.advance(greeting + 40);
    EXPECT_EQ(w->LabelCAPTIONS->caption(), welcomeCaption(2));
    clock.advance(greeting + 80);

    EXPECT_EQ(w->LabelCAPTIONS->caption(), QStringLiteral("select a topic to view a demonstration"));
    EXPECT_TRUE(w->welcomeDone());
    EXPECT_FALSE(w->TimerSCREEN->enabled());
    EXPECT_TRUE(w->CheckSTART->shown());
    EXPECT_TRUE(w->CheckSTART2->shown());
    EXPECT_EQ(w->CheckSTART->value(), 0);
    EXPECT_EQ(w->CheckSTART2->value(), 1);
    EXPECT_EQ(w->LabelINFO(2)->caption(), QStringLiteral("creating reference lists"));
    EXPECT_EQ(w->LabelINFO(4)->caption(), QStringLiteral("adding citations to documents"));
    for (int i : {1, 3, 5}) {
        EXPECT_FALSE(w->LabelINFO(i)->isEnabled());
        EXPECT_TRUE(w->LabelINFO(i)->caption().isEmpty());
    }
    EXPECT_TRUE(w->LabelINFO(2)->isEnabled() && w->LabelINFO(4)->isEnabled());
    EXPECT_FALSE(QFileInfo::exists(switchFile())); // no file: nothing written
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(TourWindow, ASwitchSayingOneTicksTheBoxAndRewritesTheFile)
{
    writeSwitch("\"TOUR0001: 1\"\r\n");
    open();
    EXPECT_EQ(w->launchNextTime(), 1);
    toMenu();
    EXPECT_EQ(w->CheckSTART->value(), 1);
    EXPECT_EQ(switchRecord(), QByteArray("\"TOUR0001: 1\""));
    QFile f(switchFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().count('\n'), 5); // the tour's own five records now
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(TourWindow, TheLaunchBoxWritesZeroWithItsMessageAndOneWithout)
{
    open();
    toMenu();
    QTest::mouseClick(w->CheckSTART, Qt::LeftButton);
    EXPECT_EQ(switchRecord(), QByteArray("\"TOUR0001: 1\""));
    EXPECT_TRUE(messages.isEmpty());

    QTest::mouseClick(w->CheckSTART, Qt::LeftButton);
    EXPECT_EQ(switchRecord(), QByteArray("\"TOUR0001: 0\""));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], launchOffMessage());
}

// A switch file the tour could not read is kept beside the one the box writes.
TEST_F(TourWindow, TheLaunchBoxKeepsAnUnreadSwitchFileBesideAndSaysSo)
{
    {
        QFile f(switchFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(1024 * 1024)); // far more than a switch file holds
    }
    open();
    toMenu();
    QTest::mouseClick(w->CheckSTART, Qt::LeftButton);
    EXPECT_EQ(switchRecord(), QByteArray("\"TOUR0001: 1\""));
    EXPECT_EQ(QFileInfo(program.file(QStringLiteral("tour.dll.kept"))).size(), 1024 * 1024);
    EXPECT_EQ(messages, QStringList{QStringLiteral("\"tour.dll\" could not be read when the tour started, so it is "
                                                   "kept as \"tour.dll.kept\" beside the new one.")});
    // The file is the tour's own from now on.
    QTest::mouseClick(w->CheckSTART, Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(program.file(QStringLiteral("tour.dll.kept2"))));
    EXPECT_EQ(messages.size(), 2);
    EXPECT_EQ(messages.back(), launchOffMessage());
}

TEST_F(TourWindow, AnUnwritableProgramFolderSaysTheChoiceIsNotKept)
{
    storage::setUserDataFolderOverride(program.file(QStringLiteral("missing/folder")));
    open();
    toMenu();
    w->CheckSTART->setValue(1);
    w->CheckSTART->setValue(0);
    // Neither click is kept, and neither message claims it is.
    const QString why = QStringLiteral("your choice could not be kept for next time: the folder does not exist.");
    EXPECT_EQ(messages, QStringList({why, why}));
    EXPECT_EQ(w->CheckSTART->value(), 0);
}

TEST_F(TourWindow, TopicClickStartsItsDemonstrationAndStopReturnsToTheMenu)
{
    open();
    toMenu();
    QTest::mouseClick(w->LabelINFO(4), Qt::LeftButton);

    EXPECT_TRUE(w->demoPlaying());
    EXPECT_EQ(w->tourTick(), 4000);
    EXPECT_TRUE(w->TimerSCREEN->enabled());
    EXPECT_EQ(w->LabelCAPTIONS->caption(), QStringLiteral("adding citations to documents"));
    EXPECT_EQ(w->TimerSCREEN->interval(), 29 * 20);
    EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(w->CheckSTART->shown() || w->CheckSTART2->shown());
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(w->LabelINFO(i)->shown());
    for (int i : {0, 1, 2, 3, 4, 5, 11, 12}) EXPECT_TRUE(w->LabelCONTROL(i)->shown()) << i;
    EXPECT_TRUE(w->LabelSOUND->shown() && w->LabelTEMPO->shown() && w->LabelSPEED->shown());
    EXPECT_FALSE(w->LabelCONTROL(0)->isEnabled());
    // The caption panel lies under the picture now, laid out for the maximised size.
    QCoreApplication::processEvents();
    EXPECT_NEAR(w->ShapeINFO->top(), w->ImageSCREEN->top() + w->ImageSCREEN->heightTw() + 60, 1);
    EXPECT_NEAR(w->LabelCONTROL(1)->left(), (w->width() * 15 - 3000) / 2, 1);
    EXPECT_NEAR(w->LabelCONTROL(1)->top(), w->height() * 15 - 450 - 60, 1);

    clock.advance(6 * 29 * 20);
    EXPECT_EQ(w->LabelCAPTIONS->caption(), QStringLiteral("quotana allows you to automatically add citations"));
    EXPECT_TRUE(w->LabelCAPTIONS->font().italic());
    EXPECT_EQ(w->ImageSCREEN->pictureName(), screenImagePath(kImages, 4001));

    QTest::mouseClick(w->LabelCONTROL(kPauseButton), Qt::LeftButton);
    EXPECT_FALSE(w->TimerSCREEN->enabled());
    EXPECT_FALSE(w->LabelCONTROL(kPauseButton)->isEnabled());
    QTest::mouseClick(w->LabelCONTROL(kDecreaseSpeedButton), Qt::LeftButton);
    EXPECT_TRUE(w->TimerSCREEN->enabled());
    EXPECT_EQ(w->LabelSPEED->caption(), QStringLiteral("      |||||"));
    EXPECT_EQ(w->LabelCONTROL(kIncreaseSpeedButton)->tag(), QStringLiteral("1.1"));

    QTest::mouseClick(w->LabelCONTROL(kStopButton), Qt::LeftButton);
    EXPECT_FALSE(w->demoPlaying());
    EXPECT_EQ(w->tourTick(), 0);
    EXPECT_FALSE(w->TimerSCREEN->enabled());
    EXPECT_FALSE(w->LabelCAPTIONS->font().italic());
    EXPECT_EQ(w->LabelCAPTIONS->caption(), QStringLiteral("select a topic to view a demonstration"));
    EXPECT_FALSE(w->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(w->ImageSCREEN->pictureName(), screenImagePath(kImages, 0));
    EXPECT_TRUE(w->CheckSTART->shown() && w->CheckSTART2->shown());
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(w->LabelINFO(i)->shown());
    for (int i : {0, 1, 2, 3, 4, 5, 11, 12}) EXPECT_FALSE(w->LabelCONTROL(i)->shown()) << i;
    EXPECT_EQ(w->LabelSPEED->caption(), QStringLiteral("      |||||")); // the speed is kept
}

TEST_F(TourWindow, ADemonstrationPlaysToItsEndWithoutImagesAndWithoutMaximising)
{
    open(program.file(QStringLiteral("no-images"))); // every picture missing
    toMenu();
    QTest::mouseClick(w->CheckSTART2, Qt::LeftButton);
    ASSERT_EQ(w->CheckSTART2->value(), 0);
    const QSize before = w->size();

    QTest::mouseClick(w->LabelINFO(2), Qt::LeftButton);
    EXPECT_FALSE(w->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(w->size(), before);
    for (int i = 0; i < 400 && w->demoPlaying(); ++i) clock.advance(2000);
    EXPECT_FALSE(w->demoPlaying());
    EXPECT_FALSE(w->ImageSCREEN->hasPicture());
    EXPECT_EQ(w->tourTick(), 1);
    EXPECT_FALSE(w->TimerSCREEN->enabled());
}

TEST_F(TourWindow, DisabledPlacesStartNothing)
{
    open();
    w->FormTUTORIAL_LabelINFO_Click(2); // still in the welcome: disabled
    EXPECT_FALSE(w->demoPlaying());
    toMenu();
    for (int i : {1, 3, 5}) {
        QTest::mouseClick(w->LabelINFO(i), Qt::LeftButton);
        EXPECT_FALSE(w->demoPlaying()) << i;
    }
}

TEST_F(TourWindow, HoverHighlightsFollowTheMouse)
{
    open();
    toMenu();
    QTest::mouseMove(w->LabelINFO(2));
    EXPECT_TRUE(w->ShapeBACK->shown());
    EXPECT_EQ(w->ShapeBACK->left(), w->LabelINFO(2)->left() - 120);
    EXPECT_EQ(w->ShapeBACK->top(), w->LabelINFO(2)->top());
    EXPECT_EQ(w->ShapeBACK->widthTw(), w->LabelINFO(2)->widthTw() + 240);
    EXPECT_EQ(w->ShapeBACK->heightTw(), 615);

    // Leaving for the caption hides the highlight only.
    w->CheckSTART->setFocus();
    QTest::mouseMove(w->LabelCAPTIONS);
    EXPECT_FALSE(w->ShapeBACK->shown());
    EXPECT_EQ(w->focusWidget(), w->CheckSTART);

    // A disabled place takes no highlight: the move is the window's, which also
    // sends the focus to the hidden button.
    QTest::mouseMove(w->LabelINFO(4));
    ASSERT_TRUE(w->ShapeBACK->shown());
    QTest::mouseMove(w->LabelINFO(3));
    EXPECT_FALSE(w->ShapeBACK->shown());
    EXPECT_EQ(w->focusWidget(), w->Command1);

    w->CheckSTART2->setValue(0);
    QTest::mouseClick(w->LabelINFO(2), Qt::LeftButton);
    QTest::mouseMove(w->LabelCONTROL(kPlayButton));
    EXPECT_TRUE(w->ShapeSEL->shown());
    EXPECT_EQ(w->ShapeSEL->left(), w->LabelCONTROL(kPlayButton)->left() - 60);
    EXPECT_EQ(w->ShapeSEL->widthTw(), 600 + 120);
    EXPECT_EQ(w->ShapeSEL->heightTw(), 480);
    QTest::mouseMove(w->ImageSCREEN);
    EXPECT_FALSE(w->ShapeSEL->shown());
}

TEST_F(TourWindow, LayoutKeepsTheMinimumSize)
{
    open();
    EXPECT_GE(w->frameGeometry().width(), 640);
    EXPECT_GE(w->frameGeometry().height(), 480);
    w->resize(600, 600);
    EXPECT_EQ(w->frameGeometry().size(), QSize(640, 480));
    w->resize(900, 700);
    EXPECT_EQ(w->size(), QSize(900, 700));
    EXPECT_EQ(w->ImageSCREEN->heightTw(), qRound(0.65 * w->frameGeometry().height() * 15));
}

// Play stands in the transport row like its neighbours: as tall, on their baseline.
TEST_F(TourWindow, PlayHasTheSizeAndBaselineOfTheOtherTransportGlyphs)
{
    forms::loadGlyphFonts();
    open();
    toMenu();
    QTest::mouseClick(w->LabelINFO(2), Qt::LeftButton);
    ASSERT_TRUE(w->demoPlaying());
    const auto ink = [&](int button) {
        forms::Label* l = w->LabelCONTROL(button);
        const QImage img = w->grab(l->geometry()).toImage();
        QRect box;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 200) box |= QRect(x, y, 1, 1);
        return box;
    };
    const QRect play = ink(kPlayButton);
    ASSERT_FALSE(play.isEmpty());
    for (int other : {kPauseButton, kFastForwardButton, kRewindButton}) {
        const QRect box = ink(other);
        EXPECT_NEAR(play.bottom(), box.bottom(), 1) << other;
        EXPECT_NEAR(play.height(), box.height(), 2) << other;
    }
}
