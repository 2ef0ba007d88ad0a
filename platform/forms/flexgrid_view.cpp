#include "platform/forms/flexgrid_view.h"

#include "platform/forms/control.h"
#include "platform/forms/image.h"
#include "platform/forms/units.h"
#include "platform/text/characters.h"

#include <QFocusEvent>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <algorithm>

namespace forms {

namespace {

Qt::Alignment horizontal(grid::Alignment a, const QString& text)
{
    switch (a) {
    case grid::Alignment::Left: return Qt::AlignLeft;
    case grid::Alignment::Center: return Qt::AlignHCenter;
    case grid::Alignment::Right: return Qt::AlignRight;
    case grid::Alignment::General: break;
    }
    bool number = false;
    text.toDouble(&number);
    return number ? Qt::AlignRight : Qt::AlignLeft;
}

constexpr int kTextPadding = 2; // pixels either side of a cell's text

// The part of a cell's text that can show in width pixels. Laying out a whole
// huge value on every paint would cost many times its size; no character that
// shows is narrower than half a pixel.
QString fittingText(const QString& text, const QFontMetrics& fm, int width, bool elide)
{
    const qsizetype room = qsizetype(qMax(width, 0)) * 2 + 8;
    const QString cut = text::leftWhole(text, room);
    return elide ? fm.elidedText(cut, Qt::ElideRight, width) : cut;
}

} // namespace

FlexGridView::FlexGridView(QWidget* parent) : FlexGridView(std::make_shared<grid::FlexGridModel>(), parent) {}

FlexGridView::FlexGridView(std::shared_ptr<grid::FlexGridModel> model, QWidget* parent)
    : QAbstractScrollArea(parent), model_(model ? std::move(model) : std::make_shared<grid::FlexGridModel>())
{
    setFrameShape(QFrame::NoFrame);
    // The program's lists draw their own scroll frames over the grid's edge;
    // a form that wants the platform's bars turns them on.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    connectModel();
    relayout();
}

FlexGridView::~FlexGridView()
{
    for (auto& [signal, id] : connections_)
        signal->disconnect(id);
    model_->setScrollLimits(-1, -1); // the model may outlive its view
}

void FlexGridView::connectModel()
{
    auto& m = *model_;
    auto on = [this](grid::Signal<>& s, auto fn) { connections_.emplace_back(&s, s.connect(fn)); };
    on(m.leaveCell, [this] { emit leaveCell(); });
    on(m.enterCell, [this] { emit enterCell(); });
    on(m.rowColChange, [this] { emit rowColChange(); });
    on(m.selChange, [this] { emit selChange(); });
    on(m.scroll, [this] {
        syncScrollBars();
        viewport()->update();
        emit scrolled();
    });
    on(m.contentsChanged, [this] { viewport()->update(); });
    on(m.layoutChanged, [this] {
        relayout();
        viewport()->update();
    });
}

// --- geometry ---

int FlexGridView::rowHeightPx(int row) const { return std::max(0, twipsToPx(model_->rowHeight(row))); }
int FlexGridView::colWidthPx(int col) const { return std::max(0, twipsToPx(model_->colWidth(col))); }

QSize FlexGridView::viewportExtent() const
{
    // Before the first show the viewport has not been laid out yet.
    if (isVisible() || !testAttribute(Qt::WA_PendingResizeEvent))
        return viewport()->size();
    return contentsRect().size();
}

std::vector<FlexGridView::Span> FlexGridView::visibleRows(int height) const
{
    std::vector<Span> out;
    const auto& m = *model_;
    int y = 0;
    for (int r = 0; r < m.fixedRows() && y < height; ++r) {
        const int h = rowHeightPx(r);
        out.push_back({r, y, h});
        y += h;
    }
    for (int r = m.topRow(); r < m.rows() && y < height; ++r) {
        if (r < m.fixedRows())
            continue;
        const int h = rowHeightPx(r);
        out.push_back({r, y, h});
        y += h;
    }
    return out;
}

std::vector<FlexGridView::Span> FlexGridView::visibleCols(int width) const
{
    std::vector<Span> out;
    const auto& m = *model_;
    int x = 0;
    for (int c = 0; c < m.fixedCols() && x < width; ++c) {
        const int w = colWidthPx(c);
        out.push_back({c, x, w});
        x += w;
    }
    for (int c = m.leftCol(); c < m.cols() && x < width; ++c) {
        if (c < m.fixedCols())
            continue;
        const int w = colWidthPx(c);
        out.push_back({c, x, w});
        x += w;
    }
    return out;
}

void FlexGridView::relayout()
{
    if (inLayout_)
        return;
    inLayout_ = true;
    auto& m = *model_;
    const QSize extent = viewportExtent();

    // Largest top row that still fills the view from the bottom up.
    int fixedH = 0;
    for (int r = 0; r < m.fixedRows(); ++r)
        fixedH += rowHeightPx(r);
    const int availH = extent.height() - fixedH;
    int maxTop = m.fixedRows();
    int pageRows = 1;
    if (m.rows() > m.fixedRows()) {
        int sum = 0;
        maxTop = m.rows() - 1;
        for (int r = m.rows() - 1; r >= m.fixedRows(); --r) {
            sum += rowHeightPx(r);
            if (sum > availH)
                break;
            maxTop = r;
        }
        pageRows = std::max(1, m.rows() - maxTop);
    }

    int fixedW = 0;
    for (int c = 0; c < m.fixedCols(); ++c)
        fixedW += colWidthPx(c);
    const int availW = extent.width() - fixedW;
    int maxLeft = m.fixedCols();
    int pageCols = 1;
    if (m.cols() > m.fixedCols()) {
        int sum = 0;
        maxLeft = m.cols() - 1;
        for (int c = m.cols() - 1; c >= m.fixedCols(); --c) {
            sum += colWidthPx(c);
            if (sum > availW)
                break;
            maxLeft = c;
        }
        pageCols = std::max(1, m.cols() - maxLeft);
    }

    syncing_ = true;
    verticalScrollBar()->setRange(0, std::max(0, maxTop - m.fixedRows()));
    verticalScrollBar()->setPageStep(pageRows);
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setRange(0, std::max(0, maxLeft - m.fixedCols()));
    horizontalScrollBar()->setPageStep(pageCols);
    horizontalScrollBar()->setSingleStep(1);
    syncing_ = false;

    m.setScrollLimits(maxTop, maxLeft); // may scroll back into range
    syncScrollBars();
    inLayout_ = false;
}

void FlexGridView::syncScrollBars()
{
    syncing_ = true;
    verticalScrollBar()->setValue(model_->topRow() - model_->fixedRows());
    horizontalScrollBar()->setValue(model_->leftCol() - model_->fixedCols());
    syncing_ = false;
}

void FlexGridView::scrollContentsBy(int, int)
{
    if (syncing_)
        return;
    model_->setTopRow(model_->fixedRows() + verticalScrollBar()->value());
    model_->setLeftCol(model_->fixedCols() + horizontalScrollBar()->value());
    viewport()->update();
}

void FlexGridView::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    relayout();
}

void FlexGridView::showEvent(QShowEvent* e)
{
    QAbstractScrollArea::showEvent(e);
    relayout();
}

void FlexGridView::setElideText(bool on)
{
    elide_ = on;
    viewport()->update();
}

QRect FlexGridView::cellRect(int row, int col) const
{
    const QSize extent = viewport()->size();
    int y = -1, h = 0, x = -1, w = 0;
    for (const Span& s : visibleRows(extent.height()))
        if (s.index == row) {
            y = s.pos;
            h = s.size;
        }
    for (const Span& s : visibleCols(extent.width()))
        if (s.index == col) {
            x = s.pos;
            w = s.size;
        }
    if (y < 0 || x < 0)
        return {};
    return QRect(x, y, w, h).translated(viewport()->pos());
}

int FlexGridView::rowAt(int y) const
{
    y -= viewport()->y();
    for (const Span& s : visibleRows(viewport()->height()))
        if (y >= s.pos && y < s.pos + s.size)
            return s.index;
    return -1;
}

int FlexGridView::colAt(int x) const
{
    x -= viewport()->x();
    for (const Span& s : visibleCols(viewport()->width()))
        if (x >= s.pos && x < s.pos + s.size)
            return s.index;
    return -1;
}

// --- painting ---

void FlexGridView::paintEvent(QPaintEvent*)
{
    const auto& m = *model_;
    QPainter p(viewport());
    const QSize extent = viewport()->size();
    p.fillRect(QRect(QPoint(0, 0), extent), fromBgr(m.backColor()));

    const auto rows = visibleRows(extent.height());
    const auto cols = visibleCols(extent.width());
    const bool focused = hasFocus();
    QRect currentRect;

    for (const Span& r : rows) {
        if (r.size <= 0)
            continue;
        for (const Span& c : cols) {
            if (c.size <= 0)
                continue;
            const QRect rect(c.pos, r.pos, c.size, r.size);
            const bool fixed = r.index < m.fixedRows() || c.index < m.fixedCols();
            const bool current = r.index == m.row() && c.index == m.col();
            // The selection shows around the current cell, which keeps its own colours.
            const bool selected = !fixed && !current && m.isSelected(r.index, c.index);
            if (current)
                currentRect = rect;

            const QColor back = fromBgr(selected ? m.backColorSel() : m.cellBackColor(r.index, c.index));
            const QColor fore = fromBgr(selected ? m.foreColorSel() : m.cellForeColor(r.index, c.index));
            p.fillRect(rect, back);

            const QString picture = m.cellPicture(r.index, c.index);
            const QPixmap pm = picture.isEmpty() ? QPixmap() : resourcePicture(picture);
            if (!pm.isNull()) {
                // At its own size, at the left and centred in the row's height.
                p.save();
                p.setClipRect(rect);
                p.drawPixmap(rect.left(), rect.top() + (rect.height() - pm.height()) / 2, pm);
                p.restore();
            }

            const QString text = m.textMatrix(r.index, c.index);
            if (!text.isEmpty()) {
                QFont font(m.cellFontName(r.index, c.index));
                font.setPointSizeF(m.cellFontSize(r.index, c.index));
                font.setBold(m.cellFontBold(r.index, c.index));
                font.setItalic(m.cellFontItalic(r.index, c.index));
                p.setFont(font);
                p.setPen(fore);
                const auto align = fixed ? m.fixedAlignment(c.index) : m.colAlignment(c.index);
                const QRect textRect = rect.adjusted(kTextPadding, 0, -kTextPadding, 0);
                p.save();
                p.setClipRect(rect);
                p.drawText(textRect, int(horizontal(align, text) | Qt::AlignVCenter | Qt::TextSingleLine),
                           fittingText(text, p.fontMetrics(), textRect.width(), elide_));
                p.restore();
            }

            // A hairline row (a separator) is all line otherwise; it keeps its own colour.
            if (m.gridLines()) {
                p.setPen(fromBgr(fixed ? m.gridColorFixed() : m.gridColor()));
                if (rect.height() >= 3)
                    p.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
                if (rect.width() >= 3)
                    p.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
            }
        }
    }

    if (focused && !currentRect.isEmpty() && currentRect.height() >= 3) {
        QPen pen(fromBgr(m.foreColor()));
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.drawRect(currentRect.adjusted(0, 0, -2, -2));
    }
}

// --- mouse ---

QPointF FlexGridView::toTwips(const QPointF& viewportPos) const
{
    const QPointF widgetPos = viewportPos + QPointF(viewport()->pos());
    return widgetPos * kTwipsPerPixel;
}

void FlexGridView::updateMouseCell(const QPointF& viewportPos)
{
    const QPoint p = viewportPos.toPoint() + viewport()->pos();
    model_->setMouseCell(rowAt(p.y()), colAt(p.x()));
}

void FlexGridView::pressCell()
{
    auto& m = *model_;
    const int r = m.mouseRow(), c = m.mouseCol();
    if (r < m.fixedRows() || c < m.fixedCols())
        return; // also -1: outside the cells
    m.setCurrentCell(r, c);
    ensureVisible(r, c);
}

void FlexGridView::mousePressEvent(QMouseEvent* e)
{
    QPointer<FlexGridView> self(this);
    updateMouseCell(e->position());
    afterDoubleClick_ = false;
    if (e->button() == Qt::LeftButton)
        pressCell();
    if (!self)
        return;
    const QPointF t = toTwips(e->position());
    emit mouseDown(buttonOf(e->button()), shiftOf(e->modifiers()), t.x(), t.y());
}

void FlexGridView::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        mousePressEvent(e);
        return;
    }
    QPointer<FlexGridView> self(this);
    updateMouseCell(e->position());
    pressCell();
    if (!self)
        return;
    afterDoubleClick_ = true;
    emit dblClick();
}

void FlexGridView::mouseReleaseEvent(QMouseEvent* e)
{
    QPointer<FlexGridView> self(this);
    updateMouseCell(e->position());
    const QPointF t = toTwips(e->position());
    const bool clicked = e->button() == Qt::LeftButton && !afterDoubleClick_
        && viewport()->rect().contains(e->position().toPoint());
    if (e->button() == Qt::LeftButton)
        afterDoubleClick_ = false;
    emit mouseUp(buttonOf(e->button()), shiftOf(e->modifiers()), t.x(), t.y());
    if (self && clicked)
        emit click();
}

void FlexGridView::mouseMoveEvent(QMouseEvent* e)
{
    updateMouseCell(e->position());
    const QPointF t = toTwips(e->position());
    emit mouseMove(buttonsOf(e->buttons()), shiftOf(e->modifiers()), t.x(), t.y());
}

// --- keys ---

void FlexGridView::ensureVisible(int row, int col)
{
    auto& m = *model_;
    const QSize extent = viewportExtent();
    if (row >= m.fixedRows() && row < m.rows()) {
        int top = m.topRow();
        if (row < top) {
            top = row;
        } else {
            int fixedH = 0;
            for (int r = 0; r < m.fixedRows(); ++r)
                fixedH += rowHeightPx(r);
            const int avail = extent.height() - fixedH;
            int sum = 0;
            for (int r = top; r <= row; ++r)
                sum += rowHeightPx(r);
            while (sum > avail && top < row)
                sum -= rowHeightPx(top++);
        }
        m.setTopRow(top);
    }
    if (col >= m.fixedCols() && col < m.cols()) {
        int left = m.leftCol();
        if (col < left) {
            left = col;
        } else {
            int fixedW = 0;
            for (int c = 0; c < m.fixedCols(); ++c)
                fixedW += colWidthPx(c);
            const int avail = extent.width() - fixedW;
            int sum = 0;
            for (int c = left; c <= col; ++c)
                sum += colWidthPx(c);
            while (sum > avail && left < col)
                sum -= colWidthPx(left++);
        }
        m.setLeftCol(left);
    }
}

bool FlexGridView::navigate(int qtKey)
{
    auto& m = *model_;
    const int firstRow = m.fixedRows(), lastRow = m.rows() - 1;
    const int firstCol = m.fixedCols(), lastCol = m.cols() - 1;
    if (firstRow > lastRow || firstCol > lastCol)
        return qtKey == Qt::Key_Up || qtKey == Qt::Key_Down || qtKey == Qt::Key_Left || qtKey == Qt::Key_Right
            || qtKey == Qt::Key_PageUp || qtKey == Qt::Key_PageDown;
    int r = m.row() < 0 ? firstRow : m.row();
    int c = m.col() < 0 ? firstCol : m.col();
    int page = 0;
    for (const Span& s : visibleRows(viewportExtent().height()))
        if (s.index >= firstRow)
            ++page;
    page = std::max(1, page - 1);
    switch (qtKey) {
    case Qt::Key_Up: --r; break;
    case Qt::Key_Down: ++r; break;
    case Qt::Key_Left: --c; break;
    case Qt::Key_Right: ++c; break;
    case Qt::Key_PageUp: r -= page; break;
    case Qt::Key_PageDown: r += page; break;
    default: return false;
    }
    r = std::clamp(r, firstRow, lastRow);
    c = std::clamp(c, firstCol, lastCol);
    QPointer<FlexGridView> self(this);
    if (r != m.row() || c != m.col())
        m.setCurrentCell(r, c);
    if (self)
        ensureVisible(m.row(), m.col());
    return true;
}

void FlexGridView::keyPressEvent(QKeyEvent* e)
{
    QPointer<FlexGridView> self(this);
    const int code = keyCodeOf(*e);
    if (code != 0)
        emit keyDown(code, shiftOf(e->modifiers()));
    if (!self)
        return;
    const bool handled = navigate(e->key());
    if (!self)
        return;
    if (!e->text().isEmpty())
        emit keyPress(e->text().at(0).unicode());
    // Keys the grid does not use itself go on to the form.
    e->setAccepted(handled);
}

void FlexGridView::keyReleaseEvent(QKeyEvent* e)
{
    if (e->isAutoRepeat())
        return;
    const int code = keyCodeOf(*e);
    if (code != 0)
        emit keyUp(code, shiftOf(e->modifiers()));
}

// --- focus ---

void FlexGridView::focusInEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusInEvent(e);
    viewport()->update();
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        emit gotFocus();
}

void FlexGridView::focusOutEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusOutEvent(e);
    viewport()->update();
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        emit lostFocus();
}

} // namespace forms
