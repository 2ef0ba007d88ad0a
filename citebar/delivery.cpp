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

QString citationNotSentMessage()
{
    return QStringLiteral("citation not sent to your document.\r\n"
                          "it is copied to memory: switch to your document and click  | paste |.");
}

QString citationPartlySentMessage()
{
    return QStringLiteral("citation not sent to your document in full.\r\n"
                          "part of it was typed: remove that part, then click  | paste | for the whole citation.");
}

QString referenceNotPastedMessage()
{
    return QStringLiteral("reference not sent to your document.\r\n"
                          "it is copied to memory: switch to your document and click  | paste |.");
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
    p.failureMessage = citationNotSentMessage();
    p.partFailureMessage = citationPartlySentMessage();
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
    p.clipboard = true;
    p.clipboardText = text;
    p.clipboardRtf = rtf;
    if (mode == DeliveryMode::Copy) {
        p.message = referenceCopiedMessage();
        return p;
    }
    p.keys = {{KeyStep::Kind::SwitchToPrevious, {}}, {KeyStep::Kind::Paste, {}}};
    p.failureMessage = referenceNotPastedMessage();
    return p;
}

} // namespace citebar
