#include "platform/storage/data_files.h"
#include "catalogue/ui/notes_pad.h"
#include "tests/support/file_permissions.h"
#include "tests/support/temp_program_dir.h"

#include <QApplication>
#include <QLineEdit>
#include <QClipboard>
#include <QMouseEvent>
#include <QTest>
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
    EXPECT_TRUE(storage::readNotesFile(pad->filePath()).value.contains("kept"));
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

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void putBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// A notes file the pad could not read stays as it is while the pad holds
// nothing new; notes typed over it keep it beside, under a name the pad says.
TEST(NotesPad, AFileItCouldNotReadIsNeverWipedAndKeptBesideNewNotes)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        QFile::Permissions mode;
    };
    const QByteArray big = "{\\rtf1 " + QByteArray(9'000'000, 'x') + "}\r\n";
    const Case cases[] = {
        {"too large", big, QFile::ReadOwner | QFile::WriteOwner},
        {"may not be read", "{\\rtf1 private}\r\n", QFile::WriteOwner},
    };
    for (const Case& c : cases) {
        TempProgramDir dir;
        const QString path = dir.file(QStringLiteral("note.dll"));
        putBytes(path, c.bytes);
        ASSERT_TRUE(QFile::setPermissions(path, c.mode));
        PermissionsApply permissions;
        if (!permissions.active())
            GTEST_SKIP() << "file permissions do not apply here";
        NotesPad pad;
        pad.setFilePath(path);
        EXPECT_FALSE(pad.load().isEmpty()) << c.what;
        QStringList kept;
        QObject::connect(&pad, &NotesPad::keptAside, [&](const QString& why) { kept << why; });

        EXPECT_TRUE(pad.save()) << c.what; // nothing new: nothing written
        EXPECT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        EXPECT_EQ(bytesOf(path), c.bytes) << c.what;
        ASSERT_TRUE(QFile::setPermissions(path, c.mode));
        EXPECT_TRUE(kept.isEmpty());

        pad.setText(QStringLiteral("new notes"));
        ASSERT_TRUE(pad.save()) << c.what;
        ASSERT_EQ(kept.size(), 1) << c.what;
        EXPECT_EQ(kept.front(), "\"note.dll\" could not be read when the program started, "
                                "so it is kept as \"note.dll.kept\" beside your notes.");
        EXPECT_TRUE(storage::readNotesFile(path).value.contains("new notes"));
        EXPECT_TRUE(QFile::setPermissions(dir.file(QStringLiteral("note.dll.kept")), QFile::ReadOwner));
        EXPECT_EQ(bytesOf(dir.file(QStringLiteral("note.dll.kept"))), c.bytes) << c.what;
        // From now on the file is the pad's own.
        pad.setText(QStringLiteral("newer notes"));
        ASSERT_TRUE(pad.save());
        EXPECT_EQ(kept.size(), 1);
    }
}

// Two windows, one notes file: the notes the other window saved are never
// replaced unseen.
TEST(NotesPad, NotesAnotherWindowSavedAreNotReplacedUnseen)
{
    TempProgramDir dir;
    const QString path = dir.file(QStringLiteral("note.dll"));
    putBytes(path, "{\\rtf1 old}\r\n");
    NotesPad first, second;
    for (NotesPad* p : {&first, &second}) {
        p->setFilePath(path);
        p->load();
    }
    QStringList kept;
    QObject::connect(&second, &NotesPad::keptAside, [&](const QString& why) { kept << why; });

    first.setText(QStringLiteral("the first window's notes"));
    ASSERT_TRUE(first.save());
    // The second window, its pad untouched, ends: the first one's notes stand.
    ASSERT_TRUE(second.save());
    EXPECT_TRUE(storage::readNotesFile(path).value.contains("the first window's notes"));
    EXPECT_TRUE(kept.isEmpty());

    // With notes of its own, it writes them and keeps the other ones beside.
    second.setText(QStringLiteral("the second window's notes"));
    ASSERT_TRUE(second.save());
    EXPECT_TRUE(storage::readNotesFile(path).value.contains("the second window's notes"));
    EXPECT_TRUE(storage::readNotesFile(dir.file(QStringLiteral("note.dll.kept"))).value.contains(
        "the first window's notes"));
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.front(), "\"note.dll\" was changed by another window meanwhile, "
                            "so it is kept as \"note.dll.kept\" beside your notes.");

    // The first window, untouched since its own save, ends: the second one's notes stand.
    ASSERT_TRUE(first.save());
    EXPECT_TRUE(storage::readNotesFile(path).value.contains("the second window's notes"));
}

// Undo and redo are the user's: the notes as loaded are where undo stops, typing
// at the caret is one step, and a paste, by keys or by the toolbar, is one more.
TEST(NotesPad, CtrlZUndoesTheUsersEditsAndCtrlYRedoesThem)
{
    TempProgramDir dir;
    const QString path = dir.file(QStringLiteral("note.dll"));
    ASSERT_TRUE(storage::saveNotesFile(path, QStringLiteral("{\\rtf1\\ansi loaded notes\\par}")));
    NotesPad pad;
    pad.setFilePath(path);
    pad.load();
    pad.show();
    const QString loaded = pad.text();
    ASSERT_TRUE(loaded.startsWith(QStringLiteral("loaded notes")));
    const auto key = [&](int k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(&pad, Qt::Key(k), mods); };
    const auto undo = [&] { key(Qt::Key_Z, Qt::ControlModifier); };
    const auto redo = [&] { key(Qt::Key_Y, Qt::ControlModifier); };

    undo(); // the load is no edit: nothing to undo
    EXPECT_EQ(pad.text(), loaded);

    pad.setSelStart(12);
    QTest::keyClicks(&pad, QStringLiteral(" and more"));
    const QString typed = pad.text();
    EXPECT_TRUE(typed.startsWith(QStringLiteral("loaded notes and more")));
    undo();
    EXPECT_EQ(pad.text(), loaded); // the whole run of typing
    EXPECT_EQ(pad.selStart(), 12);
    undo();
    EXPECT_EQ(pad.text(), loaded);
    redo();
    EXPECT_EQ(pad.text(), typed);
    redo();
    EXPECT_EQ(pad.text(), typed);

    // A caret moved between two runs of typing makes them two steps.
    key(Qt::Key_Home);
    QTest::keyClicks(&pad, QStringLiteral("my "));
    EXPECT_TRUE(pad.text().startsWith(QStringLiteral("my loaded notes and more")));
    undo();
    EXPECT_EQ(pad.text(), typed);
    undo();
    EXPECT_EQ(pad.text(), loaded);
    redo();
    redo();
    EXPECT_TRUE(pad.text().startsWith(QStringLiteral("my loaded notes and more")));

    // Pastes: with Ctrl+V and as the toolbar's paste writes them.
    const QString before = pad.text();
    key(Qt::Key_Home);
    QApplication::clipboard()->setText(QStringLiteral("pasted "));
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(pad.text().startsWith(QStringLiteral("pasted my")));
    pad.setSelStart(0);
    pad.setSelRtf("{\\rtf1\\ansi {\\b bold }}");
    EXPECT_TRUE(pad.text().startsWith(QStringLiteral("bold pasted my")));
    undo();
    EXPECT_TRUE(pad.text().startsWith(QStringLiteral("pasted my")));
    undo();
    EXPECT_EQ(pad.text(), before);

    // A new edit after an undo leaves nothing to redo.
    key(Qt::Key_Home);
    key(Qt::Key_Backspace); // nothing before the caret: no step
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Delete);
    EXPECT_TRUE(pad.text().startsWith(QStringLiteral("loaded notes and more")));
    redo();
    EXPECT_TRUE(pad.text().startsWith(QStringLiteral("loaded notes and more")));
    undo();
    EXPECT_EQ(pad.text(), before);

    // Typing, the caret moved at once, typing again: the second run is undone
    // alone, and so is typing right after an undo.
    key(Qt::Key_End);
    QTest::keyClicks(&pad, QStringLiteral("!"));
    const QString once = pad.text();
    key(Qt::Key_Home);
    QTest::keyClicks(&pad, QStringLiteral("so "));
    undo();
    EXPECT_EQ(pad.text(), once);
    QTest::keyClicks(&pad, QStringLiteral("all "));
    undo();
    EXPECT_EQ(pad.text(), once);
}
