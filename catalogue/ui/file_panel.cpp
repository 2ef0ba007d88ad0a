#include "catalogue/ui/file_panel.h"

#include "catalogue/catalogue_file.h"
#include "catalogue/catalogue_questions.h"
#include "platform/desktop/volumes.h"
#include "platform/forms/control.h"
#include "platform/forms/key_codes.h"
#include "platform/forms/palette.h"

#include <QDir>
#include <QSignalBlocker>

namespace catalogue {

namespace {

struct IconLook {
    const char* white;
    const char* grey;
    int top;
    const char* tooltip;
};
const IconLook kIcons[] = {
    {"SAVEWHITE", "SAVEGREY", 30, "click to save the current media resource catalogue"},
    {"OPENWHITE", "OPENGREY", 525, "click to open the selected saved media resource catalogue"},
    {"DELETEWHITE", "DELETEGREY", 1005, "click to delete the selected saved media resource catalogue"},
};

constexpr quint32 kLabelColour = palette::kLightCaption;
constexpr quint32 kPressedColour = palette::kHighlightPressed;
constexpr quint32 kRestingColour = palette::kHighlightResting;

forms::Label* makeLabel(QWidget* parent, const QString& caption, int l, int t, int w, int h)
{
    auto* label = new forms::Label(parent);
    label->setBackStyle(0);
    label->setForeColor(kLabelColour);
    label->setFontName(QStringLiteral("Tahoma"));
    label->setFontSize(8.25);
    label->setCaption(caption);
    label->move(l, t, w, h);
    return label;
}

} // namespace

QString savedCountCaption(int n)
{
    return QString::number(n) + (n == 1 ? QStringLiteral(" saved media resource catalogue")
                                        : QStringLiteral(" saved media resource catalogues"));
}

FilePanel::FilePanel(QWidget* workArea) : QObject(workArea)
{
    FrameFILE = new forms::Frame(workArea);
    FrameFILE->setObjectName(QStringLiteral("FrameFILE"));
    FrameFILE->setBorderStyle(0);
    FrameFILE->setBackColor(0x000000);
    FrameFILE->move(1065, 675, 3645, 5310);
    FrameFILE->hide();

    LabelFILENAME = makeLabel(FrameFILE, QStringLiteral("save or open a media catalogue"), 630, 0, 2700, 195);
    LabelFILENAME->setObjectName(QStringLiteral("LabelFILENAME"));
    LabelFILENAME->setFontBold(true);
    LabelFILENAME->setForeColor(palette::kFaintCaption);
    // The captions above the name box and the list take the full width of
    // the box and the list below them: in a wider face than the panel was
    // drawn for, the narrower boxes wrapped the last words out of sight.
    makeLabel(FrameFILE, QStringLiteral("save media resource catalogue as"), 630, 285, 2910, 195);

    TextFILEMEDIA = new forms::TextBox(FrameFILE);
    TextFILEMEDIA->setObjectName(QStringLiteral("TextFILEMEDIA"));
    TextFILEMEDIA->move(630, 480, 2910, 255);
    TextFILEMEDIA->setToolTipText(QStringLiteral("type a description to save the current media resource catalogue"));
    TextFILEMEDIA->setBackColor(0xFFFFFF);
    TextFILEMEDIA->setFocusMarking(true);

    makeLabel(FrameFILE, QStringLiteral("drive"), 630, 840, 360, 195);
    FrameCOMBOHOLD = forms::Frame::plain(FrameFILE, 0x000000);
    FrameCOMBOHOLD->setObjectName(QStringLiteral("FrameCOMBOHOLD"));
    FrameCOMBOHOLD->move(630, 1035, 2910, 240);
    DriveMEDIA = new forms::DriveList(FrameCOMBOHOLD);
    DriveMEDIA->setObjectName(QStringLiteral("DriveMEDIA"));
    DriveMEDIA->move(-30, -30, 2985, 300); // the holder trims the border
    DriveMEDIA->setToolTipText(QStringLiteral("click to view available drives"));
    DriveMEDIA->setBackColor(0x000000);
    DriveMEDIA->setForeColor(0xFFFFFF);
    DriveMEDIA->setHandCursor(true);
    DriveMEDIA->setSource(&desktop::mountedVolumes);

    makeLabel(FrameFILE, QStringLiteral("folder"), 630, 1380, 420, 195);
    DirMEDIA = new forms::DirList(FrameFILE);
    DirMEDIA->setObjectName(QStringLiteral("DirMEDIA"));
    DirMEDIA->move(615, 1560, 2940, 1890);
    DirMEDIA->setToolTipText(QStringLiteral("click to select an available folder"));
    DirMEDIA->setBackColor(0x000000);
    DirMEDIA->setForeColor(0xFFFFFF);
    DirMEDIA->setHandCursor(true);

    LabelREFLIST = makeLabel(FrameFILE, savedCountCaption(0), 630, 3540, 2910, 195);
    LabelREFLIST->setObjectName(QStringLiteral("LabelREFLIST"));

    GridSAVE = new forms::FlexGridView(FrameFILE);
    GridSAVE->setObjectName(QStringLiteral("GridSAVE"));
    GridSAVE->setGeometry(forms::twipsRect(735, 3840, 2325, 1275));
    GridSAVE->setToolTip(QStringLiteral("click to select a saved media resource catalogue"));
    {
        auto& m = GridSAVE->model();
        m.setFixedRows(0);
        m.setFixedCols(0);
        m.setCols(2);
        m.setRows(0);
        m.setColAlignment(1, grid::Alignment::Left);
        m.setGridLines(false);
    }
    setColumnWidths();

    ShapeSELECTION4 = new forms::Shape(FrameFILE);
    ShapeSELECTION4->setObjectName(QStringLiteral("ShapeSELECTION4"));
    ShapeSELECTION4->setBorderColor(kRestingColour);
    ShapeSELECTION4->move(0, 0, 570, 480);
    ShapeSELECTION4->hide();

    for (int i = kSaveIcon; i <= kDeleteIcon; ++i) {
        forms::Image* icon = IconCLICK.add(i, FrameFILE);
        icon->setObjectName(QStringLiteral("IconCLICK%1").arg(i));
        icon->move(30, kIcons[i].top, 240, 225);
        icon->setToolTipText(QString::fromLatin1(kIcons[i].tooltip));
        icon->setHandCursor(true);
    }
    setGreyIcons();

    LineDIVIDE4 = new forms::Line(FrameFILE);
    LineDIVIDE4->setObjectName(QStringLiteral("LineDIVIDE4"));
    LineDIVIDE4->setBorderColor(palette::kFrame);
    LineDIVIDE4->setPoints(3585, 0, 3585, 6795);

    connect(DriveMEDIA, &forms::DriveList::change, this, &FilePanel::FormMain_DriveMEDIA_Change);
    connect(DirMEDIA, &forms::DirList::click, this, &FilePanel::FormMain_DirMEDIA_Click);
    connect(DirMEDIA, &forms::DirList::change, this, &FilePanel::FormMain_DirMEDIA_Change);

    connect(TextFILEMEDIA, &forms::TextBox::change, this, &FilePanel::updateFileIcons);
    connect(TextFILEMEDIA, &forms::TextBox::gotFocus, this, &FilePanel::updateFileIcons);
    connect(TextFILEMEDIA, &forms::TextBox::lostFocus, this, &FilePanel::updateFileIcons);
    connect(TextFILEMEDIA, &forms::TextBox::keyPress, this, &FilePanel::TextFILEMEDIA_KeyPress);

    connect(GridSAVE, &forms::FlexGridView::selChange, this, &FilePanel::GridSAVE_SelChange);
    connect(GridSAVE, &forms::FlexGridView::mouseMove, this, &FilePanel::GridSAVE_MouseMove);
    connect(GridSAVE, &forms::FlexGridView::dblClick, this, &FilePanel::GridSAVE_DblClick);
    connect(GridSAVE, &forms::FlexGridView::keyPress, this, &FilePanel::GridSAVE_KeyPress);
    connect(GridSAVE, &forms::FlexGridView::gotFocus, this, &FilePanel::updateFileIcons);
    connect(GridSAVE, &forms::FlexGridView::lostFocus, this, &FilePanel::updateFileIcons);
    connect(GridSAVE, &forms::FlexGridView::click, this, &FilePanel::GridSAVE_Click);

    IconCLICK.on(&forms::Image::click, [this](int i) { IconCLICK_Click(i); });
    IconCLICK.on(&forms::Image::mouseDown, [this](int i, int, int, double, double) { IconCLICK_MouseDown(i); });
    IconCLICK.on(&forms::Image::mouseUp, [this](int i, int, int, double, double) { IconCLICK_MouseUp(i); });
    IconCLICK.on(&forms::Image::mouseMove,
                 [this](int i, int, int, double x, double y) { IconCLICK_MouseMove(i, x, y); });
    connect(FrameFILE, &forms::Frame::mouseMove, this, &FilePanel::FrameFILE_MouseMove);
}

void FilePanel::setColumnWidths()
{
    GridSAVE->model().setColWidth(0, 240);
    GridSAVE->model().setColWidth(1, 2400);
}

void FilePanel::setGreyIcons()
{
    for (int i = kSaveIcon; i <= kDeleteIcon; ++i)
        setIcon(i, false);
}

void FilePanel::setVolumeSource(forms::DriveList::Source source) { DriveMEDIA->setSource(std::move(source)); }

bool FilePanel::setFolder(const QString& path)
{
    if (path.isEmpty() || !QDir().mkpath(path))
        return false;
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    DriveMEDIA->refreshDrives();
    const int i = forms::driveIndexOf(DriveMEDIA->drives(), clean);
    const QString drive = i < 0 ? QString() : DriveMEDIA->drives()[i].path;
    const QString shownBefore = DirMEDIA->path();
    if (!DirMEDIA->setPath(clean, drive.isEmpty() ? QStringLiteral("/") : drive))
        return false;
    startFolder_ = clean;
    drive_ = drive;
    {
        // The lists already stand in the folder: no drive change to follow.
        const QSignalBlocker quiet(DriveMEDIA);
        DriveMEDIA->setDrive(clean);
    }
    lastFolderOn_.insert(drive_, clean);
    if (DirMEDIA->path() == shownBefore) // no folder change raised: refresh all the same
        FormMain_DirMEDIA_Change();
    return true;
}

void FilePanel::refuseFolder(const char* title, const QString& what, const QString& path)
{
    if (notice_)
        notice_(icon::stop, QString::fromLatin1(title),
                QStringLiteral("the ") + what + QStringLiteral(" ") + QDir::toNativeSeparators(path) +
                    QStringLiteral(" cannot be read. the folder shown stays as it was."));
}

void FilePanel::FormMain_DriveMEDIA_Change()
{
    const QString drive = DriveMEDIA->drive();
    if (drive.isEmpty() || drive == drive_)
        return;
    const QString last = lastFolderOn_.value(drive);
    const bool opened = (!last.isEmpty() && DirMEDIA->setPath(last, drive)) || DirMEDIA->setPath(drive, drive);
    if (!opened) {
        const QSignalBlocker quiet(DriveMEDIA);
        if (!drive_.isEmpty())
            DriveMEDIA->setDrive(drive_);
        refuseFolder("cannot read drive", QStringLiteral("drive"), drive);
        return;
    }
    drive_ = drive;
    lastFolderOn_.insert(drive_, DirMEDIA->path());
    // The file list takes the folder list's folder, also when it was that folder before.
    if (folder_ != DirMEDIA->path())
        FormMain_DirMEDIA_Change();
}

void FilePanel::FormMain_DirMEDIA_Click()
{
    const QString target = DirMEDIA->list(DirMEDIA->listIndex());
    if (target.isEmpty() || target == DirMEDIA->path())
        return;
    if (!DirMEDIA->setPath(target)) {
        DirMEDIA->setListIndex(DirMEDIA->currentFolderLine());
        refuseFolder("cannot read folder", QStringLiteral("folder"), target);
        return;
    }
    lastFolderOn_.insert(drive_, DirMEDIA->path());
}

void FilePanel::FormMain_DirMEDIA_Change()
{
    folder_ = DirMEDIA->path();
    FileMEDIA.clear();
    // What interrupted saves left here goes before anyone sees the folder.
    storage::clearLeftovers(folder_);
    if (!folder_.isEmpty())
        FileMEDIA = QDir(folder_).entryList({QStringLiteral("*") + kCatalogueExtension}, QDir::Files,
                                            QDir::Name | QDir::IgnoreCase);

    refreshing_ = true;
    auto& m = GridSAVE->model();
    GridSAVE->hide();
    {
        grid::UpdateGuard hold(m);
        m.setRows(0);
        std::vector<std::vector<QString>> rows;
        rows.reserve(size_t(FileMEDIA.size()));
        for (const QString& f : FileMEDIA)
            rows.push_back({QString(), catalogueNameOf(f)});
        m.appendRows(std::move(rows));
        for (int r = 0; r < m.rows(); ++r)
            m.setCellPicture(r, 0, QStringLiteral("SAVEREF"));
        if (m.rows() > 0)
            m.setCurrentCell(0, 1);
    }
    LabelREFLIST->setCaption(savedCountCaption(int(FileMEDIA.size())));
    GridSAVE->show();
    refreshing_ = false;
    updateFileIcons();
}

int FilePanel::selectedIndex() const
{
    const int row = GridSAVE->model().row();
    return row >= 0 && row < FileMEDIA.size() ? row : -1;
}

QString FilePanel::selectedFileName() const
{
    const int i = selectedIndex();
    return i < 0 ? QString() : FileMEDIA.at(i);
}

QString FilePanel::selectedFilePath() const
{
    const QString name = selectedFileName();
    return name.isEmpty() ? QString() : QDir(folder_).filePath(name);
}

bool FilePanel::selectRow(int row)
{
    if (row < 0 || row >= FileMEDIA.size())
        return false;
    return GridSAVE->model().setCurrentCell(row, 1) || GridSAVE->model().row() == row;
}

QString FilePanel::nameText() const { return TextFILEMEDIA->text(); }

void FilePanel::setNameText(const QString& text) { TextFILEMEDIA->setText(text); }

void FilePanel::showForName()
{
    FrameFILE->show();
    FrameFILE->raise();
    DirMEDIA->refresh();
    FormMain_DirMEDIA_Change();
    focusNameBox();
}

void FilePanel::focusNameBox()
{
    TextFILEMEDIA->setFocus(Qt::OtherFocusReason);
    TextFILEMEDIA->setSelStart(int(TextFILEMEDIA->text().size()));
}

void FilePanel::setIcon(int index, bool enabled)
{
    forms::Image* icon = IconCLICK.at(index);
    icon->setEnabled(enabled);
    icon->setPictureResource(QString::fromLatin1(enabled ? kIcons[index].white : kIcons[index].grey));
}

void FilePanel::updateFileIcons()
{
    if (workAreaEnabled_ && !workAreaEnabled_())
        return;
    setIcon(kSaveIcon, !nameText().isEmpty());
    const bool listActive = forms::activeControl() == GridSAVE && !FileMEDIA.isEmpty();
    setIcon(kOpenIcon, listActive);
    setIcon(kDeleteIcon, listActive);
}

void FilePanel::GridSAVE_SelChange()
{
    if (refreshing_)
        return;
    const QString file = selectedFileName();
    if (!file.isEmpty())
        setNameText(catalogueNameOf(file));
}

void FilePanel::GridSAVE_Click()
{
    // A click on the row that is already current changes no selection, so the
    // selection change alone would leave the name box as it was.
    const int row = GridSAVE->model().mouseRow();
    if (row >= 0 && row == selectedIndex())
        setNameText(catalogueNameOf(FileMEDIA.at(row)));
    updateFileIcons();
}

void FilePanel::GridSAVE_MouseMove(int button, int, double, double)
{
    auto& m = GridSAVE->model();
    const int row = m.mouseRow();
    if (button == forms::kLeftButton && row >= 0 && row != m.row())
        m.setRow(row);
}

void FilePanel::GridSAVE_DblClick()
{
    if (!FileMEDIA.isEmpty())
        emit openRequested();
}

void FilePanel::GridSAVE_KeyPress(int keyAscii)
{
    if (keyAscii == forms::keys::kEnter)
        GridSAVE_DblClick();
}

void FilePanel::TextFILEMEDIA_KeyPress(int& keyAscii)
{
    if (keyAscii != forms::keys::kEnter)
        return;
    keyAscii = 0;
    if (!nameText().isEmpty())
        emit saveRequested();
}

void FilePanel::IconCLICK_Click(int index)
{
    if (index == kSaveIcon)
        emit saveRequested();
    else if (index == kOpenIcon)
        emit openRequested();
    else if (index == kDeleteIcon)
        emit deleteRequested();
}

void FilePanel::IconCLICK_MouseDown(int)
{
    ShapeSELECTION4->setBorderColor(kPressedColour);
}

void FilePanel::IconCLICK_MouseUp(int)
{
    ShapeSELECTION4->setBorderColor(kRestingColour);
}

void FilePanel::IconCLICK_MouseMove(int index, double x, double y)
{
    if (x >= 300 || y >= 300) {
        ShapeSELECTION4->hide();
        return;
    }
    ShapeSELECTION4->setTop(IconCLICK.at(index)->top() - 30);
    ShapeSELECTION4->show();
}

void FilePanel::FrameFILE_MouseMove() { ShapeSELECTION4->hide(); }

} // namespace catalogue
