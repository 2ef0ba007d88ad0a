#include "tour/ui/form_tutorial.h"

#include "platform/forms/palette.h"
#include "tour/layout.h"
#include "tour/scripts.h"
#include "tour/tour_files.h"
#include "tour/ui/symbol_label.h"

#include <QEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

namespace tour {

namespace {

constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kBlack = 0x000000;

const QString kTitles[6] = {QString(), QString(), QStringLiteral("creating reference lists"), QString(),
                            QStringLiteral("adding citations to documents"), QString()};

struct ButtonDesign {
    int index;
    const char* symbol;
    double size;
    const char* tip;
    quint32 color;
    int left, top;
};
constexpr ButtonDesign kButtons[] = {
    {kSoundButton, "V", 20.25, " sound off ", palette::kDarkCaption, 6000, 0},
    {kRewindButton, "7", 18, " rewind ", kBlack, 1080, 6000},
    {kFastForwardButton, "8", 18, " fast forward ", kBlack, 1680, 6000},
    {kPlayButton, "4", 18, " play ", kBlack, 2280, 6000},
    {kPauseButton, ";", 18, " pause ", kBlack, 2880, 6000},
    {kStopButton, "<", 18, " stop ", kBlack, 3480, 6000},
    {kIncreaseSpeedButton, "5", 18, " increase speed ", palette::kDarkCaption, 120, 5640},
    {kDecreaseSpeedButton, "6", 18, " decrease speed ", palette::kDarkCaption, 120, 6120},
};
constexpr int kTopicLefts[6] = {0, 1680, 2760, 3840, 5040, 6480};

forms::Shape* panelShape(QWidget* parent, quint32 fill)
{
    auto* s = new forms::Shape(parent);
    s->setShape(forms::Shape::RoundedRectangle);
    s->setFillStyle(0);
    s->setFillColor(fill);
    s->setBorderColor(palette::kPanelBorder);
    return s;
}

forms::Label* textLabel(QWidget* parent, const QString& caption, quint32 color, int alignment)
{
    auto* l = new forms::Label(parent);
    l->setCaption(caption);
    l->setForeColor(color);
    l->setAlignment(alignment);
    l->setBackStyle(0);
    return l;
}

QRect rounded(const QRectF& r) { return QRect(qRound(r.left()), qRound(r.top()), qRound(r.width()), qRound(r.height())); }

template <class C>
void place(C* c, const QRectF& r)
{
    const QRect q = rounded(r);
    c->move(q.x(), q.y(), q.width(), q.height());
}

QSize minimumOuterSize() { return {forms::twipsToPx(int(kMinWindowWidth)), forms::twipsToPx(int(kMinWindowHeight))}; }

} // namespace

FormTUTORIAL::FormTUTORIAL(forms::Clock* clock, const QString& imageFolder)
    : imageFolder_(imageFolder.isEmpty() ? defaultImageFolder() : imageFolder)
    , messageBox_([](QWidget* parent, const QString& title, const QString& text) {
        QString shown = text;
        shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        QMessageBox::information(parent, title, shown);
    })
{
    Form::setCaption(kWindowTitle);
    setBackColor(kWhite);
    setTag(QStringLiteral("0"));

    // Creation order is drawing order: the highlights lie behind what they highlight.
    ImageSCREEN = new forms::Image(this);
    ImageSCREEN->setStretch(true);
    ImageSCREEN->move(120, 2280, 3120, 975);
    ImageSCREEN->hide();

    ShapeINFO = panelShape(this, palette::kPanel);
    ShapeINFO->setTag(QStringLiteral("0"));
    ShapeINFO->move(0, 6000, 9495, 1140);
    ShapeBACK = panelShape(this, palette::kPanel);
    ShapeBACK->move(7680, 5280, 1320, 615);
    ShapeBACK->hide();
    ShapeSEL = panelShape(this, kWhite);
    ShapeSEL->move(4440, 6000, 600, 480);
    ShapeSEL->hide();

    LabelCAPTIONS = textLabel(this, kHelloCaption, kBlack, forms::Label::Center);
    LabelCAPTIONS->setFontSize(15.75);
    LabelCAPTIONS->move(120, 3360, 2895, 495);

    for (int i = 1; i <= 5; ++i) {
        forms::Label* l = LabelINFO.insert(i, textLabel(this, QStringLiteral("example"), palette::kDarkCaption, forms::Label::Center));
        l->move(kTopicLefts[i], 5400, 1110, 615);
        l->setHandCursor(true);
        l->setEnabled(false);
        l->hide();
    }

    for (const ButtonDesign& b : kButtons) {
        auto* l = new SymbolLabel(this);
        LabelCONTROL.insert(b.index, l);
        l->setCaption(QString::fromLatin1(b.symbol));
        l->setFontSize(b.size);
        l->setToolTipText(QString::fromLatin1(b.tip));
        l->setForeColor(b.color);
        l->setAlignment(forms::Label::Center);
        l->setBackStyle(0);
        l->setHandCursor(true);
        l->move(b.left, b.top, 600, 450);
        l->hide();
    }
    LabelCONTROL(kSoundButton)->setEnabled(false);
    LabelCONTROL(kRewindButton)->setEnabled(false);
    LabelCONTROL(kIncreaseSpeedButton)->setTag(engine_.speedFactorText());

    LabelTEMPO = textLabel(this, QStringLiteral("speed"), palette::kCaption, forms::Label::Center);
    LabelTEMPO->move(120, 5160, 1200, 195);
    LabelSPEED = textLabel(this, engine_.speedBar(), palette::kDarkCaption, forms::Label::LeftJustify);
    LabelSPEED->move(240, 6360, 1200, 255);
    LabelSOUND = textLabel(this, QStringLiteral("no sound"), palette::kCaption, forms::Label::Center);
    LabelSOUND->move(6000, 0, 1200, 195);
    for (forms::Label* l : {LabelTEMPO, LabelSPEED, LabelSOUND}) l->hide();

    CheckSTART = new forms::CheckBox(this);
    CheckSTART->setCaption(QStringLiteral(" launch ormavel\u2122 tour next time quotana starts "));
    CheckSTART->move(60, 15, 4500, 210);
    CheckSTART2 = new forms::CheckBox(this);
    CheckSTART2->setCaption(QStringLiteral(" maximise when tour starts"));
    CheckSTART2->move(60, 225, 4395, 210);
    CheckSTART2->setValue(1);
    for (forms::CheckBox* c : {CheckSTART, CheckSTART2}) {
        c->setBackColor(kWhite);
        c->setForeColor(kBlack);
        c->setHandCursor(true);
        c->hide();
    }

    // Out of sight above the window: it takes the focus from the hover handlers.
    Command1 = new QPushButton(QStringLiteral("Command1"), this);
    Command1->setGeometry(forms::twipsRect(5040, -600, 1215, 375));

    TimerSCREEN = new forms::Timer(this, clock);
    TimerSCREEN->setInterval(500);
    TimerSCREEN->setEnabled(true);

    connect(TimerSCREEN, &forms::Timer::timer, this, &FormTUTORIAL::FormTUTORIAL_TimerSCREEN_Timer);
    connect(LabelCAPTIONS, &forms::Label::change, this, &FormTUTORIAL::FormTUTORIAL_LabelCAPTIONS_Change);
    connect(LabelCAPTIONS, &forms::Label::mouseMove, this, [this] { FormTUTORIAL_LabelCAPTIONS_MouseMove(); });
    connect(ImageSCREEN, &forms::Image::mouseMove, this, [this] { FormTUTORIAL_ImageSCREEN_MouseMove(); });
    connect(CheckSTART, &forms::CheckBox::click, this, &FormTUTORIAL::FormTUTORIAL_CheckSTART_Click);
    LabelINFO.on(&forms::Label::click, [this](int i) { FormTUTORIAL_LabelINFO_Click(i); });
    LabelINFO.on(&forms::Label::mouseMove, [this](int i, auto&&...) { FormTUTORIAL_LabelINFO_MouseMove(i); });
    LabelCONTROL.on(&forms::Label::click, [this](int i) { FormTUTORIAL_LabelCONTROL_Click(i); });
    LabelCONTROL.on(&forms::Label::mouseMove, [this](int i, auto&&...) { FormTUTORIAL_LabelCONTROL_MouseMove(i); });

    // A frame can change without the window moving or changing size: look again
    // now and then until the first framing is settled.
    framingTimer_.setInterval(100);
    connect(&framingTimer_, &QTimer::timeout, this, [this] { settleFirstFrame(false); });

    // The design's inner area; the first layout brings it up to the minimum.
    resize(forms::twipsToPx(9450), forms::twipsToPx(6675));
    // The native window is made at this size, and the window manager may report
    // it once more after the first layout has changed it.
    ownSizes_.append(size());
}

FormTUTORIAL::~FormTUTORIAL() = default;

void FormTUTORIAL::Form_Load()
{
    FormTUTORIAL_Form_Resize();
    for (int i = 1; i <= 5; ++i) LabelINFO(i)->setCaption(kTitles[i]);
    // The hand cursor was given to the topics, buttons and boxes with them.
    showScreenImage(kStartImage);
    ImageSCREEN->show();
    launchNextTime_ = readLaunchNextTime(&switchUnread_);
}

// --- the welcome and the tick ----------------------------------------------

void FormTUTORIAL::FormTUTORIAL_TimerSCREEN_Timer()
{
    if (!welcomeDone())
        welcomeTick();
    else {
        engine_.tick();
        syncTransport();
    }
}

void FormTUTORIAL::welcomeTick()
{
    // From the last place backwards, so the places appear 1, 2, 3, 4, 5.
    for (int i = 4; i >= 1; --i) {
        if (LabelINFO(i)->shown() && !LabelINFO(i + 1)->shown()) {
            LabelINFO(i + 1)->show();
            return;
        }
    }
    if (!LabelINFO(1)->shown()) {
        LabelINFO(1)->show();
        return;
    }
    const QString c = LabelCAPTIONS->caption();
    if (c == kHelloCaption) {
        LabelCAPTIONS->setCaption(welcomeCaption(0));
        return;
    }
    if (c == welcomeCaption(0)) {
        LabelCAPTIONS->setCaption(welcomeCaption(1));
        return;
    }
    if (c == welcomeCaption(1)) {
        LabelCAPTIONS->setCaption(welcomeCaption(2));
        return;
    }
    if (c == welcomeCaption(2)) {
        LabelCAPTIONS->setCaption(kMenuCaption);
        LabelINFO(2)->setEnabled(true);
        LabelINFO(4)->setEnabled(true);
        if (!CheckSTART->shown()) {
            CheckSTART->show();
            CheckSTART2->show();
            TimerSCREEN->setEnabled(false);
        }
        if (tag() == QLatin1String("0")) {
            if (launchNextTime_ == 1) CheckSTART->setValue(1); // its click rewrites the file
            setTag(QStringLiteral("1"));
        }
        return;
    }
    engine_.tick();
    syncTransport();
}

// --- topics ---------------------------------------------------------------

void FormTUTORIAL::FormTUTORIAL_LabelINFO_Click(int index)
{
    forms::Label* topic = LabelINFO(index);
    // A disabled place raises no click; nothing but a live topic starts.
    if (!topic || !topic->isEnabled()) return;
    ShapeINFO->setTag(QStringLiteral("1"));
    FormTUTORIAL_Form_Resize();
    setTransportShown(true);
    for (int i = 1; i <= 5; ++i) LabelINFO(i)->hide();
    engine_.beginTopic(index, topic->caption());
    if (CheckSTART2->value() == 1) setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    CheckSTART->hide();
    CheckSTART2->hide();
}

void FormTUTORIAL::stopDemonstration()
{
    ShapeINFO->setTag(QStringLiteral("0"));
    engine_.resetCounter(); // counter 0, timer off, caption upright
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    CheckSTART->show();
    CheckSTART2->show();
    showScreenImage(kStartImage);
    for (int i = 1; i <= 5; ++i) LabelINFO(i)->show();
    LabelCAPTIONS->setCaption(kMenuCaption);
    setTransportShown(false);
    FormTUTORIAL_Form_Resize();
}

void FormTUTORIAL::setTransportShown(bool on)
{
    for (int i : {0, 1, 2, 3, 4, 5}) LabelCONTROL(i)->setVisible(on);
    LabelTEMPO->setVisible(on);
    LabelSPEED->setVisible(on);
    LabelCONTROL(kIncreaseSpeedButton)->setVisible(on);
    LabelCONTROL(kDecreaseSpeedButton)->setVisible(on);
    LabelSOUND->setVisible(on);
}

// --- playback -------------------------------------------------------------

void FormTUTORIAL::FormTUTORIAL_LabelCAPTIONS_Change() { engine_.captionChanged(LabelCAPTIONS->caption()); }

void FormTUTORIAL::FormTUTORIAL_LabelCONTROL_Click(int index)
{
    engine_.click(index);
    syncTransport();
}

void FormTUTORIAL::syncTransport()
{
    auto setEnabled = [](forms::Label* l, bool on) {
        if (l->isEnabled() != on) l->setEnabled(on);
    };
    setEnabled(LabelCONTROL(kRewindButton), engine_.rewindEnabled());
    setEnabled(LabelCONTROL(kPauseButton), engine_.pauseEnabled());
    setEnabled(LabelCONTROL(kIncreaseSpeedButton), engine_.increaseSpeedEnabled());
    setEnabled(LabelCONTROL(kDecreaseSpeedButton), engine_.decreaseSpeedEnabled());
    LabelCONTROL(kIncreaseSpeedButton)->setTag(engine_.speedFactorText());
    LabelSPEED->setCaption(engine_.speedBar());
}

void FormTUTORIAL::setCaptionItalic(bool on) { LabelCAPTIONS->setFontItalic(on); }

void FormTUTORIAL::showScreenImage(int number)
{
    // Told by content, whatever the name; a file that is missing or no picture
    // leaves the picture on show.
    const QString path = screenImagePath(imageFolder_, number);
    if (!QFileInfo(path).isFile()) return;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage img = reader.read();
    if (img.isNull()) return;
    ImageSCREEN->setPicture(QPixmap::fromImage(img), path);
}

// --- the launch box -------------------------------------------------------

void FormTUTORIAL::FormTUTORIAL_CheckSTART_Click()
{
    const bool launch = CheckSTART->value() == 1;
    const storage::WriteResult written = writeLaunchNextTime(launch, switchUnread_);
    if (written) switchUnread_ = false;
    if (!messageBox_) return;
    // Telling the user the choice is kept when it is not would be a lie.
    if (!written)
        messageBox_(this, kProgramTitle, QStringLiteral("your choice could not be kept for next time: ") + written.error);
    else if (!written.keptAs.isEmpty())
        messageBox_(this, kProgramTitle,
                    (launch ? QString() : launchOffMessage() + QStringLiteral("\r\n\r\n")) + keptSwitchMessage(written.keptAs));
    else if (!launch)
        messageBox_(this, kProgramTitle, launchOffMessage());
}

// --- layout ---------------------------------------------------------------

void FormTUTORIAL::FormTUTORIAL_Form_Resize()
{
    auto sizeNow = [this] {
        const QSize outer = size().grownBy(frameMarginsNow());
        return WindowSize{double(forms::pxToTwips(outer.width())), double(forms::pxToTwips(outer.height())),
                          double(forms::pxToTwips(width())), double(forms::pxToTwips(height()))};
    };
    WindowSize s = sizeNow();
    const bool sizable = !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    if (!inResize_ && sizable && belowMinimumSize(s)) {
        // The inner run on the new size completes first; this one then goes on with it.
        inResize_ = true;
        const QSize inner = minimumOuterSize().shrunkBy(frameMarginsNow());
        if (framing_) ownSizes_.append(inner);
        resize(inner);
        inResize_ = false;
        s = sizeNow();
    }
    hideHighlights();

    TourLayout l = computeLayout(s, demoPlaying());
    place(ImageSCREEN, l.screen);
    LabelCAPTIONS->setFontSize(l.captionFontSize);
    l.caption.setHeight(52 * LabelCAPTIONS->font().pointSizeF());
    place(ShapeINFO, l.infoPanel);
    place(LabelCAPTIONS, l.caption);
    for (int i = 1; i <= 5; ++i) {
        place(LabelCONTROL(i), l.transport[i - 1]);
        place(LabelINFO(i), l.topics[i - 1]);
    }
    place(LabelCONTROL(kIncreaseSpeedButton), l.increaseSpeed);
    place(LabelCONTROL(kDecreaseSpeedButton), l.decreaseSpeed);
    place(LabelSPEED, l.speedBar);
    place(LabelTEMPO, l.tempo);
    place(LabelCONTROL(kSoundButton), l.soundButton);
    place(LabelSOUND, l.soundLabel);
}

void FormTUTORIAL::showEvent(QShowEvent* e)
{
    forms::Form::showEvent(e);
    if (QWindow* win = windowHandle()) win->installEventFilter(this); // once: Qt drops repeats
    if (!framing_) return;
    keepOnScreen(frameMarginsNow()); // asked for off the screen: in sight already while unframed
    framingSteady_.start();
    settleFirstFrame(true);
}

bool FormTUTORIAL::eventFilter(QObject* watched, QEvent* e)
{
    // Mapped through the window manager, the window is framed by the time it is exposed.
    if (framing_ && watched == windowHandle() && e->type() == QEvent::Expose) settleFirstFrame(true);
    return forms::Form::eventFilter(watched, e);
}

void FormTUTORIAL::moveEvent(QMoveEvent* e)
{
    forms::Form::moveEvent(e);
    settleFirstFrame(true);
}

void FormTUTORIAL::resizeEvent(QResizeEvent* e)
{
    forms::Form::resizeEvent(e);
    settleFirstFrame(true);
}

QMargins FormTUTORIAL::frameMarginsNow() const
{
    // The window manager's own account of its frame, read again after each change;
    // frameGeometry() keeps a frame measured at the last move or resize.
    const QWindow* win = windowHandle();
    return win ? win->frameMargins() : QMargins();
}

void FormTUTORIAL::settleFirstFrame(bool geometryChanged)
{
    if (!framing_ || inResize_) return;
    if (!isVisible()) {
        framingTimer_.stop();
        return;
    }
    // Maximised, or sized by the user or the window manager: the size is theirs.
    if ((windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) ||
        !ownSizes_.contains(size())) {
        endFraming();
        return;
    }
    if (geometryChanged) framingSteady_.start();
    const QWindow* win = windowHandle();
    if (!win || !win->isExposed()) return; // the window manager has not framed it yet
    if (!framingTimer_.isActive()) framingTimer_.start();

    // Measured from the frame as it is now, never from the size it left, so that
    // a frame measured wrong once is undone by the next measure.
    const QMargins frame = frameMarginsNow();
    const QSize inner = minimumOuterSize().shrunkBy(frame);
    bool changed = false;
    if (size() != inner) {
        ownSizes_.append(inner);
        resize(inner);
        changed = true;
    }
    changed = keepOnScreen(frame) || changed;
    if (changed) {
        framingSteady_.start();
        return;
    }
    // Settled once the frame, size and place have stood still for a second; with
    // no frame at all (no window manager) the window stays ready for a late one.
    if (framingSteady_.elapsed() < 1000) return;
    if (frame.isNull())
        framingTimer_.stop();
    else
        endFraming();
}

void FormTUTORIAL::endFraming()
{
    framing_ = false;
    ownSizes_.clear();
    framingTimer_.stop();
}

bool FormTUTORIAL::keepOnScreen(const QMargins& frame)
{
    const QScreen* s = screen();
    if (!s) return false;
    const QRect avail = s->availableGeometry();
    const QRect outer = geometry().marginsAdded(frame);
    const int x = qMax(avail.left(), qMin(outer.x(), avail.right() + 1 - outer.width()));
    const int y = qMax(avail.top(), qMin(outer.y(), avail.bottom() + 1 - outer.height()));
    if (QPoint(x, y) == outer.topLeft()) return false;
    // Placed by the inner area, which Qt hands the window manager as its gravity asks.
    setGeometry(QRect(QPoint(x + frame.left(), y + frame.top()), size()));
    return true;
}

void FormTUTORIAL::changeEvent(QEvent* e)
{
    forms::Form::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) FormTUTORIAL_Form_Resize();
}

// --- hover ----------------------------------------------------------------

void FormTUTORIAL::hideHighlights()
{
    ShapeBACK->hide();
    ShapeSEL->hide();
}

void FormTUTORIAL::FormTUTORIAL_LabelINFO_MouseMove(int index)
{
    forms::Label* l = LabelINFO(index);
    if (!l) return;
    ShapeBACK->move(l->left() - 120, l->top(), l->widthTw() + 240, ShapeBACK->heightTw());
    ShapeBACK->show();
}

void FormTUTORIAL::FormTUTORIAL_LabelCONTROL_MouseMove(int index)
{
    forms::Label* l = LabelCONTROL(index);
    if (!l) return;
    ShapeSEL->move(l->left() - 60, l->top(), l->widthTw() + 120, ShapeSEL->heightTw());
    ShapeSEL->show();
}

void FormTUTORIAL::Form_MouseMove(int, int, double, double) { FormTUTORIAL_ImageSCREEN_MouseMove(); }

void FormTUTORIAL::FormTUTORIAL_ImageSCREEN_MouseMove()
{
    hideHighlights();
    Command1->setFocus();
}

void FormTUTORIAL::FormTUTORIAL_LabelCAPTIONS_MouseMove() { hideHighlights(); }

} // namespace tour
