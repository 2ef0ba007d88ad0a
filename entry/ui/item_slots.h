#pragma once
// The ten item slots of the entry form, each a caption over a box, with the
// details caption above them, and the field rules that their change and
// validate handlers run (shorthands, dates, pages, publisher), judged by the
// current media type.

#include "catalogue/catalogue_record.h"
#include "entry/field_rules.h"
#include "entry/slot_captions.h"
#include "entry/ui/entry_widgets.h"
#include "entry/ui/media_type_chooser.h"

#include <QList>
#include <QObject>
#include <array>

namespace entry {

struct ItemSlotControls {
    forms::Label* LabelDETAILS = nullptr;
    forms::TextBox *TextARTICLETITLE = nullptr, *TextJOURNALTITLE = nullptr, *TextPUBDATE = nullptr,
                   *TextEDITION = nullptr, *TextISSUE = nullptr, *TextPUBLISHER = nullptr, *TextPUBPLACE = nullptr,
                   *TextFIRSTPAGE = nullptr, *TextLASTPAGE = nullptr, *TextURL = nullptr;
    forms::Label *LabelARTICLETITLE = nullptr, *LabelJOURNALTITLE = nullptr, *LabelPUBDATE = nullptr,
                 *LabelEDITION = nullptr, *LabelISSUE = nullptr, *LabelPUBLISHER = nullptr, *LabelPUBPLACE = nullptr,
                 *LabelFIRSTPAGE = nullptr, *LabelLASTPAGE = nullptr, *LabelURL = nullptr;
    forms::TextBox* slotBox(Slot s) const { return slotBoxes[size_t(slotIndex(s))]; }
    forms::Label* slotCaption(Slot s) const { return slotLabels[size_t(slotIndex(s))]; }

    // The same controls in slot order.
    std::array<forms::TextBox*, kSlotCount> slotBoxes{};
    std::array<forms::Label*, kSlotCount> slotLabels{};
};

class ItemSlots : public QObject {
    Q_OBJECT
public:
    // Builds the controls into c. The field rules read the media type from
    // the chooser's face, which is built later: only its handlers read it.
    ItemSlots(QWidget* workArea, ItemSlotControls& c, const MediaTypeChooserControls& chooser, QObject* parent);

    // The media type layout: captions and shown slots, for a known type only.
    void applyLayout(const EntryLayout& lay);

    QList<QWidget*> tabOrder() const;
    // The captions but LabelURL, in slot order.
    QList<QWidget*> handCursorControls() const;

    // The slot fields of the record: a hidden slot's text is left out.
    void writeRecord(catalogue::CatalogueRecord& r) const;
    // "add"'s count of required boxes that are shown and empty, the first
    // author's last name as the panel has it included.
    int missingRequiredCount(bool lastName0Shown, const QString& lastName0) const;
    void clear();
    void loadRecord(const catalogue::CatalogueRecord& record);

    void FormMain_TextEDITION_Change();
    void FormMain_TextEDITION_Validate(bool& cancel);
    void FormMain_TextISSUE_Change();
    void FormMain_TextFIRSTPAGE_Change();
    void FormMain_TextPUBDATE_Validate(bool& cancel);
    void FormMain_TextFIRSTPAGE_Validate(bool& cancel);
    void FormMain_TextPUBLISHER_Validate(bool& cancel);
    // The twenty focus handlers of the item slots behave alike, as do their
    // caption clicks.
    void FormMain_SlotBox_GotFocus(Slot s);
    void FormMain_SlotBox_LostFocus(Slot s);
    void FormMain_SlotCaption_Click(Slot s);

signals:
    // A slot box took the focus; raised before it shows the focus colour.
    void boxFocused();

private:
    void build(QWidget* workArea);
    void connectHandlers();
    QString mediaType() const { return chooser_.ComboMEDIA->text(); }
    void shorthandChange(ShorthandBox box, forms::TextBox* text);
    void rewriteOnLeave(forms::TextBox* box, const QString& text);

    ItemSlotControls& c_;
    const MediaTypeChooserControls& chooser_;
};

} // namespace entry
