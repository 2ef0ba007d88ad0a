#include "entry/media_types.h"

#include <algorithm>
#include <cmath>

namespace entry {

namespace {

struct TypeSeed {
    const char* name;
    const char* description;
};

struct GroupSeed {
    const char* heading;
    std::vector<TypeSeed> types;
};

const std::vector<GroupSeed>& seeds()
{
    static const std::vector<GroupSeed> s = {
        {"book",
         {{"book - author", "book with one or more authors"},
          {"book - editor", "book with one or more editors"},
          {"book - no author or editor", "book with neither an author or editor"}}},
        {"journal",
         {{"journal article", "journal with one or more editors or authors"},
          {"journal article - abstract", "abstract section of a journal article"},
          {"journal article - no author", "journal with neither an author or editor"},
          {"journal article - online version", "journal article available online"},
          {"journal article - special issue", "section or special issue of a journal article"},
          {"journal article - supplement", "supplement of a journal article"}}},
        {"audio visual",
         {{"audio recording", "audio recording on cd, cassette or record"},
          {"motion picture", "movie or all other film types"},
          {"music recording", "music release on cd, cassette or record"},
          {"television broadcast", "news, current affairs or other broadcasts"},
          {"television series", "single episode or complete tv series"},
          {"video recording", "video recording on vhs or dvd"}}},
        {"brochure", {{"brochure", "brochures and other pamphlet types"}}},
        {"dictionary", {{"dictionary", "dictionary and other word books"}}},
        {"electronic resource",
         {{"computer software", "off-the-shelf and downloaded software"},
          {"data file", "raw data and information files"}}},
        {"encyclopaedia",
         {{"encyclopaedia", "entire edited encyclopaedia"},
          {"encyclopaedia article", "article in an edited encyclopaedia"}}},
        {"forum",
         {{"paper presentation", "paper presented at a meeting"},
          {"poster presentation", "poster presented at a meeting"},
          {"published proceedings", "published proceeding of a meeting"},
          {"symposium", "contribution to a symposium"}}},
        {"magazine", {{"magazine article", "article featured in a magazine"}}},
        {"monograph", {{"monograph", "monograph with either editors or authors"}}},
        {"newsletter",
         {{"newsletter article", "newsletter article with an author"},
          {"newsletter article - no author", "newsletter with no author"}}},
        {"newspaper",
         {{"newspaper article", "newspaper article with an author"},
          {"newspaper article - letter", "letter to editor section of a newspaper"},
          {"newspaper article - no author", "newspaper article with no author"}}},
        {"online resource",
         {{"internet article", "general internet document or article"},
          {"internet article - no author", "general internet document not authored"},
          {"newsgroup message", "forum and discussion posted messages"},
          {"online journal article", "journal article available online"},
          {"online newsletter article", "article from an internet based newsletter"},
          {"online newspaper article", "newspaper article available online"}}},
        {"report",
         {{"report - author", "published report with an author"},
          {"report - editor", "published report with an editor"}}},
    };
    return s;
}

struct Tables {
    std::vector<MediaTypeGroup> groups;
    std::vector<MediaTypeInfo> types;
    std::vector<MediaListRow> rows;
};

const Tables& tables()
{
    static const Tables t = [] {
        Tables out;
        const auto& gs = seeds();
        for (size_t g = 0; g < gs.size(); ++g) {
            const int gi = static_cast<int>(g);
            MediaTypeGroup group;
            group.heading = QString::fromLatin1(gs[g].heading);
            group.firstType = static_cast<int>(out.types.size());
            group.typeCount = static_cast<int>(gs[g].types.size());
            out.groups.push_back(group);

            MediaListRow heading;
            heading.kind = MediaListRowKind::Heading;
            heading.cell0 = group.heading;
            heading.heightTwips = MediaTypeTable::kRowHeight;
            heading.bold0 = true;
            heading.group = gi;
            out.rows.push_back(heading);

            for (const TypeSeed& ts : gs[g].types) {
                MediaTypeInfo info{QString::fromLatin1(ts.name), QString::fromLatin1(ts.description), gi};
                MediaListRow row;
                row.kind = MediaListRowKind::Type;
                row.cell0 = QStringLiteral("    ") + info.name;
                row.cell1 = info.description;
                row.heightTwips = MediaTypeTable::kRowHeight;
                row.italic1 = true;
                // Every description cell is left once after it is written.
                row.fore1 = MediaTypeTable::kDescriptionColour;
                row.type = static_cast<int>(out.types.size());
                row.group = gi;
                out.types.push_back(info);
                out.rows.push_back(row);
            }

            if (g + 1 < gs.size()) {
                MediaListRow sep;
                sep.kind = MediaListRowKind::Separator;
                sep.heightTwips = MediaTypeTable::kSeparatorHeight;
                sep.back0 = sep.back1 = MediaTypeTable::kSeparatorColour;
                sep.group = gi;
                out.rows.push_back(sep);
            }
        }
        return out;
    }();
    return t;
}

bool inList(int row) { return row >= 0 && row < MediaTypeTable::kRowCount; }

bool isSeparator(int row)
{
    return inList(row) && tables().rows[static_cast<size_t>(row)].kind == MediaListRowKind::Separator;
}

} // namespace

const std::vector<MediaTypeGroup>& MediaTypeTable::groups() { return tables().groups; }
const std::vector<MediaTypeInfo>& MediaTypeTable::types() { return tables().types; }
const std::vector<MediaListRow>& MediaTypeTable::rows() { return tables().rows; }

QStringList MediaTypeTable::names()
{
    QStringList out;
    for (const auto& t : types())
        out << t.name;
    return out;
}

const MediaTypeInfo* MediaTypeTable::find(const QString& name)
{
    for (const auto& t : types())
        if (t.name == name)
            return &t;
    return nullptr;
}

bool MediaTypeTable::isMediaType(const QString& name) { return find(name) != nullptr; }

int MediaTypeTable::rowOf(const QString& name)
{
    const auto& rs = rows();
    for (size_t r = 0; r < rs.size(); ++r)
        if (rs[r].kind == MediaListRowKind::Type && rs[r].typeName() == name)
            return static_cast<int>(r);
    return -1;
}

QString MediaTypeTable::defaultMediaType() { return QStringLiteral("book - author"); }

Bgr MediaTypeTable::leftCellBackColour(int row)
{
    return isSeparator(row) ? kSeparatorColour : kBackColour;
}

MediaTypeTable::EnterResult MediaTypeTable::enterRow(int leftRow, int enteredRow)
{
    int row = std::clamp(enteredRow, 0, kRowCount - 1);
    const bool down = leftRow < row;
    // Each step re-enters the next row; the nested enter derives the same
    // direction from the separator just left and stops on a filled row.
    while (isSeparator(row)) {
        const int next = down ? row + 1 : row - 1;
        if (!inList(next))
            break;
        row = next;
    }
    return {row, down ? kTravelDown : kTravelUp};
}

MediaTypeTable::CommitResult MediaTypeTable::commit(int row)
{
    int r = std::clamp(row, 0, kRowCount - 1);
    // A heading takes the row below it, the group's first type. A separator
    // is never current; should one be, the next group's first type is taken
    // rather than a fragment of its heading.
    while (r < kRowCount - 1 && rows()[static_cast<size_t>(r)].kind != MediaListRowKind::Type)
        ++r;
    return {r, rows()[static_cast<size_t>(r)].typeName()};
}

int MediaTypeTable::arrowKeyMoves(int row, int count)
{
    int r = std::clamp(row, 0, kRowCount - 1);
    const int step = count < 0 ? -1 : 1;
    const long long presses = count < 0 ? -static_cast<long long>(count) : count;
    for (long long i = 0; i < presses; ++i) {
        const int next = r + step;
        if (!inList(next))
            break; // the key does not move past the ends
        r = enterRow(r, next).row;
    }
    return r;
}

double MediaTypeTable::thumbTop(int currentRow, int rowCount)
{
    return scrollThumbTop(currentRow, rowCount, 2220.0, 510.0);
}

double scrollThumbTop(int currentRow, int rowCount, double span, double base)
{
    if (rowCount <= 1)
        return base;
    const int row = std::clamp(currentRow, 0, rowCount - 1);
    return static_cast<double>(row) / static_cast<double>(rowCount - 1) * span + base;
}

int boundedRowMove(int currentRow, int delta, int firstRow, int lastRow)
{
    if (lastRow < firstRow)
        return currentRow;
    const long long target = static_cast<long long>(currentRow) + delta;
    return static_cast<int>(std::clamp<long long>(target, firstRow, lastRow));
}

} // namespace entry
