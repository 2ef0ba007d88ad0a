#pragma once
// Appends one catalogue record as a formatted reference to a rich-text buffer.
// Each piece is appended at the end of the reference and then restyled; the
// style acts only through its option values. The reference is kept as styled
// runs while it grows and goes into the buffer when the call ends.

#include "catalogue/catalogue_record.h"
#include "formatter/style_table.h"
#include "platform/text/richtext.h"

#include <QString>
#include <QStringList>

namespace formatter {

// An author list names at most this many surnames and then ends in ", et al.",
// in a reference and in a citation alike.
inline constexpr int kEtAlLimit = 6;

// Values the elements leave for the layouts of the same reference. The caller
// keeps one of these across references, as the main window does.
struct ReferenceState {
    int lastAuthorIndex = 0;      // author lines found minus one; -1 for none
    QString editionOrdinalSuffix; // "st", "nd", "rd", "th" or ""
    int lastFieldRead = catalogue::mediaType; // where the catalogue list's column is left
};

// Appends exactly one reference at the end of list, with no line break before or
// after, starting upright and not bold whatever the caret format. An empty or
// unknown media type appends nothing. The caret is at the end afterwards with
// nothing selected.
void appendReference(const catalogue::CatalogueRecord& record, const StyleOptions& options,
                     text::RichText& list, ReferenceState& state);

// Every media type name the formatter has a layout for (exact, case-sensitive).
const QStringList& dispatchedMediaTypes();

// The English ordinal suffix of an edition: "" for a revised edition ("rev." in
// any case) and for an edition whose last character is not a digit.
QString editionOrdinal(const QString& edition);

// One run of the formatter over one record: the layouts and their elements.
// An element called on its own continues the caret's italic and bold; what it
// appends reaches the buffer when the formatter is destroyed.
class ReferenceFormatter {
public:
    ReferenceFormatter(const catalogue::CatalogueRecord& record, const StyleOptions& options,
                       text::RichText& list, ReferenceState& state);
    ~ReferenceFormatter();
    ReferenceFormatter(const ReferenceFormatter&) = delete;
    ReferenceFormatter& operator=(const ReferenceFormatter&) = delete;

    // Dispatch on the media type; the whole reference.
    void REFERENCE_LIST();

    // Layouts
    void formatBookReference();
    void formatUnauthoredBookReference();
    void formatEncyclopaediaArticleReference();
    void formatPeriodicalArticleReference();
    void formatNewsgroupMessageReference();
    void formatUnauthoredArticleReference();
    void formatReportReference();
    void formatPresentationReference();
    void formatAudioVisualReference();
    void formatElectronicResourceReference();

    // Elements
    void appendAuthorList();
    void appendDateElement();
    void appendPlaceElement();
    void appendArticleTitleElement();
    void appendPublisherElement();
    void appendPeriodicalLocator();
    void appendBookDetails();
    void computeEditionOrdinal();

private:
    const QString& field(int f);
    bool isType(const QString& name);
    void appendText(const QString& s);
    void flush();
    quint8 caretFlags() const;
    void restyleTail(int count, text::Style style, bool on);
    void setPlain(int count);
    void insertBeforeTail(const QString& s);
    void appendRetrievalStatement(int dateField);

    const catalogue::CatalogueRecord& rec_;
    const StyleOptions& opt_;
    text::RichText& list_;
    ReferenceState& state_;
    bool inheritCaret_ = true;   // elements run alone continue the caret's format; a reference does not
    bool shadowStarted_ = false;
    quint8 startFlags_ = 0;      // italic and bold the first character takes
    QString text_;               // this reference so far, not yet in the buffer
    QByteArray flags_;           // per character of text_: italic and bold
    int titleClosingLength_ = 2; // what the article title element closed with
};

} // namespace formatter
