#pragma once
// The file panel FrameFILE in the main window's work area: the name box, the
// catalogue folder with its saved catalogues, and the save, open and delete
// icons. The folder is listed once per refresh into FileMEDIA, and the
// saved-catalogue list shows that listing, so row i always names file i.

#include "platform/forms/control_array.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

namespace catalogue {

enum FileIcon : int { kSaveIcon = 0, kOpenIcon = 1, kDeleteIcon = 2 };

class FilePanel : public QObject {
    Q_OBJECT
public:
    // FrameFILE is made hidden inside workArea (FrameMAIN).
    explicit FilePanel(QWidget* workArea);

    // Column widths of GridSAVE: the icon 240, the name 2400 twips.
    void setColumnWidths();
    // The three icons in their disabled pictures.
    void setGreyIcons();

    // The catalogue folder (DirMEDIA). Setting it creates it when it is
    // missing and refreshes the list; false when it cannot be used.
    bool setFolder(const QString& path);
    QString folder() const { return folder_; }

    // Lists the folder again (creating it when it is missing) into FileMEDIA
    // and rebuilds GridSAVE from that listing. The name box keeps its text.
    void FormMain_DirMEDIA_Change();

    // GridSAVE's current row, -1 when the list is empty.
    int selectedIndex() const;
    // The FileMEDIA entry of that row, "" when there is none.
    QString selectedFileName() const;
    QString selectedFilePath() const;
    bool selectRow(int row);

    // TextFILEMEDIA's text.
    QString nameText() const;
    void setNameText(const QString& text);

    // FrameFILE shown and listed again, the focus in the name box with the
    // caret after its last character (the marker and divider are the window's).
    void showForName();
    bool shown() const { return FrameFILE->shown(); }
    void hide() { FrameFILE->hide(); }

    // updateFileIcons; does nothing while the work area is disabled.
    void updateFileIcons();
    void setWorkAreaQuery(std::function<bool()> enabled) { workAreaEnabled_ = std::move(enabled); }

    // The panel's handlers.
    void GridSAVE_SelChange();
    void GridSAVE_MouseMove(int button, int shift, double x, double y);
    void GridSAVE_DblClick();
    void GridSAVE_KeyPress(int keyAscii);
    void TextFILEMEDIA_KeyPress(int& keyAscii);
    void IconCLICK_Click(int index);
    void IconCLICK_MouseDown(int index);
    void IconCLICK_MouseUp(int index);
    void IconCLICK_MouseMove(int index, double x, double y);
    void FrameFILE_MouseMove();

    forms::Frame* FrameFILE = nullptr;
    forms::Label* LabelFILENAME = nullptr;
    forms::TextBox* TextFILEMEDIA = nullptr; // the name box
    forms::Label* LabelFOLDER = nullptr;     // the catalogue folder, shown
    forms::Label* LabelREFLIST = nullptr;
    forms::FlexGridView* GridSAVE = nullptr;
    forms::ControlArray<forms::Image> IconCLICK; // 0 save, 1 open, 2 delete
    forms::Shape* ShapeSELECTION4 = nullptr;
    forms::Line* LineDIVIDE4 = nullptr;
    QStringList FileMEDIA; // the last listing: "*.quotana" files of the folder, in list order

signals:
    void saveRequested();   // save icon, Enter in the name box
    void openRequested();   // open icon, double click or Enter in the list
    void deleteRequested(); // delete icon

private:
    void setIcon(int index, bool enabled);

    QString folder_;
    bool refreshing_ = false;
    std::function<bool()> workAreaEnabled_;
};

// The count caption: "1 saved media resource catalogue", "n saved media
// resource catalogues".
QString savedCountCaption(int n);

} // namespace catalogue
