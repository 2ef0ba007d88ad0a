#include "catalogue/ui/notes_pad.h"

#include "platform/storage/data_files.h"
#include "platform/text/richtext.h"
#include "platform/text/rtf.h"

#include <QFileInfo>
#include <QKeyEvent>

namespace catalogue {

namespace {

constexpr size_t kUndoSteps = 100;

// Where `after` is `before` with one key's character (a letter, or a line
// break's two) typed in, the caret now after it: the position it went in at.
std::optional<int> typedAt(const QString& beforeText, const text::RichText& after, const QString& afterText)
{
    const int added = int(afterText.size() - beforeText.size());
    const int at = after.selStart() - added;
    if ((added != 1 && added != 2) || after.selLength() != 0 || at < 0)
        return std::nullopt;
    if (QStringView(afterText).left(at) != QStringView(beforeText).left(at)
        || QStringView(afterText).mid(at + added) != QStringView(beforeText).mid(at))
        return std::nullopt;
    return at;
}

// The first position at which two texts differ, never inside a line break.
int editStart(const QString& a, const QString& b)
{
    const qsizetype shorter = qMin(a.size(), b.size());
    qsizetype at = 0;
    while (at < shorter && a[at] == b[at])
        ++at;
    if (at > 0 && a[at - 1] == QLatin1Char('\r'))
        --at;
    return int(at);
}

} // namespace

NotesPad::NotesPad(QWidget* parent) : forms::RichTextBox(parent)
{
    setObjectName(QStringLiteral("TextNOTES"));
    text::CharFormat f;
    f.font = QStringLiteral("Tahoma");
    f.size = 9.75;
    setDefaultFormat(f);
    setTag(QStringLiteral("0"));
    setBackColor(kNotesStartColour);
    // A failed save is reported through saveFailed, so the result is not needed here.
    connect(this, &forms::RichTextBox::lostFocus, this, [this] { (void)save(); });
    connect(this, &forms::RichTextBox::dblClick, this, &NotesPad::cycleColour);
    connect(this, &forms::RichTextBox::change, this, &NotesPad::recordEdit);
    restartHistory();
}

QString NotesPad::load()
{
    if (path_.isEmpty())
        return {};
    const storage::ReadResult<QByteArray> notes = storage::readNotesFile(path_);
    readInPart_ = false;
    if (notes) {
        setContent(notes.value);
        readInPart_ = text::isRtfContent(notes.value) && !text::rtf::readsWhole(notes.value);
    }
    restartHistory(); // the notes as loaded are no edit of the user's
    if (notes.refused())
        known_.reset();
    else
        known_ = notes.version;
    baseline_ = textRtf();
    return notes.error;
}

storage::WriteResult NotesPad::save()
{
    if (path_.isEmpty())
        return {false, QStringLiteral("the notes pad has no file.")};
    const QByteArray rtf = textRtf();
    // Unchanged notes are on disk already, as the user left them; so is what
    // the pad could not show of them.
    if (rtf == baseline_)
        return {true, {}};
    const QString name = QLatin1Char('"') + QFileInfo(path_).fileName() + QLatin1Char('"');
    QString why;
    storage::WriteOptions options;
    if (!known_) {
        options.keepOld = true;
        why = name + QStringLiteral(" could not be read when the program started");
    } else {
        options.expected = *known_;
        if (readInPart_) {
            options.keepOld = true;
            why = name + QStringLiteral(" was read only in part");
        }
    }
    // Our RTF is plain ASCII (other characters are escaped).
    storage::WriteResult r = storage::saveNotesFile(path_, QString::fromLatin1(rtf), options);
    if (r.changedOnDisk) {
        // Another window has saved its notes since.
        options = {};
        options.keepOld = true;
        why = name + QStringLiteral(" was changed by another window meanwhile");
        r = storage::saveNotesFile(path_, QString::fromLatin1(rtf), options);
    }
    if (!r) {
        emit saveFailed(r.error);
        return r;
    }
    known_ = r.version;
    readInPart_ = false;
    baseline_ = rtf;
    if (!r.keptAs.isEmpty())
        emit keptAside(why + QStringLiteral(", so it is kept as \"") + QFileInfo(r.keptAs).fileName()
                       + QStringLiteral("\" beside your notes."));
    return r;
}

void NotesPad::cycleColour()
{
    const QString step = tag();
    if (step == QLatin1String("0")) {
        setTag(QStringLiteral("8"));
        setBackColor(0x96FFFF);
    } else if (step == QLatin1String("8")) {
        setTag(QStringLiteral("9"));
        setBackColor(0xFFFFFF);
    } else if (step == QLatin1String("9")) {
        setTag(QStringLiteral("0"));
        setBackColor(kNotesStartColour);
    }
}

void NotesPad::restartHistory()
{
    undo_.clear();
    redo_.clear();
    shown_ = richText();
    shownText_ = shown_.text();
    typing_ = false;
}

void NotesPad::recordEdit()
{
    if (restoring_)
        return;
    const text::RichText& now = richText();
    const QString nowText = now.text();
    // A key typed where the last one left the caret joins that step.
    const std::optional<int> at = typedAt(shownText_, now, nowText);
    if (!(at && typing_ && *at == shown_.selStart())) {
        // An undo brings the caret back to where the edit began.
        text::RichText before = shown_;
        before.setSelStart(at ? *at : editStart(shownText_, nowText));
        undo_.push_back(std::move(before));
        if (undo_.size() > kUndoSteps)
            undo_.erase(undo_.begin());
    }
    redo_.clear();
    typing_ = at.has_value();
    shown_ = now;
    shownText_ = nowText;
}

void NotesPad::restore(std::vector<text::RichText>& from, std::vector<text::RichText>& to)
{
    to.push_back(richText());
    const text::RichText state = std::move(from.back());
    from.pop_back();
    restoring_ = true;
    edit([&](text::RichText& rt) { rt = state; }); // the view keeps its place
    restoring_ = false;
    shown_ = state;
    shownText_ = shown_.text();
    typing_ = false;
}

bool NotesPad::undo()
{
    if (undo_.empty() || locked())
        return false;
    restore(undo_, redo_);
    return true;
}

bool NotesPad::redo()
{
    if (redo_.empty() || locked())
        return false;
    restore(redo_, undo_);
    return true;
}

void NotesPad::keyPressEvent(QKeyEvent* e)
{
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = mods == Qt::ControlModifier;
    if ((ctrl && e->key() == Qt::Key_Z) || e->matches(QKeySequence::Undo)) {
        e->accept();
        undo();
        return;
    }
    if ((ctrl && e->key() == Qt::Key_Y) || e->matches(QKeySequence::Redo)) {
        e->accept();
        redo();
        return;
    }
    forms::RichTextBox::keyPressEvent(e);
}

} // namespace catalogue
