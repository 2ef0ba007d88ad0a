#pragma once
// Makes file permissions bite for the test that holds it, also when the tests
// run as root: root's overriding of read, write and search permissions is
// switched off for this thread while the guard lives (and switched back on
// after). Folders are made unreadable or unwritable with chmod as usual.

#include <QFile>
#include <QString>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class PermissionsApply {
public:
    PermissionsApply()
    {
        if (::geteuid() != 0)
            return;
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        header_.pid = 0;
        if (::syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        const unsigned mask = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
        reduced[0].effective &= ~mask;
        dropped_ = ::syscall(SYS_capset, &header_, reduced) == 0;
    }
    ~PermissionsApply()
    {
        if (dropped_)
            ::syscall(SYS_capset, &header_, saved_);
    }
    PermissionsApply(const PermissionsApply&) = delete;
    PermissionsApply& operator=(const PermissionsApply&) = delete;

    // Whether permissions apply to this process now (false as root when the
    // override could not be switched off).
    bool active() const { return ::geteuid() != 0 || dropped_; }

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool dropped_ = false;
};

// Sets a folder's permission bits for its owner only: readable and enterable,
// writable, both or neither.
inline bool setFolderAccess(const QString& path, bool read, bool write)
{
    QFile::Permissions p;
    if (read)
        p |= QFile::ReadOwner | QFile::ExeOwner;
    if (write)
        p |= QFile::WriteOwner | QFile::ExeOwner;
    return QFile::setPermissions(path, p);
}
