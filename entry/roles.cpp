#include "entry/roles.h"

namespace entry {

QStringList RoleChoiceTable::wordsFor(const QString& mediaType)
{
    static const QStringList editorTypes = {
        QStringLiteral("online journal article"),
        QStringLiteral("journal article - online version"),
        QStringLiteral("journal article - abstract"),
        QStringLiteral("journal article - special issue"),
        QStringLiteral("journal article - supplement"),
        QStringLiteral("monograph"),
        QStringLiteral("journal article"),
    };
    if (mediaType == QLatin1String("audio recording"))
        return {QStringLiteral("Speaker")};
    if (editorTypes.contains(mediaType))
        return {QStringLiteral("Editor")};
    return {QStringLiteral("Writer"), QStringLiteral("Director"), QStringLiteral("Producer")};
}

std::vector<bool> roleTicks(const QStringList& words, const QString& roleText)
{
    std::vector<bool> ticks;
    ticks.reserve(static_cast<size_t>(words.size()));
    for (const QString& w : words)
        ticks.push_back(roleText.contains(w, Qt::CaseInsensitive));
    return ticks;
}

QString joinRoleWords(const QStringList& words, const std::vector<bool>& ticks)
{
    QString out;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (static_cast<size_t>(i) >= ticks.size() || !ticks[static_cast<size_t>(i)])
            continue;
        if (!out.isEmpty())
            out += QLatin1Char('/');
        out += words[i];
    }
    return out;
}

void toggleRoleTick(std::vector<bool>& ticks, int row)
{
    if (row < 0 || static_cast<size_t>(row) >= ticks.size())
        return;
    ticks[static_cast<size_t>(row)] = !ticks[static_cast<size_t>(row)];
}

QString clickRoleRow(const QStringList& words, const QString& roleText, int row)
{
    std::vector<bool> ticks = roleTicks(words, roleText);
    toggleRoleTick(ticks, row);
    return joinRoleWords(words, ticks);
}

} // namespace entry
