#pragma once
// The entry form of the main window: the media type chooser, the author panel
// with its role chooser, the ten item slots and the scroll arrows. The
// controls lie directly in the work area FrameMAIN, placed in twips relative
// to it; the handlers carry the form's names.
//
// Each part is a class of its own that builds and handles its controls; the
// controls themselves are members of this panel (the bases below), so the
// window reaches every one of them here under its own name. The panel wires
// the parts together: a change of media type lays out all three, and the
// records, the tab order and the scroll arrows span them.

#include "catalogue/catalogue_record.h"
#include "entry/slot_captions.h"
#include "entry/ui/author_panel_view.h"
#include "entry/ui/entry_host.h"
#include "entry/ui/entry_widgets.h"
#include "entry/ui/item_slots.h"
#include "entry/ui/media_type_chooser.h"

#include <QList>
#include <QObject>

namespace entry {

class EntryPanel : public QObject,
                   public MediaTypeChooserControls,
                   public AuthorPanelControls,
                   public ItemSlotControls,
                   public ScrollArrowControls {
    Q_OBJECT
public:
    EntryPanel(QWidget* workArea, EntryHost& host);
    ~EntryPanel() override;

    QWidget* FrameMAIN;

    // ---- operations of the main window ------------------------------------
    void fillAuthorRoleList();
    void fillMediaTypeList() { chooser_->fillMediaTypeList(); }
    // Start-up's step after the first layout: row 1 current, marked, both
    // cells selected.
    void markStartupMediaType() { chooser_->markStartupMediaType(); }
    // Writes the face; a changed name lays the form out.
    void setMediaType(const QString& name) { chooser_->setMediaType(name); }
    QString mediaType() const { return chooser_->mediaType(); }

    void resetAuthorScroll() { authors_->resetAuthorScroll(); }
    int currentAuthorLine() const { return authors_->currentAuthorLine(); }
    // The author panel is shown exactly while FrameAUTHORLIST is.
    bool authorsShown() const { return authors_->authorsShown(); }
    bool mediaListOpen() const { return chooser_->mediaListOpen(); }
    QString mediaListTravel() const { return chooser_->mediaListTravel(); }
    bool roleListOpen() const { return authors_->roleListOpen(); }
    void closeMediaList() { chooser_->closeMediaList(); }

    // The entry form's controls in tab order: ComboMEDIA, GridMEDIATYPE, then
    // tabOrderAfterStyleList(). The window puts its style box and list
    // between the two parts and its lists after the slots.
    QList<QWidget*> tabOrder() const;
    // The four boxes of each author line, then the ten slots.
    QList<QWidget*> tabOrderAfterStyleList() const;
    // The entry form's controls that take the hand cursor, in start-up's
    // order (author line captions and arrows, the chooser, the slot captions
    // but LabelURL, the scroll arrows 0, 1, 11, 12, 21, 22).
    QList<QWidget*> handCursorControls() const;
    void setHandCursors();
    // Moves the arrows 21 and 22 into the catalogue list's scroll frame
    // FrameSCROLL2 (until then they lie hidden in the work area).
    void attachCatalogueArrows(QWidget* frameScroll2);

    // "add": the record of the form as it stands, and the count of required
    // boxes that are shown and empty.
    catalogue::CatalogueRecord buildRecord() const;
    int missingRequiredCount() const;
    // Writes "" into every author line and slot, as "new" and deleting all
    // items do (the latter then calls resetAuthorScroll).
    void clearEntryForm();
    // "new": empties the form, focuses the first box, back to line 0.
    void clearForNewItem();
    // The catalogue list's double click: media type first, then the author
    // lines, the slots and the role boxes.
    void loadRecord(const catalogue::CatalogueRecord& record);

    // ---- handlers ----------------------------------------------------------
    void FormMain_SlotCaption_Click(Slot s) { itemSlots_->FormMain_SlotCaption_Click(s); }
    void FormMain_LabelSCROLL_MouseUp(int index, int button, int shift, double x, double y);

private:
    void buildCatalogueArrows();
    void applyMediaTypeToEntryForm();

    EntryHost& host_;
    ItemSlots* itemSlots_ = nullptr;      // children of this panel
    AuthorPanelView* authors_ = nullptr;
    MediaTypeChooser* chooser_ = nullptr;
};

} // namespace entry
