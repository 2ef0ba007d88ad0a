#include "catalogue/data_files.h"
#include "catalogue/ui/notes_pad.h"
#include "tests/support/temp_program_dir.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

using catalogue::NotesPad;

namespace {

void doubleClickPad(NotesPad& pad)
{
    const QPoint p(5, 5);
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                           QEvent::MouseButtonRelease}) {
        QMouseEvent ev(t, QPointF(p), QPointF(pad.viewport()->mapToGlobal(p)), Qt::LeftButton,
                       t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pad.viewport(), &ev);
    }
}

TEST(NotesPad, NotesSurviveARestartWithTheirFormat)
{
    TempProgramDir dir;
    const QString path = dir.file(QStringLiteral("note.dll"));
    {
        NotesPad pad;
        pad.setFilePath(path);
        pad.load(); // no file yet: stays empty
        EXPECT_EQ(pad.text(), "");
        pad.setText(QStringLiteral("read chapter 3\r\ncafé, naïve"));
        pad.setSelStart(0);
        pad.setSelLength(4);
        pad.setSelBold(true);
        ASSERT_TRUE(pad.save());
    }
    const QByteArray bytes = [&] {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }();
    EXPECT_TRUE(bytes.startsWith("{\\rtf"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));

    NotesPad again;
    again.setFilePath(path);
    again.load();
    EXPECT_EQ(again.text(), "read chapter 3\r\ncafé, naïve");
    again.setSelStart(0);
    again.setSelLength(4);
    EXPECT_EQ(again.selBold(), std::optional<bool>(true));
}

TEST(NotesPad, APlainTextFileLoadsAsText)
{
    TempProgramDir dir;
    const QString path = dir.file(QStringLiteral("note.dll"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("just text\r\n");
    f.close();
    NotesPad pad;
    pad.setFilePath(path);
    pad.load();
    EXPECT_EQ(pad.text(), "just text");
}

TEST(NotesPad, LosingTheFocusSavesTheNotes)
{
    TempProgramDir dir;
    QWidget window;
    auto* pad = new NotesPad(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 200);
    pad->setFilePath(dir.file(QStringLiteral("note.dll")));
    window.show();
    QApplication::setActiveWindow(&window);
    pad->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    pad->setText(QStringLiteral("kept"));
    other->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(catalogue::readNotesFile(pad->filePath()).value_or("").contains("kept"));
}

TEST(NotesPad, DoubleClicksCycleThreeColoursAndARestartStartsAgain)
{
    NotesPad pad;
    pad.resize(200, 100);
    pad.show();
    EXPECT_EQ(pad.notesColour(), "0");
    EXPECT_EQ(pad.backColor(), 0xD2D592u);
    const quint32 expected[] = {0x96FFFF, 0xFFFFFF, 0xD2D592, 0x96FFFF};
    const char* steps[] = {"8", "9", "0", "8"};
    for (int i = 0; i < 4; ++i) {
        doubleClickPad(pad);
        EXPECT_EQ(pad.backColor(), expected[i]) << i;
        EXPECT_EQ(pad.notesColour(), steps[i]) << i;
    }
    pad.setTag(QStringLiteral("x"));
    pad.cycleColour();
    EXPECT_EQ(pad.backColor(), 0x96FFFFu);

    NotesPad fresh;
    EXPECT_EQ(fresh.backColor(), 0xD2D592u);
}

} // namespace
