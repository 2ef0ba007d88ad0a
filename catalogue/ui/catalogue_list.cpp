#include "catalogue/ui/catalogue_list.h"

#include "platform/forms/glyphs.h"
#include "platform/forms/key_codes.h"
#include "platform/forms/palette.h"
#include "platform/forms/units.h"

#include <algorithm>
#include <array>

namespace catalogue {

namespace {

constexpr std::array<int, 5> kColumnWidths = {600, 1500, 3200, 1500, 480};
constexpr int kSortFrameWidth = 240;
constexpr int kSortFrameHeight = 255;

} // namespace

QString catalogueTooltip(int mouseRow, int mouseCol)
{
    if (mouseRow == 0) {
        static const std::array<QString, 5> by = {QString(), QStringLiteral("media type"), QStringLiteral("title"),
                                                  QStringLiteral("author"), QStringLiteral("year")};
        QString t = QStringLiteral("click to sort all media resources by ");
        if (mouseCol >= 0 && mouseCol < int(by.size()))
            t += by[size_t(mouseCol)];
        return t;
    }
    if (mouseRow < 0)
        return {};
    if (mouseCol == 0)
        return QStringLiteral("check media resource items to include or remove them from your reference list");
    return QStringLiteral("double click a media resource item to view all its details above");
}

CatalogueList::CatalogueList(forms::FlexGridView& grid, CatalogueHost& host, QObject* parent)
    : QObject(parent), grid_(grid), host_(host)
{
    grid_.setElideText(true);
    auto& m = model();
    m.setCols(kFieldCount);
    m.setRows(1); // an empty catalogue: the header row only
    m.setFixedRows(1);
    m.setFixedCols(1);
    m.setFormatString(kCatalogueHeader);
    m.setFontName(QStringLiteral("Tahoma"));
    m.setFontSize(8.25);
    if (m.tag().isEmpty())
        m.setTag(QStringLiteral("0")); // the first header sort is ascending
    setColumnWidths();

    if (QWidget* area = grid_.parentWidget()) {
        frameSort_ = new forms::Frame(area);
        frameSort_->setObjectName(QStringLiteral("FrameSORT"));
        frameSort_->setBorderStyle(0);
        frameSort_->setBackColor(palette::kHeaderRow);
        frameSort_->move(0, 0, kSortFrameWidth, kSortFrameHeight);
        labelSort_ = new forms::Label(frameSort_);
        labelSort_->setObjectName(QStringLiteral("LabelSORT"));
        labelSort_->setFontName(QString::fromLatin1(forms::kMarlett));
        labelSort_->setForeColor(palette::kGlyph);
        labelSort_->setBackStyle(0);
        labelSort_->move(0, 0, kSortFrameWidth, kSortFrameHeight);
        frameSort_->hide();
    }

    connect(&grid_, &forms::FlexGridView::mouseUp, this, &CatalogueList::Grid_MouseUp);
    connect(&grid_, &forms::FlexGridView::keyDown, this, &CatalogueList::Grid_KeyDown);
    connect(&grid_, &forms::FlexGridView::mouseMove, this, &CatalogueList::Grid_MouseMove);
    connect(&grid_, &forms::FlexGridView::dblClick, this, &CatalogueList::Grid_DblClick);
    connect(&grid_, &forms::FlexGridView::gotFocus, this, &CatalogueList::Grid_GotFocus);
    connect(&grid_, &forms::FlexGridView::lostFocus, this, &CatalogueList::Grid_LostFocus);
    connect(&grid_, &forms::FlexGridView::leaveCell, this, &CatalogueList::Grid_LeaveCell);
}

CatalogueList::~CatalogueList() = default;

void CatalogueList::setColumnWidths()
{
    for (size_t c = 0; c < kColumnWidths.size(); ++c)
        model().setColWidth(int(c), kColumnWidths[c]);
}

void CatalogueList::formatTick(int row)
{
    auto& m = model();
    m.setCellFontName(row, checkMark, kTickFont);
    m.setCellFontSize(row, checkMark, kTickPoints);
    m.setCellForeColor(row, checkMark, kTickColour);
}

void CatalogueList::loadCatalogue(const Catalogue& records)
{
    auto& m = model();
    const size_t n = std::min(records.size(), size_t(kMaxRecords));
    {
        grid::UpdateGuard hold(m);
        m.setRows(1);
        std::vector<std::vector<QString>> rows;
        rows.reserve(n);
        for (size_t r = 0; r < n; ++r)
            rows.emplace_back(records[r].fields.begin(), records[r].fields.end());
        m.appendRows(std::move(rows));
        for (int r = 1; r < m.rows(); ++r)
            formatTick(r);
        setColumnWidths();
    }
    if (n > 0)
        m.setCurrentCell(int(n), kFieldCount - 1);
}

CatalogueRecord CatalogueList::recordAt(int row) const
{
    CatalogueRecord rec;
    const std::vector<QString>& cells = model().rowCells(row);
    const size_t n = std::min(cells.size(), rec.fields.size());
    std::copy_n(cells.begin(), n, rec.fields.begin());
    return rec;
}

Catalogue CatalogueList::takeCatalogue() const
{
    Catalogue records;
    records.reserve(size_t(std::max(0, itemCount())));
    for (int r = 1; r < model().rows(); ++r)
        records.push_back(recordAt(r));
    return records;
}

bool CatalogueList::appendRecord(const CatalogueRecord& record)
{
    auto& m = model();
    if (itemCount() >= kMaxRecords)
        return false;
    if (!m.appendRow(std::vector<QString>(record.fields.begin(), record.fields.end())))
        return false;
    formatTick(m.rows() - 1);
    return true;
}

void CatalogueList::clear()
{
    model().setRows(1);
    model().refresh();
}

void CatalogueList::toggleTick(int row)
{
    auto& m = model();
    m.setCurrentCell(row, checkMark);
    formatTick(row);
    m.setText(m.text() == kTick ? QString() : kTick);
}

void CatalogueList::selectRow(int row)
{
    auto& m = model();
    m.setCurrentCell(row, mediaType);
    m.setColSel(listDate);
}

void CatalogueList::sortByHeader(int col)
{
    auto& m = model();
    if (col < 0 || col >= m.cols())
        return;
    const bool ascending = m.tag().trimmed().toDouble() == 0;
    m.setCol(col);
    m.sortByColumn(col, ascending ? grid::SortOrder::Ascending : grid::SortOrder::Descending);
    m.setTag(ascending ? QStringLiteral("1") : QStringLiteral("0"));
    m.setRow(1);
    m.setRowSel(m.rows() - 1);
    if (frameSort_) {
        const int gridLeft = forms::pxToTwips(grid_.x());
        const int gridTop = forms::pxToTwips(grid_.y());
        frameSort_->move(gridLeft + m.colPos(col) + m.colWidth(col) - frameSort_->widthTw() - 30, gridTop,
                         frameSort_->widthTw(), frameSort_->heightTw());
        labelSort_->setCaption(ascending ? QStringLiteral("5") : QStringLiteral("6"));
        frameSort_->show();
        frameSort_->raise();
    }
}

void CatalogueList::Grid_MouseUp(int, int, double, double)
{
    auto& m = model();
    if (m.rows() <= 1)
        return;
    const int row = m.mouseRow();
    const int col = m.mouseCol();
    if (row < 0 || col < 0)
        return;
    // The header's tick cell is no item: a release there only sorts.
    if (col == checkMark && row > 0)
        toggleTick(row);
    if (row == 0)
        sortByHeader(col);
    else
        selectRow(row);
}

void CatalogueList::Grid_KeyDown(int keyCode, int)
{
    if (keyCode != forms::keys::kSpace)
        return;
    auto& m = model();
    const int row = m.row();
    if (row < 1 || row >= m.rows())
        return;
    m.setCol(checkMark);
    m.setText(m.text() == kTick ? QString() : kTick);
    m.setCol(mediaType);
    m.setColSel(listDate);
}

void CatalogueList::Grid_MouseMove(int button, int, double, double)
{
    auto& m = model();
    const int row = m.mouseRow();
    const int col = m.mouseCol();
    if (row >= 0 && col >= 0)
        grid_.setToolTip(catalogueTooltip(row, col));
    // Dragging moves the current row with the pointer, over item rows only.
    if (button == forms::kLeftButton && row > 0 && row != m.row())
        m.setRow(row);
}

void CatalogueList::Grid_DblClick()
{
    auto& m = model();
    const int row = m.mouseRow();
    if (row <= 0 || m.mouseCol() <= 0 || row >= m.rows())
        return;
    m.setCol(checkMark);
    m.setRow(row);
    m.setCol(mediaType);
    host_.loadRecord(recordAt(row));
    for (int c = listDate; c < kFieldCount; ++c)
        m.setCol(c);
}

void CatalogueList::Grid_GotFocus()
{
    host_.resetAuthorScroll();
    auto& m = model();
    m.setCol(mediaType);
    m.setColSel(listDate);
    host_.setCopyPasteEnabled(false);
}

void CatalogueList::Grid_LostFocus()
{
    host_.setCopyPasteEnabled(true);
    if (frameSort_)
        frameSort_->hide();
}

void CatalogueList::Grid_LeaveCell()
{
    if (model().row() > 0 && frameSort_ && frameSort_->shown())
        frameSort_->hide();
}

} // namespace catalogue
