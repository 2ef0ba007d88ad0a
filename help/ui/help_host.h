#pragma once
// What the help window needs of the main window. The main window implements it;
// tests put a recording fake in its place.

#include <QRect>
#include <QString>

namespace help {

struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;
};

class HelpHost {
public:
    virtual ~HelpHost() = default;

    // The info panel: picture ("INFO", "STOP" or ""), then title, then text.
    virtual void showNotice(const QString& icon, const QString& title, const QString& text) = 0;
    // Text colour of the main window's title, LabelTITLE (&HBBGGRR).
    virtual void setTitleColor(quint32 bgr) = 0;
    // Hides the main window's mode marker ShapeSELECTED2.
    virtual void hideModeMarker() = 0;
    // Tooltip of the main window's help label LabelHELP.
    virtual void setHelpLabelToolTip(const QString& tip) = 0;
    // Whether the main window is minimised (its WindowState is 1).
    virtual bool mainWindowMinimised() const = 0;
    // The main window's Left, Top, Width and Height in twips.
    virtual QRect mainWindowRect() const = 0;
    virtual QString productName() const = 0;
    virtual ProgramVersion programVersion() const = 0;
};

} // namespace help
