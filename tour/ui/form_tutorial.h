#pragma once
// The tour window: the welcome, the topic menu, the demonstrations with their
// transport and speed buttons, and the launch box that rewrites "tour.dll".

#include "platform/forms/checkbox.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/shape.h"
#include "platform/forms/timer.h"
#include "tour/playback.h"

#include <QElapsedTimer>
#include <QList>
#include <QMargins>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace tour {

class FormTUTORIAL : public forms::Form, private PlaybackHost {
    Q_OBJECT
public:
    // clock: the timer's clock (tests pass a TestClock); imageFolder: where the
    // screen images lie, beside the executable unless given.
    explicit FormTUTORIAL(forms::Clock* clock = nullptr, const QString& imageFolder = QString());
    ~FormTUTORIAL() override;

    // The information box shown when the launch box is cleared; tests replace it.
    using MessageBox = std::function<void(QWidget* parent, const QString& title, const QString& text)>;
    void setMessageBox(MessageBox box) { messageBox_ = std::move(box); }
    // Whether the first framing is over: from then on the size is left alone.
    bool firstFramingDone() const { return !framing_; }

    forms::Label* LabelCAPTIONS = nullptr;
    forms::Image* ImageSCREEN = nullptr;
    forms::ControlArray<forms::Label> LabelINFO;
    forms::Shape* ShapeBACK = nullptr;
    forms::Shape* ShapeSEL = nullptr;
    forms::Shape* ShapeINFO = nullptr;
    forms::CheckBox* CheckSTART = nullptr;
    forms::CheckBox* CheckSTART2 = nullptr;
    QPushButton* Command1 = nullptr;
    forms::Timer* TimerSCREEN = nullptr;
    forms::ControlArray<forms::Label> LabelCONTROL;
    forms::Label* LabelTEMPO = nullptr;
    forms::Label* LabelSPEED = nullptr;
    forms::Label* LabelSOUND = nullptr;

    const Playback& playback() const { return engine_; }
    int tourTick() const { return engine_.tourTick(); }
    int launchNextTime() const { return launchNextTime_; }
    bool welcomeDone() const { return tag() == QLatin1String("1"); }
    bool demoPlaying() const { return ShapeINFO->tag() == QLatin1String("1"); }
    QString imageFolder() const { return imageFolder_; }

    // The handlers, public so that tests can raise them as the platform would.
    void FormTUTORIAL_TimerSCREEN_Timer();
    void FormTUTORIAL_LabelINFO_Click(int index);
    void FormTUTORIAL_LabelCONTROL_Click(int index);
    void FormTUTORIAL_CheckSTART_Click();
    void FormTUTORIAL_LabelCAPTIONS_Change();
    void FormTUTORIAL_Form_Resize();
    void FormTUTORIAL_LabelINFO_MouseMove(int index);
    void FormTUTORIAL_LabelCONTROL_MouseMove(int index);
    void FormTUTORIAL_ImageSCREEN_MouseMove();
    void FormTUTORIAL_LabelCAPTIONS_MouseMove();

protected:
    void Form_Load() override;
    void Form_Resize() override { FormTUTORIAL_Form_Resize(); }
    void Form_MouseMove(int button, int shift, double x, double y) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The first layout runs before the window has its frame; once the window
    // manager has framed it, the window takes the outer size that layout meant,
    // wholly on screen, for as long as the size is still the tour's own.
    void settleFirstFrame(bool geometryChanged);
    void endFraming();
    QMargins frameMarginsNow() const;
    bool keepOnScreen(const QMargins& frame);
    // PlaybackHost
    void setCaptionText(const QString& text) override { LabelCAPTIONS->setCaption(text); }
    bool captionItalic() const override { return LabelCAPTIONS->font().italic(); }
    void setCaptionItalic(bool on) override;
    void showScreenImage(int number) override;
    void stopDemonstration() override;
    bool timerEnabled() const override { return TimerSCREEN->enabled(); }
    void setTimerEnabled(bool on) override { TimerSCREEN->setEnabled(on); }
    void setTimerInterval(int ms) override { TimerSCREEN->setInterval(ms); }

    void welcomeTick();
    void syncTransport();
    void setTransportShown(bool on);
    void hideHighlights();

    Playback engine_{*this};
    QString imageFolder_;
    int launchNextTime_ = 0;
    bool switchUnread_ = false; // the switch file was there but not read: a write keeps it beside
    bool inResize_ = false;
    bool framing_ = true;  // the first framing is not settled yet
    QList<QSize> ownSizes_; // the sizes the tour gave the window while framing
    QElapsedTimer framingSteady_; // since the frame, size and place last changed
    QTimer framingTimer_;
    MessageBox messageBox_;
};

} // namespace tour
