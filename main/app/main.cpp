#include "main/ui/form_main.h"
#include "platform/forms/glyphs.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(mainwin::FormMain::productName());
    // The program ends only through the main window's endProgram, also when the
    // cite toolbar is the last window shown and is closed.
    app.setQuitOnLastWindowClosed(false);
    forms::loadGlyphFonts();
    mainwin::FormMain form; // runs the start-up and shows itself
    return app.exec();
}
