#pragma once
// A help window over a fake main window, with recording launcher and opener.
#include "catalogue/program_folder.h"
#include "help/ui/form_help.h"
#include "help/ui/help_host.h"
#include "platform/desktop/launcher.h"
#include "platform/forms/activation.h"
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

struct FakeLauncher : desktop::ProcessLauncher {
    std::vector<std::pair<QString, QStringList>> started;
    bool start(const QString& p, const QStringList& a) override
    {
        started.emplace_back(p, a);
        return true;
    }
};

struct FakeOpener : desktop::LinkOpener {
    std::vector<QUrl> opened;
    bool open(const QUrl& u) override
    {
        opened.push_back(u);
        return true;
    }
};

class HelpWindowTest : public ::testing::Test {
protected:
    // The installation is a temporary folder for each test.
    void SetUp() override { catalogue::setInstallationOverride(dir.path()); }
    void TearDown() override
    {
        form.reset();
        catalogue::setInstallationOverride(QString());
    }
    // shipped: whether the installed "help.dll" is the document we ship.
    void makeWindow(bool shipped = true)
    {
        if (shipped) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(VELMORA_FIXTURES "/../../help/doc/help.rtf"), dir.file("help.dll")));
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
    std::shared_ptr<FakeLauncher> launcher = std::make_shared<FakeLauncher>();
    std::shared_ptr<FakeOpener> opener = std::make_shared<FakeOpener>();
    std::unique_ptr<help::FormHELP> form;
};
