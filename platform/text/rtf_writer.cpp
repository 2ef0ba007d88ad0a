#include "platform/text/cp1252.h"
#include "platform/text/rtf.h"

#include <cmath>

namespace text::rtf {

namespace {

// The two base sizes of the program's boxes, which half-points cannot hold; 8.5 and 9.5
// points are read 0.25 points smaller in exchange.
constexpr struct {
    double points;
    int halfPoints;
} kBaseSizes[] = {{8.25, 17}, {9.75, 19}};

} // namespace

int halfPoints(double points)
{
    for (const auto& b : kBaseSizes)
        if (points == b.points)
            return b.halfPoints;
    const double hp = std::floor(points * 2 + 0.5);
    return int(std::clamp(hp, 1.0, 3276.0));
}

double pointsFromHalfPoints(int hp)
{
    for (const auto& b : kBaseSizes)
        if (hp == b.halfPoints)
            return b.points;
    return hp / 2.0;
}

namespace {

class Writer {
public:
    explicit Writer(const std::vector<Paragraph>& doc) : doc_(doc) {}

    QByteArray run()
    {
        collectTables();
        out_.reserve(1024);
        out_ += "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
        for (qsizetype i = 0; i < fonts_.size(); ++i) {
            out_ += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
            needSpace_ = false;
            text(fonts_[i], true);
            out_ += ";}";
        }
        out_ += "}\r\n{\\colortbl ;";
        for (quint32 c : colors_)
            out_ += "\\red" + QByteArray::number(c & 0xFF) + "\\green" + QByteArray::number((c >> 8) & 0xFF)
                    + "\\blue" + QByteArray::number((c >> 16) & 0xFF) + ";";
        out_ += "}\r\n\\uc1";
        needSpace_ = true;
        for (size_t i = 0; i < doc_.size(); ++i) {
            const Paragraph& p = doc_[i];
            if (i == 0 || !(p.format == doc_[i - 1].format))
                paraFormat(p.format);
            for (const Run& r : p.runs) {
                charFormat(r.format);
                text(r.text, false);
            }
            // The last mark only matters to an empty document: the format at its caret.
            if (i + 1 < doc_.size() || (doc_.size() == 1 && p.runs.isEmpty()))
                charFormat(p.mark);
            if (i + 1 < doc_.size()) {
                word("\\par");
                out_ += "\r\n";
                needSpace_ = false;
            }
        }
        out_ += "}";
        return out_;
    }

private:
    void collectTables()
    {
        auto see = [&](const CharFormat& f) {
            if (!fonts_.contains(f.font))
                fonts_.append(f.font);
            if (!colors_.contains(f.color))
                colors_.append(f.color);
        };
        for (const Paragraph& p : doc_) {
            for (const Run& r : p.runs)
                see(r.format);
            see(p.mark);
        }
    }

    void word(const char* w) { word(QByteArray(w)); }
    void word(const QByteArray& w)
    {
        out_ += w;
        needSpace_ = true;
    }

    void paraFormat(const ParaFormat& f)
    {
        word("\\pard");
        word(f.align == Align::Center ? "\\qc" : f.align == Align::Right ? "\\qr" : "\\ql");
        if (f.leftIndent)
            word("\\li" + QByteArray::number(f.leftIndent));
        if (f.firstIndent)
            word("\\fi" + QByteArray::number(f.firstIndent));
        if (f.firstTab > 0)
            word("\\tx" + QByteArray::number(f.firstTab));
    }

    void charFormat(const CharFormat& f)
    {
        const bool all = !cur_;
        const CharFormat c = cur_.value_or(CharFormat{});
        if (all || c.font != f.font)
            word("\\f" + QByteArray::number(fonts_.indexOf(f.font)));
        if (all || halfPoints(c.size) != halfPoints(f.size))
            word("\\fs" + QByteArray::number(halfPoints(f.size)));
        if (all || c.color != f.color)
            word("\\cf" + QByteArray::number(colors_.indexOf(f.color) + 1));
        if ((all && f.bold) || (!all && c.bold != f.bold))
            word(f.bold ? "\\b" : "\\b0");
        if ((all && f.italic) || (!all && c.italic != f.italic))
            word(f.italic ? "\\i" : "\\i0");
        if ((all && f.underline) || (!all && c.underline != f.underline))
            word(f.underline ? "\\ul" : "\\ulnone");
        cur_ = f;
    }

    // In a font name a ';' would end the entry, so it is written as a hex escape.
    void text(const QString& s, bool fontName)
    {
        static const char hex[] = "0123456789abcdef";
        for (QChar ch : s) {
            const char16_t u = ch.unicode();
            if (u == '\\' || u == '{' || u == '}') {
                out_ += '\\';
                out_ += char(u);
                needSpace_ = false;
            } else if (u == '\t' && !fontName) {
                word("\\tab");
            } else if (u >= 0x20 && u < 0x7F && !(fontName && u == ';')) {
                if (needSpace_)
                    out_ += ' ';
                out_ += char(u);
                needSpace_ = false;
            } else if (const auto b = toCp1252(ch)) {
                out_ += "\\'";
                out_ += hex[*b >> 4];
                out_ += hex[*b & 0xF];
                needSpace_ = false;
            } else {
                out_ += "\\u" + QByteArray::number(u > 32767 ? int(u) - 65536 : int(u)) + '?';
                needSpace_ = false;
            }
        }
    }

    const std::vector<Paragraph>& doc_;
    QStringList fonts_;
    QList<quint32> colors_;
    std::optional<CharFormat> cur_;
    QByteArray out_;
    bool needSpace_ = false;
};

} // namespace

QByteArray write(const std::vector<Paragraph>& doc)
{
    return Writer(doc).run();
}

} // namespace text::rtf
