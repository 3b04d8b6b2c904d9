#include "accessibility.h"
#include "desktop.h"
#include "graphicaldesktop.h"
#include "highcontrastlook.h"
#include "toolkittranslation.h"
#include "uhr.h"

#include <QApplication>

int main(int, char *argv[])
{
    // The program takes no command line: the toolkit gets the program's name alone,
    // so no argument can change what it does.
    char fallbackName[] = KESTALUHR_BINARY_NAME;
    char *toolkitArgv[] = {argv[0] ? argv[0] : fallbackName, nullptr};
    int toolkitArgc = 1;
    const QString programName = QStringLiteral(KESTALUHR_PROGRAM_NAME);
    desk::DesktopRequired desktop(programName);
    QApplication application(toolkitArgc, toolkitArgv);
    desktop.connected();
    desk::requireColourDisplay(programName);
    desk::loadGermanToolkitTexts(application);
    // Docks match the window to its desktop entry by this name (the Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral(KESTALUHR_DESKTOP_ID));

    installAccessibility(); // before the first widget, so that no object is seen without it
    TUhr Uhr;
    attachDesktop(Uhr);
    attachAccessibility(Uhr);
    // The high-contrast look the desktop may ask for, before the window shows, so that it
    // shows as asked; the tests of the window alone keep the clock's own colours.
    new desk::HighContrastLook(&Uhr);
    Uhr.show();
    return QApplication::exec();
}
