#include "citebar/ui/cite_delivery.h"

#include "citebar/ui/cite_host.h"
#include "platform/desktop/keysender.h"

namespace citebar {

CiteDelivery::CiteDelivery(CiteHost& host, std::shared_ptr<desktop::KeySender> keySender,
                           std::function<void(const QString&)> showMessage)
    : host_(host), keySender_(std::move(keySender)), showMessage_(std::move(showMessage))
{
}

NotTyped CiteDelivery::whyNotTyped() const
{
    switch (keySender_ ? keySender_->failure() : desktop::SendFailure::Failed) {
    case desktop::SendFailure::WindowNotKnown:
        return NotTyped::WindowNotKnown;
    case desktop::SendFailure::OutsideBmp:
    case desktop::SendFailure::NoKey:
        return NotTyped::CannotBeTyped;
    case desktop::SendFailure::KeyboardChanged:
        return NotTyped::KeyboardChanged;
    case desktop::SendFailure::NoFailure:
    case desktop::SendFailure::Failed:
        break;
    }
    return NotTyped::Failed;
}

bool CiteDelivery::sendKeys(const std::vector<KeyStep>& steps)
{
    if (!keySender_)
        return false;
    for (size_t i = 0; i < steps.size(); ++i) {
        const bool last = i + 1 == steps.size();
        QString keys;
        switch (steps[i].kind) {
        case KeyStep::Kind::SwitchToPrevious:
            keys = QStringLiteral("%{TAB}");
            break;
        case KeyStep::Kind::TypeText:
            keys = desktop::escapeKeys(steps[i].text);
            break;
        case KeyStep::Kind::Paste:
            keys = QStringLiteral("^{v}");
            break;
        }
        // The sender types only into the window it switched to, once that is active.
        if (!keySender_->send(keys, last))
            return false;
    }
    return true;
}

void CiteDelivery::deliver(const DeliveryPlan& plan)
{
    if (plan.clipboard && !host_.putOnClipboard(plan.clipboardText, plan.clipboardRtf)) {
        showMessage_(notCopiedMessage());
        return;
    }
    if (!plan.keys.empty() && !sendKeys(plan.keys)) {
        if (plan.clipboardOnFailure && !host_.putOnClipboard(plan.clipboardText, QByteArray())) {
            showMessage_(notCopiedMessage());
            return;
        }
        showMessage_(failureMessage(plan, whyNotTyped(), keySender_ && keySender_->sentInPart()));
        return;
    }
    if (!plan.message.isEmpty())
        showMessage_(plan.message);
}

} // namespace citebar
