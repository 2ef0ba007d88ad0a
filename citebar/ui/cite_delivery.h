#pragma once
// Carries a delivery plan out: the clipboard through the host, keystrokes through
// the key sender into the window that was active before the toolbar. When typing
// fails the text goes to the clipboard instead and the user is told, so nothing is
// lost silently. The toolbar owns one and shows the messages it hands back.

#include "citebar/delivery.h"

#include <functional>
#include <memory>

namespace desktop {
class KeySender;
}

namespace citebar {

class CiteHost;

class CiteDelivery {
public:
    // keySender: nullptr where keys cannot be sent (send mode then falls back to the
    // clipboard). showMessage: puts a message in the toolbar's info label.
    CiteDelivery(CiteHost& host, std::shared_ptr<desktop::KeySender> keySender,
                 std::function<void(const QString&)> showMessage);

    void deliver(const DeliveryPlan& plan);

private:
    [[nodiscard]] bool sendKeys(const std::vector<KeyStep>& steps);
    NotTyped whyNotTyped() const; // after sendKeys() failed

    CiteHost& host_;
    std::shared_ptr<desktop::KeySender> keySender_;
    std::function<void(const QString&)> showMessage_;
};

} // namespace citebar
