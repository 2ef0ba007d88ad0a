#include "help/help_topics.h"

#include <algorithm>

namespace help {

QStringList scanHelpTopics(const QString& text)
{
    constexpr qsizetype kSkip = 8; // "{" and seven characters before the title
    QStringList titles;
    qsizetype p = -1; // 0-based: search from p + 1
    for (;;) {
        const qsizetype o = text.indexOf(QLatin1Char('{'), p + 1);
        if (o < 0)
            break;
        const qsizetype c = text.indexOf(QLatin1Char('}'), o);
        if (c < 0)
            break;
        if (c >= o + kSkip)
            titles << text.mid(o + kSkip, c - o - kSkip);
        p = c;
    }
    return titles;
}

QList<HelpListRow> helpListRows(const QStringList& titles, const QString& productName)
{
    QStringList sorted = titles;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
    QList<HelpListRow> rows;
    rows.reserve(sorted.size());
    for (const QString& t : sorted) {
        if (t.endsWith(QLatin1String("####&")))
            rows.append({QStringLiteral("what do you want to do?"), true});
        else if (t.endsWith(QLatin1String("####*")))
            rows.append({productName + QStringLiteral(" help topics"), true});
        else
            rows.append({t, false});
    }
    return rows;
}

} // namespace help
