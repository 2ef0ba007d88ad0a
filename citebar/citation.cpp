#include "citebar/citation.h"

#include "formatter/reference_formatter.h"
#include "platform/text/characters.h"

namespace citebar {

using catalogue::CatalogueRecord;
using formatter::StyleOptions;

CiteForm citeForm(const QString& OPTcite)
{
    if (OPTcite == QLatin1String("(author, date)"))
        return CiteForm::AuthorDate;
    if (OPTcite == QLatin1String("(author date, pages)"))
        return CiteForm::AuthorDatePages;
    return CiteForm::None;
}

QString composeCitationAuthors(const CatalogueRecord& row, const StyleOptions& options)
{
    if (row.authorLastName(0).isEmpty())
        return u'"' + row[catalogue::mainTitle] + u'"';

    // The first empty surname ends the list; authors after a gap are never cited.
    int count = 0;
    while (count < catalogue::kAuthorLines && !row.authorLastName(count).isEmpty())
        ++count;
    const bool citedBefore = row[catalogue::checkMark] == kEtAl;

    QString out;
    for (int k = 0; k < count; ++k) {
        if (k == formatter::kEtAlLimit) {
            out += QLatin1String(", et al.");
            break;
        }
        if (k == 1 && count >= 3 && citedBefore) {
            out += QLatin1String(" et al.");
            break;
        }
        if (k >= 1) {
            if (count == 2)
                out += u' ' + options.OPTand + u' ';
            else if (k == count - 1)
                out += options.OPTname + u' ' + options.OPTand + u' ';
            else
                out += QLatin1String(", ");
        }
        out += row.authorLastName(k);
    }
    return out;
}

QString citationYear(const CatalogueRecord& row) { return text::leftWhole(row[catalogue::itemDate], 4); }

QString citationPages(const CatalogueRecord& row)
{
    const QString& first = row[catalogue::startLocator];
    const QString& last = row[catalogue::endLocator];
    if (!last.isEmpty())
        return QLatin1String(", pp. ") + text::leftWhole(first, 4) + u'-' + text::leftWhole(last, 4);
    if (!first.isEmpty())
        return QLatin1String(", p. ") + text::leftWhole(first, 4);
    return {};
}

QString composeItemPart(const CatalogueRecord& row, const StyleOptions& options)
{
    switch (citeForm(options.OPTcite)) {
    case CiteForm::AuthorDate:
        return composeCitationAuthors(row, options) + QLatin1String(", ") + citationYear(row);
    case CiteForm::AuthorDatePages:
        return composeCitationAuthors(row, options) + u' ' + citationYear(row) + citationPages(row);
    case CiteForm::None:
        break;
    }
    return {};
}

Citation citeMarkedItems(const std::vector<ListItem>& marked, const ListItem* lastClicked,
                         const StyleOptions& options)
{
    Citation c;
    const bool hasForm = citeForm(options.OPTcite) != CiteForm::None;
    QString body;
    if (hasForm) {
        for (const ListItem& item : marked) {
            if (!body.isEmpty())
                body += QLatin1String("; ");
            body += composeItemPart(item.record, options);
            c.cited.push_back(item.row);
        }
    }
    if (c.cited.empty()) {
        // Nothing marked (or nothing the style can cite): the row last clicked alone.
        if (!lastClicked)
            return c;
        if (hasForm) {
            body = composeItemPart(lastClicked->record, options);
            c.cited.push_back(lastClicked->row);
        }
    }
    c.deliver = true;
    c.text = u'(' + body + u')';
    return c;
}

Citation citeCurrentItem(const ListItem& item, const StyleOptions& options)
{
    Citation c;
    const CiteForm form = citeForm(options.OPTcite);
    if (form == CiteForm::None)
        return c;
    QString text = composeCitationAuthors(item.record, options) + QLatin1String(" (") + citationYear(item.record);
    if (form == CiteForm::AuthorDatePages)
        text += citationPages(item.record);
    text += u')';
    c.deliver = true;
    c.text = text;
    c.cited.push_back(item.row);
    return c;
}

} // namespace citebar
