#include "entry/ui/item_slots.h"

#include <QPointer>

namespace entry {

using namespace widgets;

ItemSlots::ItemSlots(QWidget* workArea, ItemSlotControls& c, const MediaTypeChooserControls& chooser,
                     QObject* parent)
    : QObject(parent)
    , c_(c)
    , chooser_(chooser)
{
    build(workArea);
    connectHandlers();
}

void ItemSlots::build(QWidget* workArea)
{
    c_.LabelDETAILS = new forms::Label(workArea);
    c_.LabelDETAILS->move(15, 990, 7260, 195);
    c_.LabelDETAILS->setBackStyle(0);
    c_.LabelDETAILS->setFontBold(true);
    c_.LabelDETAILS->setForeColor(palette::kDarkCaption);

    for (const SlotInfo& info : slotInfos()) {
        const size_t i = size_t(slotIndex(info.slot));
        c_.slotLabels[i] = caption(workArea, info.designCaption, info.labelLeft, info.labelTop, info.labelWidth,
                                   kSlotLabelHeight);
        c_.slotLabels[i]->setObjectName(info.captionLabel);
        c_.slotBoxes[i] = box(workArea, info.boxLeft, info.boxTop, info.boxWidth, kSlotBoxHeight);
        c_.slotBoxes[i]->setObjectName(info.textBox);
    }
    c_.TextARTICLETITLE = c_.slotBox(Slot::mainTitle);
    c_.TextJOURNALTITLE = c_.slotBox(Slot::secondaryTitle);
    c_.TextPUBDATE = c_.slotBox(Slot::itemDate);
    c_.TextEDITION = c_.slotBox(Slot::editionOrVolume);
    c_.TextISSUE = c_.slotBox(Slot::issueOrVolume);
    c_.TextPUBLISHER = c_.slotBox(Slot::publisher);
    c_.TextPUBPLACE = c_.slotBox(Slot::place);
    c_.TextFIRSTPAGE = c_.slotBox(Slot::startLocator);
    c_.TextLASTPAGE = c_.slotBox(Slot::endLocator);
    c_.TextURL = c_.slotBox(Slot::webAddress);
    c_.LabelARTICLETITLE = c_.slotCaption(Slot::mainTitle);
    c_.LabelJOURNALTITLE = c_.slotCaption(Slot::secondaryTitle);
    c_.LabelPUBDATE = c_.slotCaption(Slot::itemDate);
    c_.LabelEDITION = c_.slotCaption(Slot::editionOrVolume);
    c_.LabelISSUE = c_.slotCaption(Slot::issueOrVolume);
    c_.LabelPUBLISHER = c_.slotCaption(Slot::publisher);
    c_.LabelPUBPLACE = c_.slotCaption(Slot::place);
    c_.LabelFIRSTPAGE = c_.slotCaption(Slot::startLocator);
    c_.LabelLASTPAGE = c_.slotCaption(Slot::endLocator);
    c_.LabelURL = c_.slotCaption(Slot::webAddress);
}

void ItemSlots::connectHandlers()
{
    using forms::Label;
    using forms::TextBox;

    connect(c_.TextEDITION, &TextBox::change, this, [this] { FormMain_TextEDITION_Change(); });
    connect(c_.TextEDITION, &TextBox::validate, this, [this](bool& x) { FormMain_TextEDITION_Validate(x); });
    connect(c_.TextISSUE, &TextBox::change, this, [this] { FormMain_TextISSUE_Change(); });
    connect(c_.TextFIRSTPAGE, &TextBox::change, this, [this] { FormMain_TextFIRSTPAGE_Change(); });
    connect(c_.TextPUBDATE, &TextBox::validate, this, [this](bool& x) { FormMain_TextPUBDATE_Validate(x); });
    connect(c_.TextFIRSTPAGE, &TextBox::validate, this, [this](bool& x) { FormMain_TextFIRSTPAGE_Validate(x); });
    connect(c_.TextPUBLISHER, &TextBox::validate, this, [this](bool& x) { FormMain_TextPUBLISHER_Validate(x); });
    for (const SlotInfo& info : slotInfos()) {
        const Slot s = info.slot;
        connect(c_.slotBox(s), &TextBox::gotFocus, this, [this, s] { FormMain_SlotBox_GotFocus(s); });
        connect(c_.slotBox(s), &TextBox::lostFocus, this, [this, s] { FormMain_SlotBox_LostFocus(s); });
        connect(c_.slotCaption(s), &Label::click, this, [this, s] { FormMain_SlotCaption_Click(s); });
    }
}

// ---- operations of the entry form ----------------------------------------

void ItemSlots::applyLayout(const EntryLayout& lay)
{
    if (!lay.known)
        return;
    for (int i = 0; i < kSlotCount; ++i)
        c_.slotLabels[size_t(i)]->setCaption(lay.entries[size_t(i)].caption);
    for (int i = 0; i < kSlotCount; ++i) {
        const bool on = lay.entries[size_t(i)].visible();
        setShown(c_.slotLabels[size_t(i)], on);
        setShown(c_.slotBoxes[size_t(i)], on);
    }
}

QList<QWidget*> ItemSlots::tabOrder() const
{
    QList<QWidget*> order;
    for (forms::TextBox* b : c_.slotBoxes)
        order << b;
    return order;
}

QList<QWidget*> ItemSlots::handCursorControls() const
{
    QList<QWidget*> list;
    for (forms::Label* l : c_.slotLabels)
        if (l != c_.LabelURL)
            list << l;
    return list;
}

void ItemSlots::writeRecord(catalogue::CatalogueRecord& r) const
{
    for (const SlotInfo& info : slotInfos()) {
        const forms::TextBox* b = c_.slotBox(info.slot);
        r[info.field] = b->shown() ? b->text() : QString();
    }
}

int ItemSlots::missingRequiredCount(bool lastName0Shown, const QString& lastName0) const
{
    std::array<bool, kSlotCount> shown{};
    std::array<QString, kSlotCount> text;
    for (int i = 0; i < kSlotCount; ++i) {
        shown[size_t(i)] = c_.slotBoxes[size_t(i)]->shown();
        text[size_t(i)] = c_.slotBoxes[size_t(i)]->text();
    }
    return countMissingRequired(lastName0Shown, lastName0, shown, text);
}

void ItemSlots::clear()
{
    for (forms::TextBox* b : c_.slotBoxes)
        b->setText(QString());
}

void ItemSlots::loadRecord(const catalogue::CatalogueRecord& record)
{
    for (const SlotInfo& info : slotInfos())
        c_.slotBox(info.slot)->setText(record[info.field]);
}

// ---- field rules ---------------------------------------------------------------------

void ItemSlots::shorthandChange(ShorthandBox which, forms::TextBox* b)
{
    const QString type = mediaType();
    const QString start = b->text();
    int rule = 1;
    QPointer<forms::TextBox> guard(b);
    // Each write runs this handler again, nested, on the written text.
    while (auto w = nextShorthandWrite(which, type, start, b->text(), rule)) {
        rule = w->rule + 1;
        b->setText(w->text);
        if (!guard)
            return;
        caretToEnd(b);
    }
}

void ItemSlots::FormMain_TextEDITION_Change() { shorthandChange(ShorthandBox::Edition, c_.TextEDITION); }

void ItemSlots::FormMain_TextISSUE_Change() { shorthandChange(ShorthandBox::Issue, c_.TextISSUE); }

void ItemSlots::FormMain_TextFIRSTPAGE_Change()
{
    if (const auto shown = endLocatorShown(mediaType(), c_.TextFIRSTPAGE->text())) {
        setShown(c_.LabelLASTPAGE, *shown);
        setShown(c_.TextLASTPAGE, *shown);
    }
}

void ItemSlots::rewriteOnLeave(forms::TextBox* b, const QString& text)
{
    if (text != b->text())
        b->setText(text);
}

void ItemSlots::FormMain_TextEDITION_Validate(bool&)
{
    rewriteOnLeave(c_.TextEDITION, editionValidate(mediaType(), c_.TextEDITION->text()));
}

void ItemSlots::FormMain_TextPUBDATE_Validate(bool&)
{
    rewriteOnLeave(c_.TextPUBDATE, pubDateValidate(c_.TextPUBDATE->text()));
}

void ItemSlots::FormMain_TextFIRSTPAGE_Validate(bool&)
{
    rewriteOnLeave(c_.TextFIRSTPAGE, firstPageValidate(mediaType(), c_.TextFIRSTPAGE->text()));
}

void ItemSlots::FormMain_TextPUBLISHER_Validate(bool&)
{
    rewriteOnLeave(c_.TextPUBLISHER, publisherValidate(mediaType(), c_.TextPUBLISHER->text()));
}

void ItemSlots::FormMain_SlotBox_GotFocus(Slot s)
{
    emit boxFocused();
    c_.slotBox(s)->setForeColor(palette::kFocusText);
}

void ItemSlots::FormMain_SlotBox_LostFocus(Slot s) { c_.slotBox(s)->setForeColor(kTextColour); }

void ItemSlots::FormMain_SlotCaption_Click(Slot s) { focusIfPossible(c_.slotBox(s)); }

} // namespace entry
