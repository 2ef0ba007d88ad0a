#include "platform/desktop/printer.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QTextDocument>

namespace desktop {

PrintResult DefaultPrinter::print(const QTextDocument& document)
{
    if (QPrinterInfo::availablePrinters().isEmpty())
        return {false, QStringLiteral("no printer is installed")};
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return {false, QStringLiteral("no default printer is set")};
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid())
        return {false, QStringLiteral("the printer \"%1\" cannot be used").arg(info.printerName())};
    document.print(&printer);
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        return {false, QStringLiteral("printing on \"%1\" failed").arg(info.printerName())};
    return {true, {}};
}

PrintResult PdfPrinter::print(const QTextDocument& document)
{
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        document.print(&writer);
    } // the writer finishes the file when it goes
    if (file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {false, reason};
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {true, {}};
}

} // namespace desktop
