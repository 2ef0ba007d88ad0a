#pragma once
// The program's colours (&HBBGGRR), named by what they are for. Where two roles
// share a value they keep two names, so that one can change without the other.
// No widget in here: the core libraries draw from it too.

#include <QtGlobal>

namespace palette {

// Captions and marks.
inline constexpr quint32 kDarkCaption = 0x404040;  // headings, list titles, samples, ticks, symbols
inline constexpr quint32 kCaption = 0x808080;      // the grey of plain captions
inline constexpr quint32 kFaintCaption = 0xC0C0C0; // hints that sit back, descriptions
inline constexpr quint32 kLightCaption = 0xE0E0E0; // captions on a dark ground
inline constexpr quint32 kGlyph = 0x808080;        // grey glyphs: arrows, sort marks, ticks
inline constexpr quint32 kDisabledCaption = 0x808080;
inline constexpr quint32 kInactiveTitle = 0x808080;
inline constexpr quint32 kNoticeRest = 0x808080; // a notice once it has faded
inline constexpr quint32 kFocusText = 0xFF6600;  // a box's text while it has the focus

// Lines, borders and button highlights.
inline constexpr quint32 kFrame = 0x404040; // borders and divider rules
inline constexpr quint32 kFrameOutline = 0x808080; // a frame control's own outline
inline constexpr quint32 kProgressBar = 0x404040;
inline constexpr quint32 kHighlightResting = 0x404040;
inline constexpr quint32 kHighlightPressed = 0x808080;
inline constexpr quint32 kSelectedMark = 0x808080; // the marker behind the mode in use
inline constexpr quint32 kButton = 0x808080;       // a button label's face

// Surfaces.
inline constexpr quint32 kPanel = 0xE0E0E0;    // the light grey of panels and scroll strips
inline constexpr quint32 kGridLine = 0xE0E0E0; // and of list lines and separator rows
inline constexpr quint32 kMarkedRow = 0xC0C0C0;
inline constexpr quint32 kUnmarkedRow = 0xE0E0E0;
inline constexpr quint32 kCurrentRow = 0xC0C0C0; // the current row or cell of a drop-down list
inline constexpr quint32 kHeaderRow = 0xC0C0C0;  // a list's header row and sort strip
inline constexpr quint32 kHeaderText = 0x404040;
inline constexpr quint32 kScrollBox = 0xC0C0C0; // a scroll thumb and the boxes of its arrows
inline constexpr quint32 kScrollBoxBorder = 0x808080;
inline constexpr quint32 kPanelBorder = 0xC0C0C0; // the outline of a drawn panel
inline constexpr quint32 kBoxOutline = 0xE0E0E0;  // the outline of a drop-down's arrow box
inline constexpr quint32 kButtonOutline = 0xC0C0C0; // the ring round a picture button
inline constexpr quint32 kPin = 0xC0C0C0;          // the mark of a pinned window

} // namespace palette
