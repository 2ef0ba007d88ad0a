#include "platform/desktop/volumes.h"
#include "tests/support/qt_printers.h"

#include <QFileInfo>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

QStringList folders(const QList<forms::Drive>& drives)
{
    QStringList out;
    for (const forms::Drive& d : drives)
        out << d.path;
    return out;
}

// A container's table and a desktop's, mixed: what a user keeps files on, and
// what the kernel, the boot loader and the packaging keep for themselves.
const QByteArray kTable = "proc /proc proc rw,relatime 0 0\n"
                          "sysfs /sys sysfs rw,relatime 0 0\n"
                          "devtmpfs /dev devtmpfs rw,size=12331920k 0 0\n"
                          "tmpfs /dev/shm tmpfs rw 0 0\n"
                          "/dev/vda / ext4 rw,relatime 0 0\n"
                          "tmpfs /mnt/sandbox tmpfs ro,size=4k 0 0\n"
                          "cgroup /sys/fs/cgroup/cpu cgroup rw,cpu 0 0\n"
                          "/dev/vda /etc/hosts ext4 rw 0 0\n"
                          "/dev/sda2 /home ext4 rw 0 0\n"
                          "/dev/sda1 /boot/efi vfat rw 0 0\n"
                          "/dev/loop3 /snap/core/123 squashfs ro 0 0\n"
                          "/dev/sdb1 /media/ann/USB\\040STICK vfat rw,nosuid 0 0\n"
                          "/dev/sdc1 /run/media/ann/CAMERA exfat rw 0 0\n"
                          "gvfsd-fuse /run/user/1000/gvfs fuse.gvfsd-fuse rw 0 0\n"
                          "server:/export /mnt/shared nfs4 rw,addr=10.0.0.2 0 0\n"
                          "//nas/music /mnt/music cifs rw 0 0\n"
                          "overlay /var/lib/docker/overlay2/x/merged overlay rw 0 0\n"
                          "/dev/sdd1 /mnt/backup ext4 rw 0 0\n"
                          "/dev/sdd1 /mnt/backup ext4 rw 0 0\n"
                          "broken line\n";

TEST(Volumes, TheRootHomeDisksSticksAndSharesInThatOrder)
{
    const auto notAFile = [](const QString& p) { return p != QLatin1String("/etc/hosts"); };
    const QList<forms::Drive> v = desktop::userVolumes(kTable, QStringLiteral("/home/ann/"), notAFile);
    EXPECT_EQ(folders(v), (QStringList{"/", "/home/ann", "/home", "/media/ann/USB STICK", "/mnt/backup", "/mnt/music",
                                       "/mnt/shared", "/run/media/ann/CAMERA"}));
    for (const forms::Drive& d : v)
        EXPECT_EQ(d.caption, d.path);
}

TEST(Volumes, TheRootAndHomeAreAlwaysThereAndListedOnce)
{
    EXPECT_EQ(folders(desktop::userVolumes(QByteArray(), QString())), QStringList{"/"});
    EXPECT_EQ(folders(desktop::userVolumes("/dev/sda2 /home ext4 rw 0 0\n", QStringLiteral("/home"))),
              (QStringList{"/", "/home"}));
    EXPECT_EQ(folders(desktop::userVolumes("/dev/sda1 / ext4 rw 0 0\n", QStringLiteral("/"))), QStringList{"/"});
}

TEST(Volumes, TheMachinesOwnListStartsAtTheRootAndHoldsOnlyFolders)
{
    const QList<forms::Drive> v = desktop::mountedVolumes();
    ASSERT_FALSE(v.isEmpty());
    EXPECT_EQ(v.front().path, "/");
    for (const forms::Drive& d : v)
        EXPECT_TRUE(QFileInfo(d.path).isDir()) << d.path.toStdString();
}

} // namespace
