// Draws the tour's screen images ("tourNNNN.dll", PNG inside) into the folder
// given as the only argument: simple sketches of the referencing program's
// screens, one for every image the demonstrations load. Build and run by hand:
//   g++ -std=c++20 -fPIC -I../.. draw_screens.cpp ../scripts.cpp
//       $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_screens   (one line)
//   QT_QPA_PLATFORM=offscreen /tmp/draw_screens ../images
#include "tour/scripts.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <map>
#include <set>

namespace {

constexpr int kW = 640, kH = 480;

const QColor kInk(0x20, 0x20, 0x20);
const QColor kDark(0x40, 0x40, 0x40);
const QColor kGrey(0x80, 0x80, 0x80);
const QColor kLine(0xC0, 0xC0, 0xC0);
const QColor kPanel(0xE0, 0xE0, 0xE0);
const QColor kPale(0xF4, 0xF4, 0xF4);
const QColor kAccent(0xFF, 0x66, 0x00); // the focus colour of the entry boxes
const QColor kMark(0xC0, 0xC0, 0xC0);

QString family = QStringLiteral("Sans Serif");

QFont font(double px, bool bold = false, bool italic = false)
{
    QFont f(family);
    f.setPixelSize(int(px));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void text(QPainter& p, const QRectF& r, const QString& s, double px, const QColor& c = kInk,
          int flags = Qt::AlignLeft | Qt::AlignVCenter, bool bold = false, bool italic = false)
{
    p.setFont(font(px, bold, italic));
    p.setPen(c);
    p.drawText(r, flags, s);
}

void roundBox(QPainter& p, const QRectF& r, const QColor& fill, const QColor& border, double radius = 6)
{
    p.setPen(QPen(border, 1));
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
}

// The mouse pointer, tip at (x, y).
void pointer(QPainter& p, double x, double y, bool pressed = false)
{
    QPainterPath a;
    a.moveTo(x, y);
    a.lineTo(x, y + 18);
    a.lineTo(x + 4.5, y + 13.5);
    a.lineTo(x + 8, y + 21);
    a.lineTo(x + 11, y + 19.5);
    a.lineTo(x + 7.5, y + 12.5);
    a.lineTo(x + 13, y + 12.5);
    a.closeSubpath();
    if (pressed) {
        p.setPen(QPen(kAccent, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(x, y), 9, 9);
    }
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(a);
}

// --- what a screen shows ----------------------------------------------------

enum class View { Start, Media, Reference, Document };

struct Scene {
    View view = View::Media;
    QString hot;          // the toolbar button under the pointer
    bool pressed = false;
    int typeSel = -1;     // media-type list
    bool typePointer = false;
    int styleSel = -1;    // style list, shown when >= 0
    QStringList authors;  // author lines "last|first|role"
    int authorShown = 0;  // the line in view
    bool arrowsHot = false;
    int details = 0;      // how many of the detail fields are filled (0..5); 6 = all, shown as loaded
    int detailTyping = -1; // field being typed, with a caret
    int rows = 0;         // catalogue rows
    int rowSel = -1;
    bool dblClick = false;
    std::set<int> unticked;
    int tickPointer = -1;
    double refScale = 1;
    // The word processor and the cite toolbar.
    bool toolbar = false;
    bool toolbarList = false;
    std::set<int> marked;
    QString toolbarHot;   // "media", "cite1", "cite2", "ref", "back", "copy"
    bool copyMode = false;
    bool ctrl = false;
    QString citation;     // inserted into the document so far
    QString notice;       // the toolbar's message
};

const QStringList kMediaTypes = {"book - author",  "book - editor",     "book chapter",       "journal article",
                                 "magazine article", "newspaper article", "report",            "conference paper",
                                 "video recording",  "web page",          "software"};
const QStringList kStyles = {"apa", "author-date", "harvard", "harvard original", "standard"};
const QStringList kToolbar = {"new", "save | open", "add", "delete", "cite", "reference", "swap view", "size"};
const QStringList kDetailCaptions = {"title", "journal", "date", "volume", "pages"};
const QStringList kDetailValues = {"the shape of rivers", "water studies", "2004", "12", "33-41"};
const QStringList kCatalogue = {"the shape of rivers|brown|2004", "tidal patterns|ng|2010",
                                "flood plains|ortiz|1999", "river deltas|kaur|2007"};

void titleBar(QPainter& p, const QRectF& win, const QString& title)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kDark);
    p.drawRect(QRectF(win.left(), win.top(), win.width(), 26));
    text(p, QRectF(win.left() + 10, win.top(), 300, 26), title, 13, Qt::white, Qt::AlignLeft | Qt::AlignVCenter, true);
    // minimise and close marks
    p.setPen(QPen(Qt::white, 1.6));
    const double y = win.top() + 13, r = win.right();
    p.drawLine(QPointF(r - 44, y + 4), QPointF(r - 34, y + 4));
    p.drawLine(QPointF(r - 20, y - 5), QPointF(r - 10, y + 5));
    p.drawLine(QPointF(r - 20, y + 5), QPointF(r - 10, y - 5));
}

QRectF toolbarButton(int i) { return QRectF(30 + i * 73, 56, 68, 30); }

void toolbarRow(QPainter& p, const Scene& s)
{
    for (int i = 0; i < kToolbar.size(); ++i) {
        const QRectF r = toolbarButton(i);
        if (kToolbar[i] == s.hot) roundBox(p, r, s.pressed ? kLine : kPanel, kLine);
        text(p, r, kToolbar[i], 12, kDark, Qt::AlignCenter);
    }
    p.setPen(QPen(kLine, 1));
    p.drawLine(QPointF(30, 92), QPointF(610, 92));
}

void catalogueGrid(QPainter& p, const Scene& s, const QRectF& area)
{
    roundBox(p, area, Qt::white, kLine, 3);
    const double rowH = 20;
    p.setPen(Qt::NoPen);
    p.setBrush(kPale);
    p.drawRect(QRectF(area.left() + 1, area.top() + 1, area.width() - 2, rowH));
    const double cols[] = {area.left() + 8, area.left() + 34, area.left() + 300, area.left() + 430};
    text(p, QRectF(cols[1], area.top(), 200, rowH), "title", 11, kGrey);
    text(p, QRectF(cols[2], area.top(), 120, rowH), "author", 11, kGrey);
    text(p, QRectF(cols[3], area.top(), 100, rowH), "date", 11, kGrey);
    for (int i = 0; i < s.rows && i < kCatalogue.size(); ++i) {
        const QRectF row(area.left() + 1, area.top() + rowH * (i + 1), area.width() - 2, rowH);
        if (i == s.rowSel) {
            p.setPen(Qt::NoPen);
            p.setBrush(s.dblClick ? kLine : kPanel);
            p.drawRect(row);
        }
        const QStringList f = kCatalogue[i].split('|');
        if (!s.unticked.count(i)) {
            p.setPen(QPen(kDark, 2));
            p.drawLine(QPointF(cols[0] + 2, row.center().y()), QPointF(cols[0] + 6, row.center().y() + 4));
            p.drawLine(QPointF(cols[0] + 6, row.center().y() + 4), QPointF(cols[0] + 13, row.center().y() - 5));
        } else {
            p.setPen(QPen(kLine, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(cols[0] + 1, row.center().y() - 6, 12, 12));
        }
        text(p, QRectF(cols[1], row.top(), 260, rowH), f[0], 12);
        text(p, QRectF(cols[2], row.top(), 120, rowH), f[1], 12);
        text(p, QRectF(cols[3], row.top(), 80, rowH), f[2], 12);
    }
    if (s.tickPointer >= 0) pointer(p, cols[0] + 8, area.top() + rowH * (s.tickPointer + 1) + 10, true);
    if (s.rowSel >= 0) pointer(p, cols[1] + 120, area.top() + rowH * (s.rowSel + 1) + 10, s.dblClick);
}

void field(QPainter& p, const QRectF& r, const QString& caption, const QString& value, bool focus, double captionW = 90)
{
    text(p, QRectF(r.left(), r.top(), captionW, r.height()), caption, 11, kGrey);
    const QRectF box(r.left() + captionW + 2, r.top() + 2, r.width() - captionW - 2, r.height() - 4);
    p.setPen(QPen(focus ? kAccent : kLine, 1));
    p.setBrush(Qt::white);
    p.drawRect(box);
    text(p, box.adjusted(5, 0, 0, 0), value + (focus ? QStringLiteral("|") : QString()), 12, focus ? kAccent : kInk);
}

void mediaView(QPainter& p, const Scene& s)
{
    // The media-type list, or the style list when it is open.
    const QRectF list(30, 104, 170, 206);
    roundBox(p, list, Qt::white, kLine, 3);
    if (s.styleSel >= 0) {
        text(p, QRectF(40, 106, 150, 20), "referencing format", 11, kGrey);
        for (int i = 0; i < kStyles.size(); ++i) {
            const QRectF row(31, 128 + i * 22, 168, 22);
            if (i == s.styleSel) {
                p.setPen(Qt::NoPen);
                p.setBrush(kPanel);
                p.drawRect(row);
            }
            text(p, row.adjusted(10, 0, 0, 0), kStyles[i], 12, i == s.styleSel ? kInk : kDark);
        }
        pointer(p, 120, 139 + s.styleSel * 22, true);
    } else {
        text(p, QRectF(40, 106, 150, 20), "media type", 11, kGrey);
        const int first = s.typeSel > 7 ? s.typeSel - 7 : 0;
        for (int i = 0; i < 8; ++i) {
            const int t = first + i;
            const QRectF row(31, 128 + i * 22, 168, 22);
            if (t == s.typeSel) {
                p.setPen(Qt::NoPen);
                p.setBrush(kPanel);
                p.drawRect(row);
            }
            text(p, row.adjusted(10, 0, 0, 0), kMediaTypes[t], 12, t == s.typeSel ? kInk : kDark);
        }
        if (s.typePointer) pointer(p, 150, 139 + (s.typeSel - first) * 22, true);
    }

    // The entry form: one author line at a time, then the details.
    const QRectF form(212, 104, 398, 206);
    roundBox(p, form, Qt::white, kLine, 3);
    const QString type = s.typeSel >= 0 ? kMediaTypes[s.typeSel] : QStringLiteral("journal article");
    text(p, QRectF(222, 106, 300, 20), type, 12, kDark, Qt::AlignLeft | Qt::AlignVCenter, true);
    const QStringList a = s.authors.isEmpty() ? QStringList{"||"} : s.authors;
    const int shown = qBound(0, s.authorShown, int(a.size()) - 1);
    const QStringList parts = (a[shown] + "||").split('|');
    const bool typingAuthor = s.detailTyping < 0 && !s.authors.isEmpty() && s.details == 0;
    field(p, QRectF(222, 130, 190, 24), QString("author %1").arg(shown + 1), parts[0], typingAuthor && parts[1].isEmpty());
    field(p, QRectF(420, 130, 144, 24), "first", parts[1], typingAuthor && !parts[1].isEmpty(), 34);
    text(p, QRectF(222, 154, 90, 20), "role", 11, kGrey);
    text(p, QRectF(314, 154, 120, 20), parts[2], 12, kDark);
    // Up and down arrows beside the author line.
    for (int up = 0; up < 2; ++up) {
        const QRectF r(572, 130 + up * 13, 24, 12);
        if (s.arrowsHot) roundBox(p, r.adjusted(-2, -1, 2, 1), kPanel, kLine, 3);
        QPolygonF t;
        if (up == 0) t << QPointF(r.left() + 6, r.bottom() - 2) << QPointF(r.right() - 6, r.bottom() - 2) << QPointF(r.center().x(), r.top() + 2);
        else t << QPointF(r.left() + 6, r.top() + 2) << QPointF(r.right() - 6, r.top() + 2) << QPointF(r.center().x(), r.bottom() - 2);
        p.setPen(Qt::NoPen);
        p.setBrush(kDark);
        p.drawPolygon(t);
    }
    if (s.arrowsHot) pointer(p, 584, 146, true);
    for (int i = 0; i < kDetailCaptions.size(); ++i) {
        const QString full = kDetailValues[i];
        QString v = i < s.details ? full : QString();
        if (i == s.detailTyping) v = full.left(qMax(1, int(full.size()) / 2));
        field(p, QRectF(222, 180 + i * 25, 370, 24), kDetailCaptions[i], v, i == s.detailTyping);
    }

    catalogueGrid(p, s, QRectF(30, 320, 580, 118));
}

void referenceView(QPainter& p, const Scene& s)
{
    const QRectF page(30, 104, 580, 334);
    roundBox(p, page, Qt::white, kLine, 3);
    const double k = s.refScale;
    text(p, QRectF(30, 112, 580, 30 * k), "References", 16 * k, kInk, Qt::AlignCenter, true);
    const QStringList refs = {"brown, s & lee, j 2004, 'the shape of rivers', water studies, vol. 12, pp. 33-41.",
                              "ng, m 2010, tidal patterns, north press, leeds.",
                              "ortiz, r 1999, flood plains, coast books, york."};
    double y = 112 + 40 * k;
    for (const QString& r : refs) {
        p.setFont(font(12 * k));
        const QRectF box(50, y, 540, 200);
        const QRectF used = p.boundingRect(box, Qt::TextWordWrap, r);
        text(p, box, r, 12 * k, kInk, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
        y += used.height() + 14 * k;
        if (y > 420) break;
    }
}

void documentView(QPainter& p, const Scene& s)
{
    p.fillRect(QRect(0, 0, kW, kH), QColor(0xD8, 0xD8, 0xD8));
    const QRectF win(20, 20, 600, 440);
    roundBox(p, win, QColor(0xEE, 0xEE, 0xEE), kLine, 2);
    titleBar(p, win, "my essay - word processor");
    const QRectF page(40, 56, 316, 404);
    p.setPen(QPen(kLine, 1));
    p.setBrush(Qt::white);
    p.drawRect(page);
    text(p, QRectF(60, 74, 280, 24), "rivers and their floods", 15, kInk, Qt::AlignLeft | Qt::AlignVCenter, true);
    const QString body = "rivers shape the land they cross. their channels move over the years, and the plains "
                         "beside them flood when the water rises. the patterns of these floods are well known ";
    QString shown = body + s.citation;
    const bool typing = !s.citation.isEmpty() || s.view == View::Document;
    p.setFont(font(13));
    p.setPen(kInk);
    const QRectF para(60, 106, 280, 170);
    p.drawText(para, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, shown + (typing ? "|" : ""));
    for (int i = 0; i < 6; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(kPanel);
        p.drawRoundedRect(QRectF(60, 296 + i * 24, i == 5 ? 160 : 276, 10), 4, 4);
    }
}

void citeToolbar(QPainter& p, const Scene& s)
{
    const double h = s.toolbarList ? 250 : 74;
    const QRectF win(370, 60, 240, h);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(win.translated(3, 3), 4, 4);
    roundBox(p, win, Qt::white, kDark, 3);
    titleBar(p, QRectF(win.left(), win.top(), win.width(), 26), "quotana cite");
    struct B {
        const char* key;
        const char* label;
    };
    const B buttons[] = {{"media", "media"}, {"cite1", "(a, d)"}, {"cite2", "a (d)"}, {"ref", "ref"}, {"back", "back"}};
    for (int i = 0; i < 5; ++i) {
        const QRectF r(win.left() + 6 + i * 46, win.top() + 32, 44, 30);
        if (s.toolbarHot == QLatin1String(buttons[i].key)) roundBox(p, r, s.pressed ? kLine : kPanel, kLine, 5);
        text(p, r, buttons[i].label, 11, kDark, Qt::AlignCenter);
        if (s.toolbarHot == QLatin1String(buttons[i].key)) pointer(p, r.center().x(), r.center().y(), s.pressed);
    }
    if (s.toolbarList) {
        const QRectF list(win.left() + 6, win.top() + 70, win.width() - 12, 140);
        roundBox(p, list, Qt::white, kLine, 2);
        for (int i = 0; i < kCatalogue.size(); ++i) {
            const QStringList f = kCatalogue[i].split('|');
            const QRectF row(list.left() + 1, list.top() + 1 + i * 22, list.width() - 2, 22);
            if (s.marked.count(i)) {
                p.setPen(Qt::NoPen);
                p.setBrush(kMark);
                p.drawRect(row);
            }
            text(p, row.adjusted(6, 0, 0, 0), f[1] + " " + f[2] + "  " + f[0], 11);
        }
        if (!s.marked.empty() && s.toolbarHot.isEmpty()) {
            const int last = *s.marked.rbegin();
            pointer(p, list.left() + 150, list.top() + 12 + last * 22, true);
        }
        // The copy-to-memory box at the foot of the list.
        const QRectF box(win.left() + 10, win.bottom() - 32, 12, 12);
        p.setPen(QPen(s.toolbarHot == "copy" ? kAccent : kDark, 1));
        p.setBrush(Qt::white);
        p.drawRect(box);
        if (s.copyMode) {
            p.setPen(QPen(kDark, 2));
            p.drawLine(QPointF(box.left() + 2, box.center().y()), QPointF(box.left() + 5, box.bottom() - 2));
            p.drawLine(QPointF(box.left() + 5, box.bottom() - 2), QPointF(box.right() - 1, box.top() + 2));
        }
        text(p, QRectF(box.right() + 6, box.top() - 4, 200, 20), "copy to memory", 11, kDark);
        if (s.toolbarHot == "copy") pointer(p, box.center().x(), box.center().y(), s.copyMode);
    }
    if (!s.notice.isEmpty())
        text(p, QRectF(win.left() + 8, win.bottom() - 16, win.width() - 16, 14), s.notice, 11, kAccent);
    if (s.ctrl) {
        const QRectF key(win.left() - 70, win.top() + 120, 52, 36);
        roundBox(p, key, kPanel, kGrey, 6);
        text(p, key, "ctrl", 14, kInk, Qt::AlignCenter, true);
    }
}

void startPicture(QPainter& p)
{
    p.fillRect(QRect(0, 0, kW, kH), Qt::white);
    // A stack of three screens, the front one showing a reference list.
    for (int i = 2; i >= 0; --i) {
        const QRectF r(150 + i * 26, 90 - i * 22, 300, 220);
        roundBox(p, r, i == 0 ? Qt::white : kPale, kLine, 8);
        p.setPen(Qt::NoPen);
        p.setBrush(i == 0 ? kDark : kLine);
        p.drawRoundedRect(QRectF(r.left(), r.top(), r.width(), 22), 8, 8);
        p.drawRect(QRectF(r.left(), r.top() + 11, r.width(), 11));
    }
    const QRectF front(150, 90, 300, 220);
    text(p, QRectF(front.left(), front.top() + 34, front.width(), 26), "References", 17, kInk, Qt::AlignCenter, true);
    for (int i = 0; i < 5; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? kPanel : kLine);
        p.drawRoundedRect(QRectF(front.left() + (i % 2 ? 46 : 26), front.top() + 76 + i * 24, i % 2 ? 210 : 240, 10), 4, 4);
    }
    text(p, QRectF(0, 336, kW, 40), QString::fromUtf16(u"ormavel\u2122 tour"), 30, kDark, Qt::AlignCenter, true);
    text(p, QRectF(0, 376, kW, 24), "reference lists and citations, step by step", 15, kGrey, Qt::AlignCenter);
}

void draw(QPainter& p, const Scene& s)
{
    if (s.view == View::Start) {
        startPicture(p);
        return;
    }
    if (s.view == View::Document) {
        documentView(p, s);
        if (s.toolbar) citeToolbar(p, s);
        return;
    }
    p.fillRect(QRect(0, 0, kW, kH), QColor(0xD8, 0xD8, 0xD8));
    const QRectF win(20, 20, 600, 440);
    roundBox(p, win, Qt::white, kLine, 2);
    titleBar(p, win, "quotana");
    toolbarRow(p, s);
    if (s.view == View::Reference) referenceView(p, s);
    else mediaView(p, s);
    if (!s.hot.isEmpty()) {
        const QRectF b = toolbarButton(int(kToolbar.indexOf(s.hot)));
        pointer(p, b.center().x() + 18, b.center().y() + 6, s.pressed);
    }
}

// --- the scene of every image ---------------------------------------------

Scene viewOf(View v)
{
    Scene s;
    s.view = v;
    return s;
}

std::map<int, Scene> scenes()
{
    std::map<int, Scene> m;
    Scene s;

    m[0] = viewOf(View::Start);

    // Topic 2: from "new" to a reference list and back.
    s = Scene{};
    s.rows = 2;
    m[2143] = s;
    s.hot = "new";
    s.pressed = true;
    s.rows = 0;
    m[2144] = s;
    s = Scene{};
    const std::pair<int, int> types[] = {{2003, 0}, {2004, 1}, {2005, 2}, {2007, 3}, {2008, 4},
                                         {2011, 6}, {2012, 8}, {2013, 9}, {2014, 10}, {2016, 3}};
    s.typePointer = true;
    for (auto [n, t] : types) {
        s.typeSel = t;
        m[n] = s;
    }
    s.typePointer = false;
    s.styleSel = 0;
    m[2018] = s;
    s.styleSel = 2;
    m[2020] = s;
    s.styleSel = -1;
    const std::pair<int, QStringList> authors[] = {
        {2022, {"||"}},          {2023, {"bro||"}},        {2024, {"brown||"}},     {2029, {"brown|sa|"}},
        {2030, {"brown|sarah|"}}, {2031, {"brown|sarah|", "||"}}, {2032, {"brown|sarah|", "le||"}},
        {2033, {"brown|sarah|", "lee||"}}, {2034, {"brown|sarah|", "lee|j|"}}, {2035, {"brown|sarah|", "lee|james|"}},
    };
    for (const auto& [n, a] : authors) {
        s.authors = a;
        s.authorShown = int(a.size()) - 1;
        m[n] = s;
    }
    s.arrowsHot = true;
    const std::pair<int, int> scroll[] = {{2036, 0}, {2037, 1}, {2038, 0}, {2039, 1}};
    for (auto [n, line] : scroll) {
        s.authorShown = line;
        m[n] = s;
    }
    s.arrowsHot = false;
    const std::pair<int, QString> third[] = {{2040, "n||"}, {2041, "ng||"}, {2042, "ng|m|"}, {2043, "ng|mei|"},
                                             {2044, "ng|mei|Editor"}};
    for (const auto& [n, line] : third) {
        s.authors = QStringList{"brown|sarah|", "lee|james|", line};
        s.authorShown = 2;
        m[n] = s;
    }
    const int details[] = {2045, 2046, 2048, 2050, 2051, 2053, 2055, 2057, 2059, 2060, 2061, 2063, 2065};
    for (int i = 0; i < 13; ++i) {
        // Each field typed over two or three images, then left filled.
        s.details = i * 5 / 13;
        s.detailTyping = (i * 5 / 13 == (i + 1) * 5 / 13) ? s.details : -1;
        m[details[i]] = s;
    }
    s.details = 5;
    s.detailTyping = -1;
    m[2067] = s;
    m[2069] = s;
    s.hot = "add";
    m[2070] = s;
    s.pressed = true;
    s.rows = 1;
    m[2073] = s;
    s.hot.clear();
    s.pressed = false;

    s.rows = 4;
    s.details = 0;
    s.authors.clear();
    s.rowSel = 1;
    m[2139] = s;
    s.dblClick = true;
    m[2140] = s;
    s.dblClick = false;
    s.authors = QStringList{"ng|mei|"};
    s.details = 5;
    m[2141] = s;
    s.rowSel = -1;
    s.hot = "reference";
    s.pressed = true;
    m[2112] = s;
    Scene ref = viewOf(View::Reference);
    m[2115] = ref;

    s.hot.clear();
    s.pressed = false;
    s.tickPointer = 1;
    m[2155] = s;
    s.unticked = {1};
    m[2156] = s;
    s.tickPointer = 2;
    m[2157] = s;
    s.unticked = {1, 2};
    m[2158] = s;

    ref.hot = "size";
    ref.pressed = true;
    m[2123] = ref;
    const std::pair<int, double> sizes[] = {{2127, 1.1}, {2128, 1.2}, {2129, 1.3}, {2130, 1.4}};
    for (auto [n, k] : sizes) {
        ref.refScale = k;
        m[n] = ref;
    }
    ref.refScale = 1.4;
    ref.hot = "swap view";
    m[2134] = ref;
    s = Scene{};
    s.rows = 4;
    s.unticked = {1, 2};
    s.hot = "swap view";
    m[2135] = s;
    s.hot.clear();
    m[2136] = s;

    // Topic 4: citing from the cite toolbar into a document.
    Scene d = viewOf(View::Document);
    m[4001] = d;
    s = Scene{};
    s.rows = 4;
    s.hot = "cite";
    m[4002] = s;
    s.pressed = true;
    m[4003] = s;
    d.toolbar = true;
    m[4004] = d;
    d.toolbarHot = "media";
    m[4005] = d;
    d.toolbarList = true;
    d.toolbarHot.clear();
    m[4006] = d;
    d.marked = {0};
    m[4007] = d;
    m[4008] = d;
    d.toolbarHot = "cite1";
    m[4009] = d;
    d.pressed = true;
    m[4010] = d;
    d.pressed = false;
    d.toolbarHot.clear();
    d.citation = "(brown";
    m[4011] = d;
    d.citation = "(brown & lee 2004)";
    m[4012] = d;
    m[4049] = d;

    d.citation.clear();
    d.ctrl = true;
    const std::pair<int, std::set<int>> multi[] = {
        {4020, {0}}, {4021, {0}}, {4022, {0, 1}}, {4023, {0, 1}}, {4024, {0, 1, 2}}};
    for (const auto& [n, mk] : multi) {
        d.marked = mk;
        m[n] = d;
    }
    d.ctrl = false;
    d.toolbarHot = "cite1";
    m[4025] = d;
    d.pressed = true;
    m[4026] = d;
    d.pressed = false;
    d.toolbarHot.clear();
    const std::pair<int, const char*> typed[] = {{4027, "(brown"},
                                                 {4028, "(brown & lee 2004; ng"},
                                                 {4029, "(brown & lee 2004; ng 2010; ortiz"},
                                                 {4030, "(brown & lee 2004; ng 2010; ortiz 1999)"}};
    for (auto [n, c] : typed) {
        d.citation = c;
        m[n] = d;
    }
    d.marked.clear();
    m[4031] = d;
    d.toolbarList = false;
    m[4032] = d;
    m[4033] = d;

    d.citation.clear();
    d.toolbarList = true;
    d.marked = {2};
    for (int n : {4040, 4041, 4042}) m[n] = d;
    d.toolbarHot = "copy";
    m[4042] = d;
    d.copyMode = true;
    m[4043] = d;
    m[4044] = d;
    d.toolbarHot.clear();
    m[4045] = d;
    d.toolbarHot = "cite2";
    m[4046] = d;
    d.pressed = true;
    m[4047] = d;
    d.pressed = false;
    d.toolbarHot.clear();
    d.notice = "ortiz (1999) copied to memory";
    m[4048] = d;
    const std::pair<int, const char*> pasted[] = {{4050, ""}, {4051, "ortiz"}, {4052, "ortiz (1999"}, {4053, "ortiz (1999)"}};
    for (auto [n, c] : pasted) {
        d.citation = c;
        m[n] = d;
    }
    d.notice.clear();
    d.toolbarHot = "back";
    m[4054] = d;
    return m;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_screens FOLDER\n");
        return 2;
    }
    const int id = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf"));
    if (id >= 0) family = QFontDatabase::applicationFontFamilies(id).value(0, family);

    const QDir out(QString::fromLocal8Bit(argv[1]));
    const std::map<int, Scene> all = scenes();
    int failed = 0;
    for (int n : tour::shippedImageNumbers()) {
        const auto it = all.find(n);
        if (it == all.end()) {
            std::fprintf(stderr, "no scene for image %04d\n", n);
            ++failed;
            continue;
        }
        QImage img(kW, kH, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            draw(p, it->second);
        }
        // A palette keeps the files small; the sketches have few colours.
        const QImage small = img.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
        const QString path = out.filePath(QStringLiteral("tour%1.dll").arg(n, 4, 10, QLatin1Char('0')));
        if (!small.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failed;
        }
    }
    return failed ? 1 : 0;
}
