#pragma once
// The help window: topic list with type-ahead search and history, and the view of
// the chosen topic, cut from the hidden help document, with its font size, copy
// button and link words. Constructed hidden; the main window shows and hides it.

#include "help/help_topics.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"

#include <QStringList>
#include <memory>

namespace desktop {
class LinkOpener;
class ProcessLauncher;
} // namespace desktop
namespace forms {
class FlexGridView;
class Frame;
class Image;
class Label;
class RichTextBox;
class Shape;
class TextBox;
} // namespace forms

namespace help {

class HelpHost;

class FormHELP : public forms::Form {
    Q_OBJECT
public:
    // The tour starts through `launcher`, mail and web links open through `opener`;
    // either left empty takes the desktop's own.
    explicit FormHELP(HelpHost& host, std::shared_ptr<desktop::ProcessLauncher> launcher = {},
                      std::shared_ptr<desktop::LinkOpener> opener = {}, QWidget* parent = nullptr);
    ~FormHELP() override;

    // ===== Operations for other windows =================================
    // Reads the installed "help.dll" and lists its topics.
    void loadHelpDocument();
    // Heading titles become bold captions; the current row ends on the last row.
    void markTopicHeadings();
    // Shows the topic named by helpTopic (set it first).
    void help_additem();
    QString helpTopic;
    // Places the window over the main window's work area.
    void dockHelpWindow();
    // "1" while the topic list is shown, "0" once the user has hidden it.
    QString topicListShown() const;

    // ===== Handlers ======================================================
    void FormHELP_Form_Load();
    void FormHELP_Form_Activate();
    void FormHELP_Form_Deactivate();
    void FormHELP_Form_Resize();
    void FormHELP_Form_KeyDown(int& keyCode, int shift);
    void FormHELP_Form_MouseMove(int button, int shift, double x, double y);
    void FormHELP_HELPLIST_Click();
    void FormHELP_HELPLIST_KeyPress(int keyAscii);
    void FormHELP_HELPLIST_MouseMove(int button, int shift, double x, double y);
    void FormHELP_HELPLIST_Scroll();
    void FormHELP_LabelTOPICDOWN_MouseUp(int button, int shift, double x, double y);
    void FormHELP_GridHELPHISTORY_MouseMove(int button, int shift, double x, double y);
    void FormHELP_GridHELPHISTORY_MouseUp(int button, int shift, double x, double y);
    void FormHELP_GridHELPHISTORY_LostFocus();
    void FormHELP_TextTOPICINPUT_Change();
    void FormHELP_HELPBUTTONS_MouseMove(int index, int button, int shift, double x, double y);
    void FormHELP_HELPBUTTONS_MouseDown(int index, int button, int shift, double x, double y);
    void FormHELP_HELPBUTTONS_MouseUp(int index, int button, int shift, double x, double y);
    void FormHELP_HELPBUTTONS_Click(int index);
    void FormHELP_LabelSCROLL_Click(int index);
    void FormHELP_TextHELPTEXTb_GotFocus();
    void FormHELP_TextHELPTEXTb_Change();
    void FormHELP_TextHELPTEXTb_Click();

    // ===== Controls ======================================================
    forms::TextBox* TextTOPICINPUT = nullptr;
    forms::ControlArray<forms::Shape> ShapeSCROLL; // 0, 1 in FrameSCROLL2; 4 behind the history glyph
    forms::Label* LabelTOPICDOWN = nullptr;
    forms::FlexGridView* GridHELPHISTORY = nullptr;
    forms::Label* LabelHELPSUPPORT = nullptr; // its tag is topicListShown
    forms::FlexGridView* HELPLIST = nullptr;
    forms::Frame* FrameSCROLL2 = nullptr;
    forms::ControlArray<forms::Label> LabelSCROLL; // 0 up, 1 down
    forms::Shape* ShapeSCROLLBOX = nullptr;
    forms::RichTextBox* TextHELPTEXTb = nullptr;  // the view
    forms::ControlArray<forms::Image> HELPBUTTONS; // 0 clear, 1 list, 2 font size, 3 copy
    forms::Label* LabelSIZE = nullptr;             // the font-size gauge
    forms::Shape* ShapeSELECTION = nullptr;
    forms::Shape* ShapePIN = nullptr;
    forms::RichTextBox* TextHELPTEXT2b = nullptr; // the whole document, hidden
    QStringList ListHELPTOPICS;                   // every raw title, in document order

protected:
    void Form_Load() override { FormHELP_Form_Load(); }
    void Form_Activate() override { FormHELP_Form_Activate(); }
    void Form_Deactivate() override { FormHELP_Form_Deactivate(); }
    void Form_Resize() override { FormHELP_Form_Resize(); }
    void Form_KeyDown(int& keyCode, int shift) override { FormHELP_Form_KeyDown(keyCode, shift); }
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_MouseMove(int button, int shift, double x, double y) override
    {
        FormHELP_Form_MouseMove(button, shift, x, y);
    }

private:
    void buildControls();
    void connectHandlers();
    void fillTopicList(const QList<HelpListRow>& rows);
    void applyViewFontSize(double points);
    void nextFontSize();
    void copySelection();
    void toggleTopicList();
    void followLink(const QString& word);
    // What Esc does: hidden, content kept, the main window told.
    void hideHelp();

    HelpHost& host_;
    std::shared_ptr<desktop::ProcessLauncher> launcher_;
    std::shared_ptr<desktop::LinkOpener> opener_;
    int listHeight_ = 6300; // twips
    bool viewChanged_ = false;
    bool showsDesignText_ = true; // the search box holds its design text, untouched
};

} // namespace help
