#include "catalogue/ui/notes_pad.h"

#include "catalogue/data_files.h"

namespace catalogue {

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
    if (const std::optional<QByteArray> bytes = readNotesFile(path_, &refused))
        setContent(*bytes);
    return refused;
}

WriteResult NotesPad::save()
{
    if (path_.isEmpty())
        return {false, QStringLiteral("the notes pad has no file.")};
    // Our RTF is plain ASCII (other characters are escaped).
    WriteResult r = saveNotesFile(path_, QString::fromLatin1(textRtf()));
    if (!r)
        emit saveFailed(r.error);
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
