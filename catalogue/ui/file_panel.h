#pragma once
// The file panel FrameFILE: the name box, the catalogue folder with its
// saved catalogues, and the save, open and delete icons. The folder is
// listed once per refresh; the saved-catalogue list shows that listing, so
// row i always names file i of it.

#include "platform/forms/control_array.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace catalogue {

enum FileIcon : int { kSaveIcon = 0, kOpenIcon = 1, kDeleteIcon = 2 };

class FilePanel : public forms::Frame {
    Q_OBJECT
public:
    explicit FilePanel(QWidget* parent = nullptr);

    // The catalogue folder (DirMEDIA); setting it refreshes the list.
    QString folder() const { return folder_; }
    void setFolder(const QString& path);

    // FormMain_DirMEDIA_Change: lists the folder again (creating it when it
    // is missing) and rebuilds the saved-catalogue list from that listing.
    void refresh();

    // The listing: file names with their extension, in list order.
    const QStringList& files() const { return files_; }
    // The saved-catalogue list's current row, -1 when the list is empty.
    int selectedIndex() const;
    // The file of the current row, "" when there is none.
    QString selectedFileName() const;
    QString selectedFilePath() const;
    bool selectRow(int row);

    // TextFILEMEDIA.
    QString nameText() const;
    void setNameText(const QString& text);

    // Shown by "save | open" and by the exit question: listed again, focus in
    // the name box with the caret after its last character.
    void showForName();

    // updateFileIcons; does nothing while the work area is disabled.
    void updateFileIcons();
    void setWorkAreaQuery(std::function<bool()> enabled) { workAreaEnabled_ = std::move(enabled); }

    forms::TextBox* textFileMedia() const { return textFileMedia_; }
    forms::FlexGridView* gridSave() const { return gridSave_; }
    forms::Label* labelRefList() const { return labelRefList_; }
    forms::Label* labelFolder() const { return labelFolder_; }
    forms::Image* iconClick(int index) const { return iconClick_.at(index); }
    forms::Shape* shapeSelection4() const { return shapeSelection4_; }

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

signals:
    void saveRequested();   // save icon, Enter in the name box
    void openRequested();   // open icon, double click or Enter in the list
    void deleteRequested(); // delete icon

private:
    void setIcon(int index, bool enabled);

    QString folder_;
    QStringList files_;
    bool refreshing_ = false;
    std::function<bool()> workAreaEnabled_;

    forms::Label* labelFileName_ = nullptr;
    forms::Label* labelSaveAs_ = nullptr;
    forms::TextBox* textFileMedia_ = nullptr;
    forms::Label* labelFolderHeading_ = nullptr;
    forms::Label* labelFolder_ = nullptr;
    forms::Label* labelRefList_ = nullptr;
    forms::FlexGridView* gridSave_ = nullptr;
    forms::ControlArray<forms::Image> iconClick_;
    forms::Shape* shapeSelection4_ = nullptr;
    forms::Line* lineDivide4_ = nullptr;
};

// The count caption: "1 saved media resource catalogue", "n saved media
// resource catalogues".
QString savedCountCaption(int n);

} // namespace catalogue
