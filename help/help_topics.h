#pragma once
// The topic index that start-up builds from the help document's plain text:
// each topic is marked by "{", seven further characters, its title and "}".

#include <QString>
#include <QStringList>

namespace help {

// Titles in document order (ListHELPTOPICS). A marker without its "}" ends the
// scan; one whose "}" comes before the title could start lists nothing.
QStringList scanHelpTopics(const QString& plainText);

// HELPLIST: the titles sorted as text, ascending and case-sensitive, with the two
// group headings ("####&", "####*" endings) shown in bold under their own words.
struct HelpListRow {
    QString text;
    bool bold = false;
};
QList<HelpListRow> helpListRows(const QStringList& titles, const QString& productName);

} // namespace help
