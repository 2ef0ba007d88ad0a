#pragma once
// The main window: a borderless form with its own title bar, the toolbar column
// with the info and question panels, and the work area. It owns the data the
// other windows share. The display-free rules live in WindowCore; the window
// renders what the core computes and forwards its events there. The members
// are grouped by area, one marked section each.

#include "catalogue/catalogue_record.h"
#include "catalogue/ui/notes_pad.h"
#include "entry/ui/entry_host.h"
#include "formatter/reference_formatter.h"
#include "formatter/style_table.h"
#include "formatter/ui/style_host.h"
#include "main/ui/document_flag.h"
#include "main/ui/environment.h"
#include "main/ui/info_panel.h"
#include "main/ui/question_box.h"
#include "main/ui/title_bar.h"
#include "main/window_core.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/text/richtext.h"

#include <QPointF>
#include <QString>
#include <memory>

namespace forms {
class FlexGridView;
class Frame;
class Image;
class Label;
class Line;
class RichTextBox;
class Shape;
class TextBox;
class Timer;
} // namespace forms
namespace grid {
class FlexGridModel;
}
namespace catalogue {
class CatalogueCommands;
class CatalogueList;
class FilePanel;
} // namespace catalogue
namespace entry {
class EntryPanel;
}
namespace formatter {
class StylePicker;
}
namespace citebar {
class FormTOOLBAR;
}
namespace help {
class FormHELP;
}

namespace mainwin {

class MainWindowHost;

// The toolbar column: the command buttons, the view switch, the help label,
// their dividers and the markers behind them. The window builds, places and
// handles them.
struct ToolbarColumn {
    forms::Frame* FrameTOOLBAR = nullptr;
    forms::ControlArray<forms::Label> LabelBUTTON; // 1..8
    forms::Label* LabelTOOLBARSWAP = nullptr;
    forms::Label* LabelHELP = nullptr;
    forms::Line* LineDIVIDE0 = nullptr;
    forms::Line* LineDIVIDE1 = nullptr;
    forms::Line* LineDIVIDE2 = nullptr;
    forms::Line* LineDIVIDE3 = nullptr;
    forms::Line* LineDIVIDE5 = nullptr;
    forms::Shape* ShapeSELECTION = nullptr;
    forms::Shape* ShapeSELECTED2 = nullptr;
};

// The work area: the catalogue list with its scroll bar, the reference list,
// the notes pad and the panels that take its place.
struct WorkArea {
    forms::Frame* FrameMAIN = nullptr;
    forms::Label* LabelMEDIALIST = nullptr;
    forms::Label* LabelLIST = nullptr; // catalogue status line
    forms::FlexGridView* Grid = nullptr;
    forms::Frame* FrameSCROLL2 = nullptr;
    forms::Shape* ShapeSCROLLBOX2 = nullptr;
    forms::RichTextBox* LIST2 = nullptr; // the reference list
    catalogue::NotesPad* TextNOTES = nullptr; // saves itself on lost focus
    forms::TextBox* TextFORMAT = nullptr; // the active style's name; writing it applies the style
    entry::EntryPanel* entryPanel = nullptr;
    catalogue::FilePanel* filePanel = nullptr;
    formatter::StylePicker* stylePicker = nullptr;
};

// How long the window stays with its notice when it ends without having saved
// the notes: long enough to read it.
constexpr int kEndLingerMs = 6000;

// What main() sets up before the window: the program's name and version (the
// catalogue header carries the version), the glyph fonts, and that closing the
// last window does not end the program.
void setUpApplication();

// What the window's commands share: the catalogue list's model, the reference
// buffers, the style and the document flags.
struct SharedData {
    std::shared_ptr<grid::FlexGridModel> gridModel; // header + one row per item, 55 columns
    text::RichText LIST;                 // the hidden reference buffer
    formatter::ReferenceState referenceState;
    formatter::StyleOptions styleOptions = formatter::initialStyleOptions();
    // Forwards to the catalogue commands' document, the one place they live.
    DocumentFlag<bool> catalogueChanged{&catalogue::CatalogueDocument::changed};
    DocumentFlag<QString> catalogueName{&catalogue::CatalogueDocument::name};
    DocumentFlag<bool> exitAfterSave{&catalogue::CatalogueDocument::exitAfterSave};
    bool copiedFromReferenceList = false;
};

class FormMain : public forms::Form, public formatter::StyleHost, public entry::EntryHost {
    Q_OBJECT
public:
    // Builds the controls, runs the start-up and shows the window.
    explicit FormMain(Environment env = {});
    ~FormMain() override;

    // ===== Environment and core =========================================
    const Environment& environment() const { return env_; }
    WindowCore& core() { return *core_; }
    static QString productName();

    // ===== Start-up and shut-down ========================================
    void FormMain_Form_Load();
    void FormMain_Form_Activate();
    void FormMain_Form_Deactivate();
    void FormMain_LabelCLOSE_Click();
    void FormMain_Form_Unload(int& cancel);
    // The one way out: every window closes without its guard; saves nothing.
    void endProgram();
    // SIGTERM, SIGINT or SIGHUP: the notes saved, then endProgram.
    void endOnSignal();
    bool programEnded() const { return ended_; }
    bool startupDone() const override { return core_->activation().startupDone(); }
    // What the entry form needs of the window.
    forms::FlexGridView* catalogueGrid() override;
    void setAddButton(const QString& caption, const QString& toolTip) override;
    void loadHelpDocument();
    void startTourIfRequested();
    // The keystroke-capability test: copy mode ("a") where keys cannot be sent,
    // and in a Wayland session.
    void testKeystrokeCapability();
    // Hide, not destroy: the window's next use runs its own load again.
    void unloadCiteToolbar();
    void unloadHelpWindow();

    // ===== Window frame and layout =======================================
    void FormMain_Form_Resize();
    void dockHelpWindow();
    void FormMain_MAXIMISE_Click();
    void FormMain_MINIMISE_Click();
    void FormMain_LabelTITLE_MouseDown(int button, int shift, double x, double y);
    void FormMain_LabelTITLE_MouseMove(int button, int shift, double x, double y);
    void FormMain_LabelTITLE_DblClick();
    void FormMain_LabelBUTTON_MouseDown(int index, int button, int shift, double x, double y);
    void FormMain_LabelBUTTON_MouseMove(int index, int button, int shift, double x, double y);
    void FormMain_LabelHELP_MouseDown(int button, int shift, double x, double y);
    void FormMain_LabelHELP_MouseUp(int button, int shift, double x, double y);
    void FormMain_LabelHELP_MouseMove(int button, int shift, double x, double y);
    void FormMain_LabelHELP_Click();
    // Hides the help window with its marker and the "help" tooltip that follow it
    // (the toolbar commands, the view switch, Esc in the help window).
    void hideHelpWindow();
    void FormMain_FrameTOOLBAR_MouseMove(int button, int shift, double x, double y);
    WindowState windowStateNow() const;

    // The window's one-pixel border.
    forms::Shape* ShapeBORDER() const { return ShapeBORDER_; }
    // What the help window asks of the toolbar column.
    void hideModeMarker();
    void setHelpLabelToolTip(const QString& tip);

    // ===== Info panel ====================================================
    void showNotice(const QString& icon, const QString& title, const QString& text);
    void clearInfoPanel();
    void FormMain_LabelPOSINFO_Change();
    void FormMain_TimerCOUNT_Timer();
    void FormMain_TimerFADE_Timer();
    double helloFrame() const { return core_->notices().helloFrame(); }

    // ===== Question panel ================================================
    void askConfirmation(const QString& code, const QString& title, const QString& text);
    void FormMain_LabelBUTTONINFO_Click(int index);
    void FormMain_LabelBUTTONINFO_MouseDown(int index, int button, int shift, double x, double y);
    void FormMain_LabelBUTTONINFO_MouseUp(int index, int button, int shift, double x, double y);
    void FormMain_LabelBUTTONINFO_MouseMove(int index, int button, int shift, double x, double y);
    QString pendingAction() const { return core_->questions().pendingAction(); }

    // ===== Parts with controls of their own ==============================
    // The window's own adapters, tests and the tour's image generator reach the
    // parts' controls here.
    TitleBar& titleBar() const { return *titleBar_; }
    InfoPanel& infoPanel() const { return *infoPanel_; }
    QuestionBox& questionBox() const { return *questionBox_; }
    ToolbarColumn& toolbarColumn() { return column_; }
    WorkArea& workArea() { return work_; }

    // ===== Toolbar views and commands (form_main_commands.cpp) ===========
    void FormMain_LabelBUTTON_MouseUp(int index, int button, int shift, double x, double y);
    void FormMain_LabelBUTTON_DblClick(int index);
    void FormMain_LabelTOOLBARSWAP_MouseDown(int button, int shift, double x, double y);
    void FormMain_LabelTOOLBARSWAP_MouseUp(int button, int shift, double x, double y);
    void FormMain_LabelTOOLBARSWAP_MouseMove(int button, int shift, double x, double y);
    void swapView();
    void updateCatalogueStatus();
    void updateGridScroll();
    // Writes the core's toolbar state into the labels.
    void renderToolbar();
    QString toolbarView() const; // the view switch's caption
    void commandReference();
    void refreshCatalogueAfterChange();
    void commandNew();
    void commandAdd();
    void commandDelete();
    void commandSaveOpen();
    void commandCite();
    void commandCopy(bool fromReferenceList);
    void commandPaste(bool intoReferenceList);
    void commandSelectAll();
    void commandPrint();
    void commandSize();
    void REFERENCE_LIST();
    void FormMain_LIST2_GotFocus();
    void FormMain_LIST2_LostFocus();

    // ===== Shared data: catalogue list, buffers, style, document flags ==
    SharedData& shared() { return data_; }
    void FormMain_TextFORMAT_Change();
    // Number of media items in the catalogue list.
    int itemCount() const;

    // ===== Catalogue files, settings and notes (form_main_files.cpp) =====
    // The catalogue's own windows drive the list, the file panel and the flows;
    // the operations below forward to them.
    catalogue::CatalogueList& catalogueList() const { return *catalogueList_; }
    catalogue::CatalogueCommands& catalogueCommands() const { return *catalogueCommands_; }
    // The main window's part of a move of the list's current cell: its scroll
    // bar and the arrows 21 and 22.
    void FormMain_Grid_EnterCell();
    // Writes the catalogue list under name in the file panel's folder.
    [[nodiscard]] bool saveCatalogue(const QString& name);
    void openCatalogue();
    void newCatalogue();
    void deleteAllMediaResources();
    [[nodiscard]] bool deleteSelectedCatalogueFile();
    void FormMain_DirMEDIA_Change();
    void showFilePanelForName();
    void printReferenceList();
    void loadSettings();
    void saveSettings();
    void FormMain_TextNOTES_LostFocus(); // saves the notes pad
    // A file read at start-up or on open that was there but refused: an
    // "attention" notice with the reason.
    void noteRefusal(const QString& why);
    void setCatalogueRecords(const catalogue::Catalogue& records);

    // ===== Panels of the work area =======================================
    // What the style picker asks of the window.
    formatter::StyleOptions& activeStyleOptions() override { return data_.styleOptions; }
    void resetAuthorScroll() override;
    void saveStyleChoice(const QString& styleName, int styleRow) override;

    // ===== Other windows =================================================
    citebar::FormTOOLBAR* FormTOOLBAR() const { return toolbar_.get(); }
    help::FormHELP* FormHELP() const { return help_.get(); }

protected:
    void Form_Load() override { FormMain_Form_Load(); }
    void Form_Activate() override { FormMain_Form_Activate(); }
    void Form_Deactivate() override { FormMain_Form_Deactivate(); }
    void Form_Resize() override { FormMain_Form_Resize(); }
    void Form_Unload(int& cancel) override { FormMain_Form_Unload(cancel); }
    void Form_MouseMove(int button, int shift, double x, double y) override;
    void changeEvent(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    class Actions;
    class ClockAdapter;
    class CatalogueSide; // the catalogue's host
    class CiteSide;      // the cite toolbar's host

    void buildToolbarColumn();
    void buildWorkArea();
    void connectHandlers();
    void renderInfoPanel();
    void renderQuestionPanel();
    void applyLayout(const WindowLayout& l);
    void setHandCursors();
    void setTabOrder();
    void repaintNow();
    void notesSaveFailed(const QString& why);
    void notesKeptAside(const QString& why);
    void tellStartupRefusals();

    Environment env_;
    std::unique_ptr<ClockAdapter> clock_;
    std::unique_ptr<Actions> actions_;
    std::unique_ptr<WindowCore> core_;
    std::unique_ptr<TitleBar> titleBar_;
    std::unique_ptr<InfoPanel> infoPanel_;
    std::unique_ptr<QuestionBox> questionBox_;
    ToolbarColumn column_;
    WorkArea work_;
    SharedData data_;
    forms::Shape* ShapeBORDER_ = nullptr;
    std::unique_ptr<CiteSide> citeSide_; // outlives the toolbar
    std::unique_ptr<citebar::FormTOOLBAR> toolbar_;
    std::unique_ptr<MainWindowHost> helpHost_; // outlives the help window
    std::unique_ptr<help::FormHELP> help_;
    // Catalogue area: the host goes last, after the objects that hold it.
    std::unique_ptr<CatalogueSide> catalogueSide_;
    std::unique_ptr<catalogue::CatalogueList> catalogueList_;
    std::unique_ptr<catalogue::CatalogueCommands> catalogueCommands_;
    QPointF grab_; // grabOffsetX, grabOffsetY
    bool ended_ = false;
    bool startingUp_ = false;
    bool holdRefusals_ = false;
    QStringList startupRefusals_;
    bool notesSaveFailed_ = false; // the last save of the notes pad
    bool notesKept_ = false;       // the last save of the notes pad kept the file it replaced
    // The settings file was there at start-up but not read: a save keeps it beside.
    bool settingsUnread_ = false;
    forms::Timer* endLinger_ = nullptr; // the pause before an end whose notes the user must hear of
    std::unique_ptr<QObject> inputBlock_;
    // While "reference" walks the rows, the cell moves show nothing; the last
    // one is handled once the walk ends.
    bool walkingRows_ = false;
    bool cellMovedInWalk_ = false;
};

} // namespace mainwin
