#pragma once
// The drive list: a drop-down of the volumes the user may choose from, each
// named by the folder at its top. The volumes come from a source that is asked
// again each time the list drops down, so a stick plugged in later appears.

#include "platform/forms/control.h"

#include <QComboBox>
#include <QList>
#include <functional>

namespace forms {

struct Drive {
    QString path;    // the volume's top folder
    QString caption; // the line the list shows
    bool operator==(const Drive&) const = default;
};

// Whether path is folder or lies inside it (whole path steps, "/" holds all).
bool folderHolds(const QString& folder, const QString& path);
// The index of the drive holding path: the one with the longest folder that
// holds it; -1 when none does.
int driveIndexOf(const QList<Drive>& drives, const QString& path);

class DriveList : public ControlBase<QComboBox> {
    Q_OBJECT
public:
    using Source = std::function<QList<Drive>()>;
    explicit DriveList(QWidget* parent = nullptr);

    // Lists the source's volumes at once and at every drop-down.
    void setSource(Source source);
    // Asks the source again. The current drive stays current while it is
    // listed; otherwise the drive holding it does, without a change.
    void refreshDrives();
    const QList<Drive>& drives() const { return drives_; }

    // The current drive's folder; "" when none is current.
    QString drive() const;
    // Makes the drive holding path current; raises change() when that is
    // another drive. false when no listed drive holds path.
    bool setDrive(const QString& path);

    void setBackColor(quint32 bgr);
    void setForeColor(quint32 bgr);

signals:
    // The current drive changed, by the user or by code.
    void change();

protected:
    void showPopup() override;

private:
    Source source_;
    QList<Drive> drives_;
    bool filling_ = false;
};

} // namespace forms
