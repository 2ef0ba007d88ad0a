#pragma once
// The key notation ("%{TAB}", "^{v}", "+x", "{UP 5}", "{(}") and keys posted to our own widgets.

#include <QString>
#include <optional>
#include <vector>

class QObject;

namespace desktop {

// Keys with a name in braces; Character means the stroke types `ch`.
enum class Key {
    Character,
    Enter, Tab, Escape, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    Up, Down, Left, Right, Help, Break, CapsLock, NumLock, ScrollLock, PrintScreen,
    Add, Subtract, Multiply, Divide,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15, F16,
};

struct KeyStroke {
    Key key = Key::Character;
    char32_t ch = 0; // only for Key::Character
    bool shift = false;
    bool ctrl = false;
    bool alt = false;

    friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

// Strokes of a notation text, or nullopt when it is malformed (unclosed brace or
// parenthesis, unknown key name, dangling modifier, absurd repeat count).
std::optional<std::vector<KeyStroke>> parseKeys(const QString& notation);

// Encloses every reserved character (+ ^ % ~ ( ) { } [ ]) in braces, so that
// parseKeys(escapeKeys(t)) types t literally.
QString escapeKeys(const QString& text);

// Posts a press and a release per stroke to `target`; they are handled once the
// event loop runs, in order, after the caller has returned. False on malformed
// notation or a null target (then nothing is posted).
[[nodiscard]] bool postKeys(QObject* target, const QString& notation);
[[nodiscard]] bool postKeys(QObject* target, const std::vector<KeyStroke>& strokes);

} // namespace desktop
