#pragma once
// The style picker of the main window's work area: the style box TextFORMAT
// with its arrow, and a drop-down of the five styles with a sample reference
// and citation for the row under the pointer. Writing a name into the style
// box applies that style to the host's option set; a choice made with the
// mouse is also saved.

#include "platform/storage/data_files.h"
#include "formatter/ui/style_host.h"

#include <QObject>
#include <vector>

class QWidget;

namespace forms {
class FlexGridView;
class Frame;
class Label;
class RichTextBox;
class TextBox;
} // namespace forms

namespace formatter {

inline const QString kSampleHeading = QStringLiteral("reference list and citation sample");

class StylePicker : public QObject {
    Q_OBJECT
public:
    // The controls are made inside workArea, the drop-down hidden.
    StylePicker(StyleHost& host, QWidget* workArea);

    // Column widths of GridFORMAT: description, name, discipline.
    void setColumnWidths();
    // The five rows of the style table, row 0 "apa" to row 4 "standard".
    void fillStyleList();
    // Makes row the current style row with the selection over the whole row; a
    // row outside the list only spreads the selection.
    void selectRow(int row);
    // The records of the settings file, in file order: the style name into the
    // style box (which applies it), the row made current.
    void loadSettings(const std::vector<storage::SettingsEntry>& entries);
    // Rebuilds RTFSAMPLE for the style of the list's current row.
    void showStyleSample();

    QString styleName() const; // the text of TextFORMAT
    int currentRow() const;    // of GridFORMAT
    bool dropDownOpen() const; // GridFORMAT shown
    void openDropDown();
    void closeDropDown();

    // Handlers, by control and event.
    void FormMain_TextFORMAT_Change();
    void FormMain_TextFORMAT_GotFocus();
    void FormMain_TextFORMAT_KeyDown(int& keyCode, int shift);
    void FormMain_TextFORMAT_MouseUp(int button, int shift, double x, double y);
    void FormMain_LabelFORMATDOWN_MouseUp(int button, int shift, double x, double y);
    void FormMain_GridFORMAT_MouseMove(int button, int shift, double x, double y);
    void FormMain_GridFORMAT_SelChange();
    void FormMain_GridFORMAT_LeaveCell();
    void FormMain_GridFORMAT_KeyDown(int keyCode, int shift);
    void FormMain_GridFORMAT_MouseUp(int button, int shift, double x, double y);
    void FormMain_GridFORMAT_LostFocus();

    forms::Frame* FrameOPTIONS = nullptr;
    forms::Label* LabelSELECTREF = nullptr;
    forms::Label* Label10 = nullptr;
    forms::TextBox* TextFORMAT = nullptr;
    forms::Label* LabelFORMATDOWN = nullptr;
    forms::FlexGridView* GridFORMAT = nullptr;
    forms::RichTextBox* RTFSAMPLE = nullptr;
    forms::Frame* FrameSCROLL4 = nullptr;

private:
    void toggleDropDown();
    // Column 1's name into the style box, then the whole row highlighted again.
    void chooseCurrentRow();
    void highlightRow();
    void sampleForRowChange();

    StyleHost& host_;
    bool inSample_ = false;
    int sampleRow_ = -1; // the row the sample box shows
};

} // namespace formatter
