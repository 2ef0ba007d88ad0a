// The program ended by SIGTERM, SIGINT or SIGHUP on a real X server: it goes out
// as its main window's close takes it, with the notes saved and the keymap as it
// was before it typed.
#include "tests/main/ui/main_window_fixture.h"

#include "catalogue/catalogue_record.h"
#include "citebar/ui/form_toolbar.h"
#include "main/termination_signals.h"
#include "platform/desktop/keysender.h"
#include "platform/forms/activation.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/label.h"
#include "platform/grid/flexgrid_model.h"
#include "platform/storage/data_files.h"
#include "tests/support/x11_wait.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <csignal>
#include <string>
#include <vector>

#include "tests/support/x11_desktop.h" // Xlib after Qt: its macros clash with Qt names

namespace mainwin::test {

namespace {

using x11test::showAndWait;
using x11test::waitFor;

using x11test::keymap;

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The program's window that the window manager lists; 0 while there is none.
Window windowOf(x11test::Desktop& x, unsigned long pid)
{
    for (unsigned long w : x.property32(DefaultRootWindow(x.dpy), "_NET_CLIENT_LIST"))
        if (x.property32(Window(w), "_NET_WM_PID") == std::vector<unsigned long>{pid})
            return Window(w);
    return 0;
}

// Returns once the program has handled every event that reached its window so
// far: it answers the window manager's ping only after them.
bool handledSoFar(x11test::Desktop& x, Window w)
{
    const Window root = DefaultRootWindow(x.dpy);
    const Atom ping = XInternAtom(x.dpy, "_NET_WM_PING", False);
    XSelectInput(x.dpy, root, StructureNotifyMask | SubstructureNotifyMask); // toolkits answer under either
    static long serial = 0x7e570000;
    const long mine = ++serial;
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = XInternAtom(x.dpy, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = long(ping);
    ev.xclient.data.l[1] = mine;
    ev.xclient.data.l[2] = long(w);
    XSendEvent(x.dpy, w, False, NoEventMask, &ev);
    XSync(x.dpy, False);
    bool answered = false;
    const bool ok = waitFor([&] {
        while (!answered && XPending(x.dpy) > 0) {
            XEvent e;
            XNextEvent(x.dpy, &e);
            answered = e.type == ClientMessage && Atom(e.xclient.data.l[0]) == ping && e.xclient.data.l[1] == mine;
        }
        return answered;
    });
    XSelectInput(x.dpy, root, NoEventMask);
    return ok;
}

// The user makes the window large enough for the notes pad, clicks in it and types.
::testing::AssertionResult typeNotes(x11test::Desktop& x, Window w, const char* word)
{
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = XInternAtom(x.dpy, "_NET_WM_STATE", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = 1; // add
    ev.xclient.data.l[1] = long(XInternAtom(x.dpy, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    ev.xclient.data.l[2] = long(XInternAtom(x.dpy, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    ev.xclient.data.l[3] = 1;
    XSendEvent(x.dpy, DefaultRootWindow(x.dpy), False, SubstructureRedirectMask | SubstructureNotifyMask, &ev);
    XSync(x.dpy, False);
    if (!waitFor([&] { return x.serverSize(w).width() > 900; }))
        return ::testing::AssertionFailure() << "the window was not made larger";
    if (!x.activate(w))
        return ::testing::AssertionFailure() << "the window did not come forward";
    if (!handledSoFar(x, w))
        return ::testing::AssertionFailure() << "the window did not answer";
    int left = 0, top = 0;
    Window child = 0;
    XTranslateCoordinates(x.dpy, w, DefaultRootWindow(x.dpy), 0, 0, &left, &top, &child);
    const QSize size = x.serverSize(w);
    // The pad fills the room right of the design width of 640 pixels.
    XTestFakeMotionEvent(x.dpy, -1, left + size.width() - 200, top + size.height() / 2, CurrentTime);
    XTestFakeButtonEvent(x.dpy, 1, True, CurrentTime);
    XTestFakeButtonEvent(x.dpy, 1, False, CurrentTime);
    XSync(x.dpy, False);
    if (!handledSoFar(x, w))
        return ::testing::AssertionFailure() << "the click was not handled";
    for (const char* c = word; *c; ++c)
        x.tap(XStringToKeysym(std::string(1, *c).c_str()));
    if (!handledSoFar(x, w))
        return ::testing::AssertionFailure() << "the keys were not handled";
    return ::testing::AssertionSuccess();
}

} // namespace

// A citation of letters off the keymap has just been typed, its keycodes still
// bound, when SIGTERM comes: the program saves the notes and ends, and once it has
// gone the keymap is as it was.
TEST_F(MainWindowTest, ASignalRightAfterASendEndsTheProgramWithTheKeymapGivenBack)
{
    x11test::Desktop x;
    ASSERT_TRUE(x.dpy);
    const std::vector<KeySym> before = keymap(x.dpy);
    const int spare = x.spareKeycodes();
    ASSERT_GT(spare, 0);

    keysCanBeSent = true;
    auto sender = std::make_shared<desktop::X11KeySender>();
    {
        Environment env = environment();
        env.keySender = sender;
        form = std::make_unique<FormMain>(env);
    }
    FormMain& f = *form;
    ASSERT_TRUE(showAndWait(f));
    TerminationSignals taken([&f](int) { f.endOnSignal(); }); // as the program's main() has it
    f.workArea().TextNOTES->setText(QStringLiteral("remember the index"));

    catalogue::CatalogueRecord r;
    r[catalogue::mediaType] = QStringLiteral("book - author");
    r[catalogue::mainTitle] = QStringLiteral("Ωmega ΔΦ Кириллица");
    r[catalogue::shortTitle] = r[catalogue::mainTitle];
    r[catalogue::itemDate] = QStringLiteral("2001");
    r[catalogue::listDate] = QStringLiteral("2001");
    f.shared().gridModel->appendRow(std::vector<QString>(r.fields.begin(), r.fields.end()));

    QTemporaryDir out;
    const QString typed = out.filePath(QStringLiteral("typed.txt"));
    QProcess target;
    const Window doc = x11test::startTarget(target, QStringLiteral(VELMORA_X11_TARGET), {typed});
    ASSERT_NE(doc, 0u);
    ASSERT_TRUE(x.activate(doc));
    ASSERT_TRUE(waitFor([&] { return sender->previousWindow() == doc; }));

    f.commandCite();
    citebar::FormTOOLBAR& bar = *f.FormTOOLBAR();
    ASSERT_TRUE(showAndWait(bar));
    ASSERT_TRUE(x.activate(bar.winId()));
    forms::ActivationTracker::instance().activate(&bar);
    auto press = [&](int b) { QTest::mouseClick(bar.LabelBUTTON(b), Qt::LeftButton, {}, QPoint(10, 10)); };
    press(4);
    QWidget* vp = bar.Grid->viewport();
    QTest::mouseClick(vp, Qt::LeftButton, {}, bar.Grid->cellRect(1, 2).center() - vp->pos());
    press(2);
    ASSERT_EQ(QString::fromUtf8(readAll(typed)), QStringLiteral("\"Ωmega ΔΦ Кириллица\" (2001)"));
    ASSERT_LT(x.spareKeycodes(), spare); // still bound for the document to read

    ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
    ASSERT_TRUE(waitFor([&] { return endCalls == 1; }));
    EXPECT_TRUE(readAll(dir.file(storage::kNotesFileName)).contains("remember the index"));
    // main() returns from the event loop, and the window goes with its key sender.
    form.reset();
    sender.reset();
    EXPECT_EQ(keymap(x.dpy), before);
    target.kill();
    target.waitForFinished(2000);
}

// The program itself, ended by each signal: it leaves by its own way out, not by
// the signal's default, and its notes are on disk.
TEST(Program, EndsByItsOwnWayOutOnEachTerminationSignal)
{
    x11test::Desktop x;
    ASSERT_TRUE(x.dpy);
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        QTemporaryDir data;
        // Notes from an earlier session: left whole, since the pad did not change them.
        const QByteArray notes = "{\\rtf1\\ansi {\\fonttbl{\\f0 Tahoma;}}\\f0 earlier notes\\par}\r\n";
        ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("velmora")));
        {
            QFile f(data.filePath(QStringLiteral("velmora/") + storage::kNotesFileName));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(notes), notes.size());
        }
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        program.setProcessEnvironment(env);
        // As a session starts it: a shell's background job would have SIGINT ignored,
        // which the program keeps.
        program.setChildProcessModifier([] {
            for (const int s : {SIGTERM, SIGINT, SIGHUP})
                ::signal(s, SIG_DFL);
        });
        program.start(QStringLiteral(VELMORA_PROGRAM), {});
        ASSERT_TRUE(program.waitForStarted(5000));
        // Up once its window is mapped.
        const unsigned long pid = static_cast<unsigned long>(program.processId());
        ASSERT_TRUE(waitFor([&] { return windowOf(x, pid) != 0; }, 15000));
        ASSERT_EQ(::kill(pid_t(pid), sig), 0);
        ASSERT_TRUE(program.waitForFinished(15000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        QFile kept(data.filePath(QStringLiteral("velmora/") + storage::kNotesFileName));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), notes);
    }
}

// Notes typed just before the signal that cannot be written (their file is
// read-only): the window stays a moment with the notice, as at a close, and the
// program then ends by itself with the file as it was.
TEST(Program, NotesThatCannotBeSavedOnASignalAreReportedBeforeItEnds)
{
    x11test::Desktop x;
    ASSERT_TRUE(x.dpy);
    QTemporaryDir data;
    const QByteArray notes = "{\\rtf1\\ansi earlier notes\\par}\r\n";
    const QString path = data.filePath(QStringLiteral("velmora/") + storage::kNotesFileName);
    ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("velmora")));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(notes), notes.size());
    }
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    program.setProcessEnvironment(env);
    program.setChildProcessModifier([] { ::signal(SIGTERM, SIG_DFL); });
    program.start(QStringLiteral(VELMORA_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(5000));
    const unsigned long pid = static_cast<unsigned long>(program.processId());
    ASSERT_TRUE(waitFor([&] { return windowOf(x, pid) != 0; }, 15000));
    const Window w = windowOf(x, pid);
    ASSERT_TRUE(typeNotes(x, w, "later"));

    ASSERT_EQ(::kill(pid_t(pid), SIGTERM), 0);
    EXPECT_FALSE(program.waitForFinished(1000)) << "ended without a word";
    XWindowAttributes a{};
    EXPECT_TRUE(XGetWindowAttributes(x.dpy, w, &a) && a.map_state == IsViewable);
    ASSERT_TRUE(program.waitForFinished(15000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), notes);
}

} // namespace mainwin::test
