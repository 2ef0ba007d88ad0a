#pragma once
// The volumes a user would keep files on, for the drive list: the root file
// system, the home folder, disks and sticks, and network shares; not the
// kernel's own file systems, boot partitions, packaged images or containers'
// file bind mounts.

#include "platform/forms/drivelist.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

namespace desktop {

// The volumes of a mount table in the format of /proc/self/mounts, the root
// first, then home (when given and not "/"), then the rest by folder.
// isFolder says which mount points are folders; an empty one takes them all.
QList<forms::Drive> userVolumes(const QByteArray& mountTable, const QString& home,
                                const std::function<bool(const QString&)>& isFolder = {});

// The volumes of this machine now.
QList<forms::Drive> mountedVolumes();

} // namespace desktop
