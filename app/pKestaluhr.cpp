#include "accessibility.h"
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
    fw::DesktopRequired desktop(programName);
    QApplication application(toolkitArgc, toolkitArgv);
    desktop.connected();
    fw::requireColourDisplay(programName);
    fw::loadGermanToolkitTexts(application);
    // Docks match the window to its desktop entry by this name (the Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral(KESTALUHR_DESKTOP_ID));

    installAccessibility(); // before the first widget, so that no object is seen without it
    TUhr Uhr;
    attachAccessibility(Uhr);
    new desktop::HighContrastLook(&Uhr); // before the window shows, so that it shows as asked
    Uhr.show();
    return QApplication::exec();
}
