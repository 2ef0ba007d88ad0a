#include "entry/field_rules.h"

#include "platform/text/characters.h"

#include <QDate>

#include <algorithm>
#include <array>

namespace entry {

namespace {

// "in any case": each of the last characters lower-cased on its own, so a
// character whose lower case is longer cannot shift the comparison.
bool endsWithAnyCase(const QString& text, QLatin1String suffix)
{
    const qsizetype n = suffix.size();
    if (text.size() < n)
        return false;
    const qsizetype base = text.size() - n;
    for (qsizetype i = 0; i < n; ++i)
        if (text.at(base + i).toLower() != QLatin1Char(suffix.at(i)))
            return false;
    return true;
}

bool startsWithAnyCase(const QString& text, QLatin1String prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i)
        if (text.at(i).toLower() != QLatin1Char(prefix.at(i)))
            return false;
    return true;
}

bool isRecording(const QString& t)
{
    return t == QLatin1String("music recording") || t == QLatin1String("audio recording");
}
bool isVideo(const QString& t) { return t == QLatin1String("video recording"); }
bool isBookLike(const QString& t)
{
    return t.startsWith(QLatin1String("book")) || t.startsWith(QLatin1String("encyclopaedia"))
        || t == QLatin1String("brochure") || t == QLatin1String("dictionary");
}
bool isMonograph(const QString& t) { return t == QLatin1String("monograph"); }

struct Rule {
    bool (*applies)(const QString&);
    bool expansion;
    QLatin1String test;
    QLatin1String word; // expansions only
};

constexpr QLatin1String none{""};

const std::array<Rule, 8> kEditionRules = {{
    {isVideo, true, QLatin1String("vh"), QLatin1String("VHS")},
    {isVideo, true, QLatin1String("dv"), QLatin1String("DVD")},
    {isRecording, true, QLatin1String("cd"), QLatin1String("CD")},
    {isRecording, true, QLatin1String("ca"), QLatin1String("Cassette")},
    {isRecording, false, QLatin1String("casset"), none},
    {isRecording, true, QLatin1String("re"), QLatin1String("Record")},
    {isRecording, false, QLatin1String("reco"), none},
    {isBookLike, true, QLatin1String("re"), QLatin1String("Rev.")},
}};

const std::array<Rule, 6> kIssueRules = {{
    {isMonograph, true, QLatin1String("se"), QLatin1String("Serial No. ")},
    {isMonograph, false, QLatin1String("serial no"), none},
    {isMonograph, true, QLatin1String("wh"), QLatin1String("Whole No. ")},
    {isMonograph, false, QLatin1String("whole no"), none},
    {isMonograph, true, QLatin1String("pa"), QLatin1String("Pt. ")},
    {isMonograph, false, QLatin1String("pt"), none},
}};

template <size_t N>
int firstFiring(const std::array<Rule, N>& rules, const QString& type, const QString& start,
                const QString& current, int fromRule)
{
    for (int r = std::max(fromRule, 1); r <= static_cast<int>(N); ++r) {
        const Rule& rule = rules[static_cast<size_t>(r - 1)];
        if (!rule.applies(type))
            continue;
        if (rule.expansion ? start.endsWith(rule.test) : endsWithAnyCase(current, rule.test))
            return r;
    }
    return 0;
}

int firstFiring(ShorthandBox box, const QString& type, const QString& start, const QString& current,
                int fromRule)
{
    return box == ShorthandBox::Edition ? firstFiring(kEditionRules, type, start, current, fromRule)
                                        : firstFiring(kIssueRules, type, start, current, fromRule);
}

const Rule& ruleAt(ShorthandBox box, int r)
{
    return box == ShorthandBox::Edition ? kEditionRules[static_cast<size_t>(r - 1)]
                                        : kIssueRules[static_cast<size_t>(r - 1)];
}

} // namespace

std::optional<ShorthandWrite> nextShorthandWrite(ShorthandBox box, const QString& mediaType,
                                                 const QString& startingText, const QString& currentText,
                                                 int fromRule)
{
    const int r = firstFiring(box, mediaType, startingText, currentText, fromRule);
    if (r == 0)
        return std::nullopt;
    const Rule& rule = ruleAt(box, r);
    if (rule.expansion)
        return ShorthandWrite{r, startingText.chopped(2) + rule.word};
    return ShorthandWrite{r, currentText.chopped(rule.test.size())};
}

ShorthandResult shorthandChange(ShorthandBox box, const QString& mediaType, const QString& text)
{
    // Each run fires at most one rule: the expansion suffixes exclude one
    // another and the erasure suffixes, and a nested run always ends on a
    // text that no erasure matches. So once a run's write and its nested run
    // are done, the rest of that run finds nothing, and the nesting unrolls
    // into a chain in which every run starts from the text just written.
    ShorthandResult res;
    res.text = text;
    for (;;) {
        const int r = firstFiring(box, mediaType, res.text, res.text, 1);
        if (r == 0)
            break;
        const Rule& rule = ruleAt(box, r);
        if (rule.expansion) {
            res.text.chop(2);
            res.text += rule.word;
        } else {
            res.text.chop(rule.test.size());
        }
        res.rules.push_back(r);
    }
    if (!res.rules.empty())
        res.caret = static_cast<int>(res.text.size());
    return res;
}

bool editionKeptAsTyped(const QString& t)
{
    static const std::array<QLatin1String, 7> kept = {
        QLatin1String("music recording"), QLatin1String("audio recording"), QLatin1String("video recording"),
        QLatin1String("report - author"), QLatin1String("report - editor"), QLatin1String("computer software"),
        QLatin1String("data file"),
    };
    for (const auto& k : kept)
        if (t == k)
            return true;
    return false;
}

QString editionValidate(const QString& mediaType, const QString& text)
{
    if (editionKeptAsTyped(mediaType) || text.isEmpty())
        return text;
    if (startsWithAnyCase(text, QLatin1String("rev.")))
        return QStringLiteral("Rev.");

    // The leading signed decimal number, kept as digits so that any length
    // is written back exactly.
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto digit = [&](qsizetype k) { return k < n && text.at(k) >= QLatin1Char('0') && text.at(k) <= QLatin1Char('9'); };
    while (i < n && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    QString whole;
    while (digit(i))
        whole += text.at(i++);
    QString fraction;
    if (i < n && text.at(i) == QLatin1Char('.')) {
        ++i;
        while (digit(i))
            fraction += text.at(i++);
    }
    qsizetype lead = 0;
    while (lead < whole.size() && whole.at(lead) == QLatin1Char('0'))
        ++lead;
    whole = whole.mid(lead);
    while (!fraction.isEmpty() && fraction.back() == QLatin1Char('0'))
        fraction.chop(1);
    // Below 1: every negative number, and every number without a whole part.
    if (negative || whole.isEmpty())
        return QStringLiteral("1");
    return fraction.isEmpty() ? whole : whole + QLatin1Char('.') + fraction;
}

std::optional<bool> endLocatorShown(const QString& mediaType, const QString& startText)
{
    if (!isRecording(mediaType) && !isVideo(mediaType))
        return std::nullopt;
    return startText.contains(QLatin1Char(':'));
}

// ---- dates ---------------------------------------------------------------

namespace {

bool isSeparator(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('/') || c == QLatin1Char('-'); }

bool allAsciiDigits(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

const std::array<const char*, 12> kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                             "July",    "August",   "September", "October", "November", "December"};

int monthOfName(const QString& s)
{
    for (int m = 0; m < 12; ++m)
        if (s.compare(QLatin1String(kMonths[static_cast<size_t>(m)]), Qt::CaseInsensitive) == 0)
            return m + 1;
    return 0;
}

int yearOf(const QString& s) { return s.size() == 4 && allAsciiDigits(s) ? s.toInt() : 0; }
int smallNumberOf(const QString& s) { return s.size() <= 2 && allAsciiDigits(s) ? s.toInt() : 0; }

QString yearText(int y) { return QStringLiteral("%1").arg(y, 4, 10, QLatin1Char('0')); }

std::optional<DateRead> checked(int y, int m, int d)
{
    if (y < 1 || m < 1 || m > 12)
        return std::nullopt;
    if (d != 0 && !QDate::isValid(y, m, d))
        return std::nullopt;
    return DateRead{y, m, d};
}

} // namespace

QString monthName(int month)
{
    if (month < 1 || month > 12)
        return QString();
    return QLatin1String(kMonths[static_cast<size_t>(month - 1)]);
}

int dateSeparatorCount(const QString& text)
{
    int n = 0;
    for (QChar c : text)
        if (isSeparator(c))
            ++n;
    return n;
}

std::optional<DateRead> readDate(const QString& text)
{
    QStringList parts;
    QString cur;
    auto flush = [&] {
        if (cur.endsWith(QLatin1Char(',')))
            cur.chop(1);
        if (!cur.isEmpty())
            parts << cur;
        cur.clear();
    };
    for (QChar c : text) {
        if (isSeparator(c))
            flush();
        else
            cur += c;
        if (parts.size() > 3)
            return std::nullopt;
    }
    flush();
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;

    const int y0 = yearOf(parts.front());
    if (y0) {
        // Year first: month as a number or a name, then perhaps the day.
        const int m = monthOfName(parts[1]) ? monthOfName(parts[1]) : smallNumberOf(parts[1]);
        if (!m)
            return std::nullopt;
        int d = 0;
        if (parts.size() == 3 && !(d = smallNumberOf(parts[2])))
            return std::nullopt;
        return checked(y0, m, d);
    }
    // Year last needs a month name, so that no day and month are swapped.
    const int y = yearOf(parts.back());
    if (!y)
        return std::nullopt;
    if (parts.size() == 2) {
        const int m = monthOfName(parts[0]);
        return m ? checked(y, m, 0) : std::nullopt;
    }
    if (const int m = monthOfName(parts[0])) {
        const int d = smallNumberOf(parts[1]);
        return d ? checked(y, m, d) : std::nullopt;
    }
    if (const int m = monthOfName(parts[1])) {
        const int d = smallNumberOf(parts[0]);
        return d ? checked(y, m, d) : std::nullopt;
    }
    return std::nullopt;
}

namespace {

enum class Order { YearFirst, MonthFirst };

// The separator count picks the pattern; a date read without a day is
// written without one, so no day is invented.
QString rewriteDate(const QString& text, Order order)
{
    const int seps = dateSeparatorCount(text);
    if (seps == 0)
        return text;
    const auto d = readDate(text);
    if (!d)
        return text;
    const bool withDay = seps >= 2 && d->day != 0;
    const QString month = monthName(d->month);
    const QString year = yearText(d->year);
    if (order == Order::YearFirst)
        return withDay ? QStringLiteral("%1, %2 %3").arg(year, month).arg(d->day) : year + QStringLiteral(", ") + month;
    return withDay ? QStringLiteral("%1 %2, %3").arg(month).arg(d->day).arg(year) : month + QStringLiteral(", ") + year;
}

} // namespace

QString pubDateValidate(const QString& text)
{
    const QString lower = text.toLower();
    if (lower == QLatin1String("nd") || lower == QLatin1String("n.d.") || lower == QLatin1String("n.d"))
        return QStringLiteral("n.d.");
    return rewriteDate(text, Order::YearFirst);
}

QString firstPageValidate(const QString& mediaType, const QString& text)
{
    if (mediaType != QLatin1String("computer software") && mediaType != QLatin1String("data file"))
        return text;
    return rewriteDate(text, Order::MonthFirst);
}

QString publisherValidate(const QString& mediaType, const QString& text)
{
    static const std::array<QLatin1String, 5> online = {
        QLatin1String("internet article - no author"), QLatin1String("internet article"),
        QLatin1String("online journal article"), QLatin1String("online newsletter article"),
        QLatin1String("online newspaper article"),
    };
    for (const auto& o : online)
        if (mediaType == o)
            return rewriteDate(text, Order::MonthFirst);
    return text;
}

// ---- list fields -----------------------------------------------------------

QString shortTitle(const QString& mainTitle)
{
    return text::leftWhole(mainTitle, 40) + QStringLiteral(" ...");
}

QString sortKey(bool authorsShown, const QString& lastName0, const QString& firstName0, const QString& mainTitle)
{
    if (!authorsShown || lastName0.isEmpty())
        return mainTitle;
    return lastName0 + QStringLiteral(", ") + text::charAt(firstName0, 0) + QStringLiteral(". ...");
}

} // namespace entry
