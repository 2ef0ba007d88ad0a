// Printing the reference list on the system's default printer: a real print
// system with a PDF queue (tests/support/run-cups sets one up), driven with the
// mouse from "reference" to the "yes" answer of the print question.
#include "tests/main/ui/main_window_fixture.h"

#include "catalogue/catalogue_record.h"
#include "platform/forms/label.h"
#include "platform/forms/richtextbox.h"
#include "tests/support/wait.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QPrinterInfo>
#include <QProcess>
#include <QTest>

namespace mainwin::test {

namespace {

catalogue::CatalogueRecord book()
{
    namespace c = catalogue;
    c::CatalogueRecord r;
    r[c::checkMark] = c::kTick;
    r[c::mediaType] = QStringLiteral("book - author");
    r[c::shortTitle] = QStringLiteral("Chocolate tart with orange sorbet");
    r[c::sortKey] = QStringLiteral("Vendrel");
    r[c::authorLastNameField(0)] = QStringLiteral("Vendrel");
    r[c::authorFirstNameField(0)] = QStringLiteral("Gail");
    r[c::mainTitle] = QStringLiteral("Chocolate tart with orange sorbet");
    r[c::itemDate] = QStringLiteral("2006");
    r[c::place] = QStringLiteral("London");
    r[c::publisher] = QStringLiteral("Harbour Press");
    return r;
}

void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, 8)); }

// The text of the first finished PDF in dir, or "" when none arrives in time.
QString waitForPdfText(const QString& dir, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        const QFileInfoList pdfs = QDir(dir).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
        for (const QFileInfo& pdf : pdfs) {
            QProcess p;
            p.start(QStringLiteral("pdftotext"), {pdf.absoluteFilePath(), QStringLiteral("-")});
            if (p.waitForFinished(10000) && p.exitCode() == 0) {
                const QString text = QString::fromUtf8(p.readAllStandardOutput());
                if (!text.trimmed().isEmpty())
                    return text;
            }
        }
        QTest::qWait(200);
    }
    return QString();
}

} // namespace

TEST_F(MainWindowTest, PrintingTheReferenceListDeliversItToTheDefaultPrinter)
{
    const QString queue = qEnvironmentVariable("VELMORA_PRINT_QUEUE");
    const QString out = qEnvironmentVariable("VELMORA_PDF_OUT");
    if (queue.isEmpty() || out.isEmpty())
        GTEST_SKIP() << "needs the print system that tests/support/run-cups starts";
    ASSERT_EQ(QPrinterInfo::defaultPrinterName(), queue);

    Environment env = environment();
    env.printer = nullptr; // the system's default printer
    form = std::make_unique<FormMain>(env);
    FormMain& f = *form;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.setCatalogueRecords({book()});
    f.updateCatalogueStatus();

    click(f.titleBar().MAXIMISE); // room for the notes pad beside the list
    click(f.toolbarColumn().LabelBUTTON(6));
    ASSERT_EQ(f.toolbarColumn().LabelBUTTON(4)->caption(), "print");
    ASSERT_TRUE(testsupport::waitFor([&] { return f.workArea().TextNOTES->isVisible(); }));
    // "print" comes on when the focus comes back into the list.
    click(f.workArea().TextNOTES->viewport());
    click(f.workArea().LIST2->viewport());
    ASSERT_TRUE(f.toolbarColumn().LabelBUTTON(4)->isEnabled());
    click(f.toolbarColumn().LabelBUTTON(4));
    ASSERT_EQ(f.pendingAction(), "PRINT");
    click(f.questionBox().LabelBUTTONINFO(1)); // "yes"
    EXPECT_EQ(f.infoPanel().LabelPOSINFOTITLE->caption(), "printing...");

    const QString printed = waitForPdfText(out, 60000);
    ASSERT_FALSE(printed.isEmpty()) << "no PDF arrived in " << out.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("References"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Vendrel"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Chocolate tart with orange sorbet"))) << printed.toStdString();
}

} // namespace mainwin::test
