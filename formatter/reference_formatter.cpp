// Concatenations build each piece in one allocation.
#define QT_USE_QSTRINGBUILDER

#include "formatter/reference_formatter.h"

#include "platform/text/characters.h"

#include <QHash>

namespace formatter {

using catalogue::CatalogueRecord;
using text::Style;
namespace f = catalogue;

namespace {

// Media type names the layouts branch on.
const QString kBookAuthor = QStringLiteral("book - author");
const QString kBookEditor = QStringLiteral("book - editor");
const QString kBookNoAuthor = QStringLiteral("book - no author or editor");
const QString kEncyclopaedia = QStringLiteral("encyclopaedia");
const QString kEncyclopaediaArticle = QStringLiteral("encyclopaedia article");
const QString kDictionary = QStringLiteral("dictionary");
const QString kBrochure = QStringLiteral("brochure");
const QString kJournalArticle = QStringLiteral("journal article");
const QString kJournalOnlineVersion = QStringLiteral("journal article - online version");
const QString kJournalSpecialIssue = QStringLiteral("journal article - special issue");
const QString kJournalAbstract = QStringLiteral("journal article - abstract");
const QString kJournalSupplement = QStringLiteral("journal article - supplement");
const QString kJournalNoAuthor = QStringLiteral("journal article - no author");
const QString kMonograph = QStringLiteral("monograph");
const QString kMagazineArticle = QStringLiteral("magazine article");
const QString kNewspaperArticle = QStringLiteral("newspaper article");
const QString kNewspaperLetter = QStringLiteral("newspaper article - letter");
const QString kNewspaperNoAuthor = QStringLiteral("newspaper article - no author");
const QString kNewsletterArticle = QStringLiteral("newsletter article");
const QString kNewsletterNoAuthor = QStringLiteral("newsletter article - no author");
const QString kProceedings = QStringLiteral("published proceedings");
const QString kOnlineJournal = QStringLiteral("online journal article");
const QString kOnlineNewsletter = QStringLiteral("online newsletter article");
const QString kOnlineNewspaper = QStringLiteral("online newspaper article");
const QString kInternetArticle = QStringLiteral("internet article");
const QString kInternetNoAuthor = QStringLiteral("internet article - no author");
const QString kNewsgroupMessage = QStringLiteral("newsgroup message");
const QString kReportAuthor = QStringLiteral("report - author");
const QString kReportEditor = QStringLiteral("report - editor");
const QString kPaperPresentation = QStringLiteral("paper presentation");
const QString kPosterPresentation = QStringLiteral("poster presentation");
const QString kSymposium = QStringLiteral("symposium");
const QString kMotionPicture = QStringLiteral("motion picture");
const QString kTelevisionBroadcast = QStringLiteral("television broadcast");
const QString kTelevisionSeries = QStringLiteral("television series");
const QString kMusicRecording = QStringLiteral("music recording");
const QString kAudioRecording = QStringLiteral("audio recording");
const QString kVideoRecording = QStringLiteral("video recording");
const QString kComputerSoftware = QStringLiteral("computer software");
const QString kDataFile = QStringLiteral("data file");

using Layout = void (ReferenceFormatter::*)();

struct Dispatch {
    QHash<QString, Layout> byName;
    QStringList names;

    void add(const QString& name, Layout l)
    {
        byName.insert(name, l);
        names << name;
    }

    Dispatch()
    {
        using R = ReferenceFormatter;
        for (const QString* n : {&kBookAuthor, &kBookEditor, &kEncyclopaedia, &kDictionary, &kBrochure})
            add(*n, &R::formatBookReference);
        add(kBookNoAuthor, &R::formatUnauthoredBookReference);
        add(kEncyclopaediaArticle, &R::formatEncyclopaediaArticleReference);
        for (const QString* n : {&kJournalArticle, &kJournalOnlineVersion, &kJournalSpecialIssue, &kJournalAbstract,
                                 &kJournalSupplement, &kMonograph, &kMagazineArticle, &kNewspaperArticle,
                                 &kNewspaperLetter, &kNewsletterArticle, &kProceedings, &kOnlineJournal,
                                 &kOnlineNewsletter, &kOnlineNewspaper, &kInternetArticle})
            add(*n, &R::formatPeriodicalArticleReference);
        add(kNewsgroupMessage, &R::formatNewsgroupMessageReference);
        for (const QString* n : {&kJournalNoAuthor, &kNewspaperNoAuthor, &kNewsletterNoAuthor, &kInternetNoAuthor})
            add(*n, &R::formatUnauthoredArticleReference);
        for (const QString* n : {&kReportAuthor, &kReportEditor})
            add(*n, &R::formatReportReference);
        for (const QString* n : {&kPaperPresentation, &kPosterPresentation, &kSymposium})
            add(*n, &R::formatPresentationReference);
        for (const QString* n : {&kMotionPicture, &kTelevisionBroadcast, &kTelevisionSeries, &kMusicRecording,
                                 &kAudioRecording, &kVideoRecording})
            add(*n, &R::formatAudioVisualReference);
        for (const QString* n : {&kComputerSoftware, &kDataFile})
            add(*n, &R::formatElectronicResourceReference);
    }
};

const Dispatch& dispatch()
{
    static const Dispatch d;
    return d;
}

bool endsWithAny(const QString& s, const char* marks)
{
    if (s.isEmpty())
        return false;
    const QChar last = s.back();
    for (const char* m = marks; *m; ++m)
        if (last == QLatin1Char(*m))
            return true;
    return false;
}

bool startsJunior(QStringView s)
{
    return s.left(3).compare(QLatin1String("jr."), Qt::CaseInsensitive) == 0;
}

// A name's initial: its first whole character after any stray blanks, "" for none.
QString initialOf(QStringView name)
{
    qsizetype at = 0;
    while (at < name.size() && name[at] == QLatin1Char(' '))
        ++at;
    return text::charAt(name, at);
}

int len(const QString& s)
{
    return static_cast<int>(s.size());
}

} // namespace

const QStringList& dispatchedMediaTypes()
{
    return dispatch().names;
}

QString editionOrdinal(const QString& edition)
{
    if (edition.compare(QLatin1String("rev."), Qt::CaseInsensitive) == 0 || edition.isEmpty())
        return QString();
    const QStringView two = QStringView(edition).right(2);
    if (two == u"11" || two == u"12" || two == u"13")
        return QStringLiteral("th");
    switch (edition.back().unicode()) {
    case '1': return QStringLiteral("st");
    case '2': return QStringLiteral("nd");
    case '3': return QStringLiteral("rd");
    case '0': case '4': case '5': case '6': case '7': case '8': case '9': return QStringLiteral("th");
    default: return QString(); // not a number: no suffix rather than a wrong one
    }
}

void appendReference(const CatalogueRecord& record, const StyleOptions& options, text::RichText& list,
                     ReferenceState& state)
{
    ReferenceFormatter(record, options, list, state).REFERENCE_LIST();
}

ReferenceFormatter::ReferenceFormatter(const CatalogueRecord& record, const StyleOptions& options,
                                       text::RichText& list, ReferenceState& state)
    : rec_(record), opt_(options), list_(list), state_(state)
{
    text_.reserve(256);
    flags_.reserve(256);
}

// --- buffer steps ---

const QString& ReferenceFormatter::field(int fieldIndex)
{
    state_.lastFieldRead = fieldIndex;
    return rec_[fieldIndex];
}

bool ReferenceFormatter::isType(const QString& name)
{
    return field(f::mediaType) == name;
}

ReferenceFormatter::~ReferenceFormatter()
{
    flush();
}

namespace {
constexpr quint8 kItalic = 1;
constexpr quint8 kBold = 2;
constexpr quint8 kUnknown = 0xff; // mixed or unreadable: restyle both flags

quint8 flagOf(Style s)
{
    return s == Style::Bold ? kBold : s == Style::Italic ? kItalic : 0;
}
} // namespace

quint8 ReferenceFormatter::caretFlags() const
{
    const auto italic = list_.selStyle(Style::Italic);
    const auto bold = list_.selStyle(Style::Bold);
    if (!italic || !bold)
        return kUnknown;
    return static_cast<quint8>((*italic ? kItalic : 0) | (*bold ? kBold : 0));
}

// The three buffer steps work on the reference's own text and flags (a reference
// never restyles what lies before it); flush() hands the result to the buffer run
// by run, setting only what the caret format would not give.

void ReferenceFormatter::appendText(const QString& s)
{
    if (s.isEmpty())
        return;
    if (!shadowStarted_) {
        shadowStarted_ = true;
        startFlags_ = inheritCaret_ ? caretFlags() : 0; // a reference never inherits italic or bold
        if (startFlags_ == kUnknown)
            startFlags_ = 0;
    }
    const char f = static_cast<char>(flags_.isEmpty() ? startFlags_ : static_cast<quint8>(flags_.back()));
    text_ += s;
    flags_.append(s.size(), f);
}

void ReferenceFormatter::restyleTail(int count, Style style, bool on)
{
    // Never reaches into the text before this reference; a count of zero does nothing.
    count = std::min(count, len(text_));
    const quint8 bit = flagOf(style);
    if (count <= 0 || bit == 0)
        return;
    char* f = flags_.data() + flags_.size() - count;
    for (int i = 0; i < count; ++i)
        f[i] = static_cast<char>(on ? (f[i] | bit) : (f[i] & ~bit));
}

void ReferenceFormatter::setPlain(int count)
{
    restyleTail(count, Style::Italic, false);
    restyleTail(count, Style::Bold, false);
}

void ReferenceFormatter::insertBeforeTail(const QString& s)
{
    if (s.isEmpty())
        return;
    const qsizetype at = std::max<qsizetype>(0, text_.size() - titleClosingLength_);
    const char f = at > 0 ? flags_[at - 1] : static_cast<char>(startFlags_);
    text_.insert(at, s);
    flags_.insert(at, s.size(), f);
}

void ReferenceFormatter::flush()
{
    if (text_.isEmpty())
        return;
    if (list_.selLength() != 0 || list_.selStart() != list_.length())
        list_.setSelStart(list_.length());
    // Each run goes in with the format set at the caret beforehand, which costs the
    // buffer less than restyling it afterwards and has the same effect.
    quint8 caret = caretFlags();
    qsizetype i = 0;
    while (i < text_.size()) {
        qsizetype j = i + 1;
        while (j < text_.size() && flags_[j] == flags_[i])
            ++j;
        const quint8 want = static_cast<quint8>(flags_[i]);
        const quint8 differs = caret == kUnknown ? (kItalic | kBold) : (caret ^ want);
        if (differs & kItalic)
            list_.setSelItalic(want & kItalic);
        if (differs & kBold)
            list_.setSelBold(want & kBold);
        list_.appendText(text_.mid(i, j - i));
        caret = want;
        i = j;
    }
    text_.clear();
    flags_.clear();
}

// --- dispatch ---

void ReferenceFormatter::REFERENCE_LIST()
{
    const auto& byName = dispatch().byName;
    const auto it = byName.constFind(field(f::mediaType));
    if (it == byName.constEnd())
        return;
    inheritCaret_ = false;
    (this->*(it.value()))();
    flush();
}

// --- elements ---

void ReferenceFormatter::appendAuthorList()
{
    int count = 0;
    while (count < catalogue::kAuthorLines && !field(catalogue::authorLastNameField(count)).isEmpty())
        ++count;
    const int last = count - 1;
    state_.lastAuthorIndex = last;

    const bool upper = opt_.OPTnameupper == QLatin1String("uppercase");
    auto U = [upper](const QString& x) { return upper ? x.toUpper() : x; };

    for (int i = 0; i <= last; ++i) {
        if (i == kEtAlLimit) {
            appendText(QStringLiteral(", et al."));
            return;
        }
        if (i > 0)
            appendText(i == last ? opt_.OPTname + QLatin1Char(' ') + opt_.OPTand + QLatin1Char(' ')
                                 : QStringLiteral(", "));

        const QString& surname = field(catalogue::authorLastNameField(i));
        // A first name of blanks alone gives no initial, and so counts as empty.
        const QString firstInitial = initialOf(field(catalogue::authorFirstNameField(i)));
        appendText(U(surname + (firstInitial.isEmpty() ? QStringLiteral(".") : QStringLiteral(", "))));
        if (!firstInitial.isEmpty())
            appendText(U(firstInitial + QLatin1Char('.')));

        const QString& other = field(catalogue::authorOtherNamesField(i));
        if (!other.isEmpty()) {
            if (startsJunior(other)) {
                appendText(U(QStringLiteral(", Jr.")));
            } else {
                // An initial needs a character: a stray blank yields none.
                auto initial = [&](qsizetype at) {
                    if (at < other.size() && other[at] != QLatin1Char(' '))
                        appendText(QLatin1Char(' ') + U(text::charAt(other, at) + QLatin1Char('.')));
                };
                initial(0);
                for (qsizetype j = 0; j < other.size(); ++j)
                    if (other[j] == QLatin1Char(' ') && !startsJunior(QStringView(other).mid(j + 1)))
                        initial(j + 1);
                if (QStringView(other).right(3).compare(QLatin1String("jr."), Qt::CaseInsensitive) == 0)
                    appendText(U(QStringLiteral(", Jr.")));
            }
        }

        const QString& role = field(catalogue::authorRoleField(i));
        bool suffix = false;
        if (role == QLatin1String("Editor")) {
            appendText(QStringLiteral(" (Ed.)"));
            suffix = true;
        } else if (!role.isEmpty()
                   && (isType(kMotionPicture) || isType(kTelevisionBroadcast) || isType(kTelevisionSeries)
                       || isType(kAudioRecording) || isType(kVideoRecording))) {
            appendText(QStringLiteral(" (") + role + QLatin1Char(')'));
            suffix = true;
        }
        if (suffix && i == last)
            appendText(QStringLiteral("."));
    }
}

void ReferenceFormatter::appendDateElement()
{
    const QString d = QStringLiteral(" (") + field(f::itemDate) + QLatin1Char(')') + opt_.OPTdate + QLatin1Char(' ');
    appendText(d);
    restyleTail(len(d), Style::Italic, false);
}

void ReferenceFormatter::appendPlaceElement()
{
    const QString p = opt_.OPTstop + QLatin1Char(' ') + field(f::place);
    appendText(p);
    restyleTail(len(p), Style::Italic, false);
}

void ReferenceFormatter::appendArticleTitleElement()
{
    const QString& t = field(f::mainTitle);
    const QString& q = opt_.OPTtitle;
    if (endsWithAny(t, "?!.")) {
        appendText(q + t + q + QLatin1Char(' '));
        titleClosingLength_ = 1;
    } else {
        appendText(q + t + q + QStringLiteral(". "));
        titleClosingLength_ = 2;
    }
}

void ReferenceFormatter::appendPublisherElement()
{
    const QString& pub = field(f::publisher);
    const bool self = pub == field(catalogue::authorLastNameField(0))
                      && field(catalogue::authorFirstNameField(0)).isEmpty();
    if (self)
        appendText(opt_.OPTpublish + QStringLiteral(" Author."));
    else
        appendText(opt_.OPTpublish + QLatin1Char(' ') + field(f::publisher) + QLatin1Char('.'));
}

void ReferenceFormatter::appendPeriodicalLocator()
{
    const QString& volume = field(f::editionOrVolume);
    const QString& firstPage = field(f::startLocator);

    if (volume.isEmpty() && firstPage.isEmpty()) {
        if (endsWithAny(field(f::secondaryTitle), "?!"))
            return;
        appendText(QStringLiteral("."));
        setPlain(1);
        return;
    }

    if (!volume.isEmpty()) {
        if (opt_.OPTvol.isEmpty()) {
            appendText(QStringLiteral(", ") + volume);
            bool isNumber = false;
            const double italic = opt_.OPTvolitalic.trimmed().toDouble(&isNumber);
            if (isNumber && italic == 0)
                restyleTail(len(volume), Style::Italic, false);
            if (opt_.OPTvolbold == QLatin1String("1"))
                restyleTail(len(volume), Style::Bold, true);
        } else {
            appendText(QStringLiteral(", ") + opt_.OPTvol + QLatin1Char(' ') + volume);
            restyleTail(1 + len(opt_.OPTvol) + 1 + len(volume), Style::Italic, false);
        }

        const QString& issue = field(f::issueOrVolume);
        if (!issue.isEmpty()) {
            if (isType(kJournalSupplement)) {
                const QString s = QStringLiteral("(Suppl. ") + issue + QLatin1Char(')');
                appendText(s);
                setPlain(len(s));
            } else if (opt_.OPTissue.isEmpty()) {
                const QString s = QLatin1Char('(') + issue + QLatin1Char(')');
                appendText(s);
                setPlain(len(s));
            } else {
                appendText(QStringLiteral(", no. ") + issue);
            }
        }
    }

    if (firstPage.isEmpty()) {
        appendText(QStringLiteral("."));
        setPlain(1);
        return;
    }
    appendText(QStringLiteral(", "));
    const QString& lastPage = field(f::endLocator);
    if (opt_.OPTpage == QLatin1String("p./pp.") || isType(kNewspaperArticle) || isType(kNewspaperLetter)
        || isType(kNewspaperNoAuthor)) {
        const QString prefix = !lastPage.isEmpty() || firstPage.contains(QLatin1String(", "))
                                   ? QStringLiteral("pp. ")
                                   : QStringLiteral("p. ");
        appendText(prefix);
        setPlain(len(prefix));
    }
    if (!lastPage.isEmpty()) {
        const QString s = firstPage + QLatin1Char('-');
        appendText(s);
        setPlain(len(s));
        appendText(lastPage + QLatin1Char('.'));
    } else {
        const QString s = firstPage + QLatin1Char('.');
        appendText(s);
        setPlain(len(s));
    }
}

void ReferenceFormatter::computeEditionOrdinal()
{
    state_.editionOrdinalSuffix = editionOrdinal(field(f::editionOrVolume));
}

void ReferenceFormatter::appendBookDetails()
{
    const QString& edition = field(f::editionOrVolume);
    const QString& volume = field(f::issueOrVolume);
    const QString& firstPage = field(f::startLocator);
    if (edition.isEmpty() && volume.isEmpty() && firstPage.isEmpty())
        return;

    const int groupStart = len(text_);
    appendText(opt_.OPTedition);
    // Only the opener's own last character; an empty opener leaves the title alone.
    restyleTail(std::min(1, len(opt_.OPTedition)), Style::Italic, false);

    if (!edition.isEmpty()) {
        computeEditionOrdinal();
        appendText(edition + state_.editionOrdinalSuffix + QStringLiteral(" ed."));
        if (!volume.isEmpty() || !firstPage.isEmpty())
            appendText(QStringLiteral(", "));
    }
    if (!volume.isEmpty()) {
        appendText((volume.contains(QLatin1Char('-')) ? QStringLiteral("Vols. ") : QStringLiteral("Vol. ")) + volume);
        if (!firstPage.isEmpty())
            appendText(QStringLiteral(", "));
    }
    if (!firstPage.isEmpty()) {
        const QString& lastPage = field(f::endLocator);
        if (!lastPage.isEmpty()) {
            appendText(QStringLiteral("pp. ") + firstPage);
            appendText(QLatin1Char('-') + lastPage);
        } else {
            appendText(QStringLiteral("p. ") + firstPage);
        }
    }
    if (opt_.OPTedition == QLatin1String(" ("))
        appendText(QStringLiteral(")"));
    if (opt_.OPTedition.isEmpty()) // the group is upright even without an opener
        restyleTail(len(text_) - groupStart, Style::Italic, false);
}

// Retrieval date and address of online works. Written upright: after a container
// title ending in "?" or "!" nothing else has ended its italic.
void ReferenceFormatter::appendRetrievalStatement(int dateField)
{
    const QString& date = field(dateField);
    const QString& address = field(f::webAddress);
    QString s;
    if (!date.isEmpty())
        s = QStringLiteral(" Retrieved ") + date
            + (address.isEmpty() ? QStringLiteral(".") : QStringLiteral(", from ") + address);
    else if (!address.isEmpty())
        s = QStringLiteral(" Retrieved from ") + address;
    appendText(s);
    restyleTail(len(s), Style::Italic, false);
}

// --- layouts ---

void ReferenceFormatter::formatBookReference()
{
    appendAuthorList();
    if (isType(kBookEditor) || isType(kEncyclopaedia) || isType(kDictionary))
        appendText(state_.lastAuthorIndex == 0 ? QStringLiteral(" (Ed.).") : QStringLiteral(" (Eds.)."));
    appendDateElement();
    const QString& title = field(f::mainTitle);
    appendText(title);
    restyleTail(len(title), Style::Italic, true);
    appendBookDetails();
    if (isType(kBrochure)) {
        const QString note = QStringLiteral(" [Brochure]");
        appendText(note);
        restyleTail(len(note), Style::Italic, false);
    }
    appendPlaceElement();
    appendPublisherElement();
}

void ReferenceFormatter::formatUnauthoredBookReference()
{
    const QString& title = field(f::mainTitle);
    appendText(title);
    restyleTail(len(title), Style::Italic, true);
    appendBookDetails();
    appendDateElement();
    const QString& place = field(f::place);
    appendText(place);
    restyleTail(len(place), Style::Italic, false);
    appendText(opt_.OPTpublish + QLatin1Char(' ') + field(f::publisher) + QLatin1Char('.'));
}

void ReferenceFormatter::formatEncyclopaediaArticleReference()
{
    appendAuthorList();
    appendDateElement();
    const QString& article = field(f::secondaryTitle);
    if (!article.isEmpty())
        appendText(opt_.OPTtitle + article + opt_.OPTtitle + QStringLiteral(". In "));
    const QString& title = field(f::mainTitle);
    appendText(title);
    restyleTail(len(title), Style::Italic, true);
    appendBookDetails();
    appendPlaceElement();
    appendPublisherElement();
}

void ReferenceFormatter::formatPeriodicalArticleReference()
{
    appendAuthorList();
    appendDateElement();
    appendArticleTitleElement();

    if (isType(kJournalOnlineVersion))
        insertBeforeTail(QStringLiteral(" [Electronic version]"));
    else if (isType(kJournalAbstract))
        insertBeforeTail(QStringLiteral(" [Abstract]"));
    else if (isType(kJournalSpecialIssue))
        insertBeforeTail(QStringLiteral(" [Special issue]"));
    else if (isType(kNewspaperLetter))
        insertBeforeTail(QStringLiteral(" [Letter to the editor]"));
    else if (isType(kMonograph) && !field(f::secondaryTitle).contains(QLatin1String("monograph"), Qt::CaseInsensitive))
        insertBeforeTail(QStringLiteral(" [Monograph]"));

    if (isType(kProceedings)) {
        const QString words = QStringLiteral("Proceedings of the ");
        appendText(words);
        restyleTail(len(words), Style::Italic, true);
    }
    const QString& container = field(f::secondaryTitle);
    if (!container.isEmpty()) {
        appendText(container);
        restyleTail(len(container), Style::Italic, true);
    }
    if (isType(kInternetArticle)) {
        const QString note = QStringLiteral(" [Online]");
        appendText(note);
        restyleTail(len(note), Style::Italic, false);
    }
    appendPeriodicalLocator();
    if (isType(kInternetArticle) || isType(kOnlineJournal) || isType(kOnlineNewsletter) || isType(kOnlineNewspaper))
        appendRetrievalStatement(f::publisher);
}

void ReferenceFormatter::formatUnauthoredArticleReference()
{
    appendArticleTitleElement();
    const QString date = QLatin1Char('(') + field(f::itemDate) + QLatin1Char(')') + opt_.OPTdate + QLatin1Char(' ');
    appendText(date);
    restyleTail(len(date), Style::Italic, false);
    const QString& container = field(f::secondaryTitle);
    if (!container.isEmpty()) {
        appendText(container);
        restyleTail(len(container), Style::Italic, true);
    }
    if (isType(kInternetNoAuthor)) {
        const QString note = QStringLiteral(" [Online]");
        appendText(note);
        restyleTail(len(note), Style::Italic, false);
    }
    appendPeriodicalLocator();
    if (isType(kInternetNoAuthor))
        appendRetrievalStatement(f::publisher);
}

void ReferenceFormatter::formatNewsgroupMessageReference()
{
    appendAuthorList();
    appendText(QStringLiteral(" (") + field(f::itemDate) + QStringLiteral("). "));
    const QString& subject = field(f::mainTitle);
    appendText(opt_.OPTtitle + subject + opt_.OPTtitle);
    const QString& number = field(f::editionOrVolume);
    if (number.isEmpty()) {
        if (!endsWithAny(field(f::mainTitle), "?!."))
            appendText(QStringLiteral("."));
    } else {
        appendText(QStringLiteral(" [Msg ") + number + QStringLiteral("]."));
    }
    const QString& group = field(f::secondaryTitle);
    const QString& address = field(f::webAddress);
    if (!group.isEmpty()) {
        appendText(QStringLiteral(" Message posted to ") + group);
        appendText(address.isEmpty() ? QStringLiteral(".") : QStringLiteral(", at ") + address);
    } else if (!address.isEmpty()) {
        appendText(QStringLiteral(" Message posted to ") + address);
    }
}

void ReferenceFormatter::formatReportReference()
{
    appendAuthorList();
    if (isType(kReportEditor))
        appendText(state_.lastAuthorIndex == 0 ? QStringLiteral(" (Ed.).") : QStringLiteral(" (Eds.)."));
    appendDateElement();
    const QString& title = field(f::mainTitle);
    appendText(title);
    restyleTail(len(title), Style::Italic, true);
    const QString& number = field(f::editionOrVolume);
    if (!number.isEmpty()) {
        appendText(QStringLiteral(" (") + number + QLatin1Char(')'));
        restyleTail(len(number) + 3, Style::Italic, false);
    }
    appendPlaceElement();
    appendPublisherElement();
    const QString& service = field(f::issueOrVolume);
    if (!service.isEmpty()) {
        appendText(QStringLiteral(" (") + service + QLatin1Char(')'));
        restyleTail(len(service) + 3, Style::Italic, false);
    }
}

void ReferenceFormatter::formatPresentationReference()
{
    appendAuthorList();
    appendDateElement();
    const QString& title = field(f::mainTitle);
    appendText(title);
    restyleTail(len(title), Style::Italic, true);
    QString phrase;
    if (isType(kPaperPresentation))
        phrase = QStringLiteral(". Paper presented at the meeting of the ");
    else if (isType(kPosterPresentation))
        phrase = QStringLiteral(". Poster session presented at the meeting of the ");
    else if (isType(kSymposium))
        phrase = QStringLiteral(". Symposium conducted at the meeting of the ");
    appendText(phrase);
    restyleTail(len(phrase), Style::Italic, false);
    appendText(field(f::publisher) + QStringLiteral(", "));
    appendText(field(f::place) + QLatin1Char('.'));
}

void ReferenceFormatter::formatAudioVisualReference()
{
    appendAuthorList();
    appendDateElement();

    const bool recording = isType(kMusicRecording) || isType(kAudioRecording) || isType(kVideoRecording);
    const QString& part = field(f::secondaryTitle);
    if (!part.isEmpty() && (isType(kTelevisionSeries) || recording)) {
        const QString quoted = opt_.OPTtitle + part + opt_.OPTtitle;
        appendText(quoted);
        restyleTail(len(quoted), Style::Italic, false);
        appendText(isType(kTelevisionSeries) ? QStringLiteral(" [Television series episode]. In ")
                                             : QStringLiteral(". On "));
    }

    const QString& title = field(f::mainTitle);
    appendText(title);
    restyleTail(len(title), Style::Italic, true);

    auto uprightNote = [this](const QString& note) {
        appendText(note);
        restyleTail(len(note), Style::Italic, false);
    };
    if (isType(kMotionPicture)) {
        uprightNote(QStringLiteral(" [Motion picture]"));
    } else if (isType(kTelevisionBroadcast)) {
        uprightNote(QStringLiteral(" [Television broadcast]"));
    } else if (isType(kTelevisionSeries)) {
        if (field(f::secondaryTitle).isEmpty())
            uprightNote(QStringLiteral(" [Television series]"));
    } else if (recording) {
        const QString& medium = field(f::editionOrVolume);
        const QString& start = field(f::startLocator);
        QString rest; // what follows the medium, with its separator
        if (start.isEmpty())
            rest = QStringLiteral("]");
        else if (!start.contains(QLatin1Char(':')))
            rest = QStringLiteral(", track ") + start + QLatin1Char(']');
        else {
            const QString& end = field(f::endLocator);
            rest = QStringLiteral(", ") + start + (end.isEmpty() ? QStringLiteral("]") : QLatin1Char('-') + end + QLatin1Char(']'));
        }
        if (!medium.isEmpty()) {
            appendText(QStringLiteral(" [") + medium);
            restyleTail(len(medium) + 2, Style::Italic, false);
            appendText(rest);
        } else if (!start.isEmpty()) {
            // No medium: the track or time alone in brackets, upright.
            uprightNote(QStringLiteral(" [") + rest.mid(2));
        }
    }

    appendPlaceElement();
    appendPublisherElement();
}

void ReferenceFormatter::formatElectronicResourceReference()
{
    const bool titleForm = field(catalogue::authorLastNameField(0)).isEmpty();
    if (!titleForm) {
        appendAuthorList();
        appendDateElement();
    }

    const bool dataFile = isType(kDataFile);
    const QString& title = field(f::mainTitle);
    appendText(title);
    if (dataFile)
        restyleTail(len(title), Style::Italic, true);
    const QString& version = field(f::editionOrVolume);
    if (!version.isEmpty()) {
        appendText(QStringLiteral(" (Version ") + version + QLatin1Char(')'));
        restyleTail(len(version) + 11, Style::Italic, false);
    }
    if (dataFile) {
        const QString note = QStringLiteral(" [Data file]");
        appendText(note);
        restyleTail(len(note), Style::Italic, false);
    } else {
        appendText(QStringLiteral(" [Computer software]"));
    }
    if (titleForm)
        appendText(QStringLiteral(" (") + field(f::itemDate) + QLatin1Char(')'));

    appendText(opt_.OPTstop + QLatin1Char(' ') + field(f::place));
    appendText(opt_.OPTpublish + QLatin1Char(' ') + field(f::publisher) + QLatin1Char('.'));
    appendRetrievalStatement(f::startLocator);
}

} // namespace formatter
