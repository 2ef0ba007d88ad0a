#pragma once
// The cite toolbar: a small always-on-top window beside the user's word processor.
// It lists a copy of the catalogue taken at each activation, composes citations
// and single references of the chosen items in the active style, and types them
// into the window that was active before it or puts them on the clipboard.

#include "citebar/delivery.h"
#include "formatter/reference_formatter.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/palette.h"

#include <functional>
#include <memory>
#include <optional>

namespace desktop {
class InputBlackout;
class KeySender;
}
namespace forms {
class Clock;
class FlexGridView;
class Frame;
class Label;
class Line;
class Shape;
class Timer;
} // namespace forms
namespace grid {
class FlexGridModel;
}

namespace citebar {

class CiteDelivery;
class CiteHost;
struct ListItem;

// Window sizes in twips.
constexpr int kCollapsedWidth = 1410;
constexpr int kOpenWidth = 9030;
constexpr int kToolbarHeight = 3360;

// The colour of a marked row's cells and of the rest.
constexpr quint32 kMarkedColor = palette::kMarkedRow;
constexpr quint32 kUnmarkedColor = palette::kUnmarkedRow;

class FormTOOLBAR : public forms::Form {
    Q_OBJECT
public:
    // keySender: nullptr where keys cannot be sent to other programs (send mode then
    // falls back to the clipboard). capsLock: reads whether Caps Lock is on; empty
    // for the desktop's. clock: of the Caps Lock monitor; nullptr for the default.
    explicit FormTOOLBAR(CiteHost& host, std::shared_ptr<desktop::KeySender> keySender = {},
                         std::function<bool()> capsLock = {}, forms::Clock* clock = nullptr);
    ~FormTOOLBAR() override;

    // copyToMemory: the caption of LabelCITESEND; "a" copies to the clipboard, ""
    // sends keystrokes.
    QString copyToMemory() const;
    void setCopyToMemory(const QString& mode);
    // citeListOpen, the tag of LabelBUTTON(4): "1" while the media list is open.
    QString citeListOpen() const;

    // Closes the media list and brings the toolbar back to its collapsed size.
    void collapseCiteToolbar();
    bool CapsLockOn() const;

    // The cite list's own model: its rows are copies of the catalogue's.
    grid::FlexGridModel& listModel() const;
    int markedRowCount() const { return markedRowCount_; }
    int lastClickedRow() const { return lastClickedRow_; }

    // Handlers.
    void LabelBUTTON_MouseUp(int index, int button, int shift, double x, double y);
    void LabelBUTTON_MouseMove(int index, int button, int shift, double x, double y);
    void LabelCITESEND_Click();
    void LabelCLOSE_Click();
    void LabelTITLE_MouseDown(int button, int shift, double x, double y);
    void LabelTITLE_MouseMove(int button, int shift, double x, double y);
    void LabelSCROLL_Click(int index);
    void Grid_MouseDown(int button, int shift, double x, double y);
    void Grid_MouseUp(int button, int shift, double x, double y);
    void Grid_MouseMove(int button, int shift, double x, double y);
    void Grid_KeyDown(int keyCode, int shift);
    void Grid_EnterCell();
    void Grid_LeaveCell();
    void TimerMONITOR_Timer();
    void updateButtonTooltips();

    forms::Label* LabelTITLE = nullptr;
    forms::Label* LabelCLOSE = nullptr;
    forms::ControlArray<forms::Label> LabelBUTTON; // 1..6
    forms::ControlArray<forms::Line> LineDIVIDE;   // 0..2
    forms::Shape* ShapeSELECTION = nullptr;
    forms::Shape* ShapeSELECTED2 = nullptr;
    forms::Line* LineDIVIDE0 = nullptr;
    forms::Line* LineDIVIDE5 = nullptr;
    forms::Label* LabelCITEINFO = nullptr;
    forms::FlexGridView* Grid = nullptr;
    forms::Frame* FrameCORNER = nullptr;
    forms::Frame* Frame1 = nullptr;
    forms::Frame* FrameSCROLL2 = nullptr;
    forms::ControlArray<forms::Label> LabelSCROLL; // 21, 22
    forms::ControlArray<forms::Shape> ShapeSCROLL; // 5, 6
    forms::Shape* ShapeSCROLLBOX2 = nullptr;
    forms::Frame* FrameSORT = nullptr;
    forms::Label* LabelSORT = nullptr;
    forms::Frame* Frame2 = nullptr;
    forms::Label* LabelINFO = nullptr;
    forms::Label* LabelCITESEND = nullptr;
    forms::Label* Label2 = nullptr;
    forms::Timer* TimerMONITOR = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Resize() override;
    // The window manager's close (Alt+F4 and the like) acts as the close glyph.
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_MouseMove(int button, int shift, double x, double y) override;
    // On every desktop, like any always-on-top tool window.
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildControls(forms::Clock* clock);
    void resetToDesign();
    void citeMarkedItems();
    void citeCurrentItem();
    void referenceSelectedItem();
    void toggleMediaList();
    void showHelp();
    void showCiteInfo(const QString& message);
    void clearMarks();
    void markEtAl(const std::vector<int>& rows);
    bool isItemRow(int row) const;
    ListItem itemAt(int row) const;
    void setCiteButtonsEnabled(bool b1, bool b2, bool b3);
    // Carries the plan out; what the user pressed on the toolbar while keys were
    // typed is dropped.
    void deliver(const DeliveryPlan& plan);

    CiteHost& host_;
    std::function<bool()> capsLock_;
    std::unique_ptr<CiteDelivery> delivery_;
    std::unique_ptr<desktop::InputBlackout> typingBlackout_;
    std::optional<quint64> releasedAt_; // the stamp of the last mouse release on the toolbar
    bool everyDesktopOnScreen_ = false;  // shown: ask for every desktop again once it is on screen
    std::shared_ptr<grid::FlexGridModel> list_;
    formatter::ReferenceState referenceState_;
    int markedRowCount_ = 0;
    int lastClickShift_ = 0;
    int lastClickedRow_ = 0;
    int copiedColumns_ = 0; // catalogue columns in the last copy; the source row lies beyond
    double dragOriginX_ = 0;
    double dragOriginY_ = 0;
};

} // namespace citebar
