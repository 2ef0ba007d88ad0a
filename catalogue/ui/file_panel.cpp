#include "catalogue/ui/file_panel.h"

#include "catalogue/catalogue_file.h"
#include "main/ui/form_main.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"

#include <QDir>

namespace catalogue {

FilePanel::FilePanel(mainwin::FormMain& form, forms::Frame* workArea) : QObject(workArea), form_(form)
{
    FrameFILE = new forms::Frame(workArea);
    FrameFILE->setObjectName(QStringLiteral("FrameFILE"));
    FrameFILE->setBorderStyle(0);
    FrameFILE->setBackColor(0x000000);
    FrameFILE->move(0, 0, 3645, 6795);
    FrameFILE->hide();

    LabelFILENAME = new forms::Label(FrameFILE);
    LabelFILENAME->setBackStyle(0);
    LabelFILENAME->setFontBold(true);
    LabelFILENAME->setForeColor(0xC0C0C0);
    LabelFILENAME->setCaption(QStringLiteral("save or open a media catalogue"));
    LabelFILENAME->move(630, 0, 2700, 195);

    TextFILEMEDIA = new forms::TextBox(FrameFILE);
    TextFILEMEDIA->setObjectName(QStringLiteral("TextFILEMEDIA"));
    TextFILEMEDIA->setToolTipText(QStringLiteral("type a description to save the current media resource catalogue"));
    TextFILEMEDIA->setFocusMarking(true);
    TextFILEMEDIA->move(630, 480, 2910, 255);

    LabelREFLIST = new forms::Label(FrameFILE);
    LabelREFLIST->setBackStyle(0);
    LabelREFLIST->setForeColor(0xE0E0E0);
    LabelREFLIST->move(630, 3540, 1890, 195);

    GridSAVE = new forms::FlexGridView(FrameFILE);
    GridSAVE->setObjectName(QStringLiteral("GridSAVE"));
    GridSAVE->model().setFixedRows(0);
    GridSAVE->model().setFixedCols(0);
    GridSAVE->model().setRows(0);
    GridSAVE->model().setCols(2);
    GridSAVE->setToolTip(QStringLiteral("click to select a saved media resource catalogue"));
    GridSAVE->setGeometry(forms::twipsRect(630, 3735, 2910, 3060));

    static const char* const tips[] = {"click to save the current media resource catalogue",
                                       "click to open the selected saved media resource catalogue",
                                       "click to delete the selected saved media resource catalogue"};
    static const int tops[] = {30, 525, 1005};
    for (int i = 0; i < 3; ++i) {
        auto* icon = IconCLICK.add(i, FrameFILE);
        icon->setToolTipText(QString::fromLatin1(tips[i]));
        icon->move(30, tops[i], 240, 225);
    }

    ShapeSELECTION4 = new forms::Shape(FrameFILE);
    ShapeSELECTION4->setBorderColor(0x404040);
    ShapeSELECTION4->move(0, 0, 570, 480);
    ShapeSELECTION4->hide();

    LineDIVIDE4 = new forms::Line(FrameFILE);
    LineDIVIDE4->setBorderColor(0x404040);
    LineDIVIDE4->setPoints(3585, 0, 3585, 6795);
}

void FilePanel::setColumnWidths()
{
    GridSAVE->model().setColWidth(0, 240);
    GridSAVE->model().setColWidth(1, 2400);
}

void FilePanel::setGreyIcons()
{
    IconCLICK(0)->setPictureResource(QStringLiteral("SAVEGREY"));
    IconCLICK(1)->setPictureResource(QStringLiteral("OPENGREY"));
    IconCLICK(2)->setPictureResource(QStringLiteral("DELETEGREY"));
}

bool FilePanel::setFolder(const QString& path)
{
    if (!QDir(path).exists())
        return false;
    const bool changed = folder_ != path;
    folder_ = path;
    if (changed)
        FormMain_DirMEDIA_Change();
    return true;
}

void FilePanel::FormMain_DirMEDIA_Change()
{
    FileMEDIA.clear();
    if (!folder_.isEmpty())
        FileMEDIA = QDir(folder_).entryList({QStringLiteral("*") + kCatalogueExtension}, QDir::Files, QDir::Name);
    auto& m = GridSAVE->model();
    grid::UpdateGuard hold(m);
    m.setRows(0);
    for (const QString& f : FileMEDIA)
        m.appendRow({QString(), catalogueNameOf(f)});
    if (m.rows() > 0)
        m.setCurrentCell(0, 1);
    const qsizetype n = FileMEDIA.size();
    LabelREFLIST->setCaption(QString::number(n) + (n == 1 ? QStringLiteral(" saved media resource catalogue")
                                                          : QStringLiteral(" saved media resource catalogues")));
}

QString FilePanel::selectedFileName() const
{
    const int r = GridSAVE->model().row();
    return r >= 0 && r < FileMEDIA.size() ? FileMEDIA.at(r) : QString();
}

} // namespace catalogue
