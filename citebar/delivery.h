#pragma once
// How a citation or a reference reaches the user's document: typed as keys into
// the window that was active before the toolbar (send mode), or put on the
// clipboard with a note in the toolbar (copy mode). The toolbar carries the plan
// out; when typing fails, the text goes to the clipboard instead and the user is
// told, so that nothing is lost silently.

#include <QByteArray>
#include <QString>
#include <vector>

namespace citebar {

// copyToMemory, the caption of the mode tick: exactly "a" copies.
inline const QString kCopyMode = QStringLiteral("a");
enum class DeliveryMode { Send, Copy };
DeliveryMode deliveryMode(const QString& copyToMemory);

// Why keys were not typed, as far as the user can do something about it.
enum class NotTyped {
    Failed,          // the document window was not there, not active, or did not answer
    WindowNotKnown,  // which window the user came from is not known
    CannotBeTyped,   // a character that keys cannot type in its place
    KeyboardChanged, // another program changed the keyboard while the keys went out
};

// The messages of the toolbar's own labels.
QString citationCopiedMessage();
QString referenceCopiedMessage();
QString citationNotSentMessage(NotTyped why = NotTyped::Failed);
// Some of the keys were typed before the send stopped: the user removes them first.
QString citationPartlySentMessage();
QString referenceNotPastedMessage(NotTyped why = NotTyped::Failed);
QString noReferenceMessage();
QString notCopiedMessage(); // the clipboard did not take the text
QString capsLockWarning();

// The status line's caption at a tick of the Caps Lock monitor.
QString capsLockStatus(const QString& copyToMemory, bool capsLockOn);

struct KeyStep {
    enum class Kind { SwitchToPrevious, TypeText, Paste };
    Kind kind;
    QString text; // TypeText: the literal text, typed exactly as it stands
    friend bool operator==(const KeyStep&, const KeyStep&) = default;
};

struct DeliveryPlan {
    enum class Of { Nothing, Citation, Reference };
    Of of = Of::Nothing;
    bool clipboard = false;  // put clipboardText (and clipboardRtf when not empty) on the clipboard
    QString clipboardText;
    QByteArray clipboardRtf; // empty: plain text only
    std::vector<KeyStep> keys; // in order; the last one waits until the keys were taken
    QString message;         // shown in the toolbar at once; empty: none
    bool clipboardOnFailure = false; // a failed send puts the text on the clipboard then
};

// What the toolbar says when a key step of `plan` failed; `inPart`: some of the keys
// were typed.
QString failureMessage(const DeliveryPlan& plan, NotTyped why, bool inPart);

// What typing `text` into another program types: text only. A control character
// (a CR, LF or TAB kept in a catalogue value) would arrive as a key such as Enter,
// so each becomes a blank.
QString typedText(const QString& text);

DeliveryPlan planCitation(DeliveryMode mode, const QString& citation);
// An empty reference (a media type the formatter does not know) goes nowhere.
DeliveryPlan planReference(DeliveryMode mode, const QString& text, const QByteArray& rtf);

} // namespace citebar
