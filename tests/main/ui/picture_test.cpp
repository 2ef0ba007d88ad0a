// One picture of the window as it starts, for a look by eye.
#include "tests/main/ui/main_window_fixture.h"

#include <QDir>
#include <QPixmap>

namespace mainwin::test {

TEST_F(MainWindowTest, GrabsAPictureOfTheStartedWindow)
{
    FormMain& f = start();
    const QPixmap shot = f.grab();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), QSize(640, 480));
    const QString out = qEnvironmentVariable("VELMORA_SHOT_DIR", QDir::tempPath());
    EXPECT_TRUE(shot.save(QDir(out).filePath(QStringLiteral("velmora-main-window.png"))));
}

} // namespace mainwin::test
