#pragma once
// A rich-text buffer: paragraphs of styled character runs, a caret and a selection.
// Positions and lengths count UTF-16 units of the plain text, in which a line
// break is CR LF and counts as two. Text is always inserted literally; in inserted plain
// text CR LF, a lone CR and a lone LF each make one break. A position between the CR and
// the LF of a break counts as the position after it, so a selection never splits a break.

#include <QByteArray>
#include <QString>
#include <QVector>
#include <memory>
#include <optional>

namespace text {

struct CharFormat {
    QString font = QStringLiteral("Tahoma");
    double size = 8.25; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    quint32 color = 0x000000; // &HBBGGRR
    friend bool operator==(const CharFormat&, const CharFormat&) = default;
};

enum class Align { Left, Center, Right };

struct ParaFormat {
    Align align = Align::Left;
    int leftIndent = 0;  // twips, of every line after the first when firstIndent < 0
    int firstIndent = 0; // twips, relative to leftIndent (negative for a hanging indent)
    int firstTab = 0;    // twips of the first tab stop; 0 for the default stops
    friend bool operator==(const ParaFormat&, const ParaFormat&) = default;
};

// One run of equally formatted text within a paragraph (no line breaks inside).
struct Run {
    QString text;
    CharFormat format;
    friend bool operator==(const Run&, const Run&) = default;
};

// One paragraph: its runs and format. Every paragraph but the last is followed by CR LF.
struct Paragraph {
    QVector<Run> runs;
    ParaFormat format;
    // Format of the CR LF that ends the paragraph; text inserted right after the break takes it.
    // On the last paragraph: the format at the caret once the buffer is empty.
    CharFormat mark;
    friend bool operator==(const Paragraph&, const Paragraph&) = default;
};

enum class Style { Bold, Italic, Underline };

class RichText {
public:
    RichText();
    ~RichText();
    RichText(const RichText&);
    RichText& operator=(const RichText&);

    // --- whole document ---
    QString text() const;                 // plain text, CR LF line breaks; shares the buffer's own
                                          // string, so keeping it while appending costs a copy
    int length() const;                   // text().size(), without building it
    void setText(const QString& plain);   // replaces everything; all formats reset to the defaults
    void clear() { setText(QString()); }
    CharFormat defaultFormat() const;     // the base format new empty buffers use
    void setDefaultFormat(const CharFormat&); // base font of the box; also applied to an empty buffer
    QByteArray toRtf() const;             // 7-bit RTF; see platform/text/rtf.h for the font-size rule
    // Never fails: bad input yields what could be read. What the document does not set
    // comes from the default format. The caret ends at 0.
    void setRtf(const QByteArray& rtf);
    // A file's bytes: RTF when they begin so (after blanks, isRtfContent), otherwise
    // plain text by the data files' rule (UTF-8 when valid, else 1252).
    void setContent(const QByteArray& bytes);
    QVector<Paragraph> paragraphs() const;

    // --- caret and selection ---
    int selStart() const;
    int selLength() const;
    void setSelStart(int pos);            // clamps; collapses the selection; clears the pending format
    void setSelLength(int len);           // clamps to the end of the text
    void selectAll();
    QString selectedText() const;         // plain text, CR LF line breaks
    QByteArray selectedRtf() const;       // the selection as a complete RTF document

    // Replace the selection with literal text; the new characters take the pending
    // format when one is set, else the format of the character before the selection
    // (at position 0 that of the first character, the default format in an empty or fresh
    // buffer). The caret ends after it.
    void replaceSelection(const QString& plain);
    // Replace the selection with the content of an RTF document (pasting rich text). What
    // the document does not set comes from the format at the caret; paragraphs that end up
    // wholly pasted take the document's paragraph format, the others keep their own.
    void replaceSelectionRtf(const QByteArray& rtf);

    // --- formats of the selection (an empty selection sets the pending format at the caret) ---
    void setSelStyle(Style s, bool on);
    void setSelBold(bool on) { setSelStyle(Style::Bold, on); }
    void setSelItalic(bool on) { setSelStyle(Style::Italic, on); }
    void setSelUnderline(bool on) { setSelStyle(Style::Underline, on); }
    void setSelFontName(const QString& font);
    void setSelFontSize(double points);
    void setSelColor(quint32 bbggrr);
    // Paragraph formats apply to every paragraph the selection touches (the caret's paragraph when empty).
    void setSelAlignment(Align a);
    void setSelIndent(int leftTwips);    // where the first line starts; the other lines keep their distance
    void setSelHangingIndent(int twips); // lines after the first start this much further right
    void setSelFirstTabStop(int twips);

    // Format of the selection: a value when uniform, nullopt when mixed.
    // An empty selection reports the format at the caret (pending, else the character before it).
    std::optional<bool> selStyle(Style s) const;
    std::optional<double> selFontSize() const;
    std::optional<QString> selFontName() const;
    std::optional<Align> selAlignment() const;
    CharFormat formatAt(int pos) const; // format of the character at pos (clamped)

    // --- the three buffer steps the reference formatter uses ---
    // Append literal text at the end with the caret format; caret ends at the end.
    void appendText(const QString& plain);
    // Set style s on or off for the last count characters; caret ends at the end, nothing
    // selected. A count of zero or less does nothing.
    void restyleTail(int count, Style s, bool on);
    // Insert literal text before the last closingLength characters, taking the format of the
    // character before it; caret ends at the end.
    void insertBeforeTail(int closingLength, const QString& plain);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Whether setContent takes these bytes as RTF.
bool isRtfContent(const QByteArray& bytes);

} // namespace text
