#pragma once
// A drag of data entering a widget, moving over it and dropped at `at`, as the
// window system delivers one.

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace testsupport {

inline void dropOn(QWidget* target, const QMimeData& data, QPoint at)
{
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
}

} // namespace testsupport
