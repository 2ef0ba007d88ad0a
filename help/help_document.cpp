#include "help/help_document.h"

namespace help {

TextRange topicBody(const QString& plain, const QString& title)
{
    const qsizetype p = plain.indexOf(title + QLatin1Char('}'));
    if (p < 0)
        return {};
    const qsizetype q = plain.indexOf(QLatin1Char('{'), p);
    if (q < 0)
        return {};
    const qsizetype start = p + title.size() + 3;
    const qsizetype length = q - p - title.size() - 4;
    if (length <= 0 || start > plain.size())
        return {};
    return {int(start), int(length)};
}

QString versionLine(int major, int minor, int revision)
{
    auto pad = [](int n, int width) { return QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0')); };
    return QStringLiteral("version- ") + pad(major, 2) + QLatin1Char(' ') + pad(minor, 2) + QLatin1Char(' ')
        + pad(revision, 4);
}

int sizedTextStart(const QString& plain)
{
    const qsizetype lf = plain.indexOf(QLatin1Char('\n'));
    return lf < 0 ? 0 : int(lf + 1);
}

} // namespace help
