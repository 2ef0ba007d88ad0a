#pragma once
// The folder list: the folders from the top of the drive down to the current
// folder, each one step further in, then the current folder's subfolders one
// step further still. A click on a line opens that folder. Hidden folders
// (a leading full stop) are offered too: the user's data folder under
// ~/.local is one, and the way back to it must stay open.

#include "platform/forms/control.h"

#include <QStringList>
#include <QTreeWidget>

namespace forms {

class DirList : public ControlBase<QTreeWidget> {
    Q_OBJECT
public:
    explicit DirList(QWidget* parent = nullptr);

    // Whether path is a folder that can be listed and entered.
    static bool canOpen(const QString& path);

    QString path() const { return path_; }
    QString top() const { return top_; }
    // Opens path (an absolute folder) and lists it; raises change() when it
    // is another folder than the current one. top is the drive's folder the
    // list starts at; "" keeps the current top while it holds path, else "/".
    // false, with nothing changed, when path cannot be opened.
    bool setPath(const QString& path, const QString& top = QString());
    // Lists the current folder's subfolders again.
    void refresh();

    // The lines as shown, top to bottom: their folders, and which is current.
    int listCount() const { return int(lines_.size()); }
    QString list(int line) const { return line >= 0 && line < lines_.size() ? lines_[line] : QString(); }
    int currentFolderLine() const { return currentLine_; }
    int listIndex() const; // the highlighted line, -1 for none
    void setListIndex(int line);
    QRect lineRect(int line) const; // in the control's coordinates

    void setBackColor(quint32 bgr);
    void setForeColor(quint32 bgr);

signals:
    void change(); // the current folder changed
    void click();  // a line was clicked; listIndex() names it

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    // Lines step in without the tree's expand marks: every line is open.
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}

private:
    void rebuild(const QStringList& subfolders);
    QTreeWidgetItem* itemOf(int line) const;

    QString path_;
    QString top_;
    QStringList lines_;
    QList<QTreeWidgetItem*> items_;
    int currentLine_ = -1;
    QTreeWidgetItem* pressed_ = nullptr;
};

} // namespace forms
