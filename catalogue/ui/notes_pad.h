#pragma once
// The notes pad TextNOTES: a rich-text box whose content is kept in the notes
// file of the user data folder, and whose background steps through three colours
// on a double click. Its tag holds notesColour.

#include "platform/storage/keyed_record.h"
#include "platform/forms/richtextbox.h"

#include <QString>
#include <vector>

namespace catalogue {

constexpr quint32 kNotesStartColour = 0xD2D592;

class NotesPad : public forms::RichTextBox {
    Q_OBJECT
public:
    explicit NotesPad(QWidget* parent = nullptr);

    // The notes file, normally userDataFilePath("note.dll").
    QString filePath() const { return path_; }
    void setFilePath(const QString& path) { path_ = path; }

    // The notes file becomes the pad's content; a missing file leaves it as it
    // is. Says why a file that is there was not read; "" otherwise.
    QString load();
    // FormMain_TextNOTES_LostFocus: the pad's RTF into the notes file, when
    // the notes have changed since they were read or last written; unchanged
    // notes leave the file as it is. A failure also raises saveFailed,
    // whoever asked for the save.
    // What the pad did not write it never replaces unseen: a file it could
    // not read, or read only in part, or one another window has saved since,
    // is kept beside the new one (keptAside).
    storage::WriteResult save();
    // FormMain_TextNOTES_DblClick.
    void cycleColour();

    QString notesColour() const { return tag(); }

    // Ctrl+Z and Ctrl+Y: the user's edits, typing, deleting and pasting, undone
    // and done again. Typing at the caret, one key after the other, is one step.
    bool undo();
    bool redo();

signals:
    void saveFailed(const QString& why);
    // The file that stood there is kept under another name; why says so.
    void keptAside(const QString& why);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void recordEdit();
    void restartHistory();
    void restore(std::vector<text::RichText>& from, std::vector<text::RichText>& to);

    QString path_;
    // The file as last read or written; none while the one there was not read.
    std::optional<storage::FileVersion> known_ = storage::FileVersion{};
    // The file held more than the pad could take in.
    bool readInPart_ = false;
    QByteArray baseline_; // the pad's RTF as last loaded or saved
    // The history is kept as states of the buffer: the document the box shows is
    // rebuilt from the buffer, so the document's own undo would not hold.
    std::vector<text::RichText> undo_, redo_;
    text::RichText shown_; // the buffer as the last edit left it
    QString shownText_;
    bool typing_ = false;    // the last edit was a key typed; the next one at its caret joins it
    bool restoring_ = false; // an undo or redo is writing the buffer
};

} // namespace catalogue
