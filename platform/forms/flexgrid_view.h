#pragma once
// The grid control on screen: paints a grid::FlexGridModel (no item per
// cell) and turns raw mouse, key and focus events into the control's events.
//
// Event conventions, as the forms' handlers expect them:
//  - mouse positions are in twips relative to the control; button is 1 left,
//    2 right, 4 middle (for mouseMove: the buttons held, or-ed); shift is
//    1 Shift, 2 Ctrl, 4 Alt;
//  - a left press on a non-fixed cell makes it the current cell before
//    mouseDown is raised; a press on a fixed cell moves nothing;
//  - a single click raises mouseDown, mouseUp, click; a double click then
//    raises dblClick (for the second press) and mouseUp, without click;
//  - mouseRow()/mouseCol() name the cell under the pointer, the header being
//    row 0; -1 past the last row or column;
//  - keyDown comes before the control's own key handling (the arrow and page
//    keys move the current cell within the non-fixed cells and scroll it into
//    view), keyPress after it for keys that give a character, keyUp on release;
//    key codes are the platform's virtual key codes (13 Enter, 32 Space, 38 Up,
//    40 Down...);
//  - focus changes from window activation or pop-ups raise neither gotFocus
//    nor lostFocus.
// The cell events of the model (leave, enter, row/col change, selection,
// scroll) are re-raised here as Qt signals.
// Setting the current cell by code does not scroll; only the user's moves do.
// The platform scroll bars are off by default (the lists carry their own
// scroll frames); the wheel scrolls all the same.

#include "platform/grid/flexgrid_model.h"

#include <QAbstractScrollArea>
#include <memory>
#include <vector>

namespace forms {

class FlexGridView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit FlexGridView(QWidget* parent = nullptr);
    explicit FlexGridView(std::shared_ptr<grid::FlexGridModel> model, QWidget* parent = nullptr);
    ~FlexGridView() override;

    grid::FlexGridModel& model() const { return *model_; }
    std::shared_ptr<grid::FlexGridModel> sharedModel() const { return model_; }

    int mouseRow() const { return model_->mouseRow(); }
    int mouseCol() const { return model_->mouseCol(); }

    // Pixel geometry in the control's coordinates; an empty rect / -1 where
    // nothing is shown.
    QRect cellRect(int row, int col) const;
    int rowAt(int y) const;
    int colAt(int x) const;

    // Text too long for its cell ends in "..." instead of being cut at the
    // cell's edge. Off by default. Either way a cell draws no more of its
    // text than could show, however long it is.
    void setElideText(bool on);
    bool elideText() const { return elide_; }

signals:
    void mouseDown(int button, int shift, double x, double y);
    void mouseUp(int button, int shift, double x, double y);
    void mouseMove(int button, int shift, double x, double y);
    void click();
    void dblClick();
    void keyDown(int keyCode, int shift);
    void keyPress(int keyAscii);
    void keyUp(int keyCode, int shift);
    void gotFocus();
    void lostFocus();

    void leaveCell();
    void enterCell();
    void rowColChange();
    void selChange();
    void scrolled();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    struct Span {
        int index; // row or column
        int pos;   // pixels in the viewport
        int size;
    };

    void connectModel();
    void relayout();
    void syncScrollBars();
    QSize viewportExtent() const;
    std::vector<Span> visibleRows(int height) const;
    std::vector<Span> visibleCols(int width) const;
    int rowHeightPx(int row) const;
    int colWidthPx(int col) const;
    void updateMouseCell(const QPointF& viewportPos);
    void pressCell();
    void ensureVisible(int row, int col);
    bool navigate(int qtKey);
    QPointF toTwips(const QPointF& viewportPos) const;

    std::shared_ptr<grid::FlexGridModel> model_;
    std::vector<std::pair<grid::Signal<>*, int>> connections_;
    bool inLayout_ = false;
    bool elide_ = false;
    bool syncing_ = false;
    bool afterDoubleClick_ = false;
};

} // namespace forms
