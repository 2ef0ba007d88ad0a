#pragma once
// Printing a formatted document. The default printer prints on paper; the PDF
// printer stands in for it in tests.

#include <QString>
#include <utility>

class QTextDocument;

namespace desktop {

struct [[nodiscard]] PrintResult {
    bool ok = false;
    QString reason; // why it failed; empty on success
};

class Printer {
public:
    virtual ~Printer() = default;
    virtual PrintResult print(const QTextDocument& document) = 0;
};

// The system's default printer. No printer at all is a failure, not a silent no-op.
class DefaultPrinter : public Printer {
public:
    PrintResult print(const QTextDocument& document) override;
};

// Writes the document as a PDF file; an old file of that name stays whole if writing fails.
class PdfPrinter : public Printer {
public:
    explicit PdfPrinter(QString path) : path_(std::move(path)) {}
    PrintResult print(const QTextDocument& document) override;
    const QString& path() const { return path_; }

private:
    QString path_;
};

} // namespace desktop
