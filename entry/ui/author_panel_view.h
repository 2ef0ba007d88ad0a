#pragma once
// The author panel of the entry form: ten author lines of last, first and
// other names with their role boxes in the role column, shown one at a time
// through FrameAUTHORLIST, with the arrows 0 and 1 and the position marker;
// and the role chooser GridAUTHORTYPE that drops down from a role box. The
// panel's state rules live in AuthorPanel; this class writes them onto the
// widgets.

#include "catalogue/catalogue_record.h"
#include "entry/author_panel.h"
#include "entry/slot_captions.h"
#include "entry/ui/entry_widgets.h"
#include "platform/forms/flexgrid_view.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <optional>

namespace entry {

struct AuthorPanelControls {
    forms::Frame* FrameAUTHORLIST = nullptr; // the one-line window
    forms::Frame* FrameAUTHORS = nullptr;    // the ten lines, scrolled by its top
    forms::Frame* FrameEDITOR = nullptr;     // the role column
    forms::ControlArray<forms::Label> LabelLASTNAME, LabelFIRSTNAME, LabelOTHERNAME, LabelEDITOR;
    forms::ControlArray<forms::TextBox> TextLASTNAME, TextFIRSTNAME, TextOTHERNAME;
    forms::ControlArray<forms::TextBox> LabelEDITORCHECK; // the role boxes
    forms::ControlArray<forms::Shape> ShapeFUNCTION;
    forms::ControlArray<forms::Label> LabelAUTHORDOWN;
    forms::Shape* ShapeSCROLLAUTH = nullptr;

    // The role chooser.
    forms::FlexGridView* GridAUTHORTYPE = nullptr;
};

class AuthorPanelView : public QObject {
    Q_OBJECT
public:
    // Builds the controls into c, the arrows 0 and 1 into arrows, and shows
    // the panel's first state.
    AuthorPanelView(QWidget* workArea, AuthorPanelControls& c, ScrollArrowControls& arrows, QObject* parent);

    // Rebuilds the role chooser for mediaType, the text of ComboMEDIA.
    void fillAuthorRoleList(const QString& mediaType);
    void resetAuthorScroll();
    void showAuthorLine(int line);
    void updateAuthorArrows();
    int currentAuthorLine() const { return panel_.shownLine; }
    // The author panel is shown exactly while FrameAUTHORLIST is.
    bool authorsShown() const { return c_.FrameAUTHORLIST->shown(); }
    bool roleListOpen() const { return !c_.GridAUTHORTYPE->isHidden(); }

    // The media type layout, in its order: the arrows' tooltip, back to line
    // 0, the panel and the role column shown or hidden for the type.
    void applyLayout(const EntryLayout& lay);
    // The layout's last step: the marker shown with the panel.
    void layoutApplied(bool authorPanelShown);

    // The four boxes of each author line.
    QList<QWidget*> tabOrder() const;
    // Each line's captions and its role arrow, in start-up's order.
    QList<QWidget*> handCursorControls() const;

    // The author fields of the record: names only while the panel and the
    // box are shown, roles always.
    void writeRecord(catalogue::CatalogueRecord& r) const;
    // Writes "" into every author line and role box.
    void clear();
    // Writes the names of all ten lines, then judges every line again.
    void loadNames(const catalogue::CatalogueRecord& record);
    void loadRoles(const catalogue::CatalogueRecord& record);

    // A release on arrow 0 or 1 (or another index that is not a list's).
    void authorArrowReleased(int index);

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

private:
    void buildLines(QWidget* workArea);
    void buildArrows(QWidget* workArea);
    void connectHandlers();
    LastNames lastNames() const;
    // Writes the author panel state onto its widgets.
    void applyAuthorPanel();
    void closedRoleLayout(int line);

    AuthorPanelControls& c_;
    ScrollArrowControls& arrows_;
    AuthorPanel panel_ = AuthorPanel::initial();
    int roleEditLine_ = 0;
    QStringList roleWords_;
};

} // namespace entry
