#include "platform/desktop/printer.h"

#include "platform/log/log.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

namespace desktop {

namespace {

// A document's lengths are screen pixels of 1/96 inch (15 twips each).
constexpr qreal kScreenDpi = 96;

// Qt lays the document out again on the device and scales its fonts, page margins
// and tab stops to the device's resolution, but takes the paragraphs' margins and
// indents as device pixels: a copy with those in the device's pixels prints them
// at their size on paper.
void printTrueSize(const QTextDocument& document, QPagedPaintDevice& device)
{
    const std::unique_ptr<QTextDocument> copy(document.clone());
    const qreal scale = device.logicalDpiX() / kScreenDpi;
    for (QTextBlock b = copy->begin(); b.isValid(); b = b.next()) {
        QTextBlockFormat f = b.blockFormat();
        f.setLeftMargin(f.leftMargin() * scale);
        f.setRightMargin(f.rightMargin() * scale);
        f.setTextIndent(f.textIndent() * scale);
        f.setTopMargin(f.topMargin() * scale);
        f.setBottomMargin(f.bottomMargin() * scale);
        QTextCursor(b).setBlockFormat(f);
    }
    copy->print(&device);
}

PrintResult failed(const QString& reason)
{
    qCWarning(logs::print).noquote() << "not printed:" << reason;
    return {false, reason};
}

} // namespace

PrintResult DefaultPrinter::print(const QTextDocument& document)
{
    if (QPrinterInfo::availablePrinters().isEmpty())
        return failed(QStringLiteral("no printer is installed"));
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return failed(QStringLiteral("no default printer is set"));
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid())
        return failed(QStringLiteral("the printer \"%1\" cannot be used").arg(info.printerName()));
    printTrueSize(document, printer);
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        return failed(QStringLiteral("printing on \"%1\" failed").arg(info.printerName()));
    return {true, {}};
}

PrintResult PdfPrinter::print(const QTextDocument& document)
{
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        printTrueSize(document, writer);
    } // the writer finishes the file when it goes
    if (file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failed(reason);
    }
    if (!file.commit())
        return failed(file.errorString());
    return {true, {}};
}

} // namespace desktop
