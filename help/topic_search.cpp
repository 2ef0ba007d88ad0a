#include "help/topic_search.h"

namespace help {

SearchResult searchTopics(const QStringList& titles, const QString& typed, const QString& productName)
{
    QStringList found;
    for (const QString& t : titles)
        if (t.contains(typed, Qt::CaseInsensitive))
            found << t;
    SearchResult r;
    r.rows = helpListRows(found, productName);
    r.notice = searchNotice(int(r.rows.size()), int(titles.size()), typed);
    return r;
}

SearchNotice searchNotice(int matches, int allTitles, const QString& typed)
{
    const QString n = QString::number(matches);
    const QString info = QStringLiteral("INFO");
    const QString information = QStringLiteral("information");
    if (matches == 0)
        return {QStringLiteral("STOP"), QStringLiteral("no help topics"),
                QStringLiteral("there are no matches on '") + typed
                    + QStringLiteral("'. click |clear| and re-type a help topic."),
                true};
    if (matches == allTitles)
        return {info, information, QStringLiteral("there are ") + n + QStringLiteral(" help topics available."), false};
    if (matches > 1)
        return {info, information,
                QStringLiteral("there are ") + n + QStringLiteral(" help topics available similar to '") + typed
                    + QStringLiteral("'."),
                false};
    return {info, information,
            QStringLiteral("there is ") + n + QStringLiteral(" help topic available similar to '") + typed
                + QStringLiteral("'."),
            false};
}

} // namespace help
