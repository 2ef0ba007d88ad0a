// Field rules on arbitrary box text: no crash, the shorthand cascade ends on
// a text no rule matches, and every leaving rule is stable on its own output.
#include "entry/author_panel.h"
#include "entry/field_rules.h"
#include "entry/media_types.h"
#include "entry/roles.h"
#include "entry/slot_captions.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

using namespace entry;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QStringList names = MediaTypeTable::names();
    const int pick = data[0] % (names.size() + 1);
    const QString type = pick < names.size() ? names[pick] : QStringLiteral("Unknown");
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    for (ShorthandBox box : {ShorthandBox::Edition, ShorthandBox::Issue}) {
        const ShorthandResult r = shorthandChange(box, type, text);
        if (shorthandChange(box, type, r.text).changed())
            std::abort();
    }
    const QString edition = editionValidate(type, text);
    if (editionValidate(type, edition) != edition)
        std::abort();
    const QString date = pubDateValidate(text);
    if (pubDateValidate(date) != date)
        std::abort();
    const QString first = firstPageValidate(type, text);
    if (firstPageValidate(type, first) != first)
        std::abort();
    const QString pub = publisherValidate(type, text);
    if (publisherValidate(type, pub) != pub)
        std::abort();
    (void)endLocatorShown(type, text);
    (void)shortTitle(text);
    (void)sortKey(true, text, text, text);
    (void)clickRoleRow(RoleChoiceTable::wordsFor(text), text, data[0] % 4);
    (void)layoutFor(text);

    LastNames lastNames;
    for (int k = 0; k < kAuthorLineCount && k < text.size(); ++k)
        lastNames[static_cast<size_t>(k)] = text.at(k) == QLatin1Char('0') ? QString() : text.mid(k, 1);
    AuthorPanel panel = AuthorPanel::initial();
    panel.lastNamesWritten(lastNames);
    for (std::size_t i = 1; i < size && i < 64; ++i)
        panel.arrowReleased(data[i] % 4 == 0 ? 0 : 1, lastNames);
    if (panel.shownLine < 0 || panel.shownLine > kLastAuthorLine)
        std::abort();
    (void)MediaTypeTable::arrowKeyMoves(data[0] % 67, static_cast<int>(size) - 32);
    return 0;
}
