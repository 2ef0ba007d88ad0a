// The toolbar commands in the window: dispatch by exact caption, "add" and its
// derived fields, delete and new, the reference list and its commands, the
// clipboard round trip, printing and the views' captions and enabling.
#include "tests/main/ui/main_window_fixture.h"

#include "catalogue/ui/file_panel.h"
#include "entry/ui/entry_panel.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"
#include "platform/grid/flexgrid_model.h"
#include "tests/formatter/formatter_fixture.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace mainwin::test {

namespace c = catalogue;

namespace {

c::CatalogueRecord item(const QString& title, const QString& key, bool ticked = true)
{
    c::CatalogueRecord r;
    r[c::checkMark] = ticked ? c::kTick : QString();
    r[c::mediaType] = QStringLiteral("book - author");
    r[c::shortTitle] = title;
    r[c::sortKey] = key;
    r[c::authorLastNameField(0)] = key;
    r[c::authorFirstNameField(0)] = QStringLiteral("A");
    r[c::mainTitle] = title;
    r[c::itemDate] = QStringLiteral("2004");
    r[c::place] = QStringLiteral("London");
    r[c::publisher] = QStringLiteral("Harbour Press");
    return r;
}

// Enough items that the list and the catalogue both need their scroll bars.
std::vector<c::CatalogueRecord> manyItems(int n)
{
    std::vector<c::CatalogueRecord> items;
    for (int i = 0; i < n; ++i)
        items.push_back(item(QStringLiteral("Guide to citing sources, part %1").arg(i),
                             QStringLiteral("Vendrel%1").arg(i, 3, 10, QLatin1Char('0'))));
    return items;
}

} // namespace

class CommandsTest : public MainWindowTest {
protected:
    FormMain& startActive(std::vector<c::CatalogueRecord> items = {})
    {
        FormMain& f = start();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        if (!items.empty()) {
            f.setCatalogueRecords(items);
            f.updateCatalogueStatus();
        }
        return f;
    }

    void send(forms::Label* l, QEvent::Type type)
    {
        const QPointF p(4, 4);
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent ev(type, p, l->mapToGlobal(p), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(l, &ev);
    }
    void release(FormMain& f, int index) { QTest::mouseClick(f.toolbarColumn().LabelBUTTON(index), Qt::LeftButton); }
    void doubleClick(FormMain& f, int index)
    {
        forms::Label* l = f.toolbarColumn().LabelBUTTON(index);
        send(l, QEvent::MouseButtonPress);
        send(l, QEvent::MouseButtonRelease);
        send(l, QEvent::MouseButtonDblClick);
        send(l, QEvent::MouseButtonRelease);
    }
    // The button now captioned so.
    int button(FormMain& f, const QString& caption)
    {
        for (int i = 1; i <= kToolbarButtons; ++i)
            if (f.toolbarColumn().LabelBUTTON(i)->caption() == caption)
                return i;
        ADD_FAILURE() << "no button " << caption.toStdString();
        return 1;
    }
    void press(FormMain& f, const QString& caption) { release(f, button(f, caption)); }
    void swap(FormMain& f) { QTest::mouseClick(f.toolbarColumn().LabelTOOLBARSWAP, Qt::LeftButton); }

    QString noticeTitle(FormMain& f) { return f.infoPanel().LabelPOSINFOTITLE->caption(); }
    QString noticeText(FormMain& f) { return f.infoPanel().LabelPOSINFO->caption(); }
    QStringList captions(FormMain& f)
    {
        QStringList out;
        for (int i = 1; i <= kToolbarButtons; ++i)
            out << f.toolbarColumn().LabelBUTTON(i)->caption();
        return out;
    }
    QString enabled(FormMain& f)
    {
        QString out;
        for (int i = 1; i <= kToolbarButtons; ++i)
            out += f.toolbarColumn().LabelBUTTON(i)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return out;
    }
    std::vector<QString> row(FormMain& f, int r) { return f.shared().gridModel->rowCells(r); }

    void typeEntry(FormMain& f, const QString& type)
    {
        entry::EntryPanel& e = *f.workArea().entryPanel;
        e.ComboMEDIA->setText(type);
        e.TextLASTNAME(0)->setText(QStringLiteral("Vendrel"));
        e.TextFIRSTNAME(0)->setText(QStringLiteral("Gail"));
        e.TextARTICLETITLE->setText(QStringLiteral("A guide to citing sources in the humanities, part two"));
        e.TextJOURNALTITLE->setText(QStringLiteral("The good food guide"));
        e.TextPUBDATE->setText(QStringLiteral("2004"));
        e.TextEDITION->setText(QStringLiteral("2"));
        e.TextPUBLISHER->setText(QStringLiteral("Harbour Press"));
        e.TextPUBPLACE->setText(QStringLiteral("London"));
    }
};

// Captions that differ by a trailing blank are different commands; a caption
// that is no command does nothing.
TEST_F(CommandsTest, DispatchByExactCaption)
{
    FormMain& f = startActive({item("One", "Alpha")});
    f.workArea().TextNOTES->show();
    f.workArea().TextNOTES->setText(QStringLiteral("notes text"));
    f.workArea().LIST2->setText(QStringLiteral("list text"));

    struct Case {
        const char* caption;
        const char* clipboardAfter; // nullptr: untouched
    } cases[] = {
        {"copy ", "list"}, // from the reference list, whatever has the focus
        {"copy", "notes"}, // from the control with the focus
        {"copy  ", nullptr},
        {"Copy", nullptr},
        {" copy", nullptr},
    };
    for (const Case& k : cases) {
        clipboard->plain = QStringLiteral("untouched");
        f.workArea().LIST2->setSelStart(0);
        f.workArea().LIST2->setSelLength(4);
        f.workArea().TextNOTES->setFocus(Qt::OtherFocusReason);
        f.workArea().TextNOTES->setSelStart(0);
        f.workArea().TextNOTES->setSelLength(5);
        f.toolbarColumn().LabelBUTTON(7)->setCaption(QString::fromUtf8(k.caption));
        f.toolbarColumn().LabelBUTTON(7)->setEnabled(true);
        release(f, 7);
        EXPECT_EQ(clipboard->plain, QString::fromUtf8(k.clipboardAfter ? k.clipboardAfter : "untouched")) << k.caption;
    }

    // "paste " and "paste" both put plain text into the focused box.
    for (const char* caption : {"paste ", "paste"}) {
        clipboard->plain = QStringLiteral("P");
        clipboard->rich.clear();
        f.workArea().TextNOTES->setText(QStringLiteral("ab"));
        f.workArea().TextNOTES->setFocus(Qt::OtherFocusReason);
        f.workArea().TextNOTES->setSelStart(1);
        f.toolbarColumn().LabelBUTTON(8)->setCaption(QString::fromUtf8(caption));
        release(f, 8);
        EXPECT_EQ(f.workArea().TextNOTES->text(), "aPb") << caption;
    }
}

TEST_F(CommandsTest, AddStoresTheShownBoxesWithTheDerivedListFields)
{
    FormMain& f = startActive();
    typeEntry(f, QStringLiteral("book - author"));
    press(f, QStringLiteral("add"));

    ASSERT_EQ(f.itemCount(), 1);
    const std::vector<QString> r = row(f, 1);
    EXPECT_EQ(r[c::checkMark], "a");
    EXPECT_EQ(r[c::mediaType], "book - author");
    EXPECT_EQ(r[c::shortTitle], "A guide to citing sources in the humanit ...");
    EXPECT_EQ(r[c::sortKey], "Vendrel, G. ...");
    EXPECT_EQ(r[c::listDate], "2004");
    EXPECT_EQ(r[c::authorLastNameField(0)], "Vendrel");
    EXPECT_EQ(r[c::mainTitle], "A guide to citing sources in the humanities, part two");
    EXPECT_EQ(r[c::secondaryTitle], ""); // no container title for a book
    EXPECT_EQ(r[c::place], "London");
    EXPECT_EQ(f.shared().gridModel->cellFontName(1, 0).toLower(), "marlett");

    EXPECT_EQ(noticeTitle(f), "information");
    EXPECT_EQ(noticeText(f), "'A guide to citing sources in the humanities, part two', book - author added to "
                             "resource catalogue.");
    EXPECT_TRUE(f.shared().catalogueChanged);
    EXPECT_EQ(f.workArea().LabelLIST->caption(), "1 media item in 'unsaved' media resource catalogue");
    EXPECT_EQ(f.shared().gridModel->row(), 1);
    EXPECT_EQ(f.shared().gridModel->col(), 1);
    EXPECT_EQ(f.shared().gridModel->colSel(), 4);
    EXPECT_EQ(enabled(f), "11111111");
    EXPECT_FALSE(f.workArea().Grid->isHidden());

    // The form keeps its content: the same item again.
    press(f, QStringLiteral("add"));
    EXPECT_EQ(f.itemCount(), 2);
    EXPECT_EQ(f.workArea().LabelLIST->caption(), "2 media items in 'unsaved' media resource catalogue");
}

TEST_F(CommandsTest, AddOfATypeWithoutAuthorsAndAnIncompleteEntry)
{
    FormMain& f = startActive();
    typeEntry(f, QStringLiteral("book - no author or editor"));
    press(f, QStringLiteral("add"));
    const std::vector<QString> r = row(f, 1);
    // Names left in the hidden author boxes are not stored; the title is the key.
    EXPECT_EQ(r[c::authorLastNameField(0)], "");
    EXPECT_EQ(r[c::authorFirstNameField(0)], "");
    EXPECT_EQ(r[c::sortKey], "A guide to citing sources in the humanities, part two");
    EXPECT_EQ(noticeTitle(f), "information");

    f.workArea().entryPanel->ComboMEDIA->setText(QStringLiteral("journal article"));
    f.workArea().entryPanel->TextJOURNALTITLE->setText(QString());
    f.workArea().entryPanel->TextPUBDATE->setText(QStringLiteral("   ")); // blanks count as filled
    press(f, QStringLiteral("add"));
    EXPECT_EQ(f.itemCount(), 2);
    EXPECT_EQ(noticeTitle(f), "attention");
    EXPECT_EQ(noticeText(f), "media details added were incomplete, references may not be shown correctly.");
    EXPECT_EQ(row(f, 2)[c::itemDate], "   ");
}

TEST_F(CommandsTest, DeleteAndNew)
{
    FormMain& f = startActive({item("One", "A"), item("Two", "B"), item("Three", "C")});
    f.shared().gridModel->setCurrentCell(1, 1);
    f.shared().gridModel->setRowSel(2);
    press(f, QStringLiteral("delete"));
    EXPECT_EQ(f.itemCount(), 2);
    EXPECT_EQ(row(f, 2)[c::mainTitle], "Three");
    EXPECT_EQ(noticeText(f), "media resource deleted from media resource catalogue.");
    EXPECT_TRUE(f.shared().catalogueChanged);
    press(f, QStringLiteral("delete"));
    press(f, QStringLiteral("delete"));
    EXPECT_EQ(f.itemCount(), 0);
    EXPECT_TRUE(f.workArea().Grid->isHidden());
    EXPECT_EQ(f.workArea().LabelLIST->caption(), "0 media items in 'unsaved' media resource catalogue");
    EXPECT_EQ(enabled(f), "11100011"); // delete, cite and reference off

    typeEntry(f, QStringLiteral("book - author"));
    press(f, QStringLiteral("new"));
    EXPECT_EQ(f.workArea().entryPanel->TextLASTNAME(0)->text(), "");
    EXPECT_EQ(f.workArea().entryPanel->TextARTICLETITLE->text(), "");
    EXPECT_EQ(f.workArea().entryPanel->ComboMEDIA->text(), "book - author");
    EXPECT_EQ(noticeTitle(f), "information  ");
}

// While the question of a double click waits, its trailing release does nothing.
TEST_F(CommandsTest, TheReleaseAfterADoubleClickLeavesTheQuestionAlone)
{
    FormMain& f = startActive({item("One", "A"), item("Two", "B"), item("Three", "C")});
    f.shared().gridModel->setCurrentCell(1, 1);
    doubleClick(f, button(f, QStringLiteral("delete")));
    EXPECT_EQ(f.itemCount(), 2); // the first release only
    EXPECT_TRUE(f.core().questions().shown());
    EXPECT_EQ(f.pendingAction(), "DELDEL");
    EXPECT_EQ(noticeTitle(f), "delete all?");

    f.FormMain_LabelBUTTONINFO_Click(2); // "no": the item the first release removed stays removed
    EXPECT_EQ(f.itemCount(), 2);
    doubleClick(f, button(f, QStringLiteral("new")));
    EXPECT_EQ(f.pendingAction(), "NEWNEW");
    EXPECT_EQ(noticeTitle(f), "save change?");

    // Without changes a double click on "new" makes a new catalogue and keeps its notice.
    f.FormMain_LabelBUTTONINFO_Click(2); // "no": the new catalogue, changes dropped
    EXPECT_FALSE(f.shared().catalogueChanged);
    doubleClick(f, button(f, QStringLiteral("new")));
    EXPECT_EQ(noticeTitle(f), "information ");
}

TEST_F(CommandsTest, ReferenceBuildsTheSortedListAndSwitchesView)
{
    FormMain& f = startActive({item("Zeta", "beta"), item("Eta", "Beta"), item("Theta", "alpha", false)});
    f.workArea().TextFORMAT->setText(QStringLiteral("harvard"));
    press(f, QStringLiteral("reference"));

    const QString text = f.workArea().LIST2->text();
    EXPECT_TRUE(text.startsWith("References\r\n\r\nBETA, A. (2004) ")) << text.toStdString();
    EXPECT_LT(text.indexOf("Eta"), text.indexOf("Zeta"));
    EXPECT_FALSE(text.contains("Theta"));
    EXPECT_EQ(formatter_test::tagged(f.workArea().LIST2->richText()), formatter_test::tagged(f.shared().LIST));
    // The catalogue keeps the new order and is not marked as changed.
    EXPECT_EQ(row(f, 1)[c::sortKey], "Beta");
    EXPECT_EQ(row(f, 3)[c::sortKey], "beta");
    EXPECT_FALSE(f.shared().catalogueChanged);
    EXPECT_FALSE(f.workArea().Grid->isHidden());

    EXPECT_EQ(f.toolbarView(), "swap view\r\nreference");
    EXPECT_EQ(noticeTitle(f), "complete");
    EXPECT_EQ(noticeText(f), "harvard reference list has been created from selected media items.");
    // The list took the focus while the switch still read "media": only
    // "select all", "copy " and the size button are on.
    EXPECT_EQ(QApplication::focusWidget(), f.workArea().LIST2);
    EXPECT_EQ(enabled(f), "11001000");
    f.workArea().TextNOTES->show();
    f.workArea().TextNOTES->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(enabled(f), "11101000");
    // Clicking into the list again: "paste " off, "print" on for a list with text.
    QTest::mouseClick(f.workArea().LIST2->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(QApplication::focusWidget(), f.workArea().LIST2);
    EXPECT_EQ(enabled(f), "11011000");
}

TEST_F(CommandsTest, ReferenceKeepsAHugeUnbrokenTitleWholeAndWrapsItInTheList)
{
    const QString title(200000, QLatin1Char('X'));
    FormMain& f = startActive({item("Guide", "Alpha"), item(title, "Beta")});
    press(f, QStringLiteral("reference"));
    forms::RichTextBox& list = *f.workArea().LIST2;
    EXPECT_TRUE(list.text().contains(title));

    QTextDocument* doc = list.syncedDocument();
    doc->documentLayout()->documentSize();
    const qreal width = doc->textWidth() - 2 * doc->documentMargin();
    int lines = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        for (int i = 0; i < b.layout()->lineCount(); ++i)
            EXPECT_LE(b.layout()->lineAt(i).naturalTextWidth(), width + 0.5);
        lines += b.layout()->lineCount();
    }
    EXPECT_GT(lines, 200000 / 400);

    press(f, QStringLiteral("select all"));
    press(f, QStringLiteral("copy "));
    EXPECT_EQ(clipboard->plain, list.text());
}

TEST_F(CommandsTest, CopyThenPasteKeepsTheListsFormattingOnlyFromTheList)
{
    FormMain& f = startActive({item("Guide", "Vendrel")});
    press(f, QStringLiteral("reference"));
    f.workArea().TextNOTES->show();

    press(f, QStringLiteral("select all"));
    press(f, QStringLiteral("copy "));
    EXPECT_TRUE(f.shared().copiedFromReferenceList);
    EXPECT_EQ(clipboard->plain, f.workArea().LIST2->text());
    EXPECT_FALSE(clipboard->rich.isEmpty());
    EXPECT_EQ(f.workArea().LIST2->selLength(), 0);

    f.workArea().TextNOTES->setFocus(Qt::OtherFocusReason);
    press(f, QStringLiteral("paste "));
    EXPECT_EQ(formatter_test::tagged(f.workArea().TextNOTES->richText()), formatter_test::tagged(f.shared().LIST));

    // A copy while the notes pad has the focus: plain text from then on.
    f.workArea().TextNOTES->setText(QString());
    f.workArea().LIST2->selectAll();
    press(f, QStringLiteral("copy "));
    EXPECT_FALSE(f.shared().copiedFromReferenceList);
    press(f, QStringLiteral("paste "));
    EXPECT_EQ(f.workArea().TextNOTES->text(), f.workArea().LIST2->text());
    EXPECT_FALSE(formatter_test::tagged(f.workArea().TextNOTES->richText()).contains("<i>"));

    // After a copy from the list, a clipboard without RTF gives plain text.
    f.workArea().LIST2->setFocus(Qt::OtherFocusReason);
    press(f, QStringLiteral("copy "));
    clipboard->rich.clear();
    clipboard->plain = QStringLiteral("plain");
    f.workArea().TextNOTES->setText(QString());
    f.workArea().TextNOTES->setFocus(Qt::OtherFocusReason);
    press(f, QStringLiteral("paste "));
    EXPECT_EQ(f.workArea().TextNOTES->text(), "plain");

    // A read-only box takes nothing.
    swap(f);
    f.workArea().TextFORMAT->setFocus(Qt::OtherFocusReason);
    press(f, QStringLiteral("paste"));
    EXPECT_EQ(f.workArea().TextFORMAT->text(), "apa");
}

TEST_F(CommandsTest, SelectAllCoversTheWholeListAndCopyTakesAllOfIt)
{
    FormMain& f = startActive(manyItems(60));
    press(f, QStringLiteral("reference"));
    QApplication::processEvents();
    QScrollBar* bar = f.workArea().LIST2->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);

    press(f, QStringLiteral("select all"));
    QApplication::processEvents();
    const int length = f.workArea().LIST2->richText().length();
    EXPECT_EQ(f.workArea().LIST2->selStart(), 0);
    EXPECT_EQ(f.workArea().LIST2->selLength(), length);
    EXPECT_EQ(f.workArea().LIST2->selText(), f.workArea().LIST2->text());
    const QTextCursor shown = f.workArea().LIST2->textCursor(); // what the user sees selected
    EXPECT_EQ(shown.selectionStart(), 0);
    EXPECT_EQ(shown.selectionEnd(), f.workArea().LIST2->document()->characterCount() - 1);

    press(f, QStringLiteral("copy "));
    QApplication::processEvents();
    // The whole list with its formats, as the view shows it (in 8 points).
    text::RichText whole = f.workArea().LIST2->richText();
    whole.selectAll();
    EXPECT_EQ(clipboard->rich, whole.selectedRtf());
    EXPECT_EQ(clipboard->plain, f.workArea().LIST2->text());
    text::RichText back;
    back.setRtf(clipboard->rich);
    EXPECT_EQ(formatter_test::tagged(back), formatter_test::tagged(f.workArea().LIST2->richText()));
    EXPECT_EQ(back.selFontSize(), std::optional<double>(8));
    // The caret goes back to the start; the view stays where the user left it.
    EXPECT_EQ(f.workArea().LIST2->selLength(), 0);
    EXPECT_EQ(f.workArea().LIST2->textCursor().position(), 0);
    EXPECT_FALSE(f.workArea().LIST2->textCursor().hasSelection());
    EXPECT_EQ(bar->value(), bar->maximum() / 2);
}

TEST_F(CommandsTest, ReferenceOpensTheNewListAtItsTopWhereverTheOldOneWasScrolled)
{
    FormMain& f = startActive(manyItems(60));
    press(f, QStringLiteral("reference"));
    QApplication::processEvents();
    QScrollBar* bar = f.workArea().LIST2->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum() / 2);
    swap(f);

    f.shared().gridModel->setRow(1);
    press(f, QStringLiteral("reference"));
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), 0);
    const QTextCursor top = f.workArea().LIST2->cursorForPosition(QPoint(4, 4));
    EXPECT_EQ(top.blockNumber(), 0);
    EXPECT_EQ(f.workArea().LIST2->selStart(), 0);
    EXPECT_EQ(f.workArea().LIST2->textCursor().position(), 0);

    // The catalogue ends on its last row, columns 1 to 4, and its own scroll
    // bar, thumb and arrows show that row.
    const int last = f.shared().gridModel->rows() - 1;
    EXPECT_EQ(f.shared().gridModel->row(), last);
    EXPECT_EQ(f.shared().gridModel->col(), 1);
    EXPECT_EQ(f.shared().gridModel->colSel(), 4);
    EXPECT_FALSE(f.workArea().FrameSCROLL2->isHidden());
    EXPECT_EQ(f.workArea().ShapeSCROLLBOX2->top(), f.core().layout().Grid.height - f.workArea().ShapeSCROLLBOX2->heightTw());
    EXPECT_TRUE(f.workArea().entryPanel->LabelSCROLL(21)->isEnabled());
    EXPECT_FALSE(f.workArea().entryPanel->LabelSCROLL(22)->isEnabled());
}

TEST_F(CommandsTest, PrintsTheSelectionOrTheWholeListAndSaysWhenItFailed)
{
    FormMain& f = start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.setCatalogueRecords({item("Guide", "Vendrel")});
    f.updateCatalogueStatus();
    press(f, QStringLiteral("reference"));
    f.workArea().TextNOTES->show();
    f.workArea().TextNOTES->setFocus(Qt::OtherFocusReason);
    f.workArea().LIST2->setFocus(Qt::OtherFocusReason); // "print" is on from here

    press(f, QStringLiteral("print"));
    EXPECT_EQ(f.pendingAction(), "PRINT");
    EXPECT_TRUE(printer->printed.isEmpty());
    f.FormMain_LabelBUTTONINFO_Click(1);
    ASSERT_EQ(printer->printed.size(), 1);
    EXPECT_TRUE(printer->printed[0].startsWith("References"));
    EXPECT_EQ(noticeTitle(f), "printing...");

    f.workArea().LIST2->setSelStart(0);
    f.workArea().LIST2->setSelLength(10);
    f.printReferenceList();
    EXPECT_EQ(printer->printed.last(), "References");

    printer->result = {false, QStringLiteral("no printer is installed")};
    f.printReferenceList();
    EXPECT_EQ(noticeTitle(f), "not printed");
    EXPECT_EQ(noticeText(f), "the selected reference list could not be printed: no printer is installed.");
}

TEST_F(CommandsTest, PrintsToPdf)
{
    const QString pdf = dir.file(QStringLiteral("list.pdf"));
    Environment env = environment();
    env.printer = std::make_shared<desktop::PdfPrinter>(pdf);
    form = std::make_unique<FormMain>(env);
    FormMain& f = *form;
    f.setCatalogueRecords({item("Guide", "Vendrel")});
    f.updateCatalogueStatus();
    press(f, QStringLiteral("reference"));
    f.printReferenceList();
    EXPECT_EQ(noticeTitle(f), "printing...");
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

TEST_F(CommandsTest, SizeButtonCyclesBothLists)
{
    FormMain& f = startActive({item("Guide", "Vendrel")});
    press(f, QStringLiteral("reference"));
    EXPECT_EQ(f.toolbarColumn().LabelBUTTON(5)->caption(), "size |");
    const std::pair<const char*, double> cycle[] = {
        {"size | |", 10}, {"size | | |", 11}, {"size | | | |", 12}, {"size | | | | |", 14}, {"size |", 8}};
    for (const auto& [caption, points] : cycle) {
        release(f, 5);
        EXPECT_EQ(f.toolbarColumn().LabelBUTTON(5)->caption(), caption);
        EXPECT_EQ(f.workArea().LIST2->selLength(), 0);
        text::RichText l2 = f.workArea().LIST2->richText(), l = f.shared().LIST;
        l2.selectAll();
        l.selectAll();
        EXPECT_EQ(l2.selFontSize(), points);
        EXPECT_EQ(l.selFontSize(), points);
    }
    // The reference view opens on the size in force.
    release(f, 5);
    release(f, 5);
    release(f, 5); // 12 points
    swap(f);
    swap(f);
    EXPECT_EQ(f.toolbarColumn().LabelBUTTON(5)->caption(), "size | | | |");
}

TEST_F(CommandsTest, ViewsCaptionsAndEnablingByItemCount)
{
    const QStringList media{"new", "save | open", "add", "delete", "cite", "reference", "copy", "paste"};
    struct Case {
        int items;
        const char* enabled;
        const char* status;
    } cases[] = {
        {0, "11100011", "0 media items in 'unsaved' media resource catalogue"},
        {1, "11111111", "1 media item in 'unsaved' media resource catalogue"},
        {9999, "11011111", "9999 media items in 'unsaved' media resource catalogue"},
    };
    for (const Case& k : cases) {
        std::vector<c::CatalogueRecord> items(size_t(k.items), item("T", "K"));
        FormMain& f = startActive(items);
        f.updateGridScroll();
        EXPECT_EQ(f.toolbarView(), "swap view\r\nmedia");
        EXPECT_EQ(captions(f), media);
        EXPECT_EQ(enabled(f), k.enabled) << k.items;
        EXPECT_EQ(f.workArea().LabelLIST->caption(), k.status);

        swap(f);
        EXPECT_EQ(f.toolbarView(), "swap view\r\nreference");
        EXPECT_EQ(captions(f), (QStringList{"select all", "copy ", "paste ", "print", "size |", "", "", ""}));
        EXPECT_EQ(enabled(f), "11001000") << k.items; // an empty list: nothing to print
        EXPECT_FALSE(f.workArea().LIST2->isHidden());

        f.workArea().entryPanel->ComboMEDIA->setText(QStringLiteral("journal article"));
        swap(f);
        EXPECT_EQ(captions(f), media);
        EXPECT_EQ(f.toolbarColumn().LabelBUTTON(3)->toolTipText(), "click to add the journal article to the media resource catalogue");
        EXPECT_TRUE(f.workArea().LIST2->isHidden());
        // A change of type in the media view keeps its tooltip through later commands.
        f.workArea().entryPanel->ComboMEDIA->setText(QStringLiteral("motion picture"));
        press(f, QStringLiteral("new"));
        EXPECT_EQ(f.toolbarColumn().LabelBUTTON(3)->toolTipText(), "click to add the motion picture to the media resource catalogue");
        form.reset();
    }
}

} // namespace mainwin::test
