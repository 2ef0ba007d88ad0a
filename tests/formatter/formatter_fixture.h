#pragma once
// Shared helpers: a record builder and the buffer written as a tagged string,
// <b>…</b> and <i>…</i> around bold and italic text, CR LF between paragraphs.

#include "formatter/reference_formatter.h"
#include "formatter/style_table.h"
#include "tests/support/qt_printers.h"

#include <QString>
#include <initializer_list>
#include <ostream>

namespace formatter_test {

namespace c = catalogue;

inline QString tagged(const text::RichText& list)
{
    QString out;
    bool bold = false, italic = false;
    auto close = [&] {
        if (italic)
            out += QLatin1String("</i>");
        if (bold)
            out += QLatin1String("</b>");
        bold = italic = false;
    };
    bool firstPara = true;
    for (const text::Paragraph& p : list.paragraphs()) {
        if (!firstPara) {
            close();
            out += QLatin1String("\r\n");
        }
        firstPara = false;
        for (const text::Run& r : p.runs) {
            if (r.text.isEmpty())
                continue;
            if (r.format.bold != bold || r.format.italic != italic) {
                close();
                bold = r.format.bold;
                italic = r.format.italic;
                if (bold)
                    out += QLatin1String("<b>");
                if (italic)
                    out += QLatin1String("<i>");
            }
            out += r.text;
        }
    }
    close();
    return out;
}

struct Rec {
    c::CatalogueRecord r;
    int authors = 0;

    explicit Rec(const QString& type) { r[c::mediaType] = type; }
    Rec& author(const QString& last, const QString& first = {}, const QString& other = {},
                const QString& role = {})
    {
        r[c::authorLastNameField(authors)] = last;
        r[c::authorFirstNameField(authors)] = first;
        r[c::authorOtherNamesField(authors)] = other;
        r[c::authorRoleField(authors)] = role;
        ++authors;
        return *this;
    }
    Rec& set(int f, const QString& v) { r[f] = v; return *this; }
    Rec& main(const QString& v) { return set(c::mainTitle, v); }
    Rec& sec(const QString& v) { return set(c::secondaryTitle, v); }
    Rec& date(const QString& v) { return set(c::itemDate, v); }
    Rec& ed(const QString& v) { return set(c::editionOrVolume, v); }
    Rec& iss(const QString& v) { return set(c::issueOrVolume, v); }
    Rec& pub(const QString& v) { return set(c::publisher, v); }
    Rec& place(const QString& v) { return set(c::place, v); }
    Rec& start(const QString& v) { return set(c::startLocator, v); }
    Rec& end(const QString& v) { return set(c::endLocator, v); }
    Rec& web(const QString& v) { return set(c::webAddress, v); }
};

inline formatter::StyleOptions optionsFor(const QString& style)
{
    formatter::StyleOptions o = formatter::initialStyleOptions();
    formatter::applyStyle(style, o);
    return o;
}

// The reference of one record in one style, alone in a fresh buffer.
inline QString formatted(const c::CatalogueRecord& r, const QString& style)
{
    text::RichText list;
    formatter::ReferenceState state;
    formatter::appendReference(r, optionsFor(style), list, state);
    return tagged(list);
}

} // namespace formatter_test

