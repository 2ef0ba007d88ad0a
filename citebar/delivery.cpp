#include "citebar/delivery.h"

namespace citebar {

DeliveryMode deliveryMode(const QString& copyToMemory)
{
    return copyToMemory == kCopyMode ? DeliveryMode::Copy : DeliveryMode::Send;
}

QString citationCopiedMessage()
{
    return QStringLiteral("citation copied to memory.\r\n"
                          "to insert the citation, switch to your document and click  | paste |.");
}

QString referenceCopiedMessage()
{
    return QStringLiteral("reference copied to memory.\r\n"
                          "to insert the reference, switch to your document and click  | paste |.");
}

namespace {

// The first line of a "not sent" message, with why where the user can act on it.
QString notSentLine(const QString& what, NotTyped why)
{
    switch (why) {
    case NotTyped::WindowNotKnown:
        return what + QStringLiteral(" not sent: the window you came from is not known.");
    case NotTyped::CannotBeTyped:
        return what + QStringLiteral(" not sent: it has a character that cannot be typed.");
    case NotTyped::KeyboardChanged:
        return what + QStringLiteral(" not sent: another program changed the keyboard while it was being sent.");
    case NotTyped::Failed:
        break;
    }
    return what + QStringLiteral(" not sent to your document.");
}

const QString kPasteInstead = QStringLiteral("it is copied to memory: switch to your document and click  | paste |.");

} // namespace

QString citationNotSentMessage(NotTyped why)
{
    return notSentLine(QStringLiteral("citation"), why) + QStringLiteral("\r\n") + kPasteInstead;
}

QString citationPartlySentMessage()
{
    return QStringLiteral("citation not sent to your document in full.\r\n"
                          "part of it was typed: remove that part, then click  | paste | for the whole citation.");
}

QString referenceNotPastedMessage(NotTyped why)
{
    return notSentLine(QStringLiteral("reference"), why) + QStringLiteral("\r\n") + kPasteInstead;
}

QString failureMessage(const DeliveryPlan& plan, NotTyped why, bool inPart)
{
    if (plan.of == DeliveryPlan::Of::Reference)
        return referenceNotPastedMessage(why);
    return inPart ? citationPartlySentMessage() : citationNotSentMessage(why);
}

QString noReferenceMessage()
{
    return QStringLiteral("no reference copied.\r\n"
                          "the media type of this media resource is not known.");
}

QString notCopiedMessage()
{
    return QStringLiteral("not copied to memory.\r\n"
                          "the clipboard could not be used. please try again.");
}

QString capsLockWarning()
{
    return QStringLiteral(
        "turn [caps lock] off. having [caps lock] on will cause your auto citations to be sent incorrectly.");
}

QString capsLockStatus(const QString& copyToMemory, bool capsLockOn)
{
    if (copyToMemory.isEmpty() && capsLockOn)
        return capsLockWarning();
    return {};
}

QString typedText(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c.category() == QChar::Other_Control)
            c = u' ';
    return out;
}

DeliveryPlan planCitation(DeliveryMode mode, const QString& citation)
{
    DeliveryPlan p;
    p.of = DeliveryPlan::Of::Citation;
    if (mode == DeliveryMode::Copy) {
        p.clipboard = true;
        p.clipboardText = citation;
        p.message = citationCopiedMessage();
        return p;
    }
    // Send mode leaves the clipboard alone unless the keys cannot be typed.
    p.keys = {{KeyStep::Kind::SwitchToPrevious, {}}, {KeyStep::Kind::TypeText, typedText(citation)}};
    p.clipboardText = citation;
    p.clipboardOnFailure = true;
    return p;
}

DeliveryPlan planReference(DeliveryMode mode, const QString& text, const QByteArray& rtf)
{
    DeliveryPlan p;
    if (text.isEmpty()) {
        p.message = noReferenceMessage();
        return p;
    }
    // The reference always travels through the clipboard, so that its formats survive.
    p.of = DeliveryPlan::Of::Reference;
    p.clipboard = true;
    p.clipboardText = text;
    p.clipboardRtf = rtf;
    if (mode == DeliveryMode::Copy) {
        p.message = referenceCopiedMessage();
        return p;
    }
    p.keys = {{KeyStep::Kind::SwitchToPrevious, {}}, {KeyStep::Kind::Paste, {}}};
    return p;
}

} // namespace citebar
