#pragma once
// A cite toolbar over a fake main window, a fake key sender and a Caps Lock
// switch, with helpers that click its buttons and list cells as a user does.

#include "catalogue/catalogue_record.h"
#include "citebar/ui/cite_host.h"
#include "citebar/ui/form_toolbar.h"
#include "platform/desktop/keysender.h"
#include "platform/forms/activation.h"
#include "platform/forms/flexgrid_view.h"
#include "platform/forms/label.h"
#include "platform/forms/timer.h"
#include "platform/grid/flexgrid_model.h"
#include "tests/support/qt_printers.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace citebar_test {

class FakeHost : public citebar::CiteHost {
public:
    FakeHost() : grid(1, catalogue::kFieldCount, 1, 0) { formatter::applyStyle(QStringLiteral("apa"), options); }

    grid::FlexGridModel& catalogueGrid() override { return grid; }
    formatter::StyleOptions styleOptions() const override { return options; }
    QString styleName() const override { return style; }
    void showMainWindow() override { log << "showMain"; }
    void hideMainWindow() override { log << "hideMain"; }
    void hideHelpWindow() override { log << "hideHelp"; }
    void hideModeMarker() override { log << "hideMarker"; }
    void markHelpMode() override { log << "markHelp"; }
    void hideFilePanel() override { log << "hideFilePanel"; }
    void showHelpDocked(const QString& topic) override { log << "help:" + topic; }
    bool putOnClipboard(const QString& text, const QByteArray& rtf) override
    {
        ++clipboardPuts;
        if (!clipboardWorks)
            return false;
        clipboardText = text;
        clipboardRtf = rtf;
        return true;
    }

    void addItem(const catalogue::CatalogueRecord& r)
    {
        grid.appendRow(std::vector<QString>(r.fields.begin(), r.fields.end()));
    }

    grid::FlexGridModel grid;
    formatter::StyleOptions options = formatter::initialStyleOptions();
    QString style = QStringLiteral("apa");
    QStringList log;
    bool clipboardWorks = true;
    int clipboardPuts = 0;
    QString clipboardText = QStringLiteral("before");
    QByteArray clipboardRtf;
};

class FakeSender : public desktop::KeySender {
public:
    bool switchToPreviousWindow() override { return send(QStringLiteral("%{TAB}"), false); }
    bool send(const QString& keys, bool wait) override
    {
        sent.emplace_back(keys, wait);
        return keys == QLatin1String("%{TAB}") ? canSwitch : canType;
    }
    bool sentInPart() const override { return inPart; }
    desktop::SendFailure failure() const override { return why; }
    std::vector<std::pair<QString, bool>> sent;
    bool canSwitch = true;
    bool canType = true;
    bool inPart = false; // a failed send typed some keys
    desktop::SendFailure why = desktop::SendFailure::Failed;
};

inline catalogue::CatalogueRecord book(const QStringList& surnames, const QString& title, const QString& date)
{
    catalogue::CatalogueRecord r;
    r[catalogue::checkMark] = catalogue::kTick;
    r[catalogue::mediaType] = QStringLiteral("book - author");
    r[catalogue::shortTitle] = title;
    r[catalogue::sortKey] = surnames.value(0) + title;
    r[catalogue::listDate] = date;
    for (int k = 0; k < surnames.size(); ++k)
        r[catalogue::authorLastNameField(k)] = surnames[k];
    r[catalogue::mainTitle] = title;
    r[catalogue::itemDate] = date;
    r[catalogue::publisher] = QStringLiteral("Penguin");
    r[catalogue::place] = QStringLiteral("London");
    return r;
}

class ToolbarTest : public ::testing::Test {
protected:
    ToolbarTest()
        : sender(std::make_shared<FakeSender>()),
          toolbar(host, sender, [this] { return capsLock; }, &clock)
    {
        toolbar.load(); // the main window's start-up loads it hidden
        host.addItem(book({"Smith", "Jones"}, QStringLiteral("first book"), QStringLiteral("2004")));
        host.addItem(book({"O'Brien (ed.)", "Li+Wu", "Ng"}, QStringLiteral("second book"), QStringLiteral("2006")));
        host.addItem(book({}, QStringLiteral("anonymous [50%] {draft}"), QStringLiteral("1999")));
    }

    // The "cite" command: show the toolbar, which activates it.
    void showToolbar()
    {
        toolbar.show();
        forms::ActivationTracker::instance().activate(&toolbar);
        QApplication::processEvents();
    }

    void press(int button, Qt::MouseButton mouse = Qt::LeftButton)
    {
        QTest::mouseClick(toolbar.LabelBUTTON(button), mouse, Qt::NoModifier, QPoint(10, 10));
    }

    void openList()
    {
        if (toolbar.citeListOpen() != QLatin1String("1"))
            press(4);
    }

    void clickCell(int row, int col, Qt::KeyboardModifiers mods = Qt::NoModifier,
                   Qt::MouseButton button = Qt::LeftButton)
    {
        QWidget* vp = toolbar.Grid->viewport();
        const QPoint p = toolbar.Grid->cellRect(row, col).center() - vp->pos();
        QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(vp->mapToGlobal(p)), Qt::NoButton, Qt::NoButton, mods);
        QApplication::sendEvent(vp, &move);
        QMouseEvent down(QEvent::MouseButtonPress, QPointF(p), QPointF(vp->mapToGlobal(p)), button, button, mods);
        QApplication::sendEvent(vp, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(p), QPointF(vp->mapToGlobal(p)), button, Qt::NoButton, mods);
        QApplication::sendEvent(vp, &up);
    }

    QString listText(int row, int col) const { return toolbar.listModel().textMatrix(row, col); }
    bool marked(int row) const { return toolbar.listModel().cellBackColor(row, 1) == citebar::kMarkedColor; }

    FakeHost host;
    std::shared_ptr<FakeSender> sender;
    bool capsLock = false;
    forms::TestClock clock;
    citebar::FormTOOLBAR toolbar;
};

} // namespace citebar_test
