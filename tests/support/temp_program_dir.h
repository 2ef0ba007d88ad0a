#pragma once
// A fresh, empty program folder for one test; removed when it goes out of scope.
#include <QString>
#include <QTemporaryDir>

struct TempProgramDir {
    QTemporaryDir dir;
    QString path() const { return dir.path(); }
    QString file(const QString& name) const { return dir.filePath(name); }
};
