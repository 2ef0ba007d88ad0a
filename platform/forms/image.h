#pragma once
// The image: a bitmap by resource name (":/NAME") or from a file, stretched to
// the control; clickable.

#include "platform/forms/control.h"

#include <QPixmap>

namespace forms {

// The bitmap resource of that name (":/NAME", or with ".bmp" or ".png"); a
// null pixmap for an empty or unknown name. Read once, then cached.
QPixmap resourcePicture(const QString& name);

class Image : public ClickableControl {
    Q_OBJECT
public:
    explicit Image(QWidget* parent = nullptr);

    // The bitmap resource of that name; an empty or unknown name leaves no picture.
    // Returns whether a picture was loaded.
    bool setPictureResource(const QString& name);
    // A picture file of any format Qt reads, told by its content (names such as
    // "tour0001.dll" say nothing of the format). Returns whether it was read.
    bool loadPicture(const QString& path);
    void setPicture(const QPixmap& pm, const QString& name = QString());
    void clearPicture() { setPicture(QPixmap()); }
    QPixmap picture() const { return pixmap_; }
    bool hasPicture() const { return !pixmap_.isNull(); }
    // The resource name or path last loaded ("" for none).
    QString pictureName() const { return name_; }

    bool stretch() const { return stretch_; }
    void setStretch(bool on);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap pixmap_;
    QString name_;
    bool stretch_ = true;
};

} // namespace forms
