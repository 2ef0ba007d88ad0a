#include "main/ui/main_window_host.h"

#include "main/ui/form_main.h"
#include "main/ui/title_bar.h"
#include "platform/forms/label.h"
#include "platform/forms/shape.h"
#include "velmora_version.h"

namespace mainwin {

void MainWindowHost::showNotice(const QString& icon, const QString& title, const QString& text)
{
    main_.showNotice(icon, title, text);
}

void MainWindowHost::setTitleColor(quint32 bgr)
{
    main_.titleBar().setTitleColour(bgr);
}

void MainWindowHost::hideModeMarker()
{
    main_.hideModeMarker();
}

void MainWindowHost::setHelpLabelToolTip(const QString& tip)
{
    main_.setHelpLabelToolTip(tip);
}

bool MainWindowHost::mainWindowMinimised() const { return main_.windowStateNow() == WindowState::Minimised; }

QRect MainWindowHost::mainWindowRect() const
{
    return QRect(main_.left(), main_.top(), main_.widthTw(), main_.heightTw());
}

QString MainWindowHost::productName() const { return FormMain::productName(); }

help::ProgramVersion MainWindowHost::programVersion() const
{
    return {velmora::kVersionMajor, velmora::kVersionMinor, velmora::kVersionPatch};
}

} // namespace mainwin
