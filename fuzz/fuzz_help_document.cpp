// Any bytes as the help document: read as the start-up reads "help.dll" (RTF
// or plain text), then its topics listed. No crash, every marker's title ends
// before its "}", and the topic list holds one row per title, headings bold.
#include "help/help_topics.h"
#include "platform/text/richtext.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    text::RichText doc;
    doc.setContent(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QString plain = doc.text();
    if (plain.size() != doc.length())
        abort();
    const QStringList titles = help::scanHelpTopics(plain);
    qsizetype headings = 0;
    for (const QString& t : titles) {
        if (t.contains(QLatin1Char('}')) || t.size() > plain.size())
            abort();
        headings += t.endsWith(QLatin1String("####&")) || t.endsWith(QLatin1String("####*"));
    }
    const QList<help::HelpListRow> rows = help::helpListRows(titles, QStringLiteral("velmora"));
    if (rows.size() != titles.size())
        abort();
    qsizetype bold = 0;
    for (const auto& r : rows)
        bold += r.bold;
    if (bold != headings)
        abort();
    return 0;
}
