// Printing the reference list on the system's default printer: a real print
// system with a PDF queue (tests/support/run-cups sets one up), driven with the
// mouse from "reference" to the "yes" answer of the print question.
#include "tests/main/ui/main_window_fixture.h"
#include "tests/support/x11_wait.h"

#include "catalogue/catalogue_record.h"
#include "platform/forms/label.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/textdocument.h"
#include "tests/support/wait.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFontMetricsF>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <map>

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
    // Long enough to wrap, so the reference has a continuation line.
    r[c::mainTitle] = QStringLiteral("Chocolate tart with orange sorbet, and other desserts of the coast: a collection of "
                                     "recipes gathered over thirty years from harbour kitchens, market stalls, family "
                                     "notebooks and the occasional lighthouse keeper");
    r[c::itemDate] = QStringLiteral("2006");
    r[c::place] = QStringLiteral("London");
    r[c::publisher] = QStringLiteral("Harbour Press");
    return r;
}

void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, 8)); }

struct Word {
    QString text;
    double x = 0, right = 0, top = 0;
};

// The words of the first finished PDF in dir with their boxes in points
// (pdftotext -bbox), or none when no PDF arrives in time.
QList<Word> waitForPdfWords(const QString& dir, int ms)
{
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
    QList<Word> words;
    // No PDF in time leaves the list empty, which the caller asserts on.
    (void)testsupport::waitFor(
        [&] {
            const QFileInfoList pdfs = QDir(dir).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
            for (const QFileInfo& pdf : pdfs) {
                QProcess p;
                p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf.absoluteFilePath(), QStringLiteral("-")});
                if (!p.waitForFinished(10000) || p.exitCode() != 0)
                    continue;
                const QString html = QString::fromUtf8(p.readAllStandardOutput());
                for (auto it = word.globalMatch(html); it.hasNext();) {
                    const QRegularExpressionMatch m = it.next();
                    words.append({m.captured(4), m.captured(1).toDouble(), m.captured(3).toDouble(), m.captured(2).toDouble()});
                }
                if (!words.isEmpty())
                    return true;
            }
            return false;
        },
        ms);
    return words;
}

QString joined(const QList<Word>& words)
{
    QStringList t;
    for (const Word& w : words)
        t << w.text;
    return t.join(QLatin1Char(' '));
}

// Where each printed line starts (points from the page's left edge), top to bottom.
QList<double> lineStarts(const QList<Word>& words)
{
    std::map<long, double> starts; // a line's top, to a tenth of a point, to its leftmost word
    for (const Word& w : words) {
        const long top = std::lround(w.top * 10);
        auto it = starts.find(top);
        if (it == starts.end())
            starts.emplace(top, w.x);
        else
            it->second = std::min(it->second, w.x);
    }
    QList<double> out;
    for (const auto& [top, x] : starts)
        out << x;
    return out;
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

    const QList<Word> printed = waitForPdfWords(out, 60000);
    ASSERT_FALSE(printed.isEmpty()) << "no PDF arrived in " << out.toStdString();
    const QString text = joined(printed);
    EXPECT_TRUE(text.contains(QStringLiteral("References"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Vendrel"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("lighthouse keeper"))) << text.toStdString();

    // The heading, the reference's first line and its continuation lines: every
    // line after the first starts 567 twips (28.35 pt) further right.
    const QList<double> starts = lineStarts(printed);
    ASSERT_GE(starts.size(), 3) << text.toStdString();
    EXPECT_NEAR(starts.at(2) - starts.at(1), 28.35, 0.5) << text.toStdString();

    // The text keeps its point size: a word is as wide on paper as on the screen
    // (1/96 inch a pixel).
    const auto name = std::find_if(printed.cbegin(), printed.cend(), [](const Word& w) { return w.text == "Vendrel,"; });
    ASSERT_NE(name, printed.cend()) << text.toStdString();
    const text::Paragraph reference = f.workArea().LIST2->richText().paragraphs().at(2);
    const QFontMetricsF screen(forms::toFont(reference.runs.first().format), f.workArea().LIST2);
    const double onScreen = screen.horizontalAdvance(QStringLiteral("Vendrel,")) * 72 / 96;
    EXPECT_NEAR(name->right - name->x, onScreen, onScreen * 0.05);
}

} // namespace mainwin::test
