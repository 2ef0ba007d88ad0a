#include "platform/text/cp1252.h"
#include "platform/text/rtf.h"

#include <QHash>
#include <cstring>

namespace text::rtf {
namespace {

enum class Dest { Text, Skip, FontTable, ColorTable };

struct State {
    CharFormat fmt;
    ParaFormat para;
    int uc = 1;
    Dest dest = Dest::Text;
};

// Destinations whose content is not document text.
bool skippedDestination(const QByteArray& w)
{
    static const char* const names[] = {
        "stylesheet", "info", "pict", "object", "header", "headerl", "headerr", "headerf",
        "footer", "footerl", "footerr", "footerf", "footnote", "annotation", "atnid", "atnauthor",
        "fldinst", "xe", "tc", "txe", "rxe", "listtable", "listoverridetable", "revtbl",
        "rsidtbl", "filetbl", "pntext", "pntxta", "pntxtb", "listtext", "themedata",
        "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "generator", "userprops",
        "docvar", "bkmkstart", "bkmkend", "shp", "shpinst", "nonshppict", "objdata", "result",
        "template", "do", "pgdsctbl", "mmathPr", "fchars", "lchars", "protusertbl", "wgrffmtfilter",
        "upr", "falt", "author", "operator", "title", "subject", "keywords", "comment", "doccomm",
    };
    for (const char* n : names)
        if (w == n)
            return true;
    return false;
}

class Reader {
public:
    Reader(const QByteArray& in, const CharFormat& base)
        : data_(in.constData()), size_(std::min(in.size(), kMaxInput)), base_(base)
    {
        lost_ = in.size() > kMaxInput;
        state_.fmt = base;
        state_.para = ParaFormat{};
        doc_.emplace_back();
    }

    std::vector<Paragraph> run()
    {
        while (pos_ < size_ && !done_ && !full_) {
            const char c = data_[pos_++];
            switch (c) {
            case '{': openGroup(); break;
            case '}': closeGroup(); break;
            case '\\': control(); break;
            case '\r':
            case '\n':
            case '\0': break;
            default: {
                const auto b = static_cast<unsigned char>(c);
                if (consumeFallback())
                    break;
                if (b == '\t')
                    addChar(QChar(u'\t'));
                else if (b >= 0x20)
                    addByte(b);
                break;
            }
            }
        }
        if (!done_) {
            finish(); // an unterminated document ends with what it has
            lost_ = true;
        }
        lost_ = lost_ || full_;
        // After the document's own group only blanks and line ends may follow.
        for (; pos_ < size_ && !lost_; ++pos_)
            lost_ = !(data_[pos_] == '\r' || data_[pos_] == '\n' || data_[pos_] == ' ' || data_[pos_] == '\0');
        return std::move(doc_);
    }

    // Whether the run passed over anything of the document.
    bool lost() const { return lost_; }

private:
    void openGroup()
    {
        skip_ = 0;
        flushText();
        if (int(stack_.size()) >= kMaxDepth) {
            lost_ = true;
            ++ignoredDepth_;
            return;
        }
        stack_.push_back(state_);
        groupStart_ = true;
        sawGroup_ = true;
    }

    void closeGroup()
    {
        skip_ = 0;
        flushText();
        if (ignoredDepth_ > 0) {
            --ignoredDepth_;
            return;
        }
        if (stack_.empty())
            return; // a stray brace at the top
        if (stack_.size() == 1 && sawGroup_) {
            finish(); // the document's own group closes: nothing after it is read
            return;
        }
        const Dest leaving = state_.dest;
        if (leaving == Dest::FontTable && fontName_.size())
            finishFont();
        state_ = stack_.back();
        stack_.pop_back();
        if (leaving == Dest::FontTable && state_.dest != Dest::FontTable) {
            // Text that names no font is in the default font.
            if (auto it = fonts_.constFind(deff_); it != fonts_.constEnd() && !it->isEmpty()) {
                base_.font = *it;
                if (!explicitFont_)
                    state_.fmt.font = *it;
            }
        }
    }

    // A \uN is followed by uc fallback characters that stand for it; they are dropped.
    bool consumeFallback()
    {
        if (skip_ > 0) {
            --skip_;
            return true;
        }
        return false;
    }

    void control()
    {
        if (pos_ >= size_)
            return;
        const char c = data_[pos_];
        if (!isLetter(c)) {
            ++pos_;
            symbol(c);
            return;
        }
        QByteArray word;
        while (pos_ < size_ && isLetter(data_[pos_])) {
            if (word.size() < 32)
                word += data_[pos_];
            ++pos_;
        }
        bool hasParam = false;
        bool negative = false;
        qint64 param = 0;
        if (pos_ + 1 < size_ && data_[pos_] == '-' && isDigit(data_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        while (pos_ < size_ && isDigit(data_[pos_])) {
            hasParam = true;
            param = std::min<qint64>(param * 10 + (data_[pos_] - '0'), 0x7FFFFFFF);
            ++pos_;
        }
        if (pos_ < size_ && data_[pos_] == ' ')
            ++pos_;
        const int n = int(negative ? -param : param);
        const bool first = groupStart_;
        groupStart_ = false;
        if (word == "bin") {
            // Binary data: its bytes are never text, whatever they hold.
            const qint64 len = hasParam && n > 0 ? n : 0;
            pos_ += qsizetype(std::min<qint64>(len, size_ - pos_));
            lost_ = true;
            return;
        }
        if (consumeFallback())
            return;
        word_(word, hasParam, n, first);
    }

    void symbol(char c)
    {
        groupStart_ = false;
        if (c == '\'') {
            int v = 0, digits = 0;
            while (digits < 2 && pos_ < size_ && hexValue(data_[pos_]) >= 0) {
                v = v * 16 + hexValue(data_[pos_++]);
                ++digits;
            }
            if (digits == 0 || consumeFallback())
                return;
            addByte(static_cast<unsigned char>(v), true);
            return;
        }
        if (c == '*') {
            state_.dest = Dest::Skip; // an optional destination we do not know
            lost_ = true;
            return;
        }
        if (consumeFallback())
            return;
        switch (c) {
        case '\\':
        case '{':
        case '}': addChar(QChar(QLatin1Char(c)), true); break;
        case '~': addChar(QChar(0x00A0)); break;
        case '_': addChar(QChar(0x2011)); break;
        case '\r':
        case '\n': paragraphBreak(); break;
        default: break; // \- \| \: and the rest show nothing
        }
    }

    void word_(const QByteArray& w, bool hasParam, int n, bool first)
    {
        if (first && state_.dest != Dest::Skip) {
            if (w == "fonttbl") {
                state_.dest = Dest::FontTable;
                return;
            }
            if (w == "colortbl") {
                state_.dest = Dest::ColorTable;
                colorSet_ = false;
                return;
            }
            if (skippedDestination(w)) {
                state_.dest = Dest::Skip;
                lost_ = true;
                return;
            }
        }
        if (state_.dest == Dest::Skip)
            return;
        // A table's text is read as lines of tab-parted cells, its grid is not.
        if (w == "trowd" || w == "intbl" || w == "itap" || w == "nestcell" || w == "nestrow")
            lost_ = true;
        if (w == "u" && hasParam) {
            if (n >= -32768 && n <= 65535)
                addChar(QChar(char16_t(n < 0 ? n + 65536 : n)), true);
            skip_ = state_.uc;
            return;
        }
        if (w == "uc" && hasParam) {
            state_.uc = std::clamp(n, 0, 16);
            return;
        }
        switch (state_.dest) {
        case Dest::Skip: return;
        case Dest::FontTable:
            if (w == "f" && hasParam)
                pendingFont_ = n;
            return;
        case Dest::ColorTable:
            if (w == "red")
                red_ = std::clamp(n, 0, 255), colorSet_ = true;
            else if (w == "green")
                green_ = std::clamp(n, 0, 255), colorSet_ = true;
            else if (w == "blue")
                blue_ = std::clamp(n, 0, 255), colorSet_ = true;
            return;
        case Dest::Text: break;
        }

        CharFormat& f = state_.fmt;
        ParaFormat& p = state_.para;
        const bool on = !hasParam || n != 0;
        if (w == "par" || w == "line" || w == "page" || w == "sect" || w == "row") {
            paragraphBreak();
        } else if (w == "tab" || w == "cell") {
            addChar(QChar(u'\t'));
        } else if (w == "deff" && hasParam) {
            deff_ = n;
        } else if (w == "b") {
            flushText(), f.bold = on;
        } else if (w == "i") {
            flushText(), f.italic = on;
        } else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" || w == "ulth"
                   || w == "ulwave" || w == "uldashd" || w == "uldashdd" || w == "ulhwave") {
            flushText(), f.underline = on;
        } else if (w == "ulnone") {
            flushText(), f.underline = false;
        } else if (w == "fs" && hasParam && n > 0) {
            flushText(), f.size = pointsFromHalfPoints(std::min(n, 3276));
        } else if (w == "f" && hasParam) {
            flushText();
            explicitFont_ = true;
            if (auto it = fonts_.constFind(n); it != fonts_.constEnd() && !it->isEmpty())
                f.font = *it;
        } else if (w == "cf") {
            flushText();
            const int i = hasParam ? n : 0;
            f.color = i >= 0 && i < colors_.size() ? colors_[i] : base_.color;
        } else if (w == "plain") {
            flushText(), f = base_;
        } else if (w == "pard") {
            p = ParaFormat{};
        } else if (w == "ql" || w == "qj" || w == "qd") {
            p.align = Align::Left;
        } else if (w == "qc") {
            p.align = Align::Center;
        } else if (w == "qr") {
            p.align = Align::Right;
        } else if (w == "li" && hasParam) {
            p.leftIndent = std::clamp(n, -31680, 31680);
        } else if (w == "fi" && hasParam) {
            p.firstIndent = std::clamp(n, -31680, 31680);
        } else if (w == "tx" && hasParam) {
            if (p.firstTab == 0 && n > 0)
                p.firstTab = std::min(n, 31680);
        } else if (const char16_t ch = namedChar(w)) {
            addChar(QChar(ch));
        }
    }

    static char16_t namedChar(const QByteArray& w)
    {
        static const struct {
            const char* name;
            char16_t ch;
        } table[] = {
            {"emdash", 0x2014}, {"endash", 0x2013}, {"lquote", 0x2018}, {"rquote", 0x2019},
            {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"bullet", 0x2022}, {"emspace", 0x2003},
            {"enspace", 0x2002}, {"qmspace", 0x2005}, {"zwj", 0x200D}, {"zwnj", 0x200C},
            {"ltrmark", 0x200E}, {"rtlmark", 0x200F},
        };
        for (const auto& e : table)
            if (w == e.name)
                return e.ch;
        return 0;
    }

    void addByte(unsigned char b, bool escaped = false) { addChar(fromCp1252(b), escaped); }

    // An escaped ';' is part of a font name, not its end.
    void addChar(QChar c, bool escaped = false)
    {
        switch (state_.dest) {
        case Dest::Skip: return;
        case Dest::FontTable:
            if (c == QLatin1Char(';') && !escaped)
                finishFont();
            else
                fontName_ += c;
            return;
        case Dest::ColorTable:
            if (c == QLatin1Char(';')) {
                colors_.append(colorSet_ ? quint32(red_ | (green_ << 8) | (blue_ << 16)) : base_.color);
                red_ = green_ = blue_ = 0;
                colorSet_ = false;
            }
            return;
        case Dest::Text: break;
        }
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            paragraphBreak(); // breaks never sit inside a run
            return;
        }
        if (++textUnits_ > kMaxText) {
            full_ = true;
            return;
        }
        if (!pendingText_.isEmpty() && !(pendingFormat_ == state_.fmt))
            flushText();
        if (pendingText_.isEmpty())
            pendingFormat_ = state_.fmt;
        pendingText_ += c;
    }

    // The last paragraph takes the formats in force at the end.
    void finish()
    {
        flushText();
        Paragraph& last = doc_.back();
        last.format = state_.para;
        last.mark = state_.fmt;
        done_ = true;
    }

    void finishFont()
    {
        if (pendingFont_ >= 0 && !fonts_.contains(pendingFont_))
            fonts_.insert(pendingFont_, fontName_);
        fontName_.clear();
        pendingFont_ = -1;
    }

    void flushText()
    {
        if (pendingText_.isEmpty())
            return;
        QVector<Run>& runs = doc_.back().runs;
        if (!runs.isEmpty() && runs.last().format == pendingFormat_)
            runs.last().text += pendingText_;
        else
            runs.append({pendingText_, pendingFormat_});
        pendingText_.clear();
    }

    void paragraphBreak()
    {
        if (state_.dest != Dest::Text)
            return;
        if (doc_.size() >= size_t(kMaxParagraphs)) {
            full_ = true;
            return;
        }
        flushText();
        Paragraph& p = doc_.back();
        p.format = state_.para;
        p.mark = state_.fmt;
        doc_.emplace_back();
    }

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static int hexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    const char* data_;
    qsizetype size_;
    qsizetype pos_ = 0;
    CharFormat base_;
    State state_;
    std::vector<State> stack_;
    int ignoredDepth_ = 0;
    bool groupStart_ = false;
    bool sawGroup_ = false;
    bool done_ = false;
    bool full_ = false;
    bool lost_ = false;
    qsizetype textUnits_ = 0;
    bool explicitFont_ = false;
    int skip_ = 0;
    int deff_ = 0;
    QHash<int, QString> fonts_;
    int pendingFont_ = -1;
    QString fontName_;
    QList<quint32> colors_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorSet_ = false;
    QString pendingText_;
    CharFormat pendingFormat_;
    std::vector<Paragraph> doc_;
};

} // namespace

std::vector<Paragraph> read(const QByteArray& rtf, const CharFormat& base)
{
    return Reader(rtf, base).run();
}

bool readsWhole(const QByteArray& rtf)
{
    Reader r(rtf, CharFormat{});
    (void)r.run();
    return !r.lost();
}

} // namespace text::rtf
