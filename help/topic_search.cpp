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

QString typedOverDesignText(const QString& now, int caret)
{
    const QString& design = kSearchDesignText;
    // An edit leaves the caret after what it put in: what follows the caret is
    // the design text's own end. A text that does not read so (one the program
    // wrote) is taken whole.
    const qsizetype tail = now.size() - caret;
    if (caret < 0 || tail < 0 || tail > design.size() || QStringView(now).mid(caret) != QStringView(design).right(tail))
        return now;
    const qsizetype end = design.size() - tail; // where the part the edit replaced ended
    const qsizetype limit = qMin<qsizetype>(caret, end);
    qsizetype start = 0;
    while (start < limit && now[start] == design[start])
        ++start;
    return now.mid(start, caret - start);
}

} // namespace help
