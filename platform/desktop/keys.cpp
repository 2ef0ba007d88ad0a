#include "platform/desktop/keys.h"

#include "platform/log/log.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QObject>

#include <algorithm>

namespace desktop {
namespace {

constexpr int kMaxRepeat = 10000; // "{x 99999999}" must not eat memory

struct Mods {
    bool shift = false, ctrl = false, alt = false;
    Mods operator|(const Mods& o) const { return {shift || o.shift, ctrl || o.ctrl, alt || o.alt}; }
};

std::optional<Key> namedKey(const QString& upper)
{
    struct Entry { const char* name; Key key; };
    static const Entry table[] = {
        {"ENTER", Key::Enter}, {"TAB", Key::Tab}, {"ESC", Key::Escape}, {"ESCAPE", Key::Escape},
        {"BACKSPACE", Key::Backspace}, {"BS", Key::Backspace}, {"BKSP", Key::Backspace},
        {"DELETE", Key::Delete}, {"DEL", Key::Delete}, {"INSERT", Key::Insert}, {"INS", Key::Insert},
        {"HOME", Key::Home}, {"END", Key::End}, {"PGUP", Key::PageUp}, {"PGDN", Key::PageDown},
        {"UP", Key::Up}, {"DOWN", Key::Down}, {"LEFT", Key::Left}, {"RIGHT", Key::Right},
        {"HELP", Key::Help}, {"BREAK", Key::Break}, {"CAPSLOCK", Key::CapsLock},
        {"NUMLOCK", Key::NumLock}, {"SCROLLLOCK", Key::ScrollLock}, {"PRTSC", Key::PrintScreen},
        {"ADD", Key::Add}, {"SUBTRACT", Key::Subtract}, {"MULTIPLY", Key::Multiply}, {"DIVIDE", Key::Divide},
    };
    for (const Entry& e : table)
        if (upper == QLatin1String(e.name))
            return e.key;
    if (upper.size() >= 2 && upper.size() <= 3 && upper[0] == u'F') {
        // Digits only: the number reader would take "+1" as well.
        const QString digits = upper.mid(1);
        const bool ok = std::all_of(digits.begin(), digits.end(), [](QChar d) { return d >= u'0' && d <= u'9'; });
        const int n = ok ? digits.toInt() : 0;
        if (n >= 1 && n <= 16 && !digits.startsWith(u'0'))
            return static_cast<Key>(static_cast<int>(Key::F1) + n - 1);
    }
    return std::nullopt;
}

KeyStroke makeStroke(Key key, char32_t ch, const Mods& m)
{
    return KeyStroke{key, ch, m.shift, m.ctrl, m.alt};
}

} // namespace

std::optional<std::vector<KeyStroke>> parseKeys(const QString& notation)
{
    const QList<uint> cps = notation.toUcs4();
    const qsizetype n = cps.size();
    std::vector<KeyStroke> out;
    std::vector<Mods> groups; // modifiers of each open "(" group
    Mods pending;
    bool pendingSet = false;

    auto groupMods = [&] { return groups.empty() ? Mods{} : groups.back(); };
    auto push = [&](Key key, char32_t ch, int count) {
        const Mods m = groupMods() | pending;
        for (int i = 0; i < count; ++i)
            out.push_back(makeStroke(key, ch, m));
        pending = {};
        pendingSet = false;
    };

    for (qsizetype i = 0; i < n; ++i) {
        const char32_t c = cps[i];
        switch (c) {
        case U'+': pending.shift = true; pendingSet = true; break;
        case U'^': pending.ctrl = true; pendingSet = true; break;
        case U'%': pending.alt = true; pendingSet = true; break;
        case U'~': push(Key::Enter, 0, 1); break;
        case U'(':
            groups.push_back(groupMods() | pending);
            pending = {};
            pendingSet = false;
            break;
        case U')':
            if (groups.empty() || pendingSet)
                return std::nullopt;
            groups.pop_back();
            break;
        case U'}':
            return std::nullopt;
        case U'{': {
            // "{}}" names the closing brace itself, so the first character may be "}".
            qsizetype start = i + 1;
            if (start >= n)
                return std::nullopt;
            qsizetype close = -1;
            for (qsizetype j = start + 1; j < n; ++j)
                if (cps[j] == U'}') { close = j; break; }
            if (close < 0)
                return std::nullopt;
            const QString body = QString::fromUcs4(reinterpret_cast<const char32_t*>(cps.constData()) + start, close - start);
            i = close;
            QString name = body;
            int count = 1;
            const qsizetype space = body.lastIndexOf(u' ');
            if (space > 0) {
                const QString num = body.mid(space + 1);
                bool ok = !num.isEmpty();
                for (QChar d : num)
                    ok = ok && d.isDigit() && d.unicode() < 128;
                if (ok) {
                    const qlonglong v = num.size() > 6 ? kMaxRepeat + 1 : num.toLongLong();
                    if (v > kMaxRepeat)
                        return std::nullopt;
                    count = int(v);
                    name = body.left(space);
                }
            }
            const QList<uint> nameCps = name.toUcs4();
            if (nameCps.size() == 1) {
                push(Key::Character, nameCps[0], count);
            } else if (auto key = namedKey(name.toUpper())) {
                push(*key, 0, count);
            } else {
                return std::nullopt;
            }
            break;
        }
        case U'\r':
            if (i + 1 < n && cps[i + 1] == U'\n')
                ++i;
            push(Key::Enter, 0, 1);
            break;
        case U'\n': push(Key::Enter, 0, 1); break;
        case U'\t': push(Key::Tab, 0, 1); break;
        default:
            if (c < 0x20 || c == 0x7f)
                break; // no key types a control character
            push(Key::Character, c, 1);
            break;
        }
    }
    if (pendingSet || !groups.empty())
        return std::nullopt;
    return out;
}

QString escapeKeys(const QString& text)
{
    static const QString reserved = QStringLiteral("+^%~(){}[]");
    QString out;
    out.reserve(text.size() + 8);
    for (QChar c : text) {
        if (reserved.contains(c)) {
            out += u'{';
            out += c;
            out += u'}';
        } else {
            out += c;
        }
    }
    return out;
}

namespace {

struct QtKey {
    int key;
    QString text;
};

QtKey qtKeyFor(const KeyStroke& s)
{
    switch (s.key) {
    case Key::Character: {
        const char32_t ch = s.ch;
        QString text = QString::fromUcs4(&ch, 1);
        int key = Qt::Key_unknown;
        if (ch >= U'a' && ch <= U'z')
            key = Qt::Key_A + int(ch - U'a');
        else if (ch < 0x10000)
            key = QChar(char16_t(ch)).toUpper().unicode();
        return {key, text};
    }
    case Key::Enter: return {Qt::Key_Return, QStringLiteral("\r")};
    case Key::Tab: return {Qt::Key_Tab, QStringLiteral("\t")};
    case Key::Escape: return {Qt::Key_Escape, QString(QChar(0x1b))};
    case Key::Backspace: return {Qt::Key_Backspace, QString(QChar(0x08))};
    case Key::Delete: return {Qt::Key_Delete, {}};
    case Key::Insert: return {Qt::Key_Insert, {}};
    case Key::Home: return {Qt::Key_Home, {}};
    case Key::End: return {Qt::Key_End, {}};
    case Key::PageUp: return {Qt::Key_PageUp, {}};
    case Key::PageDown: return {Qt::Key_PageDown, {}};
    case Key::Up: return {Qt::Key_Up, {}};
    case Key::Down: return {Qt::Key_Down, {}};
    case Key::Left: return {Qt::Key_Left, {}};
    case Key::Right: return {Qt::Key_Right, {}};
    case Key::Help: return {Qt::Key_Help, {}};
    case Key::Break: return {Qt::Key_Pause, {}};
    case Key::CapsLock: return {Qt::Key_CapsLock, {}};
    case Key::NumLock: return {Qt::Key_NumLock, {}};
    case Key::ScrollLock: return {Qt::Key_ScrollLock, {}};
    case Key::PrintScreen: return {Qt::Key_Print, {}};
    case Key::Add: return {Qt::Key_Plus, QStringLiteral("+")};
    case Key::Subtract: return {Qt::Key_Minus, QStringLiteral("-")};
    case Key::Multiply: return {Qt::Key_Asterisk, QStringLiteral("*")};
    case Key::Divide: return {Qt::Key_Slash, QStringLiteral("/")};
    default:
        return {Qt::Key_F1 + (static_cast<int>(s.key) - static_cast<int>(Key::F1)), {}};
    }
}

} // namespace

bool postKeys(QObject* target, const std::vector<KeyStroke>& strokes)
{
    if (!target) {
        qCWarning(logs::keys) << "keys not posted: no window to take them";
        return false;
    }
    for (const KeyStroke& s : strokes) {
        Qt::KeyboardModifiers mods;
        if (s.shift) mods |= Qt::ShiftModifier;
        if (s.ctrl) mods |= Qt::ControlModifier;
        if (s.alt) mods |= Qt::AltModifier;
        const bool keypad = s.key >= Key::Add && s.key <= Key::Divide;
        if (keypad) mods |= Qt::KeypadModifier;
        QtKey k = qtKeyFor(s);
        // A chord types no text of its own: Ctrl+V pastes, it does not insert "v".
        if (s.ctrl || s.alt)
            k.text.clear();
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, k.key, mods, k.text));
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, k.key, mods, k.text));
    }
    return true;
}

bool postKeys(QObject* target, const QString& notation)
{
    if (!target) {
        qCWarning(logs::keys) << "keys not posted: no window to take them";
        return false;
    }
    const auto strokes = parseKeys(notation);
    if (!strokes) {
        qCWarning(logs::keys).noquote() << "keys not posted, malformed:" << notation;
        return false;
    }
    return postKeys(target, *strokes);
}

} // namespace desktop
