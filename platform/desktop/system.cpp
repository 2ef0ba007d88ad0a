#include "platform/desktop/system.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

// rcc's registration function lives in the global namespace.
static void registerVelmoraResources()
{
    Q_INIT_RESOURCE(velmora);
}

namespace desktop {

void beep()
{
    QApplication::beep();
}

void makeTopmost(QWidget* window)
{
    if (!window)
        return;
    window = window->window();
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        return;
    const bool shown = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (shown)
        window->show();
}

void initResources()
{
    static const bool done = [] {
        registerVelmoraResources();
        return true;
    }();
    (void)done;
}

bool qtOnX11()
{
    return QGuiApplication::instance() && QGuiApplication::platformName() == QLatin1String("xcb");
}

bool qtOnWayland()
{
    return QGuiApplication::instance() && QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool inWaylandSession()
{
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    if (qEnvironmentVariable("XDG_SESSION_TYPE").compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0)
        return true;
    return qtOnWayland();
}

} // namespace desktop
