#include "platform/desktop/volumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace desktop {

namespace {

// File systems reached over a network; their source is not a device.
const QSet<QByteArray> kNetworkTypes = {"nfs",   "nfs4",       "cifs",      "smb3",       "smbfs",
                                        "ceph",  "glusterfs",  "fuse.sshfs", "sshfs",     "davfs",
                                        "afs",   "fuse.rclone", "9p",        "fuse.glusterfs"};
// Block-device file systems that are no place for the user's files.
const QSet<QByteArray> kImageTypes = {"squashfs", "iso9660"};
// Folders holding the system's own mounts.
const char* const kSystemFolders[] = {"/proc", "/sys", "/dev", "/run", "/boot", "/efi", "/snap", "/var/lib", "/var/snap"};
// Removable media mounted by the desktop under /run stay offered.
const char* const kUserRunFolders[] = {"/run/media"};

// The mount table escapes blanks, tabs, newlines and backslashes as \ooo.
QString unescape(const QByteArray& field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const QByteArray digits = field.mid(i + 1, 3);
            bool ok = false;
            const int code = digits.toInt(&ok, 8);
            if (ok && digits.size() == 3 && code < 256) {
                out += char(code);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return QFile::decodeName(out);
}

bool under(const QString& path, const char* folder)
{
    const QString f = QString::fromLatin1(folder);
    return path == f || path.startsWith(f + QLatin1Char('/'));
}

bool systemFolder(const QString& path)
{
    for (const char* f : kUserRunFolders)
        if (under(path, f))
            return false;
    for (const char* f : kSystemFolders)
        if (under(path, f))
            return true;
    return false;
}

bool userMount(const QByteArray& source, const QByteArray& type, const QString& folder)
{
    if (systemFolder(folder))
        return false;
    if (kNetworkTypes.contains(type))
        return true;
    return source.startsWith("/dev/") && !kImageTypes.contains(type);
}

} // namespace

QList<forms::Drive> userVolumes(const QByteArray& mountTable, const QString& home,
                                const std::function<bool(const QString&)>& isFolder)
{
    QStringList folders;
    for (const QByteArray& line : mountTable.split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() < 3)
            continue;
        const QString folder = QDir::cleanPath(unescape(f[1]));
        if (!folder.startsWith(QLatin1Char('/')) || folder == QLatin1String("/"))
            continue;
        if (userMount(f[0], f[2], folder) && !folders.contains(folder) && (!isFolder || isFolder(folder)))
            folders << folder;
    }
    std::sort(folders.begin(), folders.end());

    QList<forms::Drive> out{{QStringLiteral("/"), QStringLiteral("/")}};
    const QString h = home.isEmpty() ? QString() : QDir::cleanPath(home);
    if (!h.isEmpty() && h != QLatin1String("/")) {
        out.append({h, h});
        folders.removeAll(h);
    }
    for (const QString& folder : folders)
        out.append({folder, folder});
    return out;
}

QList<forms::Drive> mountedVolumes()
{
    QFile table(QStringLiteral("/proc/self/mounts"));
    QByteArray bytes;
    if (table.open(QIODevice::ReadOnly))
        bytes = table.readAll();
    // Containers bind single files (hosts, resolv.conf) over the root's.
    return userVolumes(bytes, QDir::homePath(), [](const QString& p) { return QFileInfo(p).isDir(); });
}

} // namespace desktop
