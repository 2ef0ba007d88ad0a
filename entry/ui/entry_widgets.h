#pragma once
// What the parts of the entry form share: the scroll arrow arrays, and how
// they draw their controls (colours, glyph letters, and the makers
// of the plain captions, boxes, glyph arrows and frames they are built from).

#include "entry/media_types.h"
#include "platform/forms/control_array.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/palette.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"

#include <QString>

namespace entry {

// The scroll arrows of the entry form and its lists, one array for all:
// 0 and 1 beside the author panel, 11 and 12 in FrameSCROLL, 21 and 22
// beside the catalogue list. The style list's arrows 2 and 3 join the array
// when the window inserts them (LabelSCROLL.insert), which connects them to
// the same handler.
struct ScrollArrowControls {
    forms::ControlArray<forms::Label> LabelSCROLL;
    forms::ControlArray<forms::Shape> ShapeSCROLL; // 0, 1, 11, 12
};

namespace widgets {

inline constexpr Bgr kTextColour = 0x000000;
inline constexpr Bgr kWhite = 0xFFFFFF;

inline const QString kDown = QStringLiteral("u");
inline const QString kUp = QStringLiteral("t");

void placeWidget(QWidget* w, int left, int top, int width, int height);
forms::Label* caption(QWidget* parent, const QString& text, int l, int t, int w, int h);
forms::Label* glyph(QWidget* parent, const QString& letter, int l, int t);
forms::TextBox* box(QWidget* parent, int l, int t, int w, int h);
forms::Frame* frame(QWidget* parent, int l, int t, int w, int h, Bgr back);

// Changes the visible flag only when it differs.
void setShown(QWidget* w, bool on);
void caretToEnd(forms::TextBox* b);
void focusIfPossible(QWidget* w);

} // namespace widgets

} // namespace entry
