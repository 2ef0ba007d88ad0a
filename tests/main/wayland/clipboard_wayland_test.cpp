// The clipboard and the start-up mode under a real Wayland compositor, with the
// user's clicks coming through it: as a native Wayland client (suites Wayland*)
// and as an X11 client of XWayland (suites XWayland*), see tests/support/run-wayland.
// Another client has copied first; after each put, every type another client
// finds on the clipboard holds exactly what was put.
#include "tests/main/ui/main_window_fixture.h"

#include "citebar/delivery.h"
#include "formatter/reference_formatter.h"
#include "citebar/ui/form_toolbar.h"
#include "platform/desktop/clipboard.h"
#include "platform/desktop/keysender.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/label.h"
#include "platform/forms/richtextbox.h"
#include "platform/grid/flexgrid_model.h"
#include "tests/support/qt_printers.h"
#include "tests/support/wait.h"
#include "tests/support/wayland_desktop.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

namespace mainwin::test {

namespace {

using testsupport::waitFor;

bool activeAndExposed(QWidget& w)
{
    return waitFor([&] { return w.isVisible() && w.windowHandle() && w.windowHandle()->isExposed() && w.isActiveWindow(); },
                   10000);
}

// Every type in `types` holds `text` (the text types) or `rtf` (the RTF types);
// the RTF types are there exactly when rtf is given, all three when rtfInFull.
::testing::AssertionResult holdsExactly(const QMap<QString, QByteArray>& types, const QString& text,
                                        const QByteArray& rtf, bool rtfInFull)
{
    if (types.isEmpty())
        return ::testing::AssertionFailure() << "nothing could be read from the clipboard";
    bool textSeen = false;
    int rtfSeen = 0;
    for (auto it = types.cbegin(); it != types.cend(); ++it) {
        const QString& type = it.key();
        if (waylandtest::isRtfType(type)) {
            ++rtfSeen;
            if (rtf.isEmpty())
                return ::testing::AssertionFailure() << "RTF offered as " << type.toStdString();
            if (it.value() != rtf)
                return ::testing::AssertionFailure() << type.toStdString() << " holds " << it.value().toStdString();
            continue;
        }
        const QByteArray want = type == QLatin1String("STRING") ? text.toLatin1() : text.toUtf8();
        if (it.value() != want)
            return ::testing::AssertionFailure() << type.toStdString() << " holds '" << it.value().toStdString()
                                                 << "', not '" << want.toStdString() << "'";
        textSeen = true;
    }
    if (!textSeen)
        return ::testing::AssertionFailure() << "no text type offered";
    if (!rtf.isEmpty() && rtfInFull && rtfSeen != int(desktop::rtfMimeTypes().size()))
        return ::testing::AssertionFailure() << rtfSeen << " RTF types offered";
    return ::testing::AssertionSuccess();
}

// What Wayland programs find, and under XWayland what X11 programs find too.
// (weston hands X11 selections on to Wayland programs as text alone.)
::testing::AssertionResult offersExactly(const QString& text, const QByteArray& rtf = {})
{
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    if (auto r = holdsExactly(waylandtest::offered(), text, rtf, !x11); !r)
        return r << " (to Wayland programs)";
    if (x11)
        if (auto r = holdsExactly(waylandtest::offeredToX11(), text, rtf, true); !r)
            return r << " (to X11 programs)";
    return ::testing::AssertionSuccess();
}

} // namespace

class WaylandClipboard : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("VELMORA_OUTER_DISPLAY")) << "run through tests/support/run-wayland";
    }

    // The real clipboard, and a catalogue of three books in a window on screen.
    FormMain& startOnTheDesktop()
    {
        Environment env = environment();
        env.clipboard = nullptr;
        form = std::make_unique<FormMain>(env);
        form->setCatalogueRecords({book(QStringLiteral("Smith"), QStringLiteral("first book"), QStringLiteral("2004")),
                                   book(QStringLiteral("Jones"), QStringLiteral("second book"), QStringLiteral("2010")),
                                   book(QStringLiteral("Brown"), QStringLiteral("third book"), QStringLiteral("1999"))});
        form->updateCatalogueStatus();
        return *form;
    }

    // "cite" in the main window, the toolbar up in copy mode.
    citebar::FormTOOLBAR* openToolbar()
    {
        FormMain& f = startOnTheDesktop();
        if (!activeAndExposed(f))
            return nullptr;
        f.FormMain_LabelBUTTON_MouseUp(5, 1, 0, 100, 100); // cite
        citebar::FormTOOLBAR* bar = f.FormTOOLBAR();
        if (!activeAndExposed(*bar))
            return nullptr;
        EXPECT_EQ(bar->copyToMemory(), QStringLiteral("a"));
        return bar;
    }

    // The user opens the toolbar's media list.
    bool openList(citebar::FormTOOLBAR& bar)
    {
        return waylandtest::clickUntil(bar.LabelBUTTON(4), QPoint(10, 10),
                                       [&] { return bar.citeListOpen() == QLatin1String("1"); });
    }

    // Opens the media list, chooses `row` and presses cite button `button`.
    ::testing::AssertionResult cite(citebar::FormTOOLBAR& bar, int row, int button, const QString& message)
    {
        if (!openList(bar))
            return ::testing::AssertionFailure() << "the media list did not open";
        QWidget* vp = bar.Grid->viewport();
        const QPoint cell = bar.Grid->cellRect(row, 2).center() - vp->pos();
        if (!waylandtest::clickUntil(vp, cell, [&] {
                return bar.listModel().row() == row && bar.LabelBUTTON(button)->isEnabled();
            }))
            return ::testing::AssertionFailure() << "row " << row << " could not be chosen";
        bar.LabelCITEINFO->hide(); // the press shows it again with its message
        if (!waylandtest::clickUntil(bar.LabelBUTTON(button), QPoint(10, 10), [&] { return bar.LabelCITEINFO->shown(); }))
            return ::testing::AssertionFailure() << "the toolbar showed no message";
        if (!bar.LabelCITEINFO->caption().startsWith(message))
            return ::testing::AssertionFailure() << "the toolbar says: " << bar.LabelCITEINFO->caption().toStdString();
        return ::testing::AssertionSuccess();
    }

    void citationsInARow(int count)
    {
        ASSERT_TRUE(waylandtest::copyElsewhere(QStringLiteral("OTHER")));
        citebar::FormTOOLBAR* bar = openToolbar();
        ASSERT_NE(bar, nullptr);
        const QString copied = QStringLiteral("citation copied to memory.");
        // Rows in list order: Smith, Jones, Brown.
        const struct {
            int row, button;
            const char* text;
        } kinds[] = {{1, 1, "(Smith, 2004)"}, {2, 2, "Jones (2010)"}, {3, 1, "(Brown, 1999)"}};
        for (int i = 0; i < count; ++i) {
            const auto& k = kinds[i % 3];
            ASSERT_TRUE(cite(*bar, k.row, k.button, copied)) << "citation " << i + 1;
            ASSERT_TRUE(offersExactly(QString::fromLatin1(k.text))) << "citation " << i + 1;
        }
    }

    void referenceThenCitation()
    {
        ASSERT_TRUE(waylandtest::copyElsewhere(QStringLiteral("OTHER")));
        citebar::FormTOOLBAR* bar = openToolbar();
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(cite(*bar, 1, 3, QStringLiteral("reference copied to memory.")));
        text::RichText reference;
        formatter::ReferenceState state;
        catalogue::CatalogueRecord smith = book(QStringLiteral("Smith"), QStringLiteral("first book"), QStringLiteral("2004"));
        smith[catalogue::checkMark].clear();
        formatter::appendReference(smith, form->shared().styleOptions, reference, state);
        reference.selectAll();
        ASSERT_EQ(reference.selectedText(), QStringLiteral("Smith. (2004). first book. London: Penguin."));
        EXPECT_TRUE(offersExactly(reference.selectedText(), reference.selectedRtf()));
        // The reference's RTF does not ride along with the next citation.
        ASSERT_TRUE(cite(*bar, 2, 1, QStringLiteral("citation copied to memory.")));
        EXPECT_TRUE(offersExactly(QStringLiteral("(Jones, 2010)")));
    }

    // "reference", "select all" and "copy " in the main window, all clicked.
    void referenceListCopy()
    {
        ASSERT_TRUE(waylandtest::copyElsewhere(QStringLiteral("OTHER")));
        FormMain& f = startOnTheDesktop();
        ASSERT_TRUE(activeAndExposed(f));
        const auto button = [&](int i) { return f.toolbarColumn().LabelBUTTON(i); };
        ASSERT_EQ(button(6)->caption(), QStringLiteral("reference"));
        ASSERT_TRUE(waylandtest::clickUntil(button(6), QPoint(10, 8),
                                            [&] { return f.toolbarView().endsWith(QLatin1String("reference")); }));
        forms::RichTextBox* list = f.workArea().LIST2;
        ASSERT_EQ(button(1)->caption(), QStringLiteral("select all"));
        ASSERT_TRUE(waylandtest::clickUntil(button(1), QPoint(10, 8), [&] {
            return list->selLength() > 0 && list->selLength() == list->text().size();
        }));
        const QString plain = list->selText();
        const QByteArray rtf = list->selRtf();
        ASSERT_EQ(button(2)->caption(), QStringLiteral("copy "));
        ASSERT_TRUE(waylandtest::clickUntil(button(2), QPoint(10, 8), [&] { return list->selLength() == 0; }));
        EXPECT_TRUE(offersExactly(plain, rtf));
    }
};

class XWaylandClipboard : public WaylandClipboard {
protected:
    void SetUp() override
    {
        WaylandClipboard::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }
};

TEST_F(WaylandClipboard, CitationsInARowReplaceAnotherProgramsCopyWithPlainTextOnly)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
    citationsInARow(3);
}

TEST_F(XWaylandClipboard, TenCitationsInARowEachReachTheCompositor)
{
    citationsInARow(10);
}

TEST_F(WaylandClipboard, AReferenceCarriesTextAndRtfAndTheNextCitationTextAlone) { referenceThenCitation(); }
TEST_F(XWaylandClipboard, AReferenceCarriesTextAndRtfAndTheNextCitationTextAlone) { referenceThenCitation(); }

TEST_F(WaylandClipboard, TheMainWindowCopiesTheReferenceListAsTextAndRtf) { referenceListCopy(); }
TEST_F(XWaylandClipboard, TheMainWindowCopiesTheReferenceListAsTextAndRtf) { referenceListCopy(); }

// A put the compositor ignores (no input from the user since another client's
// copy: weston drops it silently) is not reported as copied.
TEST_F(WaylandClipboard, ACitationTheCompositorIgnoresIsNotReportedAsCopied)
{
    citebar::FormTOOLBAR* bar = openToolbar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(cite(*bar, 1, 1, QStringLiteral("citation copied to memory.")));
    ASSERT_TRUE(openList(*bar)); // the first item is still chosen
    ASSERT_TRUE(bar->LabelBUTTON(1)->isEnabled());
    ASSERT_TRUE(waylandtest::copyElsewhere(QStringLiteral("OTHER")));
    // Not the user's click: the compositor has seen nothing from us since the copy.
    QTest::mouseClick(bar->LabelBUTTON(1), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(bar->LabelCITEINFO->caption(), citebar::notCopiedMessage());
    EXPECT_EQ(waylandtest::offered().value(QStringLiteral("text/plain")), QByteArray("OTHER"));
}

// Keys could be sent through XWayland's XTest, but only to X11 programs. (A
// native Wayland client finds no X11 connection of Qt's and starts in copy mode.)
class XWaylandSession : public MainWindowTest {};

TEST_F(XWaylandSession, TheToolbarStartsInCopyModeThoughXTestIsThere)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ASSERT_TRUE(desktop::canSendKeys());
    Environment env = environment();
    env.canSendKeys = {};
    env.waylandSession = {};
    form = std::make_unique<FormMain>(env);
    EXPECT_EQ(form->FormTOOLBAR()->copyToMemory(), QStringLiteral("a"));
}

} // namespace mainwin::test
