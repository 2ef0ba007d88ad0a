#include "platform/desktop/clipboard.h"
#include "platform/desktop/keysender.h"
#include "platform/desktop/launcher.h"
#include "platform/desktop/printer.h"
#include "platform/desktop/system.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMimeData>
#include <QFile>
#include <QPixmap>
#include <QStandardPaths>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/temp_program_dir.h"
#include "tests/support/wait.h"

// --- clipboard --------------------------------------------------------------------------

TEST(Clipboard, APutOffersExactlyItsOwnFormats)
{
    // What another program left: formats of its own that a put must not carry along.
    auto* foreign = new QMimeData;
    foreign->setData(QStringLiteral("text/plain;charset=utf-8"), QByteArray());
    foreign->setData(QStringLiteral("UTF8_STRING"), "OTHER");
    foreign->setData(QStringLiteral("text/html"), "<b>OTHER</b>");
    foreign->setData(QStringLiteral("text/rtf"), "{\\rtf1 OTHER}");
    QGuiApplication::clipboard()->setMimeData(foreign);

    const QByteArray rtf = "{\\rtf1\\ansi {\\b Smith} (2001)\\par}";
    ASSERT_TRUE(desktop::Clipboard::put(QStringLiteral("Smith (2001)"), rtf));
    QStringList want = desktop::rtfMimeTypes();
    want << QStringLiteral("text/plain");
    want.sort();
    QStringList got = QGuiApplication::clipboard()->mimeData()->formats();
    got.sort();
    EXPECT_EQ(got, want);
    EXPECT_EQ(desktop::Clipboard::rtf(), rtf);
    EXPECT_EQ(desktop::Clipboard::text(), QStringLiteral("Smith (2001)"));

    // A citation is plain text only: the reference before it is gone.
    ASSERT_TRUE(desktop::Clipboard::put(QString::fromUtf8("(Dupr\xc3\xa9, 2001)")));
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->formats(), QStringList{QStringLiteral("text/plain")});
    EXPECT_EQ(desktop::Clipboard::text(), QString::fromUtf8("(Dupr\xc3\xa9, 2001)"));
    EXPECT_FALSE(desktop::Clipboard::hasRtf());

    desktop::Clipboard::clear();
    EXPECT_TRUE(desktop::Clipboard::text().isEmpty());
}

TEST(Clipboard, ReadsRtfUnderAnyOfItsNames)
{
    for (const QString& name : desktop::rtfMimeTypes()) {
        auto* data = new QMimeData;
        data->setData(name, "{\\rtf1 x}");
        QGuiApplication::clipboard()->setMimeData(data);
        EXPECT_TRUE(desktop::Clipboard::hasRtf()) << qPrintable(name);
        EXPECT_EQ(desktop::Clipboard::rtf(), QByteArray("{\\rtf1 x}")) << qPrintable(name);
    }
}

// --- printer ----------------------------------------------------------------------------

TEST(Printer, PrintsADocumentToPdf)
{
    TempProgramDir dir;
    QTextDocument doc;
    doc.setHtml(QStringLiteral("<p align=center><b>References</b></p><p>Smith, J. (2001) <i>Title</i>.</p>"));
    desktop::PdfPrinter printer(dir.file(QStringLiteral("list.pdf")));
    const desktop::PrintResult r = printer.print(doc);
    ASSERT_TRUE(r.ok) << qPrintable(r.reason);
    QFile f(printer.path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_GT(f.size(), 100);
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
}

// Where the leftmost word starting with each prefix begins on the page, in points.
QHash<QString, double> printedLeftEdges(const QString& pdf, const QStringList& prefixes)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return {};
    static const QRegularExpression word(QStringLiteral(R"re(<word xMin="([\d.]+)"[^>]*>([^<]*)</word>)re"));
    QHash<QString, double> edges;
    for (auto it = word.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        for (const QString& prefix : prefixes)
            if (m.captured(2).startsWith(prefix))
                edges.insert(prefix, std::min(edges.value(prefix, 1e9), m.captured(1).toDouble()));
    }
    return edges;
}

// The documents hold their indents and tab stops in screen pixels of 1/96 inch;
// on a 300-dpi PDF they must keep their size on paper.
TEST(Printer, IndentsAndTabStopsKeepTheirSizeOnPaper)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    TempProgramDir dir;
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextBlockFormat hanging;
    hanging.setLeftMargin(37.8); // 567 twips
    hanging.setTextIndent(-37.8);
    c.setBlockFormat(hanging);
    c.insertText(QStringLiteral("Firstline "));
    for (int i = 0; i < 100; ++i) // the continuation lines all start with this word
        c.insertText(QStringLiteral("wrapping "));
    QTextBlockFormat tabbed;
    tabbed.setTabPositions({QTextOption::Tab(96, QTextOption::LeftTab)}); // one inch
    c.insertBlock(tabbed);
    c.insertText(QStringLiteral("Tabfrom\tTabto"));

    desktop::PdfPrinter printer(dir.file(QStringLiteral("list.pdf")));
    ASSERT_TRUE(printer.print(doc).ok);
    const QHash<QString, double> x =
        printedLeftEdges(printer.path(), {QStringLiteral("Firstline"), QStringLiteral("wrapping"), QStringLiteral("Tabfrom"), QStringLiteral("Tabto")});
    ASSERT_EQ(x.size(), 4) << "words missing from the PDF";
    EXPECT_NEAR(x["wrapping"] - x["Firstline"], 28.35, 0.5) << "hanging indent";
    EXPECT_NEAR(x["Tabfrom"], x["Firstline"], 0.5);
    EXPECT_NEAR(x["Tabto"] - x["Tabfrom"], 72, 0.5) << "tab stop";
}

TEST(Printer, AnUnwritablePdfIsAFailureWithAReason)
{
    QTextDocument doc(QStringLiteral("x"));
    desktop::PdfPrinter printer(QStringLiteral("/nonexistent-folder/x/list.pdf"));
    const desktop::PrintResult r = printer.print(doc);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.reason.isEmpty());
}

TEST(Printer, NoPrinterIsAFailureNotSilence)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    QTextDocument doc(QStringLiteral("x"));
    desktop::DefaultPrinter printer;
    const desktop::PrintResult r = printer.print(doc);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.reason.isEmpty());
}

// --- processes --------------------------------------------------------------------------

TEST(Launcher, PassesArgumentsAsAVectorWithoutAShell)
{
    TempProgramDir dir;
    const QString script = dir.file(QStringLiteral("echoargs"));
    const QString out = dir.file(QStringLiteral("args.txt"));
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$0.out\"\nmv \"$0.out\" \"" +
                out.toUtf8() + "\"\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    desktop::SystemLauncher launcher;
    ASSERT_TRUE(launcher.start(script, {QStringLiteral("a b"), QStringLiteral("; touch x"), QStringLiteral("$HOME")}));
    ASSERT_TRUE(testsupport::waitFor([&] { return QFile::exists(out); }, 10000)) << "the program did not run";
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("[a b]\n[; touch x]\n[$HOME]\n"));
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("x"))));
}

TEST(Launcher, AMissingOrRelativeProgramDoesNotStart)
{
    TempProgramDir dir;
    desktop::SystemLauncher launcher;
    EXPECT_FALSE(launcher.start(dir.file(QStringLiteral("tour")), {}));
    EXPECT_FALSE(launcher.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("true")}));
    EXPECT_FALSE(launcher.start(QString(), {}));
    EXPECT_FALSE(launcher.start(dir.path(), {})); // a folder
}

// --- links ------------------------------------------------------------------------------

namespace {

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void catchUrl(const QUrl& url) { urls << url; }
};

} // namespace

TEST(Links, OnlyWebAndMailLinksReachTheDesktop)
{
    UrlCatcher catcher;
    for (const char* scheme : {"http", "https", "mailto", "file", "ftp", "javascript", "tour"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "catchUrl");

    desktop::DesktopLinkOpener opener;
    struct Case { QUrl url; bool opens; };
    const Case cases[] = {
        {desktop::webLink(QStringLiteral("www.example.org/help")), true},
        {desktop::webLink(QStringLiteral("https://example.org")), true},
        {desktop::mailLink(QStringLiteral("someone@example.org")), true},
        {QUrl(QStringLiteral("HTTP://EXAMPLE.ORG")), true},
        {QUrl(QStringLiteral("file:///etc/passwd")), false},
        {QUrl(QStringLiteral("ftp://example.org/x")), false},
        {QUrl(QStringLiteral("javascript:alert(1)")), false},
        {QUrl(QStringLiteral("tour:start")), false},
        {QUrl(QStringLiteral("http://")), false},
        {QUrl(QStringLiteral("mailto:")), false},
        {QUrl(QStringLiteral("relative/path")), false},
        {QUrl(), false},
    };
    for (const Case& c : cases) {
        catcher.urls.clear();
        EXPECT_EQ(opener.open(c.url), c.opens) << qPrintable(c.url.toString());
        EXPECT_EQ(catcher.urls.size(), c.opens ? 1 : 0) << qPrintable(c.url.toString());
    }
    EXPECT_EQ(desktop::webLink(QStringLiteral("www.example.org")).toString(), QStringLiteral("http://www.example.org"));
    EXPECT_EQ(desktop::mailLink(QStringLiteral("a@b.org")).toString(), QStringLiteral("mailto:a@b.org"));

    for (const char* scheme : {"http", "https", "mailto", "file", "ftp", "javascript", "tour"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

// --- bitmaps ----------------------------------------------------------------------------

TEST(Bitmaps, LoadByNameAtTheirSizes)
{
    desktop::initResources();
    struct Case { const char* name; int w, h; };
    std::vector<Case> cases = {{"INFO", 16, 16}, {"STOP", 16, 16}, {"ATTE", 16, 16},
                               {"SAVEWHITE", 16, 15}, {"SAVEGREY", 16, 15}, {"OPENWHITE", 16, 15},
                               {"OPENGREY", 16, 15}, {"DELETEWHITE", 16, 15}, {"DELETEGREY", 16, 15},
                               {"SAVEREF", 16, 16}};
    for (int i = 1; i <= 9; ++i)
        cases.push_back({nullptr, 16, 16});
    int hello = 1;
    for (const Case& c : cases) {
        const QString name = c.name ? QString::fromLatin1(c.name) : QStringLiteral("HELLO%1").arg(hello++);
        const QPixmap pix(QStringLiteral(":/") + name);
        ASSERT_FALSE(pix.isNull()) << qPrintable(name);
        EXPECT_EQ(pix.size(), QSize(c.w, c.h)) << qPrintable(name);
    }
    EXPECT_TRUE(QPixmap(QStringLiteral(":/HELLO10")).isNull());
}


// --- keystroke capability ---------------------------------------------------------------

TEST(KeySending, OffX11ThereIsNoSendModeAndNothingIsTyped)
{
    ASSERT_NE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    EXPECT_FALSE(desktop::canSendKeys());
    EXPECT_FALSE(desktop::capsLockOn());
    desktop::X11KeySender sender;
    EXPECT_FALSE(sender.isValid());
    EXPECT_FALSE(sender.switchToPreviousWindow());
    EXPECT_FALSE(sender.send(QStringLiteral("abc"), true));
}

// Whatever platform Qt runs on (XWayland offers XTest), the session's own word counts.
TEST(KeySending, AWaylandSessionIsKnownByItsEnvironment)
{
    const QByteArray display = qgetenv("WAYLAND_DISPLAY"), type = qgetenv("XDG_SESSION_TYPE");
    struct Case {
        const char* waylandDisplay; // nullptr: unset
        const char* sessionType;
        bool wayland;
    };
    for (const Case c : {Case{nullptr, nullptr, false}, Case{nullptr, "x11", false}, Case{"", "tty", false},
                         Case{"wayland-0", nullptr, true}, Case{nullptr, "wayland", true}}) {
        c.waylandDisplay ? qputenv("WAYLAND_DISPLAY", c.waylandDisplay) : qunsetenv("WAYLAND_DISPLAY");
        c.sessionType ? qputenv("XDG_SESSION_TYPE", c.sessionType) : qunsetenv("XDG_SESSION_TYPE");
        EXPECT_EQ(desktop::inWaylandSession(), c.wayland)
            << (c.waylandDisplay ? c.waylandDisplay : "-") << " " << (c.sessionType ? c.sessionType : "-");
    }
    display.isNull() ? qunsetenv("WAYLAND_DISPLAY") : qputenv("WAYLAND_DISPLAY", display);
    type.isNull() ? qunsetenv("XDG_SESSION_TYPE") : qputenv("XDG_SESSION_TYPE", type);
}

#include "services_test.moc"
