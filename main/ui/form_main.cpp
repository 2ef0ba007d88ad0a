#include "main/ui/form_main.h"

#include "platform/storage/data_files.h"
#include "catalogue/catalogue_file.h"
#include "platform/storage/program_folder.h"
#include "catalogue/ui/catalogue_commands.h"
#include "catalogue/ui/catalogue_list.h"
#include "catalogue/ui/file_panel.h"
#include "catalogue/ui/notes_pad.h"
#include "citebar/ui/cite_host.h"
#include "citebar/ui/form_toolbar.h"
#include "entry/ui/entry_panel.h"
#include "formatter/ui/style_picker.h"
#include "help/help_topics.h"
#include "help/ui/form_help.h"
#include "main/ui/info_panel.h"
#include "main/ui/main_window_host.h"
#include "main/ui/question_box.h"
#include "main/ui/title_bar.h"
#include "main/ui/window_controls.h"
#include "platform/desktop/clipboard.h"
#include "platform/desktop/keysender.h"
#include "platform/desktop/launcher.h"
#include "platform/desktop/printer.h"
#include "platform/desktop/system.h"
#include "platform/desktop/volumes.h"
#include "platform/forms/activation.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/frame.h"
#include "platform/forms/glyphs.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/palette.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"
#include "platform/grid/flexgrid_model.h"
#include "velmora_version.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace mainwin {

// ---------------------------------------------------------------- environment

namespace {

// Swallows the user's input while the window shows why it ends without its notes.
class InputBlock final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Close:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

void SystemClipboard::clear() { desktop::Clipboard::clear(); }
bool SystemClipboard::put(const QString& text, const QByteArray& rtf) { return desktop::Clipboard::put(text, rtf); }
QString SystemClipboard::text() const { return desktop::Clipboard::text(); }
QByteArray SystemClipboard::rtf() const { return desktop::Clipboard::rtf(); }

Environment completeEnvironment(Environment env)
{
    if (!env.clock)
        env.clock = &forms::defaultClock();
    if (!env.launcher)
        env.launcher = std::make_shared<desktop::SystemLauncher>();
    if (!env.printer)
        env.printer = std::make_shared<desktop::DefaultPrinter>();
    if (!env.clipboard)
        env.clipboard = std::make_shared<SystemClipboard>();
    if (!env.canSendKeys)
        env.canSendKeys = [] { return desktop::canSendKeys(); };
    if (!env.waylandSession)
        env.waylandSession = [] { return desktop::inWaylandSession(); };
    if (!env.keySender && env.canSendKeys())
        env.keySender = std::make_shared<desktop::X11KeySender>();
    if (!env.volumes)
        env.volumes = &desktop::mountedVolumes;
    if (!env.endProgram)
        env.endProgram = [] { QCoreApplication::exit(0); };
    return env;
}

// The notice cycle counts on the same clock as the window's timers.
class FormMain::ClockAdapter final : public MonotonicClock {
public:
    explicit ClockAdapter(forms::Clock& c) : c_(c) {}
    qint64 nowMs() const override { return c_.now(); }

private:
    forms::Clock& c_;
};

// What the core asks of the window.
class FormMain::Actions final : public MainActions {
public:
    explicit Actions(FormMain& f) : f_(f) {}
    void showNotice(const QString& icon, const QString& title, const QString& text) override
    {
        f_.showNotice(icon, title, text);
    }
    void clearInfoPanel() override { f_.clearInfoPanel(); }
    void beep() override { desktop::beep(); }
    bool saveCatalogue(const QString& name) override { return f_.saveCatalogue(name); }
    void openCatalogue() override { f_.openCatalogue(); }
    void newCatalogue() override { f_.newCatalogue(); }
    void deleteAllMediaResources() override { f_.deleteAllMediaResources(); }
    bool deleteSelectedCatalogueFile() override { return f_.deleteSelectedCatalogueFile(); }
    void refreshSavedCatalogueList() override { f_.FormMain_DirMEDIA_Change(); }
    void showFilePanelForName() override { f_.showFilePanelForName(); }
    void printReferenceList() override { f_.printReferenceList(); }
    void saveNotes() override { f_.FormMain_TextNOTES_LostFocus(); }
    void unloadCiteToolbar() override { f_.unloadCiteToolbar(); }
    void unloadHelpWindow() override { f_.unloadHelpWindow(); }
    void endProgram() override { f_.endProgram(); }
    QString catalogueName() const override { return f_.catalogueCommands().catalogueName(); }
    bool catalogueChanged() const override { return f_.catalogueCommands().catalogueChanged(); }
    QString nameBoxText() const override { return f_.work_.filePanel->nameText(); }
    bool exitAfterSave() const override { return f_.catalogueCommands().exitAfterSave(); }
    void setExitAfterSave(bool on) override { f_.catalogueCommands().setExitAfterSave(on); }

private:
    FormMain& f_;
};

// What the catalogue's windows ask of the window.
class FormMain::CatalogueSide final : public catalogue::CatalogueHost {
public:
    explicit CatalogueSide(FormMain& f) : f_(f) {}
    void showNotice(const QString& icon, const QString& title, const QString& text) override
    {
        f_.showNotice(icon, title, text);
    }
    // The question panel beeps itself.
    void askConfirmation(const QString& code, const QString& title, const QString& text) override
    {
        f_.askConfirmation(code, title, text);
    }
    QString openQuestion() const override
    {
        const QuestionPanel& q = f_.core().questions();
        return q.shown() ? q.pendingAction() : QString();
    }
    void setWorkAreaEnabled(bool on) override { f_.core().questions().setWorkAreaEnabled(on); }
    bool workAreaEnabled() const override { return f_.core().questions().workAreaEnabled(); }
    void loadRecord(const catalogue::CatalogueRecord& record) override
    {
        f_.work_.entryPanel->loadRecord(record);
        f_.work_.entryPanel->closeMediaList();
    }
    void clearEntryForm() override
    {
        f_.work_.entryPanel->clearEntryForm();
        f_.work_.entryPanel->resetAuthorScroll();
    }
    void resetAuthorScroll() override { f_.work_.entryPanel->resetAuthorScroll(); }
    void setCopyPasteEnabled(bool on) override
    {
        f_.core().toolbar().button(7).enabled = on;
        f_.core().toolbar().button(8).enabled = on;
        f_.renderToolbar();
    }
    void updateCatalogueStatus() override
    {
        f_.updateCatalogueStatus();
        f_.updateGridScroll();
    }
    void filePanelClosed() override
    {
        f_.column_.ShapeSELECTED2->hide();
        f_.column_.LineDIVIDE5->show();
    }
    void saveNotes() override { f_.FormMain_TextNOTES_LostFocus(); }
    void endProgram() override { f_.endProgram(); }
    void catalogueSaveFinished(bool saved, bool) override { f_.core().shutdown().catalogueSaveFinished(saved); }
    catalogue::FileStamp fileStamp() const override { return catalogue::currentFileStamp(); }

private:
    FormMain& f_;
};

// What the cite toolbar asks of the window.
class FormMain::CiteSide final : public citebar::CiteHost {
public:
    explicit CiteSide(FormMain& f) : f_(f) {}
    grid::FlexGridModel& catalogueGrid() override { return *f_.data_.gridModel; }
    formatter::StyleOptions styleOptions() const override { return f_.data_.styleOptions; }
    QString styleName() const override { return f_.work_.TextFORMAT->text(); }
    void showMainWindow() override { f_.show(); }
    void hideMainWindow() override { f_.hide(); }
    void hideHelpWindow() override { f_.hideHelpWindow(); }
    void hideModeMarker() override { f_.column_.ShapeSELECTED2->hide(); }
    void markHelpMode() override
    {
        forms::Shape* m = f_.column_.ShapeSELECTED2;
        m->move(0, f_.column_.LabelHELP->top() - 30, m->widthTw(), m->heightTw());
        m->show();
    }
    void hideFilePanel() override { f_.work_.filePanel->hide(); }
    void showHelpDocked(const QString& topic) override;
    bool putOnClipboard(const QString& text, const QByteArray& rtf) override;

private:
    FormMain& f_;
};

void FormMain::CiteSide::showHelpDocked(const QString& topic)
{
    help::FormHELP* h = f_.FormHELP();
    if (!h)
        return;
    f_.dockHelpWindow();
    h->helpTopic = topic;
    h->help_additem();
    h->show();
    h->raise();
    h->repaint();
}

bool FormMain::CiteSide::putOnClipboard(const QString& text, const QByteArray& rtf)
{
    return f_.env_.clipboard->put(text, rtf);
}

// ---------------------------------------------------------------- construction


FormMain::FormMain(Environment env) : env_(completeEnvironment(std::move(env)))
{
    setObjectName(QStringLiteral("FormMain"));
    desktop::initResources();
    clock_ = std::make_unique<ClockAdapter>(*env_.clock);
    actions_ = std::make_unique<Actions>(*this);
    core_ = std::make_unique<WindowCore>(*actions_, *clock_);

    setCaption(productName());
    setBorderless(true);
    setBackColor(0x000000);

    buildWorkArea();
    buildToolbarColumn();
    infoPanel_ = std::make_unique<InfoPanel>(column_.FrameTOOLBAR, this, env_.clock);
    endLinger_ = new forms::Timer(this, env_.clock);
    endLinger_->setEnabled(false);
    endLinger_->setInterval(kEndLingerMs);
    questionBox_ = std::make_unique<QuestionBox>(column_.FrameTOOLBAR);
    titleBar_ = std::make_unique<TitleBar>(this);
    ShapeBORDER_ = new forms::Shape(this);
    ShapeBORDER_->setBorderColor(palette::kFrame);
    ShapeBORDER_->setAttribute(Qt::WA_TransparentForMouseEvents);
    connectHandlers();

    // The design size, centred on the screen.
    QRect screen(0, 0, 1024, 768);
    if (QScreen* s = QGuiApplication::primaryScreen())
        screen = s->availableGeometry();
    const int l = qMax(0, forms::pxToTwips(screen.x() + (screen.width() - forms::twipsToPx(kDesignWidth)) / 2));
    const int t = qMax(0, forms::pxToTwips(screen.y() + (screen.height() - forms::twipsToPx(kDesignHeight)) / 2));
    moveTw(l, t, kDesignWidth, kDesignHeight);

    load();
}

FormMain::~FormMain()
{
    // The controls go while the window is still whole: their last signals may
    // still reach its handlers.
    core_->notices().setChangedHandler({});
    core_->questions().setChangedHandler({});
    toolbar_.reset();
    help_.reset();
    const QList<QObject*> kids = children();
    for (QObject* c : kids)
        if (c->isWidgetType())
            delete c;
}

QString FormMain::productName() { return QStringLiteral("velmora"); }

void setUpApplication()
{
    QCoreApplication::setApplicationName(FormMain::productName());
    QCoreApplication::setApplicationVersion(QString::fromLatin1(velmora::kVersionText));
    // The program ends only through the main window's endProgram, also when the
    // cite toolbar is the last window shown and is closed.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    forms::loadGlyphFonts();
}

void FormMain::buildToolbarColumn()
{
    column_.FrameTOOLBAR = forms::Frame::plain(this, 0x000000);
    column_.FrameTOOLBAR->setMouseTracking(true);
    column_.ShapeSELECTED2 = block(column_.FrameTOOLBAR, palette::kSelectedMark);
    column_.ShapeSELECTED2->hide();
    column_.ShapeSELECTION = block(column_.FrameTOOLBAR, kHighlightResting);
    column_.ShapeSELECTION->hide();
    for (int i = 1; i <= kToolbarButtons; ++i) {
        auto* b = column_.LabelBUTTON.add(i, column_.FrameTOOLBAR);
        b->setForeColor(0xFFFFFF);
        b->setBackStyle(0);
        b->setMouseTracking(true);
        b->setObjectName(QStringLiteral("LabelBUTTON%1").arg(i));
    }
    column_.LabelTOOLBARSWAP = forms::Label::plain(column_.FrameTOOLBAR, 0xFFFFFF);
    column_.LabelTOOLBARSWAP->setMouseTracking(true);
    column_.LabelHELP = forms::Label::plain(column_.FrameTOOLBAR, 0xFFFFFF);
    column_.LabelHELP->setCaption(QStringLiteral("help"));
    column_.LabelHELP->setToolTipText(QStringLiteral("click to view help information"));
    column_.LabelHELP->setMouseTracking(true);
    column_.LabelHELP->hide();
    column_.LineDIVIDE0 = divider(column_.FrameTOOLBAR, palette::kFrame);
    column_.LineDIVIDE1 = divider(column_.FrameTOOLBAR, palette::kFrame);
    column_.LineDIVIDE2 = divider(column_.FrameTOOLBAR, palette::kFrame);
    column_.LineDIVIDE2->hide();
    column_.LineDIVIDE3 = divider(column_.FrameTOOLBAR, palette::kFrame);
    column_.LineDIVIDE3->hide();
    column_.LineDIVIDE5 = divider(this, 0xFFFFFF);
}

void FormMain::buildWorkArea()
{
    work_.FrameMAIN = forms::Frame::plain(this, 0xFFFFFF);
    work_.FrameMAIN->setObjectName(QStringLiteral("FrameMAIN"));

    work_.stylePicker = new formatter::StylePicker(*this, work_.FrameMAIN);
    work_.TextFORMAT = work_.stylePicker->TextFORMAT; // the picker applies the style on every write

    work_.entryPanel = new entry::EntryPanel(work_.FrameMAIN, *this);

    work_.LabelMEDIALIST = new forms::Label(work_.FrameMAIN);
    work_.LabelMEDIALIST->setBackColor(palette::kPanel);
    work_.LabelMEDIALIST->setForeColor(palette::kDarkCaption);
    work_.LabelMEDIALIST->setCaption(
        QStringLiteral("check media resources to include or remove from your reference list, then click |reference|"));
    work_.LabelLIST = forms::Label::plain(work_.FrameMAIN, palette::kDarkCaption);
    work_.LabelLIST->setObjectName(QStringLiteral("LabelLIST"));

    data_.gridModel = std::make_shared<grid::FlexGridModel>(1, catalogue::kFieldCount, 1, 0);
    work_.Grid = new forms::FlexGridView(data_.gridModel, work_.FrameMAIN);
    work_.Grid->setObjectName(QStringLiteral("Grid"));
    for (int c = 0; c < catalogue::kFieldCount; ++c)
        data_.gridModel->setColWidth(c, c < int(kCatalogueColumnWidths.size()) ? kCatalogueColumnWidths[size_t(c)] : 0);
    work_.Grid->hide();
    catalogueSide_ = std::make_unique<CatalogueSide>(*this);
    catalogueList_ = std::make_unique<catalogue::CatalogueList>(*work_.Grid, *catalogueSide_);
    work_.FrameSCROLL2 = forms::Frame::plain(work_.FrameMAIN, palette::kPanel);
    work_.FrameSCROLL2->hide();
    work_.ShapeSCROLLBOX2 = new forms::Shape(work_.FrameSCROLL2);
    work_.ShapeSCROLLBOX2->setFillStyle(0);
    work_.ShapeSCROLLBOX2->setFillColor(palette::kScrollBox);
    work_.ShapeSCROLLBOX2->setBorderColor(palette::kScrollBoxBorder);
    work_.entryPanel->attachCatalogueArrows(work_.FrameSCROLL2);
    // Once the scroll bar and the arrows it drives exist.
    connect(work_.Grid, &forms::FlexGridView::enterCell, this, [this] { FormMain_Grid_EnterCell(); });

    work_.LIST2 = new forms::RichTextBox(work_.FrameMAIN);
    work_.LIST2->setObjectName(QStringLiteral("LIST2"));
    work_.LIST2->hide();
    work_.TextNOTES = new catalogue::NotesPad(work_.FrameMAIN);
    work_.TextNOTES->setFilePath(storage::userDataFilePath(storage::kNotesFileName));
    connect(work_.TextNOTES, &catalogue::NotesPad::saveFailed, this, &FormMain::notesSaveFailed);
    connect(work_.TextNOTES, &catalogue::NotesPad::keptAside, this, &FormMain::notesKeptAside);
    work_.TextNOTES->hide();

    work_.filePanel = new catalogue::FilePanel(work_.FrameMAIN);
    catalogueCommands_ = std::make_unique<catalogue::CatalogueCommands>(*catalogueSide_, *catalogueList_,
                                                                      *work_.filePanel);
    catalogue::CatalogueDocument& doc = catalogueCommands_->document();
    data_.catalogueChanged.bind(doc);
    data_.catalogueName.bind(doc);
    data_.exitAfterSave.bind(doc);
}

void FormMain::connectHandlers()
{
    const TitleBar& t = *titleBar_;
    connect(t.LabelCLOSE, &forms::Label::click, this, [this] { FormMain_LabelCLOSE_Click(); });
    connect(t.MAXIMISE, &forms::Label::click, this, [this] { FormMain_MAXIMISE_Click(); });
    connect(t.MINIMISE, &forms::Label::click, this, [this] { FormMain_MINIMISE_Click(); });
    connect(t.LabelTITLE, &forms::Label::mouseDown, this,
            [this](int b, int s, double x, double y) { FormMain_LabelTITLE_MouseDown(b, s, x, y); });
    connect(t.LabelTITLE, &forms::Label::mouseMove, this,
            [this](int b, int s, double x, double y) { FormMain_LabelTITLE_MouseMove(b, s, x, y); });
    connect(t.LabelTITLE, &forms::Label::dblClick, this, [this] { FormMain_LabelTITLE_DblClick(); });

    column_.LabelBUTTON.on(&forms::Label::mouseDown, [this](int i, int b, int s, double x, double y) {
        FormMain_LabelBUTTON_MouseDown(i, b, s, x, y);
    });
    column_.LabelBUTTON.on(&forms::Label::mouseMove, [this](int i, int b, int s, double x, double y) {
        FormMain_LabelBUTTON_MouseMove(i, b, s, x, y);
    });
    column_.LabelBUTTON.on(&forms::Label::mouseUp, [this](int i, int b, int s, double x, double y) {
        FormMain_LabelBUTTON_MouseUp(i, b, s, x, y);
    });
    column_.LabelBUTTON.on(&forms::Label::dblClick, [this](int i) { FormMain_LabelBUTTON_DblClick(i); });
    connect(column_.LabelTOOLBARSWAP, &forms::Label::mouseDown, this,
            [this](int b, int s, double x, double y) { FormMain_LabelTOOLBARSWAP_MouseDown(b, s, x, y); });
    connect(column_.LabelTOOLBARSWAP, &forms::Label::mouseUp, this,
            [this](int b, int s, double x, double y) { FormMain_LabelTOOLBARSWAP_MouseUp(b, s, x, y); });
    connect(column_.LabelTOOLBARSWAP, &forms::Label::mouseMove, this,
            [this](int b, int s, double x, double y) { FormMain_LabelTOOLBARSWAP_MouseMove(b, s, x, y); });
    connect(column_.LabelHELP, &forms::Label::mouseDown, this,
            [this](int b, int s, double x, double y) { FormMain_LabelHELP_MouseDown(b, s, x, y); });
    connect(column_.LabelHELP, &forms::Label::mouseUp, this,
            [this](int b, int s, double x, double y) { FormMain_LabelHELP_MouseUp(b, s, x, y); });
    connect(column_.LabelHELP, &forms::Label::mouseMove, this,
            [this](int b, int s, double x, double y) { FormMain_LabelHELP_MouseMove(b, s, x, y); });
    connect(column_.LabelHELP, &forms::Label::click, this, [this] { FormMain_LabelHELP_Click(); });
    connect(column_.FrameTOOLBAR, &forms::Frame::mouseMove, this,
            [this](int b, int s, double x, double y) { FormMain_FrameTOOLBAR_MouseMove(b, s, x, y); });

    connect(infoPanel_->LabelPOSINFO, &forms::Label::change, this, [this] { FormMain_LabelPOSINFO_Change(); });
    connect(infoPanel_->TimerCOUNT, &forms::Timer::timer, this, [this] { FormMain_TimerCOUNT_Timer(); });
    connect(infoPanel_->TimerFADE, &forms::Timer::timer, this, [this] { FormMain_TimerFADE_Timer(); });
    core_->notices().setChangedHandler([this] { renderInfoPanel(); });

    questionBox_->LabelBUTTONINFO.on(&forms::Label::click, [this](int i) { FormMain_LabelBUTTONINFO_Click(i); });
    questionBox_->LabelBUTTONINFO.on(&forms::Label::mouseDown, [this](int i, int b, int s, double x, double y) {
        FormMain_LabelBUTTONINFO_MouseDown(i, b, s, x, y);
    });
    questionBox_->LabelBUTTONINFO.on(&forms::Label::mouseUp, [this](int i, int b, int s, double x, double y) {
        FormMain_LabelBUTTONINFO_MouseUp(i, b, s, x, y);
    });
    questionBox_->LabelBUTTONINFO.on(&forms::Label::mouseMove, [this](int i, int b, int s, double x, double y) {
        FormMain_LabelBUTTONINFO_MouseMove(i, b, s, x, y);
    });
    core_->questions().setChangedHandler([this] { renderQuestionPanel(); });

    work_.filePanel->FrameFILE->setMouseTracking(true); // the panel hides its icon marker on a move
    connect(work_.LIST2, &forms::RichTextBox::gotFocus, this, [this] { FormMain_LIST2_GotFocus(); });
    connect(work_.LIST2, &forms::RichTextBox::lostFocus, this, [this] { FormMain_LIST2_LostFocus(); });
}

// ---------------------------------------------------------------- start-up

void FormMain::FormMain_Form_Load()
{
    startingUp_ = true;
    holdRefusals_ = true;
    work_.entryPanel->fillAuthorRoleList();
    work_.filePanel->setColumnWidths();
    work_.stylePicker->setColumnWidths();
    work_.stylePicker->fillStyleList();
    loadSettings();
    if (work_.TextFORMAT->text().isEmpty()) {
        work_.TextFORMAT->setText(QStringLiteral("apa"));
        work_.stylePicker->selectRow(0);
    }
    work_.stylePicker->showStyleSample();
    setTabOrder();
    work_.entryPanel->fillMediaTypeList();
    work_.entryPanel->ComboMEDIA->setText(QStringLiteral("book - author"));
    work_.entryPanel->markStartupMediaType();
    swapView();
    renderInfoPanel(); // the progress fill's start width
    helpHost_ = std::make_unique<MainWindowHost>(*this);
    help_ = std::make_unique<help::FormHELP>(*helpHost_, env_.launcher);
    help_->load();
    loadHelpDocument();
    column_.LineDIVIDE2->show();
    column_.LabelHELP->show();
    column_.LineDIVIDE3->show();
    setHandCursors();
    updateCatalogueStatus();
    work_.filePanel->setGreyIcons();
    citeSide_ = std::make_unique<CiteSide>(*this);
    // An empty Caps Lock reader: the toolbar reads the desktop's.
    toolbar_ = std::make_unique<citebar::FormTOOLBAR>(*citeSide_, env_.keySender, std::function<bool()>(), env_.clock);
    toolbar_->load();
    testKeystrokeCapability();
    work_.filePanel->setVolumeSource(env_.volumes);
    work_.filePanel->setFolder(storage::catalogueFolder());
    toolbar_->setWindowIcon(windowIcon());
    data_.gridModel->setFormatString(QStringLiteral("<|<media|<title|<authors|<year"));
    core_->notices().showGreeting(productName());
    repaintNow();
    show();
    activateWindow();
    repaintNow();
    startTourIfRequested();
    tellStartupRefusals();
    startingUp_ = false;
    FormMain_Form_Resize();
}

void FormMain::setTabOrder()
{
    QList<QWidget*> order{work_.entryPanel->ComboMEDIA, work_.entryPanel->GridMEDIATYPE, work_.TextFORMAT,
                          work_.stylePicker->GridFORMAT};
    order += work_.entryPanel->tabOrderAfterStyleList();
    order += QList<QWidget*>{work_.Grid, work_.LIST2, work_.TextNOTES};
    for (int i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void FormMain::setHandCursors()
{
    QList<QWidget*> hands = work_.entryPanel->handCursorControls();
    for (int i = 1; i <= kToolbarButtons; ++i)
        hands << column_.LabelBUTTON(i);
    hands << questionBox_->LabelBUTTONINFO(1) << questionBox_->LabelBUTTONINFO(2) << column_.LabelTOOLBARSWAP
          << column_.LabelHELP;
    hands << work_.stylePicker->LabelFORMATDOWN << work_.TextFORMAT;
    for (int i = 0; i < 3; ++i)
        hands << work_.filePanel->IconCLICK(i);
    hands << work_.filePanel->DriveMEDIA << work_.filePanel->DirMEDIA;
    for (QWidget* w : hands) {
        if (auto* l = qobject_cast<forms::Label*>(w))
            l->setHandCursor(true);
        else if (auto* t = qobject_cast<forms::TextBox*>(w))
            t->setHandCursor(true);
        else if (auto* i = qobject_cast<forms::Image*>(w))
            i->setHandCursor(true);
        else if (w)
            w->setCursor(Qt::PointingHandCursor);
    }
}

void FormMain::repaintNow()
{
    if (isVisible())
        repaint();
}

void FormMain::testKeystrokeCapability()
{
    if (!toolbar_)
        return;
    // In a Wayland session XWayland may offer XTest, yet keys reach only X11 programs.
    const bool send = env_.canSendKeys() && !env_.waylandSession();
    toolbar_->setCopyToMemory(send ? QString() : QStringLiteral("a"));
}

void FormMain::loadHelpDocument()
{
    if (!help_)
        return;
    help::FormHELP& h = *help_;
    h.ListHELPTOPICS.clear();
    auto& list = h.HELPLIST->model();
    list.setRows(0);
    h.TextHELPTEXT2b->setText(QString());
    const storage::ReadResult<QByteArray> document =
        storage::readDataFile(storage::shippedFilePath(storage::kHelpFileName), storage::kMaxHelpFileBytes);
    noteRefusal(document.error);
    if (!document)
        return;
    h.TextHELPTEXT2b->setContent(document.value);
    h.ListHELPTOPICS = help::scanHelpTopics(h.TextHELPTEXT2b->text());
    const QList<help::HelpListRow> rows = help::helpListRows(h.ListHELPTOPICS, productName());
    {
        grid::UpdateGuard hold(list);
        for (const help::HelpListRow& r : rows) {
            list.appendRow({r.text});
            list.setCellFontBold(list.rows() - 1, 0, r.bold);
        }
    }
    // Leaves the last row current: on the first row, a heading, a topic asked for
    // by name (the cite toolbar's help) would show nothing.
    h.markTopicHeadings();
}

void FormMain::startTourIfRequested()
{
    const storage::ReadResult<bool> wanted =
        storage::readTourSwitch(storage::userDataFilePath(storage::kTourSwitchFileName));
    noteRefusal(wanted.error);
    if (!wanted.value)
        return;
    // A missing tour program is not an error; the launcher logs it.
    (void)env_.launcher->start(storage::tourProgramPath(), {});
}

// ---------------------------------------------------------------- activation

void FormMain::FormMain_Form_Activate()
{
    const Activation::Result r = core_->activation().activate();
    titleBar_->setTitleColour(r.titleColour);
    if (r.collapseCiteToolbar && toolbar_)
        toolbar_->collapseCiteToolbar();
}

void FormMain::FormMain_Form_Deactivate()
{
    const Activation::Result r = core_->activation().deactivate();
    titleBar_->setTitleColour(r.titleColour);
    if (r.enableCiteShowButton && toolbar_)
        toolbar_->LabelBUTTON(5)->setEnabled(true);
}

// ---------------------------------------------------------------- shut-down

void FormMain::FormMain_LabelCLOSE_Click() { core_->shutdown().closeClicked(); }

void FormMain::endOnSignal() { core_->shutdown().endOnSignal(); }

void FormMain::FormMain_Form_Unload(int& cancel)
{
    if (ended_)
        return;
    if (core_->shutdown().unloadGuard())
        cancel = 1;
}

void FormMain::unloadCiteToolbar()
{
    // Hidden, not destroyed, and loaded afresh at once: its own load resets it.
    // Its delivery mode stays, since send mode where keys cannot be sent would fail.
    if (!toolbar_)
        return;
    const QString mode = toolbar_->copyToMemory();
    toolbar_->unload();
    toolbar_->load();
    toolbar_->setCopyToMemory(mode);
}

void FormMain::unloadHelpWindow()
{
    // Hidden with its topic lists, so help still works when the close is cancelled.
    hideHelpWindow();
    if (help_)
        help_->unload();
}

void FormMain::endProgram()
{
    if (ended_)
        return;
    ended_ = true;
    infoPanel_->stopTimers();
    if (toolbar_)
        toolbar_->hide();
    if (help_)
        help_->hide();
    if (notesSaveFailed_ || notesKept_) {
        // The notes are lost, or an older file moved aside, unless the user
        // learns of it: the window stays a moment with its notice, takes no
        // input, and then ends all the same.
        inputBlock_ = std::make_unique<InputBlock>();
        QCoreApplication::instance()->installEventFilter(inputBlock_.get());
        show();
        repaintNow();
        connect(endLinger_, &forms::Timer::timer, this, [this] {
            endLinger_->setEnabled(false);
            hide();
            env_.endProgram();
        });
        endLinger_->setEnabled(true);
        return;
    }
    hide();
    env_.endProgram();
}

// ---------------------------------------------------------------- shared data

int FormMain::itemCount() const { return qMax(0, data_.gridModel->rows() - 1); }

void FormMain::FormMain_TextFORMAT_Change() { formatter::applyStyle(work_.TextFORMAT->text(), data_.styleOptions); }

forms::FlexGridView* FormMain::catalogueGrid() { return work_.Grid; }

void FormMain::setAddButton(const QString& caption, const QString& toolTip)
{
    // The toolbar's state too, or its next rendering would bring the old tooltip back.
    core_->toolbar().button(3).caption = caption;
    core_->toolbar().button(3).tooltip = toolTip;
    if (auto* b = column_.LabelBUTTON.at(3)) {
        b->setCaption(caption);
        b->setToolTipText(toolTip);
    }
}

} // namespace mainwin
