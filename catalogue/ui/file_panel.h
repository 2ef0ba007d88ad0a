#pragma once
// The file panel FrameFILE in the main window's work area: the name box, the
// drive and folder lists that choose the folder, its saved catalogues, and the
// save, open and delete icons. The folder is listed once per refresh into
// FileMEDIA, and the saved-catalogue list shows that listing, so row i always
// names file i.

#include "platform/forms/control_array.h"
#include "platform/forms/dirlist.h"
#include "platform/forms/drivelist.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"

#include <QHash>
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

    // Where DriveMEDIA takes its volumes from; the machine's mounts until set.
    void setVolumeSource(forms::DriveList::Source source);
    // The folder the panel starts in, the catalogue folder: created when
    // missing, then DriveMEDIA takes its volume and DirMEDIA the folder, which
    // refreshes the list. false, with the lists left as they were, when it
    // cannot be used.
    bool setFolder(const QString& path);
    QString startFolder() const { return startFolder_; }
    // The folder that FileMEDIA lists, the one of DirMEDIA: every save, open
    // and delete works in it.
    QString folder() const { return folder_; }

    // The folder list takes the chosen drive, in the folder last shown there
    // (its top the first time); a drive that cannot be read leaves both lists
    // where they were and says so.
    void FormMain_DriveMEDIA_Change();
    // A click on a line opens that folder; one that cannot be read leaves the
    // list where it was and says so.
    void FormMain_DirMEDIA_Click();
    // Lists DirMEDIA's folder into FileMEDIA and rebuilds GridSAVE from that
    // listing. The name box keeps its text.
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
    // The focus in the name box with the caret after its last character.
    void focusNameBox();
    bool shown() const { return FrameFILE->shown(); }
    void hide() { FrameFILE->hide(); }

    // updateFileIcons; does nothing while the work area is disabled.
    void updateFileIcons();
    void setWorkAreaQuery(std::function<bool()> enabled) { workAreaEnabled_ = std::move(enabled); }
    using NoticeSink = std::function<void(const QString& icon, const QString& title, const QString& text)>;
    void setNoticeSink(NoticeSink sink) { notice_ = std::move(sink); }

    // The panel's handlers.
    void GridSAVE_SelChange();
    void GridSAVE_Click();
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
    forms::Frame* FrameCOMBOHOLD = nullptr;  // trims DriveMEDIA's border
    forms::DriveList* DriveMEDIA = nullptr;
    forms::DirList* DirMEDIA = nullptr;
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
    void refuseFolder(const char* title, const QString& what, const QString& path);

    QString startFolder_;
    QString folder_;
    QString drive_;                       // the drive DirMEDIA's lines start at
    QHash<QString, QString> lastFolderOn_; // drive -> the folder last shown there
    bool refreshing_ = false;
    std::function<bool()> workAreaEnabled_;
    NoticeSink notice_;
};

// The count caption: "1 saved media resource catalogue", "n saved media
// resource catalogues".
QString savedCountCaption(int n);

} // namespace catalogue
