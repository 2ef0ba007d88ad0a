#pragma once
// The main window as the help window's host, until the main window implements
// HelpHost itself.

#include "help/ui/help_host.h"

namespace mainwin {
class FormMain;
}

namespace help {

class MainWindowHost final : public HelpHost {
public:
    explicit MainWindowHost(mainwin::FormMain& main) : main_(main) {}

    void showNotice(const QString& icon, const QString& title, const QString& text) override;
    void setTitleColor(quint32 bgr) override;
    void hideModeMarker() override;
    void setHelpLabelToolTip(const QString& tip) override;
    bool mainWindowMinimised() const override;
    QRect mainWindowRect() const override;
    QString productName() const override;
    ProgramVersion programVersion() const override;

private:
    mainwin::FormMain& main_;
};

} // namespace help
