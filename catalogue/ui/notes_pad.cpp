#include "catalogue/ui/notes_pad.h"

#include "platform/storage/data_files.h"
#include "platform/text/rtf.h"

#include <QFileInfo>

namespace catalogue {

namespace {

// What the pad takes as rich text rather than as plain text.
bool isRichText(const QByteArray& bytes)
{
    qsizetype i = 0;
    while (i < bytes.size() && QChar::isSpace(uchar(bytes[i])))
        ++i;
    return QByteArrayView(bytes).sliced(i).startsWith("{\\rtf");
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
}

QString NotesPad::load()
{
    if (path_.isEmpty())
        return {};
    QString refused;
    storage::FileVersion read;
    readInPart_ = false;
    if (const std::optional<QByteArray> bytes = storage::readNotesFile(path_, &refused, &read)) {
        setContent(*bytes);
        readInPart_ = isRichText(*bytes) && !text::rtf::readsWhole(*bytes);
    }
    if (refused.isEmpty())
        known_ = read;
    else
        known_.reset();
    baseline_ = textRtf();
    return refused;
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

} // namespace catalogue
