#pragma once
// The media type chooser of the entry form: the read-only face ComboMEDIA
// with its arrow, and the drop-down list GridMEDIATYPE with its scroll frame.
// A write of the face is the change of media type that the entry form lays
// itself out by.

#include "entry/ui/entry_host.h"
#include "entry/ui/entry_widgets.h"
#include "platform/forms/flexgrid_view.h"

#include <QList>
#include <QObject>

namespace entry {

struct MediaTypeChooserControls {
    forms::TextBox* ComboMEDIA = nullptr; // the face; read-only, the list writes it
    forms::Label* LabelMEDIADOWN = nullptr;
    forms::FlexGridView* GridMEDIATYPE = nullptr;
    forms::Frame* FrameSCROLL = nullptr;
    forms::Shape* ShapeSCROLLBOX = nullptr; // the list's thumb
};

class MediaTypeChooser : public QObject {
    Q_OBJECT
public:
    // Builds the controls into c, the arrows 11 and 12 into arrows.
    MediaTypeChooser(QWidget* workArea, MediaTypeChooserControls& c, ScrollArrowControls& arrows,
                     EntryHost& host, QObject* parent);

    void fillMediaTypeList();
    // Start-up's step after the first layout: row 1 current, marked, both
    // cells selected.
    void markStartupMediaType();
    // Writes the face; a changed name lays the form out.
    void setMediaType(const QString& name) { c_.ComboMEDIA->setText(name); }
    QString mediaType() const { return c_.ComboMEDIA->text(); }

    bool mediaListOpen() const { return !c_.GridMEDIATYPE->isHidden(); }
    QString mediaListTravel() const { return mediaListTravel_; }
    void openMediaList();
    void closeMediaList();
    // The layout's own toggle: shows the list without taking the focus, so
    // an item opened from the catalogue leaves the focus where it was.
    void toggleMediaListForLayout();

    // The face and its arrow, in start-up's hand cursor order.
    QList<QWidget*> handCursorControls() const;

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

signals:
    // Every write of the face, typed or by code, nested in the write.
    void mediaTypeChanged();
    // The face took the focus; raised before it shows the focus colour.
    void faceFocused();

private:
    void build(QWidget* workArea, ScrollArrowControls& arrows);
    void connectHandlers();

    MediaTypeChooserControls& c_;
    EntryHost& host_;
    QString mediaListTravel_;
};

} // namespace entry
