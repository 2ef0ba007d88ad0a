// The product tour: one window that plays the welcome, offers its topics and
// plays their demonstrations. It reads no arguments.
#include "platform/desktop/system.h"
#include "platform/forms/glyphs.h"
#include "tour/tour_files.h"
#include "tour/ui/form_tutorial.h"
#include "velmora_version.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(tour::kProgramTitle);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(velmora::kVersionText));
    forms::loadGlyphFonts();
    desktop::initResources();

    tour::FormTUTORIAL window;
    window.show();
    return app.exec();
}
