#include "entry/author_panel.h"

#include <algorithm>

namespace entry {

namespace {
bool filled(const LastNames& names, int k) { return !names[static_cast<size_t>(k)].isEmpty(); }
} // namespace

QString lastNameCaption(int line)
{
    static const char* const ordinals[kAuthorLineCount] = {"first", "second", "third", "fourth", "fifth",
                                                           "sixth", "seventh", "eighth", "ninth", "tenth"};
    if (line < 0 || line > kLastAuthorLine)
        return QString();
    return QLatin1String(ordinals[line]) + QStringLiteral(" author's last name");
}

int firstEmptyAuthorLine(const LastNames& lastNames)
{
    for (int k = 0; k < kAuthorLineCount; ++k)
        if (!filled(lastNames, k))
            return k;
    return kLastAuthorLine;
}

int authorLineFromTag(const QString& tag)
{
    bool ok = false;
    const long long v = tag.trimmed().toLongLong(&ok);
    if (!ok)
        return 0;
    return static_cast<int>(std::clamp<long long>(v, 0, kLastAuthorLine));
}

AuthorPanel AuthorPanel::initial()
{
    AuthorPanel p;
    p.lines[0].lastName = true;
    p.lines[0].role = true;
    return p;
}

void AuthorPanel::showLine(int line, const LastNames& lastNames)
{
    shownLine = std::clamp(line, 0, kLastAuthorLine);
    updateArrows(lastNames);
}

void AuthorPanel::updateArrows(const LastNames& lastNames)
{
    const int k = std::clamp(shownLine, 0, kLastAuthorLine);
    upEnabled = k > 0;
    downEnabled = k < kLastAuthorLine && filled(lastNames, k);
}

void AuthorPanel::lastNameChanged(int line, const LastNames& lastNames)
{
    if (line < 0 || line > kLastAuthorLine)
        return;
    const int s = std::clamp(shownLine, 0, kLastAuthorLine);
    if (s < kLastAuthorLine)
        downEnabled = filled(lastNames, s);
    markerShown = filled(lastNames, 0);

    const bool own = filled(lastNames, line);
    AuthorLineShown& cur = lines[static_cast<size_t>(line)];
    cur.firstName = cur.otherNames = cur.role = own;
    if (line == kLastAuthorLine)
        return;

    AuthorLineShown& next = lines[static_cast<size_t>(line + 1)];
    if (own) {
        next.lastName = true;
        next.role = false; // its own last name brings the role widgets back
    } else {
        next = AuthorLineShown{};
    }
}

void AuthorPanel::lastNamesWritten(const LastNames& lastNames)
{
    for (int k = 0; k < kAuthorLineCount; ++k)
        lastNameChanged(k, lastNames);
    for (int k = 0; k < kAuthorLineCount; ++k)
        if (filled(lastNames, k))
            lines[static_cast<size_t>(k)].lastName = true;
}

void AuthorPanel::layoutApplied(bool authorPanelShown, const LastNames& lastNames)
{
    resetScroll(lastNames);
    markerShown = authorPanelShown;
}

std::optional<int> AuthorPanel::arrowReleased(int index, const LastNames& lastNames)
{
    if (index >= 11 && index <= 22)
        return std::nullopt;
    const int before = std::clamp(shownLine, 0, kLastAuthorLine);
    const int firstEmpty = firstEmptyAuthorLine(lastNames);
    int k = before;
    if (index == 0 && k > 0)
        --k;
    else if (index == 1 && k < firstEmpty)
        ++k;
    showLine(k, lastNames);
    return before;
}

} // namespace entry
