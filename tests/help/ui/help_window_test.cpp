#include "help_fixture.h"

#include "help/help_document.h"
#include "platform/desktop/clipboard.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/positions.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"

#include <QTest>
#include <QTextCursor>

int HelpWindowTest::rowOf(const QString& text) const
{
    const auto& m = form->HELPLIST->model();
    for (int r = 0; r < m.rows(); ++r)
        if (m.textMatrix(r, 0) == text)
            return r;
    return -1;
}

void HelpWindowTest::showTopic(const QString& title)
{
    const int row = rowOf(title);
    ASSERT_GE(row, 0) << title.toStdString();
    form->HELPLIST->model().setRow(row);
    form->FormHELP_HELPLIST_Click();
}

namespace {

QStringList historyOf(const help::FormHELP& f)
{
    QStringList out;
    const auto& m = f.GridHELPHISTORY->model();
    for (int r = 0; r < m.rows(); ++r)
        out << m.textMatrix(r, 0);
    return out;
}

} // namespace

TEST_F(HelpWindowTest, LoadsHiddenWithTheSortedTopicsAndBoldHeadings)
{
    makeWindow();
    EXPECT_TRUE(form->isHidden());
    const auto& m = form->HELPLIST->model();
    ASSERT_EQ(m.rows(), form->ListHELPTOPICS.size());
    EXPECT_EQ(m.textMatrix(0, 0), QStringLiteral("velmora help topics"));
    EXPECT_TRUE(m.cellFontBold(0, 0));
    const int heading = rowOf(QStringLiteral("what do you want to do?"));
    ASSERT_GT(heading, 0);
    EXPECT_TRUE(m.cellFontBold(heading, 0));
    EXPECT_FALSE(m.cellFontBold(heading + 1, 0));
    EXPECT_EQ(m.row(), m.rows() - 1);
    EXPECT_EQ(form->TextTOPICINPUT->text(), QStringLiteral("type a help topic name"));
    EXPECT_TRUE(host.notices.empty()); // the design text is no search
}

TEST_F(HelpWindowTest, FirstActivationShowsRow71AndLaterOnesKeepTheTopic)
{
    makeWindow();
    activate();
    EXPECT_EQ(host.titleColor, 0xFFFFFFu);
    EXPECT_TRUE(form->TextHELPTEXTb->text().startsWith(QStringLiteral("welcome to velmora\r\n")));
    EXPECT_EQ(historyOf(*form), QStringList{QStringLiteral("program overview")});
    EXPECT_EQ(form->HELPLIST->model().row(), form->HELPLIST->model().rows() - 1);

    showTopic(QStringLiteral("copy mode"));
    host.titleColor = 0x808080;
    form->FormHELP_Form_Activate();
    EXPECT_EQ(host.titleColor, 0xFFFFFFu);
    EXPECT_TRUE(form->TextHELPTEXTb->text().startsWith(QStringLiteral("copy mode\r\n")));
}

TEST_F(HelpWindowTest, WithoutADocumentThereIsNothingToShowOrFind)
{
    makeWindow(false);
    activate();
    EXPECT_TRUE(form->TextHELPTEXTb->text().isEmpty());
    EXPECT_TRUE(historyOf(*form).isEmpty());
    form->TextTOPICINPUT->setText(QStringLiteral("cite"));
    ASSERT_EQ(host.notices.size(), 1u);
    EXPECT_EQ(host.notices[0].icon, QStringLiteral("STOP"));
    EXPECT_EQ(host.notices[0].text,
              QStringLiteral("there are no matches on 'cite'. click |clear| and re-type a help topic."));
}

TEST_F(HelpWindowTest, ClickingARowShowsItsBodyAndHeadingsShowNothing)
{
    makeWindow();
    activate();
    const auto& m = form->HELPLIST->model();
    const int row = rowOf(QStringLiteral("cite toolbar"));
    QTest::mouseMove(form->HELPLIST->viewport(), form->HELPLIST->cellRect(row, 0).center());
    QTest::mouseClick(form->HELPLIST->viewport(), Qt::LeftButton, {}, form->HELPLIST->cellRect(row, 0).center());
    const QString view = form->TextHELPTEXTb->text();
    EXPECT_TRUE(view.startsWith(QStringLiteral("cite toolbar\r\nthe cite toolbar is a small window")));
    EXPECT_FALSE(view.contains(QLatin1Char('{')));
    EXPECT_EQ(historyOf(*form).first(), QStringLiteral("cite toolbar"));

    // The first line keeps the document's size; the rest takes the gauge's 8 points.
    const auto& rt = form->TextHELPTEXTb->richText();
    EXPECT_EQ(rt.formatAt(0).size, 10.0);
    EXPECT_EQ(rt.formatAt(help::sizedTextStart(view) + 1).size, 8.0);
    EXPECT_EQ(rt.paragraphs().value(1).format.firstTab, 284);

    const int heading = rowOf(QStringLiteral("what do you want to do?"));
    const QStringList before = historyOf(*form);
    form->HELPLIST->model().setRow(heading);
    int enter = 13;
    form->FormHELP_HELPLIST_KeyPress(enter);
    EXPECT_EQ(form->TextHELPTEXTb->text(), view);
    EXPECT_EQ(historyOf(*form), before);
    // Another window asking while a heading is current changes nothing either.
    form->helpTopic = QStringLiteral("copy mode");
    form->help_additem();
    EXPECT_EQ(form->TextHELPTEXTb->text(), view);
    (void)m;
}

TEST_F(HelpWindowTest, HistoryKeepsTenDistinctTitlesNewestFirst)
{
    makeWindow();
    const QStringList titles{"add", "apa", "books", "catalogue files", "cite", "copy", "delete", "file panel",
                             "harvard", "new", "paste"};
    for (const QString& t : titles)
        showTopic(t);
    showTopic(QStringLiteral("harvard")); // already there: stays where it is
    const QStringList h = historyOf(*form);
    ASSERT_EQ(h.size(), 10);
    EXPECT_EQ(h.first(), QStringLiteral("paste"));
    EXPECT_EQ(h.last(), QStringLiteral("apa"));
    EXPECT_EQ(h.indexOf(QStringLiteral("harvard")), 2);

    // Opening the history and releasing on a row shows that topic.
    form->show();
    QTest::mouseClick(form->LabelTOPICDOWN, Qt::LeftButton);
    ASSERT_FALSE(form->GridHELPHISTORY->isHidden());
    EXPECT_EQ(form->GridHELPHISTORY->height(), forms::twipsToPx(10 * 255));
    const QPoint row3 = form->GridHELPHISTORY->cellRect(3, 0).center();
    QTest::mouseClick(form->GridHELPHISTORY->viewport(), Qt::LeftButton, {}, row3);
    EXPECT_TRUE(form->GridHELPHISTORY->isHidden());
    EXPECT_TRUE(form->TextHELPTEXTb->text().startsWith(h[3] + QStringLiteral("\r\n")));
}

TEST_F(HelpWindowTest, VersionInformationEndsWithTheVersionLine)
{
    makeWindow();
    showTopic(QStringLiteral("version information"));
    const QString view = form->TextHELPTEXTb->text();
    EXPECT_TRUE(view.endsWith(QStringLiteral("\r\nversion- 02 01 0007"))) << view.toStdString();
    EXPECT_EQ(view.count(QStringLiteral("version- ")), 1);
    EXPECT_EQ(form->TextHELPTEXTb->richText().formatAt(view.size() - 1).size, 8.0);
}

TEST_F(HelpWindowTest, SearchFiltersAndReportsInTheInfoPanel)
{
    makeWindow();
    form->show();
    const int all = int(form->ListHELPTOPICS.size());

    form->TextTOPICINPUT->setText(QString());
    QTest::keyClicks(form->TextTOPICINPUT, QStringLiteral("CITE T"));
    const auto& m = form->HELPLIST->model();
    ASSERT_EQ(m.rows(), 1);
    EXPECT_EQ(m.textMatrix(0, 0), QStringLiteral("cite toolbar"));
    EXPECT_EQ(host.notices.back().text, QStringLiteral("there is 1 help topic available similar to 'CITE T'."));
    EXPECT_FALSE(form->LabelSCROLL(0)->isEnabled());
    EXPECT_EQ(form->ShapeSCROLLBOX->top(), 510);

    form->TextTOPICINPUT->setText(QStringLiteral("####"));
    EXPECT_EQ(m.rows(), 2);
    EXPECT_TRUE(m.cellFontBold(0, 0) && m.cellFontBold(1, 0));

    form->TextTOPICINPUT->setText(QStringLiteral("zzz"));
    EXPECT_EQ(m.rows(), 0);
    EXPECT_EQ(host.notices.back().icon, QStringLiteral("STOP"));
    EXPECT_FALSE(form->HELPLIST->isHidden());

    QTest::mouseClick(form->HELPBUTTONS(0), Qt::LeftButton); // clear
    EXPECT_EQ(form->TextTOPICINPUT->text(), QString());
    EXPECT_EQ(m.rows(), all);
    EXPECT_EQ(host.notices.back().icon, QStringLiteral("INFO"));
    EXPECT_EQ(host.notices.back().text, QStringLiteral("there are %1 help topics available.").arg(all));
    EXPECT_TRUE(form->LabelSCROLL(1)->isEnabled());
}

// The design text is no search: whatever gave the box the focus, typing at once
// replaces it, and every notice reports what was typed.
TEST_F(HelpWindowTest, TypingAtOnceReplacesTheDesignText)
{
    enum class Way { ClickInTheMiddle, ClickAtTheEnd, Tab };
    for (Way way : {Way::ClickInTheMiddle, Way::ClickAtTheEnd, Way::Tab}) {
        SCOPED_TRACE(int(way));
        makeWindow();
        activate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        forms::TextBox* box = form->TextTOPICINPUT;
        ASSERT_EQ(box->text(), QStringLiteral("type a help topic name"));
        QWidget* viewport = box->viewport();
        switch (way) {
        case Way::ClickInTheMiddle:
            QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(viewport->width() / 2, viewport->height() / 2));
            break;
        case Way::ClickAtTheEnd:
            QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(viewport->width() - 2, viewport->height() / 2));
            break;
        case Way::Tab:
            form->HELPLIST->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(form->HELPLIST, Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        }
        ASSERT_TRUE(box->hasFocus());
        host.notices.clear();
        QTest::keyClicks(box, QStringLiteral("cite"));
        EXPECT_EQ(box->text(), QStringLiteral("cite"));
        EXPECT_EQ(box->selStart(), 4);
        ASSERT_EQ(host.notices.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            const FakeHost::Notice& n = host.notices[i];
            EXPECT_EQ(n.icon, QStringLiteral("INFO"));
            EXPECT_TRUE(n.text.endsWith(QStringLiteral(" similar to '%1'.").arg(QStringLiteral("cite").left(int(i) + 1))))
                << n.text.toStdString();
        }
        EXPECT_GT(form->HELPLIST->model().rows(), 0);
        // Once typed over, the box is searched as it stands, even for words the
        // design text begins with.
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(box->text(), QStringLiteral("cit"));
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, QStringLiteral("type"));
        EXPECT_EQ(box->text(), QStringLiteral("type"));
        form.reset();
        QFile::remove(dir.file("help.dll"));
    }
}

TEST_F(HelpWindowTest, ListButtonHidesTheListAndTypingBringsItBack)
{
    makeWindow();
    form->show();
    EXPECT_EQ(form->HELPBUTTONS(1)->toolTipText(), QStringLiteral("click to hide the help topic list"));
    EXPECT_EQ(form->TextHELPTEXTb->left(), 3885);

    QTest::mouseClick(form->HELPBUTTONS(1), Qt::LeftButton);
    EXPECT_EQ(form->topicListShown(), QStringLiteral("0"));
    EXPECT_TRUE(form->HELPLIST->isHidden());
    EXPECT_FALSE(form->ShapePIN->isHidden());
    EXPECT_EQ(form->TextHELPTEXTb->left(), 630);
    EXPECT_EQ(form->TextHELPTEXTb->widthTw(), form->scaleWidth() - 630);
    EXPECT_EQ(form->HELPBUTTONS(1)->toolTipText(), QStringLiteral("click to view the help topic list"));

    form->TextTOPICINPUT->setText(QStringLiteral("apa"));
    EXPECT_FALSE(form->HELPLIST->isHidden());
    EXPECT_EQ(form->topicListShown(), QStringLiteral("0"));
    form->FormHELP_TextHELPTEXTb_GotFocus();
    EXPECT_TRUE(form->HELPLIST->isHidden());

    // A minimised main window leaves everything but the scroll box alone.
    host.minimised = true;
    QTest::mouseClick(form->HELPBUTTONS(1), Qt::LeftButton);
    form->moveTw(0, 0, 6000, 5000);
    EXPECT_EQ(form->topicListShown(), QStringLiteral("1"));
    EXPECT_EQ(form->TextHELPTEXTb->left(), 630);
    EXPECT_TRUE(form->HELPLIST->isHidden());
}

TEST_F(HelpWindowTest, FontSizeButtonCyclesTheViewsSize)
{
    makeWindow();
    form->show();
    showTopic(QStringLiteral("notes pad"));
    const auto& rt = form->TextHELPTEXTb->richText();
    const int body = help::sizedTextStart(form->TextHELPTEXTb->text()) + 1;
    const struct {
        const char* gauge;
        double size;
    } steps[] = {{"| |", 10}, {"| | |", 11}, {"| | | |", 12}, {"| | | | |", 14}, {"|", 8}};
    for (const auto& s : steps) {
        QTest::mouseClick(form->HELPBUTTONS(2), Qt::LeftButton);
        EXPECT_EQ(form->LabelSIZE->caption(), QString::fromLatin1(s.gauge));
        EXPECT_EQ(rt.formatAt(body).size, s.size);
        EXPECT_EQ(rt.formatAt(0).size, 10.0); // the first line keeps its own
        EXPECT_EQ(form->TextHELPTEXTb->selStart(), 0);
    }
    // A new topic, and the same topic again, come up at the gauge's size.
    QTest::mouseClick(form->HELPBUTTONS(2), Qt::LeftButton);
    showTopic(QStringLiteral("notes pad"));
    EXPECT_EQ(rt.formatAt(body).size, 10.0);
}

TEST_F(HelpWindowTest, CopyPutsTheSelectionAsRtfAndText)
{
    makeWindow();
    showTopic(QStringLiteral("cite toolbar"));
    form->TextHELPTEXTb->setSelStart(0);
    form->TextHELPTEXTb->setSelLength(12);
    form->show();
    QTest::mouseClick(form->HELPBUTTONS(3), Qt::LeftButton);
    EXPECT_EQ(desktop::Clipboard::text(), QStringLiteral("cite toolbar"));
    EXPECT_TRUE(desktop::Clipboard::rtf().contains("cite toolbar"));
    EXPECT_TRUE(desktop::Clipboard::rtf().contains("\\b"));

    form->TextHELPTEXTb->setSelStart(3);
    QTest::mouseClick(form->HELPBUTTONS(3), Qt::LeftButton);
    EXPECT_EQ(desktop::Clipboard::text(), QString());
}

TEST_F(HelpWindowTest, LinkWordsStartTheTourOrOpenOnlyThroughTheOpener)
{
    makeWindow();
    auto clickAt = [&](const QString& topic, const QString& word, int into) {
        showTopic(topic);
        const int at = int(form->TextHELPTEXTb->text().indexOf(word));
        EXPECT_GE(at, 0) << word.toStdString();
        form->TextHELPTEXTb->setSelStart(at + into);
        form->FormHELP_TextHELPTEXTb_Click();
        return at;
    };

    const int at = clickAt(QStringLiteral(u"ormavel\u2122 product tour"), QStringLiteral("start"), 2);
    ASSERT_EQ(launcher->starts.size(), 1u);
    EXPECT_EQ(launcher->starts[0].program, dir.file(QStringLiteral("tour")));
    EXPECT_TRUE(QFileInfo(launcher->starts[0].program).isAbsolute());
    EXPECT_TRUE(launcher->starts[0].arguments.isEmpty());
    EXPECT_TRUE(opener->opened.empty());
    EXPECT_EQ(form->TextHELPTEXTb->selStart(), at + 6);
    EXPECT_EQ(form->TextHELPTEXTb->selLength(), 0);

    clickAt(QStringLiteral("contact and feedback"), QStringLiteral("feedback@"), 3);
    clickAt(QStringLiteral("velmora on the web"), QStringLiteral("www."), 1);
    ASSERT_EQ(opener->opened.size(), 2u);
    EXPECT_EQ(opener->opened[0], QUrl(QStringLiteral("mailto:feedback@example.org")));
    EXPECT_EQ(opener->opened[1], QUrl(QStringLiteral("http://www.example.org")));
    EXPECT_EQ(launcher->starts.size(), 1u);

    // A real click in the view follows the link too.
    form->show();
    showTopic(QStringLiteral(u"ormavel\u2122 product tour"));
    auto* view = form->TextHELPTEXTb;
    QTextCursor c(view->syncedDocument());
    c.setPosition(forms::toDocumentPos(*view->syncedDocument(), at + 3));
    view->setTextCursor(c);
    const QPoint p = view->cursorRect().center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(launcher->starts.size(), 2u);

    // Plain text is no link: nothing starts and the caret stays.
    clickAt(QStringLiteral("velmora on the web"), QStringLiteral("news"), 2);
    EXPECT_EQ(form->TextHELPTEXTb->selStart(), 2 + int(form->TextHELPTEXTb->text().indexOf(QStringLiteral("news"))));
    EXPECT_EQ(opener->opened.size(), 2u);
}

TEST_F(HelpWindowTest, EscHidesWhateverHasTheFocus)
{
    makeWindow();
    activate();
    for (QWidget* w : {static_cast<QWidget*>(form->TextTOPICINPUT), static_cast<QWidget*>(form->HELPLIST),
                       static_cast<QWidget*>(form->TextHELPTEXTb)}) {
        form->show();
        host.markerHidden = false;
        host.helpTip = QStringLiteral("click to hide help information");
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_TRUE(form->isHidden()) << w->objectName().toStdString();
        EXPECT_TRUE(host.markerHidden);
        EXPECT_EQ(host.helpTip, QStringLiteral("click to view help information"));
    }
    EXPECT_FALSE(form->TextHELPTEXTb->text().isEmpty()); // hiding keeps the topic
}

TEST_F(HelpWindowTest, StaysInFrontOfTheMainWindowWhileShown)
{
    makeWindow();
    forms::Form mainWindow;
    mainWindow.show();
    activate();
    forms::ActivationTracker::instance().activate(&mainWindow);
    QCoreApplication::processEvents();
    EXPECT_EQ(forms::ActivationTracker::instance().current(), form.get());

    form->hide();
    forms::ActivationTracker::instance().activate(&mainWindow);
    QCoreApplication::processEvents();
    EXPECT_EQ(forms::ActivationTracker::instance().current(), &mainWindow);
}

TEST_F(HelpWindowTest, HoverFrameFollowsTheButtonsUpToTheirEdges)
{
    makeWindow();
    form->show();
    const struct {
        int button;
        double x, y;
        bool shown;
    } moves[] = {{3, 10, 10, true}, {3, 344, 344, true}, {3, 345, 10, false}, {2, 10, 345, false}, {1, 0, 0, true}};
    for (const auto& m : moves) {
        form->FormHELP_HELPBUTTONS_MouseMove(m.button, 0, 0, m.x, m.y);
        EXPECT_EQ(!form->ShapeSELECTION->isHidden(), m.shown) << m.button << " " << m.x << "," << m.y;
        if (m.shown) {
            EXPECT_EQ(form->ShapeSELECTION->top(), form->HELPBUTTONS(m.button)->top());
        }
    }
    form->FormHELP_Form_MouseMove(0, 0, 5000, 5000);
    EXPECT_TRUE(form->ShapeSELECTION->isHidden());
}
