#pragma once
// Link words of the help text: an underlined run marks where one begins; the word
// runs on to the next blank, whatever the format of what follows the run.

#include "help/help_document.h"

#include <QString>
#include <optional>

namespace text {
class RichText;
}

namespace help {

enum class LinkKind { Tour, Mail, Web };

struct LinkWord {
    TextRange range;
    QString word;
};

// The link word under a click that left the caret at `caret`, or nothing when the text
// at the caret (the character before it, the first one at the start) is not underlined.
std::optional<LinkWord> linkWordAt(const text::RichText& doc, int caret);

// "start" exactly starts the tour; a word with "@" is a mail address; any other a web address.
LinkKind linkKind(const QString& word);

// Where the caret goes after the link was followed: past the word and one more character.
int caretAfterLink(const LinkWord& link, int textLength);

} // namespace help
