#include "main/ui/form_main.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    mainwin::setUpApplication();
    mainwin::FormMain form; // runs the start-up and shows itself
    return app.exec();
}
