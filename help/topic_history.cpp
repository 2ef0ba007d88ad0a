#include "help/topic_history.h"

namespace help {

bool addToHistory(QStringList& history, const QString& title)
{
    if (history.contains(title, Qt::CaseSensitive))
        return false;
    history.prepend(title);
    while (history.size() > kHistoryRows)
        history.removeLast();
    return true;
}

} // namespace help
