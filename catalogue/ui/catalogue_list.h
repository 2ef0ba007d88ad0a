#pragma once
// The catalogue list: the main window's grid Grid, which shows and holds the
// catalogue, one record per row under the header row. This object drives the
// grid's handlers (ticks, sorting, tooltips, dragging, opening an item) and
// moves whole catalogues in and out of it.

#include "catalogue/catalogue_record.h"
#include "catalogue/ui/catalogue_host.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/palette.h"

#include <QObject>
#include <QPointer>

namespace catalogue {

inline const QString kCatalogueHeader = QStringLiteral("<|<media|<title|<authors|<year");
constexpr int kTickColour = palette::kDarkCaption;
constexpr double kTickPoints = 12;
inline const QString kTickFont = QStringLiteral("marlett");

class CatalogueList : public QObject {
    Q_OBJECT
public:
    // grid is the main window's Grid; the sort marker FrameSORT is made in
    // the grid's parent widget.
    CatalogueList(forms::FlexGridView& grid, CatalogueHost& host, QObject* parent = nullptr);
    ~CatalogueList() override;

    forms::FlexGridView& grid() const { return grid_; }
    grid::FlexGridModel& model() const { return grid_.model(); }
    forms::Frame* frameSort() const { return frameSort_; }
    forms::Label* labelSort() const { return labelSort_; }

    int itemCount() const { return model().rows() - 1; }
    // Widths of columns 0 to 4.
    void setColumnWidths();

    // The whole catalogue in one pass; the current cell ends on field 54 of
    // the last record. Records beyond the limit are dropped.
    void loadCatalogue(const Catalogue& records);
    Catalogue takeCatalogue() const;
    CatalogueRecord recordAt(int row) const;
    // One record at the end, its tick cell formatted; false at the limit.
    bool appendRecord(const CatalogueRecord& record);
    // Header row only.
    void clear();

    // The grid's handlers.
    void Grid_MouseUp(int button, int shift, double x, double y);
    void Grid_KeyDown(int keyCode, int shift);
    void Grid_MouseMove(int button, int shift, double x, double y);
    void Grid_DblClick();
    void Grid_GotFocus();
    void Grid_LostFocus();
    void Grid_LeaveCell();

    // The tick cell's Marlett face, size and colour, set on every row that is added or read.
    void formatTick(int row);

private:
    void toggleTick(int row);
    void sortByHeader(int col);
    void selectRow(int row);

    forms::FlexGridView& grid_;
    CatalogueHost& host_;
    QPointer<forms::Frame> frameSort_;
    QPointer<forms::Label> labelSort_;
};

// The header tooltip text by column, and the item row texts.
QString catalogueTooltip(int mouseRow, int mouseCol);

} // namespace catalogue
