#pragma once
// The entry form of the main window: the media type chooser, the author panel
// with its role chooser, the ten item slots and the scroll arrows. The
// controls lie directly in the work area FrameMAIN, placed in twips relative
// to it; the handlers carry the form's names.

#include "catalogue/catalogue_record.h"
#include "entry/author_panel.h"
#include "entry/field_rules.h"
#include "entry/slot_captions.h"
#include "entry/ui/entry_host.h"
#include "platform/forms/control_array.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <array>

namespace entry {

class EntryPanel : public QObject {
    Q_OBJECT
public:
    EntryPanel(QWidget* workArea, EntryHost& host);
    ~EntryPanel() override;

    // ---- controls -------------------------------------------------------
    QWidget* FrameMAIN;

    // Media type chooser.
    forms::TextBox* ComboMEDIA;        // the face; read-only, the list writes it
    forms::Label* LabelMEDIADOWN;
    forms::FlexGridView* GridMEDIATYPE;
    forms::Frame* FrameSCROLL;
    forms::Shape* ShapeSCROLLBOX;      // the list's thumb

    forms::Label* LabelDETAILS;

    // Author panel.
    forms::Frame* FrameAUTHORLIST;     // the one-line window
    forms::Frame* FrameAUTHORS;        // the ten lines, scrolled by its top
    forms::Frame* FrameEDITOR;         // the role column
    forms::ControlArray<forms::Label> LabelLASTNAME, LabelFIRSTNAME, LabelOTHERNAME, LabelEDITOR;
    forms::ControlArray<forms::TextBox> TextLASTNAME, TextFIRSTNAME, TextOTHERNAME;
    forms::ControlArray<forms::TextBox> LabelEDITORCHECK; // the role boxes
    forms::ControlArray<forms::Shape> ShapeFUNCTION;
    forms::ControlArray<forms::Label> LabelAUTHORDOWN;
    forms::Shape* ShapeSCROLLAUTH;

    // Role chooser.
    forms::FlexGridView* GridAUTHORTYPE;

    // Scroll arrows: 0 and 1 beside the author panel, 11 and 12 in
    // FrameSCROLL, 21 and 22 beside the catalogue list. The style list's
    // arrows 2 and 3 join the array when the window inserts them
    // (LabelSCROLL.insert), which connects them to the same handler.
    forms::ControlArray<forms::Label> LabelSCROLL;
    forms::ControlArray<forms::Shape> ShapeSCROLL; // 0, 1, 11, 12

    // The ten item slots.
    forms::TextBox *TextARTICLETITLE, *TextJOURNALTITLE, *TextPUBDATE, *TextEDITION, *TextISSUE,
        *TextPUBLISHER, *TextPUBPLACE, *TextFIRSTPAGE, *TextLASTPAGE, *TextURL;
    forms::Label *LabelARTICLETITLE, *LabelJOURNALTITLE, *LabelPUBDATE, *LabelEDITION, *LabelISSUE,
        *LabelPUBLISHER, *LabelPUBPLACE, *LabelFIRSTPAGE, *LabelLASTPAGE, *LabelURL;
    forms::TextBox* slotBox(Slot s) const { return slotBoxes_[size_t(slotIndex(s))]; }
    forms::Label* slotCaption(Slot s) const { return slotLabels_[size_t(slotIndex(s))]; }

    // ---- operations of the main window ------------------------------------
    void fillAuthorRoleList();
    void fillMediaTypeList();
    // Start-up's step after the first layout: row 1 current, marked, both
    // cells selected.
    void markStartupMediaType();
    // Writes the face; a changed name lays the form out.
    void setMediaType(const QString& name);
    QString mediaType() const { return ComboMEDIA->text(); }

    void resetAuthorScroll();
    void showAuthorLine(int line);
    void updateAuthorArrows();
    int currentAuthorLine() const { return panel_.shownLine; }
    // The author panel is shown exactly while FrameAUTHORLIST is.
    bool authorsShown() const { return FrameAUTHORLIST->shown(); }
    bool mediaListOpen() const { return !GridMEDIATYPE->isHidden(); }
    QString mediaListTravel() const { return mediaListTravel_; }
    bool roleListOpen() const { return !GridAUTHORTYPE->isHidden(); }
    void openMediaList();
    void closeMediaList();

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
    void FormMain_ComboMEDIA_Change();
    void FormMain_ComboMEDIA_GotFocus();
    void FormMain_ComboMEDIA_LostFocus();
    void FormMain_ComboMEDIA_KeyDown(int& keyCode, int shift);
    void FormMain_ComboMEDIA_MouseUp(int button, int shift, double x, double y);
    void FormMain_LabelMEDIADOWN_MouseUp(int button, int shift, double x, double y);
    void FormMain_GridMEDIATYPE_MouseMove(int button, int shift, double x, double y);
    void FormMain_GridMEDIATYPE_LeaveCell();
    void FormMain_GridMEDIATYPE_EnterCell();
    void FormMain_GridMEDIATYPE_KeyDown(int keyCode, int shift);
    void FormMain_GridMEDIATYPE_MouseUp(int button, int shift, double x, double y);
    void FormMain_GridMEDIATYPE_LostFocus();
    void FormMain_GridMEDIATYPE_Scroll();
    void commitMediaTypeChoice();
    void applyMediaTypeToEntryForm();

    void FormMain_TextLASTNAME_Change(int index);
    void FormMain_TextLASTNAME_GotFocus(int index);
    void FormMain_TextLASTNAME_LostFocus(int index);
    void FormMain_TextFIRSTNAME_GotFocus(int index);
    void FormMain_TextFIRSTNAME_LostFocus(int index);
    void FormMain_TextOTHERNAME_GotFocus(int index);
    void FormMain_TextOTHERNAME_LostFocus(int index);
    void FormMain_LabelLASTNAME_Click(int index);
    void FormMain_LabelFIRSTNAME_Click(int index);
    void FormMain_LabelOTHERNAME_Click(int index);

    void FormMain_LabelEDITORCHECK_GotFocus(int index);
    void FormMain_LabelEDITORCHECK_LostFocus(int index);
    void FormMain_LabelEDITORCHECK_KeyDown(int index, int& keyCode, int shift);
    void FormMain_LabelEDITORCHECK_MouseUp(int index, int button, int shift, double x, double y);
    void FormMain_LabelAUTHORDOWN_MouseUp(int index, int button, int shift, double x, double y);
    void FormMain_LabelEDITOR_Click(int index);
    void FormMain_GridAUTHORTYPE_GotFocus();
    void FormMain_GridAUTHORTYPE_KeyDown(int keyCode, int shift);
    void FormMain_GridAUTHORTYPE_LeaveCell();
    void FormMain_GridAUTHORTYPE_MouseMove(int button, int shift, double x, double y);
    void FormMain_GridAUTHORTYPE_MouseUp(int button, int shift, double x, double y);
    void FormMain_GridAUTHORTYPE_LostFocus();
    void toggleAuthorRoleList();
    void expandAuthorRoleList(int line);
    void collapseAuthorRoleList();
    void commitAuthorRoles();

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

    void FormMain_LabelSCROLL_MouseUp(int index, int button, int shift, double x, double y);

private:
    void build();
    void buildChooser();
    void buildAuthorPanel();
    void buildSlots();
    void buildArrows();
    void connectHandlers();
    LastNames lastNames() const;
    // Writes the author panel state onto its widgets.
    void applyAuthorPanel();
    void closedRoleLayout(int line);
    void shorthandChange(ShorthandBox box, forms::TextBox* text);
    void rewriteOnLeave(forms::TextBox* box, const QString& text);
    void focusIfPossible(QWidget* w);

    EntryHost& host_;
    AuthorPanel panel_ = AuthorPanel::initial();
    std::array<forms::TextBox*, kSlotCount> slotBoxes_{};
    std::array<forms::Label*, kSlotCount> slotLabels_{};
    QString mediaListTravel_;
    int roleEditLine_ = 0;
    QStringList roleWords_;
};

} // namespace entry
