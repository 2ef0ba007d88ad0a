#include "platform/forms/dirlist.h"

#include "platform/forms/drivelist.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPalette>
#include <QStyle>

#include <dirent.h>
#include <sys/stat.h>

namespace forms {

namespace {

// The folders from top down to path, both included; path must lie in top.
QStringList stepsDown(const QString& top, const QString& path)
{
    QStringList steps{top};
    QString rest = path.mid(top.size());
    QString at = top;
    for (const QString& part : rest.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        at = at.endsWith(QLatin1Char('/')) ? at + part : at + QLatin1Char('/') + part;
        steps << at;
    }
    return steps;
}

QString childPath(const QString& folder, const QString& name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

} // namespace

DirList::DirList(QWidget* parent) : ControlBase<QTreeWidget>(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
    setIndentation(10);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
}

bool DirList::canOpen(const QString& path)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    const QByteArray native = QFile::encodeName(path);
    DIR* d = ::opendir(native.constData());
    if (!d)
        return false;
    ::closedir(d);
    // Listing needs read access, entering it search access.
    struct stat st;
    return ::stat((native + "/.").constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool DirList::setPath(const QString& path, const QString& top)
{
    const QString clean = QDir::cleanPath(path);
    if (!canOpen(clean))
        return false;
    QString start = top.isEmpty() ? top_ : QDir::cleanPath(top);
    if (!folderHolds(start, clean))
        start = QStringLiteral("/");
    const bool changed = clean != path_;
    path_ = clean;
    top_ = start;
    refresh();
    if (changed)
        emit change();
    return true;
}

void DirList::refresh()
{
    QStringList subfolders;
    if (!path_.isEmpty()) {
        for (const QString& name :
             QDir(path_).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
            subfolders << childPath(path_, name);
    }
    rebuild(subfolders);
}

void DirList::rebuild(const QStringList& subfolders)
{
    pressed_ = nullptr;
    clear();
    items_.clear();
    lines_.clear();
    currentLine_ = -1;
    if (path_.isEmpty())
        return;

    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    QTreeWidgetItem* parent = nullptr;
    for (const QString& step : stepsDown(top_, path_)) {
        const QString caption = parent ? QDir(step).dirName() : step;
        auto* item = parent ? new QTreeWidgetItem(parent, {caption}) : new QTreeWidgetItem(this, {caption});
        item->setIcon(0, open);
        items_ << item;
        lines_ << step;
        parent = item;
    }
    currentLine_ = int(lines_.size()) - 1;
    for (const QString& sub : subfolders) {
        auto* item = new QTreeWidgetItem(parent, {QDir(sub).dirName()});
        item->setIcon(0, closed);
        items_ << item;
        lines_ << sub;
    }
    expandAll();
    setCurrentItem(items_[currentLine_]);
    scrollToItem(items_[currentLine_]);
}

int DirList::listIndex() const { return int(items_.indexOf(currentItem())); }

void DirList::setListIndex(int line)
{
    if (QTreeWidgetItem* item = itemOf(line))
        setCurrentItem(item);
}

QTreeWidgetItem* DirList::itemOf(int line) const
{
    return line >= 0 && line < items_.size() ? items_[line] : nullptr;
}

QRect DirList::lineRect(int line) const
{
    QTreeWidgetItem* item = itemOf(line);
    return item ? visualItemRect(item).translated(viewport()->pos()) : QRect();
}

void DirList::setBackColor(quint32 bgr)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, fromBgr(bgr));
    p.setColor(QPalette::Window, fromBgr(bgr));
    setPalette(p);
}

void DirList::setForeColor(quint32 bgr)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, fromBgr(bgr));
    p.setColor(QPalette::WindowText, fromBgr(bgr));
    setPalette(p);
}

void DirList::mousePressEvent(QMouseEvent* e)
{
    pressed_ = e->button() == Qt::LeftButton ? itemAt(e->position().toPoint()) : nullptr;
    ControlBase<QTreeWidget>::mousePressEvent(e);
}

void DirList::mouseReleaseEvent(QMouseEvent* e)
{
    QTreeWidgetItem* pressed = pressed_;
    pressed_ = nullptr;
    ControlBase<QTreeWidget>::mouseReleaseEvent(e);
    // Opening the folder rebuilds the lines, so it waits until the view is done with the event.
    if (pressed && e->button() == Qt::LeftButton && itemAt(e->position().toPoint()) == pressed) {
        setCurrentItem(pressed);
        emit click();
    }
}

void DirList::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The first click has opened the folder already; the second opens nothing more.
    pressed_ = nullptr;
    e->accept();
}

} // namespace forms
