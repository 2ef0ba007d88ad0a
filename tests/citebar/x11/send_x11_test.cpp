// Send mode through the cite toolbar's own window into a separate X client, on a
// real X server with a window manager: what arrives is compared byte for byte.
#include "toolbar_over_target.h"

#include "citebar/delivery.h"
#include "platform/forms/activation.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <functional>

#include "tests/support/x11_desktop.h" // Xlib last: its macros clash with Qt names


using namespace citebar_test;

namespace {

using x11test::showAndWait;
using x11test::waitFor;

catalogue::CatalogueRecord untitledAuthor(const QString& title, const QString& date)
{
    return book({}, title, date);
}

class CiteSendX11 : public ToolbarOverTarget {
protected:
    // Waits until the document has read a marker key typed after the citation:
    // then all that was typed has arrived, and nothing after it is still on its way.
    ::testing::AssertionResult arrives(const QString& expected)
    {
        const QByteArray want = expected.toUtf8();
        const QByteArray marker = x.markerText();
        const qsizetype markers = arrived().count(marker);
        x.typeMarker();
        if (!waitFor([&] { return arrived().count(marker) > markers; }))
            return ::testing::AssertionFailure() << "the marker did not arrive; arrived: " << arrived().toStdString();
        const QByteArray got = arrived().replace(marker, QByteArray());
        if (got == want)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "arrived:  " << got.toStdString() << "\nexpected: " << want.toStdString();
    }
};

} // namespace

TEST_F(CiteSendX11, LatinCitationsArriveExactlyWithCapsLockOnOrOff)
{
    host.addItem(book({"O'Brien", QString::fromUtf8("Wei\xc3\x9f\xe2\x80\x93" "Brown"), QString::fromUtf8("Dupr\xc3\xa9")},
                      QStringLiteral("a"), QStringLiteral("2006")));
    host.addItem(book({QStringLiteral("Ŋlpha"), QString::fromUtf8("Zo\xc3\xab")}, QStringLiteral("b"),
                      QStringLiteral("2002")));
    ASSERT_NO_FATAL_FAILURE(start());
    const QString second = QStringLiteral("Ŋlpha & Zo\u00eb (2002)");
    QString expected;
    for (bool caps : {false, true}) {
        if (caps != x.capsLock())
            x.tapCapsLock();
        cite(1, 2);
        // Cited once, three authors become the first and "et al.".
        expected += caps ? QStringLiteral("O'Brien et al. (2006)")
                         : QString::fromUtf8("O'Brien, Wei\xc3\x9f\xe2\x80\x93" "Brown, & Dupr\xc3\xa9 (2006)");
        ASSERT_TRUE(arrives(expected)) << "caps lock " << caps;
        comeToToolbar();
        cite(2, 2);
        expected += second;
        ASSERT_TRUE(arrives(expected)) << "caps lock " << caps;
        EXPECT_EQ(x.capsLock(), caps) << "Caps Lock is the user's";
        EXPECT_EQ(notice(), QString());
        EXPECT_EQ(host.clipboardPuts, 0);
        comeToToolbar();
    }
}

// More distinct letters off the keymap than the spare keycodes can hold at once,
// with a target that reads its keys the way older X programs do, with and without
// answering pings.
TEST_F(CiteSendX11, TitleOfManyForeignLettersArrivesWholeEveryTimeAndTwiceInQuickSuccession)
{
    for (const bool ping : {false, true}) {
        SCOPED_TRACE(ping ? "target answers pings" : "target without pings");
        TearDown();
        target.close();
        host.grid.setRows(1);
        const int letters = std::max(48, 2 * x.spareKeycodes() + 10);
        const QString title = foreignLetters(letters);
        ASSERT_EQ(title.size(), letters);
        host.addItem(untitledAuthor(title, QStringLiteral("2001")));
        ASSERT_NO_FATAL_FAILURE(start(ping ? QStringList{QStringLiteral("--ping")} : QStringList{}));
        const QString citation = QStringLiteral("(\"") + title + QStringLiteral("\", 2001)");

        QString expected;
        for (int round = 0; round < 5; ++round) {
            cite(1, 1);
            expected += citation;
            ASSERT_TRUE(arrives(expected)) << "round " << round;
            EXPECT_EQ(notice(), QString());
            comeToToolbar();
        }
        // Twice in a row, with no pause for the document to read the first.
        cite(1, 1);
        press(1);
        expected += citation + citation;
        EXPECT_TRUE(arrives(expected));
        EXPECT_EQ(notice(), QString());
        EXPECT_EQ(host.clipboardPuts, 0);
    }
}

// Targets that read keys as some word processors do: one takes a key pressed again
// at the time it was released for key repeat, one holds letters back while more
// keys wait and takes a character outside the BMP at once, ahead of them.
TEST_F(CiteSendX11, CitationsKeepEveryLetterAndTheirOrderInTargetsThatReadKeysAsWordProcessorsDo)
{
    struct Case { const char* mode; QStringList authors; QString date; QString citation; bool typed; };
    const Case cases[] = {
        {"--repeat-by-time", {"Aaronsson", "Кириллица"}, "2002", "(Aaronsson & Кириллица, 2002)", true},
        {"--repeat-by-time", {}, "2011", "(\"ЖЖЖ ΩΩ\", 2011)", true},
        {"--hold-keys", {"Παπαδόπουλος", "O'Brien"}, "2010", "(Παπαδόπουλος & O'Brien, 2010)", true},
        {"--hold-keys", {"𝔄ldric😀", "Zeta🎉"}, "2021", "(𝔄ldric😀 & Zeta🎉, 2021)", false},
        {"--hold-keys", {"𝔄ldric"}, "2002", "(𝔄ldric, 2002)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.citation.toStdString());
        TearDown();
        target.close();
        host.grid.setRows(1);
        host.clipboardText.clear();
        host.addItem(c.authors.isEmpty() ? untitledAuthor(QStringLiteral("ЖЖЖ ΩΩ"), c.date) : book(c.authors, QStringLiteral("t"), c.date));
        ASSERT_NO_FATAL_FAILURE(start({QString::fromLatin1(c.mode)}));
        cite(1, 1);
        if (c.typed) {
            EXPECT_TRUE(arrives(c.citation));
            EXPECT_EQ(notice(), QString());
        } else {
            // Where its characters would land is not sure: nothing is typed, and the
            // user is told why and pastes the whole citation.
            ASSERT_TRUE(x.activate(targetWindow));
            EXPECT_TRUE(arrives(QString()));
            EXPECT_EQ(notice(), citebar::citationNotSentMessage(citebar::NotTyped::CannotBeTyped));
            EXPECT_EQ(host.clipboardText, c.citation);
        }
    }
}

TEST_F(CiteSendX11, ATargetThatLosesTheFocusOrVanishesMidTypingIsReportedAndTheCitationCopied)
{
    const QString title = foreignLetters(std::max(48, 2 * x.spareKeycodes() + 10));
    host.addItem(untitledAuthor(title, QStringLiteral("2001")));
    const QString citation = QStringLiteral("(\"") + title + QStringLiteral("\", 2001)");
    for (const char* how : {"--steal-after", "--vanish-after"})
    for (const bool ping : {false, true}) {
        SCOPED_TRACE(std::string(how) + (ping ? " --ping" : ""));
        TearDown();
        target.close();
        host.clipboardText.clear();
        QStringList args{QString::fromLatin1(how), QStringLiteral("5")};
        if (ping)
            args << QStringLiteral("--ping");
        ASSERT_NO_FATAL_FAILURE(start(args));
        cite(1, 1);
        // Five keys were typed: the user must remove them before pasting.
        EXPECT_EQ(notice(), citebar::citationPartlySentMessage());
        EXPECT_EQ(host.clipboardText, citation);
        const QString got = QString::fromUtf8(arrived());
        EXPECT_TRUE(citation.startsWith(got) && got.size() < citation.size()) << got.toStdString();
    }
}

TEST_F(CiteSendX11, ControlCharactersInValuesArriveAsBlanksNeverAsKeys)
{
    host.addItem(book({QStringLiteral("Smith\rrm -rf ~/x\r"), QStringLiteral("Le\tJeune\n")}, QStringLiteral("t"),
                      QStringLiteral("2004")));
    host.addItem(book({}, QStringLiteral("Part\r\none\x01two\x7f") + QChar(0x85) + QStringLiteral("end\x1b[2J"),
                      QStringLiteral("1999")));
    ASSERT_NO_FATAL_FAILURE(start());
    cite(1, 2);
    QString expected = QStringLiteral("Smith rm -rf ~/x  & Le Jeune  (2004)");
    ASSERT_TRUE(arrives(expected));
    comeToToolbar();
    cite(2, 1);
    expected += QStringLiteral("(\"Part  one two  end [2J\", 1999)");
    EXPECT_TRUE(arrives(expected));
    EXPECT_EQ(notice(), QString());
}

namespace {

using x11test::keymap;

// The longest time our event loop went without running a timer.
class LoopWatch {
public:
    LoopWatch()
    {
        timer_.setInterval(2);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            longest_ = std::max(longest_, since_.restart());
        });
        since_.start();
        timer_.start();
    }
    qint64 longestMs() const { return std::max(longest_, since_.elapsed()); }

private:
    QTimer timer_;
    QElapsedTimer since_;
    qint64 longest_ = 0;
};

} // namespace

// A keycode that goes from one symbol to two or back, in one send or from one send
// to the next soon after, into targets with and without pings.
TEST_F(CiteSendX11, RebindingSpareKeycodesToMoreOrFewerSymbolsNeverCrashes)
{
    const int spare = x.spareKeycodes();
    struct Case { const char* name; std::vector<QString> titles; };
    const std::vector<Case> cases = {
        {"41 capitals, one stretch more than the keycodes hold",
         {QStringLiteral("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯΑΒΓΔΕΖΗΘΙ")}},
        {"one letter more than the keycodes hold", {foreignLetters(2 * spare + 1)}},
        {"every keycode bound, one with one symbol, then all with two",
         {foreignLetters(2 * spare - 1), foreignLetters(4 * spare).right(2 * spare)}},
        {"few letters, then others at once", {QStringLiteral("Weiß Dupré O'Brien Łukasiewicz"), QStringLiteral("Ωmega"),
                                               QStringLiteral("ΔΦ"), QStringLiteral("Παπαδόπουλος Ζήσης")}},
    };
    for (const bool ping : {false, true})
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (ping ? ", target answers pings" : ""));
        TearDown();
        target.close();
        host.grid.setRows(1);
        for (const QString& t : c.titles)
            host.addItem(untitledAuthor(t, QStringLiteral("2001")));
        ASSERT_NO_FATAL_FAILURE(start(ping ? QStringList{QStringLiteral("--ping")} : QStringList{}));
        QString expected;
        for (int row = 1; row <= int(c.titles.size()); ++row) {
            if (row > 1)
                comeToToolbar();
            cite(row, 2);
            expected += QStringLiteral("\"") + c.titles[size_t(row - 1)] + QStringLiteral("\" (2001)");
        }
        // The document has the focus again: the marker goes to it.
        EXPECT_TRUE(arrives(expected));
        EXPECT_EQ(notice(), QString());
    }
}

// A target that answers pings (as GTK programs do) gets its keys, and the keymap is
// back as it was within a second of the last key, without the window ever stalling.
TEST_F(CiteSendX11, SpareKeycodesComeBackSoonAfterAPingingTargetReadItsKeys)
{
    const QString title = QStringLiteral("Ωmega ΔΦ Кириллица 漢字 ☺♫");
    host.addItem(untitledAuthor(title, QStringLiteral("2001")));
    ASSERT_NO_FATAL_FAILURE(start({QStringLiteral("--ping")}));
    const std::vector<KeySym> before = keymap(x.dpy);
    const QByteArray want = (QStringLiteral("\"") + title + QStringLiteral("\" (2001)")).toUtf8();

    LoopWatch loop;
    cite(1, 2);
    ASSERT_TRUE(waitFor([&] { return arrived() == want; })) << arrived().toStdString();
    QElapsedTimer sinceLastKey;
    sinceLastKey.start();
    ASSERT_TRUE(waitFor([&] { return keymap(x.dpy) == before; }, 3000));
    EXPECT_LE(sinceLastKey.elapsed(), 1000);
    EXPECT_LT(loop.longestMs(), 100);
    EXPECT_EQ(notice(), QString());
}

// A document closed just before the citation: the citation goes to the clipboard at
// once, and the window never stalls on the way.
TEST_F(CiteSendX11, ASendToAWindowThatHasJustClosedFallsBackWithoutStalling)
{
    host.addItem(untitledAuthor(QStringLiteral("Ωmega"), QStringLiteral("2001")));
    for (const bool ping : {false, true}) {
        SCOPED_TRACE(ping ? "target answers pings" : "target without pings");
        TearDown();
        target.close();
        host.clipboardText.clear();
        ASSERT_NO_FATAL_FAILURE(start(ping ? QStringList{QStringLiteral("--ping")} : QStringList{}));
        target.kill();
        ASSERT_TRUE(target.waitForFinished(3000));
        ASSERT_TRUE(waitFor([&] { return x.stackIndex(targetWindow) < 0; }));
        comeToToolbar();
        LoopWatch loop;
        cite(1, 2);
        EXPECT_EQ(notice(), citebar::citationNotSentMessage());
        EXPECT_EQ(host.clipboardText, QStringLiteral("\"Ωmega\" (2001)"));
        EXPECT_LT(loop.longestMs(), 100);
    }
}

// The document is busy once it has taken the bindings, its keys unread in its
// connection, when the next citation goes to another window: whether that one
// needs the same spare keycodes or types on the bindings as they are, the keys
// the busy document has not read must keep the letters they were typed with.
TEST_F(CiteSendX11, KeysABusyDocumentHasNotReadKeepTheirLettersWhenTheNextCitationGoesElsewhere)
{
    const QString first = foreignLetters(2 * x.spareKeycodes()); // every spare keycode, both levels
    struct Case { const char* name; QString second; };
    const Case cases[] = {{"other letters, keycodes rebound", QStringLiteral("ЖЗИЙ")},
                          {"the same letters, bindings kept", first.left(4)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        target.close();
        host.grid.setRows(1);
        host.addItem(untitledAuthor(first, QStringLiteral("2001")));
        host.addItem(untitledAuthor(c.second, QStringLiteral("2002")));
        ASSERT_NO_FATAL_FAILURE(start({QStringLiteral("--busy-after-ping"), QStringLiteral("600")}));
        QProcess other;
        const QString otherPath = dir.filePath(QStringLiteral("other.txt"));
        const Window otherWindow =
            x11test::startTarget(other, QStringLiteral(VELMORA_X11_TARGET), {otherPath, QStringLiteral("--ping")});
        ASSERT_NE(otherWindow, 0u);
        ASSERT_TRUE(x.activate(targetWindow));
        ASSERT_TRUE(waitFor([&] { return sender->previousWindow() == targetWindow; }));
        ASSERT_NO_FATAL_FAILURE(comeToToolbar());

        cite(1, 2);
        ASSERT_TRUE(x.activate(otherWindow));
        ASSERT_TRUE(waitFor([&] { return sender->previousWindow() == otherWindow; }));
        ASSERT_NO_FATAL_FAILURE(comeToToolbar());
        cite(2, 2);
        EXPECT_EQ(notice(), QString());
        const QByteArray want = (QStringLiteral("\"") + first + QStringLiteral("\" (2001)")).toUtf8();
        EXPECT_TRUE(waitFor([&] { return arrived() == want; }, 3000))
            << "arrived:  " << arrived().toStdString() << "\nexpected: " << want.toStdString();
        const QByteArray wantOther = (QStringLiteral("\"") + c.second + QStringLiteral("\" (2002)")).toUtf8();
        QFile f(otherPath);
        EXPECT_TRUE(waitFor([&] { f.close(); return f.open(QIODevice::ReadOnly) && f.readAll() == wantOther; }, 3000));
        EXPECT_EQ(host.clipboardPuts, 0);
        other.kill();
        other.waitForFinished(2000);
    }
}

// Layouts users have, with the group they work in locked: a Latin, a Greek and a
// Cyrillic citation arrive exactly, the user's group and Caps Lock are theirs again
// after each, and the keymap is given back. One target reads the group from each
// key, the other from the keyboard's state notices, as xkbcommon toolkits do.
TEST_F(CiteSendX11, CitationsArriveExactlyInTheLockedGroupOfEveryLayoutAndTheGroupIsTheUsersAgain)
{
    x11test::SavedKeymap saved;
    ASSERT_TRUE(saved.saved());
    host.addItem(book({"O'Brien", QStringLiteral("Weiß-Zyla")}, QStringLiteral("a"), QStringLiteral("2001")));
    host.addItem(book({QStringLiteral("Παπαδόπουλος")}, QStringLiteral("b"), QStringLiteral("2004")));
    host.addItem(book({QStringLiteral("Łukasiewicz"), QStringLiteral("Кириллица")}, QStringLiteral("c"),
                      QStringLiteral("2002")));
    const QString citations[] = {QStringLiteral("(O'Brien & Weiß-Zyla, 2001)"), QStringLiteral("(Παπαδόπουλος, 2004)"),
                                 QStringLiteral("(Łukasiewicz & Кириллица, 2002)")};
    struct Case { const char* layouts; int group; bool caps; };
    const Case cases[] = {{"us,ru", 1, false}, {"us,gr", 1, true}, {"ru,us", 0, false},
                          {"de", 0, false},    {"fr", 0, true},    {"us,ru", 0, false}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layouts) + " group " + std::to_string(c.group) + (c.caps ? " caps lock" : ""));
        TearDown();
        target.close();
        ASSERT_TRUE(x.setLayouts(QString::fromLatin1(c.layouts)));
        x.lockGroup(c.group);
        ASSERT_EQ(x.group(), c.group);
        if (c.caps)
            x.tapCapsLock();
        const std::vector<KeySym> before = keymap(x.dpy);
        ASSERT_NO_FATAL_FAILURE(start(n++ % 2 ? QStringList{QStringLiteral("--group-from-notify")} : QStringList{}));
        QString expected;
        for (int row = 1; row <= 3; ++row) {
            if (row > 1)
                comeToToolbar();
            cite(row, 1);
            expected += citations[row - 1];
            EXPECT_TRUE(arrives(expected));
            EXPECT_EQ(notice(), QString());
            EXPECT_EQ(x.group(), c.group) << "the group is the user's";
            EXPECT_EQ(x.capsLock(), c.caps) << "Caps Lock is the user's";
        }
        EXPECT_EQ(host.clipboardPuts, 0);
        EXPECT_TRUE(waitFor([&] { return keymap(x.dpy) == before; }, 3000)) << "the keymap is given back";
    }
}

// Another program rebinds a keycode the citation types on, or locks Caps Lock or
// a layout group: before the keys go out nothing is typed, while they go out the
// send stops; either way the user is told and has the citation on the clipboard,
// the group they had locked is theirs again, and our bindings are given back but
// the other program's is kept.
TEST_F(CiteSendX11, AKeymapChangedByAnotherProgramDuringASendIsReportedAndItsBindingKept)
{
    x11test::SavedKeymap saved;
    ASSERT_TRUE(saved.saved());
    ASSERT_TRUE(x.setLayouts(QStringLiteral("us,ru")));
    host.addItem(book({QStringLiteral("Ωmega")}, QStringLiteral("t"), QStringLiteral("2011")));
    const QString citation = QStringLiteral("(Ωmega, 2011)");
    struct Case { QStringList args; QString notice; };
    const Case cases[] = {
        {{QStringLiteral("--rebind-on-ping")}, citebar::citationNotSentMessage(citebar::NotTyped::KeyboardChanged)},
        {{QStringLiteral("--rebind-after"), QStringLiteral("1")}, citebar::citationPartlySentMessage()},
        {{QStringLiteral("--rebind-after"), QStringLiteral("1"), QStringLiteral("--ping")},
         citebar::citationPartlySentMessage()},
        {{QStringLiteral("--caps-on-ping")}, citebar::citationNotSentMessage(citebar::NotTyped::KeyboardChanged)},
        {{QStringLiteral("--group-on-ping"), QStringLiteral("1")},
         citebar::citationNotSentMessage(citebar::NotTyped::KeyboardChanged)},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        TearDown();
        target.close();
        host.clipboardText.clear();
        x.lockGroup(1); // the citation's Latin letters are typed in the other group
        ASSERT_NO_FATAL_FAILURE(start(c.args));
        const int spare = x.spareKeycodes();
        cite(1, 1);
        EXPECT_EQ(notice(), c.notice);
        EXPECT_EQ(host.clipboardText, citation);
        EXPECT_EQ(x.group(), 1);
        if (c.notice != citebar::citationPartlySentMessage()) {
            ASSERT_TRUE(x.activate(targetWindow));
            EXPECT_TRUE(arrives(QString()));
        }
        if (std::exchange(first, false)) {
            // Once the time for giving bindings back has passed, the keycode the
            // other program took still types "x".
            EXPECT_FALSE(waitFor([&] { return x.spareKeycodes() == spare; }, 1500));
            EXPECT_EQ(x.spareKeycodes(), spare - 1);
        }
    }
}

// Caps Lock or a layout group locked while a long citation is still going out
// turns the letters typed after it: the send is reported as typed in part, and the
// citation is on the clipboard. What was locked then stays so, even where the
// user's own Caps Lock was on before the send.
TEST_F(CiteSendX11, CapsLockOrAGroupLockedWhileTheKeysGoOutIsReportedAndStaysLocked)
{
    ASSERT_TRUE(x.setLayouts(QStringLiteral("us,ru")));
    // A letter pressed again goes out a moment after its release: the keys take a while.
    host.addItem(untitledAuthor(QString(200, QLatin1Char('a')), QStringLiteral("2001")));
    struct Case { const char* option; bool capsBefore; QString turned; bool capsAfter; int groupAfter; };
    const Case cases[] = {{"--caps-after", false, QStringLiteral("A"), true, 0},
                          {"--caps-after", true, QStringLiteral("A"), true, 0},
                          {"--group-after", false, QStringLiteral("<Cyrillic_ef>"), false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + (c.capsBefore ? " caps lock on before" : ""));
        TearDown();
        target.close();
        host.clipboardText.clear();
        if (c.capsBefore)
            x.tapCapsLock();
        ASSERT_NO_FATAL_FAILURE(start({QString::fromLatin1(c.option), QStringLiteral("5")}));
        cite(1, 1);
        const QByteArray turned = (QStringLiteral("a") + c.turned).toUtf8();
        ASSERT_TRUE(waitFor([&] { return arrived().contains(turned); })) << "arrived: " << arrived().toStdString();
        EXPECT_EQ(notice(), citebar::citationPartlySentMessage());
        EXPECT_EQ(host.clipboardText, QStringLiteral("(\"") + QString(200, QLatin1Char('a')) + QStringLiteral("\", 2001)"));
        EXPECT_EQ(x.capsLock(), c.capsAfter);
        EXPECT_EQ(x.group(), c.groupAfter);
    }
}

// The user worked in the document, then somewhere the X server shows no window of
// (the desktop, or a Wayland window under XWayland), then came to the toolbar: the
// document is not where they came from, so nothing is typed and they are told why.
TEST_F(CiteSendX11, NothingIsTypedWhenTheWindowBeforeTheToolbarIsNotKnown)
{
    host.addItem(book({QStringLiteral("Smith")}, QStringLiteral("t"), QStringLiteral("2004")));
    ASSERT_NO_FATAL_FAILURE(start());
    const Window unseen = x.focusUnseenWindow();
    ASSERT_TRUE(waitFor([&] { return x.active() == 0; }));
    QElapsedTimer away;
    away.start();
    ASSERT_TRUE(waitFor([&] { return away.elapsed() > 800; }, 2000)); // the user works there
    comeToToolbar();
    cite(1, 2);
    EXPECT_EQ(notice(), citebar::citationNotSentMessage(citebar::NotTyped::WindowNotKnown));
    EXPECT_EQ(host.clipboardText, QStringLiteral("Smith (2004)"));
    x.destroy(unseen);
    ASSERT_TRUE(x.activate(targetWindow));
    EXPECT_TRUE(arrives(QString()));

    // Back in the document, then straight to the toolbar: typed there again.
    comeToToolbar();
    cite(1, 2);
    EXPECT_TRUE(arrives(QStringLiteral("Smith (2004)")));
    EXPECT_EQ(notice(), QString());

    // The same while the program is too busy to follow: it reads both moves at
    // once, the user back on the toolbar.
    comeToToolbar();
    const auto busyUntil = [&](const std::function<bool()>& done) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < 3000)
            QThread::msleep(5); // nothing of the program's runs meanwhile
        return done();
    };
    const Window unseenAgain = x.focusUnseenWindow();
    ASSERT_TRUE(busyUntil([&] { return x.active() == 0; }));
    QThread::msleep(800);
    x11test::requestActivation(x.dpy, toolbar->winId());
    ASSERT_TRUE(busyUntil([&] { return x.active() == toolbar->winId(); }));
    comeToToolbar();
    cite(1, 2);
    EXPECT_EQ(notice(), citebar::citationNotSentMessage(citebar::NotTyped::WindowNotKnown));
    x.destroy(unseenAgain);
    ASSERT_TRUE(x.activate(targetWindow));
    EXPECT_TRUE(arrives(QStringLiteral("Smith (2004)"))); // the one typed before, no more
}
