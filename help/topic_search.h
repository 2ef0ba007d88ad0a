#pragma once
// The type-ahead search over the topic titles and the notice that reports its result.

#include "help/help_topics.h"

#include <QString>
#include <QStringList>

namespace help {

struct SearchNotice {
    QString icon; // "INFO" or "STOP"
    QString title;
    QString text;
    bool beep = false;
    friend bool operator==(const SearchNotice&, const SearchNotice&) = default;
};

struct [[nodiscard]] SearchResult {
    QList<HelpListRow> rows; // sorted, headings marked
    SearchNotice notice;
};

// The titles that contain `typed`, ignoring case (an empty text is in every title),
// as topic-list rows, and the notice for that many matches among all `titles`.
SearchResult searchTopics(const QStringList& titles, const QString& typed, const QString& productName);

SearchNotice searchNotice(int matches, int allTitles, const QString& typed);

// What the search box shows before the user types into it; it is no search.
inline const QString kSearchDesignText = QStringLiteral("type a help topic name");

// What the user's first edit of the search box put into the design text, with
// the caret where that edit left it: typing or pasting anywhere in it, or over
// a part of it, gives what was typed; deleting from it gives "". A text the
// edit cannot have made so is returned as it stands.
QString typedOverDesignText(const QString& now, int caret);

} // namespace help
