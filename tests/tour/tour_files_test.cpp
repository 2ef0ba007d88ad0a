#include "platform/storage/program_folder.h"
#include "tour/tour_files.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tour;

namespace {

struct ProgramFolder : ::testing::Test {
    QTemporaryDir dir;
    void SetUp() override { storage::setUserDataFolderOverride(dir.path()); }
    void TearDown() override { storage::setUserDataFolderOverride(QString()); }
    QString switchFile() const { return dir.filePath(QStringLiteral("tour.dll")); }
    QList<QByteArray> lines() const
    {
        QFile f(switchFile());
        if (!f.open(QIODevice::ReadOnly)) return {};
        QList<QByteArray> l = f.readAll().split('\n');
        if (!l.isEmpty() && l.back().isEmpty()) l.pop_back();
        return l;
    }
};

} // namespace

TEST(TourTexts, NamesAndMessages)
{
    EXPECT_EQ(screenImageFileName(0), QStringLiteral("tour0000.dll"));
    EXPECT_EQ(screenImageFileName(2143), QStringLiteral("tour2143.dll"));
    EXPECT_EQ(welcomeCaption(0), QStringLiteral("welcome to ormavel\u2122 velmora tour"));
    EXPECT_EQ(welcomeCaption(2), QStringLiteral("  welcome to ormavel\u2122 velmora tour  "));
    EXPECT_EQ(launchOffMessage(),
              QStringLiteral("you have selected not to launch ormavel\u2122 tour next time velmora starts.\r\n\r\n"
                             "you can start ormavel\u2122 tour at any other time by selecting the\r\n"
                             "| ormavel\u2122 product tour |  topic in velmora help."));
}

TEST_F(ProgramFolder, LaunchBoxStateRoundTripsThroughTheSwitchFile)
{
    EXPECT_EQ(readLaunchNextTime(), 0); // no file: off

    ASSERT_TRUE(writeLaunchNextTime(true));
    EXPECT_EQ(readLaunchNextTime(), 1);
    const QList<QByteArray> on = lines();
    ASSERT_EQ(on.size(), 5);
    EXPECT_EQ(on[2], QByteArray("\"TOUR0001: 1\"\r"));
    for (const QByteArray& l : on) {
        EXPECT_TRUE(l.startsWith('"') && l.endsWith("\"\r")) << l.toStdString();
    }
    EXPECT_TRUE(on[0].startsWith("\"99990000: tour general settings"));
    // The timestamp ends in a lower-case a or p right after the seconds.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\"99990001: \\d{4} \\d\\d \\d\\d \\d\\d:\\d\\d:\\d\\d[ap]\"\r$"))
                    .match(QString::fromLatin1(on[3]))
                    .hasMatch())
        << on[3].toStdString();

    ASSERT_TRUE(writeLaunchNextTime(false));
    EXPECT_EQ(readLaunchNextTime(), 0);
    EXPECT_EQ(lines()[2], QByteArray("\"TOUR0001: 0\"\r"));
}

// A switch file that cannot be written, here because a folder holds its name.
TEST_F(ProgramFolder, UnwritableSwitchFileFailsQuietlyAndReadsAsOff)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("tour.dll")));
    EXPECT_FALSE(writeLaunchNextTime(true));
    EXPECT_EQ(readLaunchNextTime(), 0);
    EXPECT_TRUE(QFileInfo(switchFile()).isDir());
}

TEST_F(ProgramFolder, HandWrittenSwitchFiles)
{
    struct Case {
        const char* bytes;
        int launch;
    };
    for (const Case& c : {Case{"\"TOUR0001: 1\"\r\n", 1}, Case{"TOUR0001: 1\r\n", 1}, Case{"\"TOUR0001:1\"\r\n", 0},
                          Case{"\"tour0001: 1\"\r\n", 0}, Case{"\"TOUR0001: x\"\r\n", 0},
                          Case{"\"TOUR0001: 1\"\r\n\"TOUR0001: 0\"\r\n", 0}, Case{"", 0}}) {
        QFile f(switchFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        EXPECT_EQ(readLaunchNextTime(), c.launch) << c.bytes;
    }
}
