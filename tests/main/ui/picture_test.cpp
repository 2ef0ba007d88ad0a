// One picture of the window as it starts, for a look by eye.
#include "tests/main/ui/main_window_fixture.h"

#include "platform/forms/glyphs.h"

#include <QDir>
#include <QPixmap>

namespace mainwin::test {

TEST_F(MainWindowTest, GrabsAPictureOfTheStartedWindow)
{
    forms::loadGlyphFonts(); // as the program does
    FormMain& f = start();
    f.askConfirmation(QStringLiteral("EXIT"), QStringLiteral("save change?"),
                      QStringLiteral("the current catalogue has changed. do you want to save the changes?"));
    const QPixmap shot = f.grab();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), QSize(640, 480));
    const QString out = qEnvironmentVariable("VELMORA_SHOT_DIR", QDir::tempPath());
    EXPECT_TRUE(shot.save(QDir(out).filePath(QStringLiteral("velmora-main-window.png"))));
}

TEST_F(MainWindowTest, GrabsAPictureOfALargerWindowWithItems)
{
    forms::loadGlyphFonts();
    FormMain& f = start();
    catalogue::Catalogue items(3);
    const char* titles[] = {"Chocolate tart", "Orange sorbet", "The good food guide"};
    for (int i = 0; i < 3; ++i) {
        items[size_t(i)].fields[catalogue::checkMark] = QStringLiteral("a");
        items[size_t(i)].fields[catalogue::mediaType] = QStringLiteral("book - author");
        items[size_t(i)].fields[catalogue::shortTitle] = QString::fromLatin1(titles[i]);
        items[size_t(i)].fields[catalogue::sortKey] = QStringLiteral("Vendrel");
        items[size_t(i)].fields[catalogue::listDate] = QStringLiteral("2006");
    }
    f.setCatalogueRecords(items);
    f.updateCatalogueStatus();
    f.moveTw(f.left(), f.top(), 12000, 9000);
    const QPixmap shot = f.grab();
    EXPECT_EQ(shot.size(), QSize(800, 600));
    const QString out = qEnvironmentVariable("VELMORA_SHOT_DIR", QDir::tempPath());
    EXPECT_TRUE(shot.save(QDir(out).filePath(QStringLiteral("velmora-main-window-large.png"))));
}

} // namespace mainwin::test
