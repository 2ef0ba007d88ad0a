#include "platform/grid/flexgrid_model.h"

#include <QStringList>
#include <algorithm>

namespace grid {

namespace {

// Far above what any list of the program holds; keeps a bad count from
// exhausting memory.
constexpr int kMaxRows = 1'000'000;
constexpr int kMaxCols = 10'000;

const std::vector<QString>& emptyCells()
{
    static const std::vector<QString> empty;
    return empty;
}

} // namespace

FlexGridModel::FlexGridModel(int rows, int cols, int fixedRows, int fixedCols)
{
    cols_ = std::clamp(cols, 0, kMaxCols);
    columns_.resize(std::size_t(cols_));
    rows = std::clamp(rows, 0, kMaxRows);
    rows_.reserve(std::size_t(rows));
    for (int r = 0; r < rows; ++r)
        rows_.push_back(makeRow({}));
    fixedRows_ = std::clamp(fixedRows, 0, this->rows());
    fixedCols_ = std::clamp(fixedCols, 0, cols_);
    if (this->rows() > 0 && cols_ > 0) {
        row_ = rowSel_ = std::min(fixedRows_, this->rows() - 1);
        col_ = colSel_ = std::min(fixedCols_, cols_ - 1);
    }
    topRow_ = fixedRows_;
    leftCol_ = fixedCols_;
}

FlexGridModel::Row FlexGridModel::makeRow(std::vector<QString> cells) const
{
    Row r;
    r.cells = std::move(cells);
    r.cells.resize(std::size_t(cols_));
    return r;
}

// --- notifications ---

void FlexGridModel::notifyContents()
{
    if (updateDepth_ > 0) {
        pendingContents_ = true;
        return;
    }
    contentsChanged();
}

void FlexGridModel::notifyLayout()
{
    if (updateDepth_ > 0) {
        pendingLayout_ = true;
        return;
    }
    layoutChanged();
}

void FlexGridModel::beginUpdate() { ++updateDepth_; }

void FlexGridModel::endUpdate()
{
    if (updateDepth_ == 0 || --updateDepth_ > 0)
        return;
    const bool layout = pendingLayout_;
    const bool contents = pendingContents_;
    pendingLayout_ = pendingContents_ = false;
    if (layout)
        layoutChanged();
    else if (contents)
        contentsChanged();
}

void FlexGridModel::refresh() { contentsChanged(); }

// --- shape ---

void FlexGridModel::fixAfterShapeChange(const Snapshot& before)
{
    bool moved = false;
    if (rows() == 0 || cols_ == 0) {
        row_ = col_ = rowSel_ = colSel_ = -1;
    } else {
        if (!validCell(row_, col_)) {
            row_ = row_ < 0 ? std::min(fixedRows_, rows() - 1) : std::min(row_, rows() - 1);
            col_ = col_ < 0 ? std::min(fixedCols_, cols_ - 1) : std::min(col_, cols_ - 1);
            rowSel_ = row_;
            colSel_ = col_;
            moved = true;
        }
        rowSel_ = std::clamp(rowSel_, 0, rows() - 1);
        colSel_ = std::clamp(colSel_, 0, cols_ - 1);
    }
    clampScroll();
    notifyLayout();
    if (moved && hasCurrentCell())
        enterCell();
    afterMove(before);
}

bool FlexGridModel::setRows(int n)
{
    if (n < fixedRows_ || n > kMaxRows)
        return false;
    if (n == rows())
        return true;
    const Snapshot before = snapshot();
    const bool hadCell = hasCurrentCell();
    if (hadCell && row_ >= n) {
        leaveCell();
        if (n < fixedRows_) { // a handler changed the grid under us
            afterMove(before);
            return false;
        }
    }
    if (n < rows()) {
        rows_.erase(rows_.begin() + n, rows_.end());
    } else {
        rows_.reserve(std::size_t(n));
        while (rows() < n)
            rows_.push_back(makeRow({}));
    }
    fixAfterShapeChange(before);
    return true;
}

bool FlexGridModel::setCols(int n)
{
    if (n < fixedCols_ || n > kMaxCols)
        return false;
    if (n == cols_)
        return true;
    const Snapshot before = snapshot();
    const bool hadCell = hasCurrentCell();
    if (hadCell && col_ >= n) {
        leaveCell();
        if (n < fixedCols_) {
            afterMove(before);
            return false;
        }
    }
    cols_ = n;
    columns_.resize(std::size_t(n));
    for (Row& r : rows_) {
        r.cells.resize(std::size_t(n));
        std::erase_if(r.formats, [n](const auto& f) { return f.first >= n; });
    }
    leftCol_ = std::min(leftCol_, std::max(fixedCols_, n - 1));
    fixAfterShapeChange(before);
    return true;
}

bool FlexGridModel::setFixedRows(int n)
{
    if (n < 0 || n > rows())
        return false;
    if (n == fixedRows_)
        return true;
    fixedRows_ = n;
    clampScroll();
    notifyLayout();
    return true;
}

bool FlexGridModel::setFixedCols(int n)
{
    if (n < 0 || n > cols_)
        return false;
    if (n == fixedCols_)
        return true;
    fixedCols_ = n;
    clampScroll();
    notifyLayout();
    return true;
}

bool FlexGridModel::appendRow(std::vector<QString> cells)
{
    return insertRow(rows(), std::move(cells));
}

bool FlexGridModel::insertRow(int index, std::vector<QString> cells)
{
    if (index < 0 || index > rows() || rows() >= kMaxRows)
        return false;
    const Snapshot before = snapshot();
    rows_.insert(rows_.begin() + index, makeRow(std::move(cells)));
    fixAfterShapeChange(before);
    return true;
}

bool FlexGridModel::appendRows(std::vector<std::vector<QString>> newRows)
{
    if (newRows.empty())
        return true;
    if (newRows.size() > std::size_t(kMaxRows - rows()))
        return false;
    const Snapshot before = snapshot();
    rows_.reserve(rows_.size() + newRows.size());
    for (auto& cells : newRows)
        rows_.push_back(makeRow(std::move(cells)));
    fixAfterShapeChange(before);
    return true;
}

bool FlexGridModel::removeRow(int index)
{
    if (index < 0 || index >= rows() || rows() - 1 < fixedRows_)
        return false;
    const Snapshot before = snapshot();
    const bool hadCell = hasCurrentCell();
    if (hadCell && row_ >= rows() - 1) {
        leaveCell();
        if (index >= rows() || rows() - 1 < fixedRows_) {
            afterMove(before);
            return false;
        }
    }
    rows_.erase(rows_.begin() + index);
    fixAfterShapeChange(before);
    return true;
}

const std::vector<QString>& FlexGridModel::rowCells(int row) const
{
    if (row < 0 || row >= rows())
        return emptyCells();
    return rows_[std::size_t(row)].cells;
}

void FlexGridModel::setFormatString(const QString& format)
{
    const QString columnsPart = format.section(QLatin1Char(';'), 0, 0);
    const QStringList entries = columnsPart.split(QLatin1Char('|'));
    UpdateGuard guard(*this);
    if (cols_ < int(entries.size()))
        setCols(int(entries.size()));
    if (rows() == 0)
        setRows(1);
    for (int c = 0; c < int(entries.size()) && c < cols_; ++c) {
        QString text = entries[c];
        Alignment a = Alignment::General;
        bool aligned = true;
        if (text.startsWith(QLatin1Char('<')))
            a = Alignment::Left;
        else if (text.startsWith(QLatin1Char('^')))
            a = Alignment::Center;
        else if (text.startsWith(QLatin1Char('>')))
            a = Alignment::Right;
        else
            aligned = false;
        if (aligned) {
            text.remove(0, 1);
            columns_[std::size_t(c)].align = a;
            columns_[std::size_t(c)].fixedAlign = a;
        }
        if (rows() > 0)
            rows_[0].cells[std::size_t(c)] = text;
    }
    notifyLayout();
}

// --- text ---

QString FlexGridModel::textMatrix(int row, int col) const
{
    if (!validCell(row, col))
        return {};
    return rows_[std::size_t(row)].cells[std::size_t(col)];
}

bool FlexGridModel::setTextMatrix(int row, int col, const QString& text)
{
    if (!validCell(row, col))
        return false;
    rows_[std::size_t(row)].cells[std::size_t(col)] = text;
    notifyContents();
    return true;
}

QString FlexGridModel::text() const { return textMatrix(row_, col_); }
bool FlexGridModel::setText(const QString& text) { return setTextMatrix(row_, col_, text); }

// --- current cell and selection ---

void FlexGridModel::raiseSelChange()
{
    // The selection's own handlers move the selection to read cells; a
    // nested raise from there would never end.
    if (inSelChange_)
        return;
    inSelChange_ = true;
    selChange();
    inSelChange_ = false;
}

void FlexGridModel::afterMove(const Snapshot& before)
{
    if (before.row != row_ || before.col != col_)
        rowColChange();
    if (before.row != row_ || before.col != col_ || before.rowSel != rowSel_ || before.colSel != colSel_)
        raiseSelChange();
}

bool FlexGridModel::setCurrentCell(int r, int c)
{
    if (!validCell(r, c))
        return false;
    const Snapshot before = snapshot();
    if (r != row_ || c != col_) {
        if (hasCurrentCell())
            leaveCell();
        // The leave handlers may have moved the cell (to here or elsewhere)
        // or reshaped the grid.
        if (!validCell(r, c)) {
            afterMove(before);
            return false;
        }
        if (r == row_ && c == col_) {
            afterMove(before);
            return true;
        }
        row_ = rowSel_ = r;
        col_ = colSel_ = c;
        notifyContents();
        enterCell();
        afterMove(before);
        return true;
    }
    if (rowSel_ != r || colSel_ != c) {
        rowSel_ = r;
        colSel_ = c;
        notifyContents();
    }
    afterMove(before);
    return true;
}

bool FlexGridModel::setRow(int row) { return setCurrentCell(row, col_); }
bool FlexGridModel::setCol(int col) { return setCurrentCell(row_, col); }

bool FlexGridModel::setRowSel(int row)
{
    if (row < 0 || row >= rows())
        return false;
    if (row != rowSel_) {
        const Snapshot before = snapshot();
        rowSel_ = row;
        notifyContents();
        afterMove(before);
    }
    return true;
}

bool FlexGridModel::setColSel(int col)
{
    if (col < 0 || col >= cols_)
        return false;
    if (col != colSel_) {
        const Snapshot before = snapshot();
        colSel_ = col;
        notifyContents();
        afterMove(before);
    }
    return true;
}

bool FlexGridModel::isSelected(int row, int col) const
{
    if (!hasCurrentCell())
        return false;
    return row >= std::min(row_, rowSel_) && row <= std::max(row_, rowSel_) && col >= std::min(col_, colSel_)
        && col <= std::max(col_, colSel_);
}

// --- scrolling ---

int FlexGridModel::maxTopRow() const
{
    int last = rows() - 1;
    if (scrollLimitRow_ >= 0)
        last = std::min(last, scrollLimitRow_);
    return std::max(fixedRows_, last);
}

int FlexGridModel::maxLeftCol() const
{
    int last = cols_ - 1;
    if (scrollLimitCol_ >= 0)
        last = std::min(last, scrollLimitCol_);
    return std::max(fixedCols_, last);
}

void FlexGridModel::clampScroll()
{
    const int top = std::clamp(topRow_, fixedRows_, maxTopRow());
    const int left = std::clamp(leftCol_, fixedCols_, maxLeftCol());
    if (top == topRow_ && left == leftCol_)
        return;
    topRow_ = top;
    leftCol_ = left;
    notifyLayout();
    scroll();
}

bool FlexGridModel::setTopRow(int row)
{
    if (row < 0 || row >= rows())
        return false;
    const int top = std::clamp(row, fixedRows_, maxTopRow());
    if (top != topRow_) {
        topRow_ = top;
        notifyLayout();
        scroll();
    }
    return true;
}

bool FlexGridModel::setLeftCol(int col)
{
    if (col < 0 || col >= cols_)
        return false;
    const int left = std::clamp(col, fixedCols_, maxLeftCol());
    if (left != leftCol_) {
        leftCol_ = left;
        notifyLayout();
        scroll();
    }
    return true;
}

void FlexGridModel::setScrollLimits(int maxTop, int maxLeft)
{
    scrollLimitRow_ = maxTop;
    scrollLimitCol_ = maxLeft;
    clampScroll();
}

void FlexGridModel::setMouseCell(int row, int col)
{
    mouseRow_ = (row >= 0 && row < rows()) ? row : -1;
    mouseCol_ = (col >= 0 && col < cols_) ? col : -1;
}

// --- sizes ---

int FlexGridModel::rowHeight(int row) const
{
    if (row < 0 || row >= rows())
        return 0;
    const int h = rows_[std::size_t(row)].height;
    return std::max(h < 0 ? defaultRowHeight_ : h, rowHeightMin_);
}

bool FlexGridModel::setRowHeight(int row, int twips)
{
    if (row < -1 || row >= rows() || twips < -1)
        return false;
    if (row == -1) {
        for (Row& r : rows_)
            r.height = twips;
    } else {
        rows_[std::size_t(row)].height = twips;
    }
    clampScroll();
    notifyLayout();
    return true;
}

void FlexGridModel::setDefaultRowHeight(int twips)
{
    defaultRowHeight_ = std::max(0, twips);
    notifyLayout();
}

void FlexGridModel::setRowHeightMin(int twips)
{
    rowHeightMin_ = std::max(0, twips);
    notifyLayout();
}

int FlexGridModel::colWidth(int col) const
{
    if (col < 0 || col >= cols_)
        return 0;
    const int w = columns_[std::size_t(col)].width;
    return w < 0 ? defaultColWidth_ : w;
}

bool FlexGridModel::setColWidth(int col, int twips)
{
    if (col < -1 || col >= cols_ || twips < -1)
        return false;
    if (col == -1) {
        for (Column& c : columns_)
            c.width = twips;
    } else {
        columns_[std::size_t(col)].width = twips;
    }
    notifyLayout();
    return true;
}

int FlexGridModel::colPos(int col) const
{
    if (col < 0 || col >= cols_)
        return 0;
    int x = 0;
    if (col < fixedCols_) {
        for (int c = 0; c < col; ++c)
            x += colWidth(c);
        return x;
    }
    for (int c = 0; c < fixedCols_; ++c)
        x += colWidth(c);
    if (col >= leftCol_) {
        for (int c = leftCol_; c < col; ++c)
            x += colWidth(c);
    } else {
        for (int c = col; c < leftCol_; ++c)
            x -= colWidth(c);
    }
    return x;
}

int FlexGridModel::rowPos(int row) const
{
    if (row < 0 || row >= rows())
        return 0;
    int y = 0;
    if (row < fixedRows_) {
        for (int r = 0; r < row; ++r)
            y += rowHeight(r);
        return y;
    }
    for (int r = 0; r < fixedRows_; ++r)
        y += rowHeight(r);
    if (row >= topRow_) {
        for (int r = topRow_; r < row; ++r)
            y += rowHeight(r);
    } else {
        for (int r = row; r < topRow_; ++r)
            y -= rowHeight(r);
    }
    return y;
}

Alignment FlexGridModel::colAlignment(int col) const
{
    return (col >= 0 && col < cols_) ? columns_[std::size_t(col)].align : Alignment::General;
}

bool FlexGridModel::setColAlignment(int col, Alignment a)
{
    if (col < 0 || col >= cols_)
        return false;
    columns_[std::size_t(col)].align = a;
    notifyContents();
    return true;
}

Alignment FlexGridModel::fixedAlignment(int col) const
{
    return (col >= 0 && col < cols_) ? columns_[std::size_t(col)].fixedAlign : Alignment::General;
}

// --- cell formats ---

const FlexGridModel::CellFormat* FlexGridModel::format(int r, int c) const
{
    if (!validCell(r, c))
        return nullptr;
    for (const auto& f : rows_[std::size_t(r)].formats)
        if (f.first == c)
            return &f.second;
    return nullptr;
}

FlexGridModel::CellFormat* FlexGridModel::formatFor(int r, int c)
{
    if (!validCell(r, c))
        return nullptr;
    auto& formats = rows_[std::size_t(r)].formats;
    auto it = std::lower_bound(formats.begin(), formats.end(), c, [](const auto& f, int col) { return f.first < col; });
    if (it == formats.end() || it->first != c)
        it = formats.insert(it, {c, CellFormat{}});
    return &it->second;
}

QString FlexGridModel::cellFontName(int row, int col) const
{
    const CellFormat* f = format(row, col);
    return f && !f->fontName.isEmpty() ? f->fontName : fontName_;
}

bool FlexGridModel::setCellFontName(int row, int col, const QString& name)
{
    CellFormat* f = formatFor(row, col);
    if (!f)
        return false;
    f->fontName = name;
    notifyContents();
    return true;
}

double FlexGridModel::cellFontSize(int row, int col) const
{
    const CellFormat* f = format(row, col);
    return f && f->fontSize > 0 ? f->fontSize : fontSize_;
}

bool FlexGridModel::setCellFontSize(int row, int col, double points)
{
    if (!(points > 0 && points <= 2048))
        return false;
    CellFormat* f = formatFor(row, col);
    if (!f)
        return false;
    f->fontSize = points;
    notifyContents();
    return true;
}

bool FlexGridModel::cellFontBold(int row, int col) const
{
    const CellFormat* f = format(row, col);
    return f && f->bold > 0;
}

bool FlexGridModel::setCellFontBold(int row, int col, bool on)
{
    CellFormat* f = formatFor(row, col);
    if (!f)
        return false;
    f->bold = on ? 1 : 0;
    notifyContents();
    return true;
}

bool FlexGridModel::cellFontItalic(int row, int col) const
{
    const CellFormat* f = format(row, col);
    return f && f->italic > 0;
}

bool FlexGridModel::setCellFontItalic(int row, int col, bool on)
{
    CellFormat* f = formatFor(row, col);
    if (!f)
        return false;
    f->italic = on ? 1 : 0;
    notifyContents();
    return true;
}

bool FlexGridModel::hasCellBackColor(int row, int col) const
{
    const CellFormat* f = format(row, col);
    return f && f->back >= 0;
}

Bgr FlexGridModel::cellForeColor(int row, int col) const
{
    const CellFormat* f = format(row, col);
    if (f && f->fore >= 0)
        return Bgr(f->fore);
    return (row < fixedRows_ || col < fixedCols_) ? foreColorFixed_ : foreColor_;
}

bool FlexGridModel::setCellForeColor(int row, int col, Bgr color)
{
    CellFormat* f = formatFor(row, col);
    if (!f)
        return false;
    f->fore = qint64(color & 0xFFFFFF);
    notifyContents();
    return true;
}

Bgr FlexGridModel::cellBackColor(int row, int col) const
{
    const CellFormat* f = format(row, col);
    if (f && f->back >= 0)
        return Bgr(f->back);
    return (row < fixedRows_ || col < fixedCols_) ? backColorFixed_ : backColor_;
}

bool FlexGridModel::setCellBackColor(int row, int col, Bgr color)
{
    CellFormat* f = formatFor(row, col);
    if (!f)
        return false;
    f->back = qint64(color & 0xFFFFFF);
    notifyContents();
    return true;
}

QString FlexGridModel::cellPicture(int row, int col) const
{
    const CellFormat* f = format(row, col);
    return f ? f->picture : QString();
}

bool FlexGridModel::setCellPicture(int row, int col, const QString& name)
{
    CellFormat* f = formatFor(row, col);
    if (!f)
        return false;
    f->picture = name;
    notifyContents();
    return true;
}

// --- grid-wide appearance ---

void FlexGridModel::setFontName(const QString& name)
{
    fontName_ = name;
    notifyContents();
}

void FlexGridModel::setFontSize(double points)
{
    if (!(points > 0 && points <= 2048))
        return;
    fontSize_ = points;
    notifyContents();
}

#define GRID_COLOR_SETTER(Name, member) \
    void FlexGridModel::Name(Bgr c)     \
    {                                   \
        member = c & 0xFFFFFF;          \
        notifyContents();               \
    }
GRID_COLOR_SETTER(setBackColor, backColor_)
GRID_COLOR_SETTER(setForeColor, foreColor_)
GRID_COLOR_SETTER(setBackColorFixed, backColorFixed_)
GRID_COLOR_SETTER(setForeColorFixed, foreColorFixed_)
GRID_COLOR_SETTER(setBackColorSel, backColorSel_)
GRID_COLOR_SETTER(setForeColorSel, foreColorSel_)
GRID_COLOR_SETTER(setGridColor, gridColor_)
#undef GRID_COLOR_SETTER

void FlexGridModel::setGridLines(bool on)
{
    gridLines_ = on;
    notifyContents();
}

// --- sorting ---

bool FlexGridModel::sortByColumn(int col, SortOrder order)
{
    if (col < 0 || col >= cols_)
        return false;
    if (rows() - fixedRows_ < 2)
        return true;
    const auto c = std::size_t(col);
    const auto first = rows_.begin() + fixedRows_;
    if (order == SortOrder::Ascending)
        std::stable_sort(first, rows_.end(), [c](const Row& a, const Row& b) { return a.cells[c] < b.cells[c]; });
    else
        std::stable_sort(first, rows_.end(), [c](const Row& a, const Row& b) { return b.cells[c] < a.cells[c]; });
    notifyLayout(); // row heights travel with their rows
    return true;
}

} // namespace grid
