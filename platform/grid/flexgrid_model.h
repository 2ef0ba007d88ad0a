#pragma once
// The grid control's state and behaviour, without a display.
//
// Rows and columns of text, indexed from 0; the first fixedRows() rows and
// fixedCols() columns are fixed (headers). Sizes are in twips, colours are
// &HBBGGRR values. The current cell (row(), col()) and the other end of the
// selection (rowSel(), colSel()) follow the control's rules:
//  - every move of the current cell, by code or by the user, raises leaveCell
//    before and enterCell after the move, synchronously and nested inside the
//    call that moved; a move to the cell already current raises neither;
//  - moving the current cell collapses the selection onto it;
//  - a move, a size or an index out of range is ignored (the call returns
//    false where it can say so) and changes nothing;
//  - when rows or columns are removed from under the current cell, it moves
//    to the nearest remaining cell, with leaveCell raised before the removal
//    and enterCell after it.
// Cell formats are stored sparsely; a cell without its own format shows the
// grid's font and colours, and the cell getters return those.

#include "platform/grid/signal.h"

#include <QString>
#include <QtGlobal>
#include <vector>

namespace grid {

using Bgr = quint32; // &HBBGGRR

enum class Alignment { General, Left, Center, Right };
enum class SortOrder { Ascending, Descending };

class FlexGridModel {
public:
    explicit FlexGridModel(int rows = 2, int cols = 2, int fixedRows = 1, int fixedCols = 1);
    FlexGridModel(const FlexGridModel&) = delete;
    FlexGridModel& operator=(const FlexGridModel&) = delete;

    // --- shape ---
    int rows() const { return int(rows_.size()); }
    int cols() const { return cols_; }
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    bool setRows(int n);      // never below fixedRows()
    bool setCols(int n);      // never below fixedCols()
    bool setFixedRows(int n); // 0..rows()
    bool setFixedCols(int n); // 0..cols()

    bool appendRow(std::vector<QString> cells = {});            // extra cells are dropped
    bool insertRow(int index, std::vector<QString> cells = {}); // index 0..rows()
    bool removeRow(int index);                                  // not below fixedRows() rows
    // Bulk path for loading a whole catalogue without a notification per cell.
    bool appendRows(std::vector<std::vector<QString>> rows);
    const std::vector<QString>& rowCells(int row) const; // empty vector when out of range

    // Header from a format string such as "<|<media|<title": "|" separates
    // columns, a leading "<", "^" or ">" aligns the column left, centred or
    // right (its header and its cells), the rest is the text of row 0. Grows
    // the grid to hold the header; never removes rows or columns. Text after
    // a ";" (row headers) is ignored.
    void setFormatString(const QString& format);

    // --- text ---
    QString textMatrix(int row, int col) const;
    bool setTextMatrix(int row, int col, const QString& text);
    QString text() const; // the current cell
    bool setText(const QString& text);

    // --- current cell and selection ---
    int row() const { return row_; } // -1 while the grid has no cell
    int col() const { return col_; }
    int rowSel() const { return rowSel_; }
    int colSel() const { return colSel_; }
    bool setRow(int row);
    bool setCol(int col);
    bool setCurrentCell(int row, int col); // one move, one leave/enter pair
    bool setRowSel(int row);
    bool setColSel(int col);
    bool isSelected(int row, int col) const; // inside the range spanned by the current cell and the selection end

    // --- scrolling ---
    int topRow() const { return topRow_; }
    int leftCol() const { return leftCol_; }
    // A top row past the last row is refused; one beyond what can scroll is
    // clamped to the scroll limit.
    bool setTopRow(int row);
    bool setLeftCol(int col);
    // The view reports how far it can scroll (largest top row / left column);
    // -1 means no limit beyond the last row / column.
    void setScrollLimits(int maxTopRow, int maxLeftCol);
    int maxTopRow() const;
    int maxLeftCol() const;

    // --- pointer (written by the view) ---
    int mouseRow() const { return mouseRow_; } // -1 when not over a row
    int mouseCol() const { return mouseCol_; }
    void setMouseCell(int row, int col);

    // --- sizes, twips ---
    int rowHeight(int row) const; // effective: own or default height, at least rowHeightMin()
    bool setRowHeight(int row, int twips); // row -1: every row; twips -1: back to the default
    int defaultRowHeight() const { return defaultRowHeight_; }
    void setDefaultRowHeight(int twips);
    int rowHeightMin() const { return rowHeightMin_; }
    void setRowHeightMin(int twips);
    int colWidth(int col) const;
    bool setColWidth(int col, int twips); // col -1: every column; twips -1: back to the default
    int defaultColWidth() const { return defaultColWidth_; }
    // Left / top of a column / row inside the grid, as displayed (fixed part first, then from leftCol / topRow).
    int colPos(int col) const;
    int rowPos(int row) const;

    Alignment colAlignment(int col) const;
    bool setColAlignment(int col, Alignment a);
    Alignment fixedAlignment(int col) const;

    // --- cell format: (row, col) and current-cell forms ---
    QString cellFontName(int row, int col) const;
    bool setCellFontName(int row, int col, const QString& name);
    double cellFontSize(int row, int col) const;
    bool setCellFontSize(int row, int col, double points);
    bool cellFontBold(int row, int col) const;
    bool setCellFontBold(int row, int col, bool on);
    bool cellFontItalic(int row, int col) const;
    bool setCellFontItalic(int row, int col, bool on);
    Bgr cellForeColor(int row, int col) const;
    bool setCellForeColor(int row, int col, Bgr color);
    Bgr cellBackColor(int row, int col) const;
    bool setCellBackColor(int row, int col, Bgr color);
    bool hasCellBackColor(int row, int col) const;
    // A bitmap shown in the cell beside its text, by resource name ("" for none).
    QString cellPicture(int row, int col) const;
    bool setCellPicture(int row, int col, const QString& name);

    QString cellFontName() const { return cellFontName(row_, col_); }
    bool setCellFontName(const QString& name) { return setCellFontName(row_, col_, name); }
    double cellFontSize() const { return cellFontSize(row_, col_); }
    bool setCellFontSize(double points) { return setCellFontSize(row_, col_, points); }
    bool cellFontBold() const { return cellFontBold(row_, col_); }
    bool setCellFontBold(bool on) { return setCellFontBold(row_, col_, on); }
    bool cellFontItalic() const { return cellFontItalic(row_, col_); }
    bool setCellFontItalic(bool on) { return setCellFontItalic(row_, col_, on); }
    Bgr cellForeColor() const { return cellForeColor(row_, col_); }
    bool setCellForeColor(Bgr color) { return setCellForeColor(row_, col_, color); }
    Bgr cellBackColor() const { return cellBackColor(row_, col_); }
    bool setCellBackColor(Bgr color) { return setCellBackColor(row_, col_, color); }
    QString cellPicture() const { return cellPicture(row_, col_); }
    bool setCellPicture(const QString& name) { return setCellPicture(row_, col_, name); }

    // --- grid-wide appearance ---
    QString fontName() const { return fontName_; }
    void setFontName(const QString& name);
    double fontSize() const { return fontSize_; }
    void setFontSize(double points);
    Bgr backColor() const { return backColor_; }
    void setBackColor(Bgr c);
    Bgr foreColor() const { return foreColor_; }
    void setForeColor(Bgr c);
    Bgr backColorFixed() const { return backColorFixed_; }
    void setBackColorFixed(Bgr c);
    Bgr foreColorFixed() const { return foreColorFixed_; }
    void setForeColorFixed(Bgr c);
    Bgr backColorSel() const { return backColorSel_; }
    void setBackColorSel(Bgr c);
    Bgr foreColorSel() const { return foreColorSel_; }
    void setForeColorSel(Bgr c);
    Bgr gridColor() const { return gridColor_; }
    void setGridColor(Bgr c);
    Bgr gridColorFixed() const { return gridColorFixed_; }
    bool gridLines() const { return gridLines_; }
    void setGridLines(bool on);

    QString tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    // --- sorting: the non-fixed rows, whole rows with their formats and heights ---
    // Case-sensitive text order (UTF-16 code units), stable in both directions.
    bool sortByColumn(int col, SortOrder order);
    bool sortByCurrentColumn(SortOrder order) { return sortByColumn(col_, order); }

    // --- repainting ---
    // Between beginUpdate() and the matching endUpdate() the display
    // notifications are held back and sent once at the end. The cell events
    // (leave, enter, selection, scroll) are never held back.
    void beginUpdate();
    void endUpdate();
    bool updating() const { return updateDepth_ > 0; }
    void refresh(); // asks the view to repaint now

    // --- events ---
    Signal<> leaveCell;     // the current cell is about to move; row()/col() are the cell being left
    Signal<> enterCell;     // the current cell has moved
    Signal<> rowColChange;  // after enterCell, when row() or col() differ
    Signal<> selChange;     // the selection range changed; not raised again from inside its own slots
    Signal<> scroll;        // topRow() or leftCol() changed
    // For the view: contents changed (repaint) / geometry changed (re-layout and repaint).
    Signal<> contentsChanged;
    Signal<> layoutChanged;

private:
    struct CellFormat {
        QString fontName; // empty: the grid's
        double fontSize = 0; // <= 0: the grid's
        qint8 bold = -1;     // -1: the grid's (not bold)
        qint8 italic = -1;
        qint64 fore = -1; // -1: the grid's
        qint64 back = -1;
        QString picture;
    };
    struct Row {
        std::vector<QString> cells; // always cols_ long
        std::vector<std::pair<int, CellFormat>> formats; // sorted by column, usually empty
        int height = -1; // -1: default
    };
    struct Column {
        int width = -1;
        Alignment align = Alignment::General;
        Alignment fixedAlign = Alignment::General;
    };
    struct Snapshot {
        int row, col, rowSel, colSel;
    };

    bool validCell(int r, int c) const { return r >= 0 && c >= 0 && r < rows() && c < cols_; }
    bool hasCurrentCell() const { return validCell(row_, col_); }
    const CellFormat* format(int r, int c) const;
    CellFormat* formatFor(int r, int c); // creates it
    Row makeRow(std::vector<QString> cells) const;

    Snapshot snapshot() const { return {row_, col_, rowSel_, colSel_}; }
    void afterMove(const Snapshot& before);
    void raiseSelChange();
    // After a change of shape: put the current cell, the selection ends and
    // the scroll position back in range.
    void fixAfterShapeChange(const Snapshot& before);
    void clampScroll();

    void notifyContents();
    void notifyLayout();

    std::vector<Row> rows_;
    std::vector<Column> columns_;
    int cols_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;

    int row_ = -1, col_ = -1, rowSel_ = -1, colSel_ = -1;
    int topRow_ = 0, leftCol_ = 0;
    int scrollLimitRow_ = -1, scrollLimitCol_ = -1;
    int mouseRow_ = -1, mouseCol_ = -1;

    int defaultRowHeight_ = 240;
    int rowHeightMin_ = 0;
    int defaultColWidth_ = 960;

    QString fontName_ = QStringLiteral("Tahoma");
    double fontSize_ = 8.25;
    Bgr backColor_ = 0xFFFFFF;
    Bgr foreColor_ = 0x000000;
    Bgr backColorFixed_ = 0xC0C0C0;
    Bgr foreColorFixed_ = 0x000000;
    Bgr backColorSel_ = 0x800000;
    Bgr foreColorSel_ = 0xFFFFFF;
    Bgr gridColor_ = 0xC0C0C0;
    Bgr gridColorFixed_ = 0x808080;
    bool gridLines_ = true;
    QString tag_;

    int updateDepth_ = 0;
    bool pendingContents_ = false;
    bool pendingLayout_ = false;
    bool inSelChange_ = false;
};

// Holds the display notifications of a model for the lifetime of the guard.
class UpdateGuard {
public:
    explicit UpdateGuard(FlexGridModel& m) : m_(m) { m_.beginUpdate(); }
    ~UpdateGuard() { m_.endUpdate(); }
    UpdateGuard(const UpdateGuard&) = delete;
    UpdateGuard& operator=(const UpdateGuard&) = delete;

private:
    FlexGridModel& m_;
};

} // namespace grid
