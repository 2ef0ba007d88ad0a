#pragma once
// The five referencing styles and the option set the formatter and the cite
// toolbar read. A style acts only through its fourteen option values.

#include "platform/text/richtext.h"

#include <QString>
#include <QVector>
#include <array>

namespace formatter {

struct StyleOptions {
    QString OPTtitle;
    QString OPTname;
    QString OPTnameupper;
    QString OPTand;
    QString OPTdate;
    QString OPTstop;
    QString OPTedition;
    QString OPTvol;
    QString OPTvolitalic;
    QString OPTvolbold;
    QString OPTissue;
    QString OPTpage;
    QString OPTpublish;
    QString OPTcite;

    friend bool operator==(const StyleOptions&, const StyleOptions&) = default;
};

// The option names in the order a style writes them, with their members.
struct OptionField {
    const char* name;
    QString StyleOptions::*member;
};
const std::array<OptionField, 14>& optionFields();

// The values the option set holds before any style is applied.
StyleOptions initialStyleOptions();

// One format span of a style's fixed sample reference (positions within it).
struct SampleSpan {
    text::Style style;
    int start;
    int length;
};

struct ReferenceStyle {
    QString name;
    QString description;
    QString discipline;
    StyleOptions options;
    QString sampleReference;
    QString sampleCitation;
    QVector<SampleSpan> sampleSpans; // to be applied in this order
};

// The five styles in their fixed row order.
const std::array<ReferenceStyle, 5>& styleTable();

// The style with exactly this name (case-sensitive, no trimming), or nullptr.
const ReferenceStyle* findStyle(const QString& name);

// Writes all fourteen values of the named style into options. An unknown name
// changes nothing and returns false.
bool applyStyle(const QString& name, StyleOptions& options);

} // namespace formatter
