#include "help/link_words.h"

#include "platform/text/richtext.h"

namespace help {
namespace {

// The format a click reports at the caret: that of the character before it.
bool underlinedAt(const text::RichText& doc, int caret)
{
    if (doc.length() == 0)
        return false;
    return doc.formatAt(caret > 0 ? caret - 1 : 0).underline;
}

} // namespace

std::optional<LinkWord> linkWordAt(const text::RichText& doc, int caret)
{
    const QString plain = doc.text();
    caret = qBound(0, caret, int(plain.size()));
    if (!underlinedAt(doc, caret))
        return std::nullopt;
    int start = caret;
    while (start > 0 && underlinedAt(doc, start))
        --start;
    qsizetype end = plain.indexOf(QLatin1Char(' '), start);
    if (end < 0)
        end = plain.size();
    LinkWord link;
    link.range = {start, int(end - start)};
    link.word = plain.mid(start, end - start);
    return link;
}

LinkKind linkKind(const QString& word)
{
    if (word == QLatin1String("start"))
        return LinkKind::Tour;
    if (word.contains(QLatin1Char('@')))
        return LinkKind::Mail;
    return LinkKind::Web;
}

int caretAfterLink(const LinkWord& link, int textLength)
{
    return qMin(link.range.start + link.range.length + 1, textLength);
}

} // namespace help
