#include "toolbar_fixture.h"

#include "citebar/citation.h"
#include "citebar/delivery.h"
#include "formatter/reference_formatter.h"
#include "platform/forms/shape.h"
#include "platform/text/richtext.h"

using namespace citebar_test;
using citebar::FormTOOLBAR;

namespace {

using Sent = std::vector<std::pair<QString, bool>>;

// Another window of the program, to move the activation away and back.
struct OtherForm : forms::Form {};

} // namespace

TEST_F(ToolbarTest, ActivationCopiesTheCatalogueRowsAndDropsTheOldMarks)
{
    const grid::FlexGridModel& cat = host.grid;
    showToolbar();
    ASSERT_EQ(toolbar.listModel().rows(), cat.rows());
    for (int r = 1; r < cat.rows(); ++r) {
        EXPECT_EQ(cat.textMatrix(r, 0), catalogue::kTick);
        EXPECT_EQ(listText(r, 0), QString()); // the tick is not copied
        for (int c = 1; c < catalogue::kFieldCount; ++c)
            ASSERT_EQ(listText(r, c), cat.textMatrix(r, c)) << r << "," << c;
    }
    EXPECT_EQ(listText(0, 4), QStringLiteral("year"));
    EXPECT_EQ(toolbar.widthTw(), citebar::kCollapsedWidth);
    EXPECT_EQ(toolbar.LabelTITLE->caption(), QStringLiteral("c  i  t  e"));

    openList();
    clickCell(1, 2, Qt::ControlModifier);
    clickCell(2, 0);
    ASSERT_EQ(listText(2, 0), citebar::kEtAl);
    OtherForm other;
    other.show();
    forms::ActivationTracker::instance().activate(&other);
    host.grid.setTextMatrix(1, catalogue::shortTitle, QStringLiteral("renamed"));
    forms::ActivationTracker::instance().activate(&toolbar);

    EXPECT_EQ(toolbar.markedRowCount(), 0);
    EXPECT_FALSE(marked(1));
    EXPECT_EQ(listText(2, 0), QString());
    EXPECT_EQ(listText(1, catalogue::shortTitle), QStringLiteral("renamed"));
    EXPECT_EQ(host.grid.textMatrix(1, 0), catalogue::kTick); // the catalogue is only read
}

TEST_F(ToolbarTest, CopyModeCitationGoesToTheClipboardWithItsMessage)
{
    toolbar.setCopyToMemory(citebar::kCopyMode);
    showToolbar();
    openList();
    clickCell(1, 2);
    press(1);
    EXPECT_EQ(host.clipboardText, QStringLiteral("(Smith & Jones, 2004)"));
    EXPECT_TRUE(host.clipboardRtf.isEmpty());
    EXPECT_TRUE(sender->sent.empty());
    EXPECT_TRUE(toolbar.LabelCITEINFO->shown());
    EXPECT_EQ(toolbar.LabelCITEINFO->caption(), citebar::citationCopiedMessage());
    EXPECT_EQ(listText(1, 0), citebar::kEtAl);
    EXPECT_EQ(toolbar.widthTw(), citebar::kCollapsedWidth); // the press closed the list
    EXPECT_TRUE(host.log.contains("hideMain"));

    // Two marked items in one citation; the second time the three authors shrink.
    openList();
    EXPECT_FALSE(toolbar.LabelCITEINFO->shown());
    clickCell(1, 2, Qt::ControlModifier);
    clickCell(2, 2, Qt::ControlModifier);
    EXPECT_FALSE(toolbar.LabelBUTTON(2)->isEnabled());
    press(1);
    EXPECT_EQ(host.clipboardText, QStringLiteral("(Smith & Jones, 2004; O'Brien (ed.), Li+Wu, & Ng, 2006)"));
    press(1);
    EXPECT_EQ(host.clipboardText, QStringLiteral("(Smith & Jones, 2004; O'Brien (ed.) et al., 2006)"));
}

TEST_F(ToolbarTest, SendModeSwitchesWindowThenTypesTheTextLiterally)
{
    showToolbar();
    openList();
    clickCell(2, 2);
    press(2);
    EXPECT_EQ(sender->sent, (Sent{{"%{TAB}", false}, {"O'Brien {(}ed.{)}, Li{+}Wu, & Ng {(}2006{)}", true}}));
    EXPECT_EQ(host.clipboardPuts, 0);
    EXPECT_FALSE(toolbar.LabelCITEINFO->shown());
    EXPECT_EQ(listText(2, 0), citebar::kEtAl);

    sender->sent.clear();
    openList();
    clickCell(3, 3);
    press(1);
    EXPECT_EQ(sender->sent,
              (Sent{{"%{TAB}", false}, {"{(}\"anonymous {[}50{%}{]} {{}draft{}}\", 1999{)}", true}}));
}

TEST_F(ToolbarTest, FailedSendIsNotReportedAsDoneAndKeepsTheCitation)
{
    showToolbar();
    openList();
    clickCell(1, 2);
    sender->canSwitch = false; // no window to go back to: nothing may be typed
    press(1);
    EXPECT_EQ(sender->sent, (Sent{{"%{TAB}", false}}));
    EXPECT_EQ(host.clipboardText, QStringLiteral("(Smith & Jones, 2004)"));
    EXPECT_EQ(toolbar.LabelCITEINFO->caption(), citebar::citationNotSentMessage());

    host.clipboardWorks = false;
    press(1);
    EXPECT_EQ(toolbar.LabelCITEINFO->caption(), citebar::notCopiedMessage());
}

// The notice says why the keys were not typed, as the key sender tells it.
TEST_F(ToolbarTest, AFailedSendSaysWhyItFailed)
{
    using citebar::NotTyped;
    using desktop::SendFailure;
    const std::pair<SendFailure, NotTyped> cases[] = {
        {SendFailure::Failed, NotTyped::Failed},
        {SendFailure::WindowNotKnown, NotTyped::WindowNotKnown},
        {SendFailure::OutsideBmp, NotTyped::CannotBeTyped},
        {SendFailure::NoKey, NotTyped::CannotBeTyped},
        {SendFailure::KeyboardChanged, NotTyped::KeyboardChanged},
    };
    showToolbar();
    sender->canType = false;
    for (const auto& [failure, why] : cases) {
        SCOPED_TRACE(int(failure));
        sender->why = failure;
        host.clipboardText.clear();
        openList();
        clickCell(1, 2);
        press(1);
        EXPECT_EQ(host.clipboardText, QStringLiteral("(Smith & Jones, 2004)"));
        EXPECT_EQ(toolbar.LabelCITEINFO->caption(), citebar::citationNotSentMessage(why));
    }
}

TEST_F(ToolbarTest, ASendStoppedPartWaySaysSoAndKeepsTheWholeCitation)
{
    showToolbar();
    openList();
    clickCell(1, 2);
    sender->canType = false;
    sender->inPart = true;
    press(1);
    EXPECT_EQ(host.clipboardText, QStringLiteral("(Smith & Jones, 2004)"));
    EXPECT_EQ(toolbar.LabelCITEINFO->caption(), citebar::citationPartlySentMessage());
    EXPECT_FALSE(toolbar.LabelCITEINFO->isHidden());
}

TEST_F(ToolbarTest, CapsLockWarningFollowsTheTicksAndTheMode)
{
    showToolbar();
    capsLock = true;
    clock.advance(1499);
    EXPECT_EQ(toolbar.LabelINFO->caption(), QString());
    clock.advance(1);
    EXPECT_EQ(toolbar.LabelINFO->caption(), citebar::capsLockWarning());
    capsLock = false;
    clock.advance(1500);
    EXPECT_EQ(toolbar.LabelINFO->caption(), QString());

    capsLock = true;
    openList();
    QTest::mouseClick(toolbar.LabelCITESEND, Qt::LeftButton);
    EXPECT_EQ(toolbar.copyToMemory(), citebar::kCopyMode);
    EXPECT_EQ(toolbar.LabelINFO->caption(), QString()); // at once, not at the next tick
    EXPECT_EQ(toolbar.LabelBUTTON(1)->toolTipText(),
              QStringLiteral("click to copy an auto apa formatted citation of selected items to memory in the "
                             "format of '(author, date)'"));
    QTest::mouseClick(toolbar.LabelCITESEND, Qt::LeftButton);
    EXPECT_EQ(toolbar.LabelINFO->caption(), citebar::capsLockWarning());
    EXPECT_EQ(toolbar.LabelBUTTON(3)->toolTipText(),
              QStringLiteral("click to send an auto apa formatted reference to your document"));
}

TEST_F(ToolbarTest, ReferenceOfTheChosenItemAfterASortPutsExactlyOneReferenceOnTheClipboard)
{
    toolbar.setCopyToMemory(citebar::kCopyMode);
    showToolbar();
    openList();
    EXPECT_FALSE(toolbar.LabelBUTTON(3)->isEnabled());
    clickCell(0, 2); // sort on the title: the anonymous item comes first
    ASSERT_EQ(listText(2, catalogue::shortTitle), QStringLiteral("first book"));
    clickCell(2, 2);
    ASSERT_TRUE(toolbar.LabelBUTTON(3)->isEnabled());
    press(3);

    catalogue::CatalogueRecord first;
    for (int f = 1; f < catalogue::kFieldCount; ++f)
        first[f] = host.grid.textMatrix(1, f);
    text::RichText expected;
    formatter::ReferenceState state;
    formatter::appendReference(first, host.options, expected, state);
    ASSERT_FALSE(expected.text().isEmpty());
    EXPECT_EQ(host.clipboardText, expected.text());
    text::RichText pasted;
    pasted.setRtf(host.clipboardRtf);
    EXPECT_EQ(pasted.text(), expected.text());
    EXPECT_EQ(host.grid.row(), 1); // the catalogue list follows to the same item
    EXPECT_EQ(toolbar.LabelCITEINFO->caption(), citebar::referenceCopiedMessage());
    EXPECT_EQ(listText(2, 0), QString()); // a reference is no citation

    // Send mode pastes what it put on the clipboard.
    toolbar.setCopyToMemory(QString());
    openList();
    clickCell(2, 2);
    press(3);
    EXPECT_EQ(sender->sent, (Sent{{"%{TAB}", false}, {"^{v}", true}}));
    EXPECT_EQ(host.clipboardText, expected.text());
}

TEST_F(ToolbarTest, UnknownMediaTypeGivesNoReferenceAndSaysSo)
{
    host.grid.setTextMatrix(1, catalogue::mediaType, QStringLiteral("no such type"));
    toolbar.setCopyToMemory(citebar::kCopyMode);
    showToolbar();
    openList();
    clickCell(1, 2);
    press(3);
    EXPECT_EQ(host.clipboardPuts, 0);
    EXPECT_EQ(toolbar.LabelCITEINFO->caption(), citebar::noReferenceMessage());
}

TEST_F(ToolbarTest, ListClicksMarkRowsSortAndSetTheButtons)
{
    showToolbar();
    openList();
    clickCell(1, 2, Qt::ControlModifier);
    EXPECT_TRUE(marked(1));
    EXPECT_TRUE(toolbar.LabelBUTTON(2)->isEnabled());
    clickCell(3, 4, Qt::ControlModifier, Qt::RightButton); // any button; the clicked row is marked
    EXPECT_TRUE(marked(3));
    EXPECT_EQ(toolbar.markedRowCount(), 2);
    EXPECT_FALSE(toolbar.LabelBUTTON(2)->isEnabled());
    clickCell(1, 2, Qt::ControlModifier);
    EXPECT_FALSE(marked(1));
    EXPECT_EQ(toolbar.markedRowCount(), 1);
    EXPECT_TRUE(toolbar.LabelBUTTON(2)->isEnabled());
    clickCell(2, 2, Qt::ShiftModifier | Qt::ControlModifier); // acts as a plain click
    EXPECT_EQ(toolbar.markedRowCount(), 0);
    EXPECT_FALSE(marked(3));
    EXPECT_EQ(toolbar.lastClickedRow(), 2);

    clickCell(0, 3);
    EXPECT_EQ(toolbar.LabelSORT->caption(), QStringLiteral("5"));
    EXPECT_EQ(listText(1, 5), QStringLiteral("O'Brien (ed.)")); // case-sensitive: upper case first
    for (int b = 1; b <= 3; ++b)
        EXPECT_FALSE(toolbar.LabelBUTTON(b)->isEnabled());
    // The sorted column shows selected from the first item down, as in the catalogue list.
    const grid::FlexGridModel& m = toolbar.listModel();
    EXPECT_EQ(m.row(), 1);
    EXPECT_EQ(m.col(), 3);
    const QImage shown = toolbar.Grid->viewport()->grab().toImage();
    for (int r = 1; r < m.rows(); ++r)
        for (int c = 1; c <= 4; ++c) {
            EXPECT_EQ(m.isSelected(r, c), c == 3) << r << "," << c;
            const QRect cell = toolbar.Grid->cellRect(r, c).translated(-toolbar.Grid->viewport()->pos());
            const QRgb painted = shown.pixel(cell.right() - 3, cell.top() + 3);
            // The current cell (row 1) keeps its own colour; the rest of the column shows the selection.
            EXPECT_EQ(painted, QColor(r > 1 && c == 3 ? 0xC0C0C0 : 0xE0E0E0).rgb()) << r << "," << c;
        }
    clickCell(0, 2); // one direction flag for every column
    EXPECT_EQ(toolbar.LabelSORT->caption(), QStringLiteral("6"));
    EXPECT_EQ(listText(1, catalogue::shortTitle), QStringLiteral("second book"));
}

TEST_F(ToolbarTest, CitingAfterTheCatalogueWasEmptiedDeliversNothing)
{
    toolbar.setCopyToMemory(citebar::kCopyMode);
    showToolbar();
    openList();
    clickCell(3, 2);
    ASSERT_TRUE(toolbar.LabelBUTTON(1)->isEnabled());
    OtherForm other;
    other.show();
    forms::ActivationTracker::instance().activate(&other);
    host.grid.setRows(1); // every item deleted in the main window
    forms::ActivationTracker::instance().activate(&toolbar);
    EXPECT_EQ(toolbar.listModel().rows(), 1);
    press(1);
    press(2);
    EXPECT_EQ(host.clipboardPuts, 0);
    EXPECT_FALSE(toolbar.LabelCITEINFO->shown());
}

TEST_F(ToolbarTest, MediaListBackAndHelpButtons)
{
    showToolbar();
    press(4);
    EXPECT_EQ(toolbar.citeListOpen(), QStringLiteral("1"));
    EXPECT_EQ(toolbar.widthTw(), citebar::kOpenWidth);
    EXPECT_EQ(toolbar.LabelTITLE->caption(), QString());
    EXPECT_TRUE(toolbar.ShapeSELECTED2->shown());
    press(4, Qt::RightButton);
    EXPECT_EQ(toolbar.citeListOpen(), QStringLiteral("0"));
    EXPECT_EQ(toolbar.widthTw(), citebar::kCollapsedWidth);
    EXPECT_EQ(toolbar.LabelTITLE->caption(), QStringLiteral("c  i  t  e"));

    host.log.clear();
    press(6);
    EXPECT_EQ(host.log, QStringList({"hideHelp", "hideMain", "hideMarker", "hideFilePanel", "markHelp", "showMain",
                                     "help:cite toolbar"}));
    host.log.clear();
    press(5);
    EXPECT_EQ(host.log.last(), QStringLiteral("showMain"));
    EXPECT_TRUE(toolbar.shown());

    host.log.clear();
    QTest::mouseClick(toolbar.LabelCLOSE, Qt::LeftButton);
    EXPECT_EQ(host.log, QStringList({"showMain"}));
    EXPECT_FALSE(toolbar.shown());
}
