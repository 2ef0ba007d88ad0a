#pragma once
// The file panel of the main window's work area: the catalogue folder, the
// saved-catalogue list, the name box and the save, open and delete icons.

#include "platform/forms/control_array.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace forms {
class FlexGridView;
class Frame;
class Image;
class Label;
class Line;
class Shape;
class TextBox;
} // namespace forms
namespace mainwin {
class FormMain;
}

namespace catalogue {

class FilePanel : public QObject {
    Q_OBJECT
public:
    FilePanel(mainwin::FormMain& form, forms::Frame* workArea);

    // Column widths of GridSAVE: the icon 240, the name 2400 twips.
    void setColumnWidths();
    // The three icons in their disabled pictures.
    void setGreyIcons();
    // DirMEDIA and FileMEDIA take path; a missing folder is skipped (false) and
    // the lists keep the folder they had. A change refreshes the list.
    bool setFolder(const QString& path);
    QString folder() const { return folder_; }
    // Lists FileMEDIA afresh and refreshes GridSAVE from it.
    void FormMain_DirMEDIA_Change();
    // The file list's entry of GridSAVE's current row ("" when none).
    QString selectedFileName() const;

    forms::Frame* FrameFILE = nullptr;
    forms::Label* LabelFILENAME = nullptr;
    forms::TextBox* TextFILEMEDIA = nullptr; // the name box
    forms::Label* LabelREFLIST = nullptr;
    forms::FlexGridView* GridSAVE = nullptr;
    forms::ControlArray<forms::Image> IconCLICK; // 0 save, 1 open, 2 delete
    forms::Shape* ShapeSELECTION4 = nullptr;
    forms::Line* LineDIVIDE4 = nullptr;
    QStringList FileMEDIA; // "*.quotana" files of the folder, by name

private:
    [[maybe_unused]] mainwin::FormMain& form_; // the shared data
    QString folder_;
};

} // namespace catalogue
