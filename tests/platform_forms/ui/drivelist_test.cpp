#include "platform/forms/drivelist.h"
#include "tests/support/qt_printers.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

TEST(DriveList, TheDriveOfAFolderIsTheLongestThatHoldsIt)
{
    const QList<forms::Drive> drives{{"/", "/"}, {"/home/ann", "/home/ann"}, {"/media/ann/USB", "usb"}};
    const struct {
        const char* path;
        int drive;
    } cases[] = {{"/", 0},          {"/etc", 0},         {"/home/ann", 1}, {"/home/ann/thesis", 1},
                 {"/home/anna", 0}, {"/media/ann/USB/x", 2}, {"/media/ann/USB2", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(forms::driveIndexOf(drives, QString::fromLatin1(c.path)), c.drive) << c.path;
    EXPECT_EQ(forms::driveIndexOf({{"/home/ann", "h"}}, QStringLiteral("/etc")), -1);
}

TEST(DriveList, DroppingDownAsksForTheVolumesAgainAndKeepsTheCurrentOne)
{
    QList<forms::Drive> volumes{{"/", "/"}, {"/home/ann", "home"}};
    int asked = 0;
    forms::DriveList list;
    list.setSource([&] {
        ++asked;
        return volumes;
    });
    int changes = 0;
    QObject::connect(&list, &forms::DriveList::change, [&] { ++changes; });
    ASSERT_TRUE(list.setDrive(QStringLiteral("/home/ann/thesis")));
    EXPECT_EQ(list.drive(), "/home/ann");
    EXPECT_EQ(changes, 1);

    volumes.append(forms::Drive{"/media/ann/USB", "usb"}); // a stick plugged in
    QComboBox& asCombo = list; // the drop-down, as the user opens it
    asCombo.showPopup();
    asCombo.hidePopup();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.itemText(2), "usb");
    EXPECT_EQ(list.drive(), "/home/ann");
    ASSERT_TRUE(list.setDrive(QStringLiteral("/media/ann/USB")));
    EXPECT_EQ(changes, 2);

    volumes.removeLast(); // and pulled out: the drive that holds its folder, without a change
    list.refreshDrives();
    EXPECT_EQ(list.drive(), "/");
    EXPECT_EQ(changes, 2);
}

} // namespace
