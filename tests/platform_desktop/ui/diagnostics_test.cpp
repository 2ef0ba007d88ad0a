// A failure the program drops or tells only through its own panels leaves one
// warning in its category, and a logging rule silences that category.
#include "platform/desktop/keys.h"
#include "platform/desktop/launcher.h"
#include "platform/desktop/printer.h"
#include "platform/storage/data_file_io.h"

#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QWidget>
#include <gtest/gtest.h>

#include "tests/support/qt_printers.h"

#include <functional>
#include <vector>

namespace {

struct Logged {
    QtMsgType type;
    QString category;
};

std::vector<Logged>& logged()
{
    static std::vector<Logged> all;
    return all;
}

void record(QtMsgType type, const QMessageLogContext& context, const QString&)
{
    const QString category = QString::fromLatin1(context.category ? context.category : "");
    if (category.startsWith(u"velmora."))
        logged().push_back({type, category});
}

// The velmora messages that fail() left, under the given logging rules.
std::vector<Logged> logsOf(const std::function<void()>& fail, const QString& rules = {})
{
    logged().clear();
    QLoggingCategory::setFilterRules(rules);
    const QtMessageHandler before = qInstallMessageHandler(record);
    fail();
    qInstallMessageHandler(before);
    QLoggingCategory::setFilterRules(QString());
    return logged();
}

struct Case {
    const char* what;
    const char* category;
    std::function<void(const QString& missingFolder)> fail;
};

const std::vector<Case>& cases()
{
    static const std::vector<Case> all = {
        {"a save into a folder that is not there", "velmora.files",
         [](const QString& missing) { (void)storage::writeDataFile(missing + "/sett.dll", "x"); }},
        {"a program that is not there", "velmora.launch",
         [](const QString& missing) { (void)desktop::SystemLauncher().start(missing + "/tour", {}); }},
        {"a link the opener refuses", "velmora.launch",
         [](const QString&) { (void)desktop::DesktopLinkOpener().open(QUrl("ftp://example.org/x")); }},
        {"keys in a malformed notation", "velmora.keys",
         [](const QString&) {
             QWidget w;
             (void)desktop::postKeys(&w, QStringLiteral("{NOSUCHKEY}"));
         }},
        {"a print into a folder that is not there", "velmora.print",
         [](const QString& missing) {
             QTextDocument doc(QStringLiteral("Smith (2001)"));
             (void)desktop::PdfPrinter(missing + "/list.pdf").print(doc);
         }},
    };
    return all;
}

} // namespace

TEST(Diagnostics, EachDroppedFailureLogsOneWarningInItsCategory)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("gone"));
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        const std::vector<Logged> got = logsOf([&] { c.fail(missing); });
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].type, QtWarningMsg);
        EXPECT_EQ(got[0].category, QString::fromLatin1(c.category));

        const QString off = QString::fromLatin1(c.category) + QStringLiteral(".warning=false");
        EXPECT_TRUE(logsOf([&] { c.fail(missing); }, off).empty());
    }
}

TEST(Diagnostics, SuccessLogsNothing)
{
    QTemporaryDir dir;
    EXPECT_TRUE(logsOf([&] {
        ASSERT_TRUE(storage::writeDataFile(dir.filePath(QStringLiteral("sett.dll")), "x"));
        QWidget w;
        ASSERT_TRUE(desktop::postKeys(&w, QStringLiteral("{UP}")));
    }).empty());
}
