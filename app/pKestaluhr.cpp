#include "accessibility.h"
#include "desktop.h"
#include "graphicaldesktop.h"
#include "highcontrastlook.h"
#include "prebuiltoverflowarrow.h"
#include "serverwaits.h"
#include "toolkittranslation.h"
#include "uhr.h"

#include <QApplication>

#include <new>

namespace {

int run(int toolkitArgc, char **toolkitArgv, const QString &programName, desk::DesktopRequired &desktop)
{
    QApplication application(toolkitArgc, toolkitArgv);
    desktop.connected();
    desk::requireColourDisplay(programName);
    desk::loadGermanToolkitTexts(application);
    desk::usePrebuiltOverflowArrow(); // before the window's menu bar asks for it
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

} // namespace

int main(int, char *argv[])
{
    // The program takes no command line: the toolkit gets the program's name alone,
    // so no argument can change what it does.
    char fallbackName[] = KESTALUHR_BINARY_NAME;
    char *toolkitArgv[] = {argv[0] ? argv[0] : fallbackName, nullptr};
    const QString programName = QStringLiteral(KESTALUHR_PROGRAM_NAME);
    desk::paintWithoutServerWaits();
    desk::DesktopRequired desktop(programName);
    try {
        return run(1, toolkitArgv, programName, desktop);
    } catch (const std::bad_alloc &) {
        // The handlers' errors go to the error box; this one came before it could
        // show, or where there was no memory left to show it.
        desk::endForLackOfMemory();
    }
}
