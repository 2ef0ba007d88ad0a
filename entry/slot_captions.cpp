#include "entry/slot_captions.h"

#include "entry/roles.h"

#include <initializer_list>

namespace entry {

namespace {

// "-": hidden; "~caption": captioned but hidden; anything else: shown.
SlotEntry entryOf(const char* code)
{
    const QString s = QString::fromLatin1(code);
    if (s == QLatin1String("-"))
        return {SlotShow::Hidden, QString()};
    if (s.startsWith(QLatin1Char('~')))
        return {SlotShow::CaptionedHidden, s.mid(1)};
    return {SlotShow::Shown, s};
}

SlotCaptionRow makeRow(std::initializer_list<const char*> names,
                       std::initializer_list<const char*> entries, bool authors, bool roles)
{
    SlotCaptionRow row;
    for (const char* n : names)
        row.names << QString::fromLatin1(n);
    int i = 0;
    for (const char* s : entries) {
        if (i < kSlotCount)
            row.entries[static_cast<size_t>(i)] = entryOf(s);
        ++i;
    }
    row.authorsShown = authors;
    row.rolesShown = roles;
    return row;
}

constexpr bool shown = true;
constexpr bool hidden = false;

const char* const kRetrieval = "retrieval date (yyyy mm dd)";
const char* const kWeb = "web site address (http/ftp)";
const char* const kYearPub = "year of publication (yyyy)";
const char* const kYearRel = "year of release (yyyy)";
const char* const kArticleDate = "date of article (yyyy mm dd)";

} // namespace

const std::array<SlotInfo, kSlotCount>& slotInfos()
{
    static const std::array<SlotInfo, kSlotCount> infos = {{
        {Slot::mainTitle, 35, "TextARTICLETITLE", "LabelARTICLETITLE", "title of resource", true,
         15, 1830, 2400, 15, 2025, 4830},
        {Slot::secondaryTitle, 36, "TextJOURNALTITLE", "LabelJOURNALTITLE", "title of journal", true,
         4875, 1830, 2400, 4875, 2025, 2400},
        {Slot::itemDate, 37, "TextPUBDATE", "LabelPUBDATE", "year of publication", true,
         15, 2385, 2400, 15, 2580, 2400},
        {Slot::editionOrVolume, 38, "TextEDITION", "LabelEDITION", "edition", true,
         2445, 2385, 2400, 2445, 2580, 2400},
        {Slot::issueOrVolume, 39, "TextISSUE", "LabelISSUE", "issue number", false,
         4875, 2385, 2400, 4875, 2580, 2400},
        {Slot::publisher, 40, "TextPUBLISHER", "LabelPUBLISHER", "publisher", true,
         15, 2940, 2400, 15, 3135, 2400},
        {Slot::place, 41, "TextPUBPLACE", "LabelPUBPLACE", "place of publication", true,
         2445, 2940, 2400, 2445, 3135, 2400},
        {Slot::startLocator, 42, "TextFIRSTPAGE", "LabelFIRSTPAGE", "first page of resource", false,
         15, 3480, 2400, 15, 3675, 2400},
        {Slot::endLocator, 43, "TextLASTPAGE", "LabelLASTPAGE", "last page of resource", false,
         2445, 3480, 2400, 2445, 3675, 2400},
        {Slot::webAddress, 44, "TextURL", "LabelURL", "address of web site", false,
         15, 4035, 4830, 15, 4230, 7260},
    }};
    return infos;
}

const SlotInfo& slotInfo(Slot s) { return slotInfos()[static_cast<size_t>(slotIndex(s))]; }

const std::vector<SlotCaptionRow>& SlotCaptionTable::rows()
{
    static const std::vector<SlotCaptionRow> r = {
        makeRow({"data file"},
                {"title of data file", "-", kYearRel, "version", "-", "publisher", "location", kRetrieval, "-", kWeb},
                shown, hidden),
        makeRow({"computer software"},
                {"title of software", "-", kYearRel, "version", "-", "publisher", "location", kRetrieval, "-", kWeb},
                shown, hidden),
        makeRow({"newsgroup message"},
                {"message subject or thread", "title of newsgroup", "date posted (yyyy mm dd)", "message number",
                 "-", "-", "-", "-", "-", "newsgroup address (news/http)"},
                shown, hidden),
        makeRow({"internet article"},
                {"title of article", "title of internet site", kYearPub, "-", "-", kRetrieval, "-", "-", "-", kWeb},
                shown, hidden),
        makeRow({"internet article - no author"},
                {"title of article", "title of internet site", kYearPub, "-", "-", kRetrieval, "-", "-", "-", kWeb},
                hidden, hidden),
        makeRow({"published proceedings"},
                {"title of proceeding", "title of publication", kYearPub, "volume number", "issue number", "-", "-",
                 "first page number", "last page number", "-"},
                shown, hidden),
        makeRow({"symposium"},
                {"title of symposium", "-", "date of meeting (yyyy mm)", "-", "-", "organisation",
                 "location of meeting", "-", "-", "-"},
                shown, hidden),
        makeRow({"paper presentation"},
                {"title of paper", "-", "date of presentation (yyyy mm)", "-", "-", "organisation",
                 "location of presentation", "-", "-", "-"},
                shown, hidden),
        makeRow({"poster presentation"},
                {"title of poster", "-", "date of presentation (yyyy mm)", "-", "-", "organisation",
                 "location of presentation", "-", "-", "-"},
                shown, hidden),
        makeRow({"report - author", "report - editor"},
                {"title of report", "-", kYearPub, "report type and number", "document service number", "publisher",
                 "location", "-", "-", "-"},
                shown, hidden),
        makeRow({"online newspaper article"},
                {"title of article", "title of newspaper", kArticleDate, "volume number", "issue number", kRetrieval,
                 "-", "first page number", "last page number", kWeb},
                shown, hidden),
        makeRow({"online newsletter article"},
                {"title of article", "title of newsletter", kArticleDate, "volume number", "issue number", kRetrieval,
                 "-", "first page number", "last page number", kWeb},
                shown, hidden),
        makeRow({"online journal article"},
                {"title of article", "title of journal", kYearPub, "volume number", "issue number", kRetrieval, "-",
                 "first page number", "last page number", "source name or web site address (http/ftp)"},
                shown, shown),
        makeRow({"journal article - online version", "journal article - abstract", "journal article - special issue",
                 "journal article"},
                {"title of article", "title of journal", kYearPub, "volume number", "issue number", "-", "-",
                 "first page number", "last page number", "-"},
                shown, shown),
        makeRow({"video recording"},
                {"title of recording", "title of section", kYearRel, "medium (vhs/dvd)", "-", "distributor label",
                 "location of origin", "scene number or starting time", "~finishing time", "-"},
                shown, shown),
        makeRow({"audio recording"},
                {"title of recording", "title of section", kYearRel, "medium (cd/cassette/record)", "-",
                 "distributor label", "location of origin", "track number or starting time", "~finishing time", "-"},
                shown, shown),
        makeRow({"music recording"},
                {"title of album", "title of song", kYearRel, "medium (cd/cassette/record)", "-", "distributor label",
                 "location of origin", "track number or starting time", "~finishing time", "-"},
                shown, hidden),
        makeRow({"motion picture"},
                {"title of motion picture", "-", kYearRel, "-", "-", "distributor", "location of origin", "-", "-",
                 "-"},
                shown, shown),
        makeRow({"television broadcast"},
                {"title of television broadcast", "-", "date aired (yyyy mm dd)", "-", "-", "broadcaster",
                 "location of origin", "-", "-", "-"},
                shown, shown),
        makeRow({"television series"},
                {"title of television series", "title of episode", kYearRel, "-", "-", "distributor",
                 "location of origin", "-", "-", "-"},
                shown, shown),
        makeRow({"book - author"},
                {"title of book", "-", kYearPub, "edition", "-", "publisher", "location", "-", "-", "-"},
                shown, hidden),
        makeRow({"book - editor"},
                {"title of book", "-", kYearPub, "edition", "volume number", "publisher", "location", "-", "-", "-"},
                shown, hidden),
        makeRow({"book - no author or editor"},
                {"title of book", "-", kYearPub, "edition", "-", "publisher", "location", "-", "-", "-"},
                hidden, hidden),
        makeRow({"encyclopaedia"},
                {"title of encyclopaedia", "-", kYearPub, "edition", "volume number", "publisher", "location", "-",
                 "-", "-"},
                shown, hidden),
        makeRow({"encyclopaedia article"},
                {"title of encyclopaedia", "title of article", kYearPub, "edition", "volume number", "publisher",
                 "location", "first page number", "last page number", "-"},
                shown, hidden),
        makeRow({"dictionary"},
                {"title of dictionary", "-", kYearPub, "edition", "volume number", "publisher", "location", "-", "-",
                 "-"},
                shown, hidden),
        makeRow({"brochure"},
                {"title of brochure", "-", kYearPub, "edition", "-", "publisher", "location", "-", "-", "-"},
                shown, hidden),
        makeRow({"journal article - supplement"},
                {"title of article", "title of journal", kYearPub, "volume number", "supplement number", "-", "-",
                 "first page number", "last page number", "-"},
                shown, shown),
        makeRow({"monograph"},
                {"title of article", "title of monograph", kYearPub, "volume number",
                 "issue number, serial/whole/part", "-", "-", "first page number", "last page number", "-"},
                shown, shown),
        makeRow({"journal article - no author"},
                {"title of article", "title of journal", kYearPub, "volume number", "issue number", "-", "-",
                 "first page number", "last page number", "-"},
                hidden, hidden),
        makeRow({"newsletter article - no author"},
                {"title of article", "title of newsletter", kArticleDate, "volume number", "issue number", "-", "-",
                 "first page number", "last page number", "-"},
                hidden, hidden),
        makeRow({"newspaper article - no author"},
                {"title of article", "title of newspaper", kArticleDate, "volume number", "issue number", "-", "-",
                 "first page number", "last page number", "-"},
                hidden, hidden),
        makeRow({"magazine article"},
                {"title of article", "title of magazine", kArticleDate, "volume number", "issue number", "-", "-",
                 "first page number", "last page number", "-"},
                shown, hidden),
        makeRow({"newspaper article - letter", "newspaper article"},
                {"title of article", "title of newspaper", kArticleDate, "volume number", "issue number", "-", "-",
                 "first page number", "last page number", "-"},
                shown, hidden),
        makeRow({"newsletter article"},
                {"title of article", "title of newsletter", kArticleDate, "volume number", "issue number", "-", "-",
                 "first page number", "last page number", "-"},
                shown, hidden),
    };
    return r;
}

const SlotCaptionRow* SlotCaptionTable::find(const QString& mediaType)
{
    for (const auto& row : rows())
        if (row.names.contains(mediaType))
            return &row;
    return nullptr;
}

EntryLayout layoutFor(const QString& mediaType)
{
    EntryLayout l;
    l.mediaType = mediaType;
    l.detailsCaption = QStringLiteral("complete the details on this ") + mediaType + QStringLiteral(", then click |add|");
    l.authorArrowTooltip = QStringLiteral("click to scroll through the authors of this ") + mediaType;
    l.addCaption = QStringLiteral("add");
    l.addTooltip = QStringLiteral("click to add the ") + mediaType + QStringLiteral(" to the media resource catalogue");
    l.roleColumnShown = false;
    l.authorPanelShown = true;
    if (const SlotCaptionRow* row = SlotCaptionTable::find(mediaType)) {
        l.known = true;
        l.entries = row->entries;
        l.roleColumnShown = row->rolesShown;
        l.authorPanelShown = row->authorsShown;
    }
    l.endLocatorFollowsStart = mediaType == QLatin1String("music recording")
        || mediaType == QLatin1String("audio recording") || mediaType == QLatin1String("video recording");
    l.roleWords = RoleChoiceTable::wordsFor(mediaType);
    return l;
}

int countMissingRequired(bool lastName0Shown, const QString& lastName0,
                         const std::array<bool, kSlotCount>& slotShown,
                         const std::array<QString, kSlotCount>& slotText)
{
    int n = (lastName0Shown && lastName0.isEmpty()) ? 1 : 0;
    for (const SlotInfo& s : slotInfos()) {
        const auto i = static_cast<size_t>(slotIndex(s.slot));
        if (s.required && slotShown[i] && slotText[i].isEmpty())
            ++n;
    }
    return n;
}

} // namespace entry
