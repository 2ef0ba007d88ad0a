#pragma once
// A help window over a fake main window, with recording launcher and opener.
#include "platform/storage/program_folder.h"
#include "help/ui/form_help.h"
#include "help/ui/help_host.h"
#include "platform/forms/activation.h"
#include "tests/support/desktop_fakes.h"
#include "tests/support/temp_program_dir.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

struct FakeHost : help::HelpHost {
    struct Notice {
        QString icon, title, text;
    };
    std::vector<Notice> notices;
    quint32 titleColor = 0x808080;
    bool markerHidden = false;
    QString helpTip = QStringLiteral("click to hide help information");
    bool minimised = false;

    void showNotice(const QString& i, const QString& t, const QString& x) override { notices.push_back({i, t, x}); }
    void setTitleColor(quint32 c) override { titleColor = c; }
    void hideModeMarker() override { markerHidden = true; }
    void setHelpLabelToolTip(const QString& t) override { helpTip = t; }
    bool mainWindowMinimised() const override { return minimised; }
    QRect mainWindowRect() const override { return QRect(0, 0, 12000, 9000); }
    QString productName() const override { return QStringLiteral("velmora"); }
    help::ProgramVersion programVersion() const override { return {2, 1, 7}; }
};

class HelpWindowTest : public ::testing::Test {
protected:
    // The installation is a temporary folder for each test.
    void SetUp() override { storage::setInstallationOverride(dir.path()); }
    void TearDown() override
    {
        form.reset();
        storage::setInstallationOverride(QString());
    }
    // shipped: whether the installed "help.dll" is the document we ship.
    void makeWindow(bool shipped = true)
    {
        if (shipped) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(VELMORA_SOURCE_DIR "/help/doc/help.rtf"), dir.file("help.dll")));
        }
        form = std::make_unique<help::FormHELP>(host, launcher, opener);
        form->loadHelpDocument();
        form->dockHelpWindow();
    }
    void activate()
    {
        form->show();
        forms::ActivationTracker::instance().activate(form.get());
    }
    // Shows a topic as a click on its row would.
    void showTopic(const QString& title);
    int rowOf(const QString& text) const;

    TempProgramDir dir;
    FakeHost host;
    std::shared_ptr<fakes::Launcher> launcher = std::make_shared<fakes::Launcher>();
    std::shared_ptr<fakes::LinkOpener> opener = std::make_shared<fakes::LinkOpener>();
    std::unique_ptr<help::FormHELP> form;
};
