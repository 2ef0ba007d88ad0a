// The style picker offscreen: the drop-down's three parts, the sample of the
// row under the pointer, choosing by mouse and by Enter, and what survives a
// restart through the settings file.

#include "formatter/ui/style_picker.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/textbox.h"
#include "tests/formatter/formatter_fixture.h"
#include "tests/support/temp_program_dir.h"

#include <QApplication>
#include <QDateTime>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using formatter::StylePicker;
using formatter_test::tagged;

namespace {

// Saves as the main window does: into sett.dll of its user data folder.
class FakeHost : public formatter::StyleHost {
public:
    explicit FakeHost(QString folder) : folder_(std::move(folder)) {}
    formatter::StyleOptions options = formatter::initialStyleOptions();
    int authorScrollResets = 0;
    int saves = 0;

    formatter::StyleOptions& activeStyleOptions() override { return options; }
    void resetAuthorScroll() override { ++authorScrollResets; }
    void saveStyleChoice(const QString& style, int row) override
    {
        ++saves;
        EXPECT_TRUE(storage::saveSettingsFile(settingsPath(), style, row, QDateTime::currentDateTime()));
    }
    QString settingsPath() const { return folder_ + QStringLiteral("/sett.dll"); }

private:
    QString folder_;
};

class Window {
public:
    explicit Window(const QString& folder) : host(folder)
    {
        top.resize(forms::twipsToPx(8400), forms::twipsToPx(4200));
        picker = std::make_unique<StylePicker>(host, &top);
        elsewhere = new forms::TextBox(&top);
        elsewhere->move(0, 3600, 1500, 285);
        picker->setColumnWidths();
        picker->fillStyleList();
        // Start-up: the saved style, else "apa" on row 0; then the sample once more.
        picker->loadSettings(storage::readSettingsFile(host.settingsPath()).value);
        if (picker->styleName().isEmpty()) {
            picker->TextFORMAT->setText("apa");
            picker->selectRow(0);
        }
        picker->showStyleSample();
        top.show();
        top.activateWindow();
        active = QTest::qWaitForWindowActive(&top);
    }

    grid::FlexGridModel& model() { return picker->GridFORMAT->model(); }

    // Pointer events on the list's viewport, at the centre of a row's name cell.
    void mouse(QEvent::Type type, int row, Qt::MouseButton button = Qt::NoButton)
    {
        forms::FlexGridView* g = picker->GridFORMAT;
        const QPoint p = g->cellRect(row, 1).center() - g->viewport()->pos();
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
        QMouseEvent ev(type, QPointF(p), QPointF(g->viewport()->mapToGlobal(p)), button, held, Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &ev);
    }
    void hover(int row) { mouse(QEvent::MouseMove, row); }
    void click(int row)
    {
        mouse(QEvent::MouseButtonPress, row, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, row, Qt::LeftButton);
    }
    void clickArrow()
    {
        QTest::mouseClick(picker->LabelFORMATDOWN, Qt::LeftButton);
    }
    bool partsShown(bool open) const
    {
        return !picker->GridFORMAT->isHidden() == open && picker->RTFSAMPLE->shown() == open &&
               picker->FrameSCROLL4->shown() == open;
    }

    FakeHost host;
    QWidget top;
    std::unique_ptr<StylePicker> picker;
    forms::TextBox* elsewhere = nullptr;
    bool active = false;
};

class StylePickerTest : public ::testing::Test {
protected:
    TempProgramDir dir;
};

TEST_F(StylePickerTest, SampleOfEachStyleWithItsSpansInGrey)
{
    Window w(dir.path());
    const QString heading = "<b>reference list and citation sample</b>\r\n";
    const QString authors = "Vendrel, G. D., Ostrey, J. S. and Pellam, T., Jr. (2006). ";
    const QString quoted = "\"Chocolate tart with orange sorbet\"";
    const std::vector<QString> expected = {
        "Vendrel, G. D., Ostrey, J. S., & Pellam, T., Jr. (2006). Chocolate tart with orange sorbet. "
        "<i>The good food guide, 3</i>(7), 147-148.\r\n\r\n(Vendrel, Ostrey, & Pellam, 2006)",
        authors + quoted + ". <i>The good food guide,</i> <b>3</b>(7), 147-148.\r\n\r\n(Vendrel, Ostrey and Pellam, 2006)",
        "VENDREL, G. D., OSTREY, J. S. & PELLAM, T., JR. (2006) Chocolate tart with orange sorbet. "
        "<i>The good food guide, </i>3(7), 147-148.\r\n\r\n(Vendrel, Ostrey & Pellam, 2006)",
        "Vendrel, G. D., Ostrey, J. S. & Pellam, T., Jr. (2006) Chocolate tart with orange sorbet. "
        "<i>The good food guide, </i>3(7), 147-148.\r\n\r\n(Vendrel, Ostrey & Pellam 2006, pp. 147-148)",
        authors + quoted + ". <i>The good food guide,</i> vol. 3, no. 7, pp. 147-148.\r\n\r\n(Vendrel, Ostrey and Pellam, 2006)",
    };
    for (int row = 0; row < 5; ++row) {
        w.picker->selectRow(row);
        const text::RichText& rt = w.picker->RTFSAMPLE->richText();
        EXPECT_EQ(tagged(rt), heading + expected[size_t(row)]) << row;
        for (const text::Paragraph& p : rt.paragraphs())
            for (const text::Run& r : p.runs)
                EXPECT_EQ(r.format.color, 0x404040u);
        // The list row stays highlighted whole, the current column at 0.
        EXPECT_EQ(w.model().row(), row);
        EXPECT_EQ(w.model().col(), 0);
        EXPECT_EQ(w.model().colSel(), 2);
    }

    // A name outside the five leaves only the heading.
    w.model().setTextMatrix(4, 1, "Standard");
    w.picker->showStyleSample();
    EXPECT_EQ(tagged(w.picker->RTFSAMPLE->richText()), heading);
}

// The sample is rebuilt once per change of row, however the row changed, and
// never from inside its own rebuild.
TEST_F(StylePickerTest, SampleRebuiltOncePerRowChange)
{
    Window w(dir.path());
    ASSERT_TRUE(w.active);
    int rebuilds = 0;
    QObject::connect(w.picker->RTFSAMPLE, &forms::RichTextBox::change, [&] {
        if (w.picker->RTFSAMPLE->text().isEmpty())
            ++rebuilds;
    });
    w.clickArrow();
    ASSERT_TRUE(w.partsShown(true));

    w.hover(2);
    EXPECT_EQ(rebuilds, 1);
    w.hover(2);
    w.hover(2);
    EXPECT_EQ(rebuilds, 1);
    w.hover(3);
    EXPECT_EQ(rebuilds, 2);
    QTest::keyClick(w.picker->GridFORMAT, Qt::Key_Up);
    EXPECT_EQ(w.model().row(), 2);
    EXPECT_EQ(rebuilds, 3);
    w.model().setCol(2); // a move within the row
    EXPECT_EQ(rebuilds, 3);
    EXPECT_TRUE(w.picker->RTFSAMPLE->text().contains("VENDREL"));
    // Hovering changes only the sample, never the style.
    EXPECT_EQ(w.picker->styleName(), "apa");
    // The cells the current cell left in columns 0 and 2 are greyed.
    EXPECT_EQ(w.model().cellForeColor(3, 0), 0xC0C0C0u);
    EXPECT_NE(w.model().cellForeColor(3, 1), 0xC0C0C0u);
}

TEST_F(StylePickerTest, ArrowAndStyleBoxToggleAllThreeParts)
{
    Window w(dir.path());
    ASSERT_TRUE(w.active);
    EXPECT_TRUE(w.partsShown(false));
    w.clickArrow();
    EXPECT_TRUE(w.partsShown(true));
    EXPECT_EQ(QApplication::focusWidget(), w.picker->GridFORMAT);
    w.clickArrow();
    EXPECT_TRUE(w.partsShown(false));

    // A click on the style box opens it; the list keeps it open when the focus
    // comes back to the box, and the second click closes it.
    QTest::mouseClick(w.picker->TextFORMAT->viewport(), Qt::LeftButton);
    EXPECT_TRUE(w.partsShown(true));
    QTest::mouseClick(w.picker->TextFORMAT->viewport(), Qt::LeftButton);
    EXPECT_TRUE(w.partsShown(false));

    // Down in the style box opens it; the focus going anywhere else closes it.
    w.picker->TextFORMAT->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(w.picker->TextFORMAT, Qt::Key_Down);
    EXPECT_TRUE(w.partsShown(true));
    w.picker->TextFORMAT->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(w.partsShown(true));
    w.picker->GridFORMAT->setFocus(Qt::OtherFocusReason);
    w.elsewhere->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(w.partsShown(false));
}

TEST_F(StylePickerTest, StyleBoxMarksItsFocusAndResetsTheAuthorPanel)
{
    Window w(dir.path());
    ASSERT_TRUE(w.active);
    w.elsewhere->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(w.picker->TextFORMAT->foreColor(), 0x000000u);
    w.picker->TextFORMAT->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(w.picker->TextFORMAT->foreColor(), 0xFF6600u);
    EXPECT_EQ(w.host.authorScrollResets, 1);
    w.elsewhere->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(w.picker->TextFORMAT->foreColor(), 0x000000u);
}

TEST_F(StylePickerTest, MouseChoiceIsAppliedSavedAndSurvivesARestart)
{
    {
        Window w(dir.path());
        ASSERT_TRUE(w.active);
        EXPECT_EQ(w.host.options.OPTcite, "(author, date)");
        w.clickArrow();
        w.hover(3);
        w.click(3);
        EXPECT_EQ(w.picker->styleName(), "harvard original");
        EXPECT_EQ(w.host.options.OPTcite, "(author date, pages)");
        EXPECT_TRUE(w.partsShown(false));
        EXPECT_EQ(w.host.saves, 1);
        EXPECT_EQ(w.model().col(), 0);
        EXPECT_EQ(w.model().colSel(), 2);
    }
    Window again(dir.path());
    EXPECT_EQ(again.picker->styleName(), "harvard original");
    EXPECT_EQ(again.picker->currentRow(), 3);
    EXPECT_EQ(again.host.options.OPTcite, "(author date, pages)");
    EXPECT_TRUE(again.picker->RTFSAMPLE->text().contains("(Vendrel, Ostrey & Pellam 2006, pp. 147-148)"));
}

TEST_F(StylePickerTest, EnterChoiceIsAppliedButNotSaved)
{
    {
        Window w(dir.path());
        ASSERT_TRUE(w.active);
        w.clickArrow();
        w.click(2); // harvard, saved
        w.clickArrow();
        QTest::keyClick(w.picker->GridFORMAT, Qt::Key_Down);
        QTest::keyClick(w.picker->GridFORMAT, Qt::Key_Down);
        QTest::keyClick(w.picker->GridFORMAT, Qt::Key_Return);
        EXPECT_EQ(w.picker->styleName(), "standard");
        EXPECT_EQ(w.host.options.OPTand, "and");
        EXPECT_TRUE(w.partsShown(false));
        EXPECT_EQ(w.host.saves, 1);
    }
    Window again(dir.path());
    EXPECT_EQ(again.picker->styleName(), "harvard");
    EXPECT_EQ(again.picker->currentRow(), 2);
}

TEST_F(StylePickerTest, SettingsApplyInFileOrderAndABadRowKeepsTheCurrentOne)
{
    Window w(dir.path());
    using E = storage::SettingsEntry;
    w.picker->loadSettings({E{E::Kind::Row, {}, 4}, E{E::Kind::Style, "author-date", {}}});
    EXPECT_EQ(w.picker->styleName(), "author-date");
    EXPECT_EQ(w.picker->currentRow(), 4);
    EXPECT_EQ(w.host.options.OPTname, "");
    w.picker->loadSettings({E{E::Kind::Row, {}, std::nullopt}});
    EXPECT_EQ(w.picker->currentRow(), 4);
    EXPECT_EQ(w.model().colSel(), 2);
}

} // namespace
