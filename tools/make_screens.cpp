// Makes the tour's screen images ("tourNNNN.dll", PNG inside) from velmora's own
// windows: it builds the main window and the cite toolbar offscreen, drives them
// through their handlers as a user would, step by step as the demonstrations
// tell, grabs them and draws the mouse pointer where the step clicks.
//
//   tour_screens FOLDER [PICTURE]
//       writes every image the tour loads into FOLDER and, when PICTURE is
//       given, the main window with its reference list there (the README's)
//
// Fails (exit 1) when any image the scripts name was not made or not written.
#include "platform/storage/program_folder.h"
#include "citebar/ui/form_toolbar.h"
#include "entry/ui/entry_panel.h"
#include "formatter/ui/style_picker.h"
#include "main/toolbar_views.h"
#include "main/ui/form_main.h"
#include "platform/desktop/keys.h"
#include "platform/desktop/keysender.h"
#include "platform/forms/activation.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/glyphs.h"
#include "platform/forms/label.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"
#include "platform/grid/flexgrid_model.h"
#include "tour/scripts.h"
#include "tour/tour_files.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int kW = 640, kH = 480; // the main window's design size, 4:3 as the tour shows it

// --- the desktop the citations land in ---------------------------------------

// What the word processor holds: the text typed so far and the caret after it.
struct Document {
    QString text = QStringLiteral(
        "Rivers shape the land they cross. Their channels move over the years, and the plains beside "
        "them flood when the water rises. The patterns of these floods are well known ");
};

// Takes the keys the cite toolbar sends and types their characters into the document.
class DocumentKeys : public desktop::KeySender {
public:
    explicit DocumentKeys(Document& doc) : doc_(doc) {}
    bool switchToPreviousWindow() override { return true; }
    bool send(const QString& keys, bool) override
    {
        if (keys == QStringLiteral("%{TAB}"))
            return true;
        const auto strokes = desktop::parseKeys(keys);
        if (!strokes)
            return false;
        for (const desktop::KeyStroke& k : *strokes) {
            if (k.key == desktop::Key::Character && !k.ctrl && !k.alt)
                doc_.text += QString::fromUcs4(&k.ch, 1);
            else if (k.key == desktop::Key::Backspace)
                doc_.text.chop(1);
        }
        return true;
    }

private:
    Document& doc_;
};

using Clipboard = mainwin::MemoryClipboard;

// --- drawing ----------------------------------------------------------------------

// The mouse pointer, tip at p; a ring round the tip while the button is down.
void drawPointer(QPainter& p, QPointF tip, bool pressed)
{
    const double x = tip.x(), y = tip.y();
    QPainterPath a;
    a.moveTo(x, y);
    a.lineTo(x, y + 18);
    a.lineTo(x + 4.5, y + 13.5);
    a.lineTo(x + 8, y + 21);
    a.lineTo(x + 11, y + 19.5);
    a.lineTo(x + 7.5, y + 12.5);
    a.lineTo(x + 13, y + 12.5);
    a.closeSubpath();
    p.setRenderHint(QPainter::Antialiasing);
    if (pressed) {
        p.setPen(QPen(QColor(0xFF, 0x66, 0x00), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(tip, 9, 9);
    }
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(a);
}

// While it lives, only the box with the focus can draw a caret, as on screen. A
// box typed into without the focus (the earlier items are typed so) keeps its
// caret switched on, since only the focus leaving a box switches it off.
class CaretOfTheFocusOnly {
public:
    explicit CaretOfTheFocusOnly(QWidget* window)
    {
        const QWidget* focus = window->focusWidget();
        for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>())
            if (box != focus && box->cursorWidth() != 0) {
                plain_.emplace_back(box, box->cursorWidth());
                box->setCursorWidth(0);
            }
        for (QTextEdit* box : window->findChildren<QTextEdit*>())
            if (box != focus && box->cursorWidth() != 0) {
                rich_.emplace_back(box, box->cursorWidth());
                box->setCursorWidth(0);
            }
    }
    ~CaretOfTheFocusOnly()
    {
        for (auto& [box, width] : plain_)
            box->setCursorWidth(width);
        for (auto& [box, width] : rich_)
            box->setCursorWidth(width);
    }
    CaretOfTheFocusOnly(const CaretOfTheFocusOnly&) = delete;
    CaretOfTheFocusOnly& operator=(const CaretOfTheFocusOnly&) = delete;

private:
    std::vector<std::pair<QPlainTextEdit*, int>> plain_;
    std::vector<std::pair<QTextEdit*, int>> rich_;
};

// A key cap held down, for the steps that hold Ctrl.
void drawKey(QPainter& p, const QRectF& r, const QString& name)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1.5));
    p.setBrush(QColor(0xF0, 0xF0, 0xF0));
    p.drawRoundedRect(r, 6, 6);
    QFont f = p.font();
    f.setPixelSize(15);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter, name);
}

// The user's word processor: not ours, so only sketched, with the text typed so far.
void drawDocument(QPainter& p, const Document& doc, bool caret)
{
    p.fillRect(QRect(0, 0, kW, kH), QColor(0x3A, 0x6E, 0x8F));
    const QRect win(10, 10, kW - 20, kH - 20);
    p.fillRect(win, QColor(0xE4, 0xE4, 0xE4));
    p.fillRect(QRect(win.left(), win.top(), win.width(), 24), QColor(0x50, 0x50, 0x50));
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(win.left() + 8, win.top(), 300, 24), Qt::AlignVCenter, QStringLiteral("rivers essay - writer"));
    const QRect page(60, 44, kW - 120, kH - 54);
    p.fillRect(page, Qt::white);
    f.setPixelSize(15);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(page.left() + 30, page.top() + 30, page.width() - 60, 24), Qt::AlignVCenter,
               QStringLiteral("Rivers and their floods"));
    f.setPixelSize(13);
    f.setBold(false);
    p.setFont(f);
    const QRect para(page.left() + 30, page.top() + 62, page.width() - 60, 150);
    p.drawText(para, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, doc.text + (caret ? QStringLiteral("|") : QString()));
}

QImage startPicture()
{
    QImage img(kW, kH, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor line(0xC0, 0xC0, 0xC0), pale(0xF4, 0xF4, 0xF4), panel(0xE0, 0xE0, 0xE0);
    // A stack of three screens, the front one showing a reference list.
    for (int i = 2; i >= 0; --i) {
        const QRectF r(150 + i * 26, 90 - i * 22, 300, 220);
        p.setPen(QPen(line, 1));
        p.setBrush(i == 0 ? QColor(Qt::white) : pale);
        p.drawRoundedRect(r, 8, 8);
        p.setPen(Qt::NoPen);
        p.setBrush(i == 0 ? QColor(Qt::black) : line);
        p.drawRoundedRect(QRectF(r.left(), r.top(), r.width(), 22), 8, 8);
        p.drawRect(QRectF(r.left(), r.top() + 11, r.width(), 11));
    }
    const QRectF front(150, 90, 300, 220);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(17);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRectF(front.left(), front.top() + 34, front.width(), 26), Qt::AlignCenter, QStringLiteral("References"));
    for (int i = 0; i < 5; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? panel : line);
        p.drawRoundedRect(QRectF(front.left() + (i % 2 ? 46 : 26), front.top() + 76 + i * 24, i % 2 ? 210 : 240, 10), 4, 4);
    }
    f.setPixelSize(30);
    p.setFont(f);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawText(QRectF(0, 336, kW, 40), Qt::AlignCenter, QStringLiteral("ormavel\u2122 tour"));
    f.setPixelSize(15);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawText(QRectF(0, 376, kW, 24), Qt::AlignCenter, QStringLiteral("reference lists and citations, step by step"));
    return img;
}

// --- the studio: the windows, the pointer and the pictures ------------------------

class Studio {
public:
    explicit Studio(const QString& folder) : out_(folder)
    {
        storage::setUserDataFolderOverride(data_.path());
        mainwin::Environment env;
        env.clock = &clock_;
        env.clipboard = clipboard_;
        env.keySender = std::make_shared<DocumentKeys>(doc_);
        env.canSendKeys = [] { return true; };
        env.endProgram = [] {};
        form_ = std::make_unique<mainwin::FormMain>(env);
        settle();
    }
    ~Studio()
    {
        form_.reset();
        storage::setUserDataFolderOverride(QString());
    }

    mainwin::FormMain& f() { return *form_; }
    entry::EntryPanel& entry() { return *form_->workArea().entryPanel; }
    citebar::FormTOOLBAR& bar() { return *form_->FormTOOLBAR(); }
    Document& doc() { return doc_; }
    Clipboard& clipboard() { return *clipboard_; }

    // Lets queued events and the window's timers run, as a moment of the user's time.
    void settle(int ms = 0)
    {
        QApplication::processEvents();
        if (ms)
            clock_.advance(ms);
        QApplication::processEvents();
    }

    // --- the mouse, through the widgets' own event handling ---
    void move(QWidget* w, QPoint at)
    {
        leaveToolbarColumn(w);
        pointerAt(w, at);
        pressed_ = false;
        send(w, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    }
    void move(QWidget* w) { move(w, spot(w)); }
    void press(QWidget* w, QPoint at, Qt::KeyboardModifiers mods = {})
    {
        move(w, at);
        pressed_ = true;
        send(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, mods);
    }
    void press(QWidget* w) { press(w, spot(w)); }
    void release(QWidget* w, QPoint at, Qt::KeyboardModifiers mods = {})
    {
        pressed_ = false;
        send(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, mods);
        settle();
    }
    void click(QWidget* w, QPoint at, Qt::KeyboardModifiers mods = {})
    {
        press(w, at, mods);
        release(w, at, mods);
    }
    void click(QWidget* w) { click(w, spot(w)); }
    void doubleClick(QWidget* w, QPoint at)
    {
        click(w, at);
        send(w, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        release(w, at);
    }
    // A point in a grid cell, in the viewport that takes the grid's mouse.
    static QPoint cell(forms::FlexGridView* g, int row, int col, int dx = 0)
    {
        QRect r = g->cellRect(row, col);
        return QPoint(dx ? r.left() + dx : r.center().x(), r.center().y()) - g->viewport()->pos();
    }
    void moveCell(forms::FlexGridView* g, int row, int col, int dx = 0) { move(g->viewport(), cell(g, row, col, dx)); }
    void clickCell(forms::FlexGridView* g, int row, int col, Qt::KeyboardModifiers mods = {}, int dx = 0)
    {
        click(g->viewport(), cell(g, row, col, dx), mods);
    }
    void hidePointer() { pointer_.reset(); }
    // The pointer over the desk picture, where no window of ours takes the mouse.
    void pointAt(QPoint p, bool pressed) { pointer_ = p, pressed_ = pressed; }
    void setPressedLook(bool on) { pressed_ = on; }

    void type(QWidget* w, const QString& text)
    {
        QTest::keyClicks(w, text);
        settle();
    }
    // Gives the keyboard focus to a box as a click in it does.
    void focus(QWidget* w)
    {
        QApplication::setActiveWindow(w->window());
        w->setFocus(Qt::MouseFocusReason);
        settle();
    }

    // The toolbar button whose caption is `caption`.
    forms::Label* mainButton(const QString& caption)
    {
        for (int i = 1; i <= mainwin::kToolbarButtons; ++i)
            if (form_->toolbarColumn().LabelBUTTON(i)->caption().trimmed() == caption)
                return form_->toolbarColumn().LabelBUTTON(i);
        std::fprintf(stderr, "no toolbar button \"%s\"\n", qPrintable(caption));
        ok_ = false;
        return form_->toolbarColumn().LabelBUTTON(1);
    }

    // --- the pictures ---
    bool showCtrl = false;
    bool showCaret = true;

    // The main window as it is on screen now.
    void shootMain(int n)
    {
        settle();
        QImage img;
        {
            const CaretOfTheFocusOnly carets(form_.get());
            img = form_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        }
        if (img.size() != QSize(kW, kH))
            img = img.scaled(kW, kH, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        finish(n, img);
    }
    // The user's document with the cite toolbar over it.
    void shootDesk(int n)
    {
        settle();
        QImage img(kW, kH, QImage::Format_RGB32);
        QPainter p(&img);
        drawDocument(p, doc_, showCaret);
        if (bar().isVisible()) {
            const CaretOfTheFocusOnly carets(&bar());
            p.drawPixmap(barOrigin(), bar().grab());
        }
        p.end();
        finish(n, img);
    }
    void save(int n, const QImage& img)
    {
        // Full colour: the windows' greys lie a few steps apart, and a palette
        // of a fixed few levels would merge them (the cite list's marked rows
        // with the unmarked, disabled captions into speckle).
        const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
        const QString path = QDir(out_).filePath(tour::screenImageFileName(n));
        if (!rgb.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ok_ = false;
            return;
        }
        if (made_.count(n)) {
            std::fprintf(stderr, "image %04d made twice\n", n);
            ok_ = false;
        }
        made_[n] = true;
    }
    bool made(int n) const { return made_.count(n) > 0; }
    bool ok() const { return ok_; }

    // Where the toolbar stands in the desk pictures: at the lower right, clear of the text.
    QPoint barOrigin() const
    {
        const QWidget* bar = form_->FormTOOLBAR();
        return QPoint(kW - 12 - bar->width(), kH - 12 - bar->height());
    }

private:
    static QPoint spot(QWidget* w) { return QPoint(w->width() / 2, w->height() / 2); }
    // On its way from a toolbar button to the work area the mouse crosses the
    // column itself, which takes the buttons' highlight away.
    void leaveToolbarColumn(QWidget* w)
    {
        QWidget* column = form_->toolbarColumn().FrameTOOLBAR;
        if (w->window() != form_.get() || column->isAncestorOf(w) || w == column)
            return;
        send(column, QEvent::MouseMove, QPoint(column->width() / 2, column->height() - 4), Qt::NoButton, Qt::NoButton);
    }
    void pointerAt(QWidget* w, QPoint at)
    {
        QWidget* top = w->window();
        QPoint p = w->mapTo(top, at);
        if (top == form_->FormTOOLBAR())
            p += barOrigin();
        pointer_ = p;
    }
    static void send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
                     Qt::KeyboardModifiers mods = {})
    {
        QMouseEvent ev(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, mods);
        QApplication::sendEvent(w, &ev);
    }
    void finish(int n, QImage& img)
    {
        QPainter p(&img);
        if (showCtrl)
            drawKey(p, QRectF(kW - 100, 46, 64, 44), QStringLiteral("ctrl"));
        if (pointer_)
            drawPointer(p, QPointF(*pointer_), pressed_);
        p.end();
        save(n, img);
    }

    QTemporaryDir data_;
    QString out_;
    forms::TestClock clock_;
    Document doc_;
    std::shared_ptr<Clipboard> clipboard_ = std::make_shared<Clipboard>();
    std::unique_ptr<mainwin::FormMain> form_;
    std::optional<QPoint> pointer_;
    bool pressed_ = false;
    std::map<int, bool> made_;
    bool ok_ = true;
};

// --- the made-up catalogue --------------------------------------------------------

struct Author {
    QString last, first;
};
struct Item {
    QString type;
    std::vector<Author> authors;
    QString title, secondary, date, volume, issue, publisher, place, first, last;
};

// The three items already in the catalogue when the demonstration starts; the
// fourth, a journal article, is entered on screen.
const std::vector<Item> kEarlierItems = {
    {QStringLiteral("book - author"), {{QStringLiteral("Ortiz"), QStringLiteral("Rosa")}},
     QStringLiteral("Flood plains of the lower valley"), {}, QStringLiteral("1999"), {}, {},
     QStringLiteral("Coast Books"), QStringLiteral("York"), {}, {}},
    {QStringLiteral("report - author"), {{QStringLiteral("Kaur"), QStringLiteral("Priya")}},
     QStringLiteral("River deltas and the rising sea"), {}, QStringLiteral("2007"), {}, {},
     QStringLiteral("Institute of Water Research"), QStringLiteral("Bristol"), {}, {}},
    {QStringLiteral("book - author"), {{QStringLiteral("Ng"), QStringLiteral("Mei")}},
     QStringLiteral("Tidal patterns"), {}, QStringLiteral("2010"), {}, {},
     QStringLiteral("North Press"), QStringLiteral("Leeds"), {}, {}},
};

// Types an item into the entry form and adds it, as the user did before the tour.
void enterEarlier(Studio& s, const Item& item)
{
    entry::EntryPanel& e = s.entry();
    e.setMediaType(item.type);
    for (size_t k = 0; k < item.authors.size(); ++k) {
        s.type(e.TextLASTNAME(int(k)), item.authors[k].last);
        s.type(e.TextFIRSTNAME(int(k)), item.authors[k].first);
    }
    const std::pair<forms::TextBox*, QString> fields[] = {
        {e.TextARTICLETITLE, item.title}, {e.TextJOURNALTITLE, item.secondary}, {e.TextPUBDATE, item.date},
        {e.TextEDITION, item.volume},     {e.TextISSUE, item.issue},           {e.TextPUBLISHER, item.publisher},
        {e.TextPUBPLACE, item.place},     {e.TextFIRSTPAGE, item.first},       {e.TextLASTPAGE, item.last},
    };
    for (const auto& [box, text] : fields)
        if (!text.isEmpty() && !box->isHidden())
            s.type(box, text);
    s.f().commandAdd();
    s.f().commandNew();
    e.closeMediaList();
    s.settle(8000);
}

// --- "creating reference lists" ------------------------------------------------------

// The catalogue as the demonstration finds it, the earlier items in it.
void catalogueBefore(Studio& s)
{
    mainwin::FormMain& f = s.f();
    for (const Item& item : kEarlierItems)
        enterEarlier(s, item);
    f.clearInfoPanel();
    s.move(f.workArea().FrameMAIN, QPoint(f.workArea().FrameMAIN->width() / 2, f.workArea().FrameMAIN->height() / 3));
    s.hidePointer();
    s.shootMain(2143);
}

// "first click 'new'."
void clickNew(Studio& s)
{
    forms::Label* newButton = s.mainButton(QStringLiteral("new"));
    s.press(newButton);
    s.release(newButton, QPoint(newButton->width() / 2, newButton->height() / 2));
    s.setPressedLook(true);
    s.shootMain(2144);
}

int mediaTypeRow(forms::FlexGridView* types, const QString& name)
{
    for (int r = 0; r < types->model().rows(); ++r)
        if (types->model().textMatrix(r, 0).trimmed() == name)
            return r;
    std::fprintf(stderr, "no media type \"%s\"\n", qPrintable(name));
    return 0;
}

// The media type list scrolls by its own arrows until the row is in view.
void revealMediaType(Studio& s, int row)
{
    entry::EntryPanel& e = s.entry();
    forms::FlexGridView* types = e.GridMEDIATYPE;
    const auto inView = [&] {
        const QRect r = types->cellRect(row, 0);
        return !r.isEmpty() && r.bottom() <= types->viewport()->height();
    };
    for (int i = 0; i < 20 && !inView(); ++i)
        s.click(e.LabelSCROLL(types->model().topRow() < row ? 12 : 11));
}

// The media type: the list opens and the pointer runs down it.
void chooseMediaType(Studio& s)
{
    entry::EntryPanel& e = s.entry();
    s.click(e.LabelMEDIADOWN);
    s.shootMain(2003);
    forms::FlexGridView* types = e.GridMEDIATYPE;
    const std::pair<int, const char*> hover[] = {
        {2004, "book - editor"},   {2005, "book - no author or editor"}, {2007, "journal article"},
        {2008, "journal article - abstract"}, {2011, "journal article"}, {2012, "report - author"},
        {2013, "video recording"}, {2014, "journal article"},
    };
    for (auto [n, name] : hover) {
        revealMediaType(s, mediaTypeRow(types, QString::fromLatin1(name)));
        s.moveCell(types, mediaTypeRow(types, QString::fromLatin1(name)), 0);
        s.shootMain(n);
    }
    revealMediaType(s, mediaTypeRow(types, QStringLiteral("journal article")));
    s.clickCell(types, mediaTypeRow(types, QStringLiteral("journal article")), 0);
    s.shootMain(2016);
}

// The referencing format.
void chooseFormat(Studio& s)
{
    formatter::StylePicker& styles = *s.f().workArea().stylePicker;
    s.click(styles.LabelFORMATDOWN);
    s.shootMain(2018);
    forms::FlexGridView* formats = styles.GridFORMAT;
    int harvard = 1;
    for (int r = 0; r < formats->model().rows(); ++r)
        if (formats->model().textMatrix(r, 1).trimmed() == QStringLiteral("harvard"))
            harvard = r;
    s.clickCell(formats, harvard, 0);
    s.shootMain(2020);
}

// Types `text` into `box` a part at a time, one image after each part.
void typeInto(Studio& s, forms::TextBox* box, const QString& text, std::initializer_list<int> images)
{
    const int parts = int(images.size());
    int done = 0, i = 0;
    for (int n : images) {
        const int upto = int(text.size()) * ++i / parts;
        s.type(box, text.mid(done, upto - done));
        done = upto;
        s.shootMain(n);
    }
}

// The authors, typed a few letters at a time.
void typeAuthors(Studio& s)
{
    entry::EntryPanel& e = s.entry();
    s.click(e.TextLASTNAME(0), QPoint(12, e.TextLASTNAME(0)->height() - 14));
    s.focus(e.TextLASTNAME(0));
    s.shootMain(2022);
    s.hidePointer();
    typeInto(s, e.TextLASTNAME(0), QStringLiteral("Brown"), {2023, 2024});
    s.click(e.TextFIRSTNAME(0));
    s.focus(e.TextFIRSTNAME(0));
    s.hidePointer();
    typeInto(s, e.TextFIRSTNAME(0), QStringLiteral("Sarah"), {2029, 2030});
    forms::Label* down = e.LabelSCROLL(1);
    forms::Label* up = e.LabelSCROLL(0);
    s.click(down);
    s.focus(e.TextLASTNAME(1));
    s.shootMain(2031);
    s.hidePointer();
    typeInto(s, e.TextLASTNAME(1), QStringLiteral("Lee"), {2032, 2033});
    s.focus(e.TextFIRSTNAME(1));
    typeInto(s, e.TextFIRSTNAME(1), QStringLiteral("James"), {2034, 2035});
    s.click(up);
    s.shootMain(2036);
    s.click(down);
    s.shootMain(2037);
    s.click(up);
    s.shootMain(2038);
    s.click(down);
    s.shootMain(2039);
    s.click(down);
    s.focus(e.TextLASTNAME(2));
    s.shootMain(2040);
    s.hidePointer();
    typeInto(s, e.TextLASTNAME(2), QStringLiteral("Ng"), {2041});
    s.focus(e.TextFIRSTNAME(2));
    typeInto(s, e.TextFIRSTNAME(2), QStringLiteral("Mei"), {2042, 2043});
}

// The other details, as plain text: no quotation marks, no italics.
void typeDetails(Studio& s)
{
    entry::EntryPanel& e = s.entry();
    s.click(e.TextARTICLETITLE, QPoint(12, e.TextARTICLETITLE->height() - 14));
    s.focus(e.TextARTICLETITLE);
    s.shootMain(2044);
    s.hidePointer();
    typeInto(s, e.TextARTICLETITLE, QStringLiteral("The shape of rivers"), {2045, 2046, 2048});
    s.focus(e.TextJOURNALTITLE);
    typeInto(s, e.TextJOURNALTITLE, QStringLiteral("Water Studies"), {2050, 2051});
    s.focus(e.TextPUBDATE);
    typeInto(s, e.TextPUBDATE, QStringLiteral("2004"), {2053});
    s.focus(e.TextEDITION);
    typeInto(s, e.TextEDITION, QStringLiteral("12"), {2055});
    s.focus(e.TextISSUE);
    typeInto(s, e.TextISSUE, QStringLiteral("3"), {2057});
    s.focus(e.TextFIRSTPAGE);
    typeInto(s, e.TextFIRSTPAGE, QStringLiteral("33"), {2059, 2060});
    s.focus(e.TextLASTPAGE);
    typeInto(s, e.TextLASTPAGE, QStringLiteral("41"), {2061, 2063});
    // The title as typed: plain, without quotation marks.
    s.move(e.TextARTICLETITLE, QPoint(e.TextARTICLETITLE->width() / 3, e.TextARTICLETITLE->height() - 14));
    s.shootMain(2065);
    s.focus(s.f().workArea().Grid);
    s.shootMain(2067);
}

// "click 'add'".
void clickAdd(Studio& s)
{
    mainwin::FormMain& f = s.f();
    forms::Label* add = s.mainButton(QStringLiteral("add"));
    s.move(add, QPoint(add->width() / 2, add->height() * 3));
    s.move(f.toolbarColumn().FrameTOOLBAR, add->mapTo(f.toolbarColumn().FrameTOOLBAR, QPoint(add->width() * 3 / 4, add->height() * 2)));
    s.shootMain(2069);
    s.move(add);
    s.shootMain(2070);
    s.press(add);
    s.release(add, QPoint(add->width() / 2, add->height() / 2));
    s.setPressedLook(true);
    s.shootMain(2073);
    s.settle(8000);
}

// The catalogue row of the item titled `title`.
int itemRow(Studio& s, const QString& title)
{
    forms::FlexGridView* grid = s.f().workArea().Grid;
    for (int r = 1; r < grid->model().rows(); ++r)
        if (grid->model().textMatrix(r, catalogue::mainTitle) == title)
            return r;
    return 1;
}

// A double click on an item shows its details.
void showItemDetails(Studio& s)
{
    forms::FlexGridView* grid = s.f().workArea().Grid;
    const int tidal = itemRow(s, QStringLiteral("Tidal patterns"));
    s.moveCell(grid, tidal, 2);
    s.shootMain(2139);
    s.doubleClick(grid->viewport(), Studio::cell(grid, tidal, 2));
    s.setPressedLook(true);
    s.shootMain(2140);
    s.hidePointer();
    s.shootMain(2141);
}

// "click 'reference'".
void clickReference(Studio& s)
{
    forms::Label* reference = s.mainButton(QStringLiteral("reference"));
    s.move(reference);
    s.shootMain(2112);
    s.click(reference);
    s.settle(8000);
    s.shootMain(2115);
}

// Ticks in the catalogue decide what the list holds.
void tickItems(Studio& s)
{
    mainwin::FormMain& f = s.f();
    forms::FlexGridView* grid = f.workArea().Grid;
    f.swapView();
    s.settle(8000);
    const int kaur = itemRow(s, QStringLiteral("River deltas and the rising sea"));
    const int ortiz = itemRow(s, QStringLiteral("Flood plains of the lower valley"));
    s.moveCell(grid, kaur, catalogue::checkMark);
    s.shootMain(2155);
    s.clickCell(grid, kaur, catalogue::checkMark);
    s.setPressedLook(true);
    s.shootMain(2156);
    s.moveCell(grid, ortiz, catalogue::checkMark);
    s.clickCell(grid, ortiz, catalogue::checkMark);
    s.setPressedLook(true);
    s.shootMain(2158);
    // 2157 shows both before 2158 and after it, when the box is ticked once
    // more: so it is taken after that click, with Ortiz's row current, as the
    // second showing needs and the first allows.
    s.clickCell(grid, ortiz, catalogue::checkMark);
    s.shootMain(2157);
    s.settle(8000);
}

// "click 'size'".
void clickSize(Studio& s)
{
    s.click(s.mainButton(QStringLiteral("reference")));
    s.settle(8000);
    forms::Label* size = s.f().toolbarColumn().LabelBUTTON(5);
    s.move(size);
    s.shootMain(2123);
    for (int n : {2127, 2128, 2129, 2130}) {
        s.click(size);
        s.setPressedLook(true);
        s.shootMain(n);
    }
}

// "click 'swap view'".
void clickSwapView(Studio& s)
{
    mainwin::FormMain& f = s.f();
    s.move(f.toolbarColumn().LabelTOOLBARSWAP);
    s.shootMain(2134);
    s.click(f.toolbarColumn().LabelTOOLBARSWAP);
    s.setPressedLook(true);
    s.shootMain(2135);
    s.settle(8000);
    s.move(f.workArea().FrameMAIN, QPoint(f.workArea().FrameMAIN->width() / 2, f.workArea().FrameMAIN->height() / 3));
    s.shootMain(2136);
}

// The steps run in this order: each starts where the one before left the window.
void referenceLists(Studio& s)
{
    catalogueBefore(s);
    clickNew(s);
    chooseMediaType(s);
    chooseFormat(s);
    typeAuthors(s);
    typeDetails(s);
    clickAdd(s);
    showItemDetails(s);
    clickReference(s);
    tickItems(s);
    clickSize(s);
    clickSwapView(s);
}

// --- "adding citations to documents" -------------------------------------------------

// The document, then the toolbar called up over it from the main window.
void callToolbar(Studio& s)
{
    s.f().clearInfoPanel();
    s.hidePointer();
    s.shootDesk(4001); // the document, before the toolbar is called

    forms::Label* cite = s.mainButton(QStringLiteral("cite"));
    s.move(cite);
    s.shootMain(4002);
    s.press(cite);
    s.shootMain(4003);
    s.release(cite, QPoint(cite->width() / 2, cite->height() / 2));
    forms::ActivationTracker::instance().activate(&s.bar());
    s.settle();
    s.hidePointer();
    s.shootDesk(4004);
}

// The media resource view.
void openCiteList(Studio& s)
{
    forms::Label* list = s.bar().LabelBUTTON(4);
    s.move(list);
    s.shootDesk(4005);
    s.click(list);
    s.settle();
    s.hidePointer();
    s.shootDesk(4006);
}

// The cite list's rows of the four items, by their first author.
struct CiteRows {
    int brown, ng, ortiz, kaur;
};

CiteRows citeRows(Studio& s)
{
    const grid::FlexGridModel& m = s.bar().Grid->model();
    const auto rowOf = [&](const QString& surname) {
        for (int c = 0; c < m.cols(); ++c)
            if (m.textMatrix(0, c) == QStringLiteral("authors"))
                for (int r = 1; r < m.rows(); ++r)
                    if (m.textMatrix(r, c).startsWith(surname))
                        return r;
        std::fprintf(stderr, "no cite list row for %s\n", qPrintable(surname));
        return 1;
    };
    const int brown = rowOf(QStringLiteral("Brown")), ng = rowOf(QStringLiteral("Ng")),
              ortiz = rowOf(QStringLiteral("Ortiz")), kaur = rowOf(QStringLiteral("Kaur"));
    return {brown, ng, ortiz, kaur};
}

// Presses a toolbar button and lets it go over its middle, an image while it is down.
void pressAndRelease(Studio& s, forms::Label* button, int down)
{
    s.press(button);
    s.shootDesk(down);
    s.release(button, QPoint(button->width() / 2, button->height() / 2));
}

// "cite (author, date)", for the item chosen in the list.
void citeOne(Studio& s, const CiteRows& rows)
{
    citebar::FormTOOLBAR& bar = s.bar();
    forms::FlexGridView* g = bar.Grid;
    s.moveCell(g, rows.brown, 1);
    s.shootDesk(4007);
    s.clickCell(g, rows.brown, 1);
    s.shootDesk(4008);

    forms::Label* citeAD = bar.LabelBUTTON(1);
    s.move(citeAD);
    s.shootDesk(4009);
    s.press(citeAD);
    s.shootDesk(4010);
    s.setPressedLook(false);
    s.shootDesk(4011);
    s.release(citeAD, QPoint(citeAD->width() / 2, citeAD->height() / 2));
    forms::ActivationTracker::instance().activate(&bar);
    s.settle();
    s.hidePointer();
    s.shootDesk(4049);
    s.doc().text += QStringLiteral(". Floods on tidal rivers ");
    s.shootDesk(4012);
}

// Several items at once, with Ctrl held; the list opens again first.
void citeSeveral(Studio& s, const CiteRows& rows)
{
    citebar::FormTOOLBAR& bar = s.bar();
    forms::FlexGridView* g = bar.Grid;
    if (bar.citeListOpen() != QStringLiteral("1"))
        s.click(bar.LabelBUTTON(4));
    s.showCtrl = true;
    s.clickCell(g, rows.ng, 1, Qt::ControlModifier);
    s.shootDesk(4020);
    s.moveCell(g, rows.kaur, 1);
    s.shootDesk(4021);
    s.clickCell(g, rows.kaur, 1, Qt::ControlModifier);
    s.shootDesk(4022);
    s.moveCell(g, rows.brown, 1);
    s.shootDesk(4023);
    s.clickCell(g, rows.brown, 1, Qt::ControlModifier);
    s.shootDesk(4024);
    s.showCtrl = false;
    forms::Label* citeAD = bar.LabelBUTTON(1);
    s.move(citeAD);
    s.shootDesk(4025);
    pressAndRelease(s, citeAD, 4026);
    forms::ActivationTracker::instance().activate(&bar);
    s.settle();
    s.hidePointer();
    s.shootDesk(4027);
    const QString more = QStringLiteral(" follow the moon and the shape of the coast.");
    for (int i = 0, n = 4028; n <= 4033; ++n, ++i) {
        s.doc().text += more.mid(i * more.size() / 6, (i + 1) * more.size() / 6 - i * more.size() / 6);
        s.shootDesk(n);
    }
}

// Copy to memory, then "cite (author)" of one item into it.
void copyToMemory(Studio& s, const CiteRows& rows)
{
    citebar::FormTOOLBAR& bar = s.bar();
    s.doc().text += QStringLiteral(" Older studies ");
    if (bar.citeListOpen() != QStringLiteral("1"))
        s.click(bar.LabelBUTTON(4));
    forms::Label* copy = bar.LabelCITESEND;
    s.move(bar.Label2);
    s.shootDesk(4040);
    s.move(copy);
    s.shootDesk(4041);
    pressAndRelease(s, copy, 4042);
    s.shootDesk(4043);
    s.move(bar.Label2);
    s.shootDesk(4044);
    s.clickCell(bar.Grid, rows.ortiz, 1);
    s.shootDesk(4045);
    forms::Label* citeA = bar.LabelBUTTON(2);
    s.move(citeA);
    s.shootDesk(4046);
    pressAndRelease(s, citeA, 4047);
    s.hidePointer();
    s.shootDesk(4048);
}

// Pasted by hand into the document, after a click at the end of its text.
void pasteByHand(Studio& s)
{
    s.pointAt(QPoint(136, 158), true);
    s.shootDesk(4050);
    s.pointAt(QPoint(136, 158), false);
    s.showCtrl = true;
    s.shootDesk(4051);
    s.doc().text += s.clipboard().plain;
    s.shootDesk(4052);
    s.showCtrl = false;
    s.doc().text += QStringLiteral(" saw the same.");
    s.hidePointer();
    s.shootDesk(4053);
}

// The steps run in this order: each starts where the one before left the toolbar.
void citations(Studio& s)
{
    callToolbar(s);
    openCiteList(s);
    const CiteRows rows = citeRows(s);
    citeOne(s, rows);
    citeSeveral(s, rows);
    copyToMemory(s, rows);
    pasteByHand(s);

    // Back to the main window.
    citebar::FormTOOLBAR& bar = s.bar();
    s.move(bar.LabelBUTTON(5));
    s.shootDesk(4054);
}

// --- the README's picture ------------------------------------------------------------

// The main window at its own size with the reference list of the catalogue
// the demonstrations made, without a pointer or a notice.
bool readmePicture(Studio& s, const QString& path)
{
    mainwin::FormMain& f = s.f();
    const auto referenceButton = [&]() -> forms::Label* {
        for (int i = 1; i <= mainwin::kToolbarButtons; ++i)
            if (f.toolbarColumn().LabelBUTTON(i)->caption().trimmed() == QStringLiteral("reference"))
                return f.toolbarColumn().LabelBUTTON(i);
        return nullptr;
    };
    if (!referenceButton()) {
        f.swapView();
        s.settle(8000);
    }
    forms::Label* reference = referenceButton();
    if (!reference) {
        std::fprintf(stderr, "no toolbar button \"reference\"\n");
        return false;
    }
    s.click(reference);
    s.settle(8000);
    f.clearInfoPanel();
    s.hidePointer();
    s.settle();
    QImage img;
    {
        const CaretOfTheFocusOnly carets(&f);
        img = f.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !img.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: tour_screens FOLDER [PICTURE]\n");
        return 2;
    }
    app.setQuitOnLastWindowClosed(false);
    forms::loadGlyphFonts();
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    {
        Studio s(folder);
        s.save(tour::kStartImage, startPicture());
        referenceLists(s);
        citations(s);
        if (argc == 3)
            ok = readmePicture(s, QString::fromLocal8Bit(argv[2])) && ok;
        for (int n : tour::shippedImageNumbers())
            if (!s.made(n)) {
                std::fprintf(stderr, "no picture for image %04d\n", n);
                ok = false;
            }
        ok = ok && s.ok();
    }
    return ok ? 0 : 1;
}
