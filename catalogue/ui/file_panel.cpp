#include "catalogue/ui/file_panel.h"

#include "catalogue/catalogue_file.h"
#include "platform/forms/control.h"

#include <QDir>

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

constexpr quint32 kLabelColour = 0xE0E0E0;
constexpr quint32 kPressedColour = 0x808080;
constexpr quint32 kRestingColour = 0x404040;
constexpr int kEnter = 13;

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

FilePanel::FilePanel(QWidget* parent) : forms::Frame(parent)
{
    setObjectName(QStringLiteral("FrameFILE"));
    setBorderStyle(0);
    setBackColor(0x404040);
    move(1065, 675, 3645, 5310);

    labelFileName_ = makeLabel(this, QStringLiteral("save or open a media catalogue"), 630, 0, 2700, 195);
    labelFileName_->setObjectName(QStringLiteral("LabelFILENAME"));
    labelFileName_->setFontBold(true);
    labelFileName_->setForeColor(0xC0C0C0);
    labelSaveAs_ = makeLabel(this, QStringLiteral("save media resource catalogue as"), 630, 285, 2445, 195);

    textFileMedia_ = new forms::TextBox(this);
    textFileMedia_->setObjectName(QStringLiteral("TextFILEMEDIA"));
    textFileMedia_->move(630, 480, 2910, 255);
    textFileMedia_->setToolTipText(QStringLiteral("type a description to save the current media resource catalogue"));
    textFileMedia_->setBackColor(0xFFFFFF);
    textFileMedia_->setFocusMarking(true);

    // The folder is the catalogue folder; it is shown, not chosen.
    labelFolderHeading_ = makeLabel(this, QStringLiteral("folder"), 630, 840, 420, 195);
    labelFolder_ = makeLabel(this, QString(), 630, 1035, 2910, 480);
    labelFolder_->setObjectName(QStringLiteral("LabelFOLDER"));

    labelRefList_ = makeLabel(this, savedCountCaption(0), 630, 3540, 1890, 195);
    labelRefList_->setObjectName(QStringLiteral("LabelREFLIST"));

    gridSave_ = new forms::FlexGridView(this);
    gridSave_->setObjectName(QStringLiteral("GridSAVE"));
    gridSave_->setGeometry(forms::twipsRect(735, 3840, 2325, 1275));
    gridSave_->setToolTip(QStringLiteral("click to select a saved media resource catalogue"));
    {
        auto& m = gridSave_->model();
        m.setFixedRows(0);
        m.setFixedCols(0);
        m.setCols(2);
        m.setRows(0);
        m.setColWidth(0, 240);
        m.setColWidth(1, 2400);
        m.setColAlignment(1, grid::Alignment::Left);
        m.setGridLines(false);
    }

    shapeSelection4_ = new forms::Shape(this);
    shapeSelection4_->setObjectName(QStringLiteral("ShapeSELECTION4"));
    shapeSelection4_->setBorderColor(kRestingColour);
    shapeSelection4_->move(0, 0, 570, 480);
    shapeSelection4_->hide();

    for (int i = kSaveIcon; i <= kDeleteIcon; ++i) {
        forms::Image* icon = iconClick_.add(i, this);
        icon->setObjectName(QStringLiteral("IconCLICK%1").arg(i));
        icon->move(30, kIcons[i].top, 240, 225);
        icon->setToolTipText(QString::fromLatin1(kIcons[i].tooltip));
        icon->setHandCursor(true);
        setIcon(i, false);
    }

    lineDivide4_ = new forms::Line(this);
    lineDivide4_->setObjectName(QStringLiteral("LineDIVIDE4"));
    lineDivide4_->setBorderColor(kRestingColour);
    lineDivide4_->setPoints(3585, 0, 3585, 6795);

    connect(textFileMedia_, &forms::TextBox::change, this, &FilePanel::updateFileIcons);
    connect(textFileMedia_, &forms::TextBox::gotFocus, this, &FilePanel::updateFileIcons);
    connect(textFileMedia_, &forms::TextBox::lostFocus, this, &FilePanel::updateFileIcons);
    connect(textFileMedia_, &forms::TextBox::keyPress, this, &FilePanel::TextFILEMEDIA_KeyPress);

    connect(gridSave_, &forms::FlexGridView::selChange, this, &FilePanel::GridSAVE_SelChange);
    connect(gridSave_, &forms::FlexGridView::mouseMove, this, &FilePanel::GridSAVE_MouseMove);
    connect(gridSave_, &forms::FlexGridView::dblClick, this, &FilePanel::GridSAVE_DblClick);
    connect(gridSave_, &forms::FlexGridView::keyPress, this, &FilePanel::GridSAVE_KeyPress);
    connect(gridSave_, &forms::FlexGridView::gotFocus, this, &FilePanel::updateFileIcons);
    connect(gridSave_, &forms::FlexGridView::lostFocus, this, &FilePanel::updateFileIcons);
    connect(gridSave_, &forms::FlexGridView::click, this, &FilePanel::updateFileIcons);

    iconClick_.on(&forms::Image::click, [this](int i) { IconCLICK_Click(i); });
    iconClick_.on(&forms::Image::mouseDown, [this](int i, int, int, double, double) { IconCLICK_MouseDown(i); });
    iconClick_.on(&forms::Image::mouseUp, [this](int i, int, int, double, double) { IconCLICK_MouseUp(i); });
    iconClick_.on(&forms::Image::mouseMove,
                  [this](int i, int, int, double x, double y) { IconCLICK_MouseMove(i, x, y); });
    connect(this, &forms::Frame::mouseMove, this, &FilePanel::FrameFILE_MouseMove);
}

void FilePanel::setFolder(const QString& path)
{
    folder_ = path;
    labelFolder_->setCaption(QDir::toNativeSeparators(path));
    refresh();
}

void FilePanel::refresh()
{
    files_.clear();
    if (!folder_.isEmpty()) {
        QDir dir(folder_);
        if (!dir.exists())
            QDir().mkpath(folder_);
        files_ = dir.entryList({QStringLiteral("*") + kCatalogueExtension}, QDir::Files,
                               QDir::Name | QDir::IgnoreCase);
    }

    refreshing_ = true;
    auto& m = gridSave_->model();
    gridSave_->hide();
    {
        grid::UpdateGuard hold(m);
        m.setRows(0);
        std::vector<std::vector<QString>> rows;
        rows.reserve(size_t(files_.size()));
        for (const QString& f : files_)
            rows.push_back({QString(), catalogueNameOf(f)});
        m.appendRows(std::move(rows));
    }
    labelRefList_->setCaption(savedCountCaption(int(files_.size())));
    gridSave_->show();
    refreshing_ = false;
    updateFileIcons();
}

int FilePanel::selectedIndex() const
{
    const int row = gridSave_->model().row();
    return row >= 0 && row < files_.size() ? row : -1;
}

QString FilePanel::selectedFileName() const
{
    const int i = selectedIndex();
    return i < 0 ? QString() : files_.at(i);
}

QString FilePanel::selectedFilePath() const
{
    const QString name = selectedFileName();
    return name.isEmpty() ? QString() : QDir(folder_).filePath(name);
}

bool FilePanel::selectRow(int row)
{
    if (row < 0 || row >= files_.size())
        return false;
    return gridSave_->model().setCurrentCell(row, 1) || gridSave_->model().row() == row;
}

QString FilePanel::nameText() const { return textFileMedia_->text(); }

void FilePanel::setNameText(const QString& text) { textFileMedia_->setText(text); }

void FilePanel::showForName()
{
    show();
    raise();
    refresh();
    textFileMedia_->setFocus(Qt::OtherFocusReason);
    textFileMedia_->setSelStart(int(textFileMedia_->text().size()));
}

void FilePanel::setIcon(int index, bool enabled)
{
    forms::Image* icon = iconClick_.at(index);
    icon->setEnabled(enabled);
    icon->setPictureResource(QString::fromLatin1(enabled ? kIcons[index].white : kIcons[index].grey));
}

void FilePanel::updateFileIcons()
{
    if (workAreaEnabled_ && !workAreaEnabled_())
        return;
    setIcon(kSaveIcon, !nameText().isEmpty());
    const bool listActive = forms::activeControl() == gridSave_ && !files_.isEmpty();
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

void FilePanel::GridSAVE_MouseMove(int button, int, double, double)
{
    auto& m = gridSave_->model();
    const int row = m.mouseRow();
    if (button == forms::kLeftButton && row >= 0 && row != m.row())
        m.setRow(row);
}

void FilePanel::GridSAVE_DblClick()
{
    if (!files_.isEmpty())
        emit openRequested();
}

void FilePanel::GridSAVE_KeyPress(int keyAscii)
{
    if (keyAscii == kEnter)
        GridSAVE_DblClick();
}

void FilePanel::TextFILEMEDIA_KeyPress(int& keyAscii)
{
    if (keyAscii != kEnter)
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
    shapeSelection4_->setBorderColor(kPressedColour);
}

void FilePanel::IconCLICK_MouseUp(int)
{
    shapeSelection4_->setBorderColor(kRestingColour);
}

void FilePanel::IconCLICK_MouseMove(int index, double x, double y)
{
    if (x >= 300 || y >= 300) {
        shapeSelection4_->hide();
        return;
    }
    shapeSelection4_->setTop(iconClick_.at(index)->top() - 30);
    shapeSelection4_->show();
}

void FilePanel::FrameFILE_MouseMove() { shapeSelection4_->hide(); }

} // namespace catalogue
