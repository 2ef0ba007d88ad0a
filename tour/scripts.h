#pragma once
// The two demonstrations as data: for each tick of a topic block that does
// something, the caption to show, the screen image to load and whether the
// demonstration ends there. Every other tick does nothing.

#include <QString>
#include <span>
#include <vector>

namespace tour {

inline constexpr int kNoImage = -1;

struct ScriptStep {
    int tick = 0;                 // the value of tourTick at which the step plays
    const char16_t* caption = nullptr; // nullptr: the caption stays
    int image = kNoImage;         // the NNNN of "tourNNNN.dll"; kNoImage: the picture stays
    bool stop = false;            // ends the demonstration

    bool hasCaption() const { return caption != nullptr; }
    bool hasImage() const { return image != kNoImage; }
    QString captionText() const { return caption ? QString::fromUtf16(caption) : QString(); }
};

struct Script {
    int topic = 0; // the thousand-block: 2 or 4
    std::span<const ScriptStep> steps; // in order of tick
    // Counters strictly between these end the demonstration before any row:
    // one carried past the last step without landing on it.
    int guardAbove = 0;
    int guardBelow = 0;

    // The row of that tick, or nullptr.
    const ScriptStep* stepAt(int tick) const;
    bool guardStops(int tick) const { return tick > guardAbove && tick < guardBelow; }
};

const Script& referenceListsScript(); // topic 2, "creating reference lists"
const Script& citationsScript();      // topic 4, "adding citations to documents"

// The start picture of the topic menu.
inline constexpr int kStartImage = 0;

// Every image number the tour loads: the start picture and those of both scripts,
// each once, ascending.
std::vector<int> shippedImageNumbers();

} // namespace tour
