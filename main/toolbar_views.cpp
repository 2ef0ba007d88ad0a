#include "main/toolbar_views.h"

namespace mainwin {

namespace {

const QString kSizeButton = QStringLiteral("size");

struct Step {
    double points;
    const char* caption;
};
constexpr Step kSizeSteps[] = {
    {8, "size |"}, {10, "size | |"}, {11, "size | | |"}, {12, "size | | | |"}, {14, "size | | | | |"},
};
constexpr int kStepCount = int(sizeof(kSizeSteps) / sizeof(kSizeSteps[0]));

void setButton(ToolbarButton& b, const char* caption, const QString& tooltip)
{
    b.caption = QString::fromUtf8(caption);
    b.tooltip = tooltip;
}

} // namespace

ToolbarView toolbarViewOf(const QString& switchCaption)
{
    if (switchCaption == caption::mediaView)
        return ToolbarView::Media;
    if (switchCaption == caption::referenceView)
        return ToolbarView::Reference;
    return ToolbarView::Other;
}

QString addTooltip(const QString& mediaType)
{
    return QStringLiteral("click to add the ") + mediaType + QStringLiteral(" to the media resource catalogue");
}

QString sizeCaption(double points)
{
    for (const Step& s : kSizeSteps)
        if (points == s.points)
            return QString::fromUtf8(s.caption);
    return QString();
}

std::optional<SizeStep> nextSizeStep(const QString& sizeButtonCaption)
{
    const QString bars = sizeButtonCaption.mid(5);
    for (int i = 0; i < kStepCount; ++i) {
        if (bars == QString::fromUtf8(kSizeSteps[i].caption).mid(5)) {
            const Step& next = kSizeSteps[(i + 1) % kStepCount];
            return SizeStep{QString::fromUtf8(next.caption), next.points};
        }
    }
    return std::nullopt;
}

SwapEffects swapView(ToolbarState& s, const SwapContext& ctx)
{
    SwapEffects fx;
    if (s.view() == ToolbarView::Media) {
        fx.showList2 = true;
        s.switchCaption = caption::referenceView;
        s.switchTooltip = QStringLiteral("click to add, delete or view media resources");
        setButton(s.button(1), "select all", QStringLiteral("click to select the complete reference list"));
        setButton(s.button(2), "copy ", QStringLiteral("click to copy the selected text"));
        setButton(s.button(3), "paste ", QStringLiteral("click to paste copied text"));
        setButton(s.button(4), "print", QStringLiteral("click to print the selected text"));
        s.button(5).caption = ctx.list2CaretPoints ? sizeCaption(*ctx.list2CaretPoints) : QString();
        if (!s.button(5).caption.startsWith(kSizeButton)) {
            s.button(5).caption = QString::fromUtf8(kSizeSteps[0].caption);
            fx.resetList2Size = true;
        }
        s.button(5).tooltip = QStringLiteral("click to change reference list font size");
        for (int i = 6; i <= 8; ++i)
            s.button(i).caption.clear();
    } else {
        fx.hideList2 = true;
        s.switchCaption = caption::mediaView;
        s.switchTooltip = QStringLiteral("click to view created reference lists");
        setButton(s.button(1), "new",
                  QStringLiteral("click to create a new media resource | double click to create a new "
                                 "media resource catalogue"));
        setButton(s.button(2), "save | open", QStringLiteral("click to save or open a media resource catalogue"));
        setButton(s.button(3), "add", addTooltip(ctx.mediaType));
        setButton(s.button(4), "delete",
                  QStringLiteral("click to delete the selected media resource | double click to delete all "
                                 "media media resources"));
        setButton(s.button(5), "cite", QStringLiteral("click to view the cite toolbar to create citations"));
        setButton(s.button(6), "reference", QStringLiteral("click to create a reference list from checked items"));
        setButton(s.button(7), "copy", QStringLiteral("click to copy selected text"));
        setButton(s.button(8), "paste", QStringLiteral("click to paste copied text"));
    }

    if (s.view() == ToolbarView::Media) {
        for (ToolbarButton& b : s.buttons)
            b.enabled = !b.caption.isEmpty();
    } else {
        for (int i = 1; i <= kToolbarButtons; ++i)
            s.button(i).enabled = (i == 1 || i == 2 || i == 5);
    }
    updateCatalogueStatus(s, ctx.itemCount, ctx.catalogueName);
    return fx;
}

QString catalogueStatusLine(int itemCount, const QString& catalogueName)
{
    const QString noun = itemCount == 1 ? QStringLiteral(" media item in '") : QStringLiteral(" media items in '");
    return QString::number(itemCount) + noun + catalogueName + QStringLiteral("' media resource catalogue");
}

bool addEnabledForRows(int rows) { return rows < kMaxGridRows; }

StatusEffects updateCatalogueStatus(ToolbarState& s, int itemCount, const QString& catalogueName)
{
    StatusEffects fx;
    s.statusLine = catalogueStatusLine(itemCount, catalogueName);
    if (s.view() != ToolbarView::Media)
        return fx;
    s.button(5).enabled = itemCount > 0;
    s.button(6).enabled = itemCount > 0;
    s.button(4).enabled = itemCount > 0;
    fx.showGrid = itemCount > 0;
    s.button(3).enabled = addEnabledForRows(itemCount + 1);
    return fx;
}

void list2GotFocus(ToolbarState& s, bool list2HasText)
{
    if (s.view() != ToolbarView::Reference)
        return;
    s.button(3).enabled = false;
    s.button(4).enabled = list2HasText;
}

void list2LostFocus(ToolbarState& s)
{
    if (s.view() != ToolbarView::Reference)
        return;
    s.button(3).enabled = true;
}

GridScroll gridScroll(const GridScrollInput& in)
{
    GridScroll out;
    if (qint64(in.gridHeight) >= qint64(in.rows) * in.rowHeight) {
        out.gridWidth = 7260;
        out.barVisible = false;
        return out;
    }
    if (in.currentRow == 1)
        out.thumbTop = 510;
    else if (in.currentRow == in.rows - 1)
        out.thumbTop = in.gridHeight - in.thumbHeight;
    else
        out.thumbTop = in.gridHeight / 2;
    out.barVisible = true;
    out.gridWidth = 7545;
    return out;
}

GridScroll updateGridScroll(ToolbarState& s, const GridScrollInput& in)
{
    const GridScroll out = gridScroll(in);
    if (s.view() == ToolbarView::Media)
        s.button(3).enabled = addEnabledForRows(in.rows);
    return out;
}

CatalogueArrows catalogueArrows(int currentRow, int rows) { return {currentRow != 1, currentRow != rows - 1}; }

ToolbarCommand commandForCaption(const QString& c)
{
    static const struct {
        const char* caption;
        ToolbarCommand command;
    } table[] = {
        {"reference", ToolbarCommand::Reference},
        {"new", ToolbarCommand::New},
        {"add", ToolbarCommand::Add},
        {"delete", ToolbarCommand::Delete},
        {"select all", ToolbarCommand::SelectAll},
        {"copy ", ToolbarCommand::CopyReference},
        {"copy", ToolbarCommand::Copy},
        {"paste ", ToolbarCommand::PasteReference},
        {"paste", ToolbarCommand::Paste},
        {"print", ToolbarCommand::Print},
        {"save | open", ToolbarCommand::SaveOpen},
        {"cite", ToolbarCommand::Cite},
    };
    for (const auto& row : table)
        if (c == QLatin1String(row.caption))
            return row.command;
    if (c.left(5) == QLatin1String("size "))
        return ToolbarCommand::Size;
    return ToolbarCommand::None;
}

DoubleClickAction doubleClickFor(const QString& caption, bool catalogueChanged)
{
    if (caption == QLatin1String("new"))
        return catalogueChanged ? DoubleClickAction::AskNewNew : DoubleClickAction::NewCatalogue;
    if (caption == QLatin1String("delete"))
        return catalogueChanged ? DoubleClickAction::AskDelDel : DoubleClickAction::DeleteAll;
    return DoubleClickAction::None;
}

} // namespace mainwin
