#pragma once
// The main window as the help window's host.

#include "help/ui/help_host.h"

namespace mainwin {

class FormMain;

class MainWindowHost final : public help::HelpHost {
public:
    explicit MainWindowHost(FormMain& main) : main_(main) {}

    void showNotice(const QString& icon, const QString& title, const QString& text) override;
    void setTitleColor(quint32 bgr) override;
    void hideModeMarker() override;
    void setHelpLabelToolTip(const QString& tip) override;
    bool mainWindowMinimised() const override;
    QRect mainWindowRect() const override;
    QString productName() const override;
    help::ProgramVersion programVersion() const override;

private:
    FormMain& main_;
};

} // namespace mainwin
