#pragma once
// A button label whose caption is a Webdings symbol letter. Where the face is
// missing the symbol is drawn by hand; the letter stays the caption.

#include "platform/forms/label.h"

namespace tour {

class SymbolLabel : public forms::Label {
    Q_OBJECT
public:
    explicit SymbolLabel(QWidget* parent = nullptr);

    static bool webdingsAvailable();
    // Tests may force the drawn symbols.
    static void setWebdingsAvailableForTesting(int available); // -1 asks the font database again

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace tour
