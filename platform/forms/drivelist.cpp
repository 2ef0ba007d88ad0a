#include "platform/forms/drivelist.h"

#include <QAbstractItemView>
#include <QPalette>

namespace forms {

bool folderHolds(const QString& folder, const QString& path)
{
    if (folder.isEmpty() || !path.startsWith(folder))
        return false;
    return path.size() == folder.size() || folder.endsWith(QLatin1Char('/')) || path.at(folder.size()) == QLatin1Char('/');
}

int driveIndexOf(const QList<Drive>& drives, const QString& path)
{
    int best = -1;
    for (int i = 0; i < drives.size(); ++i) {
        if (folderHolds(drives[i].path, path) && (best < 0 || drives[i].path.size() > drives[best].path.size()))
            best = i;
    }
    return best;
}

DriveList::DriveList(QWidget* parent) : ControlBase<QComboBox>(parent)
{
    setEditable(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_)
            emit change();
    });
}

void DriveList::setSource(Source source)
{
    source_ = std::move(source);
    refreshDrives();
}

void DriveList::refreshDrives()
{
    const QString current = drive();
    QList<Drive> fresh = source_ ? source_() : QList<Drive>();
    filling_ = true;
    clear();
    drives_ = std::move(fresh);
    for (const Drive& d : drives_)
        addItem(d.caption);
    int keep = -1;
    for (int i = 0; i < drives_.size() && keep < 0; ++i)
        if (drives_[i].path == current)
            keep = i;
    if (keep < 0 && !current.isEmpty())
        keep = driveIndexOf(drives_, current);
    setCurrentIndex(keep);
    filling_ = false;
}

QString DriveList::drive() const
{
    const int i = currentIndex();
    return i >= 0 && i < drives_.size() ? drives_[i].path : QString();
}

bool DriveList::setDrive(const QString& path)
{
    const int i = driveIndexOf(drives_, path);
    if (i < 0)
        return false;
    setCurrentIndex(i);
    return true;
}

void DriveList::setBackColor(quint32 bgr)
{
    QPalette p = palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
        p.setColor(role, fromBgr(bgr));
    setPalette(p);
    view()->setPalette(p);
}

void DriveList::setForeColor(quint32 bgr)
{
    QPalette p = palette();
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        p.setColor(role, fromBgr(bgr));
    setPalette(p);
    view()->setPalette(p);
}

void DriveList::showPopup()
{
    refreshDrives();
    ControlBase<QComboBox>::showPopup();
}

} // namespace forms
