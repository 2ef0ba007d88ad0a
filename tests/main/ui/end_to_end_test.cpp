// One item from the entry form to a saved catalogue and back: typed, added
// through the toolbar, saved through the file panel, replaced by a new
// catalogue and opened again.
#include "tests/main/ui/main_window_fixture.h"

#include "catalogue/catalogue_file.h"
#include "catalogue/ui/file_panel.h"
#include "entry/ui/entry_panel.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/textbox.h"
#include "platform/grid/flexgrid_model.h"

#include <QMouseEvent>
#include <QTest>

namespace mainwin::test {

namespace {

void doubleClick(forms::FlexGridView& view, int row, int col)
{
    QWidget* vp = view.viewport();
    const QPoint p = view.cellRect(row, col).center() - vp->pos();
    const QPointF g(vp->mapToGlobal(p));
    const auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
        QMouseEvent ev(type, QPointF(p), g, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(vp, &ev);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
}

} // namespace

class EndToEnd : public MainWindowTest {
protected:
    void release(FormMain& f, int index) { f.FormMain_LabelBUTTON_MouseUp(index, 1, 0, 100, 100); }
    int buttonCaptioned(FormMain& f, const QString& caption)
    {
        for (int i = 1; i <= kToolbarButtons; ++i)
            if (f.toolbarColumn().LabelBUTTON(i)->caption().trimmed() == caption)
                return i;
        ADD_FAILURE() << "no button " << caption.toStdString();
        return 1;
    }
};

TEST_F(EndToEnd, AnAddedItemIsSavedAndOpenedAgain)
{
    FormMain& f = start();
    ASSERT_EQ(f.workArea().entryPanel->ComboMEDIA->text(), QStringLiteral("book - author"));
    QTest::keyClicks(f.workArea().entryPanel->TextLASTNAME(0), QStringLiteral("Okafor"));
    QTest::keyClicks(f.workArea().entryPanel->TextARTICLETITLE, QStringLiteral("Rivers of Clay"));
    release(f, buttonCaptioned(f, QStringLiteral("add")));
    ASSERT_EQ(f.itemCount(), 1);
    EXPECT_TRUE(f.shared().catalogueChanged);

    // Saved under a name through the file panel.
    release(f, buttonCaptioned(f, QStringLiteral("save | open")));
    ASSERT_TRUE(f.workArea().filePanel->shown());
    QTest::keyClicks(f.workArea().filePanel->TextFILEMEDIA, QStringLiteral("Fieldwork"));
    ASSERT_TRUE(f.workArea().filePanel->IconCLICK(catalogue::kSaveIcon)->isEnabled());
    QTest::mouseClick(f.workArea().filePanel->IconCLICK(catalogue::kSaveIcon), Qt::LeftButton);
    EXPECT_EQ(f.infoPanel().LabelPOSINFOTITLE->caption(), QStringLiteral("save done"));
    EXPECT_EQ(f.shared().catalogueName, QStringLiteral("Fieldwork"));
    EXPECT_FALSE(f.shared().catalogueChanged);
    EXPECT_FALSE(f.workArea().filePanel->shown());
    EXPECT_TRUE(f.workArea().FrameMAIN->isEnabled());

    // A new catalogue: the double click on "new".
    f.FormMain_LabelBUTTON_DblClick(buttonCaptioned(f, QStringLiteral("new")));
    EXPECT_EQ(f.itemCount(), 0);
    EXPECT_EQ(f.shared().catalogueName, QStringLiteral("unsaved"));

    // Opened again from the saved-catalogue list.
    release(f, buttonCaptioned(f, QStringLiteral("save | open")));
    ASSERT_TRUE(f.workArea().filePanel->shown());
    ASSERT_EQ(f.workArea().filePanel->FileMEDIA, QStringList{QStringLiteral("Fieldwork.quotana")});
    doubleClick(*f.workArea().filePanel->GridSAVE, 0, 1);
    EXPECT_EQ(f.infoPanel().LabelPOSINFOTITLE->caption(), QStringLiteral("media open"));
    EXPECT_EQ(f.shared().catalogueName, QStringLiteral("Fieldwork"));
    ASSERT_EQ(f.itemCount(), 1);
    EXPECT_EQ(f.shared().gridModel->textMatrix(1, catalogue::authorLastNameField(0)), QStringLiteral("Okafor"));
    EXPECT_EQ(f.shared().gridModel->textMatrix(1, catalogue::mainTitle), QStringLiteral("Rivers of Clay"));
    EXPECT_EQ(f.shared().gridModel->textMatrix(1, catalogue::mediaType), QStringLiteral("book - author"));
    EXPECT_FALSE(f.workArea().Grid->isHidden());
    EXPECT_EQ(f.workArea().LabelLIST->caption(), catalogueStatusLine(1, QStringLiteral("Fieldwork")));
}

} // namespace mainwin::test
