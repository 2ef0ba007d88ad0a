#pragma once
// A button label whose caption is a Webdings symbol letter. Where the face is
// missing, or lacks that letter's glyph (the free face has only a few), the
// symbol is drawn by hand; the letter stays the caption.

#include "platform/forms/label.h"

#include <QRectF>
#include <optional>

namespace tour {

class SymbolLabel : public forms::Label {
    Q_OBJECT
public:
    explicit SymbolLabel(QWidget* parent = nullptr);

    // Whether the label's face draws its caption itself.
    bool faceHasSymbol() const;

    // Where the face draws its own transport symbols in this label; none
    // without the face.
    std::optional<QRectF> faceSymbolBox() const;

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace tour
