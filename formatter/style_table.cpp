#include "formatter/style_table.h"

namespace formatter {

namespace {

const QString kQuote = QStringLiteral("\"");

StyleOptions makeOptions(std::array<const char*, 14> v)
{
    StyleOptions o;
    const auto& fields = optionFields();
    for (size_t i = 0; i < fields.size(); ++i)
        o.*(fields[i].member) = QString::fromUtf8(v[i]);
    return o;
}

SampleSpan spanOf(const QString& reference, text::Style style, const QString& covered, int skip = 0)
{
    const int at = static_cast<int>(reference.indexOf(covered));
    return SampleSpan{style, at + skip, static_cast<int>(covered.size()) - skip};
}

std::array<ReferenceStyle, 5> buildTable()
{
    using text::Style;
    const QString authorsAnd = QStringLiteral("Vendrel, G. D., Ostrey, J. S. and Pellam, T., Jr. (2006). ");
    const QString quotedTitle = kQuote + QStringLiteral("Chocolate tart with orange sorbet") + kQuote;

    std::array<ReferenceStyle, 5> t;

    t[0].name = QStringLiteral("apa");
    t[0].description = QStringLiteral("format based on the publication manual of the apa fifth edition");
    t[0].discipline = QStringLiteral("psychology");
    t[0].options = makeOptions({"", ",", "standard", "&", ".", ".", " (", "", "1", "0", "", "", ":",
                                "(author, date)"});
    t[0].sampleReference = QStringLiteral(
        "Vendrel, G. D., Ostrey, J. S., & Pellam, T., Jr. (2006). Chocolate tart with orange sorbet. "
        "The good food guide, 3(7), 147-148.");
    t[0].sampleCitation = QStringLiteral("(Vendrel, Ostrey, & Pellam, 2006)");
    t[0].sampleSpans = {spanOf(t[0].sampleReference, Style::Italic, QStringLiteral("The good food guide, 3"))};

    t[1].name = QStringLiteral("author-date");
    t[1].description = QStringLiteral("general referencing style with author and date citations");
    t[1].discipline = QStringLiteral("general");
    t[1].options = makeOptions({"\"", "", "standard", "and", ".", ",", ", ", "", "0", "1", "", "", ",",
                                "(author, date)"});
    t[1].sampleReference = authorsAnd + quotedTitle + QStringLiteral(". The good food guide, 3(7), 147-148.");
    t[1].sampleCitation = QStringLiteral("(Vendrel, Ostrey and Pellam, 2006)");
    t[1].sampleSpans = {spanOf(t[1].sampleReference, Style::Bold, QStringLiteral("guide, 3"), 7),
                        spanOf(t[1].sampleReference, Style::Italic, QStringLiteral("The good food guide,"))};

    t[2].name = QStringLiteral("harvard");
    t[2].description = QStringLiteral("updated harvard format with uppercase authors");
    t[2].discipline = QStringLiteral("science");
    t[2].options = makeOptions({"", "", "uppercase", "&", "", ",", ", ", "", "0", "0", "", "", ",",
                                "(author, date)"});
    t[2].sampleReference = QStringLiteral(
        "VENDREL, G. D., OSTREY, J. S. & PELLAM, T., JR. (2006) Chocolate tart with orange sorbet. "
        "The good food guide, 3(7), 147-148.");
    t[2].sampleCitation = QStringLiteral("(Vendrel, Ostrey & Pellam, 2006)");
    t[2].sampleSpans = {spanOf(t[2].sampleReference, Style::Italic, QStringLiteral("The good food guide, "))};

    t[3].name = QStringLiteral("harvard original");
    t[3].description = QStringLiteral("original harvard format with cited page references");
    t[3].discipline = QStringLiteral("science");
    t[3].options = makeOptions({"", "", "standard", "&", "", ",", ", ", "", "0", "0", "", "", ",",
                                "(author date, pages)"});
    t[3].sampleReference = QStringLiteral(
        "Vendrel, G. D., Ostrey, J. S. & Pellam, T., Jr. (2006) Chocolate tart with orange sorbet. "
        "The good food guide, 3(7), 147-148.");
    t[3].sampleCitation = QStringLiteral("(Vendrel, Ostrey & Pellam 2006, pp. 147-148)");
    t[3].sampleSpans = {spanOf(t[3].sampleReference, Style::Italic, QStringLiteral("The good food guide, "))};

    t[4].name = QStringLiteral("standard");
    t[4].description = QStringLiteral("general standard referencing style");
    t[4].discipline = QStringLiteral("general");
    t[4].options = makeOptions({"\"", "", "standard", "and", ".", ",", ", ", "vol.", "1", "0", "no.",
                                "p./pp.", ",", "(author, date)"});
    t[4].sampleReference =
        authorsAnd + quotedTitle + QStringLiteral(". The good food guide, vol. 3, no. 7, pp. 147-148.");
    t[4].sampleCitation = QStringLiteral("(Vendrel, Ostrey and Pellam, 2006)");
    t[4].sampleSpans = {spanOf(t[4].sampleReference, Style::Italic, QStringLiteral("The good food guide,"))};

    return t;
}

} // namespace

const std::array<OptionField, 14>& optionFields()
{
    static const std::array<OptionField, 14> fields{{
        {"OPTtitle", &StyleOptions::OPTtitle},
        {"OPTname", &StyleOptions::OPTname},
        {"OPTnameupper", &StyleOptions::OPTnameupper},
        {"OPTand", &StyleOptions::OPTand},
        {"OPTdate", &StyleOptions::OPTdate},
        {"OPTstop", &StyleOptions::OPTstop},
        {"OPTedition", &StyleOptions::OPTedition},
        {"OPTvol", &StyleOptions::OPTvol},
        {"OPTvolitalic", &StyleOptions::OPTvolitalic},
        {"OPTvolbold", &StyleOptions::OPTvolbold},
        {"OPTissue", &StyleOptions::OPTissue},
        {"OPTpage", &StyleOptions::OPTpage},
        {"OPTpublish", &StyleOptions::OPTpublish},
        {"OPTcite", &StyleOptions::OPTcite},
    }};
    return fields;
}

StyleOptions initialStyleOptions()
{
    return makeOptions({"", ",", "standard", "&", ".", ".", "", "", "1", "0", "", "", ":", "author, year"});
}

const std::array<ReferenceStyle, 5>& styleTable()
{
    static const std::array<ReferenceStyle, 5> table = buildTable();
    return table;
}

const ReferenceStyle* findStyle(const QString& name)
{
    for (const ReferenceStyle& s : styleTable())
        if (s.name == name)
            return &s;
    return nullptr;
}

bool applyStyle(const QString& name, StyleOptions& options)
{
    const ReferenceStyle* s = findStyle(name);
    if (!s)
        return false;
    for (const OptionField& f : optionFields())
        options.*(f.member) = s->options.*(f.member);
    return true;
}

} // namespace formatter
