#include "main/termination_signals.h"
#include "main/ui/form_main.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    mainwin::setUpApplication();
    mainwin::FormMain form; // runs the start-up and shows itself
    // Ended by a signal, the program goes out as its main window's close takes it.
    mainwin::TerminationSignals endOnSignals([&form](int) { form.endOnSignal(); });
    return app.exec();
}
