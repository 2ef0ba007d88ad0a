#include "main/ui/info_panel.h"

#include "main/ui/window_controls.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/palette.h"
#include "platform/forms/shape.h"
#include "platform/forms/timer.h"

#include <cmath>

namespace mainwin {

InfoPanel::InfoPanel(QWidget* column, QObject* owner, forms::Clock* clock)
{
    ImageINFO = new forms::Image(column);
    ImageINFO->setObjectName(QStringLiteral("ImageINFO"));
    LabelPOSINFOTITLE = forms::Label::plain(column, kNoticeRestColour);
    LabelPOSINFOTITLE->setFontBold(true);
    LabelPOSINFO = forms::Label::plain(column, kNoticeRestColour);
    ShapePROGRESS = new forms::Shape(column);
    ShapePROGRESS->setBorderColor(palette::kFrame);
    ShapePROGRESS->hide();
    ShapePROGRESSBAR = new forms::Shape(column);
    ShapePROGRESSBAR->setBorderColor(palette::kProgressBar);
    ShapePROGRESSBAR->setFillColor(palette::kProgressBar);
    ShapePROGRESSBAR->setFillStyle(0);
    ShapePROGRESSBAR->hide();

    TimerCOUNT = new forms::Timer(owner, clock);
    TimerCOUNT->setEnabled(false);
    TimerCOUNT->setInterval(kCountIntervalMs);
    TimerFADE = new forms::Timer(owner, clock);
    TimerFADE->setEnabled(false);
    TimerFADE->setInterval(kFadeIntervalMs);
}

void InfoPanel::place(const WindowLayout& l)
{
    mainwin::place(ImageINFO, l.ImageINFO);
    mainwin::place(LabelPOSINFOTITLE, l.LabelPOSINFOTITLE);
    mainwin::place(LabelPOSINFO, l.LabelPOSINFO);
    mainwin::place(ShapePROGRESS, l.ShapePROGRESS);
    // The fill's width belongs to render().
    ShapePROGRESSBAR->move(l.ShapePROGRESSBAR.left, l.ShapePROGRESSBAR.top, ShapePROGRESSBAR->widthTw(),
                           l.ShapePROGRESSBAR.height);
}

void InfoPanel::render(const InfoPanelView& v, bool countOn, bool fadeOn)
{
    rendering_ = true;
    if (v.icon != ImageINFO->pictureName()) {
        if (v.icon.isEmpty())
            ImageINFO->clearPicture();
        else
            ImageINFO->setPictureResource(v.icon);
    }
    LabelPOSINFOTITLE->setForeColor(v.titleColour);
    LabelPOSINFO->setForeColor(v.textColour);
    LabelPOSINFOTITLE->setCaption(v.title);
    LabelPOSINFO->setCaption(v.text);
    rendering_ = false;

    ShapePROGRESS->setVisible(v.progressVisible);
    ShapePROGRESSBAR->setVisible(v.progressVisible);
    ShapePROGRESSBAR->setWidth(int(std::lround(v.progressFillWidth)));

    // A running count keeps its phase; only switching it on starts a new one.
    if (TimerCOUNT->enabled() != countOn)
        TimerCOUNT->setEnabled(countOn);
    if (TimerFADE->enabled() != fadeOn)
        TimerFADE->setEnabled(fadeOn);
}

void InfoPanel::stopTimers()
{
    TimerCOUNT->setEnabled(false);
    TimerFADE->setEnabled(false);
}

} // namespace mainwin
